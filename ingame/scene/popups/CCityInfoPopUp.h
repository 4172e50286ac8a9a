// @file What a tapped block is worth: the city, tour and plain-block information popup.
#pragma once

#include <cstdint>

#include "ingame/scene/CUIPopUp.h"

/// The information of a tapped block (type 26): a city's structure names and prices, takeover price and toll; a
/// tour or beach block's price and tolls by visit; any other block's title, picture and money. Decides nothing;
/// "<btn>Recom" sends the block as a recommendation chat line; every command closes it.
///
/// Points of attention:
/// - The seat is the viewer's client seat.
/// - Main thread only.
class CCityInfoPopUp : public CUIPopUp {
public:
    int GetType() const override { return 26; }
    bool IsUseApprochTimer() const override { return false; }
    /// The block; false without a board record, for an invalid block or a sale byte other than 0, 1 and 15.
    virtual bool initPopup(int block);
    void OnCommand(gfx::Node* sender, void* command) override;
    /// The Back key, while the popup is visible up the tree, cancels it.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// Blocks from the viewer's token to this block in moving direction (0 without a token or a board record).
    int getDistanceFromMyPosition() const;
    int getBlock() const { return m_nBlock; }

protected:
    CCityInfoPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

    /// The three layouts; each answers the popup UI, or null when its popup file cannot be opened.
    CCQ7PopupX* setBuyCityInfo();
    CCQ7PopupX* setTouristInfo();
    CCQ7PopupX* setDefaultCityInfo();

private:
    int m_nBlock = -1;
};
