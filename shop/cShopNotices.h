// @file Two small notices the shop shares with other features: the sold-out notice and the "do not show again"
// fusion warning.
#pragma once

#include <string>

#include "ui/CCQ7ResizablePopupEx.h"

class cInventoryCompose;
class cInventoryLuckyItem;

/// A short-lived sold-out notice with the time until the offer comes back ("pop_basic" of "spr/Popup.q7spr"):
/// one at a time (tag 501) on the current popup layer, closed by a touch inside or by itself after 2 s.
class cSoldOutPopup : public CCQ7ResizablePopupEx {
public:
    static constexpr int kTag = 501;
    static constexpr float kLifetime = 2.0f;

    static cSoldOutPopup* node();
    bool InitSoldOutPopup();
    void close() { closePopup(nullptr); }
    /// Null without a popup layer in the current scene (or when the layout cannot be built).
    static cSoldOutPopup* ShowSoldOutPopup(const char* textKey, int64_t seconds);

protected:
    cSoldOutPopup() = default;
};

/// A warning with a check box that stops it from being shown again ("CommonPopup11" of "spr/pop_common.q7spr",
/// tag 506); the box's state is stored as the bool of the popup's settings key (true: never again).
class cTodayShowPopup : public CCQ7ResizablePopupEx {
public:
    static constexpr int kTag = 506;

    static cTodayShowPopup* node();
    bool InitPopup();
    void OnCommand(gfx::Node* sender, void* command);
    /// The card fusion warning ("TODAY_SHOW_FUSION"); null when it is not to be shown.
    static cTodayShowPopup* ShowInventoryComposeMessagePopup(cInventoryCompose* object);
    /// The accessory fusion warning ("TODAY_SHOW_LUCKY_ITEM_FUSION"); null when it is not to be shown.
    static cTodayShowPopup* ShowInventoryLuckyCombinationMessagePopup(cInventoryLuckyItem* object);

    const std::string& getKey() const { return m_key; }

    cInventoryCompose* m_cllpInventoryCompose = nullptr;      ///< the fusion warning's caller (kept, not used)
    cInventoryLuckyItem* m_cllpInventoryLuckyItem = nullptr;  ///< the lucky fusion warning's caller (kept, not used)

protected:
    cTodayShowPopup() = default;
    gfx::Size defaultMaxSize() const override;

private:
    static cTodayShowPopup* showWithKey(const char* key);

    std::string m_key;          ///< the settings key of the check box
};
