// @file The map selection roll of the play popup.
#include "room/cMapSelectLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "progress/cMapGuidePopupnew.h"
#include "room/cPlayPopup.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/cSimpleBalloon.h"

namespace {

// Turns a wrapping list of maps past a fixed centre slot and writes the centred map back to the
// room as its selection. Every turn goes through updateRoll, which moves the centre index,
// rebuilds three slot UIs in one of two roll layers and queues a timer. That timer ends the
// rolling state and then calls updateRecommandMapKind, so a recommendation run keeps itself going
// from one roll to the next. Arrows and swipes feed the same path, but only for the master and
// only while no recommendation is pending. setInfo and setRollLayer have to run before the first
// updateRoll, which needs their map count and layers.
constexpr float kSwipe = 32.0f;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
cGlobal::CEnableMapInfo& maps() { return global()->m_EnableMapInfo; }
// The record fields are fixed-size arrays that may be filled to the last byte without a
// terminator, so the length is bounded by the array size.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
// The C++ remainder keeps the sign of the dividend, so a negative result needs one more count: -1
// of 5 gives -1, then 4, and 5 of 5 gives 0. An empty list answers 0 instead of dividing by zero.
int wrap(int index, int count) {
    if (count <= 0) return 0;
    index %= count;
    return index < 0 ? index + count : index;
}

}  // namespace

// Pass exactly -1 for no recommendation, since the button and swipe handlers compare with -1 and
// stay blocked for any other value.
cMapSelectLayer* cMapSelectLayer::create(int recommendMapKind, cPlayPopup* owner) {
    return gfx::init_autorelease(new (std::nothrow) cMapSelectLayer(),
                                 [&](cMapSelectLayer* layer) { return layer->init(recommendMapKind, owner); });
}

bool cMapSelectLayer::isMaster() { return global()->isMaster(); }

bool cMapSelectLayer::init(int recommendMapKind, cPlayPopup* owner) {
    if (m_built) return true;
    // Without its authored scene the roll still keeps the selection; its controls are skipped.
    if (!initWithMultiSceneOfFile(kFile, "MapRoll_Main") && !CCQ7UILayer::init()) return false;
    m_built = true;
    m_recommendMapKind = recommendMapKind;
    m_owner = owner;
    setCommandTarget(this, &cMapSelectLayer::OnCommand);
    setTouchEnabled(true);
    // Reads the room's selected kind into the centre index. It must precede updateRoll, which
    // overwrites that selection with whatever map is centred.
    setInfo();
    setRollLayer();
    // Step 0 only draws the slots, with no animation. The left layer is used because setRollLayer
    // leaves that one visible.
    updateRoll(kLeftRollTag, 0, true);
    // Comes after updateRoll, which empties the effect's host and restores the effect only at the
    // end of a played roll.
    setSelectEff();
    // With an empty map list updateRoll returns before queueing its own timer, so this call is the
    // one that ends the recommendation. Otherwise the redraw above has already queued a call at
    // 0.5 s, and this one does nothing if a roll is playing by then.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(1.0f),
                                    gfx::CallFunc::create([this] { updateRecommandMapKind(); })));
    return true;
}

void cMapSelectLayer::setInfo() {
    maps().Reload();
    m_mapCount = maps().GetMapCount();
    const int at = maps().FindIdx(room()->getSelectMapKind());
    // A selected kind that is not in the list leaves the centre where it was, index 0 on the first
    // build, and the next redraw then stores that map as the selection.
    if (at >= 0) m_centerIndex = at;
    cUtil::setAniArrow(this, "<layer>arrow_01", "icon_arrow_1_1", kArrowTag);
    cUtil::setAniArrow(this, "<layer>arrow_02", "icon_arrow_2_1", kArrowTag);
    // Cleared first because the lookup below is skipped when no event group is running or the
    // tables are absent, and old flags would otherwise stay set.
    for (bool& flag : m_special) flag = false;
    const int group = global()->GetConditionValueEvent(kSpecialMapEventKind, 0);
    const cTarnelItemManager* items = cSingleton<cDataFileManager>::getInstance()
                                          ? cSingleton<cDataFileManager>::getInstance()->getTarnelItem()
                                          : nullptr;
    if (group > 0 && items) items->GetMapEventinfobyMapKind(group, room()->getSelectGameType() + 1, m_special);
}

void cMapSelectLayer::setRollLayer() {
    gfx::Node* rolling = getControl("<layer>rolling");
    if (!rolling) return;
    // A repeated call replaces both layers instead of stacking a second pair under the same tags.
    rolling->removeChildByTag(kLeftRollTag, true);
    rolling->removeChildByTag(kRightRollTag, true);
    if (CCQ7AnimationUILayerEx* left = CCQ7AnimationUILayerEx::simpleUI(kFile, "MapRoll_Left")) {
        left->setVisible(true);
        left->stopAnimation();
        // Parks the layer just before its end, so the slots stand where a finished roll leaves
        // them. The clamp keeps an animation shorter than 0.02 s from getting a negative time.
        left->aniSetCurrentTime(std::max(0.0f, left->aniGetLength() - 0.02f));
        left->SetSectionLoop(true, 0.44f, 0.45f);
        left->playAnimation();
        rolling->addChild(left, kLeftRollTag, kLeftRollTag);
    }
    if (CCQ7AnimationUILayerEx* right = CCQ7AnimationUILayerEx::simpleUI(kFile, "MapRoll_Right")) {
        right->setVisible(false);
        right->stopAnimation();
        rolling->addChild(right, kRightRollTag, kRightRollTag);
    }
}

CCQ7AnimationUILayerEx* cMapSelectLayer::getRollLayer(int tag) {
    gfx::Node* rolling = getControl("<layer>rolling");
    return rolling ? dynamic_cast<CCQ7AnimationUILayerEx*>(rolling->getChildByTag(tag)) : nullptr;
}

int cMapSelectLayer::getMapKind(int index) const { return maps().GetMapByIndex(index); }

// `out` needs room for three entries. With 5 maps and centre 0 it receives 4, 0, 1; with 2 maps
// both sides show the same map (1, 0, 1).
void cMapSelectLayer::setStageIndex(int* out) const {
    out[0] = wrap(m_centerIndex - 1, m_mapCount);
    out[1] = m_centerIndex;
    out[2] = wrap(m_centerIndex + 1, m_mapCount);
}

// `tag` names the roll layer to draw into and show, and the other one is hidden. An empty list
// stops after the arrows and layers are updated, so no slot is drawn and no timer is queued.
void cMapSelectLayer::updateRoll(int tag, int step, bool) {
    const bool master = isMaster();
    if (gfx::Node* arrow = getControl("<btn>arrow_01")) arrow->setVisible(master);
    if (gfx::Node* arrow = getControl("<btn>arrow_02")) arrow->setVisible(master);
    if (CCQ7AnimationUILayerEx* other = getRollLayer(tag == kLeftRollTag ? kRightRollTag : kLeftRollTag))
        other->setVisible(false);
    if (m_mapCount <= 0) return;
    // The sum is made in 64 bits so that a large step cannot overflow before the remainder. With 5
    // maps, centre 0 and step -1 give -1, which wraps to 4.
    m_centerIndex = wrap(static_cast<int>((static_cast<int64_t>(m_centerIndex) + step) % m_mapCount), m_mapCount);
    // The user data holds the tag itself as an integer, not a pointer to anything. centreSlotUI
    // reads it back to find the layer now in use, so nothing else may store user data on this
    // node.
    setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(tag)));
    CCQ7AnimationUILayerEx* roll = getRollLayer(tag);
    int index[3];
    setStageIndex(index);
    // Must follow the index change, because left and right are counted from the new centre.
    updateSpecialMapEventBtnIcon(!master);
    for (int slot = 0; slot < 3; ++slot) {
        const int mapKind = getMapKind(index[slot]);
        gfx::Node* holder = roll ? roll->getControl(kSlotLayers[slot]) : nullptr;
        if (holder) holder->removeAllChildren();
        CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(kFile, "Map_Layer");
        if (ui) {
            if (gfx::Node* img = ui->getControl("<layer>img")) {
                std::string scene = global()->getMapScrollIconSceneName(mapKind);
                const size_t at = scene.find("Map_");
                // Removes the first "Map_" from the name, so "Map_X" would be looked up as "X"; a
                // name without it is used unchanged.
                if (at != std::string::npos) scene.erase(at, 4);
                if (CCQ7UILayerEx* picture = CCQ7UILayerEx::simpleUI(kFile, scene.c_str())) img->addChild(picture);
            }
        }
        // Called even when the slot UI could not be built, since the centre slot also stores the
        // room's selection and updates the owner's button.
        updateMapInfo(ui, mapKind, slot, !master);
        if (ui) {
            ui->setTag(slot);
            ui->setCommandTarget(this, &cMapSelectLayer::OnCommand);
            // The slot number doubles as the child tag, and centreSlotUI finds the centre UI by
            // tag 1.
            if (holder) holder->addChild(ui, 0, slot);
        }
        if (master && roll) {
            // The background's name is the slot's name plus a suffix: "<_layer>left" gives
            // "<_layer>left_bg".
            if (gfx::Node* bg = roll->getControl((std::string(kSlotLayers[slot]) + "_bg").c_str())) {
                bg->removeAllChildren();
                if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "Map_bg")) {
                    effect->aniSetPlayLoop(true);
                    bg->addChild(effect);
                }
            }
        }
    }
    // The selection effect is gone while the maps move; the end of the roll's animation puts it
    // back through setSelectEff.
    if (gfx::Node* select = getControl("<layer>MapSelectEft")) select->removeAllChildren();
    float length = 0.0f;
    if (step != 0) {
        m_rolling = true;
        if (roll) {
            roll->setVisible(true);
            roll->SetSectionLoopSkip();
            roll->playAnimation();
            roll->aniSetCurrentTime(0.01f);
            roll->playEndTarget([this](gfx::Node*) { setSelectEff(); });
            length = roll->aniGetLength();
        }
    }
    // Only the latest roll ends the rolling state (an earlier redraw's timer may still run).
    const int serial = ++m_rollSerial;
    // For a redraw with step 0 the first delay is 0. If a second roll starts during the first, the
    // first timer holds serial 1 while the member is already 2, so it leaves the rolling state
    // alone. It still refreshes the gold card and tries the next recommendation step.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::CallFunc::create([this, serial] {
                                        if (serial == m_rollSerial) m_rolling = false;
                                        goldCardImageChange();
                                    }),
                                    gfx::DelayTime::create(0.5f),
                                    gfx::CallFunc::create([this] { updateRecommandMapKind(); })));
}

void cMapSelectLayer::goldCardImageChange() {
    if (m_owner) m_owner->UpdateGoldCard();
}

void cMapSelectLayer::setSelectEff() {
    gfx::Node* host = getControl("<layer>MapSelectEft");
    if (!host) return;
    host->removeAllChildren();
    if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "MapSelectEft")) {
        effect->aniSetPlayLoop(true);
        host->addChild(effect);
    }
}

void cMapSelectLayer::updateMapInfo(CCQ7UILayerEx* ui, int mapKind, int slot, bool guest) {
    // The upper limit matches the nine entries of the special-event flags. A kind outside the
    // range also leaves the room's selection and the owner's button as they were.
    if (mapKind < 0 || mapKind > 8 || slot < 0 || slot > 2) return;
    auto hide = [ui](const char* name) {
        if (gfx::Node* node = ui ? ui->getControl(name) : nullptr) node->setVisible(false);
    };
    if (slot != 1) {
        if (guest) {
            if (ui) ui->setVisible(false);
            return;
        }
        for (const char* name : {"<scene>lock", "<scene>bg_2", "<btn>guide", "<scene>i_special_time"}) hide(name);
        return;
    }
    int openLevel = 0;
    // A guest skips the lock test, so the map shows as unlocked and the open level stays 0.
    const bool locked = !guest && global()->CheckMapLock(mapKind, &openLevel, -1);
    if (gfx::Node* lock = ui ? ui->getControl("<scene>lock") : nullptr) lock->setVisible(locked);
    if (locked) {
        if (CCQ7Font* label = ui ? ui->getControlAsCCQ7Font("<_text>lock") : nullptr) {
            Q7String line = gStrTable ? gStrTable->getText("s6333") : Q7String("s6333");
            // An open level of 12 puts "12" in place of the marker. Without a string table the
            // bare key is shown.
            line.Replace("##Value##", std::to_string(openLevel).c_str());
            label->setText(line.c_str());
        }
        for (const char* name : {"<_layer>map01", "<btn>guide", "<scene>bg_2", "<text>map_name"}) hide(name);
    }
    if (m_owner) m_owner->updateBtn(locked, openLevel, guest);
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    const _MAPINFO_DATA* info = data ? data->GetMapInfoData(mapKind) : nullptr;
    if (gfx::Node* icon = ui && info ? ui->getControl("<_layer>map01") : nullptr) {
        const std::string scene = field(info->strIconMapMultiSceneName, sizeof(info->strIconMapMultiSceneName));
        if (!scene.empty()) {
            if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, scene.c_str())) {
                effect->aniSetPlayLoop(true);
                icon->addChild(effect);
            }
        }
    }
    if (mapKind == cGlobal::CEnableMapInfo::MapKind_Random) hide("<btn>map");
    if (CCQ7Font* name = ui ? ui->getControlAsCCQ7Font("<text>map_name") : nullptr) {
        const std::string key = global()->getMapName(mapKind);
        name->setText(gStrTable ? gStrTable->getText(key.c_str()).c_str() : key.c_str());
    }
    // Runs for a locked map too, so the selection always follows the centre; OnViewBalloonMapIcon
    // relies on this when it reads the kind from the room.
    room()->setSelectMapKind(mapKind, true);
    const bool special = specialEvent(mapKind);
    if (gfx::Node* mark = ui ? ui->getControl("<scene>i_special_time") : nullptr) mark->setVisible(special);
    if (gfx::Node* host = special && ui ? ui->getControl("<layer>specialtimeeft") : nullptr)
        addSpecialEffect(host);
}

void cMapSelectLayer::addSpecialEffect(gfx::Node* host) {
    if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "Map_Layer_special_eft")) {
        effect->aniSetPlayLoop(true);
        host->addChild(effect);
    }
}

void cMapSelectLayer::updateSpecialMapEventBtnIcon(bool hideAll) {
    gfx::Node* balloonL = getControl("<scene>Special_balloon_l");
    gfx::Node* balloonR = getControl("<scene>Special_balloon_r");
    gfx::Node* effectL = getControl("<layer>specialtimeeft_l");
    gfx::Node* effectR = getControl("<layer>specialtimeeft_r");
    // All four controls are needed; if one is absent, nothing is shown or cleared.
    if (!balloonL || !balloonR || !effectL || !effectR) return;
    balloonL->setVisible(false);
    balloonR->setVisible(false);
    effectL->removeAllChildren();
    effectR->removeAllChildren();
    if (hideAll || m_mapCount <= 0) return;
    // Scans from the far side inwards, and a balloon's visibility doubles as the "already found"
    // flag. With 5 maps each side covers two. With 6 the right covers centre +3 to +1 and the left
    // -2 and -1, since the shift by one stops the opposite map from counting twice; at n = 1 the
    // left index is the centre itself and is skipped.
    for (int n = static_cast<int>(m_mapCount * 0.5); n >= 1; --n) {
        const int left = wrap(m_centerIndex + (m_mapCount % 2 == 0 ? 1 : 0) - n, m_mapCount);
        if (left != m_centerIndex && !balloonL->isVisible()) {
            balloonL->setVisible(specialEvent(getMapKind(left)));
            if (balloonL->isVisible() && effectL->getChildrenCount() == 0) addSpecialEffect(effectL);
        }
        const int right = wrap(m_centerIndex + n, m_mapCount);
        if (!balloonR->isVisible()) {
            balloonR->setVisible(specialEvent(getMapKind(right)));
            if (balloonR->isVisible() && effectR->getChildrenCount() == 0) addSpecialEffect(effectR);
        }
    }
}

void cMapSelectLayer::updateRecommandMapKind() {
    // A call during a roll can be dropped, because that roll's own timer calls again 0.5 s after
    // it ends.
    if (m_recommendMapKind < 0 || m_rolling) return;
    // If 5 maps do not include the kind, five steps bring the centre back to where it started and
    // the sixth call finishes. An empty list finishes at once, as 0 steps already reach a count of
    // 0.
    if (getMapKind(m_centerIndex) == m_recommendMapKind || m_recommendSteps >= m_mapCount) {
        // Centred, or one full turn without finding it in the list.
        finishRecommendation();
        return;
    }
    ++m_recommendSteps;
    goRight();
}

// Setting -1 lets the arrows, map buttons and swipes work again, and the owner is told the same
// value.
void cMapSelectLayer::finishRecommendation() {
    m_recommendMapKind = -1;
    m_recommendSteps = 0;
    if (m_owner) m_owner->setRecommendMapKind(-1);
}

CCQ7UILayerEx* cMapSelectLayer::centreSlotUI() {
    CCQ7AnimationUILayerEx* roll =
        getRollLayer(static_cast<int>(reinterpret_cast<intptr_t>(getUserData())));
    gfx::Node* holder = roll ? roll->getControl(kSlotLayers[1]) : nullptr;
    return holder ? dynamic_cast<CCQ7UILayerEx*>(holder->getChildByTag(1)) : nullptr;
}

cSimpleBalloon* cMapSelectLayer::showSlotBalloon(const char* anchor, const char* key) {
    CCQ7UILayerEx* ui = centreSlotUI();
    gfx::Node* host = ui ? ui->getControl(anchor) : nullptr;
    if (!host) return nullptr;
    const std::string line = gStrTable ? gStrTable->getText(key).c_str() : key;
    cSimpleBalloon* balloon =
        cSimpleBalloon::showInNodeCustom(host, line.c_str(), kBalloonTag, kFile, "help_balloon", 3, 3, nullptr);
    if (balloon) {
        // The callback holds its own reference, so the balloon still exists when doClose runs,
        // even if its host was emptied by a redraw in the meantime.
        gfx::RefPtr<cSimpleBalloon> keep(balloon);
        balloon->runAction(gfx::Sequence::create(gfx::DelayTime::create(kBalloonSeconds),
                                                 gfx::CallFunc::create([keep] { keep->doClose(); })));
    }
    return balloon;
}

void cMapSelectLayer::OnViewBalloonMapIcon() {
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    const _MAPINFO_DATA* info = data ? data->GetMapInfoData(room()->getSelectMapKind()) : nullptr;
    if (!info) return;
    const std::string key = field(info->strIconBalloonMapStringIndex, sizeof(info->strIconBalloonMapStringIndex));
    if (!key.empty()) showSlotBalloon("<layer>balloon", key.c_str());
}

void cMapSelectLayer::OnShowGuidePopup() {
    const int mapKind = getMapKind(m_centerIndex);
    // The random entry has no guide of its own and gets a short balloon at the centre slot
    // instead.
    if (mapKind != cGlobal::CEnableMapInfo::MapKind_Random) {
        cMapGuidePopupnew::show(mapKind, false);
        return;
    }
    showSlotBalloon("<layer>balloon_guide", "mg5600");
}

void cMapSelectLayer::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    // Checked before the sound and the script call, so a press dropped by the 0.3 s delay has no
    // effect at all.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, cRoomScene::kCommandDelayKey)) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    // During a recommendation run a press is still heard and passed to the scripts, but it moves
    // and opens nothing.
    if (m_recommendMapKind != -1) return;
    if (name == "<btn>arrow_01" || name == "<btn>arrow_02") {
        if (!isMaster()) return;
        const bool right = name == "<btn>arrow_01";
        if (right) {
            goRight();
        } else {
            goLeft();
        }
        gfx::Node* button = getControl(name.c_str());
        // Keeps the button alive until the arrow animation's callback shows it again; the
        // reference is null when the control was not found, hence the test inside.
        gfx::RefPtr<gfx::Node> keep(button);
        cUtil::updateAniArrow(this, name.c_str(), right ? "<layer>arrow_01" : "<layer>arrow_02",
                              gfx::CallFunc::create([keep] {
                                  if (keep) keep->setVisible(true);
                              }),
                              0.5f, kArrowTag);
    } else if (name == "<btn>map") {
        OnViewBalloonMapIcon();
    } else if (name == "<btn>guide") {
        OnShowGuidePopup();
    }
}

bool cMapSelectLayer::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    gfx::Node* rolling = getControl("<layer>rolling");
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space, not the layer's. Without a roll layer or parent to test against, a touch anywhere
    // arms the swipe.
    m_armed = touch != nullptr &&
              (!rolling || !rolling->getParent() ||
               rolling->getBoundingBox().containsPoint(rolling->getParent()->convertToNodeSpace(touch->getLocation())));
    if (touch) {
        m_touchX = touch->getLocation().x;
        m_touchY = touch->getLocation().y;
    }
    CCQ7UILayerEx::onTouchBegan(touch, event);
    // Claims the touch even when it is not armed; the engine sends move and end events only to a
    // listener that answered true.
    return true;
}

void cMapSelectLayer::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    CCQ7UILayerEx::onTouchMoved(touch, event);
    if (!m_armed || !touch || !isMaster() || m_recommendMapKind != -1) return;
    const float dx = touch->getLocation().x - m_touchX;
    if (dx > kSwipe || dx < -kSwipe) {
        // Disarmed before the roll is queued, so one touch turns one map however far it goes on.
        // Dragging right by 33 units brings in the left neighbour, while exactly 32 does nothing.
        m_armed = false;
        const bool left = dx > kSwipe;
        runAction(gfx::Sequence::create(gfx::DelayTime::create(0.1f), gfx::CallFunc::create([this, left] {
                                            if (left) {
                                                goLeft();
                                            } else {
                                                goRight();
                                            }
                                        })));
    }
}

void cMapSelectLayer::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    CCQ7UILayerEx::onTouchEnded(touch, event);
    // Lifting the finger does not cancel a roll already queued by the move.
    m_armed = false;
}
