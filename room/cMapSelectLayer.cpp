// @file The map selection roll of the play popup.
#include "room/cMapSelectLayer.h"

#include <cstdint>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "room/cPlayPopup.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"

namespace {

constexpr float kSwipe = 32.0f;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
cGlobal::CEnableMapInfo& maps() { return global()->m_EnableMapInfo; }
int wrap(int index, int count) {
    if (count <= 0) return 0;
    index %= count;
    return index < 0 ? index + count : index;
}

}  // namespace

cMapSelectLayer* cMapSelectLayer::create(int recommendMapKind, cPlayPopup* owner) {
    cMapSelectLayer* layer = new (std::nothrow) cMapSelectLayer();
    if (layer && layer->initWith(recommendMapKind, owner)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool cMapSelectLayer::isMaster() { return global()->isMaster(); }

bool cMapSelectLayer::initWith(int recommendMapKind, cPlayPopup* owner) {
    // Without its authored scene the roll still keeps the selection; its controls are skipped.
    if (!initWithMultiSceneOfFile(kFile, "MapRoll_Main") && !CCQ7UILayer::init()) return false;
    m_recommendMapKind = recommendMapKind;
    m_owner = owner;
    setCommandTarget(this, &cMapSelectLayer::OnCommand);
    setTouchEnabled(true);
    setInfo();
    // Not wired yet: the roll layers "MapRoll_Left" / "MapRoll_Right", the slot UIs, the arrow and selection
    // animations and the special-event marks are drawn with the map artwork.
    updateRoll(kLeftRollTag, 0, true);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(1.0f),
                                    gfx::CallFunc::create([this] { updateRecommandMapKind(); })));
    return true;
}

void cMapSelectLayer::setInfo() {
    maps().Reload();
    m_mapCount = maps().GetMapCount();
    const int at = maps().FindIdx(room()->getSelectMapKind());
    if (at >= 0) m_centerIndex = at;
    for (bool& flag : m_special) flag = false;
    // Not wired yet: the special map event flags (event 147 and the map-event table) come with the events.
}

int cMapSelectLayer::getMapKind(int index) const { return maps().GetMapByIndex(index); }

void cMapSelectLayer::setStageIndex(int* out) const {
    out[0] = wrap(m_centerIndex - 1, m_mapCount);
    out[1] = m_centerIndex;
    out[2] = wrap(m_centerIndex + 1, m_mapCount);
}

void cMapSelectLayer::updateRoll(int tag, int step, bool) {
    const bool master = isMaster();
    if (gfx::Node* arrow = getControl("<btn>arrow_01")) arrow->setVisible(master);
    if (gfx::Node* arrow = getControl("<btn>arrow_02")) arrow->setVisible(master);
    if (m_mapCount <= 0) return;
    m_centerIndex = wrap(m_centerIndex + step, m_mapCount);
    setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(tag)));
    updateMapInfo(getMapKind(m_centerIndex), !master);
    if (step == 0) return;
    m_rolling = true;
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kRollSeconds), gfx::CallFunc::create([this] {
                                        m_rolling = false;
                                        if (m_owner) m_owner->UpdateGoldCard();
                                    }),
                                    gfx::DelayTime::create(0.5f),
                                    gfx::CallFunc::create([this] { updateRecommandMapKind(); })));
}

void cMapSelectLayer::updateMapInfo(int mapKind, bool guest) {
    int openLevel = 0;
    const bool locked = !guest && global()->CheckMapLock(mapKind, &openLevel, -1);
    if (gfx::Node* lock = getControl("<scene>lock")) lock->setVisible(locked);
    if (locked) {
        if (CCQ7Font* text = getControlAsCCQ7Font("<_text>lock")) {
            Q7String line = gStrTable ? gStrTable->getText("s6333") : Q7String("s6333");
            line.Replace("##Value##", std::to_string(openLevel).c_str());
            text->setText(line.c_str());
        }
        for (const char* name : {"<_layer>map01", "<btn>guide", "<scene>bg_2", "<text>map_name"})
            if (gfx::Node* node = getControl(name)) node->setVisible(false);
    }
    if (m_owner) m_owner->updateBtn(locked, openLevel, guest);
    if (mapKind == cGlobal::CEnableMapInfo::MapKind_Random) {
        if (gfx::Node* node = getControl("<btn>map")) node->setVisible(false);
    }
    room()->setSelectMapKind(mapKind, true);
}

void cMapSelectLayer::updateRecommandMapKind() {
    if (m_recommendMapKind < 0 || m_rolling) return;
    if (getMapKind(m_centerIndex) == m_recommendMapKind || m_recommendSteps >= m_mapCount) {
        // Centred, or one full turn without finding it in the list.
        finishRecommendation();
        return;
    }
    ++m_recommendSteps;
    goRight();
}

void cMapSelectLayer::finishRecommendation() {
    m_recommendMapKind = -1;
    m_recommendSteps = 0;
    if (m_owner) m_owner->setRecommendMapKind(-1);
}

void cMapSelectLayer::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, cRoomScene::kCommandDelayKey)) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::m_pInstance) sound->PlaySE(7, false);
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (m_recommendMapKind != -1 || !isMaster()) return;
    if (name == "<btn>arrow_01") {
        goRight();
    } else if (name == "<btn>arrow_02") {
        goLeft();
    }
    // Not wired yet: "<btn>map" and "<btn>guide" open the map balloon and the map guide popup.
}

bool cMapSelectLayer::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    m_armed = touch != nullptr;
    if (touch) {
        m_touchX = touch->getLocation().x;
        m_touchY = touch->getLocation().y;
    }
    CCQ7UILayerEx::onTouchBegan(touch, event);
    return true;
}

void cMapSelectLayer::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    CCQ7UILayerEx::onTouchMoved(touch, event);
    if (!m_armed || !touch || !isMaster() || m_recommendMapKind != -1) return;
    const float dx = touch->getLocation().x - m_touchX;
    if (dx > kSwipe || dx < -kSwipe) {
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
    m_armed = false;
}
