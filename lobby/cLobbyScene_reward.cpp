// @file The lobby's login-time, attendance, buff and play-bonus messages, and the play bonus panel.
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "ingame/controller/cGamePacketReader.h"
#include "lobby/LobbyRankRecords.h"
#include "lobby/cLobbyLeftMenu.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "lobby/cPlayBonusInfo.h"
#include "progress/cAttendanceEvent.h"
#include "progress/cCumulativeLoginTimePopup.h"
#include "script/CScriptMgr.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cPopUpManager.h"

using namespace lobbyrx;

namespace {

// Parses lobby messages about login time, attendance, buffs and the play bonus, stores them in the
// global state, then refreshes what is on screen. Handlers read the body first and return without
// touching that state when it does not parse. Storing does not depend on the shown scene, while
// popups and panels are looked up at that moment and skipped when absent. The login-time record
// empties the reward list that the two reward messages append to, so it has to be handled before
// them.
constexpr int kAttendanceKindSpecial = 67;

/// The cumulative login-time popup while the lobby is shown and holds it, else null.
cCumulativeLoginTimePopup* shownLoginTimePopup() {
    // The scene is tested first because shownPopup searches whichever scene is current. The cast
    // then turns a node of another type under the same tag into null.
    if (shownScene() != SCENE_LOBBY) return nullptr;
    return dynamic_cast<cCumulativeLoginTimePopup*>(shownPopup(cCumulativeLoginTimePopup::kTag));
}

/// The shown left menu rechecks its new marks.
void recheckLeftMenuMarks() {
    cCallTrace::record("cLobbyLeftMenu::checkCommandNew");
    if (cLobbyLeftMenu* menu = cLobbyLeftMenu::get()) menu->checkCommandNew();
}

}  // namespace

// --- cumulative login time ---

void cLobbyScene::OnSC_REQUEST_CUMLATIVE_LOGINTIME(char* data, int length) {
    cGamePacketReader in(data, length);
    stCUMLATIVE_LOGINTIME record;
    if (!in.Take(&record)) return;
    scenes()->BuildIndicator(false);
    cGlobal* g = global();
    g->GetMyPlayerInfo()->UI.stCumlative_loginTime = record;
    g->setCumulativeNewLoginTime(g->getServerTime());
    // Among these handlers the list is emptied only here. The two reward messages just append, so
    // without this call a repeated request would add its rewards on top of the old ones.
    g->clearCumulativeTimeEventRewards();
    if (cCumulativeLoginTimePopup* popup = shownLoginTimePopup()) {
        popup->updateCumulativeTime();
        popup->updateRewards(true);
        popup->updateStatus();
    }
    g->setIsCumulativeTimeRefresh(false);
}

void cLobbyScene::OnSC_CUMLATIVE_LOGINTIME_REWARD_INFO(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<stCUMLATIVE_LOGINTIME_REWARD> rewards;
    if (!in.TakeList<uint16_t>(&rewards)) return;
    cGlobal* g = global();
    for (const stCUMLATIVE_LOGINTIME_REWARD& reward : rewards) g->addCumulativeTimeEventRewards(reward);
}

void cLobbyScene::OnSC_REQUEST_CUMLATIVE_LOGINTIME_REWARD(char* data, int length) {
    cGamePacketReader in(data, length);
    CUMLATIVE_LOGINTIME_REWARD_HEAD head;
    std::vector<stCUMLATIVE_LOGINTIME_REWARD> rewards;
    std::vector<int64_t> others;
    // Both counts come from the head, and the two lists follow in that order. All of it must parse
    // before anything is stored, so a body cut short in the second list adds no reward.
    if (!(in.Take(&head) && takeCounted(in, head.rewardCount, &rewards) && takeCounted(in, head.otherCount, &others)))
        return;
    scenes()->BuildIndicator(false);
    cGlobal* g = global();
    cCumulativeLoginTimePopup* popup = shownLoginTimePopup();
    for (const stCUMLATIVE_LOGINTIME_REWARD& reward : rewards) {
        g->addCumulativeTimeEventRewards(reward);
        if (popup) popup->updateRewardBy(reward.nRewardIndex);
    }
    // The status is refreshed once, after the loop has stored every reward of the answer.
    if (popup) popup->updateStatus();
    recheckLeftMenuMarks();
}

// --- attendance ---

void cLobbyScene::OnSCL45_MULTI_ATTEND_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    MULTI_ATTEND_LIST list;
    if (!in.Take(&list)) return;
    cGlobal* g = global();
    cInventory* inventory = g->getInventory();
    cEventInfo* event = inventory ? inventory->GetEventInfo(list.eventSeq) : nullptr;
    if (!event) return;
    _stAttendanceEvent record;
    record.kind = event->getKind();
    record.firstValue = list.firstValue;
    record.secondValue = list.secondValue;
    record.reserved = 0;
    record.reserved64 = 0;
    record.finalValue = list.finalValue;
    g->setMonthAttendEvent(record);
    // The record is already stored, so these two values decide only about the popup: secondValue 3
    // with thirdValue 0 keeps the record and shows nothing.
    if (list.secondValue <= 0 || list.thirdValue == 0) return;
    cAttendanceEvent* popup = cAttendanceEvent::node();
    if (!popup || !popup->initPop(record, true)) return;
    CScriptMgr* script = CScriptMgr::getInstance();
    if (script && script->isTutorialRunning()) return;
    // Kind 67 is queued under the attendance event priority, other kinds under the multi-week one.
    const ePopupSequence priority = record.kind == kAttendanceKindSpecial ? popup_sequence_lobby_attendance_event
                                                                             : popup_sequence_lobby_attendance_event_multi_week;
    if (gPopMgr) gPopMgr->insertPopup(popup, priority, SCENE_LOBBY, false, 0);
}

// --- buffs ---

void cLobbyScene::OnSC_SET_SKILL_BUFF(char* data, int length) {
    cGamePacketReader in(data, length);
    OWNED_SKILL_BUFF_INFO buff;
    if (!in.Take(&buff)) return;
    if (buff.ownedBuffUID <= 0) return;
    // The buff is kept in whatever scene it arrives; the display is redrawn just in the lobby.
    global()->AddBuffInfo(buff);
    if (shownScene() == SCENE_LOBBY) ShowUserBuffInfo();
}

// --- play bonus ---

void cLobbyScene::OnSC_THREE_TIME_REWARD(char* data, int length) {
    cGamePacketReader in(data, length);
    stRewardThreeTimeGame record;
    if (!in.Take(&record)) return;
    // The claim answer is kept wherever it arrives; only the shown lobby redraws its panel.
    cGlobal* g = global();
    g->GetMyPlayerInfo()->m_stRewardThreeTimeGame = record;
    g->m_PlayBonusRewardInfo = record.rewardInfo;
    g->setHasDirectPlayBonus(true);
    if (shownScene() != SCENE_LOBBY || !m_pPlayerUI) return;
    gfx::Node* slot = m_pPlayerUI->getControl("<layer>play_bonus");
    if (auto* panel = slot ? dynamic_cast<cPlayBonusInfo*>(slot->getChildByTag(kTagPlayBonus)) : nullptr) panel->setInfo();
}

void cLobbyScene::addPlayBonusGauge() {
    gfx::Node* slot = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>play_bonus") : nullptr;
    if (!slot) return;
    // Removing the old panel first keeps a single one under kTagPlayBonus, the tag
    // OnSC_THREE_TIME_REWARD searches for, so a repeated call replaces the panel.
    slot->removeChildByTag(kTagPlayBonus, true);
    cPlayBonusInfo* panel = create_func<cPlayBonusInfo>::create(cPlayBonusInfo::PlayBonusInfoCreateType_Lobby);
    if (!panel) return;
    slot->addChild(panel, 0, kTagPlayBonus);
    panel->setInfo();
}
