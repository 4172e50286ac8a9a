// @file The rule-change board's controller.
#include "ingame/controller/cKitbrookMap.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CKitbrookPopups.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/cGamePacketReader.h"
#include "ingame/controller/cMapBaseDeferred.h"
#include "ingame/controller/cMapBaseView.h"
#include "ingame/controller/cMapThemeSounds.h"
#include "net/cNet.h"

using namespace mapbase;

namespace {

/// Position kinds: a city, a special block of the rule-change board.
constexpr int kPosTypeCity = 0;
constexpr int kPosTypeSpecial = 20;
/// Alarms of the other players: the choice, the block-up pick, the build-up pick.
constexpr int kAlarmChoice = 53;
constexpr int kAlarmBlockUp = 54;
constexpr int kAlarmBuildUp = 55;

}  // namespace

cKitbrookMap* cKitbrookMap::node() {
    return gfx::init_autorelease(new (std::nothrow) cKitbrookMap(),
                                 [&](cKitbrookMap* controller) { return controller->init(); });
}

cKitbrookMap* cKitbrookMap::createMapProcess(gfx::Node* scene) {
    cKitbrookMap* controller = node();
    // Attached only to a game scene; for any other node the controller comes back without a
    // parent.
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

bool cKitbrookMap::initPacketFunction() {
    const bool base = cMapBase::initPacketFunction();
    // The board's own packets are added only on top of a complete base table; if the base fails,
    // none of the five is registered.
    if (!base) return false;
    AddPacketFunction(25192, [this](char* packet, int length) { OnSC_LAND_UP_OR_BUILD_UP_CHOICE(packet, length); });
    AddPacketFunction(25193, [this](char* packet, int length) { OnSC_CHANGE_RULE(packet, length); });
    AddPacketFunction(25194, [this](char* packet, int length) { OnSC_ORIGINAL_MOVE_POS(packet, length); });
    AddPacketFunction(25195, [this](char* packet, int length) { OnSEND_GAME_INFO_TEMPLEMAP(packet, length); });
    AddPacketFunction(25196, [this](char* packet, int length) { OnSC_RGN_POS_CHOICE(packet, length); });
    return base;
}

int cKitbrookMap::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    const int base = cMapBase::OnMessage(telegram, messageId, sender);
    // The base sees each message first, and a non-zero result means it has dealt with it.
    if (base != 0) return base;
    switch (messageId) {
    case TELEGRAM::NET_KITBROOK_CHOICE_SPECIAL_TYPE:
        // The telegram brings back the values of a delayed call, and the delay of 0 makes the
        // method act now instead of deferring again. A telegram of another type is ignored but
        // still counts as handled.
        if (auto* pack = dynamic_cast<stKITBROOKMAP_NETMSG*>(telegram))
            NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, sender, pack->iFirst, pack->iThird);
        return 1;
    case TELEGRAM::NET_KITBROOK_SELECT_BLOCK:
        if (auto* pack = dynamic_cast<stKITBROOKMAP_NETMSG*>(telegram))
            NET_KITBROOK_SELECT_BLOCK(0, sender, pack->iFirst, pack->iSecond, pack->iThird);
        return 1;
    case TELEGRAM::NET_KITBROOK_LAND_UP_DOWN_EFFECT:
        NET_KITBROOK_LAND_UP_DOWN_EFFECT(0, sender);
        return 1;
    default:
        return 0;
    }
}

void cKitbrookMap::initSoundFileName() {
    InstallThemeSounds(PlainVoices("Music/KibroStart.mp3", "Music/KibroEnd.mp3"));
}

void cKitbrookMap::ResetTurnProcess() {
    cMapBase::ResetTurnProcess();
    // Drops the ranges, the remote build way and the remembered choice, so nothing from the last
    // turn decides a pick in the next one.
    setKeepValues(0, 0, 0);
    m_nPendingChoice = kChoiceNone;
}

void cKitbrookMap::OnSC_TURN_STATE(char* packet, int length) { cMapBase::OnSC_TURN_STATE(packet, length); }

// --- answers ---

void cKitbrookMap::NET_KITBROOK_CHOICE_SPECIAL_TYPE(int delayMs, CMessengerObject* sender, int first, int choice) {
    // A deferred call ends here with its values packed into the telegram; OnMessage unpacks them
    // and calls this method again with no delay.
    if (deferred<stKITBROOKMAP_NETMSG>(delayMs, sender, TELEGRAM::NET_KITBROOK_CHOICE_SPECIAL_TYPE, true,
                                       [&](stKITBROOKMAP_NETMSG& pack) {
                                           pack.iFirst = first;
                                           pack.iThird = choice;
                                       }))
        return;
    // Remembered because OnSC_RGN_POS_CHOICE uses it to decide which pick to open. It is set only
    // when the answer is really sent, not when it is deferred.
    m_nPendingChoice = choice;
    cSingleton<cNet>::sharedClass()->SendCS_LAND_UP_OR_BUILD_UP_CHOICE(first, choice);
}

void cKitbrookMap::NET_KITBROOK_SELECT_BLOCK(int delayMs, CMessengerObject* sender, int first, int second,
                                             int third) {
    if (deferred<stKITBROOKMAP_NETMSG>(delayMs, sender, TELEGRAM::NET_KITBROOK_SELECT_BLOCK, true,
                                       [&](stKITBROOKMAP_NETMSG& pack) {
                                           pack.iFirst = first;
                                           pack.iSecond = second;
                                           pack.iThird = third;
                                       }))
        return;
    cSingleton<cNet>::sharedClass()->SendCS_RGN_POS_CHOICE(first, second, third);
}

void cKitbrookMap::NET_KITBROOK_LAND_UP_DOWN_EFFECT(int delayMs, CMessengerObject* sender) {
    // No values travel with this telegram; the local player's server seat is read at the time of
    // sending.
    if (deferredBare(delayMs, sender, TELEGRAM::NET_KITBROOK_LAND_UP_DOWN_EFFECT, true)) return;
    cSingleton<cNet>::sharedClass()->SendCS_LAND_UP_DOWN_EFFECT(myServerSeat());
}

void cKitbrookMap::openChoiceSpecialType(int seat, bool firstRule, bool buildUpAllowed, bool showDouble) {
    INGAME::POPUP::nodeFromUIPopup<CKitbrookChoiceSpecialType>(seat, firstRule, buildUpAllowed, showDouble);
}

void cKitbrookMap::openSelectBlockUp(int seat) { INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectBlockUp>(seat); }

void cKitbrookMap::openSelectBuildUp(int seat) { INGAME::POPUP::nodeFromUIPopup<CKitbrookSelectBuildUp>(seat); }

// --- the block pick ---

bool cKitbrookMap::BlockInStateChange(int seat, int type, bool show) {
    const CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (!view) return false;
    const int serverSeat = player(seat)->m_iSvrPNum;
    // All blocks are closed first and the pickable ones marked afterwards. In the other order this
    // loop would overwrite the marks.
    if (show)
        for (CObjectBlock* other : g_pObjBlock)
            if (other) other->BLOCK_DONT_TOUCH_ME(0, this);

    // Any other type gets range 0 and matches neither branch of the loop, so the result is false.
    const int range = type == kChoiceLandUp ? getLandUpRange() : type == kChoiceBuildUp ? getBuildUpRange() : 0;
    const int count = INGAME::DATA::GetBlockCount();
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    const int own = view->getCurrentBlock();
    // A range reaching round the board offers each block once.
    const int64_t span = std::min<int64_t>(2 * static_cast<int64_t>(range) + 1, count);
    bool found = false;
    for (int64_t step = 0; step < span; ++step) {
        // From block 1 with range 3 the first position is -2. The remainder keeps the sign, so
        // GetValidBlockIndex is also given negative numbers.
        const int64_t d = static_cast<int64_t>(own) - range + step;
        const int index = INGAME::DATA::GetValidBlockIndex(static_cast<int>(d % count));
        // The block under the token may be raised but not picked for building.
        if (type != kChoiceLandUp && index == own) continue;
        CObjectBlock* candidate = block(index);
        if (!candidate) continue;
        if (type == kChoiceLandUp) {
            // A block that is already raised is no candidate.
            if (candidate->isRaiseBlock()) continue;
            found = true;
            if (show) candidate->BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP(0, this);
        } else if (type == kChoiceBuildUp) {
            if (!board || board->GetPosType(index) != kPosTypeCity) continue;
            const stSTRUCT_INFO& record = candidate->getStructInfo();
            // An owned city must not be enemy property and must allow further construction; a city
            // without an owner counts only when the remote build way is 0. The enemy test takes
            // the server seat, the construction test the client seat.
            const bool pickable = record.bOwnerFlag ? !candidate->isPNumProperty_Enemy(serverSeat) &&
                                                          INGAME::BLOCK::IsAdditionalConstruction(&record, seat)
                                                    : getRemoteBuildWay() == 0;
            if (!pickable) continue;
            found = true;
            if (show) candidate->BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP(0, this);
        }
    }
    // No pick follows when nothing was found, so the closing of all blocks at the top is taken
    // back.
    if (!found && show)
        for (CObjectBlock* other : g_pObjBlock)
            if (other) other->BLOCK_IDLE(0, this);
    return found;
}

// --- 25192..25196 ---

void cKitbrookMap::OnSC_LAND_UP_OR_BUILD_UP_CHOICE(char* packet, int length) {
    SScLandUpOrBuildUpChoice choice{};
    if (!ReadGamePacketRecord(packet, length, &choice)) return;
    // Stored before the test below, because BlockInStateChange reads the build-up range and the
    // remote build way from these values.
    setKeepValues(choice.iLandUpRange, choice.iBuildUpRange, choice.iRemoteBuildWay);
    const int seat = seatOf(choice.iSvrPNum);
    if (isMine(seat)) {
        // Test only: the blocks are marked later, in OnSC_RGN_POS_CHOICE, once the player has
        // chosen.
        const bool buildUp = BlockInStateChange(seat, kChoiceBuildUp, false);
        if (isFirstRuleOpen() || buildUp) {
            openChoiceSpecialType(seat, isFirstRuleOpen(), buildUp, choice.iDiceDoubleFlag != 0);
            if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        } else {
            // With neither option open there is nothing to ask, so "none" is answered at once
            // without a popup. The answer carries the server seat from the packet, while the popup
            // gets the client seat.
            NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, nullptr, choice.iSvrPNum, kChoiceNone);
        }
        return;
    }
    CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (view) view->PLAYER_ALARM(0, this, kAlarmChoice, 0);
}

void cKitbrookMap::OnSC_CHANGE_RULE(char* packet, int length) {
    SScChangeRule rule{};
    if (!ReadGamePacketRecord(packet, length, &rule)) return;
    setRuleFlag(rule.iChangeRuleType, true);
    if (g_pObjBoard) g_pObjBoard->BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(0, this, rule.iChangeRuleType);
}

void cKitbrookMap::OnSC_ORIGINAL_MOVE_POS(char* packet, int length) {
    SScOriginalMovePos move{};
    if (!ReadGamePacketRecord(packet, length, &move)) return;
    if (CObjectPlayer* view = token(seatOf(move.iSvrPNum))) view->setOriginalMovePos(move.iMovePos);
}

void cKitbrookMap::OnSEND_GAME_INFO_TEMPLEMAP(char* packet, int length) {
    SScSendGameInfoTempleMap info{};
    if (!ReadGamePacketRecord(packet, length, &info)) return;
    // Only the value 1 sets a flag; any other value clears it. Both are written before
    // isFirstRuleOpen is asked below.
    setRuleFlag(0, info.iLandUpPossible == 1);
    setRuleFlag(1, info.iStartChangeOpen == 1);
    if (!isFirstRuleOpen()) return;
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    // Goes over the whole board and builds only on blocks of the special kind; without board data
    // no block is touched.
    for (CObjectBlock* view : g_pObjBlock)
        if (view && board && board->GetPosType(view->getBlockIndex()) == kPosTypeSpecial)
            view->BLOCK_BUILD_SPECIAL(0, this, 0, 4);
}

void cKitbrookMap::OnSC_RGN_POS_CHOICE(char* packet, int length) {
    SScRgnPosChoice choice{};
    if (!ReadGamePacketRecord(packet, length, &choice)) return;
    const int seat = seatOf(choice.iSvrPNum);
    const int pending = m_nPendingChoice;
    // Taken and cleared before any branch, so one choice opens at most one pick and a repeated
    // packet finds none.
    m_nPendingChoice = kChoiceNone;
    if (isMine(seat)) {
        if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        // After "none" there is no block to pick, and no answer is sent either.
        if (pending != kChoiceLandUp && pending != kChoiceBuildUp) return;
        // This time the blocks are marked as well, so they are ready when the matching popup
        // opens.
        if (BlockInStateChange(seat, pending, true)) {
            if (pending == kChoiceLandUp) openSelectBlockUp(seat);
            else openSelectBuildUp(seat);
        } else {
            // Nothing in range can be picked, so zeros are sent at once in place of a block.
            NET_KITBROOK_SELECT_BLOCK(0, nullptr, choice.iSvrPNum, 0, 0);
        }
        return;
    }
    CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (!view) return;
    if (pending == kChoiceLandUp) view->PLAYER_ALARM(0, this, kAlarmBlockUp, 0);
    if (pending == kChoiceBuildUp) view->PLAYER_ALARM(0, this, kAlarmBuildUp, 0);
}
