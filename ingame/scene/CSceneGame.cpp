// @file The game scene: start, end, message routing, game-over test, pause, resume and reconnect.
#include "ingame/scene/CSceneGame.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/GAMEOVERUSERINFO.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7StringUtil.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/cFantasyLandMap.h"
#include "ingame/controller/cGamePacketReader.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cPippetAndFriendsMap.h"
#include "ingame/controller/cRimevaMap.h"
#include "ingame/controller/cSpaceMap.h"
#include "ingame/controller/cTervaniaMap.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/scene/popups/CPurchasePopUp.h"
#include "net/CCommMsg.h"
#include "net/CUrlImageCache.h"
#include "net/cNet.h"
#include "rules/RulesTypes.h"
#include "rules/cCiceroneAi.h"
#include "script/CScriptMgr.h"
#include "script/cScriptLayer.h"
#include "script/cScriptSystem.h"
#include "story/CNetworkManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/cUtil.h"
#include "ui/cNavigationSystem.h"

namespace {

constexpr int kIdSpecialStageCheck = 17006;
constexpr int kIdStartInfo = 18020;
constexpr int kIdStoryStageEnd = 18046;
constexpr int kIdStoryHiddenBoxCash = 18047;
constexpr int kIdReenter = 19007;
// OnReceive has no case of its own for this id or kIdAdventureRoom. They only make the game scene
// current, so that the controller's packet table gets to see the message.
constexpr int kIdGameInfo = 19008;
constexpr int kIdAdventureRoom = 25039;
constexpr int kIdChat = 21006;
constexpr int kIdAutoPlayNotice = 22024;

constexpr int kScriptLayerTag = 0;
constexpr int kRoomTag = 0x40000000;
constexpr int kBoardPopupGroup = 0x8000;

/// Front-bit masks of the scene's end, a re-entry and game over, in removal order.
constexpr int kEndSceneMasks[] = {0x800,    0x1000,    0x2000,    0x4000,    0x8000,    0x10000,   0x20000,
                                  0x2000000, 0x80000,  0x100000,  0x200000,  0x400000,  0x800000,  0x8000000,
                                  0x1000002, 0x4000000, 0x40000,  0x1000000, 0x1000001};
// Unlike kEndSceneMasks, this list leaves out 0x800 and 0x2000, the values of kBoardTag and
// kAlarmBoardTag, and with them 0x8000000, the group of the chat layer.
constexpr int kRefreshMasks[] = {0x8000,  0x10000,  0x20000,  0x2000000, 0x80000,
                                 0x100000, 0x200000, 0x400000, 0x800000,  0x4000000};
// Compared with kRefreshMasks, 0x200000 and 0x400000 stay and 0x8000000 goes. That last group
// holds the chat layer, which is why removeResource_End must also reset the board's pointer to it.
constexpr int kGameOverMasks[] = {0x8000,   0x10000,  0x20000,   0x2000000, 0x80000,
                                  0x100000, 0x800000, 0x8000000, 0x4000000};

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }

// A missing script manager counts as no tutorial. A true answer therefore proves that the manager
// exists, and StartSceneGame relies on this when it calls loadInGameScript without a null test.
bool inGameScript() {
    const CScriptMgr* scripts = CScriptMgr::getInstance();
    return scripts && scripts->GetUseInGameScript();
}
bool highScriptRuns() {
    const CScriptMgr* scripts = CScriptMgr::getInstance();
    return scripts && scripts->IsHighScriptRun();
}
bool scriptLayerShown() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }
bool sceneIsCurrent(SCENE id) { return scenes()->getCurSceneID() == id; }

/// A seat of a room block holds a player.
bool seated(const ENTERROOMINFO& block, int serverSeat) { return block.Ui[serverSeat].userUID > 0; }

/// Copies at most `cap` bytes of a text of `length` bytes into a zeroed buffer; the bytes copied.
int copyText(char* buffer, size_t size, const char* text, int length, int cap) {
    // Zeroing the whole buffer is what terminates the text, so `cap` must be smaller than `size`.
    // With a cap of 255 and a buffer of 256, a text of 300 bytes gives 255 copied bytes and a zero
    // in the last place.
    std::memset(buffer, 0, size);
    const int copied = length < cap ? length : cap;
    if (copied > 0) std::memcpy(buffer, text, static_cast<size_t>(copied));
    return copied;
}

}  // namespace

CSceneGame::~CSceneGame() {
    if (CMessenger* queue = cSingleton<CMessenger>::getInstance()) queue->clear();
    // Only this scene's own registration is undone. If another game scene has registered itself
    // since, its pointer stays in place.
    if (CInGameData* data = cSingleton<CInGameData>::getInstance())
        if (data->getGameScene() == this) data->setGameScene(nullptr);
}

bool CSceneGame::init() {
    if (!cSceneBase::init()) return false;
    setContentSize(gfx::Director::getInstance()->getWinSize());
    cSingleton<CInGameData>::sharedClass()->setGameScene(this);
    m_pScriptLayer = nullptr;
    m_nTurnTime = 0;
    m_bInVisibleProcess = false;
    m_nTutorialKind = -1;
    if (inGameScript()) {
        const std::string option = cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(SCENE_INGAME);
        if (!option.empty()) {
            // The tutorial kind is stored with 100 added.
            const int stored = cUtil::GetCheckedInt(option, 0);
            // An option of 102 gives kind 2. Any value below 100 leaves -1, so a plain 0 is not
            // mistaken for tutorial record 0.
            if (stored >= 100) m_nTutorialKind = stored - 100;
        }
    }
    std::memset(static_cast<void*>(m_tutorialPlayState), 0, sizeof(m_tutorialPlayState));
    return true;
}

// ---- start and end ----

void CSceneGame::StartScene() {
    setInVisibleProcess(false);
    global()->m_stGameSceneResultData = SGameSceneResultData();
    cSingleton<cNavigationSystem>::sharedClass()->ClearDirectRewardVector(0);
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    queue->clear();
    queue->init();
    // The result record, the message queue and the in-game data are all reset before
    // StartSceneGame builds the controller and the board, so the new objects do not start on the
    // last game's state.
    cSingleton<CInGameData>::sharedClass()->Init();
    StartSceneGame();
    m_nTurnTime = 0;
    CPurchasePopUp::disableAutoCheck = false;
    if (cSceneBase* roomScene = scenes()->GetSceneBase(SCENE_ROOM)) roomScene->setStartGameGuard(false);
}

void CSceneGame::StartSceneGame() {
    const bool script = inGameScript();
    setPosition(0.0f, 0.0f);
    ReleaseScriptLayer();
    if (script) {
        // The opponent's record has to be written before the seats are read. The HUD ranking loop
        // and SetPKModeRivalUserInfo further down both ask CheckPlayerPNum, which would find seat
        // 1 without its tutorial player.
        makeScriptGameUsertInfo();
        CreateScriptLayer();
    }
    // These globals are cleared before the old children are removed. Code that tests g_pObjBoard
    // meanwhile sees null and not a board that is being taken down.
    g_pObjBoard = nullptr;
    g_pAlarmBoard = nullptr;
    g_pObjBossMonster = nullptr;
    // A start without an end in between (a forced change to this scene) must not leave a second controller.
    removeChildByTag(kMapProcessTag, true);
    removeChildByTag(kBoardTag, true);
    removeChildByTag(kAlarmBoardTag, true);

    const int mapKind = global()->getRoomInfo()->mapKind;
    createMapProcess(mapKind);
    CObjectBoard* board = createObjectBoard(mapKind);
    g_pObjBoard = board;
    if (board) {
        board->changeState(0);
        board->BOARD_SET_STARTINFO(0, nullptr);
        addChild(board, kBoardTag, kBoardTag);
    }
    CAlarmBoard* alarm = CAlarmBoard::createAlarmBoard();
    g_pAlarmBoard = alarm;
    if (alarm) addChildWithZorderTag(alarm, kAlarmBoardTag, 0);
    if (script) {
        CScriptMgr::getInstance()->loadInGameScript(m_nTutorialKind);
        if (g_pObjBoard) {
            // The tutorial runs without the board's timer, and the ranking display is switched on
            // just for the seats that hold a player.
            g_pObjBoard->BOARD_STOP_TIMER(0, nullptr);
            for (int seat = 0; seat < 4; ++seat)
                if (CheckPlayerPNum(seat)) g_pObjBoard->BOARD_USE_HUD_RANKING(0, nullptr, seat, true);
        }
    }
    SetPKModeRivalUserInfo();
}

void CSceneGame::EndScene() {
    // This must come first, since the line is read from the live HUDs and removeResource takes the
    // scene's children away.
    logShownHuds();
    cSceneBase::EndScene();
    setTutorialKind(-1);
    if (CMessenger* queue = cSingleton<CMessenger>::getInstance()) queue->clear();
    removeResource();
    ReleaseScriptLayer();
    if (cCiceroneAi* advisor = cSingleton<cCiceroneAi>::getInstance()) advisor->initialize();
}

void CSceneGame::logShownHuds() const {
    if (!g_pObjBoard) return;
    std::string line;
    for (int seat = 0; seat < 4; ++seat) {
        const CUIHud* hud = g_pObjBoard->getHud(seat);
        if (!hud) continue;
        char shown[96];
        // The widest entry is 2 + 5 + 11 + 7 + 20 + 7 + 20 + 6 + 11 = 89 characters, so 96 bytes
        // hold it with its terminator. A longer format needs a larger buffer, otherwise snprintf
        // cuts the entry.
        std::snprintf(shown, sizeof shown, "%sseat %d money %lld total %lld rank %d", line.empty() ? "" : "; ",
                      hud->getServerSeat(), hud->getAssetDisplayed(), hud->getTotalDisplayed(), hud->getShownRank());
        line += shown;
    }
    if (!line.empty()) Q7Log("[INGAME] HUDs as the game scene ends : %s", line.c_str());
}

void CSceneGame::removeResource() {
    for (int mask : kEndSceneMasks) removeChildByFrontBitTag(mask);
    removeChildByTag(kRoomTag, true);
    cSingleton<CInGameData>::sharedClass()->ClearIngameData();
}

void CSceneGame::removeResource_Refresh() {
    for (int mask : kRefreshMasks) removeChildByFrontBitTag(mask);
}

void CSceneGame::removeResource_End() {
    for (int mask : kGameOverMasks) removeChildByFrontBitTag(mask);
    if (CObjectBoard* board = g_pObjBoard) {
        // Popups of this group can hang on the board as well as on the scene, and the loop above
        // reaches only the scene's own children. If the chat pointer were not reset afterwards,
        // getChatLayerUI would go on handing out the removed layer.
        board->removeChildByFrontBitTag(kBoardPopupGroup);
        board->setChatLayer(nullptr);  // the layer went with group 0x8000000
    }
}

void CSceneGame::CreateScriptLayer() {
    ReleaseScriptLayer();
    if (cScriptLayer* overlay = cScriptLayer::node()) {
        addChild(overlay, kScriptLayerZOrder, kScriptLayerTag);
        m_pScriptLayer = overlay;
    }
}

void CSceneGame::ReleaseScriptLayer() {
    // The pointer also tells whether an overlay is on the scene. A second release does nothing,
    // which StartSceneGame depends on: it releases the overlay and then calls CreateScriptLayer,
    // which releases again.
    if (!m_pScriptLayer) return;
    m_pScriptLayer->removeFromParentAndCleanup(true);
    m_pScriptLayer = nullptr;
}

// ---- queries ----

cMapBase* CSceneGame::getMapProcess() const { return dynamic_cast<cMapBase*>(getChildByTag(kMapProcessTag)); }

cMapBase* CSceneGame::createMapProcess(int mapKind) {
    switch (mapKind) {
    case MapKind_Space:
        return cSpaceMap::createMapProcess(this);
    case MapKind_Korea:
        return cPippetAndFriendsMap::createMapProcess(this);
    case MapKind_ThemePark:
        return cRimevaMap::createMapProcess(this);
    case MapKind_Adventure:
        return cTervaniaMap::createMapProcess(this);
    case MapKind_TempleMap:
        return cKitbrookMap::createMapProcess(this);
    // Every kind without a case ends here, including the -1 for which ReconnectAfterProcess goes
    // back to the lobby.
    default:
        return cFantasyLandMap::createMapProcess(this);
    }
}

void CSceneGame::changeSceneTo(SCENE id, bool force) { scenes()->ChangeScene(id, force); }

CObjectBoard* CSceneGame::createObjectBoard(int mapKind) { return CObjectBoard::createBoard(mapKind); }

bool CSceneGame::CheckPlayerPNum(int seat) const {
    // The range test comes before the lookup so that callers can pass a seat they have not
    // checked. OnSC_CHATDATA does so with whatever GetPlayerPNum returns for the sender.
    if (seat < 0 || seat > 3) return false;
    const cPlayer* player = room()->GetPlayerInfo(seat);
    return player && player->UI.userUID > 0;
}

bool CSceneGame::CheckGameOver() const {
    cRoom* current = room();
    // A story game whose cTeamFlag is 1 does not take this branch and is judged by the seat count
    // below, like an online game.
    if (STORYMODE::IsStoryMode() && current->getRoomInfo()->cTeamFlag != 1) {
        if (!CheckPlayerPNum(0)) return true;
        return current->GetPlayerInfo(0)->Ps.PlayState == 0;
    }
    int alive = 0;
    int perTeam[3] = {0, 0, 0};
    for (int seat = 0; seat < 4; ++seat) {
        if (!CheckPlayerPNum(seat)) continue;
        const PLAYSTATE& state = current->GetPlayerInfo(seat)->Ps;
        // Skipping teams above 2 also keeps the index inside perTeam, which has three entries.
        if (state.JoinState != 1 || state.PlayState != 1 || state.Team > 2) continue;
        ++alive;
        ++perTeam[state.Team];
    }
    // With living players in teams 1, 1 and 2, alive is 3 and perTeam is {0, 2, 1}, so the game
    // goes on. When the player of team 2 drops out, alive and perTeam[1] are both 2 and it ends.
    // Players of team 0 are not compared as a team, so without teams only alive < 2 ends the game.
    return alive < 2 || perTeam[1] == alive || perTeam[2] == alive;
}

cChatUiLayer* CSceneGame::getChatLayerUI() { return g_pObjBoard ? g_pObjBoard->getChatLayer() : nullptr; }

void CSceneGame::ChangeBGM() { cSingleton<cSoundManager>::sharedClass()->PlayBGM(3, true, true, true); }

void CSceneGame::SetPKModeRivalUserInfo() {
    std::memset(static_cast<void*>(&m_rivalUserInfo), 0, sizeof(m_rivalUserInfo));
    for (int seat = 1; seat < 4; ++seat) {
        if (!CheckPlayerPNum(seat)) continue;
        const cPlayer* player = room()->GetPlayerInfo(seat);
        if (player->UI.NickName[0] == '\0') continue;
        m_rivalUserInfo = player->UI;
        break;
    }
    // The record was zeroed at the start, so a uid of 0 means that no seat qualified and there is
    // no picture to ask for.
    if (m_rivalUserInfo.userUID <= 0) return;
    // These fields are fixed arrays. strnlen stops at the field's size, so a text that fills the
    // array without a terminator is not read past its end.
    const std::string owner(m_rivalUserInfo.snsUID, strnlen(m_rivalUserInfo.snsUID, sizeof(m_rivalUserInfo.snsUID)));
    const std::string url(m_rivalUserInfo.snsPicURL,
                          strnlen(m_rivalUserInfo.snsPicURL, sizeof(m_rivalUserInfo.snsPicURL)));
    if (!url.empty()) CUrlImageCache::sharedManager()->GetUrlImageInfo(owner, url);
}

void CSceneGame::setArenaResult(const uint8_t* block) {
    // A null block leaves the earlier result as it was. Any other block must hold at least 40
    // bytes, the size of m_arenaResult.
    if (block) std::memcpy(m_arenaResult, block, sizeof(m_arenaResult));
}

// ---- pause, resume, reconnect ----

void CSceneGame::PauseScene() {
    if (scriptLayerShown()) {
        g_pScriptSystem->ScriptWait();
    } else if (!STORYMODE::IsStoryMode()) {
        // This branch is for online games alone. A story game without the overlay just has its
        // message queue paused below, and the invisible flag keeps its value.
        if (cMapBase* controller = getMapProcess()) controller->NET_AUTOPLAY(0, nullptr, 2);
        if (g_pObjBoard) {
            g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
            g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, nullptr);
        }
        setInVisibleProcess(true);
    }
    cSingleton<CMessenger>::sharedClass()->pause();
}

void CSceneGame::ResumeScene() {
    if (scriptLayerShown()) {
        g_pScriptSystem->ScriptResume();
    } else if (!STORYMODE::IsStoryMode()) {
        // Coming back does not clear the flag but sets it again, before the refresh message goes
        // out. StartScene is where it becomes false.
        if (CSceneGame* registered = cSingleton<CInGameData>::sharedClass()->getGameScene())
            registered->setInVisibleProcess(true);
        cSingleton<cNet>::sharedClass()->SendCS_INGAME_REFRESH();
    }
    cSingleton<CMessenger>::sharedClass()->resume();
}

void CSceneGame::ReconnectBeforeProcess() {
    // First half of a pair: the play states are saved here because ReconnectAfterProcess builds
    // the tutorial's room and opponent records anew and then puts these states back.
    if (!highScriptRuns()) return;
    for (int seat = 0; seat < 2; ++seat)
        if (const cPlayer* player = room()->GetPlayerInfo(seat)) m_tutorialPlayState[seat] = player->Ps;
}

void CSceneGame::ReconnectAfterProcess() {
    if (highScriptRuns()) {
        makeScriptGameRoomInfo();
        makeScriptGameUsertInfo();
        if (const TutorialRewardInfo* tutorial = gDataFileMan ? gDataFileMan->getTutorialInfo(m_nTutorialKind) : nullptr)
            global()->getRoomInfo()->mapKind = tutorial->mapIndex;
        // The restore has to come last. Done before the records are rebuilt, the saved states
        // could be overwritten by the tutorial's starting values.
        for (int seat = 0; seat < 2; ++seat)
            if (cPlayer* player = room()->GetPlayerInfo(seat)) player->Ps = m_tutorialPlayState[seat];
    } else if (STORYMODE::IsStoryMode()) {
        global()->LoadRgnInfoStoryMode();
    } else if (global()->getRoomInfo()->mapKind == -1 && sceneIsCurrent(SCENE_INGAME)) {
        changeSceneTo(SCENE_LOBBY, false);
    }
}

// ---- messages ----

void CSceneGame::OnReceive(char* data, int id, int length) {
    const bool script = inGameScript();
    if (script && id == kIdAutoPlayNotice) return;
    // The change of scene precedes the dispatch because the controller is only offered messages
    // while the game scene is current.
    if ((id == kIdGameInfo || id == kIdAdventureRoom) && !sceneIsCurrent(SCENE_INGAME))
        changeSceneTo(SCENE_INGAME, true);
    if (sceneIsCurrent(SCENE_INGAME)) {
        cMapBase* controller = getMapProcess();
        if (controller && controller->IsExistPacketFunction(id)) {
            if (!g_pObjBoard) {
                changeSceneTo(SCENE_INTRO, false);
                return;
            }
            controller->OnReceive(data, id, length);
        }
    }
    // The switch also runs after the controller has taken a message, so one id can be handled in
    // both places. Ids without a case count as finished. A handler that answers false keeps the
    // script's current process from being stopped below.
    bool finished = true;
    switch (id) {
    case kIdSpecialStageCheck:
        OnSC_STORY_SPECIAL_STAGE_CHECK();
        break;
    case kIdStartInfo:
        finished = OnSC_GAME_START_INFO(data, length);
        break;
    case kIdStoryStageEnd:
        OnSC_STORY_STAGE_END(data, length);
        break;
    case kIdStoryHiddenBoxCash:
        OnSC_STORY_STAGE_USE_HIDDEN_BOX_CASH(data, length);
        break;
    case kIdReenter:
        finished = OnSC_REENTER_GAME(data, length);
        break;
    case kIdChat:
        finished = OnSC_CHATDATA(data, length);
        break;
    default:
        break;
    }
    if (finished && script && g_pScriptSystem) g_pScriptSystem->StopProcess();
}

void CSceneGame::OnSC_STORY_SPECIAL_STAGE_CHECK() {
    if (!sceneIsCurrent(SCENE_INGAME) || !STORYMODE::IsSpecialStageMode()) return;
    cGlobal* state = global();
    if (!state->getisChangeToCardUID()) return;
    // The flag is cleared before the mode is ended, so a repeated message finds it false and
    // returns above.
    state->setisChangeToCardUID(false);
    cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->ClearInfo();
    cSingleton<STORYMODE::CNetworkManager>::sharedClass()->EndStoryMode_CheckNetworkSocket(false);
}

bool CSceneGame::OnSC_GAME_START_INFO(char* data, int length) {
    cGlobal* state = global();
    if (state->GetMyPlayerInfo()->Ps.nLodingFlag == 0) {
        cSingleton<cNet>::sharedClass()->closeGameServerSocket();
        return false;
    }
    ENTERROOMINFO block;
    if (!ReadGamePacketRecord(data, length, &block)) return false;
    // Every seat is checked before anything is stored: a seat that is not the stored one drops the message.
    cRoom* current = room();
    // The first pass notes the client seat of each checked server seat, and -1 means there is
    // nothing to store. If server seat 2 maps to client seat 0, clientSeats[2] becomes 0 and the
    // second pass writes block entry 2 into seat 0.
    int clientSeats[4] = {-1, -1, -1, -1};
    for (int serverSeat = 0; serverSeat < 4; ++serverSeat) {
        if (!seated(block, serverSeat)) continue;
        const int seat = current->GetPNum_ByServPN(serverSeat);
        if (seat < 0 || seat > 3) continue;
        const cPlayer* stored = current->GetPlayerInfo(seat);
        if (!stored || stored->UI.userUID != block.Ui[serverSeat].userUID) return false;
        clientSeats[serverSeat] = seat;
    }
    std::memcpy(static_cast<void*>(state->getRoomInfo()), &block.Ri, sizeof(block.Ri));
    if (stETC_ROOM_INFO* extra = state->getEtcRoomInfo()) *extra = block.stEtcRoomInfo;
    state->GetMyPlayerInfo()->ClearReward();
    for (int serverSeat = 0; serverSeat < 4; ++serverSeat) {
        const int seat = clientSeats[serverSeat];
        if (seat < 0) continue;
        // Setting the player turns a computer player's nickname key into its text (once).
        current->SetPlayerInfo(seat, &block.Ui[serverSeat], &block.Ps[serverSeat], &block.stfamilyInfo[serverSeat]);
    }
    // The room record and the seats must be stored by now, since StartSceneGame picks the
    // controller and the board by the stored map kind and reads the seats for the rival.
    changeSceneTo(SCENE_INGAME, true);
    // The warnings are reset here and not in StartScene. A re-entry by message 19007 leaves them
    // alone, so a warning already shown in the running game stays marked as shown.
    m_bFinishWarning1 = false;
    m_bFinishWarning2 = false;
    return true;
}

bool CSceneGame::OnSC_REENTER_GAME(char* data, int length) {
    ENTERROOMINFO block;
    if (!ReadGamePacketRecord(data, length, &block)) return false;
    cGlobal* state = global();
    cPlayer* me = state->GetMyPlayerInfo();
    int masterSeat = -1;
    int mySeat = -1;
    for (int serverSeat = 0; serverSeat < 4; ++serverSeat) {
        if (!seated(block, serverSeat)) continue;
        const int64_t uid = block.Ui[serverSeat].userUID;
        if (uid == block.Ri.userUID) masterSeat = serverSeat;
        if (uid == me->UI.userUID) mySeat = serverSeat;
    }
    me->Ps.JoinState = 0;
    if (masterSeat < 0) {
        // Without the room's master among the seated players the re-entry is given up. Nothing of
        // the block has been stored yet, so the room number sent is the one from the earlier
        // record.
        cSingleton<cNet>::sharedClass()->SendCS_ASK_OUTROOM(state->getRoomInfo()->RoomNum, me->UI.UNum,
                                                            me->UI.userUID, 0);
        return false;
    }
    state->setReconnected(true);
    ROOMINFO* record = state->getRoomInfo();
    std::memcpy(static_cast<void*>(record), &block.Ri, sizeof(block.Ri));
    if (stETC_ROOM_INFO* extra = state->getEtcRoomInfo()) *extra = block.stEtcRoomInfo;
    // The two limits keep the count within 2 to 4: a received 6 becomes 4 and a received 0 becomes
    // 2.
    if (record->MaxUserNum > 4) record->MaxUserNum = 4;
    if (record->MaxUserNum < 2) record->MaxUserNum = 2;
    cRoom* current = room();
    current->setSelectDefaultRoomInfo();
    // The old seats are emptied before the new players are written. Seats that are vacant in the
    // block are skipped below, so a player who has left would otherwise remain in the room.
    current->ClearPlayerInfo(false);
    current->ClearBackupPlayerInfo();
    current->ClearAllObserveGame();
    // mySeat can still be -1 here, because a missing local player does not stop the re-entry as a
    // missing master does.
    current->setMyPosPNum(mySeat);
    current->setNo1PosPNum(current->GetPNum_ByServPN(0));
    for (int serverSeat = 0; serverSeat < 4; ++serverSeat) {
        if (!seated(block, serverSeat)) continue;
        current->SetPlayerInfo(current->GetPNum_ByServPN(serverSeat), &block.Ui[serverSeat], &block.Ps[serverSeat],
                               &block.stfamilyInfo[serverSeat]);
    }
    removeResource_Refresh();
    changeSceneTo(SCENE_INGAME, true);
    return true;
}

bool CSceneGame::OnSC_CHATDATA(char* data, int length) {
    CCommMsg message;
    if (!message.GetHeader(data, length)) return false;
    int32_t roomNumber = 0;
    int64_t uid = 0;
    int32_t kind = 0;
    int32_t textLength = 0;
    if (!message.TakeData(&roomNumber, sizeof(roomNumber)) || !message.TakeData(&uid, sizeof(uid)) ||
        !message.TakeData(&kind, sizeof(kind)) || !message.TakeData(&textLength, sizeof(textLength)))
        return false;
    // The text must lie inside the body, followed by the two extra values.
    if (textLength < 0 || textLength > message.GetRemaining()) return false;
    // The string is allocated only after the length was held against the rest of the body, so a
    // wrong length cannot ask for a huge buffer.
    std::string text(static_cast<size_t>(textLength), '\0');
    int32_t extra1 = 0;
    int32_t extra2 = 0;
    if (textLength > 0 && !message.TakeData(&text[0], textLength)) return false;
    if (!message.TakeData(&extra1, sizeof(extra1)) || !message.TakeData(&extra2, sizeof(extra2))) return false;

    cGlobal* state = global();
    // Chat for another room is ignored but still answers true, so a waiting script process is
    // stopped as for a handled message.
    if (roomNumber != state->getRoomInfo()->RoomNum) return true;
    if (cOption* option = state->getOption())
        if (option->isChildChatLock()) return true;

    if (sceneIsCurrent(SCENE_INGAME)) {
        const int seat = room()->GetPlayerPNum(uid);
        // A sender without a seat is not accepted. Kinds 0 and 2 are then dropped, while kinds 1,
        // 3 and 4 still enter the chat list, which goes by uid and not by seat.
        const bool accepted = CheckPlayerPNum(seat);
        CObjectBoard* board = g_pObjBoard;
        if (kind == 0) {
            if (accepted && board) {
                char buffer[4096];
                const int copied = copyText(buffer, sizeof(buffer), text.data(), textLength, 4000);
                board->BOARD_ALARM_EMOTICON(0, nullptr, seat, buffer, copied, kind);
            }
        } else if (kind == 1 || kind == 3 || kind == 4) {
            char buffer[256];
            int copied = copyText(buffer, sizeof(buffer), text.data(), textLength, 255);
            // Cut after the 30th character (a whole UTF-8 character, never inside one).
            const int cut = q7UTF8CharIndex(buffer, 30);
            // The cut is a byte position: 30 letters of one byte give 30, and 30 characters of
            // three bytes give 90. Outside 1 to 254 the text keeps its copied length, and writing
            // the terminator stays inside the buffer.
            if (cut >= 1 && cut <= 254) {
                buffer[cut] = '\0';
                copied = cut;
            }
            if (board) {
                if (kind == 1 && accepted) board->BOARD_ALARM_CHAT(0, nullptr, seat, buffer, copied, kind);
                board->BOARD_ADD_CHAT(0, nullptr, uid, buffer, copied, kind, extra1, extra2);
            }
        } else if (kind == 2) {
            if (accepted && board) {
                char buffer[256];
                const int copied = copyText(buffer, sizeof(buffer), text.data(), textLength, 255);
                board->BOARD_ALARM_BLOCK_RECOME(0, nullptr, seat, buffer, copied, kind);
            }
        }
    }
    // While the room scene is current, the chat is passed on to it from here. Only kind 1 with
    // some text goes through, and the cut after 30 characters does not apply.
    if (sceneIsCurrent(SCENE_ROOM) && kind == 1 && textLength >= 1) {
        if (cSceneBase* roomScene = scenes()->GetSceneBase(SCENE_ROOM)) {
            char buffer[256];
            copyText(buffer, sizeof(buffer), text.data(), textLength, 255);
            roomScene->showChatMessage(uid, buffer);
        }
    }
    return true;
}

bool CSceneGame::isMyTeamWin() const {
    cGlobal* state = cSingleton<cGlobal>::getInstance();
    if (!state) return false;
    const GAMEOVERRESULT& result = state->m_stGameSceneResultData.m_GOR;
    const int64_t me = state->GetMyPlayerInfo()->getUserUid();
    const GAMEOVERUSERINFO* mine = nullptr;
    for (const GAMEOVERUSERINFO& record : result.Gui)
        if (me != 0 && record.userUID == me) mine = &record;
    if (!mine) return false;
    // The whole team is searched, not just the player's own record. A player with bLose 1 still
    // gets true if a record of the same nTeam has bLose 0. Records with uid 0 count as empty.
    for (const GAMEOVERUSERINFO& record : result.Gui)
        if (record.userUID != 0 && record.nTeam == mine->nTeam && record.bLose == 0) return true;
    return false;
}

void CSceneGame::compareWinnerAndSetCCMInfo() {
    // Both fields are reset before anything can return, so a missing result does not leave the
    // previous game's winner in place.
    m_ccmWinnerUID = 0;
    m_ccmWinnerClanMember = false;
    cGlobal* state = cSingleton<cGlobal>::getInstance();
    if (!state) return;
    const GAMEOVERRESULT& result = state->m_stGameSceneResultData.m_GOR;
    for (const GAMEOVERUSERINFO& record : result.Gui) {
        if (record.userUID == 0 || record.bLose != 0) continue;
        m_ccmWinnerUID = record.userUID;
        break;
    }
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    // Without a winner or a clan manager the answer is false, and the member lookup is not made.
    m_ccmWinnerClanMember = m_ccmWinnerUID != 0 && clan && clan->getMember(m_ccmWinnerUID) != nullptr;
}
