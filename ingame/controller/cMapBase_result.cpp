// @file The controller's game end: the result handlers, the end banners, the change to the result scene, the story end.
#include <cstring>
#include <vector>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cPreLoadManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "host/render/Q7Log.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "ingame/scene/CGameEndPopup.h"
#include "ingame/scene/result/GameResultRecord.h"
#include "ui/CCQ7Font.h"
#include "net/cNet.h"
#include "rules/GameEndLine.h"
#include "story/CStoryModeManager.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cNavigationSystem.h"

using namespace mapbase;

namespace {

/// Tags on the game scene.
constexpr int kEndBannerTag = 0x200005;
// The tag also goes in as the argument before it in addChild, the draw order, so the fireworks
// (0x200009) lie above the banner (0x200005).
constexpr int kFireworksTag = 0x200009;
// Neither end tag has this bit set. That matters at the story end, where the banner and fireworks
// are already on the scene when the removal by these bits runs.
constexpr int kEndResourceBits = 0x40000;
/// The result scene and its options: the player result, the story result, the spectator result.
constexpr int kResultSceneId = 25;
// GameOverNow chooses between this option and the spectator one; the story option is set by
// StoryGameResultNow.
constexpr int kResultPlayer = 0;
constexpr int kResultStory = 1;
constexpr int kResultSpectator = 2;
/// The files the result view shows, preloaded at the game end.
const char kResultPopupFile[] = "spr/pop_result.q7spr";
// addFireworks takes its "Fireworks" animation from this same file, so a rename has to fit both
// the preload and the sprite.
const char kEndEffectFile[] = "spr/GameEffectEnd.q7spr";
constexpr int kPreloadSprite = 1;
/// The room mode whose win is the team's.
constexpr int kTeamResultMode = 2;
/// The room flag cleared by a result (byte 79, the room state).
constexpr uint8_t kRoomStateClear = 0;
/// The landmark cell of a structure record.
constexpr int kLandmarkCell = 4;

/// The finish type (EFinishType) at the head of the result's tail.
int32_t GameOverFinishType(const GAMEOVERRESULT& result) {
    // Copied out with memcpy because the tail is read as raw bytes; a cast pointer would depend on
    // its alignment and type.
    int32_t finishType;
    std::memcpy(&finishType, result.etc, sizeof(finishType));
    return finishType;
}

// Returns a copy, so a caller can walk the records even if the stored result is overwritten
// meanwhile.
GAMEOVERRESULT heldResult() {
    return global()->m_stGameSceneResultData.m_GOR;
}

/// The client seat of a user id, -1 when nobody sits there with it.
int seatOfUser(int64_t uid) {
    // A uid of 0 marks an unused record. Without this check such a record could match a seated
    // player whose own uid is 0.
    if (uid == 0) return -1;
    for (int seat = 0; seat < 4; ++seat) {
        const cPlayer* who = seated(seat) ? player(seat) : nullptr;
        if (who && who->getUserUid() == uid) return seat;
    }
    return -1;
}

/// The game-end line of an online game: its finish and every seat in the server's place order (the result
/// view's), with the money and worth its HUD counted to.
void logGameEnd(const GAMEOVERRESULT& result, int finishType) {
    // The sort reorders the records, so it works on a copy and leaves the caller's result in the
    // order the server sent.
    GAMEOVERRESULT ordered = result;
    gameresult::SortFinalUserRank(ordered);
    std::vector<GameEndSeat> places;
    for (const GAMEOVERUSERINFO& record : ordered.Gui) {
        if (record.userUID == 0) continue;
        GameEndSeat end;
        // The logged number is the server's, while `seat` below is the client's; the two can
        // differ for the same player.
        end.seat = record.nServPNum;
        const int seat = seatOfUser(record.userUID);
        // Null when the record's user no longer holds a seat. The name then comes from the record,
        // read up to its size minus one so that a missing terminator does no harm, and money and
        // worth are logged as 0.
        const cPlayer* who = seat >= 0 ? player(seat) : nullptr;
        // The name the HUD shows (a computer player's record carries its name's key).
        if (who) end.name = who->UI.nickName();
        else end.name.assign(record.szNickName, strnlen(record.szNickName, sizeof(record.szNickName) - 1));
        end.money = who ? who->Ps.tPlayMoney : 0;
        // Worth is money plus the estate total, added with a clamp so that very large sums do not
        // wrap round. A user without a seat gets 0 + 0 = 0.
        end.worth = SaturatingAdd(end.money, seat >= 0 && g_pObjBoard ? g_pObjBoard->GetTotEstate(seat) : 0);
        end.won = record.bLose == 0;
        places.push_back(end);
    }
    Q7Log("[INGAME] %s", GameEndLine(finishType, places).c_str());
}

// Called when a result arrives, to load during the end effect, and once more by GameOverNow just
// before the scene changes.
void queueResultFiles() {
    cPreLoadManager* preload = cSingleton<cPreLoadManager>::sharedClass();
    preload->AddPreLoad(kResultPopupFile, kPreloadSprite);
    preload->AddPreLoad(kEndEffectFile, kPreloadSprite);
}

/// The result entries common to every result: the HUDs stop, show money and ranking.
void freezeHuds(cMapBase* controller) {
    // Touch goes off per seated player before the final figures are shown. The leading 0 of the
    // board calls is their delay in milliseconds, as in the other calls of this kind here.
    for (int seat = 0; seat < 4; ++seat) {
        if (!seated(seat)) continue;
        if (CUIHud* panel = hud(seat)) panel->setHudTouchEnabled(false);
        if (g_pObjBoard) {
            g_pObjBoard->BOARD_CHANGE_HUD_MONEY(0, controller, seat);
            g_pObjBoard->BOARD_USE_HUD_RANKING(0, controller, seat, true);
        }
    }
}

// Acts only when client seat 0 is the local player's; otherwise the HUD at that seat keeps its
// button.
void hideOwnExitButton() {
    if (isMine(0))
        if (CUIHud* panel = hud(0)) panel->setExitBtnVisible(false);
}

// Takes the autoplay and turn marks off one HUD; a seat without a HUD is skipped, so callers need
// not check for one.
void clearHudMarks(int seat) {
    if (CUIHud* panel = hud(seat)) {
        panel->setAutoPlayer(0);
        panel->SetTurnColor(false);
    }
}

// Undoes what the banners put up and must run before leaving for the result scene. The HUD win
// effects are closed even when there is no scene.
void removeEndEffects(CSceneGame* scene) {
    if (scene) {
        scene->removeChildByTag(kEndBannerTag, true);
        scene->removeChildByTag(kFireworksTag, true);
    }
    for (int seat = 0; seat < 4; ++seat)
        if (CUIHud* panel = hud(seat)) panel->CloseWinEffect();
}

/// The end of the board's presentation shared by the banners: resources, music, timer, alarms.
void releaseEndOfGame(cMapBase* controller, CSceneGame* scene) {
    // The scene part is skipped without a scene, but music, timer and alarms are still stopped.
    // GameOverEffectNow calls this before it adds its banner, the story end after.
    if (scene) {
        scene->removeResource_End();
        scene->removeChildByFrontBitTag(kEndResourceBits);
    }
    cSingleton<cSoundManager>::sharedClass()->StopBGM();
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, controller);
    if (g_pAlarmBoard) g_pAlarmBoard->ALARM_CLEAR();
}

// Callers may pass a null scene: the check below covers both the scene and a sprite that failed to
// load.
void addFireworks(CSceneGame* scene) {
    CCQ7SpriteACT* fireworks = CCQ7SpriteACT::spriteMultiSceneWithFile(kEndEffectFile, "Fireworks");
    if (!scene || !fireworks) return;
    const gfx::Size size = scene->getContentSize();
    // Centres the sprite on the scene: a content size of 1280 by 720 gives the position (640,
    // 360).
    fireworks->setPosition(size.width / 2.0f, size.height / 2.0f);
    fireworks->setVolatilize(true);
    scene->addChild(fireworks, kFireworksTag, kFireworksTag);
    fireworks->playAnimation();
}

}  // namespace

// --- shared by the result and the banner ---

int64_t cMapBase::GameChestKeyReward(int finishType) {
    // The reward is looked up by the room's team flag together with the finish type. No room, no
    // tables or no matching row all give 0, so a missing entry means no keys rather than an error.
    const ROOMINFO* info = roomInfo();
    const cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    if (!info || !tables) return 0;
    const _stFamilyGetChestKeyData* row = tables->GetChestKey(info->cTeamFlag, finishType);
    return row ? row->gettingCount : 0;
}

void cMapBase::ApplyGameChestKeyReward(bool won) {
    cClanManager* clan = cSingleton<cClanManager>::sharedClass();
    // Reset first, so that a loss, a running golden key event or the gathering time leaves 0 and
    // not the reward of an earlier game.
    clan->setGameChestKeyReward(0);
    // The reward is set, not added, so the second call from the banner does not double it. It
    // reads the stored finish type, which must therefore be written before this runs.
    if (won && !clan->GetGoldenKeyEventState() && !clan->isGoldenKeyGatherTime())
        clan->setGameChestKeyReward(GameChestKeyReward(global()->m_nGameEndFinishType));
}

// The wait before the result scene: one second less than the banner's length. 3.5 s gives (3.5 -
// 1) * 1000 = 2500 ms and 1.0 s gives 0. A length of 0.5 s gives -500, which is replaced by 4000.
// Without a banner there is nothing to wait for.
int cMapBase::GameEndWaitMs(bool hasBanner, float bannerSeconds) {
    if (!hasBanner) return 0;
    const int wait = static_cast<int>((bannerSeconds - 1.0f) * 1000.0f);
    return wait < 0 ? 4000 : wait;
}

bool cMapBase::IsMyGameWin() const {
    const ROOMINFO* info = roomInfo();
    // In the team mode the scene decides, because the player's own record does not tell how the
    // team did; with no scene the answer is false.
    if (info && info->cTeamFlag == kTeamResultMode) {
        CSceneGame* scene = gameScene();
        return scene && scene->isMyTeamWin();
    }
    // Reads the stored result, so it is meaningful only after ApplyGameOverResult has written it.
    const GAMEOVERRESULT result = heldResult();
    const int64_t me = global()->GetMyPlayerInfo()->getUserUid();
    for (const GAMEOVERUSERINFO& record : result.Gui) {
        const int64_t uid = record.userUID;
        // The uid must be non-zero, the local player's and held by someone seated. If no record
        // passes, as for a user who did not play, the loop ends and the game counts as not won.
        if (uid != 0 && uid == me && seatOfUser(uid) >= 0) return record.bLose == 0;
    }
    return false;
}

// --- 19010 / 25012: game results ---

void cMapBase::RecvSC_GAMEOVERRESULT(const GAMEOVERRESULT& packet) { ApplyGameOverResult(packet, false, nullptr); }

// The arena packet wraps the same result body and adds a block of its own, which is handed on to
// the scene unread.
void cMapBase::RecvSC_PKGAMEOVERRESULT(const PKGAMEOVERRESULT& packet) {
    ApplyGameOverResult(packet.stGameOverResult, true, packet.stPkResult);
}

void cMapBase::ApplyGameOverResult(const GAMEOVERRESULT& result, bool arena, const uint8_t* arenaBlock) {
    // Shared path of both online results. The order matters: result and finish type are stored
    // first, because the log line, the win check and the key reward read them; then the HUDs
    // freeze, the end effect is queued with a delay, and the end flags are set last.
    cGlobal* state = global();
    // Runs before the room state is cleared on the next line, so what it caches predates that
    // change.
    cSingleton<CInGameData>::sharedClass()->cachePrevRoomInfo();
    if (ROOMINFO* info = roomInfo()) info->State = kRoomStateClear;
    // An observer has no ready state, no rank scores to compare and no exit button of a seat, so
    // this whole block is for players.
    if (!room()->getGameObserver()) {
        cPlayer* me = state->GetMyPlayerInfo();
        // The ready state becomes 1 after an arena game and 0 otherwise. The same value goes to
        // the local player's record, to the player object in seat 0 and to the server, and the
        // three must agree.
        me->Ps.cReadyState = arena ? 1 : 0;
        if (cPlayer* seat0 = isMine(0) ? player(0) : nullptr) seat0->Ps.cReadyState = me->Ps.cReadyState;
        cSingleton<cNet>::sharedClass()->SendCS_READY(myUserNum(), arena ? 1 : 0);
        // The rank scores before the game, for the result view.
        state->m_stGameSceneResultData.m_oldWeekRankScore = me->UI.weekRankScore;
        state->m_stGameSceneResultData.m_oldMaxRankScore = me->UI.MaxRankScore;
        hideOwnExitButton();
    }
    // Has to come before IsMyGameWin below, which reads this stored copy and not the packet.
    state->m_stGameSceneResultData.m_GOR = result;
    // The player's own record is applied once by the result scene; an observer has none.
    if (!arena && !room()->getGameObserver()) state->m_stGameSceneResultData.m_bRcvSC_GAMEOVERRESULT = true;
    // Stored before the key reward is worked out, since ApplyGameChestKeyReward looks its row up
    // by this value.
    state->m_nGameEndFinishType = GameOverFinishType(result);
    logGameEnd(result, state->m_nGameEndFinishType);
    CSceneGame* scene = gameScene();
    if (scene) {
        // Kind 2 is the arena result and 1 the ordinary one; the extra block is passed along only
        // for kind 2.
        scene->setResultKind(arena ? 2 : 1);
        if (arena) scene->setArenaResult(arenaBlock);
    }
    if (!arena) ApplyGameChestKeyReward(IsMyGameWin());

    freezeHuds(this);
    if (!arena) {
        for (int seat = 0; seat < 4; ++seat) {
            if (!seated(seat)) continue;
            // The seated check above is what allows player(seat) to be used here without a null
            // check. The -1 below stands for no bubble block.
            player(seat)->Ps.cChanceCardNo = 0;
            if (CObjectPlayer* view = token(seat)) view->setBubbleBlock(-1);
        }
    }
    // The overlay's actions are stopped before it is hidden, so that a running one cannot go on
    // changing it. After an arena game it is also taken off its parent.
    if (gfx::Node* overlay = g_pObjBoard ? g_pObjBoard->getOverlayNode() : nullptr) {
        overlay->stopAllActions();
        overlay->setVisible(false);
        if (arena) {
            // The scene holds its tutorial overlay: release it there so no stale pointer stays behind.
            if (scene && overlay == scene->GetScriptLayer())
                scene->ReleaseScriptLayer();
            else
                overlay->removeFromParentAndCleanup(true);
        }
    }
    queueResultFiles();
    // The end effect waits 2000 ms when the first single-player value is non-zero and 4000 ms when
    // it is 0.
    INGAME_GAMEOVER_EFFECT(state->m_nSingleGameResult[0] != 0 ? 2000 : 4000, this);

    // Records are matched to seats by user id, not by position, since server and client order
    // differ. Unused records and users who left give -1 and are skipped.
    for (const GAMEOVERUSERINFO& record : result.Gui) {
        const int seat = seatOfUser(record.userUID);
        if (seat < 0) continue;
        clearHudMarks(seat);
        // The win and lose poses start after 200 ms, well ahead of the end effect queued above.
        if (CObjectPlayer* view = token(seat)) {
            if (record.bLose)
                view->PLAYER_ACTIVITY_LOSE(200, this);
            else
                view->PLAYER_ACTIVITY_WIN(200, this);
        }
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_DEL_AUTOPLAY(0, this);
    state->m_bGameEnded = true;
    // An arena result leaves the reconnect flag as it is.
    if (!arena) state->setReconnected(false);
    if (g_pObjBoard) g_pObjBoard->setGameEnd(true);
}

// --- 19011: the single-player result ---

void cMapBase::RecvSC_SINGLEGAMERESULT(const SINGLEGAMEOVERRESULT& packet) {
    cGlobal* state = global();
    CInGameData* data = cSingleton<CInGameData>::sharedClass();
    // As in the online path, this comes before the room state is cleared.
    data->cachePrevRoomInfo();
    if (ROOMINFO* info = roomInfo()) info->State = kRoomStateClear;
    data->setSingleResult(&packet, sizeof(packet));
    // Wipes any earlier online result: with all user ids at 0, the lookups by uid find nothing in
    // it. Filling with zero bytes is valid only while GAMEOVERRESULT stays plain data without
    // constructors or owning members.
    std::memset(static_cast<void*>(&state->m_stGameSceneResultData.m_GOR), 0, sizeof(GAMEOVERRESULT));
    state->m_stGameSceneResultData.m_bRcvSC_GAMEOVERRESULT = false;
    // The three slots hold the finish type, the turns left and the time left. Slot 0 also sets the
    // effect's delay below: a finish type of 3 gives 2000 ms, 0 gives 4000 ms.
    state->m_nSingleGameResult[0] = static_cast<int32_t>(packet.FinishType);
    state->m_nSingleGameResult[1] = packet.iLeftTurn;
    state->m_nSingleGameResult[2] = packet.iLeftTime;
    state->m_nGameEndFinishType = static_cast<int32_t>(packet.FinishType);
    hideOwnExitButton();
    freezeHuds(this);
    queueResultFiles();
    INGAME_GAMEOVER_EFFECT(state->m_nSingleGameResult[0] != 0 ? 2000 : 4000, this);
    // This packet's result brings no user records to match, so the marks are cleared seat by seat.
    for (int seat = 0; seat < 4; ++seat)
        if (seated(seat)) clearHudMarks(seat);
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_POP_DEL_AUTOPLAY(0, this);
        g_pObjBoard->setGameEnd(true);
    }
}

// --- the online end banner and the result scene ---

void cMapBase::GameOverEffectNow() {
    CSceneGame* scene = gameScene();
    // Done before the banner and fireworks are added, so this clean-up cannot reach them, and the
    // music has stopped before the losing sound plays.
    releaseEndOfGame(this, scene);
    // An observer has neither won nor lost: no banner, sound or reward, and the result scene
    // follows without a wait.
    if (room()->getGameObserver()) {
        INGAME_GAMEOVER(0, this);
        return;
    }
    cGlobal* state = global();
    const bool won = IsMyGameWin();
    ApplyGameChestKeyReward(won);
    // The losing sound is held back when the second end value is non-zero.
    if (state->m_nGameEndValue2 == 0 && !won) cSingleton<cSoundManager>::sharedClass()->PlaySE(27, false);
    const auto finish = static_cast<EFinishType>(state->m_nGameEndFinishType);
    CGameEndPopup* banner = scene ? CGameEndPopup::GetGameEndPopup(finish, won) : nullptr;
    // A banner is created only when there is a scene, so a non-null banner proves that `scene` can
    // be used.
    if (banner) scene->addChild(banner, kEndBannerTag, kEndBannerTag);
    // The banner's line of how the game ended (the boss finishes have their own text control).
    const bool boss = finish >= 8 && finish <= 11;
    // Fetched for the log line alone; a banner without the expected control logs an empty text.
    const CCQ7Font* line = banner ? banner->getControlAsCCQ7Font(boss ? "<_text>txt" : "<text>Tourism") : nullptr;
    Q7Log("[INGAME] Game End : %s, FinishType = %d, Banner = %s, Text = \"%s\"", won ? "Win" : "Lose",
          static_cast<int>(finish), banner ? "shown" : "none", line ? line->getText().c_str() : "");
    // The length is asked for only when a banner exists. Without one the wait is 0 and
    // INGAME_GAMEOVER comes at once.
    const int wait = GameEndWaitMs(banner != nullptr, banner ? banner->aniGetLength() : 0.0f);
    if (won) addFireworks(scene);
    INGAME_GAMEOVER(wait, this);
}

void cMapBase::GameOverNow() {
    CSceneGame* scene = gameScene();
    // The banner and fireworks have had their time by now and are removed before the scene
    // changes.
    removeEndEffects(scene);
    const bool observer = room()->getGameObserver();
    if (!observer) {
        cGlobal* state = global();
        const int64_t me = state->GetMyPlayerInfo()->getUserUid();
        const GAMEOVERRESULT result = heldResult();
        // Looks for the local player's own record to see whether the losing streak popup is due;
        // observers skip this.
        for (const GAMEOVERUSERINFO& record : result.Gui)
            if (record.userUID != 0 && record.userUID == me && record.bLosingStreak) state->setShowLosingStreakPopup(true);
        if (scene) scene->compareWinnerAndSetCCMInfo();
    }
    queueResultFiles();
    // Tells the result scene which variant to open, so it is set before gotoResultScene.
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(kResultSceneId,
                                                                      observer ? kResultSpectator : kResultPlayer);
    gotoResultScene();
}

// --- the story end ---

void cMapBase::StoryGameOverNow(bool won, int finishType, int value) {
    for (int seat = 0; seat < 4; ++seat) {
        if (!seated(seat)) continue;
        // Marks go first; the pose is then chosen by side and not from result records, as the
        // story end brings only a win flag.
        clearHudMarks(seat);
        // The losing side: the local player's enemies after a win, the local side after a loss.
        const bool enemy = room()->checkEnemyByPnum(0, seat);
        // After a win the enemies of seat 0 lose; after a loss everyone who is not its enemy does.
        // With won = false, an ally (enemy = false) gives true and takes the lose pose.
        const bool losing = won ? enemy : !enemy;
        if (CObjectPlayer* view = token(seat)) {
            if (losing)
                view->PLAYER_ACTIVITY_LOSE(200, this);
            else
                view->PLAYER_ACTIVITY_WIN(200, this);
        }
        player(seat)->Ps.cChanceCardNo = 0;
        if (CObjectPlayer* view = token(seat)) view->setShownChanceCard(-1);
    }
    // The 1500 ms leave room for the poses, which start at 200 ms, before StoryGameOverEffectNow
    // brings the banner.
    INGAME_STORYMODE_GAMEOVER_EFFECT(1500, this, won, finishType, value);
}

void cMapBase::StoryGameOverEffectNow(bool won, int finishType, int) {
    CSceneGame* scene = gameScene();
    // Without a scene nothing below happens, including the end flag on the board and the message
    // to the server.
    if (!scene) return;
    if (g_pObjBoard) g_pObjBoard->setGameEnd(true);
    if (won) {
        // A banner ends its own wait with the story result; without one the result follows at once.
        CGameEndPopup* banner = CGameEndPopup::GetGameEndPopup(static_cast<EFinishType>(finishType), true);
        if (banner) {
            // The banner is given the id of the result telegram, so it triggers the result when it
            // is done. Sending that telegram here as well would open the result twice.
            banner->setWaitTelegramId(TELEGRAM::INGAME_STORYMODE_GAMERESULT_UI);
            scene->addChild(banner, kEndBannerTag, kEndBannerTag);
        }
        addFireworks(scene);
        // No banner means nobody else sends the result telegram, so it goes out now with the
        // stored end info.
        if (!banner) INGAME_STORYMODE_GAMERESULT_UI(0, this, global()->m_stStoryModeGameEndInfo);
    } else {
        // A lost stage shows no banner. The skip of the result effect is reported to the server at
        // once, and the sound is kept for running out of turns.
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->setForcedTurnState(true);
        cSingleton<cNet>::sharedClass()->SendCS_STORY_RESULT_EFFECT_SKIP(0, true, true);
        if (finishType == FinishType_Turn) cSingleton<cSoundManager>::sharedClass()->PlaySE(27, false);
    }
    releaseEndOfGame(this, scene);
    if (g_pObjBoard) {
        // The dice button and gauge are hidden so that no roll is offered once the stage is over.
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
        g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, this);
    }
}

void cMapBase::StoryGameResultNow(const stSTORYMODE_GAMEENDINFO& endInfo) {
    removeEndEffects(gameScene());
    gotoResultScene();
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(kResultSceneId, kResultStory);
    // Keeps a copy of the end info in the global state, from where it outlives this call.
    global()->m_stStoryModeGameEndInfo = endInfo;
}

// --- the story stage choices ---

namespace {

/// The story choice of the local player: each block is offered (`offer`), greyed out or left as it is.
enum class Offer { Offer, Grey, Keep };

// Walks all blocks and lets `decide` sort them from four facts: enemy-owned, owned by the chooser,
// has a landmark, and the kind of block. `magic` only picks which of the two selection calls an
// offered block gets.
template <class Decide>
void offerBlocks(cMapBase* controller, int serverSeat, Decide decide, bool magic) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    for (int b = 0; b < static_cast<int>(g_pObjBlock.size()); ++b) {
        CObjectBlock* view = block(b);
        if (!view) continue;
        const stSTRUCT_INFO& record = view->getStructInfo();
        const bool owned = record.bOwnerFlag != 0;
        const int owner = record.OwnerServPNum;
        // The owner number counts only while the owner flag is set; an unowned block gets -1 and
        // so is neither enemy nor own.
        const int seatOfOwner = owned ? seatOf(owner) : -1;
        const int seat = seatOf(serverSeat);
        // Both seats must resolve before the enemy check is asked, otherwise the block counts as
        // not enemy. Enemies are compared by client seat, the chooser's own blocks by server
        // number.
        const bool enemy = owned && seat >= 0 && seatOfOwner >= 0 && room()->checkEnemyByPnum(seat, seatOfOwner);
        // Without board data a block is treated as a city.
        const int kind = board ? board->GetPosType(b) : PosType_State;
        switch (decide(enemy, owned && owner == serverSeat, record.stStruct.cCell[kLandmarkCell] != 0, kind)) {
        case Offer::Offer:
            if (magic)
                view->BLOCK_SELECT_MAGIC_BUILD(0, controller);
            else
                view->BLOCK_SELECT_FORCE_TAKEOVER(0, controller);
            break;
        case Offer::Grey:
            view->BLOCK_DONT_TOUCH_ME(0, controller);
            break;
        case Offer::Keep:
            break;
        }
    }
}

/// A story stage choice of a block: another player's token shows `alarm`; for the local player the blocks
/// are offered as `decide` says, then the choice notice (`popNotice`) opens.
template <class Decide, class PopNotice>
void storyBlockChoice(cMapBase* controller, int serverSeat, int alarm, bool magic, Decide decide, PopNotice popNotice) {
    const int seat = seatOf(serverSeat);
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    // Players who only watch the choice get the token's alarm for 4000 ms and another sound; their
    // blocks stay untouched.
    if (!room()->IsMyPlayerWithSvrPNum(serverSeat)) {
        if (CObjectPlayer* view = token(seat)) view->PLAYER_ALARM(0, controller, alarm, 4000);
        sound->PlaySE(41, false);
        return;
    }
    offerBlocks(controller, serverSeat, decide, magic);
    // The notice callbacks use g_pObjBoard without a check of their own and rely on this one.
    if (g_pObjBoard) popNotice(seat);
    sound->PlaySE(38, false);
    // The focus is set last, once the blocks show what can be chosen.
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, controller);
}

}  // namespace

void cMapBase::StoryMagicStructSelectNow(int serverSeat) {
    // The magic build offers city blocks that no enemy owns. An own city with a landmark is greyed
    // out, as are all blocks of other kinds, so Keep does not occur here. An unowned city is
    // offered.
    storyBlockChoice(
        this, serverSeat, 47, true,
        [](bool enemy, bool own, bool landmark, int kind) {
            if (enemy || (own && (landmark || kind == PosType_Tour || kind == PosType_Beach)) || kind != PosType_State)
                return Offer::Grey;
            return Offer::Offer;
        },
        [this](int seat) { g_pObjBoard->BOARD_POP_MAGICSTRUCT_SELECT(0, this, seat); });
}

void cMapBase::StoryForceTakeOverSelectNow(int serverSeat) {
    // The forced takeover offers enemy cities without a landmark. Blocks that are not an enemy's,
    // enemy landmarks and enemy tour or beach blocks are greyed out; an enemy block of any other
    // kind keeps its look.
    storyBlockChoice(
        this, serverSeat, 48, false,
        [](bool enemy, bool, bool landmark, int kind) {
            if (!enemy) return Offer::Grey;
            if (kind == PosType_State) return landmark ? Offer::Grey : Offer::Offer;
            if (kind == PosType_Tour || kind == PosType_Beach) return Offer::Grey;
            return Offer::Keep;
        },
        [this](int seat) { g_pObjBoard->BOARD_POP_FORCEDTAKEOVER_SELECT(0, this, seat); });
}
