// @file The room item balloon, the recommended-map popup and the match balloon's close.
#include "room/cRoomBuyItemBalloon.h"

#include <new>
#include <vector>

#include "core/cSoundManager.h"
#include "room/RoomSceneSupport.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "ui/CCQ7UILayerEx.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/selfCloseNodes.h"

using namespace roomscene;

namespace {
// Shows and removes the short description balloon for room items, fills the recommended-map popup
// and closes the matching balloon. showWithParam clears whichever item balloon is open, builds a
// new one through initSpr and lists it in selfCloseNodes, which the balloon leaves again on exit
// or destruction. The map popup is built first and filled afterwards, and its button commands go
// to the script manager before it closes itself.
constexpr int kKeyBack = 6;
}  // namespace

// ---- cRoomBuyItemBalloon ----

cRoomBuyItemBalloon* cRoomBuyItemBalloon::showWithParam(gfx::Node* anchor, eRoomItemType type) {
    if (!anchor) return nullptr;
    if (cRoomBuyItemBalloon* open = dynamic_cast<cRoomBuyItemBalloon*>(anchor->getChildByTag(kTag))) open->closeToNode(anchor, kTag);
    // Reaches a balloon opened at another anchor, which the child lookup above cannot find. It has
    // to run before Push, or the new balloon would be cleared along with the old one.
    selfCloseNodes::sharedClass()->clearAllSameTag(kTag);
    cRoomBuyItemBalloon* balloon = create_func<cRoomBuyItemBalloon>::create();
    if (!balloon || !balloon->initSpr(type)) return nullptr;
    balloon->showToNode(anchor, kTag);
    selfCloseNodes::sharedClass()->Push(balloon);
    return balloon;
}

void cRoomBuyItemBalloon::removeWithParam(gfx::Node* anchor, eRoomItemType type) {
    if (!anchor) return;
    std::vector<gfx::Node*> found;
    // Matches are collected into a separate vector, so removing a balloon does not alter a child
    // list that is still being walked.
    cUtil::getAllChildWithTag(anchor, kTag, found);
    for (gfx::Node* node : found) {
        auto* balloon = dynamic_cast<cRoomBuyItemBalloon*>(node);
        if (balloon && balloon->getType() == type) balloon->removeFromParent();
    }
}

std::string cRoomBuyItemBalloon::getItemDescByType(int type) {
    // The gold card (4) and the shield (3) are answered first because they lie outside 0..2, the
    // positions that index the item UID list below.
    if (type == ROOMITEM_MAX) return text("mg5410");
    if (type == ROOMITEM_RANKINGSHIELD_FLAG) return text("mg5409");
    if (type < 0 || type > 2) return "";
    const std::vector<int> uids = cSingleton<cDataFileManager>::sharedClass()->getRoomItemInfoUID();
    if (type >= static_cast<int>(uids.size())) return "";
    const _ITEM_INFO* row = global()->getItemInfo(uids[type]);
    if (!row) return "";
    // strnlen bounds the read, so a key that fills the whole field without a terminator is still
    // copied correctly.
    return text(std::string(row->descKey, strnlen(row->descKey, sizeof(row->descKey))).c_str());
}

bool cRoomBuyItemBalloon::initSpr(eRoomItemType type) {
    m_type = type;
    static const struct {
        const char* scene;
        int direction;
    } kScenes[] = {{"item1_balloon", 6}, {"item2_balloon", 3}, {"item3_balloon", 3}, {"item4_balloon", 3},
                   {"item5_balloon", 6}};
    // The type indexes kScenes, so a value outside 0..4 falls back to item1_balloon and sets no
    // direction. ROOMITEM_DICE_BOOSTER (2), for example, takes item3_balloon with direction 3.
    const bool known = type >= 0 && type <= ROOMITEM_MAX;
    if (!initWithMultiSceneOfFile(kFile, known ? kScenes[type].scene : "item1_balloon", false, 3)) return false;
    if (known) setResizeDiretion(kScenes[type].direction);
    adjustUINodeToPivot(true);
    setIsKeypad_closePopupEnabled(true);
    enableAutoCloseByTouch(true, true);
    if (gfx::Node* cap = getControlAsCCNode("<layer>00")) setMaxPopupSizeWithLayer(cap);
    setTextAndResize(Q7String(getItemDescByType(type).c_str()), nullptr);
    SetAutoCloseTime(3.0f);
    return true;
}

cRoomBuyItemBalloon::~cRoomBuyItemBalloon() {
    // The list holds a raw pointer to this balloon, so the entry must go before the object does.
    // getInstance is tested first because the list itself may already be gone.
    if (cSingleton<selfCloseNodes>::getInstance()) selfCloseNodes::sharedClass()->removethis(this);
}

void cRoomBuyItemBalloon::onExit() {
    if (cSingleton<selfCloseNodes>::getInstance()) selfCloseNodes::sharedClass()->removethis(this);
    cResizableBalloon::onExit();
}

void cRoomBuyItemBalloon::onKeyReleased(int keyCode, gfx::Event*) {
    if (keyCode == kKeyBack) doClose();
}

// ---- cRecommandMap ----

cRecommandMap* cRecommandMap::show(int mapKind) {
    cUiPopupLayer* layer = popupLayer();
    if (!layer) return nullptr;
    cRecommandMap* popup = init_autorelease(new (std::nothrow) cRecommandMap(), [](cRecommandMap* p) { return p->build(); });
    if (!popup) return nullptr;
    popup->SetContent(mapKind);
    layer->addChild(popup);
    return popup;
}

bool cRecommandMap::build() {
    if (!initWithMultiSceneOfFile("spr/SelectChannel.q7spr", "request_recommand_map", true, 1)) return false;
    setIsKeypad_closePopupEnabled(true);
    setCommandTarget(this, &cRecommandMap::OnCommand);
    return true;
}

void cRecommandMap::SetContent(int mapKind) {
    if (gfx::Node* layer = getControl("<layer>map")) {
        // Without this, a second call would stack a new icon on the previous one.
        layer->removeAllChildren();
        const std::string scene = global()->getMapScrollIconSceneName(mapKind);
        if (CCQ7UILayerEx* icon = CCQ7UILayerEx::simpleUI("spr/SelectChannel.q7spr", scene.c_str())) layer->addChild(icon);
    }
    if (CCQ7Font* name = getControlAsCCQ7Font("<text>map")) name->setText(text(global()->getMapName(mapKind).c_str()).c_str());
}

void cRecommandMap::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    playSE(7);
    // Copied up front, so the comparison after the script call does not depend on the command
    // buffer.
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>closeBtn" || name == "<btn>okBtn") closePopup();
}

// ---- cMatchBalloon ----

void cMatchBalloon::close() {
    cSceneBase* scene = scenes() ? scenes()->getCurScene() : nullptr;
    if (scene) scene->removeChildByTag(kTag);
}
