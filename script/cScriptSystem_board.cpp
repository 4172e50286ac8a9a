// @file The scripted board server of the in-game tutorial: answers to the player's requests, block choices and
// the server's records handed synchronously to the game scene.
#include "script/cScriptSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/cGlobal.h"
#include "core/cProbe.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/stDiceBtnInfo.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/TelegramTable.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cRimevaMap.h"
#include "ingame/scene/CSceneGame.h"
#include "net/CCommMsg.h"
#include "net/GlobalWireRecords.h"
#include "rules/CRgnInfo.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "rules/RulesTypes.h"
#include "net/MsgWireRecords.h"
#include "script/CScriptMgr.h"
#include "script/cLuaManager.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7Sprite.h"

namespace {

// The state a block has outside any selection; resetBlocks puts the whole board back to it once a
// choice is settled.
constexpr int kBlockStateNormal = 1;
// Given in selection mode 7 to blocks whose owner flag is set and whose landmark cell is empty;
// the remaining blocks get kBlockStateExchangeOther.
constexpr int kBlockStateExchangeOwn = 8;
constexpr int kBlockStateExchangeOther = 15;
constexpr int kBoardTagOlympicNotice = -96;
// Index of the last of the five structure cells, so it must stay kStructCount - 1.
constexpr int kLandmark = 4;
constexpr int kStructCount = 5;
/// Front-bit tag groups of the game scene removed at the end of the scripted game, in this order.
constexpr int kGameOverGroups[] = {2048, 4096, 8192, 32768, 65536, 33554432, 2097152, 4194304, 16384, 131072, 16777218};

// Null while there is no in-game data or no scene, so callers test the result before using it.
CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

// Null without the global object. Callers then count a charge, price or rate as 0 instead of
// stopping.
CRgnInfo* rules() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getRgnInfoWithMode() : nullptr;
}

// Accepts players 0 to 3. Anything else, such as the receiver -1 that stands for "nobody", gives
// null.
cPlayer* seat(int player) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room && player >= 0 && player < 4 ? room->GetPlayerInfo(player) : nullptr;
}

// A player without seat information counts as having 0, so MONEY_STATE lets such a payer pay
// nothing.
int64_t moneyOf(int player) {
    const cPlayer* info = seat(player);
    return info ? info->Ps.tPlayMoney : 0;
}

// The sign is tested before the cast to size_t, because a negative index would turn into a huge
// one. A slot inside the range can still be null, so a valid index does not guarantee a block.
CObjectBlock* blockAt(int block) {
    return block >= 0 && block < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(block)] : nullptr;
}

// Returns a copy: changing it does not touch the board until it goes back through setStructInfo. A
// missing block gives a default record, so callers that must tell the two apart test blockAt
// first.
stSTRUCT_INFO structOf(int block) {
    const CObjectBlock* object = blockAt(block);
    return object ? object->getStructInfo() : stSTRUCT_INFO{};
}

/// The player's current block; 0 without a token.
int currentBlock(int player) {
    return player >= 0 && player < 4 && g_pObjPlayer[player] ? g_pObjPlayer[player]->getCurrentBlock() : 0;
}

// Needed because currentBlock returns 0 both for a missing token and for a token standing on block
// 0.
bool hasToken(int player) { return player >= 0 && player < 4 && g_pObjPlayer[player] != nullptr; }

/// Builds the record as message `id` and hands it to the game scene's receive handler at once.
template <class Fill>
void deliverWith(int id, Fill fill) {
    // The receive handler runs inside this call and may call back into the runtime before it
    // returns. Whatever a caller does after a delivery therefore comes after the scene's reaction,
    // and members read before it may have changed.
    CSceneGame* scene = gameScene();
    if (!scene) return;
    CCommMsg message;
    if (!message.SetHeader(id)) return;
    fill(message);
    // The size is read after fill has run, since the body pushed there is part of the total.
    scene->OnReceive(message.GetData(), id, message.GetTotalSize());
}

template <class Record>
void deliver(int id, const Record& record) {
    // Capturing the record by reference is enough: the message is filled and handed over before
    // deliver returns, while the caller's record still exists.
    deliverWith(id, [&record](CCommMsg& message) { message.PushRecord(record); });
}

}  // namespace

void cScriptSystem::feedGameScene(int id, const void* body, int length) {
    deliverWith(id, [body, length](CCommMsg& message) {
        void* where = nullptr;
        message.PushData(&where, body, length);
    });
}

namespace {

// For plain data records only, as memset overwrites the whole object, padding included. It would
// destroy a virtual table pointer or an owning member. Skill members still get their own Clear
// afterwards, which sets the empty state they define.
template <class Record>
Record zeroed() {
    Record record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

/// Sets the cells 0 to min(upTo, 4).
void buildCells(stSTRUCT_INFO& record, int upTo) {
    // With upTo 2 the cells 0, 1 and 2 are set; 9 stops at cell 4; a negative number sets none.
    // Cells already set are never cleared.
    for (int i = 0; i <= std::min(upTo, kStructCount - 1); ++i) record.stStruct.cCell[i] = 1;
}

/// Gives every block of the board state 1.
void resetBlocks() {
    for (CObjectBlock* block : g_pObjBlock)
        if (block) block->changeState(kBlockStateNormal);
}

}  // namespace

// --- telegrams ---

int cScriptSystem::dicePercent(float progress) {
    // The gauge rises over the first half of the animation and falls over the second. Progress
    // 0.25 gives 50, 0.5 gives 100 and 0.75 gives 50 again. Full progress wraps through the modulo
    // to 0 and so ends like the start.
    const int r = static_cast<int>(progress * 100.0) % 100;
    // The lower bound makes an empty gauge count as 1, so the script never receives 0.
    if (r <= 50) return std::max(1, 2 * r);
    return 2 * (100 - r);
}

// Runs a function of the current step script with the tutorial manager paused, so the manager does
// not go on while the script works. Returns quietly when no step is registered.
void cScriptSystem::callStep(const char* function, int value) {
    cLuaScript* script = m_pRegScript.get();
    if (!script) return;
    CScriptMgr* manager = CScriptMgr::getInstance();
    // Remembers whether an outer caller had already paused the manager. Such calls nest, for
    // instance when a script function delivers a record whose handling calls the step again.
    const bool wasPaused = manager && manager->isPaused();
    if (manager) manager->pause();
    script->CallFn(function, value);
    // Undoes just the pause made here; resuming without the test would end an outer caller's pause
    // too early.
    if (manager && !wasPaused) manager->resume();
}

// The copy is always a stNET_DONE_THROW. A telegram of another type is replaced by a default one,
// so this suits the two dice requests that use it and no others.
void cScriptSystem::repost(defaulTel* telegram, int messageId, CMessengerObject* sender, CMessengerObject* receiver) {
    auto* copy = new stNET_DONE_THROW();
    if (auto* pack = dynamic_cast<stNET_DONE_THROW*>(telegram)) *copy = *pack;
    // One more than the ticks left, so the copy is due after the countdown: 5 left gives 6, 0
    // gives 1. A negative count also gives 1, and the largest int is kept because adding to it
    // would overflow.
    const int delay = m_iDelayTick < 0 ? 1 : m_iDelayTick == std::numeric_limits<int>::max() ? m_iDelayTick : m_iDelayTick + 1;
    cSingleton<CMessenger>::sharedClass()->sendMessage2(copy, delay, sender, receiver, messageId);
}

/// One request of the player being answered: the runtime, the telegram's id and the receiver a dice telegram
/// is posted back to while a counted delay runs.
struct cScriptSystem::Request {
    // The handlers are static functions of this nested type, which lets them use the runtime's
    // private members. The request lives on OnMessage's stack for one call, so holding a reference
    // is enough.
    cScriptSystem& system;
    int messageId;
    CMessengerObject* receiver;

    using Row = TelegramRow<Request>;
    /// The handlers by telegram id.
    static const std::vector<Row>& table();

    /// While a counted delay runs, the dice telegram comes back after it; true then.
    bool heldByDelay(defaulTel* telegram, CMessengerObject* sender) const {
        // Tests the wait state, not the tick count. If the runtime is in the delay state again
        // when the copy arrives, the copy is posted once more.
        if (system.m_iState != kStateDelay) return false;
        system.repost(telegram, messageId, sender, receiver);
        return true;
    }

    // Answers a normal throw. The delay test comes first, so the step is not told of a throw while
    // it still waits; the script's check then runs before button 0 is recorded.
    static int doneThrow(Request& r, defaulTel* telegram, CMessengerObject* sender) {
        if (r.heldByDelay(telegram, sender)) return 1;
        // Stays 0 without a board, dice button or gauge, which dicePercent turns into 1. The
        // progress is read now, not when the telegram was sent, so a held throw uses the gauge as
        // it stands on return.
        float progress = 0.0f;
        if (g_pObjBoard)
            if (stDiceBtnInfo* dice = g_pObjBoard->getCurDiceBtnInfo())
                if (dice->gauge) progress = dice->gauge->aniGetProgressRatio();
        r.system.callStep("DiceCheck", dicePercent(progress));
        r.system.setButtonClick(0);
        return 1;
    }

    // Unlike a normal throw, this takes the gauge value carried by the telegram and passes it on
    // unchanged, or 0 when the telegram has another type.
    static int attackBoss(Request& r, defaulTel* telegram, CMessengerObject* sender) {
        if (r.heldByDelay(telegram, sender)) return 1;
        const auto* pack = dynamic_cast<stNET_DONE_THROW*>(telegram);
        r.system.callStep("TervaniaAttackDiceCheck", pack ? pack->iGauge : 0);
        r.system.setButtonClick(0);
        return 1;
    }

    // The end of a move has three outcomes: automatic mode plays the block's effect at once, an
    // awaited chance card move may lead to the tax, and a plain move just records button 6 for the
    // script.
    static int doneMove(Request& r, defaulTel*, CMessengerObject*) {
        cScriptSystem& s = r.system;
        stChanceCard& card = s.m_stChanceCard;
        if (s.m_bSAuto) {
            s.setButtonClick(6);
            // The token test matters here, because without it a missing token would be treated as
            // standing on block 0.
            if (hasToken(s.m_iTurnPlayer)) s.ProcessBoardBlock(s.m_iTurnPlayer, currentBlock(s.m_iTurnPlayer));
        } else if (card.step == 5 && !card.done) {
            // A card move of the opponent records no button, so a script waiting for the user's
            // click is not woken by it.
            if (card.player == 1) return 1;
            s.setButtonClick(6);
            // Kind 10 is the card for which RETURN_CHANCECARD sends the token to the tax block, so
            // arriving there starts the tax.
            if (card.kind == 10) {
                s.DOTOTAX(card.player);
                // Opens the payment in taxCheck, and makes a further end of move take the plain
                // branch instead of asking for the tax again.
                card.done = true;
            }
        } else {
            s.setButtonClick(6);
        }
        return 1;
    }

    // A telegram of another type leaves no trace: no button, no completed action. Otherwise both
    // are recorded before the build is delivered, so they are already visible to whatever the
    // delivery sets off.
    static int changeStruct(Request& r, defaulTel* telegram, CMessengerObject*) {
        const auto* pack = dynamic_cast<stNET_CHANGE_STRUCT*>(telegram);
        if (!pack) return 1;
        r.system.setButtonClick(4);
        r.system.CompleteActionType(2);
        r.system.answerBuild(pack->iBlock);
        return 1;
    }

    static int islandChargePay(Request& r, defaulTel* telegram, CMessengerObject*) {
        const auto* pack = dynamic_cast<stNET_ISLAND_CHARGE_PAY*>(telegram);
        const int choice = pack ? pack->iChoice : 0;
        // Choice 0 is recorded as button 1 and choice 1 as button 2. Only choice 1 costs the user
        // the escape charge, which goes to no other player.
        r.system.setButtonClick(choice + 1);
        CRgnInfo* info = rules();
        if (choice == 1) r.system.MONEY_STATE(0, 0, info ? info->GetEscapeCharge(0) : 0, 0, -1);
        return 1;
    }

    // The card goes to the main script, not to the step coroutine, so callStep cannot be used and
    // its pause handling is repeated here.
    static int chanceCardCheck(Request& r, defaulTel* telegram, CMessengerObject*) {
        const auto* pack = dynamic_cast<stNET_CHANCE_CARD_CHECK*>(telegram);
        CScriptMgr* manager = CScriptMgr::getInstance();
        cLuaScript* main = manager ? manager->getMainScript() : nullptr;
        if (!pack || !main) return 1;
        const stChanceCard& card = r.system.m_stChanceCard;
        CRgnInfo* info = rules();
        const int x = info ? info->GetGkTypeData(card.kind).iActionKind : 0;
        // The order is the script function's parameter order: player, kind, the card's action
        // kind, then one of the telegram's two flags. A nonzero action kind selects bFlag1, zero
        // selects bFlag2.
        const int values[4] = {card.player, card.kind, x, x != 0 ? pack->bFlag1 : pack->bFlag2};
        const bool wasPaused = manager->isPaused();
        manager->pause();
        main->CallFn("ChanceCardInfo", values, 4);
        if (!wasPaused) manager->resume();
        return 1;
    }

    /// The festival, space travel and black hole choices.
    static int blockChoice(Request& r, defaulTel* telegram, CMessengerObject* sender) {
        // One handler serves three telegram types, so the cast that succeeds tells where the
        // number is. Which answer is given depends on the message id instead.
        const auto* olympic = dynamic_cast<stNET_CREATE_OLYMPIC*>(telegram);
        const auto* travel = dynamic_cast<stNET_SPACE_TRAVEL*>(telegram);
        const auto* hole = dynamic_cast<stNET_BLACKHOLE*>(telegram);
        if (!olympic && !travel && !hole) return 1;
        r.system.answerBlockChoice(r.messageId, olympic ? olympic->iValue : travel ? travel->iValue : hole->iValue,
                                   sender);
        return 1;
    }

    static int gateSelect(Request& r, defaulTel* telegram, CMessengerObject* sender) {
        if (const auto* pack = dynamic_cast<stNET_ARRIVAL_GATE*>(telegram))
            r.system.answerBlockChoice(r.messageId, pack->iGate, sender);
        return 1;
    }

    static int taxCheck(Request& r, defaulTel*, CMessengerObject*) {
        cScriptSystem& s = r.system;
        // Pays the amount DOTOTAX stored in the card, and only once that tax is due. An earlier
        // check charges nothing but still completes action 9 below.
        if (s.m_bSAuto || s.m_stChanceCard.done) {
            s.MONEY_STATE(s.m_stChanceCard.player, 3, s.m_stChanceCard.amount, 0, -1);
            s.setButtonClick(7);
            // Cleared last, since the payment above reads the payer and the amount from the card;
            // clearing also keeps a second check from charging again outside automatic mode.
            s.m_stChanceCard.clear();
        }
        s.CompleteActionType(9);
        return 1;
    }

    static int takeOver(Request& r, defaulTel* telegram, CMessengerObject*) {
        cScriptSystem& s = r.system;
        const auto* pack = dynamic_cast<stNET_TAKE_OVER*>(telegram);
        if (pack && pack->bAccept) {
            // Block 0 tells TAKE_OVER_OK to use the block the token stands on. Outside automatic
            // mode this handler only records the answer, and the takeover itself is left to the
            // script.
            if (s.m_bSAuto) s.TAKE_OVER_OK(s.m_iTurnPlayer, 0);
            s.setButtonClick(9);
        } else {
            s.setButtonClick(8);
        }
        // Accepting and refusing both complete the action; the script tells them apart by button 9
        // or 8.
        s.CompleteActionType(7);
        return 1;
    }

    // Answers for both players. The user's choice is delivered first, then the board animations
    // start, then the opponent's choice follows.
    static int decidedPlayTurn(Request& r, defaulTel* telegram, CMessengerObject*) {
        const auto* pack = dynamic_cast<stNET_DECIDED_PLAY_TURN*>(telegram);
        const int position = pack ? pack->iValue : 0;
        SScDecidedPlayTurn mine{0, position, 1};
        deliver(21010, mine);
        if (g_pObjBoard) {
            g_pObjBoard->BOARD_DECIDED_PLAY_TURN_ANI(500, nullptr);
            g_pObjBoard->BOARD_DECIDED_PLAY_TURN_ANI_END(3000, nullptr);
        }
        // The opponent gets the other card: 1 when the user took 0, and 0 for any other choice.
        SScDecidedPlayTurn theirs{1, position == 0 ? 1 : 0, 1};
        deliver(21010, theirs);
        r.system.CompleteActionType(0);
        return 1;
    }

    static int bokbulbokCardOk(Request&, defaulTel*, CMessengerObject*) {
        SScBokbulbokTargetMakeStart start{};
        start.iSvrPNum = 0;
        deliver(23020, start);
        return 1;
    }
};

const std::vector<cScriptSystem::Request::Row>& cScriptSystem::Request::table() {
    // Built once, on the first request, and shared by all runtimes. The rows are sorted here for
    // the lookup, so a new handler may be listed at any place.
    static const std::vector<Row> rows = sortedTelegramRows(std::vector<Row>{
        {TELEGRAM::NET_DONE_THROW, &doneThrow, "NET_DONE_THROW"},
        {TELEGRAM::NET_ATTACK_BOSS, &attackBoss, "NET_ATTACK_BOSS"},
        {TELEGRAM::NET_DONE_MOVE_PLAYER, &doneMove, "NET_DONE_MOVE_PLAYER"},
        {TELEGRAM::NET_CHANGE_STRUCT, &changeStruct, "NET_CHANGE_STRUCT"},
        {TELEGRAM::NET_ISLAND_CHARGE_PAY, &islandChargePay, "NET_ISLAND_CHARGE_PAY"},
        {TELEGRAM::NET_CHANCE_CARD_CHECK, &chanceCardCheck, "NET_CHANCE_CARD_CHECK"},
        {TELEGRAM::NET_CREATE_OLYMPIC, &blockChoice, "NET_CREATE_OLYMPIC"},
        {TELEGRAM::NET_SPACE_TRAVEL, &blockChoice, "NET_SPACE_TRAVEL"},
        {TELEGRAM::NET_BLACKHOLE, &blockChoice, "NET_BLACKHOLE"},
        {TELEGRAM::NET_THEMEPARK_GATE_SELECT, &gateSelect, "NET_THEMEPARK_GATE_SELECT"},
        {TELEGRAM::NET_TAX_CHECK, &taxCheck, "NET_TAX_CHECK"},
        {TELEGRAM::NET_TAKE_OVER, &takeOver, "NET_TAKE_OVER"},
        {TELEGRAM::NET_DECIDED_PLAY_TURN, &decidedPlayTurn, "NET_DECIDED_PLAY_TURN"},
        {TELEGRAM::NET_BOKBULBOK_CARD_OK, &bokbulbokCardOk, "NET_BOKBULBOK_CARD_OK"},
    });
    return rows;
}

int cScriptSystem::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender, CMessengerObject* receiver) {
    // Reported before the lookup, so ids without a handler are observed too; they are otherwise
    // ignored.
    cProbe::tutorial(cProbe::TutorialCall::MessageReceived, messageId);
    if (const Request::Row* row = findTelegramRow(Request::table(), messageId)) {
        Request request{*this, messageId, receiver};
        row->run(request, telegram, sender);
    }
    return 1;
}

// Delivers the block with its new structures, makes the user its owner on the board, then charges
// for the newly chosen structures alone.
void cScriptSystem::answerBuild(int block) {
    if (!blockAt(block)) return;
    // Copied before the delivery, so the price below covers the same structures even if the
    // popup's choice changes while the record is handled.
    const stSTRUCT_CELL chosen = m_stChangeStructCell;
    stSTRUCT_INFO record = structOf(block);
    record.bOwnerFlag = 1;
    // Adds to what already stands. With cell 0 built and cell 1 chosen, the record shows both,
    // while the price further down counts just cell 1.
    for (int i = 0; i < kStructCount; ++i)
        if (chosen.cCell[i]) record.stStruct.cCell[i] = 1;
    SScChangeStruct change = zeroed<SScChangeStruct>();
    change.iSvrPNum = 0;
    change.iRgnNum = block;
    change.stStructInfo = record;
    change.stSkill.Clear();
    deliver(22004, change);
    // Tests the merged record, so the landmark action is completed whether the landmark was chosen
    // now or was already there.
    if (record.stStruct.cCell[kLandmark] == 1) CompleteActionType(4);
    if (CObjectBlock* object = blockAt(block)) {
        // Read again after the delivery, so that changes the scene made to the block are kept and
        // the owner number alone is replaced.
        stSTRUCT_INFO owned = object->getStructInfo();
        const cPlayer* me = cSingleton<cGlobal>::getInstance() ? cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo() : nullptr;
        owned.OwnerServPNum = me ? me->m_iSvrPNum : 0;
        object->setStructInfo(owned);
    }
    stSTRUCT_INFO onlyChosen = zeroed<stSTRUCT_INFO>();
    onlyChosen.stStruct = chosen;
    int64_t discount = 0;
    // The ability is in thousandths: 200 gives a rate of 0.2, so a price of 1000 becomes 800.
    // Without a board there is no discount.
    const double rate = g_pObjBoard ? g_pObjBoard->GetApplyAbility(4, 0) / 1000.0 : 0.0;
    MONEY_STATE(0, 0, GetRealConPrice(0, block, &onlyChosen, &discount, rate, false, 0), 0, -1);
}

// Checks the chosen block against the one the script expects. A match resets the blocks, removes
// the notice, delivers the record and reports 1 to the step; a mismatch reports 0 and changes
// nothing on the board.
void cScriptSystem::answerBlockChoice(int messageId, int block, CMessengerObject* sender) {
    const char* callback = messageId == TELEGRAM::NET_CREATE_OLYMPIC ? "Olympic"
                           : messageId == TELEGRAM::NET_SPACE_TRAVEL ? "Travel"
                           : messageId == TELEGRAM::NET_BLACKHOLE    ? "BlackHole"
                                                                      : "ThemePark_Gate_Select";
    // The festival and travel choices answer the script only for the user.
    const bool userOnly = messageId == TELEGRAM::NET_CREATE_OLYMPIC || messageId == TELEGRAM::NET_SPACE_TRAVEL;
    // The black hole and gate choices always report; the other two stay silent while m_iUserNum
    // names another player.
    const bool tellScript = !userOnly || m_iUserNum == 0;
    // An expected block of 0 accepts any choice. With 12 expected and 7 chosen, the method leaves
    // before the reset, so the selectable blocks stay marked and the player can try again.
    if (m_iArriveRgn != block && m_iArriveRgn != 0) {
        if (tellScript) callStep(callback, 0);
        return;
    }
    resetBlocks();
    switch (messageId) {
        case TELEGRAM::NET_CREATE_OLYMPIC: {
            if (g_pObjBoard) {
                g_pObjBoard->BOARD_POP_DELETE_OLYMPIC_NOTICE(0, sender);
                g_pObjBoard->removeChildByTag(kBoardTagOlympicNotice, true);
            }
            SScCreateOlympic olympic = zeroed<SScCreateOlympic>();
            olympic.iSvrPNum = m_iUserNum;
            olympic.iRgnNum = block;
            olympic.stSturctInfo = structOf(block);
            olympic.stSturctInfo.cOlympicCnt = 1;
            deliver(22020, olympic);
            break;
        }
        case TELEGRAM::NET_SPACE_TRAVEL: {
            if (g_pObjBoard) g_pObjBoard->BOARD_DELETE_TOUR_NOTICE(0, sender);
            SScSpaceTravel travel{m_iUserNum, block};
            deliver(22009, travel);
            break;
        }
        case TELEGRAM::NET_BLACKHOLE: {
            if (g_pObjBoard) g_pObjBoard->BOARD_DELETE_BLACKHOLE_NOTICE(0, sender);
            SScBlackHoleCreate hole{currentBlock(0), block};
            deliver(23023, hole);
            break;
        }
        // Reached by the gate selection alone, the one remaining id that the request table routes
        // to this method.
        default: {
            if (g_pObjBoard) g_pObjBoard->BOARD_DELETE_POPUP_ARRIVAL_GATE(0, sender);
            SScThemeparkGateNoti gate{currentBlock(0), block};
            deliver(24008, gate);
            break;
        }
    }
    // Comes after the delivery, so the script's function finds the scene already changed by the
    // record.
    if (tellScript) callStep(callback, 1);
}

// --- block choices and stops ---

void cScriptSystem::clickBlock(CMessengerObject* block, int mode, int blockIndex) {
    cProbe::tutorial(cProbe::TutorialCall::BlockClicked, mode, blockIndex);
    CSceneGame* scene = gameScene();
    // Without a scene even the modes that only call the script do nothing, although the probe has
    // already seen the tap.
    if (!scene) return;
    cMapBase* map = scene->getMapProcess();
    switch (mode) {
        case 2:
            if (map) map->NET_CREATE_OLYMPIC(0, block, blockIndex, true);
            break;
        case 3:
            if (map) map->NET_SPACE_TRAVEL(0, block, blockIndex, true);
            break;
        case 9:
            if (map) map->NET_BLACKHOLE(0, block, blockIndex, true);
            break;
        case 10:
            // The gate request exists on this map type alone; on another map, or with none, the
            // cast gives null and the tap is ignored.
            if (auto* theme = dynamic_cast<cRimevaMap*>(map)) theme->NET_THEMEPARK_GATE_SELECT(0, block, blockIndex);
            break;
        case 4:
        case 23:
        case 24:
            callStep("BlockSelect", blockIndex);
            break;
        case 7: {
            // First pick of the city exchange. The block must match exactly, and a wrong tap is
            // ignored without telling the script, unlike a wrong second pick in mode 8.
            if (blockIndex != m_iArriveRgn) break;
            bool first = true;
            for (CObjectBlock* each : g_pObjBlock) {
                if (!each) continue;
                each->blockTint(0.25f, 90, 90, 90);
                const stSTRUCT_INFO& record = each->getStructInfo();
                if (record.bOwnerFlag && !record.stStruct.cCell[kLandmark]) {
                    each->changeState(kBlockStateExchangeOwn);
                    // Plays the sound for the first selectable block only, so it is heard once
                    // however many qualify, and not at all when none does.
                    if (first) {
                        first = false;
                        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(25, false);
                    }
                } else {
                    each->changeState(kBlockStateExchangeOther);
                }
            }
            if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, block, 0, 1);
            break;
        }
        case 8: {
            // Second pick of the exchange, held against its own expected block. A miss reports 0
            // to the script and keeps the selection open.
            if (blockIndex != m_iTargetRgn) {
                callStep("ChangeCity", 0);
                break;
            }
            const stSTRUCT_INFO target = structOf(blockIndex);
            // These shared block values are set before the record is delivered, because the
            // handler runs inside that call and must not meet the values of an earlier exchange.
            CObjectBlock::m_AttackFlag = true;
            CObjectBlock::m_targetServerPNum = target.OwnerServPNum;
            CObjectBlock::m_TargetRgnNum = blockIndex;
            CObjectBlock::m_MyRgnNum = m_iArriveRgn;
            SScChangeCity change = zeroed<SScChangeCity>();
            // Read but not set here: the attacking player must have been stored in CObjectBlock
            // before the second pick.
            change.iAttackerSvrPNum = CObjectBlock::m_AttackUserNum;
            change.iDefenderSvrPNum = target.OwnerServPNum;
            change.iMyRgnNum = blockIndex;
            change.stMyStructInfo = target;
            change.iOpRgnNum = m_iArriveRgn;
            change.stOpStructInfo = structOf(m_iArriveRgn);
            deliver(23003, change);
            resetBlocks();
            if (g_pObjBoard) {
                g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(800, block);
                g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, block, 0, 2);
            }
            callStep("ChangeCity", 1);
            break;
        }
        default:
            break;
    }
}

void cScriptSystem::ProcessBoardBlock(int player, int block) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // Without map data the kind is PosType_None, which matches no branch, so the stop has no
    // effect.
    const int kind = map ? map->GetPosType(block) : PosType_None;
    // Any kind numbered from PosType_Gate upwards is treated as a block that can be owned, so a
    // new kind added behind it lands here as well.
    if (kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach || kind >= PosType_Gate) {
        const stSTRUCT_INFO record = structOf(block);
        // On another player's block the toll is settled before the takeover question is put. A
        // free block, or the player's own, leads to the building step.
        if (record.bOwnerFlag && record.OwnerServPNum != player) {
            SCRIPT_MONEY_STATE(player, block, 2, 0);
            TAKE_OVER_ASK(player);
        } else {
            CHANGE_STRUCT_ASK(player, block, 0);
        }
    } else if (kind == PosType_Start) {
        CompleteActionType(3);
    } else if (kind == PosType_DesertedIsland || kind == PosType_Prison) {
        // Has an effect for the user only, since ISLAND_CHARGE_CHOOSE returns at once for other
        // players.
        ISLAND_CHARGE_CHOOSE(player, 1, 0);
    } else if (kind == PosType_Tax) {
        DOTOTAX(player);
    }
}

void cScriptSystem::GAME_OVER() {
    CSceneGame* scene = gameScene();
    if (!scene) return;
    // Emptied first, so that a held dice telegram cannot arrive after the game has ended.
    if (CMessenger* messenger = cSingleton<CMessenger>::getInstance()) messenger->clear();
    for (int group : kGameOverGroups) scene->removeChildByFrontBitTag(group);
    scene->ReleaseScriptLayer();
    // Last, so nothing the removals set off leaves values behind in the runtime. Without a scene
    // the method returns earlier and this reset does not happen.
    Init();
}

// --- packet builders ---

void cScriptSystem::DECISION_PLAY_TURN(int player) {
    SScDecisionPlayTurn record{player};
    deliver(21009, record);
    // Stored after the delivery, so it replaces any state the receive handler may have set. The
    // same order is used in the other calls that begin a board wait.
    m_iState = kStateProcess;
}

void cScriptSystem::TURN_CHANGED(int player, int timeLeft, int turnsLeft) {
    // The record takes the turns left before the time left, the reverse of the parameter order.
    SScTurnChanged record{player, turnsLeft, timeLeft, 0};
    deliver(21011, record);
}

void cScriptSystem::DICE_THROW(int, int firstDie, int secondDie, int player, int gauge) {
    SScDoneThrowDice record = zeroed<SScDoneThrowDice>();
    record.iSvrPNum = player;
    record.iDiceCount = 2;
    record.iDice[0] = firstDie;
    record.iDice[1] = secondDie;
    record.iThrowDiceState = 1;
    // Reduces the gauge to a flag: 0 stays 0, and any other value, such as 45, becomes 1.
    record.applyAbilityDiceGage = gauge != 0 ? 1 : 0;
    for (ACTIVE_SKILL_INFO* skill : {&record.stSkillDiceFirstDouble, &record.stSkillDiceGage, &record.stSkillDiceValueBooster,
                                     &record.stSkillDiceTarnelMoney, &record.stSkillDiceAbility, &record.stSkillDiceReverseMove})
        skill->Clear();
    deliver(21013, record);
    // Only the user's throw makes the script wait for the board; after the opponent's throw the
    // state stays as it was.
    if (player == 0) m_iState = kStateProcess;
    // Locks the dice button after either player's throw, until the script enables it again.
    m_bEnableDice = false;
    SetCtrl(kCtrlDiceThrown, 0);
}

void cScriptSystem::PLAYER_MOVE(int player, int destination, int moveType, int gate, bool reverse) {
    SScMovePlayer record{player, destination, moveType, static_cast<uint8_t>(reverse ? 1 : 0), gate, 0};
    deliver(21014, record);
    m_iState = kStateProcess;
    // Drops the former card, its kind included. A script that wants the kind 10 tax on arrival
    // must fill in the card after this call, or doneMove finds no kind.
    m_stChanceCard.clear();
    if (player == 0) {
        // Marks the user's move as awaited, which sends doneMove into its chance card branch.
        m_stChanceCard.step = 5;
        m_stChanceCard.done = false;
    }
}

void cScriptSystem::BOKBULBOK_CARD_OPEN(int player, int card, int target, int position) {
    if (player < 0 || player > 3 || card < 1 || card > 13 || target < 1 || target > 5 || position < 0 || position > 3)
        return;
    SScBokbulbokCardOpen record = zeroed<SScBokbulbokCardOpen>();
    record.iSvrPNum = player;
    record.iBokbulbokCardNO = card;
    record.iBokbulbokTargetNo = target;
    // The range test above keeps this index within 0 to 3, so it has to stay ahead of the write.
    record.cBokbulbokApplySvrPNum[position] = 1;
    deliver(23019, record);
}

void cScriptSystem::ISLAND_PAYKIND(int player, int kind, int value, int block) {
    if (player != 0) return;
    if (kind == 1) {
        SScAbilityDiscountEffect record{0, 4, 0, 0};
        deliver(23018, record);
    } else if (kind == 2) {
        SScKeepChanceCardUse record = zeroed<SScKeepChanceCardUse>();
        record.iChanceCardNo = value;
        record.iRgnNum = block;
        record.stSkill.Clear();
        deliver(22026, record);
    }
}

void cScriptSystem::ISLAND_CHARGE_CHOOSE(int player, int paidKind, int) {
    if (player != 0) return;
    // Kind 1 sends 2 and kind 2 sends 1. The saturating subtraction stops at the 32-bit limits
    // instead of overflowing.
    SScIslandChargeChoose record{0, SaturatingSub32(3, paidKind)};  // the kind is a script's number
    deliver(22006, record);
}

void cScriptSystem::FINISH_WARNNING(int player, int block) {
    SScGameFinishWarnning record{player, block};
    deliver(23017, record);
}

void cScriptSystem::TAKE_OVER_ASK(int player) {
    SScTakeOverDecide record{player, currentBlock(player), 0, 0};
    deliver(22012, record);
}

bool cScriptSystem::IS_STRUCT(int owner, int block, int position) const {
    // Also guards the cell index below, so a script may ask about any block and position and gets
    // false outside the board.
    if (position < 0 || position >= kStructCount || !blockAt(block)) return false;
    const stSTRUCT_INFO record = structOf(block);
    return record.bOwnerFlag && record.OwnerServPNum == owner && record.stStruct.cCell[position] == 1;
}

void cScriptSystem::START_STRUCT(int player, int block) {
    if (block < 0) {
        // A block taken from the chance card: unset (-1) or outside the board does nothing.
        if (m_stChanceCard.amount < 0 || m_stChanceCard.amount > INT32_MAX) return;
        // The card's amount fits an int at this point, so the cast loses nothing; an index beyond
        // the board is caught by blockAt next.
        block = static_cast<int>(m_stChanceCard.amount);
    }
    CObjectBlock* object = blockAt(block);
    if (!object) return;
    stSTRUCT_INFO record = object->getStructInfo();
    record.bOwnerFlag = 1;
    object->setStructInfo(record);
    SScChangeStructFree free{player};
    deliver(22002, free);
    SetCtrl(kCtrlFreeStructure, 1);
    // After the card's block has been used, only the player is kept, so a second call with a
    // negative block does nothing.
    m_stChanceCard.clear();
    m_stChanceCard.player = player;
}

void cScriptSystem::CHANGE_STRUCT_BUILD(int owner, int block, int upTo) {
    CObjectBlock* object = blockAt(block);
    if (!object) return;
    stSTRUCT_INFO current = object->getStructInfo();
    // A free block is claimed on the board before the delivery; one that already has an owner is
    // left as it is here.
    if (!current.bOwnerFlag) {
        current.bOwnerFlag = 1;
        current.OwnerServPNum = owner;
        object->setStructInfo(current);
    }
    SScChangeStruct record = zeroed<SScChangeStruct>();
    record.iSvrPNum = owner;
    record.iRgnNum = block;
    record.stStructInfo.bOwnerFlag = 1;
    record.stStructInfo.OwnerServPNum = owner;
    // The cells start from zero and are not merged with those already built, so upTo describes the
    // whole block. No money is charged either, unlike CHANGE_STRUCT_ASK.
    buildCells(record.stStructInfo, upTo);
    record.stStructInfo.iPayTollCnt = 1;
    record.stSkill.Clear();
    deliver(22004, record);
}

void cScriptSystem::RGN_CHANGED(int player, int block, int tollCount, bool owned) {
    SScRgnChanged record = zeroed<SScRgnChanged>();
    record.iSvrPNum = player;
    record.iRgnNum = block;
    // Starts from the block's present record, so its other structures are kept while owner, first
    // cell and toll count are replaced.
    record.stStructInfo = structOf(block);
    record.stStructInfo.bOwnerFlag = owned ? 1 : 0;
    record.stStructInfo.OwnerServPNum = player;
    record.stStructInfo.stStruct.cCell[0] = 1;
    record.stStructInfo.iPayTollCnt = tollCount;
    deliver(22005, record);
}

void cScriptSystem::CREATE_FESTIVAL(int a, int b, int c) {
    deliverWith(23009, [a, b, c](CCommMsg& message) {
        // The number of records precedes them in the body and must equal the number of blocks in
        // the loop below.
        message.PushValue<int32_t>(3);
        for (int block : {a, b, c}) {
            SScCreateFestival record = zeroed<SScCreateFestival>();
            record.iRgnNum = block;
            record.stStructInfo = structOf(block);
            record.stStructInfo.iFestivalMultiple = 2;
            message.PushRecord(record);
        }
    });
    m_iState = kStateProcess;
}

void cScriptSystem::CHANGE_STRUCT_ASK(int player, int block, int upTo) {
    // The user is merely asked, and upTo is ignored because the structures come from the build
    // popup later, through answerBuild.
    if (player == 0) {
        SScChangeStructAsk record{0, block, 0};
        deliver(22003, record);
        return;
    }
    CObjectBlock* object = blockAt(block);
    if (!object) return;
    stSTRUCT_INFO current = object->getStructInfo();
    // Every player other than 0 is handled as the opponent, number 1, who builds and pays at once.
    current.OwnerServPNum = 1;
    object->setStructInfo(current);
    SScChangeStruct record = zeroed<SScChangeStruct>();
    record.iSvrPNum = 1;
    record.iRgnNum = block;
    record.stStructInfo.bOwnerFlag = 1;
    record.stStructInfo.OwnerServPNum = 1;
    buildCells(record.stStructInfo, upTo);
    record.stSkill.Clear();
    deliver(22004, record);
    // A record holding just the new cells, used for the price: with upTo 2 the opponent pays
    // positions 0 to 2 at the full rate.
    stSTRUCT_INFO cells = zeroed<stSTRUCT_INFO>();
    buildCells(cells, upTo);
    int64_t discount = 0;
    MONEY_STATE(1, 0, GetRealConPrice(0, block, &cells, &discount, 0.0, false, 0), 0, -1);
}

int64_t cScriptSystem::taxOf(int player, int64_t* estate) const {
    const int64_t total = g_pObjBoard ? g_pObjBoard->GetTotEstate(player) : 0;
    if (estate) *estate = total;
    CRgnInfo* info = rules();
    // The fraction is cut off: an estate of 1005 at a rate of 0.1 gives 100. Without a board or
    // rules the tax is 0.
    return static_cast<int64_t>(static_cast<double>(total) * (info ? info->GetTaxRate(0) : 0.0));
}

void cScriptSystem::DOTOTAX(int player) {
    int64_t estate = 0;
    const int64_t tax = taxOf(player, &estate);
    // Kept for taxCheck, which charges it when the user's answer comes back. The opponent is
    // charged here without being asked.
    m_stChanceCard.amount = tax;
    if (player == 1) {
        SScPlayMoneyState record = zeroed<SScPlayMoneyState>();
        record.iSrcSvrPNum = 1;
        record.tSrcPlayMoney = moneyOf(1) - tax;
        record.iDstSvrPNum = -1;
        record.tChangedPlayMoney = tax;
        record.iMoneyState = 3;
        record.stSkill.Clear();
        deliver(22022, record);
        return;
    }
    SScTax record = zeroed<SScTax>();
    record.iSvrPNum = player;
    record.tTotalTax = tax;
    record.tTotFortune = estate;
    record.stSkillFreeTax.Clear();
    deliver(22016, record);
}

// Works out both balances and delivers them; it does not change the players' stored money itself.
// With 500 in hand and 800 due, the payer ends at 0, pays 500, and a receiver holding 200 ends at
// 700.
void cScriptSystem::MONEY_STATE(int payer, int reason, int64_t amount, int, int receiver) {
    SScPlayMoneyState record = zeroed<SScPlayMoneyState>();
    record.iSrcSvrPNum = payer;
    const int64_t money = moneyOf(payer);
    int64_t paid = amount;
    // A script's amount is any 64-bit number: the sums stop at the ends of the range.
    const auto saturated = [](int64_t a, int64_t b, bool add) {
        int64_t result = 0;
        // The builtins return true on overflow, and the sign of b then tells which end of the
        // range was passed.
        if (add ? __builtin_add_overflow(a, b, &result) : __builtin_sub_overflow(a, b, &result))
            return (add ? b > 0 : b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        return result;
    };
    const int64_t left = saturated(money, amount, false);
    if (left < 0) {
        paid = money;
        record.tSrcPlayMoney = 0;
    } else {
        record.tSrcPlayMoney = left;
    }
    record.iDstSvrPNum = receiver;
    // A receiver of -1 means the money goes to nobody, and the receiver's balance stays at the
    // zero from the clearing.
    if (receiver != -1) {
        const int64_t sum = saturated(moneyOf(receiver), paid, true);
        record.tDstPlayMoney = sum < 0 ? 0 : sum;
    }
    if (payer == 1 && reason == 3) paid = taxOf(1, nullptr);
    record.tChangedPlayMoney = paid;
    record.iMoneyState = reason;
    record.stSkill.Clear();
    deliver(22022, record);
}

void cScriptSystem::SCRIPT_MONEY_STATE(int payer, int block, int reason, int receiver) {
    // Picks the price column from the reason: 2 uses the toll, 6 uses column 1, and any other
    // reason the building price.
    const int column = reason == 2 ? 2 : reason == 6 ? 1 : 0;
    const stSTRUCT_INFO record = structOf(block);
    int64_t discount = 0;
    MONEY_STATE(payer, reason, GetRealConPrice(0, block, &record, &discount, 0.0, false, column), 0, receiver);
}

void cScriptSystem::WITHDRAW_MONEY(int player, int64_t amount, int kind) {
    SScUserMoneyState record = zeroed<SScUserMoneyState>();
    record.iSvrPNum = player;
    record.tUserMoney = record.tPlayMoney = moneyOf(player);
    record.tChangedPlayMoney = record.tChangedUserMoney = amount;
    record.bEffectFlag = 1;
    record.iUserMoneyKind = kind;
    record.fDelaySec = 200.0f;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const stETC_ROOM_INFO* etc = global ? global->getEtcRoomInfo() : nullptr;
    // Falls back to 0 when there is no room information.
    record.tWinTotGainMoney = etc ? etc->tWinTotGainMoney : 0;
    record.stSkill.Clear();
    deliver(22023, record);
}

void cScriptSystem::WITHDRAW(int player) {
    CRgnInfo* info = rules();
    WITHDRAW_MONEY(player, info ? info->GetWithdrawMoney(0) : 0, 1);
}

void cScriptSystem::RETURN_CHANCECARD(int player, int kind, int) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    int destination = 0;
    if (kind == 8) {
        CRgnInfo* info = rules();
        // Must come before the move, because PLAYER_MOVE clears the card whose player is credited
        // here.
        WITHDRAW_MONEY(m_stChanceCard.player, info ? info->GetWithdrawMoney(0) : 0, 1);
        destination = map ? map->iStartBlockNum : 0;
    } else if (kind == 10) {
        destination = map ? map->iTaxBlockNum : 0;
    } else {
        // Other card kinds bring neither money nor a move, so no wait is started for them.
        return;
    }
    PLAYER_MOVE(player, destination, 0, 0, false);
}

void cScriptSystem::TAKE_OVER_OK(int player, int block) {
    // 0 stands for the block under the player's token, which is how takeOver calls it in automatic
    // mode.
    if (block == 0) block = currentBlock(player);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    const int here = currentBlock(player);
    const stSTRUCT_INFO record = structOf(here);
    CRgnInfo* info = rules();
    int64_t price = info ? info->GetRealTakePrice(room ? room->mapKind : 0, 0, here, &record) : 0;
    // The ability lowers the user's price in thousandths: 1000 with an ability of 200 gives 800.
    // Multiplying before dividing keeps the whole-number division from losing the share.
    if (player == 0 && g_pObjBoard) price -= price * g_pObjBoard->GetApplyAbility(6, 0) / 1000;
    // The price must be strictly below the player's money. An equal amount is refused too, without
    // a message or any change.
    if (price >= moneyOf(player)) return;
    SScTakeOver take{player, player == 0 ? 1 : 0, here, 0};
    deliver(22013, take);
    if (CObjectBlock* object = blockAt(block)) {
        stSTRUCT_INFO owned = object->getStructInfo();
        owned.bOwnerFlag = 1;
        object->setStructInfo(owned);
    }
    MONEY_STATE(player, 1, price, 0, player == 0 ? 1 : -1);
    m_stChanceCard.clear();
    m_stChanceCard.player = player;
    // Leaves the block in the card, where START_STRUCT finds it when called with a negative block.
    m_stChanceCard.amount = block;
}

void cScriptSystem::Bankruptcy(int player) {
    SScBankruptcy record = zeroed<SScBankruptcy>();
    record.iSvrPNum = player;
    // Without seat information the play state stays all zero, and the message is still delivered.
    if (const cPlayer* info = seat(player)) record.PlayState = info->Ps;
    deliver(22017, record);
}

int64_t cScriptSystem::GetRealConPrice(int seatNum, int block, const stSTRUCT_INFO* structure, int64_t* discount,
                                       double rate, bool firstOnly, int column) const {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // Missing data gives a price of 0 rather than an error, so the callers go on and deliver a
    // payment of 0.
    if (seatNum > 8 || !structure || !map) return 0;
    const stRgnBlockInfo* info = map->GetBlock(block);
    if (!info) return 0;
    int64_t sum = 0;
    for (int position = 0; position < kStructCount; ++position) {
        if (!IsStructBuild(structure, position)) continue;
        int64_t price = info->GetPrice(position, column);
        if (rate != 0.0) {
            // A price of 1000 at rate 0.2 becomes 800, and 200 is added to the discount. The
            // discount is never reset here, so callers start it at 0. A rate of 0 skips the
            // conversion to double and keeps the exact integer.
            const int64_t discounted = static_cast<int64_t>(static_cast<double>(price) - static_cast<double>(price) * rate);
            if (discount) *discount += price - discounted;
            price = discounted;
        }
        sum += price;
        // Stops after the first built position, not at position 0, so empty cells before it do not
        // count.
        if (firstOnly) break;
    }
    return sum;
}
