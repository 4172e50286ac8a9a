// @file The chest detail popup: the character cards and magic items a chest can give, on two tabs.
#pragma once

#include "room/RoomCodes.h"
#include "ui/CCQ7PopupEx.h"

enum ChannelRewardChestDetailPopup_Tab_Enum { ChannelRewardChestDetailPopup_Tab_Character = 1, ChannelRewardChestDetailPopup_Tab_Item = 2 };

/// "lobbyBg_tap3" of "spr/lobby_tabbg.q7spr", tag 694 in the current popup layer. Both tabs show only when the
/// chest has both a card list and an item list; otherwise the title names the one list shown.
///
/// Points of attention:
/// - Each tab's list is built once (children 1 and 2 of "<layer>content"); later switches only show or hide.
/// - Tab commands take the shared command delay (0.3 s, key 10009).
class cChannelRewardChestDetailPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagChannelRewardChestDetailPopup;
    static constexpr int Tab_Character = ChannelRewardChestDetailPopup_Tab_Character;
    static constexpr int Tab_Item = ChannelRewardChestDetailPopup_Tab_Item;

    /// Replaces an open detail popup in the current popup layer; null without one or the authored scene.
    static cChannelRewardChestDetailPopup* show(int cardList, int itemList, int tab);
    static cChannelRewardChestDetailPopup* create(int cardList, int itemList, int tab);

    using CCQ7PopupEx::init;
    bool init(int cardList, int itemList, int tab);
    void buildChannelRewardChestDetailPopup();
    void SetTab(int tab);
    void SetCharacterList();
    void SetItemList();
    void InvisibleCharacterList();
    void InvisibleItemList();
    void OnCommand(gfx::Node* node, void* command);

    int getTab() const { return m_tab; }
    int getCardList() const { return m_cardList; }
    int getItemList() const { return m_itemList; }

protected:
    cChannelRewardChestDetailPopup() = default;

private:
    gfx::Node* list(int child, const char* scene);

    int m_cardList = 0;  ///< shop item whose random box gives the cards
    int m_itemList = 0;  ///< skill store entry whose skins give the items
    int m_tab = Tab_Character;
};
