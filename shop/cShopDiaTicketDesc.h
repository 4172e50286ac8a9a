// @file The diamond ticket offer tile of the shop's promotion tab.
#pragma once

#include "data/cItemInfo.h"
#include "ui/cQ7UiLayer.h"

/// The offer of the two diamond tickets (the first two rows of category 10 in display order), multi-scene
/// "dia_Subscription" of "spr/store.q7spr": without a subscription both are offered; with one, the owned ticket's
/// days and a countdown to its next daily reward. Made by `node` (autoreleased; null when the layout cannot be
/// built), owned by the promotion tab's list.
///
/// Points of attention:
/// - The owned index is 0 or 1 for the player's ticket, -1 for none; the node's 64-bit user value holds it and its
///   user data points to the first item view.
/// - The countdown stops itself once the reward is due (and with the tile).
/// - Main thread only.
class cShopDiaTicketDesc : public cQ7UiLayer {
public:
    static cShopDiaTicketDesc* node();
    bool init() override;

    void refresh(eVantorDataType kind, void* data) override;
    void OnCommand(gfx::Node* sender, void* command);
    void SetPeriodItemInfo();
    void SetUI();
    void SetBtnText();
    void UpdateDiaTicketTime(float dt);

    int getOwnedIndex() const { return m_ownedIndex; }
    const cItemInfo* getItemInfos() const { return m_items; }

    static constexpr int kTagBalloon = 345;

protected:
    cShopDiaTicketDesc() = default;

private:
    cItemInfo m_items[2];      ///< the two tickets (an empty view without a row)
    int m_ownedIndex = -1;     ///< the player's ticket, -1 none
    bool m_building = false;   ///< inside the file build
};
