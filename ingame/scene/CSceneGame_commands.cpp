// @file The game scene's story stage end, the tutorial game, the Back key, the leave commands, the chat sender and
// the script command.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/ActionIntervals.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/cGamePacketReader.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIPopUp.h"
#include "ingame/scene/cChatUiLayer.h"
#include "ingame/scene/hud/CGameHudBtnLayer.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "platform/TovikLogAPI.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemRecords_story.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/LocalizeUtils.h"
#include "text/RandomValue.h"
#include "text/cFunctionOnOff.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Other key codes are passed on by onKeyReleased to cSceneBase.
constexpr int kKeyBack = 6;
// While the scene has a child with one of these tags, the Back key does nothing.
constexpr int kBlockingOverlayTags[] = {0x200007, 0x200005};
// Ored with kBoardPopupGroup to form the popup's child tag on the board: 0x8000 | 17 = 0x8011.
constexpr int kMustSellForTollType = 17;
constexpr int kBoardPopupGroup = 0x8000;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }

#pragma pack(push, 1)
/// The body of message 18046 (92 bytes); fields 0, 2, 8, 11, 12 and 18 are only carried.
struct StoryStageEndBody {
    // Offsets count from here without gaps: stage at 8, f6 at 28, newExp at 36, f17 at 76, f19 at
    // 88. The order and widths of the fields are the message format, so unused ones must stay.
    int64_t f0;
    int32_t stage;        ///< field 1
    int32_t f2;
    int32_t f3;
    int32_t f4;
    int32_t rewardFlag;   ///< field 5
    int64_t f6;
    int32_t newExp;       ///< field 7
    int32_t f8;
    int32_t bonusFlag;    ///< field 9
    int32_t bonusIndex;   ///< field 10
    int32_t f11;
    int32_t f12;
    int32_t f13;
    int32_t clearFlag;    ///< field 14
    int32_t f15;
    int32_t f16;
    int64_t f17;
    int32_t f18;
    int32_t f19;
};
#pragma pack(pop)
// With 8-byte alignment and no packing, f6 would move from offset 28 to 32 and the struct would
// grow to 96 bytes, so the fields after it would be read from the wrong places.
static_assert(sizeof(StoryStageEndBody) == 92, "the story stage end body is 92 bytes");

// Copying bytes allows offsets that are not aligned for T, such as 962 for an int32_t. The caller
// must keep offset + sizeof(T) inside the record.
template <class T>
void put(uint8_t* record, size_t offset, T value) {
    std::memcpy(record + offset, &value, sizeof(value));
}
// The reading counterpart of put, under the same rule for the offset.
template <class T>
T get(const uint8_t* record, size_t offset) {
    T value{};
    std::memcpy(&value, record + offset, sizeof(value));
    return value;
}

/// Writes a text into a fixed field (at most size - 1 bytes, the rest zero).
void putText(char* field, size_t size, const std::string& text) {
    // Zeroing first supplies the terminator: for a size of 65, a 70-byte text keeps its first 64
    // bytes and byte 64 stays zero. The size must be at least 1, as size - 1 would wrap round at
    // 0.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

// ---- story stage end ----

void CSceneGame::OnSC_STORY_STAGE_END(char* data, int length) {
    // Cleared before the body is read, so the retry flag is off even when the message cannot be
    // parsed.
    cSingleton<STORYMODE::CNetworkManager>::sharedClass()->setIsRetryGameEndPacket(false);
    StoryStageEndBody body;
    if (!ReadGamePacketRecord(data, length, &body)) return;

    stSTORYMODE_GAMEENDINFO end;
    end.nBonusRewardFlag = body.bonusFlag;
    end.nQuestRewardItemID = body.bonusIndex;
    end.nBonusRewardItemID_Cash = body.f11;
    end.nBonusRewardItemID_Other = body.f12;
    end.nThreeStarRewardIndex = body.f13;

    cGlobal* state = global();
    cPlayer* me = state->GetMyPlayerInfo();
    // Taken before SetExp, because the level check, the result record and the icon test below all
    // compare old with new exp.
    const int oldExp = me->UI.exp;
    me->SetExp(body.newExp);
    state->CheckVariableAfterLevelUp(oldExp, body.newExp);
    state->setMyUpdateDateTime(state->getServerTime());
    end.nOriExp = oldExp;

    _stSTORY_STAGE_INFO stage{};
    stage.nStage = body.stage;
    stage.nScore = body.rewardFlag;
    stage.nTotalCount = body.f4;
    stage.nDayCount = body.f3;
    stage.Update_date = body.f6;
    stage.nThreeStarRewardIndex = body.f13;
    stage.nFirstWinType = body.clearFlag;
    // Copies the stage record over the start of the result record, so the two layouts must agree
    // there. It runs before nScore may be set to 0 below, so the result screen gets the received
    // score while the stored and logged record gets 0 on a loss.
    std::memcpy(static_cast<void*>(&end), &stage, sizeof(stage));

    auto* stories = cSingleton<STORYMODE::CStoryModeManager>::sharedClass();
    bool firstClear = body.clearFlag != 0;
    // With a stored record, a first clear needs a stored win type of 0 and a clear flag in the
    // message: stored 0 and received 1 gives true, stored 1 gives false. It is read before
    // SetStageInfo receives the new record. Without one, the message's flag decides alone.
    if (const _stSTORY_STAGE_INFO* stored = stories->GetStageInfo(body.stage)) {
        end.nOriScore = stored->nScore;
        firstClear = stored->nFirstWinType == 0 && body.clearFlag != 0;
    }
    const bool won = STORYMODE::IsWinCondition();
    if (!won) stage.nScore = 0;
    end.bWin = won ? 1 : 0;
    end.bNextOpen = firstClear ? 1 : 0;

    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo();
    // Story kind 1 also has a record in the special stage manager, with its own total and day
    // counts from f16 and f15.
    if (base && base->nStoryKind == 1) {
        _stSTORY_STAGE_INFO_SPECIAL special{};
        special.nWeekGroup = base->NeedWeekGroup;
        special.nTotalCount = body.f16;
        special.nDayCount = body.f15;
        special.nAddDayTicket = body.f19;
        special.Clear_date = body.f17;
        cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->AddSpecialStageInfo(&special, false,
                                                                                                 false);
    }
    stories->SetStageInfo(&stage);

    // A change in exp is required first; then either a new level or a first clear is enough to
    // check for new icons. Without region tables the level passed on is 1.
    if (oldExp != body.newExp && (me->isLevelup(oldExp, body.newExp) || firstClear)) {
        const CRgnInfo* tables = state->getRgnInfo();
        STORYMODE::checkNewIcon(tables ? tables->GetExpToLevel(body.newExp) : 1, firstClear);
    }
    if (cMapBase* controller = getMapProcess()) controller->INGAME_STORYMODE_GAMERESULT_UI(0, controller, end);

    auto* events = cSingleton<STORYMODE::CStoryModeEventManager>::sharedClass();
    const bool missions[3] = {events->IsEventAchieve_SpecialBonus(0), events->IsEventAchieve_SpecialBonus(1),
                              events->IsEventAchieve_SpecialBonus(2)};
    if (base) {
        _stLogStoryModeInfo log;
        log.stageType = base->nStoryKind;
        log.stage = body.stage;
        // A loss is tested first, so it is logged as F even if firstClear is set. A win gives C
        // for a first clear and S for a repeat.
        log.clearType = !won ? "F" : (firstClear ? "C" : "S");
        log.mission1 = missions[0] ? 1 : 0;
        log.mission2 = missions[1] ? 1 : 0;
        log.mission3 = missions[2] ? 1 : 0;
        log.finishType = stories->getGameFinishType();
        log.rewardFlag = stage.nScore;
        log.bonusRewardFlag = body.bonusFlag;
        log.bonusRewardIndex = body.bonusIndex;
        log.startTime = stories->getStartTime();
        log.endTime = state->getServerTime();
        log.playTurn = stories->getTurnCount();
        TovikLogAPI::getInstance()->StoryMode(log);
    }
}

void CSceneGame::OnSC_STORY_STAGE_USE_HIDDEN_BOX_CASH(char* data, int length) {
    CCommMsg message;
    message.GetHeader(data, length);
}

// ---- tutorial game ----

void CSceneGame::makeScriptGameRoomInfo() {
    // Builds a two-player room record on the client for the script game.
    cRoom* current = room();
    current->ClearPlayerInfo(true);
    current->ClearAllObserveGame();
    ROOMINFO* record = global()->getRoomInfo();
    // These two values are the part of the old record that must survive the memset, so they are
    // saved here and written back after it.
    const int32_t mapKind = record->mapKind;
    const int32_t seedType = record->seedType;
    std::memset(static_cast<void*>(record), 0, sizeof(*record));
    record->mapKind = mapKind;
    record->seedType = seedType;
    record->State = 1;
    record->NowUserNum = 2;
    record->MaxUserNum = 2;
    record->startUserNum = 2;
    record->Secret = 0;
    // The record starts with 20 of 30 turns left but with the full turn time of 20000.
    record->shLeftGameTurnCount = 20;
    record->shLeftGameTimeSec = 20000;
    record->shMAXGameTurnCount = 30;
    record->shMAXGameTimeSec = 20000;
    if (stETC_ROOM_INFO* extra = global()->getEtcRoomInfo()) {
        std::memset(static_cast<void*>(extra), 0, sizeof(*extra));
        extra->tWinTotGainMoney = 520000;
        // The first two entries name the two seats in use; -1 fills the entries that have no
        // player.
        const int32_t order[4] = {1, 0, -1, -1};
        std::memcpy(extra->iTurnListServerPnum, order, sizeof(order));
    }
}

void CSceneGame::makeScriptGameUsertInfo() {
    // Puts the own player in seat 0 and a scripted rival in seat 1. Without a data row for
    // m_nTutorialKind it returns before changing anything.
    const TutorialRewardInfo* tutorial = gDataFileMan ? gDataFileMan->getTutorialInfo(m_nTutorialKind) : nullptr;
    if (!tutorial) return;
    const uint8_t* row = reinterpret_cast<const uint8_t*>(tutorial);
    cRoom* current = room();
    current->setMyPosPNum(0);
    cPlayer* me = global()->GetMyPlayerInfo();
    me->m_iSvrPNum = 0;
    me->Ps.Team = 0;
    uint8_t* myState = reinterpret_cast<uint8_t*>(&me->Ps);
    myState[31] = 3;
    myState[32] = 3;
    me->Ps.cAutoPlay = 0;

    cPlayer* rival = current->GetPlayerInfo(1);
    if (!rival) return;
    // Cleared first, so values from an earlier player in the seat cannot mix with those set below.
    rival->Clear();
    rival->m_iSvrPNum = 1;
    rival->m_iPNum = 1;
    rival->UI.userUID = 1;
    // The row's key is 16 bytes at offset 198 and may fill them all; the 17th byte keeps the
    // string terminated. The next value is read from 214, right behind it.
    char key[17] = {};
    std::memcpy(key, row + 198, 16);
    const cStringTable* table = cSingleton<cStringTable>::getInstance();
    putText(rival->UI.NickName, 65, table ? std::string(table->getText(key).c_str()) : std::string(key));
    uint8_t* user = reinterpret_cast<uint8_t*>(&rival->UI);
    user[145] = 0;
    put<int32_t>(user, 962, 1);
    put<int32_t>(user, 172, get<int32_t>(row, 214));
    put<int32_t>(user, 292, get<int32_t>(row, 218));
    put<int32_t>(user, 280, 1);
    put<int32_t>(user, 284, 0);
    put<int32_t>(user, 288, 0);
    put<int32_t>(user, 296, 10);
    put<int32_t>(user, 300, 0);
    rival->Ps.Team = 0;
    // Fills 13 consecutive integers from offset 176 to 227, each 10 plus a random draw.
    for (int ability = 0; ability < 13; ++ability)
        put<int32_t>(user, 176 + 4 * static_cast<size_t>(ability),
                     static_cast<int32_t>(RANDOM_VALUE::generate(0, 50) + 10));
}

// ---- Back key ----

void CSceneGame::onKeyReleased(int keyCode, gfx::Event* event) {
    // The checks run in order of priority, and the first one that handles the key returns, so one
    // press has one effect.
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    if (keyCode != kKeyBack || !scenes->GetKeyBackEnable() || scenes->getCurScene() != this) {
        cSceneBase::onKeyReleased(keyCode, event);
        return;
    }
    // While game touch is off the key is swallowed and does not reach the base class either.
    if (!INGAME::BOARD::IsGameTouchEnable()) return;
    // In story mode an open result popup swallows the key. If createPausePopup returns false, the
    // general handling below goes on.
    if (STORYMODE::IsStoryMode()) {
        if (STORYMODE::IsViewGameResultPopup()) return;
        if (STORYMODE::createPausePopup(false)) return;
    }
    // An open chat takes the press for closing itself; leaving needs another press.
    if (cChatUiLayer* chat = getChatLayerUI()) {
        if (chat->isVisible()) {
            chat->ShowChat(false);
            return;
        }
    }
    for (int tag : kBlockingOverlayTags)
        if (getChildByTag(tag)) return;
    // An observer gets a question whose answer arrives in CommandLeaveGame.
    if (room()->getGameObserver()) {
        if (cMessageBox* box = cMessageBox::ShowMessageBox(1, "mg14078", "mg14090", this, &CSceneGame::CommandLeaveGame))
            box->setBgFadeOpacity(0);
        return;
    }
    if (LocalizeUtils::IsEnableFuncID(FUNC_INGAME_EXIST_POPUP)) {
        cMessageBox::ShowMessageBoxInGameTerminate();
        return;
    }
    // Removes the toast of an earlier press, so repeated presses do not stack toasts.
    removeChildByTag(kExitToastTag, true);
    CCQ7PopupX* toast = CCQ7PopupX::simplePopup("spr/pop_common.q7spr", "server_alert_ingame", false, 0);
    if (!toast) return;
    if (CCQ7Font* body = toast->getControlAsCCQ7Font("<text>body")) {
        const cStringTable* table = cSingleton<cStringTable>::getInstance();
        body->setText(table ? table->getText("s2077").c_str() : "s2077");
    }
    toast->timeToSayGoodbye(3.0f);
    // The constant is passed as both z order and tag; the tag is what the next press uses to find
    // this toast.
    addChild(toast, kExitToastTag, kExitToastTag);
}

// ---- leave commands ----

namespace {

// The command must be a zero-terminated string. The comparison respects case, and a null command
// matches nothing.
bool isCommand(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}

void closeMessageBox() {
    if (cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer())
        layer->removeChildByTag(cMessageBox::kMessageBoxTag, true);
}

}  // namespace

// Answer to the observer's question. Any button plays the sound and closes the box, but the leave
// request goes out only for yes.
void CSceneGame::CommandLeaveGame(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (isCommand(command, "<btn>yesBtn")) {
        const cPlayer* me = global()->GetMyPlayerInfo();
        cSingleton<cNet>::sharedClass()->SendCS_ASK_LEAVE_OBSERVE_ROOM(global()->getRoomInfo()->RoomNum,
                                                                      me->UI.userUID);
    }
    closeMessageBox();
}

void CSceneGame::CommandStoryModeLeaveGame(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (isCommand(command, "<btn>yesBtn")) {
        // Leaving a story game goes through the controller's bankruptcy call.
        if (cMapBase* controller = getMapProcess()) controller->NET_BANKRUPTCY(0, nullptr);
        if (g_pObjBoard) {
            // The tag finds the node, and the cast and type test confirm that it is the popup of
            // type 17 before it is closed.
            auto* popup = dynamic_cast<CUIPopUp*>(g_pObjBoard->getChildByTag(kBoardPopupGroup | kMustSellForTollType));
            if (popup && popup->GetType() == kMustSellForTollType) popup->PopupClose();
        }
    }
    closeMessageBox();
}

// ---- chat sender ----

void CSceneGame::NET_CHEAT(int, CStateMachine*, char kind, char* text) {
    // Tested first, because the strcmp calls below need a valid string.
    if (!text) return;
    cNet* net = cSingleton<cNet>::sharedClass();
#ifndef NDEBUG
    // Developer commands, handled on the client in debug builds only.
    if (std::strcmp(text, "/discon") == 0) {
        // The whole text must match: "/discon now" would go out as ordinary chat.
        net->closeGameServerSocket();
        net->ShowMessageBoxDisconnect(0, 1);
        return;
    }
    if (std::strcmp(text, "/openParade") == 0) {
        const int seats[4] = {0, 1, 2, 3};
        if (g_pObjBoard) g_pObjBoard->openParade(seats, 0);
        return;
    }
    // Swallowed here, so it is not sent as chat.
    if (std::strcmp(text, "/luck_magnet") == 0) return;
#endif
    const cPlayer* me = global()->GetMyPlayerInfo();
    net->SendCS_CHATDATA(global()->getRoomInfo()->RoomNum, me->UI.userUID, kind, text, 0, 0);
}

// ---- script command ----

int CSceneGame::onscriptCommandMessage(const char* command, int show, int durationMs) {
    // Shows or hides the guide button of the board's button layer. The result is 0 on every path,
    // so it does not tell the caller whether a button was found.
    if (!command || std::strcmp(command, "uihelpbutton") != 0) return 0;
    CGameHudBtnLayer* buttons = g_pObjBoard ? g_pObjBoard->getHudBtnLayer() : nullptr;
    gfx::Node* guide = buttons ? buttons->getControl("<btn>Guide") : nullptr;
    if (!guide) return 0;
    // A duration of 0 switches at once, without creating a fade.
    if (durationMs == 0) {
        guide->setVisible(show != 0);
        return 0;
    }
    // Milliseconds to seconds: 500 becomes 0.5.
    const float seconds = static_cast<float>(durationMs) * 0.001f;
    // Stops a fade that is still running, so two fades do not drive the opacity against each
    // other.
    guide->stopAllActions();
    if (show) {
        guide->setVisible(true);
        // Starts from transparent, so the fade-in is seen even if the button was opaque before.
        guide->setOpacity(0);
        guide->runAction(gfx::FadeIn::create(seconds));
    } else {
        guide->runAction(gfx::FadeOut::create(seconds));
    }
    return 0;
}
