// @file The country (nation) selection popup and its price of change.
#pragma once

#include <map>
#include <string>

#include "ui/CCQ7PopupEx.h"

struct _ITEM_INFO;
struct _RegionInfo;

/// Scene "SelectCountry_N" of "spr/SelectCountry.q7spr": the countries of the region table three to a row, the
/// player's own marked, and the change buttons with the change item's price.
///
/// Made by `node()`; the opener adds it to its popup layer (tag 562).
///
/// Points of attention:
/// - The region table is read in file order (the display order sorts it; equal orders keep file order).
/// - A change to the country already set is refused ("mg3272"); missing money opens the shop instead.
/// - Main thread only.
class cSelectCountryPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 562;

    static cSelectCountryPopup* node();

    /// The selected country code (at most 4 characters, "" when none).
    std::string getSelectedCode() const;
    /// The code of a list index, "" when none.
    std::string getCodeOfIndex(int index) const;
    /// The row the list was scrolled to when it opened.
    int getScrollRow() const { return m_scrollRow; }
    /// The price of the change in currency 2 (0 when free or without a change item).
    int64_t getPrice() const;

    /// The region group name (+74), country-name key (+90) and display order (+106) of a region row.
    static std::string groupName(const _RegionInfo& row);
    static std::string nameKey(const _RegionInfo& row);
    static int32_t displayOrder(const _RegionInfo& row);

    void onKeyReleased(int keyCode, gfx::Event* event) override;

protected:
    cSelectCountryPopup() = default;
    bool initList();
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    void onItemPressed(int index);
    void onChangeAnswer(const std::string& command);
    void setSelectedCode(const std::string& code);

private:
    char m_selected[5] = {};              ///< selected country code, all zero when none
    std::map<int, std::string> m_codes;   ///< list index -> country code
    const _ITEM_INFO* m_changeItem = nullptr;  ///< the country-change item row, or none
    int m_scrollRow = 0;                  ///< row scrolled to at the start
};
