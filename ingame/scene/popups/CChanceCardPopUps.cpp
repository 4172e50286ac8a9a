// @file The chance card popups.
#include "ingame/scene/popups/CChanceCardPopUps.h"

#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/popups/ChoiceCommon.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "net/cNet.h"
#include "rules/CRgnInfo.h"
#include "story/STORYMODE.h"
#include "text/cStringTable.h"
#include "text/NodeHelpers.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"

using namespace popupcommon;
using choicecommon::fieldText;

namespace {

// Builds the popups shown around a chance card: the card itself, the notice asking for a block,
// and the two-step guides for exchange and transfer. The card's scene follows from the viewer's
// seat and the card's rule data, and a button press becomes one controller call followed by a
// close. The guides share a base that puts a background on the board when it opens, so closing has
// to go through the overridden PopupClose to take it away again.
const char* const kCardBaseFile = "spr/GameChanceCardBase.q7spr";
const char* const kCardFile = "spr/GameChanceCard.q7spr";
const char* const kNoticeFile = "spr/pop_notice_base.q7spr";
enum : int { kCardSound = 5, kWatcherCloseSeconds = 3, kExchangeRefusal = 12 };

/// A sprite control shows the named scene of its file.
void setControlScene(CCQ7PopupX* popup, const char* control, const char* scene) {
    if (auto* sprite = popup ? dynamic_cast<CCQ7Sprite*>(popup->getControl(control)) : nullptr)
        sprite->setSceneWithName(scene, true);
}

}  // namespace

// ---- the drawn card ----

bool CChanceCardPopUp::initPopup(int card, bool hidden) {
    m_nCard = card;
    CRgnInfo* tables = rules();
    const stGkTypeData type = tables ? tables->GetGkTypeData(card) : stGkTypeData{};
    // The seat is tested before the action kind, so a watcher gets a popup even for a kind the
    // drawer has no scene for: kind 3 opens "CloseCard" at seat 2 but returns false at seat 0.
    if (isWatcher()) {
        m_szScene = "CloseCard";
    } else if (type.iActionKind == 0) {
        m_szScene = "UseCard";
    } else if (type.iActionKind == 1 || type.iActionKind == 2) {
        m_szScene = type.cKeep ? "GetCard" : "OkCard";
    } else {
        return false;
    }
    if (!CreatePopup(kCardBaseFile, m_szScene, false)) return false;
    // Story-mode watchers are left out because their touch closes the card, and no timer runs
    // while the script layer is shown.
    if (isWatcher() && !STORYMODE::IsStoryMode() && !scriptLayerShown())
        SetAutoClose(static_cast<float>(kWatcherCloseSeconds));
    if (STORYMODE::IsStoryMode() && isWatcher()) {
        // The popup gives up its own touches so that this node receives them one by one and a tap
        // anywhere reaches onTouchEnded; the close button is disabled to match.
        m_pPopup->setTouchEnabled(false);
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setEnabled(m_pPopup, "<btn>close", false);
        if (CCQ7FontEx* font = m_pPopup->getControlAsCCQ7FontEx("<_text>closeGoldBtnText"))
            if (gStrTable) gStrTable->cloneFontProperty("mg11242", font);
    }
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kCardSound, false);
    char scene[32];
    // Category 3 gives "BackGround_3" and "FrontGround_3". Even the longest int, 11 characters,
    // fits the 32-byte buffer after the 12-character prefix.
    std::snprintf(scene, sizeof(scene), "BackGround_%d", type.iCategory);
    setControlScene(m_pPopup, "<scene>back", scene);
    std::snprintf(scene, sizeof(scene), "FrontGround_%d", type.iCategory);
    setControlScene(m_pPopup, "<scene>front", scene);
    // Without a data row the card still opens, only with no picture and no texts set.
    if (const _stFortuneCardData* row = gDataFileMan ? gDataFileMan->GetFortuneCardData(mapKind(), card) : nullptr) {
        const std::string picture = fieldText(row->text4, sizeof(row->text4));
        if (gfx::Node* layer = m_pPopup->getControl("<layer>card")) {
            CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteSceneWithFile(kCardFile, picture.c_str());
            // The base file is the second place to look for the picture; if neither has the scene,
            // the layer stays empty and the texts are still filled.
            if (!sprite) sprite = CCQ7SpriteACT::spriteSceneWithFile(kCardBaseFile, picture.c_str());
            if (sprite) layer->addChild(sprite);
        }
        setText(m_pPopup, "<text>Subject", text(fieldText(row->strSubjectKey, sizeof(row->strSubjectKey)).c_str()));
        setText(m_pPopup, "<text>Contents", text(fieldText(row->strContentsKey, sizeof(row->strContentsKey)).c_str()));
    }
    // A hidden start clears both the visible flag and the opacity, so whoever reveals the card
    // must restore both. Actions are stopped first because a running one could change the scale
    // again.
    if (hidden) {
        m_pPopup->stopAllActions();
        m_pPopup->setScale(1.0f);
        m_pPopup->setVisible(false);
        ccq7RecursiveSetOpacity(m_pPopup, 0, false, false);
    }
    SetAnotherPlayerUI();
    return true;
}

void CChanceCardPopUp::SetAnotherPlayerUI() {
    if (!isWatcher() || !m_pPopup) return;
    if (gfx::Node* layer = m_pPopup->getControl("<layer>Name"))
        cUtil::AddGameUINameWindow(layer, kCardBaseFile, m_nSeat);
}

void CChanceCardPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (scriptLayerShown()) scriptButtonClick();
    bool use = false;
    // Names outside these five return early and leave the popup open; the answer itself is passed
    // twice in the controller call.
    if (is(name, "<btn>use") || is(name, "<btn>get"))
        use = true;
    else if (!is(name, "<btn>pass") && !is(name, "<btn>ok") && !is(name, "<btn>close"))
        return;
    if (cMapBase* map = controller()) map->NET_CHANCE_CARD_CHECK(0, nullptr, use, use);
    PopupClose();
}

bool CChanceCardPopUp::onTouchBegan(gfx::Touch*, gfx::Event*) { return STORYMODE::IsStoryMode() && isWatcher(); }

void CChanceCardPopUp::onTouchEnded(gfx::Touch*, gfx::Event*) {
    if (!STORYMODE::IsStoryMode()) return;
    // A 0.001 s auto close, in place of a direct PopupClose, leaves the popup standing while the
    // skip call below is made.
    SetAutoClose(0.001f);
    if (cMapBase* map = controller()) map->NET_STORY_EFFECT_SKIP(0, nullptr, 0, true, false);
}

// ---- the block-select notice ----

int CChanceSelectNoticePopUp::noticeKindOf(int subType) {
    // The distance between sub-type and kind varies (6 for 11, 5 for 13 to 15, 3 for 18 and 19),
    // so an offset cannot replace the table. Sub-types 12, 16 and 17 fall to 0.
    switch (subType) {
    case 11: return 17;
    case 13: return 18;
    case 14: return 19;
    case 15: return 20;
    case 18: return 21;
    case 19: return 22;
    default: return 0;
    }
}

bool CChanceSelectNoticePopUp::initPopup(int subType) {
    m_nSubType = subType;
    return setNoticePopup(noticeKindOf(subType)) != nullptr;
}

// ---- the exchange and transfer guides ----

bool CDoubleSelectPopUp::initPopup(int step) {
    if (!CreatePopup(kNoticeFile, "Change", false)) return false;
    // The guide appears at once at full size and opacity, without the opening actions.
    m_pPopup->stopAllActions();
    m_pPopup->setScale(1.0f);
    ccq7RecursiveSetOpacity(m_pPopup, 255, false, false);
    m_pPopup->setTouchEnabled(false);
    m_pPopup->adjustUINodeToPivot(true);
    // Created only after the popup opened, so a failed open leaves no background behind on the
    // board.
    if (g_pObjBoard) g_pObjBoard->BOARD_BACKGROUND_CREATE(0, nullptr, "BackRhombus1", 0);
    SetStep(step);
    return true;
}

void CDoubleSelectPopUp::SetStep(int step) {
    const bool first = step == 1;
    // Both groups are set on each call, so the guide can move between steps in either direction
    // without leftovers.
    for (const char* name : {"<text>3", "<text>2", "<scene>step1_d", "<scene>step2"}) show(m_pPopup, name, first);
    for (const char* name : {"<text>1", "<text>4", "<scene>step1", "<scene>step2_d"}) show(m_pPopup, name, !first);
}

void CDoubleSelectPopUp::PopupClose() {
    // GetType is virtual, so the exchange guide passes 14 here and the transfer guide 13.
    if (g_pObjBoard) g_pObjBoard->BOARD_BACKGROUND_DELETE(0, nullptr, GetType(), false);
    CUIPopUp::PopupClose();
}

void CExchangePopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (scriptLayerShown() || !is(name, "<btn>cancel")) return;
    // Without a network object the refusal is not sent, yet the blocks are still reset and the
    // guide closes.
    if (cNet* net = cSingleton<cNet>::getInstance())
        net->SendCS_ATTACK(choicecommon::myServerSeat(), false, kExchangeRefusal, 0, 0, 0);
    choicecommon::resetBlocks();
    PopupClose();
}

bool CTransferPopUp::initPopup(int step) {
    // The base must run first, because it creates the popup that holds the cancel button.
    if (!CDoubleSelectPopUp::initPopup(step)) return false;
    show(m_pPopup, "<btn>cancel", false);
    return true;
}
