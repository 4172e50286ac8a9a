// @file The room item balloon, the recommended-map popup and the match balloon's close.
#pragma once

#include <string>

#include "room/RoomCodes.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cResizableBalloon.h"
#include "ui/create_func.h"

/// The room items by position; ROOMITEM_MAX names the gold card in the item balloon.
enum eRoomItemType {
    ROOMITEM_ODD = 0,
    ROOMITEM_WITHDRAW_BOOSTER = 1,
    ROOMITEM_DICE_BOOSTER = 2,
    ROOMITEM_RANKINGSHIELD_FLAG = 3,
    ROOMITEM_MAX = 4,
};

/// The balloon that explains one instance item (or the gold card) beside the item buttons; one at a time
/// (tag 77, listed in the self-closing nodes while alive), closing by itself after 3 s.
class cRoomBuyItemBalloon : public cResizableBalloon {
public:
    static constexpr int kTag = TagRoomBuyItem;
    static constexpr const char* kFile = "spr/waitingroom.q7spr";

    /// Closes every other item balloon and shows a new one for the type at the anchor.
    static cRoomBuyItemBalloon* showWithParam(gfx::Node* anchor, eRoomItemType type);
    /// Removes the anchor's item balloons of the type.
    static void removeWithParam(gfx::Node* anchor, eRoomItemType type);
    /// "mg5410" for the gold card, "mg5409" for the shield, the shop row's description for 0..2, else "".
    static std::string getItemDescByType(int type);

    bool initSpr(eRoomItemType type);
    eRoomItemType getType() const { return m_type; }
    void onExit() override;
    void close() { doClose(); }
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    template <class U>
    friend struct create_func;

protected:
    cRoomBuyItemBalloon() = default;
    ~cRoomBuyItemBalloon() override;
    bool init() override { return CCQ7ResizablePopupEx::init(); }

private:
    eRoomItemType m_type = ROOMITEM_ODD;  ///< the item explained
};

/// The map the server recommends after a matching time-out.
class cRecommandMap : public CCQ7PopupEx {
public:
    /// Opens the popup for the map kind on the current popup layer; null without one.
    static cRecommandMap* show(int mapKind);
    /// Opens the authored scene; false when it cannot be opened.
    bool build();
    void SetContent(int mapKind);
    void OnCommand(gfx::Node* node, void* command);

    template <class U>
    friend struct create_func;

protected:
    cRecommandMap() = default;
};

/// The balloon of the matching state (tag 78 on the current scene).
class cMatchBalloon {
public:
    static constexpr int kTag = TagRoomMatchBallon;
    /// Removes the current scene's child 78.
    static void close();
};
