// @file The board's start info (channel rules, HUDs, game clock and info panel) and the HUD and turn effects the
// controller drives through it (turn display, leader, lucky items, abilities, arrival marks, target choice).
#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/ClientGuideRecords.h"
#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "host/render/Q7Log.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/scene/hud/CGameHudBtnLayer.h"
#include "net/GlobalWireRecords.h"
#include "net/cNet.h"
#include "rules/CRgnInfo.h"
#include "rules/ChannelGuideInfo.h"
#include "script/CScriptMgr.h"
#include "script/cScriptSystem.h"
#include "story/STORYMODE.h"
#include "text/DataFileName.h"
#include "text/SaturatingMath.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

namespace {

// Serves as both z-order and tag for the HUD of each seat. The HUDs share this one tag, so a
// particular one is reached through getHud(seat) and not through a tag lookup.
constexpr int kHudTag = 4096;
constexpr int kHudBtnLayerTag = 0x40000;
constexpr int kMyTurnTag = 0x400002;
constexpr int kInfoPopupTag = 0x2000000 | 26;
constexpr int kEmoticonPopupBits = 0x80000;
constexpr int kGuidePopupBits = 0x4000000;
constexpr int kLuckyFlagTag = 5556;
constexpr int kArrivalInfoTag = 5263;
constexpr int kDiceNumTag = 5264;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
CSceneGame* gameScene() { return cSingleton<CInGameData>::sharedClass()->getGameScene(); }
// Gives null for a seat outside 0 to 3, which covers a failed seat lookup that comes back as -1.
// Callers test the result before using it.
cPlayer* playerOf(int seat) { return seat >= 0 && seat < 4 ? room()->GetPlayerInfo(seat) : nullptr; }
bool tutorialRunning() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    return scripts && scripts->isTutorialRunning();
}
bool inGameScriptInUse() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    return scripts && scripts->GetUseInGameScript();
}
bool scriptLayerShown() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

/// Removes the emoticon and guide popups of the game scene.
void removeEmoticonAndGuide() {
    // The two bits are joined into one mask, so a single call covers both kinds of popup.
    if (CSceneGame* scene = gameScene()) scene->removeChildByFrontBitTag(kEmoticonPopupBits | kGuidePopupBits);
}

/// The string-table text of a key (the key itself without a table).
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key)) : std::string(key); }

/// A 16-byte key field as text.
std::string keyOf(const char (&field)[16]) { return utiltables::Field(field); }

}  // namespace

// --- start info ---

bool CObjectBoard::initChannelGuideInfo() {
    // The guide row is picked by the room's seed type and map kind. The region file has to load
    // before any setting is stored, so a false result leaves the board's settings as they were.
    const ROOMINFO* info = global()->getRoomInfo();
    CRgnInfo* tables = global()->getRgnInfoWithMode();
    const stChannelGuideInfo* guide = info && tables ? tables->GetChannelGuideInfo(info->seedType, info->mapKind) : nullptr;
    cDataFileManager* files = utiltables::Tables();
    if (!guide || !files || !files->LoadRgnInfoClient(guide->iRgnFileNo)) return false;
    setFirstEscapeIsland(guide->iFirstLapIsland == 1);
    // A required level of 0 or less keeps the odd/even choice hidden for everyone. With a required
    // level of 5, a level 4 player does not get it and a level 5 player does.
    setOddEvenVisible(guide->iOddEvenLevel > 0 && global()->GetMyLevel() >= guide->iOddEvenLevel);
    setGameLimitTime(guide->iTimeLimit);
    setGameLimitTurn(guide->iTurnLimit);
    // This row is optional. Without it the easy-build setting keeps its earlier value and the
    // method still succeeds.
    if (const _INGAME_PLAYGUIDE_DATA* play = files->GetIngamePlayGuideData(info->seedType, info->mapKind))
        setEasyBuildPopup(play->iEasyBuildPopup == 1);
    return true;
}

// Can be called again: the old panel is detached and its pointer cleared first, so if the new
// popup cannot be made the pointer is null and the other panel methods do nothing. It reads the
// time and turn limits that initChannelGuideInfo stores, so that method has to run first.
void CObjectBoard::createGameInfoPanel() {
    const bool story = STORYMODE::IsStoryMode();
    if (m_pGameInfoPanel) {
        m_pGameInfoPanel->removeFromParent();
        m_pGameInfoPanel = nullptr;
    }
    CCQ7PopupX* panel = CCQ7PopupX::simplePopup("spr/alarm.q7spr", story ? "boardstage" : "boardbase", false, 0);
    if (!panel) return;
    panel->enableAutoCloseByTouch(false, false);
    m_pGameInfoPanel = panel;
    const stETC_ROOM_INFO* etc = global()->getEtcRoomInfo();
    // Story mode shows its own win currency value. Otherwise the total comes from the room's extra
    // info, or is 0 when there is none.
    const long long total = story ? STORYMODE::GetStroyModeWinCurrencyValue() : (etc ? etc->tWinTotGainMoney : 0);
    setTotalAssetMoney(total);
    refreshTotalGameMoney(total);
    if (gfx::Node* money = panel->getControl("<_text>money_text")) money->setVisible(false);
    // The limit is held in seconds and split here for the clock: 1530 becomes 25 minutes and 30
    // seconds.
    setLeftTime(getGameLimitTime() / 60, getGameLimitTime() % 60);
    updateTurnTime(getLeftMinutes(), getLeftSeconds(), story ? STORYMODE::GetStoryModeMaxTurnCount() : getGameLimitTurn());
    panel->adjustUINodeToPivot(true);
    panel->setPosition(1280.0f * 0.5f - 130.0f, 825.0f - 300.0f);
    panel->setAnchorPoint(gfx::Vec2(0.5f, 0.0f));
    addChild(panel, 103);
}

// The two panel layouts name the text control differently, so the control is looked up by mode.
// The tutorial shares the story wording but keeps the normal control name. Seconds are padded to
// two digits, so 5 and 7 give "5:07".
void CObjectBoard::updateTurnTime(int minutes, int seconds, int turns) {
    const bool story = STORYMODE::IsStoryMode();
    CCQ7Font* field = m_pGameInfoPanel ? m_pGameInfoPanel->getControlAsCCQ7Font(story ? "<text>timeturn" : "<_text>timeturn")
                                       : nullptr;
    if (!field) return;
    Q7String line(text(story || tutorialRunning() ? "mg3960" : "mg3951"));
    char time[32];
    std::snprintf(time, sizeof(time), "%d:%02d", minutes, seconds);
    line.Replace("##RemainingTime##", time);
    line.Replace("##RemainingTurn##", cUtil::NumToMoney(turns, -1, "_").c_str());
    field->setText(line.c_str());
}

// Takes one second off the stored clock on each run of the "limitTime" schedule that
// setStartInfoNow starts. 3:00 gives -1 seconds, which borrows a minute and becomes 2:59. 0:00
// stays 0:00, and the schedule is not stopped here.
void CObjectBoard::limitTimeCallbak(float dt) {
    (void)dt;
    int minutes = getLeftMinutes();
    int seconds = getLeftSeconds() - 1;
    if (seconds < 0) {
        if (minutes > 0) {
            seconds = 59;
            --minutes;
        } else {
            seconds = 0;
        }
    }
    if (minutes < 0) minutes = 0;
    setLeftTime(minutes, seconds);
    BOARD_CHANGE_PANNEL_TIME(0, this);
}

// Option 0 hides the panel and any other value shows it. Option 1 is the softer request: during
// the tutorial it leaves a hidden panel hidden, while other non-zero options still bring it back.
void CObjectBoard::setGameInfoPanelVisible(int option) {
    if (!m_pGameInfoPanel) return;
    if (option == 1 && tutorialRunning() && !m_pGameInfoPanel->isVisible()) return;
    m_pGameInfoPanel->setVisible(option != 0);
}

// The panel gives way while any of these three tagged children is on the board. Asking with option
// 1 keeps the tutorial rule of setGameInfoPanelVisible in force.
void CObjectBoard::gameInfoPanelNow() {
    const bool covered = getChildByTag(5211) || getChildByTag(5212) || getChildByTag(5213);
    setGameInfoPanelVisible(covered ? 0 : 1);
}

// Uses the room's count of turns left, unlike the first display in createGameInfoPanel, which
// shows the full limit. Without room info the count shown is 0.
void CObjectBoard::changePanelTimeNow() {
    const ROOMINFO* info = global()->getRoomInfo();
    updateTurnTime(getLeftMinutes(), getLeftSeconds(), info ? info->shLeftGameTurnCount : 0);
}

// Builds a HUD for each occupied seat and starts the clock. The first loop finds the local
// player's place in the server's turn list, so that the second can begin there; if it is not
// found, or there is no list, the start is place 0.
void CObjectBoard::setStartInfoNow() {
    const stETC_ROOM_INFO* etc = global()->getEtcRoomInfo();
    cRoom* r = room();
    int first = 0;
    if (etc) {
        for (int place = 0; place < 4; ++place) {
            const int seat = r->GetPNum_ByServPN(etc->iTurnListServerPnum[place]);
            if (seat >= 0 && r->checkPlayerInfo(seat) && r->IsMyPlayerWithPNum(seat)) {
                first = place;
                break;
            }
        }
    }
    CSceneGame* scene = gameScene();
    cTarnelItemManager* items = utiltables::Items();
    for (int step = 0; step < 4; ++step) {
        // Walks the turn list in a circle from the local player. With the list 2, 0, 3, 1 and the
        // local player at server seat 3, first is 2 and the visiting order is 3, 1, 2, 0. Server
        // seats must be turned into client seats before the player and HUD lookups.
        const int serverSeat = etc ? etc->iTurnListServerPnum[(first + step) % 4] : step;
        const int seat = r->GetPNum_ByServPN(serverSeat);
        cPlayer* player = playerOf(seat);
        if (!player) continue;
        const int position = GetGamePositionByPNum(seat);
        // The old HUD leaves its parent before the new one is stored, so a repeated call does not
        // leave two HUDs for a seat. The new pointer is stored even when null, so getHud does not
        // keep returning the removed one.
        if (CUIHud* old = getHud(seat)) old->removeFromParent();
        CUIHud* hud = createUIHudByMap();
        setHud(seat, hud);
        if (!hud) continue;
        const _ITEM_INFO* character = items ? items->GetItemInfo(player->UI.stCharInfo.itemInfoUID) : nullptr;
        if (character) {
            hud->doHud(character, serverSeat, position, false);
            // The second value is cash plus estate. The saturating sum stops at the type's limit
            // instead of wrapping round to a negative total.
            hud->setHud(player, SaturatingAdd(player->Ps.tPlayMoney, GetTotEstate(seat)), 0, player->Ps.bBankruptFlag != 0);
            Q7Log("[INGAME] HUD : seat %d, %s, money %lld", serverSeat, player->UI.nickName().c_str(),
                  static_cast<long long>(player->Ps.tPlayMoney));
        } else {
            Q7Log("[INGAME] HUD : seat %d, no character card %d", serverSeat,
                  static_cast<int>(player->UI.stCharInfo.itemInfoUID));
        }
        // A HUD without a character card skips the filling above but is still added, and still
        // gets its money pile and auto-play state.
        if (scene) scene->addChild(hud, kHudTag, kHudTag);
        // Must come after setHud(seat, hud), because setNowMoneySpr finds the HUD through getHud.
        setNowMoneySpr(seat);
        hud->setAutoPlayer(static_cast<char>(player->Ps.cAutoPlay));
    }
    schedule([this](float dt) { limitTimeCallbak(dt); }, 1.0f, "limitTime");
    if (scriptLayerShown()) {
        // While the script layer is up, the marker on the HUD of seat 0 is hidden.
        CUIHud* mine = getHud(0);
        CCQ7PopupX* panel = mine ? mine->getUILayer() : nullptr;
        if (gfx::Node* marker = panel ? panel->getControl("<_layer>myPlayer") : nullptr) marker->setVisible(false);
    }
}

// Picks the money pile from cash alone, measured against the channel's starting money. With a
// start of 1,000,000, cash from 4,000,000 gives the gold pile, from 2,000,000 up to 3,999,999 the
// silver one, and less gives none. The seat's position letter completes the scene name.
void CObjectBoard::setNowMoneySpr(int seat) {
    cPlayer* player = playerOf(seat);
    CUIHud* hud = getHud(seat);
    CRgnInfo* tables = global()->getRgnInfoWithMode();
    const ROOMINFO* info = global()->getRoomInfo();
    if (!player || !hud || !tables || !info) return;
    const long long start = tables->GetWithdrawInitMoney(info->seedType);
    const long long money = player->Ps.tPlayMoney;
    std::string scene;
    if (money >= 4 * start)
        scene = std::string("Gold_") + GetGamePositionAlphabetByPNum(seat);
    else if (money >= 2 * start)
        scene = std::string("Silver_") + GetGamePositionAlphabetByPNum(seat);
    constexpr int kPileTag = 0x4D50;  // the pile on its HUD
    CCQ7SpriteACT* old = dynamic_cast<CCQ7SpriteACT*>(hud->getChildByTag(kPileTag));
    // The scene name is kept as the node's name, so a change of cash within the same band leaves
    // the running animation alone instead of restarting it.
    if (old && !scene.empty() && old->getName() == scene) return;
    if (old) {
        // The old pile stays a child for the half second of its fade. Dropping its tag first means
        // the next lookup finds the new pile, or nothing, and not the one on its way out.
        old->setTag(-1);
        old->runAction(gfx::Sequence::create(gfx::FadeOut::create(0.5f), gfx::RemoveSelf::create()));
    }
    if (scene.empty()) return;
    if (CCQ7SpriteACT* pile = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameEffectFlyMoneyAni.q7spr", scene.c_str())) {
        pile->setName(scene);
        pile->playAnimation();
        hud->addChild(pile, 2, kPileTag);
    }
}

// --- the turn display ---

void CObjectBoard::changeTurnNow(int seat, int state) {
    for (int s = 0; s < 4; ++s) {
        CUIHud* hud = room()->checkPlayerInfo(s) ? getHud(s) : nullptr;
        // Each occupied seat other than the given one receives -1, so passing seat -1 takes the
        // turn mark off all of them. For seat 2 and state 1, seat 2 gets 1 and the others get -1.
        if (hud) hud->setTurn(seat != -1 && s == seat ? state : -1);
    }
}

// Works like changeTurnNow, except that the seat's HUD gets the fixed code -3 in place of a
// caller's state.
void CObjectBoard::resumeTimerNow(int seat) {
    for (int s = 0; s < 4; ++s) {
        CUIHud* hud = room()->checkPlayerInfo(s) ? getHud(s) : nullptr;
        if (hud) hud->setTurn(seat != -1 && s == seat ? -3 : -1);
    }
}

// Sends -2 to the HUD of each occupied seat, whoever has the turn. resumeTimerNow has to be told
// the seat again, since nothing is remembered here.
void CObjectBoard::stopTimerNow() {
    for (int s = 0; s < 4; ++s)
        if (CUIHud* hud = room()->checkPlayerInfo(s) ? getHud(s) : nullptr) hud->setTurn(-2);
}

// --- ranking and the leader ---

void CObjectBoard::useHudRankingNow(int seat, bool show) {
    CSceneGame* scene = gameScene();
    CUIHud* hud = getHud(seat);
    // The scene decides whether the seat is in play, and the room does so when there is no scene
    // yet.
    if (!hud || !(scene ? scene->CheckPlayerPNum(seat) : room()->checkPlayerInfo(seat))) return;
    // The flag is set before the refresh, and the refresh runs for hiding as well as for showing.
    hud->setRankingEnabled(show);
    hud->setRanking();
}

void CObjectBoard::useHudAllRankingNow(bool show) {
    for (int seat = 0; seat < 4; ++seat) useHudRankingNow(seat, show);
}

// Finds the richest player still in the game and plays the effect when the lead changes hands.
// Does nothing before the game starts, after it ends or without a game scene.
void CObjectBoard::hud1stRecaptureNow() {
    if (!getGameStart() || getGameEnd() || !gameScene()) return;
    int leader = -1;
    long long best = 0;
    int bestOrder = -1;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = playerOf(seat);
        if (!player || !gameScene()->CheckPlayerPNum(seat) || player->Ps.bBankruptFlag) continue;
        const long long total = SaturatingAdd(GetTotEstate(seat), player->Ps.tPlayMoney);
        const int order = g_pObjPlayer[seat] ? g_pObjPlayer[seat]->getTurnOrder() : -1;
        // The first candidate is taken whatever its total, so a total of 0 or less can still lead.
        // Equal totals go to the later turn order: if seats 0 and 2 both hold 500 with orders 1
        // and 3, seat 2 leads.
        if (leader < 0 || total > best || (total == best && order > bestOrder)) {
            leader = seat;
            best = total;
            bestOrder = order;
        }
    }
    // With no candidate at all, the previously stored leader is kept.
    if (leader < 0) return;
    const ROOMINFO* info = global()->getRoomInfo();
    // Until the first turn has been counted off, turns left equals the maximum, so the opening
    // leader is recorded without an effect.
    const bool pastFirstTurn = info && info->shLeftGameTurnCount < info->shMAXGameTurnCount;
    if (pastFirstTurn && leader != getLast1stPlayer())
        if (CUIHud* hud = getHud(leader)) hud->Set1stRecaptureEffect();
    // Stored even when no effect is played, because the next call compares against it.
    setLast1stPlayer(leader);
}

// --- turn effects ---

void CObjectBoard::myTurnEffectNow() {
    cPlayer* me = playerOf(0);
    CSceneGame* scene = gameScene();
    if (!me || !scene) return;
    const stGK_STATE& state = me->Ps.stGKState;
    // The banner announces a plain turn, so it is skipped when any of these four movement states
    // is set.
    if (state.cMoveReverse != 0 || state.cMoveX2 != 0 || state.cMoveChanceCard != 0 || state.cMoveStart != 0) return;
    CCQ7PopupX* banner = CCQ7PopupX::simplePopup("spr/GameEffectMyturn.q7spr", "myturn", false, 1);
    if (!banner) return;
    banner->aniSayGoodbye();
    // Removing a banner that may still be there keeps at most one on the scene when turns follow
    // quickly.
    scene->removeChildByTag(kMyTurnTag);
    scene->addChild(banner, kMyTurnTag, kMyTurnTag);
}

// Puts the board back to its normal look: blocks lose their dimming and active effect, then HUD
// colours and tokens are set by whose turn it is. The token of the current seat is activated with
// 255 and the others are deactivated with 128.
void CObjectBoard::effectClearNow() {
    for (CObjectBlock* block : g_pObjBlock) {
        if (!block) continue;
        block->BLOCK_CHANGE_STATE_UNDIMMED(0, this);
        block->BLOCK_ACTIVE_EFFECT(0, this, false);
    }
    CSceneGame* scene = gameScene();
    for (int seat = 0; seat < 4; ++seat) {
        if (!(scene ? scene->CheckPlayerPNum(seat) : room()->checkPlayerInfo(seat))) continue;
        const bool turn = seat == getNowTurnPNum();
        if (CUIHud* hud = getHud(seat)) hud->SetTurnColor(turn);
        if (CObjectPlayer* token = g_pObjPlayer[seat]) {
            if (turn)
                token->PLAYER_ACTIVE(0, this, 255);
            else
                token->PLAYER_DEACTIVE(0, this, 128);
        }
    }
}

void CObjectBoard::hudBtnsNow() {
    CSceneGame* scene = gameScene();
    // An existing layer is kept, so repeated calls neither stack button layers nor replace the
    // stored pointer.
    if (!scene || scene->getChildByTag(kHudBtnLayerTag)) return;
    if (CGameHudBtnLayer* layer = CGameHudBtnLayer::create()) {
        scene->addChild(layer, kHudBtnLayerTag, kHudBtnLayerTag);
        setHudBtnLayer(layer);
    }
}

// Mode 0 marks the blocks within reach of a throw from the given block, and mode 1 marks the whole
// board except the travel block. Other modes do nothing.
void CObjectBoard::homeSkillEffectNow(int seat, int block, int mode) {
    cPlayer* player = playerOf(seat);
    const int count = static_cast<int>(g_pObjBlock.size());
    if (!player || count <= 0) return;
    if (mode == 0) {
        // Steps start at 2, the lowest total of two dice, and end at 12, or at 24 when the move is
        // doubled. That is 11 or 23 blocks, counted backwards when the move is reversed.
        const int farthest = player->Ps.stGKState.cMoveX2 ? 24 : 12;
        const bool backwards = player->Ps.stGKState.cMoveReverse == 1;
        for (int steps = 2; steps <= farthest; ++steps) {
            CObjectBlock* target = g_pObjBlock[static_cast<size_t>(getBlockIndex(block, steps, backwards, count))];
            if (target) target->BLOCK_HOMESKILL_EFFECT(0, this, seat);
        }
    } else if (mode == 1) {
        const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
        // Without map info this is -1, which matches no valid block index, so no block on the
        // board is left out.
        const int travel = map ? map->iTravelBlockNum : -1;
        for (CObjectBlock* target : g_pObjBlock)
            if (target && target->getBlockIndex() != travel) target->BLOCK_HOMESKILL_EFFECT(0, this, seat);
    }
}

// --- the boss-raid HUD ---

void CObjectBoard::hudDamageEffectNow(int seat, int amount, bool flag) {
    // Damage is shown for seat 0 alone. The cast succeeds only for the boss-raid kind of HUD; with
    // any other kind the popups are still removed but no effect appears.
    if (seat != 0) return;
    removeEmoticonAndGuide();
    if (auto* hud = dynamic_cast<CUIHUdTervania*>(getHud(seat))) hud->viewDamageEffect(flag, amount);
}

void CObjectBoard::hudAlertMessageNow(int seat, const Q7String& message) {
    removeEmoticonAndGuide();
    if (auto* hud = dynamic_cast<CUIHUdTervania*>(getHud(seat))) hud->viewAlertMessage(message);
}

// --- abilities and lucky items ---

void CObjectBoard::hudAbilityEffectNow(int seat, int ability, int kind, long long amount) {
    if (seat < 0 || seat > 3) return;
    CUIHud* hud = getHud(seat);
    // The effect needs a HUD, an ability that currently applies to the seat, and story mode's
    // consent to show it.
    if (!hud || GetApplyAbility(ability, seat) == 0 || !STORYMODE::IsShowAbilityEffect(ability)) return;
    hud->viewAbilityEffect(ability, kind, amount);
}

// Shared by both kinds of lucky effect. A card skill is shown at once. Anything else starts as a
// preview and goes on through the POST step, where hudLuckyEffectPostNow sets the full effect, and
// then the END step, where hudLuckyEffectEndNow closes it. Nothing is shown while an in-game
// script is in use.
void CObjectBoard::showLuckyEffect(int seat, CActiveSkillEffect& effect, bool cardSkill) {
    CUIHud* hud = getHud(seat);
    if (!hud || inGameScriptInUse()) return;
    if (cardSkill) {
        hud->viewCardSkillEffect(effect);
        return;
    }
    hud->SetLuckyItemEffectPreview();
    BOARD_HUD_LUCKY_EFFECT_POST(500, this, seat, effect);
}

// A non-zero skill type marks a card skill and so takes the direct route without a preview.
void CObjectBoard::hudLuckyEffectNow(int seat, const ACTIVE_SKILL_INFO& skill) {
    CActiveSkillEffect effect;
    effect.m_stSkill = skill;
    showLuckyEffect(seat, effect, skill.nType != 0);
}

// Carries grown-skill values in place of a skill record. Here b picks the route, and c later
// decides in SetLuckyItemInfo whether the skill counts as grown: 3 does, 0 means it is still
// growing.
void CObjectBoard::hudGrowLuckyEffectNow(int seat, int a, int b, int c, int d, int e) {
    CActiveSkillEffect effect;
    effect.m_nGrowSkillUID = a;
    effect.m_nGrowSkillActiveType = b;
    effect.m_nValue1 = c;
    effect.m_nValue2 = d;
    effect.m_nValue3 = e;
    showLuckyEffect(seat, effect, b != 0);
}

void CObjectBoard::hudLuckyEffectPostNow(int seat, CActiveSkillEffect& effect) {
    CUIHud* hud = getHud(seat);
    if (!hud) return;
    hud->SetLuckyItemEffect(effect);
    stLUCKY_ITEM_CLIENT_INFO row{};
    cDataFileManager* files = utiltables::Tables();
    if (files && files->GetLuckyItemClientInfo(effect.GetSkillUID(), &row)) {
        // An empty name and "-1" both mean that the row has no sound.
        const std::string sound = DataFileName(row.inGameEffectSound);
        if (!sound.empty() && sound != "-1") cSingleton<cSoundManager>::sharedClass()->PlaySE(sound.c_str(), false);
    }
    // Requested even when no table row was found, since the effect has been set by then and still
    // has to be ended.
    BOARD_HUD_LUCKY_EFFECT_END(15000, this, seat, effect);
}

void CObjectBoard::hudLuckyEffectEndNow(int seat, CActiveSkillEffect& effect) {
    if (CUIHud* hud = getHud(seat)) hud->SetLuckyItemEffectEnd(effect);
}

// --- the target choice on a HUD ---

void CObjectBoard::hudClickNow(int serverSeat, int seat) {
    // A click means one of two things. Normally it asks for the friend info of the clicked player;
    // while the transfer flag is set it chooses the target of an attack.
    CSceneGame* scene = gameScene();
    if (!getTransferCityFlag()) {
        if (scene && scene->getChildByTag(kInfoPopupTag)) return;
        removeEmoticonAndGuide();
        if (cPlayer* player = playerOf(seat)) cUtil::checkAskFriendInfo(player->UI.userUID, 0);
        return;
    }
    // A click on the attacker's own HUD is ignored. The flag stays set, so the choice remains open
    // for another click.
    if (serverSeat == CObjectBlock::m_AttackerSvrPNum) return;
    CObjectBlock::m_targetServerPNum = serverSeat;
    // Apart from the clicked seat, the request is made up from the static fields of CObjectBlock,
    // so these must be filled before the transfer flag is set.
    cSingleton<cNet>::sharedClass()->SendCS_ATTACK(CObjectBlock::m_AttackUserNum, CObjectBlock::m_AttackFlag,
                                                   CObjectBlock::m_AttackGKNum, CObjectBlock::m_MyRgnNum, serverSeat,
                                                   CObjectBlock::m_TargetRgnNum);
    // Clearing the flag ends the choice, so a second click does not send another attack and is
    // handled as a friend info click.
    setTransferCityFlag(false);
    BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(800, this);
    BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, this, room()->GetPNum_ByServPN(serverSeat), 2);
    // Each HUD in play is returned to its state outside the choice: full colour, touchable and
    // without an arrow.
    for (int s = 0; s < 4; ++s) {
        CUIHud* hud = (scene ? scene->CheckPlayerPNum(s) : room()->checkPlayerInfo(s)) ? getHud(s) : nullptr;
        if (!hud) continue;
        hud->TintToWhite(1.0f);
        hud->setHudTouchEnabled(true);
        hud->setSelectArrowVisible(false);
    }
}

// --- the arrival mark and the throw distances ---

void CObjectBoard::arrivalMarkNow(int block, bool show, int extra) {
    // The mark is made on first use and then kept. Hiding it does not remove it, so later calls
    // reuse the same sprite.
    if (!m_pArrivalMark) {
        CCQ7SpriteACT* mark = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameEffectArrivalMark.q7spr", "arrival mark");
        if (mark) {
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            addChild(mark, 1);
            m_pArrivalMark = mark;
        }
    }
    const bool valid = INGAME::DATA::IsValidBlockIndex(block) && block < static_cast<int>(g_pObjBlock.size()) &&
                       g_pObjBlock[static_cast<size_t>(block)];
    // An index that is out of range or points to an empty slot becomes a null target, which both
    // branches below accept.
    CObjectBlock* target = valid ? g_pObjBlock[static_cast<size_t>(block)] : nullptr;
    if (show) {
        if (m_pArrivalMark && target) {
            const gfx::Vec2 centre = target->getBlockCenterByBoard(false);
            // A hide may still be running or may have left the mark small, transparent and
            // invisible, so its actions are stopped and scale, opacity and visibility are all
            // reset.
            m_pArrivalMark->stopAllActions();
            m_pArrivalMark->setScale(0.1f);
            m_pArrivalMark->setOpacity(255);
            m_pArrivalMark->setVisible(true);
            m_pArrivalMark->setPosition(centre);
            // One bounce grows the mark from 0.1 to 1.1 and settles it at 1.0 while it rises and
            // falls by 15. It takes 0.3 seconds and runs twice. The two moves cancel out, so the
            // mark ends on the block's centre.
            auto* bounce = gfx::Spawn::create(
                gfx::Sequence::create(gfx::ScaleTo::create(0.15f, 1.1f), gfx::ScaleTo::create(0.15f, 1.0f)),
                gfx::Sequence::create(gfx::MoveBy::create(0.15f, gfx::Vec2(0, 15)), gfx::MoveBy::create(0.15f, gfx::Vec2(0, -15))));
            m_pArrivalMark->runAction(gfx::Repeat::create(bounce, 2));
            reorderChild(m_pArrivalMark, target->getLocalZOrder() + 6);
        }
        // Runs even when no mark could be shown, so a bad block does not hold up the script.
        if (inGameScriptInUse() && g_pScriptSystem) g_pScriptSystem->StopProcess();
        return;
    }
    if (m_pArrivalMark) {
        m_pArrivalMark->stopAllActions();
        // Without a valid target the mark shrinks where it stands. With one it is put back on the
        // block's centre, because stopping a bounce halfway can leave it off by up to 15.
        gfx::Vec2 place = m_pArrivalMark->getPosition();
        if (target) {
            place = target->getBlockCenterByBoard(false);
            m_pArrivalMark->setPosition(place);
            reorderChild(m_pArrivalMark, target->getLocalZOrder() + 6);
        }
        m_pArrivalMark->runAction(gfx::Sequence::create(
            gfx::Spawn::create(gfx::ScaleTo::create(0.2f, 0.5f), gfx::MoveTo::create(0.2f, place), gfx::FadeOut::create(0.2f)),
            gfx::Hide::create()));
    }
    // Taking the arrival mark away also asks for the lucky item flag on the same block to be
    // hidden.
    BOARD_MAGICITEM_ARRIVAL_MARK(0, this, block, false, extra);
    if (inGameScriptInUse() && g_pScriptSystem) g_pScriptSystem->StopProcess();
}

void CObjectBoard::magicItemArrivalMarkNow(int block, bool show, int extra) {
    (void)extra;
    if (!INGAME::DATA::IsValidBlockIndex(block) || block >= static_cast<int>(g_pObjBlock.size())) return;
    CObjectBlock* target = g_pObjBlock[static_cast<size_t>(block)];
    if (!target) return;
    gfx::Node* flag = getChildByTag(kLuckyFlagTag);
    // The flag is created by the first show. Hiding one that was never made ends at the null check
    // below.
    if (!flag && show) {
        if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameEffectBoardLuckyitem.q7spr", "flag")) {
            addChild(sprite, target->getLocalZOrder() + 6, kLuckyFlagTag);
            flag = sprite;
        }
    }
    if (!flag) return;
    flag->setPosition(target->getBlockCenterByBoard(false));
    flag->setVisible(show);
    if (!show) return;
    if (auto* sprite = dynamic_cast<CCQ7SpriteACT*>(flag)) sprite->playAnimation();
    // A reused flag still has the z-order of its earlier block, so it is set again to stay above
    // the new one.
    reorderChild(flag, target->getLocalZOrder() + 6);
}

// Places the labels 1 to 12 on the blocks that many steps from the given block, in the chosen
// direction. The dice layer holds the labels, and the numbers layer supplies a position for each
// block index. Hiding needs just the dice layer.
void CObjectBoard::BOARD_ARRIVAL_POSISTION(bool show, int block, bool reversed) {
    auto* numbers = dynamic_cast<CCQ7UILayer*>(getChildByTag(kArrivalInfoTag));
    auto* dice = dynamic_cast<CCQ7UILayer*>(getChildByTag(kDiceNumTag));
    if (!dice) return;
    const int count = static_cast<int>(g_pObjBlock.size());
    char name[32];
    for (int i = 1; i <= 12; ++i) {
        std::snprintf(name, sizeof(name), "<scene>%d", i);
        gfx::Node* distance = dice->getControl(name);
        if (!distance) continue;
        if (!show) {
            distance->setVisible(false);
            continue;
        }
        if (!numbers || count <= 0) continue;
        // The name buffer can be reused here because the label has already been looked up.
        std::snprintf(name, sizeof(name), "<layer>num_%d", getBlockIndex(block, i, reversed, count));
        gfx::Node* place = numbers->getControl(name);
        if (!place) continue;
        distance->setPosition(place->getPosition());
        distance->setVisible(true);
        if (auto* sprite = dynamic_cast<CCQ7Sprite*>(distance)) sprite->playAnimation();
    }
}

// --- free helpers ---

void SetLuckyItemInfo(CCQ7UILayer* layer, int value, const CActiveSkillEffect& effect) {
    // Fills the lucky item texts and icons of a layer. Without a layer, a positive skill id or a
    // table row, the layer is left untouched; a control missing from the layout is skipped on its
    // own.
    const int skillId = effect.GetSkillUID();
    stLUCKY_ITEM_CLIENT_INFO row{};
    cDataFileManager* files = utiltables::Tables();
    if (!layer || skillId <= 0 || !files || !files->GetLuckyItemClientInfo(skillId, &row)) return;
    // The grown-skill values: level (first), target (third), now (fourth).
    const bool grown = effect.m_nGrowSkillUID > 0 && effect.m_nValue1 > 0;
    const bool growing = effect.m_nGrowSkillUID > 0 && !grown;
    const bool cardSkill = effect.m_stSkill.nType != 0;
    const std::string nameKey = grown ? keyOf(row.inGameGrowEffectTitleKey) : keyOf(row.name);
    if (CCQ7Font* name = layer->getControlAsCCQ7Font("<_text>itemname")) name->setText(text(nameKey.c_str()).c_str());
    if (CCQ7Font* info = layer->getControlAsCCQ7Font("<_text>iteminfo")) {
        // Grown skills use their own text, growing and card skills share the second effect text,
        // and the rest keep the first.
        const char (*key)[16] = &row.inGameEffectKey;
        if (grown)
            key = &row.inGameGrowEffectContentKey;
        else if (growing || cardSkill)
            key = &row.inGameEffectKey2;
        Q7String line(text(keyOf(*key).c_str()));
        if (grown) {
            line.Replace("##GROWUP##", std::to_string(effect.m_nValue1).c_str());
            line.Replace("##GROWUPNOW##", std::to_string(effect.m_nValue2).c_str());
        }
        line.Replace(cardSkill ? "##VALUE2##" : "##VALUE##",
                     std::to_string(cUtil::getSkillValueInGame(skillId, effect.m_stSkill.iActiveType, value, cardSkill))
                         .c_str());
        // The use count is filled in just for skills with a maximum. A remaining count of 0 is
        // valid and is shown.
        if (effect.m_stSkill.iLimitSkill_MaxCount > 0 && effect.m_stSkill.iLimitSkill_RemainCount >= 0) {
            line.Replace("##ActiveNum_Now##", std::to_string(effect.m_stSkill.iLimitSkill_RemainCount).c_str());
            line.Replace("##ActiveNum_Max##", std::to_string(effect.m_stSkill.iLimitSkill_MaxCount).c_str());
        }
        info->setText(line.c_str());
        const float room = layer->getContentSize().width;
        const float width = info->getTextBounding().size.width;
        // Text wider than the layer is scaled down to fit: a width of 400 in a layer of 300 gives
        // 0.75. Narrower text is not enlarged.
        if (room > 0.0f && width > room) info->setScale(room / width);
    }
    const std::string subjectKey = grown ? keyOf(row.inGameGrowEffectTitleKey) : keyOf(row.inGameEffectStringKey);
    if (CCQ7Font* subject = layer->getControlAsCCQ7Font("<_text>subject"))
        subject->setText(text(subjectKey.c_str()).c_str());
    if (gfx::Node* icon = layer->getControl("<_layer>skill_icon"))
        cUtil::AddSprSceneIcon(icon, "spr/My_Item_acc_SkillIcon.q7spr",
                               utiltables::Field(grown ? row.cGrowIconSceneName : row.cIconSceneName).c_str());
    if (gfx::Node* lucky = layer->getControl("<_layer>itemlucky"))
        cUtil::AddSkillIcon(lucky, skillId, -1, grown, false, grown);
}

// Drives effects on the HUD of seat 0 by number: 1 and 2 scale it up and back, 3 and 4 set and
// clear the bankrupt look, 5 and 6 switch an asset highlight. Other numbers are ignored.
void SetInGameEffect(int effect) {
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getHud(0) : nullptr;
    if (!hud) return;
    switch (effect) {
        case 1:
            hud->SetHudScaleEffect(true, 0.25f, 160.0f, 690.0f, 1.7f, 1.7f, 1);
            break;
        case 2:
            hud->SetHudScaleEffect(false, 0.25f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
            break;
        case 3:
        case 4:
            // This writes the player's actual bankrupt flag, which hud1stRecaptureNow also reads,
            // so 3 takes the player out of the leader search until 4 or another write clears it.
            if (cPlayer* me = playerOf(0)) me->Ps.bBankruptFlag = effect == 3 ? 1 : 0;
            hud->SetBankrupt();
            break;
        case 5:
        case 6: {
            CCQ7PopupX* panel = hud->getUILayer();
            auto* scene = panel ? dynamic_cast<CCQ7Sprite*>(panel->getControl(effect == 5 ? "<_scene>totalasset" : "<_scene>asset"))
                                : nullptr;
            if (!scene) break;
            // The same number works as a switch: a visible highlight is hidden, and a hidden one
            // is shown and looped.
            if (scene->isVisible()) {
                scene->setVisible(false);
            } else {
                scene->setVisible(true);
                scene->aniSetPlayLoop(true);
                scene->playAnimation();
            }
            break;
        }
        default:
            break;
    }
}

// The overlay is the scene's script layer, and the result is null when there is no game scene.
gfx::Node* CObjectBoard::getOverlayNode() const {
    CSceneGame* scene = gameScene();
    return scene ? scene->GetScriptLayer() : nullptr;
}
