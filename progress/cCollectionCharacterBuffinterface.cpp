// @file The buff panel of a character collection.
#include "progress/cCollectionCharacterBuffinterface.h"

#include <string>

#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "host/engine/Actions.h"
#include "net/cNet.h"
#include "progress/CollectionSupport.h"
#include "progress/cCharacterBuffBalloon.h"
#include "progress/cCollectionAchievementMain.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cCollectionBuffListPopup.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

using namespace collectionui;

namespace {

// Draws the buff panel of one collection and turns its button presses into server requests,
// balloons or a popup. Every redraw goes through setInfo, which collects the entries, fills the
// numbered places, and then sets buttons and glow from the buff state. Pressing the on or off
// button changes nothing on the panel by itself; the redraw follows when onNotify receives an
// event. The stored group index ties the handlers together, so init sets it before the first draw.
constexpr const char* kFile = "spr/achievements.q7spr";
// Sizes both arrays handed to getBuffAbilitybyCollection and bounds the loop over them, so the
// kinds read here run from 0 to 12.
constexpr int kKinds = 13;

cSkillManager* Skills() {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    return inventory ? inventory->getSkillManager() : nullptr;
}

void Show(gfx::Node* node, bool show) {
    if (node) node->setVisible(show);
}

// `on` is the wanted state, not the present one. Without a network object the request is silently
// dropped.
void SendSwitch(int group, int on) {
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_CHARACTER_COLLECTION_USE_BUFF(group, on);
}

}  // namespace

// Returns -1 without the data tables. That value matches no class tested here, so getBuffEntries
// lists no single abilities and setInfo shows none of the value texts.
int cCollectionCharacterBuffinterface::entryClass(int kind) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getCostumePointModifier(kind) : -1;
}

bool cCollectionCharacterBuffinterface::getBuffEntries(int group, std::vector<std::pair<int, int>>* entries,
                                                       bool* complete) {
    cSkillManager* skills = Skills();
    // Emptied before the manager is checked, so a false return leaves an empty list and `complete`
    // false instead of results from an earlier call.
    entries->clear();
    if (complete) *complete = false;
    if (!skills) return false;
    int32_t current[kKinds] = {}, maximum[kKinds] = {}, totalCurrent[2] = {}, totalMaximum[2] = {};
    const bool all = skills->getBuffAbilitybyCollection(group, current, maximum, totalCurrent, totalMaximum);
    if (complete) *complete = all;
    // Totals and single abilities share one list of kinds, totals first. With totals {5, 0} and a
    // class 2 ability of kind 7 worth 3, the list is (1, 5), (7, 3); the zero total gets no entry.
    if (totalCurrent[0] > 0) entries->emplace_back(1, totalCurrent[0]);
    if (totalCurrent[1] > 0) entries->emplace_back(2, totalCurrent[1]);
    for (int kind = 0; kind < kKinds; ++kind)
        if (entryClass(kind) == 2 && current[kind] > 0) entries->emplace_back(kind, current[kind]);
    return true;
}

bool cCollectionCharacterBuffinterface::init(CCQ7Layer* host, int group) {
    if (!initWithMultiSceneOfFile(kFile, "buff_list")) return false;
    m_iGroupIndex = group;
    m_pHostLayer = host;
    // Zero keeps the stored group, so the group must already be assigned when this first draw
    // runs.
    setInfo(0);
    setCommandTarget(this, &cCollectionCharacterBuffinterface::OnCommand);
    return true;
}

void cCollectionCharacterBuffinterface::setInfo(int group) {
    if (group > 0) m_iGroupIndex = group;
    std::vector<std::pair<int, int>> entries;
    bool complete = false;
    if (getBuffEntries(m_iGroupIndex, &entries, &complete)) {
        // Counts from 1 because the control names do. With six entries the first four are drawn
        // and the last two are left out.
        for (int n = 1; n <= kPanelEntries && n <= static_cast<int>(entries.size()); ++n) {
            const auto& [kind, value] = entries[n - 1];
            CCQ7UILayerEx* item = CCQ7UILayerEx::simpleUI(kFile, "buffInfo");
            if (!item) continue;
            const std::string number = std::to_string(n);
            Show(getControl("<scene>buff" + number + "_d"), false);
            gfx::Node* place = getControl("<layer>buff_" + number);
            if (!place) continue;
            const int style = entryClass(kind);
            // Of the six value texts at most one stays visible: the class picks the number,
            // completeness picks bright or dim. Class 2 in an incomplete collection shows
            // "buff3_d" and hides the other five.
            for (int t = 1; t <= 3; ++t) {
                const std::string bright = "<text>buff" + std::to_string(t);
                const std::string dim = bright + "_d";
                for (const std::string& name : {bright, dim}) {
                    CCQ7Font* font = item->getControlAsCCQ7Font(name.c_str());
                    if (!font) continue;
                    font->setText(std::to_string(value).c_str());
                    const bool mine = t - 1 == style;
                    font->setVisible(mine && (name == bright ? complete : !complete));
                }
            }
            if (gfx::Node* icon = item->getControl("<layer>icon_buff")) cUtil::AddSpecialAbilityIcon(icon, kind);
            // The previous entry is removed first, since every redraw builds a new item and they
            // would otherwise pile up in the same place.
            place->removeAllChildrenWithCleanup(true);
            place->addChild(item);
        }
    }
    cGlobal* global = Global();
    // Without the global object the panel falls back to state 3 and shows the lock.
    const int state = global ? global->getStateCharacterBuffInfo(m_iGroupIndex) : 3;
    updateBtn(state, getControl("<btn>on"), getControl("<btn>off"), getControl("<btn>lock"), getControl("<_text>off"));
    // Adds the glow for state 1 only. Switching off clears it through the BUFF_CHANGE branch of
    // onNotify, which passes `show` as false.
    if (state == 1) updateEffect(eBuffInterfaceEffect_On, true);
}

void cCollectionCharacterBuffinterface::updateBtn(int state, gfx::Node* onButton, gfx::Node* offButton,
                                                  gfx::Node* lockButton, gfx::Node* offText) {
    Show(onButton, state == 1);
    if (offButton) {
        offButton->setVisible(state == 2);
        if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(offButton)) button->setEnabled(state != 3);
        Show(offText, state == 2);
    }
    Show(lockButton, state == 3);
}

void cCollectionCharacterBuffinterface::updateEffect(int type, bool show) {
    gfx::Node* layer = getControl("<layer>eff");
    if (!layer) return;
    // Cleared before anything else, so the layer holds one effect at most, and `show` false simply
    // empties it whatever the type.
    layer->removeAllChildrenWithCleanup(true);
    if (!show) return;
    const gfx::Size room = layer->getContentSize();
    const gfx::Vec2 centre(room.width / 2.0f, room.height / 2.0f);
    if (type == eBuffInterfaceEffect_On) {
        if (CCQ7AnimationUILayerEx* glow = CCQ7AnimationUILayerEx::simpleUI(kFile, "buff_eft2")) {
            glow->setPosition(centre);
            layer->addChild(glow);
        }
    } else if (type == eBuffInterfaceEffect_Start) {
        CCQ7AnimationUILayerEx* start = CCQ7AnimationUILayerEx::simpleUI(kFile, "buff_eft");
        if (!start) return;
        start->setVolatilize(true);
        start->setPosition(centre);
        layer->addChild(start);
        cGlobal* global = Global();
        // The glow is queued on the start animation, not added to the layer, and only if the buff
        // is on at this moment.
        if (global && global->isCollectionBuffOn(m_iGroupIndex)) {
            if (CCQ7AnimationUILayerEx* glow = CCQ7AnimationUILayerEx::simpleUI(kFile, "buff_eft2"))
                start->addNextSpr(glow, nullptr);
        }
    }
}

void cCollectionCharacterBuffinterface::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    if (!Prologue(this, false, name)) return;
    if (name == "<btn>buffInfo") {
        OnCommandBuffInfoBalloon();
    } else if (name == "<btn>on") {
        // The on button is visible while the buff is on, so pressing it asks for off, and the off
        // button asks for on.
        SendSwitch(m_iGroupIndex, 0);
    } else if (name == "<btn>off") {
        // Switching on is sent directly only when isCheckOnBuffOn agrees; otherwise the buff list
        // popup opens and nothing is sent from here.
        if (COLLECTIONSUBJECT::isCheckOnBuffOn()) SendSwitch(m_iGroupIndex, 1);
        else OnCommandBuffPopup();
    } else if (name == "<btn>info") {
        OnCommandBuffTipBalloon();
    } else if (name == "<btn>lock") {
        OnCommandBuffLockBalloon();
    }
}

void cCollectionCharacterBuffinterface::OnCommandBuffInfoBalloon() {
    if (!Skills()) return;
    auto* balloon = create_func<cCharacterBuffBalloon>::create(m_iGroupIndex, kFile, "buff_info_balloon", 3, 3, 2);
    gfx::Node* button = getControl("<btn>buffInfo");
    if (!balloon || !button) return;
    balloon->resizeByLayer(5.0f, 0.0f);
    balloon->setPositionByControl(button, gfx::Vec2(0.0f, 0.0f), m_pHostLayer, false);
}

void cCollectionCharacterBuffinterface::OnCommandBuffTipBalloon() {
    gfx::Node* button = getControl("<btn>info");
    // The tip layer only decides whether a balloon is made at all; the balloon is placed by the
    // info button.
    if (!getControl("<layer>tip")) return;
    auto* balloon = create_func<cCharacterBuffTipBalloon>::create(kFile, "balloon1", 3, 3, 2);
    if (!balloon || !button) return;
    balloon->resizeByLayer(0.0f, 0.0f);
    balloon->setPositionByControl(button, gfx::Vec2(0.0f, 0.0f), m_pHostLayer, false);
}

void cCollectionCharacterBuffinterface::OnCommandBuffLockBalloon() {
    gfx::Node* layer = getControl("<layer>info");
    if (!layer) return;
    cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(layer, Text("mg14100").c_str(), kTagLockBalloon, kFile,
                                                                 "balloon", 0, 2, nullptr);
    if (!balloon) return;
    balloon->enableAutoCloseByTouch(true, true);
    balloon->SetAutoCloseTime(kBalloonSeconds);
    balloon->arrangeBalloon();
}

void cCollectionCharacterBuffinterface::OnCommandBuffPopup() {
    auto* popup = create_func<cCollectionBuffListPopup>::create(m_iGroupIndex);
    if (!popup) return;
    cCollectionAchievementScene* scene = cCollectionAchievementScene::s_pCollectionScene;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The page-turn callback is given only while the collection scene is the current one and has
    // its main view. Elsewhere the popup opens without it.
    if (scene && scenes && scenes->getCurScene() == scene && scene->getMain())
        popup->setFuncupdatePage(cCollectionBuffListPopup::bookPageTurn());
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (layer) layer->addChild(popup);
}

void cCollectionCharacterBuffinterface::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    if (event == COLLECTION_EVENT_COMPLETE || event == COLLECTION_EVENT_BUFF_LEVELUP) {
        const float delay = event == COLLECTION_EVENT_COMPLETE ? kCompleteDelay : kLevelUpDelay;
        // The wait runs as an action on the panel, and data is read when it ends, not when the
        // event arrives: 2.5 seconds after completion, 2 after a buff level-up.
        runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create([this] {
                                            // Drawn first, so that its glow does not take the start effect's place.
                                            setInfo(m_iGroupIndex);
                                            updateEffect(eBuffInterfaceEffect_Start, true);
                                        })));
    } else if (event == COLLECTION_EVENT_BUFF_CHANGE && COLLECTIONSUBJECT::getArrData(1) == m_iGroupIndex) {
        // Whoever sends this event must fill the shared array first: place 1 holds the group,
        // place 0 the new on value. The redraw comes before updateEffect so that a zero there has
        // the last word and leaves the effect layer empty.
        setInfo(0);
        updateEffect(eBuffInterfaceEffect_On, COLLECTIONSUBJECT::getArrData(0) != 0);
    }
}

void cCollectionCharacterBuffinterface::onExit() {
    // Unregisters before the base class handles the exit, so the subject no longer holds a panel
    // that has left the scene.
    removeFromSubject();
    CCQ7UILayerEx::onExit();
}
