// @file The clan search popup: a name search and its result rows, and the way to the advanced search.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/CTextField.h"
#include "ui/create_func.h"

/// A plain search result row ("pop_List_Search" of "spr/clan.q7spr"): its own command target, whose commands only
/// run the clan screens' prologue. The search popup builds its rows from the layout directly.
class cClanSearchItem : public CCQ7UILayerEx {
public:
    bool init() override;
    void onSearchItemCommand(gfx::Node* sender, void* command);

protected:
    template <class T>
    friend struct create_func;
    cClanSearchItem() = default;

private:
    bool m_building = false;  ///< inside the layout's build
};

/// The popup that searches clans by name ("Pop_Search_Clan" of "spr/clan.q7spr"): popup-layer child 642, dimmed,
/// open action 1. It lists the clans of the last search, filtered on the client when that search asked for
/// joinable clans only.
///
/// Made by `node()` (autoreleased; a bare popup with no field when the layout does not load) through `show()`,
/// owned by the current scene's popup layer.
///
/// Points of attention:
/// - A name search waits more than 10 s of server time after the last one.
/// - The input field is retained by the popup; the popup is its IME delegate until it goes.
/// - Main thread only.
class cClanSearchPopup : public CCQ7PopupEx, public CustomIMEDelegate {
public:
    static constexpr int kTag = 642;
    static constexpr int kInputLimit = 12;
    static constexpr int64_t kSearchSeconds = 10;

    static cClanSearchPopup* node();
    /// On the current scene's popup layer, in place of an open one.
    static void show();
    ~cClanSearchPopup() override;

    void onEnter() override;
    void onExit() override;
    /// The typed name becomes the name to search.
    void TextFieldDetachWithIME() override;
    /// "<btn>Search" shows only with a name and more than 10 s after the last search.
    void updateSearchButton(float dt = 0);
    /// Lists the clans of the last search (no empty clans; joinable ones only when that search asked).
    void SetSearchFamList();
    /// The command handler of the popup and its rows.
    void onSearchCommand(gfx::Node* sender, void* command);

    CTextField* getTextField() const { return m_textField; }
    /// The rows of the last result.
    int getResultCount() const { return m_resultCount; }
    /// Server seconds of the last name search.
    int64_t getLastSearchTime() const { return m_lastSearchTime; }

protected:
    cClanSearchPopup() = default;
    bool initSearch();

private:
    void buildInput();

    std::string m_searchName;          ///< the name to search
    int64_t m_lastSearchTime = 0;      ///< server seconds of the last name search
    CTextField* m_textField = nullptr; ///< retained; null without the layout
    int m_resultCount = 0;             ///< rows shown
};
