// @file Tests of the regional function switches: built-in table, switch document, level lock, re-issue.
#include "text/cFunctionOnOff.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "net/cStaticScheduler.h"
#include "rules/CRgnInfo.h"
#include "text/CLocalizeManager.h"

namespace {

// Every test works on a fresh CLocalizeManager, which forwards to the cFunctionOnOff it holds. The
// scheduler is rebuilt too, because the scene re-issue test depends on whether it is playing.
class cFunctionOnOffTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both flags must be taken before the shared manager is created further down. TearDown
        // then purges the global object and the scene manager only if they were absent here, so
        // instances set up by other tests survive.
        m_ownGlobal = cGlobal::getInstance() == nullptr;
        m_ownScenes = cSceneManager::getInstance() == nullptr;
        // Purging first drops switches and the updated flag left by an earlier test. Without it
        // the built-in table could no longer be assumed.
        CLocalizeManager::purgeSharedClass();
        cStaticScheduler::purgeSharedClass();
        manager = CLocalizeManager::sharedClass();
    }
    void TearDown() override {
        // The manager and the scheduler go before the scene manager and the global object, the
        // reverse of the order in which SetUp deals with them.
        CLocalizeManager::purgeSharedClass();
        cStaticScheduler::purgeSharedClass();
        if (m_ownScenes) cSceneManager::purgeSharedClass();
        if (m_ownGlobal) cGlobal::purgeSharedClass();
    }

    CLocalizeManager* manager = nullptr;

private:
    bool m_ownGlobal = false;
    bool m_ownScenes = false;
};

TEST_F(cFunctionOnOffTest, BuiltInTableBeforeAnyDocument) {
    EXPECT_TRUE(manager->IsEnableFuncID(LOCALIZE_FUNCID_CUBE));
    EXPECT_FALSE(manager->IsEnableFuncID(LOCALIZE_SARN_FUNCID_COUPON));
    EXPECT_FALSE(manager->IsFuncIDUpdated());

    // Identifier and key are separate strings and need not agree. SKILLITEM_MIX is the key of two
    // functions with different versions and states, one key ends in a space and another is spelled
    // ECONIMI. Documents are matched against these exact spellings, so tidying one would cut its
    // function off from its switch.
    const struct {
        int id;
        const char* name;
        const char* key;
        int version;
        int state;
    } rows[] = {
        {LOCALIZE_SARN_FUNCID_START, "LOCALIZE_SARN_FUNCID_START", "", -1, 0},
        {FUNC_SKILLITEM_MIX, "FUNC_SKILLITEM_MIX", "SKILLITEM_MIX", 49, 1},
        {FUNC_RE_BUY_ITEM, "FUNC_RE_BUY_ITEM", "FUNC_RE_BUY_ITEM ", 45, 0},
        {LOCALIZE_SARN_FUNCID_INAPP, "LOCALIZE_SARN_FUNCID_INAPP", "On/Off", 45, 0},
        {LOCALIZE_SARN_FUNCID_SKILLITEM_MIX, "LOCALIZE_SARN_FUNCID_SKILLITEM_MIX", "SKILLITEM_MIX", 45, 0},
        {FUNC_FINISHTYPE_ECONOMY, "FUNC_FINISHTYPE_ECONOMY", "FUNC_FINISHTYPE_ECONIMI", 48, 0},
        {FUNC_TEMPLE_MAP, "FUNC_TEMPLE_MAP", "FUNC_TEMPLE_MAP", 52, 1},
        {FUNC_CUMLATIVE_LOGINTIME, "FUNC_CUMLATIVE_LOGINTIME", "FUNC_CUMLATIVE_LOGINTIME", 54, 0},
        {LOCALIZE_SARN_FUNCID_END, "LOCALIZE_SARN_FUNCID_END", "", -1, 0},
    };
    for (const auto& row : rows) {
        const _FuncData data = manager->getFuncData(row.id);
        EXPECT_EQ(manager->getFuncNameByID(row.id), row.name) << row.id;
        EXPECT_EQ(data.jsonKey, row.key) << row.id;
        EXPECT_EQ(data.version, row.version) << row.id;
        EXPECT_EQ(data.limitLevel, 0) << row.id;
        EXPECT_EQ(data.state, row.state) << row.id;
    }
    // Identifiers outside the table answer with a placeholder name, state 0 and a version of 0.
    // That version differs from the -1 of the start and end markers.
    EXPECT_EQ(manager->getFuncNameByID(63), "UnknownFuncID");
    EXPECT_EQ(manager->getFuncState(-1), 0);
    EXPECT_EQ(manager->getFuncData(99).version, 0);
}

// LOCALIZE_SARN_FUNCID_END doubles as the "not found" answer, also for an empty or null key. The
// lookup returns a single identifier, so the shared key SKILLITEM_MIX gives FUNC_SKILLITEM_MIX and
// never its namesake.
TEST_F(cFunctionOnOffTest, KeysAreLookedUpExactly) {
    const struct {
        const char* key;
        int id;
    } rows[] = {
        {"SKILLITEM_MIX", FUNC_SKILLITEM_MIX},   {"FUNC_CUBE", LOCALIZE_FUNCID_CUBE},
        {"FUNC_RE_BUY_ITEM ", FUNC_RE_BUY_ITEM}, {"FUNC_RE_BUY_ITEM", LOCALIZE_SARN_FUNCID_END},
        {"func_cube", LOCALIZE_SARN_FUNCID_END}, {"nothing", LOCALIZE_SARN_FUNCID_END},
        {"", LOCALIZE_SARN_FUNCID_END},          {nullptr, LOCALIZE_SARN_FUNCID_END},
    };
    for (const auto& row : rows) {
        // The guard matters for the last row, because a null character pointer must not reach the
        // stream as text.
        EXPECT_EQ(manager->getFuncIDByName(row.key), row.id) << (row.key ? row.key : "(null)");
    }
    EXPECT_TRUE(manager->IsEnableFuncID("FUNC_CUBE"));
    EXPECT_FALSE(manager->IsEnableFuncID("nothing"));
}

TEST_F(cFunctionOnOffTest, SwitchMessageBodySetsServerSwitchesLimitsAndMaxLevel) {
    // Message 25003: int32 length 257 (little endian), then the document's text.
    const std::string body = std::string("\x01\x01\x00\x00", 4) +
                             "{\"MaxLevel\":\"80\",\"FUNC_CUBE\":{\"Enable\":2},\"Coupon\":{\"Enable\":\"3\"},"
                             "\"SKILLITEM_MIX\":{\"Enable\":1,\"limitlevel\":\"10\"},\"FUNC_RE_BUY_ITEM \":{\"Enable\":1},"
                             "\"AgainPay\":{\"Enable\":true},\"AllRank\":{\"Enable\":\"x\"},"
                             "\"FUNC_CHANCE_CARD\":{\"limitlevel\":5},\"Unknown\":{\"Enable\":1}}";
    std::string text;
    // Receiving takes two steps: readFuncEnableInfoBody strips the length and copies the text out,
    // then recvFuncEnableInfoJSON applies it. Both are asserted because the table checks mean
    // nothing if either one fails.
    ASSERT_TRUE(cFunctionOnOff::readFuncEnableInfoBody(body.data(), static_cast<int>(body.size()), text));
    ASSERT_EQ(text.size(), 257u);
    ASSERT_TRUE(manager->recvFuncEnableInfoJSON(text.c_str()));
    EXPECT_TRUE(manager->IsFuncIDUpdated());
    EXPECT_EQ(manager->GetFuncMaxLV(), 80);

    // The player is level 1 (no player yet).
    const struct {
        int id;
        bool serverOn;
        int limitLevel;
        int state;
    } rows[] = {
        {LOCALIZE_FUNCID_CUBE, false, 0, 0},                 // "Enable" 2
        {LOCALIZE_SARN_FUNCID_COUPON, true, 0, 1},           // "Enable" "3"
        {FUNC_SKILLITEM_MIX, true, 10, 2},                   // shared key, locked below level 10
        {LOCALIZE_SARN_FUNCID_SKILLITEM_MIX, true, 10, 2},   // the same member
        {FUNC_RE_BUY_ITEM, true, 0, 1},                      // key with its trailing space
        {LOCALIZE_SARN_FUNCID_AGAINPAY, false, 0, 0},        // "Enable" of another type
        {LOCALIZE_SARN_FUNCID_RANK_ALL, false, 0, 0},        // "Enable" not numeric
        {FUNC_CHANCE_CARD, false, 5, 0},                     // no "Enable": off, limit still read
        {FUNC_MILEAGE_SHOP, true, 0, 1},                     // no member: unchanged
    };
    // A numeric 1 or 3 or the string "3" switches a function on, while 2, a boolean or a
    // non-numeric string switches it off. State adds the level to serverOn: SKILLITEM_MIX is on
    // with limit 10, and level 1 is below that, so the state is 2 (locked). A function that is off
    // stays 0 whatever its limit.
    for (const auto& row : rows) {
        const _FuncData data = manager->getFuncData(row.id);
        EXPECT_EQ(data.serverOn, row.serverOn) << manager->getFuncNameByID(row.id);
        EXPECT_EQ(data.limitLevel, row.limitLevel) << manager->getFuncNameByID(row.id);
        EXPECT_EQ(data.state, row.state) << manager->getFuncNameByID(row.id);
    }

    // A later "MaxLevel" of 0 keeps the maximum; "Enable" 3 as a number switches on.
    ASSERT_TRUE(manager->recvFuncEnableInfoJSON("{\"MaxLevel\":0,\"FUNC_CUBE\":{\"Enable\":3}}"));
    EXPECT_EQ(manager->GetFuncMaxLV(), 80);
    EXPECT_TRUE(manager->IsEnableFuncID(LOCALIZE_FUNCID_CUBE));
}

TEST_F(cFunctionOnOffTest, MessageBodyShorterThanItsLengthIsRefused) {
    const struct {
        const char* name;
        std::string body;
    } rows[] = {
        {"no length", std::string("\x05\x00", 2)},
        {"text cut", std::string("\x05\x00\x00\x00{}", 6)},
        {"negative length", std::string("\xFF\xFF\xFF\xFF{}", 6)},
    };
    // The text starts as "kept" to show that a refused body leaves the output alone. In the "text
    // cut" row the length says 5 while two bytes follow.
    for (const auto& row : rows) {
        std::string text = "kept";
        EXPECT_FALSE(cFunctionOnOff::readFuncEnableInfoBody(row.body.data(), static_cast<int>(row.body.size()), text))
            << row.name;
        EXPECT_EQ(text, "kept") << row.name;
    }
    std::string text;
    // A length of zero is valid and gives an empty text, so an empty result is not a sign of
    // refusal. A null body is refused even with a positive size.
    EXPECT_TRUE(cFunctionOnOff::readFuncEnableInfoBody(std::string("\x00\x00\x00\x00", 4).data(), 4, text));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(cFunctionOnOff::readFuncEnableInfoBody(nullptr, 8, text));
}

// recvFuncEnableInfoJSON answers true even for text it cannot use, so its result does not say that
// switches changed. IsFuncIDUpdated does, and it stays false here.
TEST_F(cFunctionOnOffTest, MalformedDocumentChangesNothing) {
    for (const char* text : {"", "{not json", "[1,2,3]", "\"text\""}) {
        EXPECT_TRUE(manager->recvFuncEnableInfoJSON(text)) << text;
        EXPECT_FALSE(manager->IsFuncIDUpdated()) << text;
        EXPECT_TRUE(manager->IsEnableFuncID(LOCALIZE_FUNCID_CUBE)) << text;
    }
    EXPECT_TRUE(manager->recvFuncEnableInfoJSON(nullptr));
    EXPECT_EQ(manager->GetFuncMaxLV(), MAX_PLAYER_LEVEL);
}

// The limit is inclusive: with limit 10, level 9 is refused and level 10 passes. The call with a
// level judges that level without needing a recalculation, while the call without one follows the
// stored state, which recalcFuncStates(5) has set to locked.
TEST_F(cFunctionOnOffTest, LevelLockOpensAtTheLimitLevel) {
    ASSERT_TRUE(manager->recvFuncEnableInfoJSON("{\"FUNC_CUBE\":{\"Enable\":1,\"limitlevel\":10}}"));
    cFunctionOnOff& switches = manager->getFunctionOnOff();
    switches.recalcFuncStates(5);
    EXPECT_EQ(manager->getFuncState(LOCALIZE_FUNCID_CUBE), cFunctionOnOff::STATE_LOCKED);
    EXPECT_FALSE(manager->IsEnableFuncID(LOCALIZE_FUNCID_CUBE));
    EXPECT_FALSE(manager->IsEnableFuncID(LOCALIZE_FUNCID_CUBE, 9));
    EXPECT_TRUE(manager->IsEnableFuncID(LOCALIZE_FUNCID_CUBE, 10));
    EXPECT_FALSE(manager->IsEnableFuncID(LOCALIZE_SARN_FUNCID_COUPON, 99));  // off stays off at any level
    EXPECT_TRUE(manager->IsEnableFuncID(FUNC_CHANCE_CARD, 0));               // on without a lock
    switches.recalcFuncStates(10);
    EXPECT_EQ(manager->getFuncState(LOCALIZE_FUNCID_CUBE), cFunctionOnOff::STATE_ON);
}

TEST_F(cFunctionOnOffTest, FixedTargetVersionLocksNewerFunctionsAndIgnoresDocuments) {
    // A fixed target of 48 locks functions with a higher version, even those the built-in table
    // has on: FUNC_TEMPLE_MAP, version 52, goes from 1 to 2. Version 48 itself is not locked, so
    // FUNC_AI_SEED_MIAMI simply stays off.
    manager->setFuncTargetVersion(48);
    const struct {
        int id;
        int state;
    } rows[] = {
        {LOCALIZE_FUNCID_CUBE, 1},      // version 45
        {FUNC_AI_SEED_MIAMI, 0},        // version 48, server off
        {FUNC_SKILLITEM_MIX, 2},        // version 49
        {FUNC_SEED_NEW_MACAU, 2},       // version 49
        {FUNC_FAMILY_CHAT_BALLOON, 2},  // version 51
        {FUNC_TEMPLE_MAP, 2},           // version 52
    };
    for (const auto& row : rows) EXPECT_EQ(manager->getFuncState(row.id), row.state) << manager->getFuncNameByID(row.id);
    // With a fixed target the document is refused with false, unlike a malformed one, which is
    // answered with true.
    EXPECT_FALSE(manager->recvFuncEnableInfoJSON("{\"FUNC_CUBE\":{\"Enable\":0}}"));
    EXPECT_TRUE(manager->IsEnableFuncID(LOCALIZE_FUNCID_CUBE));
    EXPECT_FALSE(manager->IsFuncIDUpdated());
}

TEST_F(cFunctionOnOffTest, MapKindsMapToTheirSwitches) {
    const struct {
        int mapKind;
        int id;
    } rows[] = {{1, 32}, {2, 35}, {3, 0}, {4, 33}, {5, 5}, {6, 0}, {7, 0}, {8, 59}, {0, 0}, {9, 0}, {-1, 0}};
    // An answer of 0 means the kind has no switch. That covers kinds 3, 6 and 7 as well as values
    // outside the range such as -1 and 9. The state lookup below treats such a kind as on, so a
    // map without a switch is not blocked.
    for (const auto& row : rows) EXPECT_EQ(CLocalizeManager::GetLocalizeFuncIDWithMapKind(row.mapKind), row.id) << row.mapKind;
    EXPECT_EQ(manager->getFuncStateMapKind(3), 1);  // no switch
    EXPECT_TRUE(manager->IsEnableMapKind(3));
    EXPECT_EQ(manager->getFuncStateMapKind(1), 0);  // space map off by default
    EXPECT_FALSE(manager->IsEnableMapKind(1));
    EXPECT_TRUE(manager->IsEnableMapKind(2));       // local map on by default
}

// The flow is: a document sets the updated flag, the next scene change consumes it and reserves
// its scene, and a timed job re-issues that change. The order of the calls is the test, since each
// one depends on the flag left by the one before.
TEST_F(cFunctionOnOffTest, ChangedSwitchesReissueOneSceneChangeWhileTheNetworkWatchRuns) {
    const int shop = 23;
    EXPECT_FALSE(manager->checkUpdateFuncEnableInfo(shop));  // nothing changed yet
    ASSERT_TRUE(manager->recvFuncEnableInfoJSON("{\"FUNC_CUBE\":{\"Enable\":1}}"));
    for (int scene : {5, 9, 10, 25}) EXPECT_FALSE(manager->checkUpdateFuncEnableInfo(scene)) << scene;
    EXPECT_FALSE(manager->checkUpdateFuncEnableInfo(shop));  // watch not running: flag stays
    EXPECT_TRUE(manager->IsFuncIDUpdated());

    // The same call with the same scene was refused three lines earlier. Only the scheduler's play
    // state has changed, so that is what lets the change be held back now.
    cStaticScheduler::sharedClass()->setIsPlay(true);
    // True means the change was intercepted: the scene is reserved and the flag cleared. Clearing
    // it is what lets the repeated call through, since otherwise the re-issued change would be
    // caught again and never finish.
    EXPECT_TRUE(manager->checkUpdateFuncEnableInfo(shop));
    EXPECT_EQ(manager->getFunctionOnOff().getReservedScene(), shop);
    EXPECT_FALSE(manager->IsFuncIDUpdated());
    EXPECT_FALSE(manager->checkUpdateFuncEnableInfo(shop));  // the re-issued change goes through

    manager->update(0.2f);  // the 0.2 s job re-issues the change once
    // A reserved scene of 0 means nothing is waiting, so a later update has no change left to
    // issue.
    EXPECT_EQ(manager->getFunctionOnOff().getReservedScene(), 0);
}

}  // namespace
