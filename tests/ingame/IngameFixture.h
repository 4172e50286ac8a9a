// @file Fixture of the in-game controller tests: stepped queue time and recording stand-ins of the board calls.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/RoomSeats.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CSkillEventManager.h"
#include "net/cNet.h"

namespace ingame_test {

/// Every presentation call the stand-ins received, in order, as "NAME(args)".
inline std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

inline std::string skillText(const ACTIVE_SKILL_INFO& skill) { return "skill=" + std::to_string(skill.iSkillType); }

/// The board as the controller and the skill events see it: records each call (the moment operation also
/// runs for real, through the queue when delayed).
class RecordingBoard : public CObjectBoard {
public:
    static RecordingBoard* make() {
        auto* board = new RecordingBoard();
        board->init();
        board->autorelease();
        return board;
    }
    void BOARD_HUD_LUCKY_EFFECT(int delayMs, CMessengerObject*, int seat, ACTIVE_SKILL_INFO& skill,
                                int target) override {
        calls().push_back("BOARD_HUD_LUCKY_EFFECT(" + std::to_string(delayMs) + ",seat=" + std::to_string(seat) + "," +
                          skillText(skill) + ",target=" + std::to_string(target) + ")");
    }
    void BOARD_SKILLEVENT_PROCESS(int delayMs, CMessengerObject* sender, int pointOfTime, int seat,
                                  int block) override {
        calls().push_back("BOARD_SKILLEVENT_PROCESS(" + std::to_string(delayMs) + ",seat=" + std::to_string(seat) + ")");
        CObjectBoard::BOARD_SKILLEVENT_PROCESS(delayMs, sender, pointOfTime, seat, block);
    }
    void BOARD_UPDATE_TOTAL_ATTACK_VALUE(int delayMs, CMessengerObject*, int seat) override {
        calls().push_back("BOARD_UPDATE_TOTAL_ATTACK_VALUE(" + std::to_string(delayMs) + ",seat=" +
                          std::to_string(seat) + ")");
    }
    void BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(int delayMs, CMessengerObject*, stSKILLEVENT_PARAMS* params) override {
        calls().push_back("BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(" + std::to_string(delayMs) + ",block=" +
                          std::to_string(params->iBlock) + ")");
    }
    void BOARD_ALARM_EMOTICON(int delayMs, CMessengerObject*, int seat, char* text, int length, int) override {
        calls().push_back("BOARD_ALARM_EMOTICON(" + std::to_string(delayMs) + ",seat=" + std::to_string(seat) + "," +
                          std::string(text, static_cast<size_t>(length)) + ")");
    }
    void ChangeStruct(int serverSeat, CObjectBlock* block, stSTRUCT_INFO& record, int mode, int delay) override {
        calls().push_back("ChangeStruct(spn=" + std::to_string(serverSeat) + ",block=" +
                          std::to_string(block->getBlockIndex()) + ")");
        CObjectBoard::ChangeStruct(serverSeat, block, record, mode, delay);
    }
    gfx::Node* getHudAnchorNode() const override { return hudAnchor; }

    gfx::Node* hudAnchor = nullptr;  ///< what alarm popups are placed under
};

class RecordingBlock : public CObjectBlock {
public:
    static RecordingBlock* make(int index) {
        auto* block = new RecordingBlock();
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    void BLOCK_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject*, stSKILLEVENT_PARAMS* params) override {
        calls().push_back("BLOCK_SHOWEFFECT_SKILLEVENT(" + std::to_string(delayMs) + ",block=" +
                          std::to_string(m_nBlockIndex) + ",value1=" + std::to_string(params->iValue1) + ")");
    }
    void BLOCK_ALARM(int delayMs, CMessengerObject*, int alarm, int ms) override {
        calls().push_back("BLOCK_ALARM(" + std::to_string(delayMs) + ",block=" + std::to_string(m_nBlockIndex) +
                          ",alarm=" + std::to_string(alarm) + "," + std::to_string(ms) + ")");
    }
};

class RecordingToken : public CObjectPlayer {
public:
    static RecordingToken* make(int seat, int block) {
        auto* token = new RecordingToken();
        token->m_nPnum = seat;
        token->m_nCurrentBlock = block;
        token->init();
        token->autorelease();
        return token;
    }
    void PLAYER_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject*, stSKILLEVENT_PARAMS* params) override {
        calls().push_back("PLAYER_SHOWEFFECT_SKILLEVENT(" + std::to_string(delayMs) + ",seat=" +
                          std::to_string(m_nPnum) + ",block=" + std::to_string(params->iBlock) + ")");
    }
    void PLAYER_ALARM(int delayMs, CMessengerObject*, int alarm, int ms) override {
        calls().push_back("PLAYER_ALARM(" + std::to_string(delayMs) + ",seat=" + std::to_string(m_nPnum) +
                          ",alarm=" + std::to_string(alarm) + "," + std::to_string(ms) + ")");
    }
};

class RecordingAlarmBoard : public CAlarmBoard {
public:
    static RecordingAlarmBoard* make() {
        auto* board = new RecordingAlarmBoard();
        board->init();
        board->autorelease();
        return board;
    }
    void ALARM_CREATE(gfx::Node* popup, int tag, int zOrder, float ms) override {
        calls().push_back("ALARM_CREATE(tag=" + std::to_string(tag) + ",z=" + std::to_string(zOrder) + ",ms=" +
                          std::to_string(static_cast<int>(ms)) + ")");
        CAlarmBoard::ALARM_CREATE(popup, tag, zOrder, ms);
    }
};

/// A fresh engine, fresh in-game singletons and a fixed queue clock per test; `advance` steps the clock and
/// the frames together. The board stand-ins are installed on request and removed at the end.
class IngameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::Clock::setWallMilliseconds(5000000);
        purgeAll();
        calls().clear();
        queue = cSingleton<CMessenger>::sharedClass();
        cSingleton<CInGameData>::sharedClass();  // made first, as the game scene does (it clears the board pointers)
    }
    void TearDown() override {
        uninstallBoard();
        purgeAll();
        calls().clear();
        gfx::test::resetEngine();
        gfx::Clock::clearOverride();
    }

    /// `ms` of queue time in frames of at most 20 ms, the clock moving before each frame.
    static void advance(int ms) {
        while (ms > 0) {
            const int step = ms < 20 ? ms : 20;
            gfx::Clock::advanceMilliseconds(step);
            gfx::test::stepFrame(static_cast<float>(step) / 1000.0f + 0.0001f);
            ms -= step;
        }
    }
    /// One frame without time passing for the queue clock.
    static void tickOnce() { gfx::test::stepFrame(0.02f); }

    /// A board of `blocks` blocks, tokens on the given blocks (-1: no token) and an alarm board.
    void installBoard(int blocks, std::vector<int> tokenBlocks) {
        board = RecordingBoard::make();
        g_pObjBoard = board.get();
        for (int i = 0; i < blocks; ++i) {
            blockObjects.push_back(RecordingBlock::make(i));
            g_pObjBlock.push_back(blockObjects.back().get());
        }
        for (int seat = 0; seat < 4 && seat < static_cast<int>(tokenBlocks.size()); ++seat) {
            if (tokenBlocks[seat] < 0) continue;
            tokens[seat] = RecordingToken::make(seat, tokenBlocks[seat]);
            g_pObjPlayer[seat] = tokens[seat].get();
        }
        alarmBoard = RecordingAlarmBoard::make();
        g_pAlarmBoard = alarmBoard.get();
    }
    void uninstallBoard() {
        g_pObjBoard = nullptr;
        g_pObjBlock.clear();
        for (int seat = 0; seat < 4; ++seat) g_pObjPlayer[seat] = nullptr;
        g_pAlarmBoard = nullptr;
        board.reset();
        blockObjects.clear();
        for (auto& token : tokens) token.reset();
        alarmBoard.reset();
    }

    /// Seats a player at the client seat with the server seat and team.
    static void seat(int clientSeat, int serverSeat, int64_t uid, uint8_t team = 0) {
        cRoom* room = cSingleton<cRoom>::sharedClass();
        roomtest::seatPlayer(*room, clientSeat, uid, team);
        room->GetPlayerInfo(clientSeat)->m_iSvrPNum = serverSeat;
    }

    static void purgeAll() {
        cSingleton<CMessenger>::purgeSharedClass();
        cSingleton<CSkillEventManager>::purgeSharedClass();
        cSingleton<CInGameData>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        cSingleton<cRoom>::purgeSharedClass();
        cSingleton<cNet>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
    }

    CMessenger* queue = nullptr;
    gfx::RefPtr<RecordingBoard> board;
    std::vector<gfx::RefPtr<RecordingBlock>> blockObjects;
    gfx::RefPtr<RecordingToken> tokens[4];
    gfx::RefPtr<RecordingAlarmBoard> alarmBoard;
};

}  // namespace ingame_test
