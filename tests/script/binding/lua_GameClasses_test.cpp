// @file Tests of the item, shop, mail and lobby families' binding through the real Lua interpreter: records
// reached through their fields (nested and renamed ones too), accessor pairs with 64-bit values, owned objects,
// class variables and constants.
#include <gtest/gtest.h>

#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/ClientItemRecords.h"
#include "data/cAllRankInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cPuzzleManager.h"
#include "data/cTarnelItemManager.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cMyItemDiceInventory.h"
#include "items/cCardExchangeMaterialView.h"
#include "lobby/cLobbyScene.h"
#include "progress/MISSION.h"
#include "progress/cRollNoticeBox.h"
#include "story/CBoardProcessClient.h"
#include "story/CRoomClient.h"
#include "text/cFunctionOnOff.h"
#include "script/binding/lua_Gfx2d.h"
#include "text/AbilityValues.h"

namespace {

/// A story board that records which parade car form ran.
class ParadeBoard : public STORYMODE::CBoardProcessClient {
public:
    using CBoardProcessClient::CBoardProcessClient;
    // The form without arguments is logged as 0, so a 0 in the list stands for this overload as
    // long as no test passes 0 steps.
    void ParadeCarMove() override { moves.push_back(0); }
    void ParadeCarMove(int steps) override { moves.push_back(steps); }
    // Kept in call order, which lets one comparison check both the overload chosen and the
    // converted argument.
    std::vector<int> moves;
};

/// A dice cell built outside a panel.
class LooseDiceItem : public cMyItemDiceItem {
public:
    // Gives the derived class a public default constructor, so a test can declare cells as plain
    // locals.
    LooseDiceItem() = default;
};

// Opens the whole binding for each test and adds helpers that move objects into Lua and 64-bit
// values back out. Tests share no Lua globals by design of their chunks: each one sets the names
// it reads.
class GameClassesBindingTest : public luatest::LuaBindingTest {
protected:
    GameClassesBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    // The base set-up comes first, before L is used here. The added int64 function lets chunks
    // build the "__int64" boxes that the 64-bit setters are given.
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
    }
    /// The 64-bit value of a global "__int64" (-12345 when it is not one).
    std::int64_t int64Global(const char* name) {
        lua_getglobal(L, name);
        const bool is64 = tolua_isusertype(L, -1, "__int64", 0, nullptr) != 0;
        // The number is copied out before the pop, so the result does not depend on how long the
        // box lives.
        const std::int64_t value = is64 ? *static_cast<std::int64_t*>(tolua_tousertype(L, -1, nullptr)) : -12345;
        lua_pop(L, 1);
        return value;
    }
    // Lua gets a borrowed pointer, not a copy: a field written by a chunk lands directly in the
    // caller's object, which must stay alive while chunks use it. The type string must be the name
    // the class is registered under, which may differ from its C++ name.
    void global(const char* name, void* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
};

}  // namespace

// Both directions are covered: the chunk first asserts values set in C++, then writes others that
// C++ reads back. The -1 stored over the earlier 2 also shows that the sign survives.
TEST_F(GameClassesBindingTest, AbilityAndRatingRecordsAreReadAndWrittenThroughTheirFields) {
    stDiceAbilityDetail detail{};
    detail.ablityValue = 4;
    stSKILL_EQUIP_RATING rating{};
    rating.iRating = 2;
    global("detail", &detail, "stDiceAbilityDetail");
    global("rating", &rating, "stSKILL_EQUIP_RATING");
    ASSERT_EQ(run("assert(detail.ablityValue == 4 and rating.iRating == 2)\n"
                  "detail.abilityType = 3\ndetail.ablityName = 'luck'\ndetail.ablityMaxValue = 9\n"
                  "rating.iSkillTypeUID = 70001\nrating.iRating = -1"),
              "");
    EXPECT_EQ(detail.abilityType, 3);
    EXPECT_EQ(detail.ablityName, "luck");
    EXPECT_EQ(detail.ablityMaxValue, 9);
    EXPECT_EQ(rating.iSkillTypeUID, 70001);
    EXPECT_EQ(rating.iRating, -1);
    // These two classes are only checked for having a class table; no object of either is made.
    EXPECT_EQ(run("assert(type(cExchangeSystem) == 'table' and type(cMyItemMain) == 'table')"), "");
}

// Calling the class table makes an object that Lua owns, so clearing the only reference and
// forcing a collection runs its destruction inside the chunk. The 64-bit setter takes a box from
// int64 and its getter has to answer a box again, not a plain number.
TEST_F(GameClassesBindingTest, TheMailBoxIsMadeByTheScriptAndKeepsItsPairs) {
    EXPECT_EQ(run("local box = cMailBox()\n"
                  "box:setTotalReceiveSPCount(12)\n"
                  "box:setLastOwnedReceiveSPUid(int64(5))\n"
                  "assert(box:getTotalReceiveSPCount() == 12)\n"
                  "assert(tolua.type(box:getLastOwnedReceiveSPUid()) == '__int64')\n"
                  "assert(box:getMailboxItemCount() == 0 and box:hasItem() == false)\n"
                  "box = nil\ncollectgarbage()"),
              "");
}

TEST_F(GameClassesBindingTest, AClassVariableOfANamespacedPopupIsTheNativeStatic) {
    // The flag is a static shared by the whole process, so its value is saved here and put back at
    // the end for later tests.
    const bool saved = MISSION::cMissionPopup::s_bRecvRewardFlag;
    ASSERT_EQ(run("cMissionPopup.s_bRecvRewardFlag = true"), "");
    EXPECT_TRUE(MISSION::cMissionPopup::s_bRecvRewardFlag);
    // Now the change comes from the native side and the script has to see it, which a copy taken
    // at registration would not show. The chunk also checks that the class is a global of its own,
    // with no MISSION table around it.
    MISSION::cMissionPopup::s_bRecvRewardFlag = false;
    EXPECT_EQ(run("assert(cMissionPopup.s_bRecvRewardFlag == false and MISSION == nil)"), "");
    MISSION::cMissionPopup::s_bRecvRewardFlag = saved;
}

TEST_F(GameClassesBindingTest, ThePlayersStaticAndMemberFunctionsAnswerOwnedSixtyFourBitValues) {
    // Results stay in globals so that C++ can read them after the chunk. The colon call puts the
    // class table in the self slot and the dot call puts nil there; both must work for a static
    // function, and their boxes must compare unequal.
    ASSERT_EQ(run("local p = cPlayer()\nmaxGold = cPlayer:getMaxCurrency(1)\nownGold = p:getOwnCurrency(1)\n"
                  "assert(cPlayer.getMaxCurrency(nil, 1) ~= maxGold, 'a new value on every call')"),
              "");
    // A second default-built player serves as the reference, so the check relies on new players
    // starting with the same currency.
    cPlayer player;
    EXPECT_EQ(int64Global("maxGold"), cPlayer::getMaxCurrency(1));
    EXPECT_EQ(int64Global("ownGold"), player.getOwnCurrency(1));
}

TEST_F(GameClassesBindingTest, NestedAndRenamedRecordsReachTheirNativeMembers) {
    stPuzzlePCS pieces{};
    V49ChestOpenPopup::stChestObject chest{};
    cCardExchangeMaterialView::stInfo material{};
    CNoticeData notice;
    cLobbyScene::QueSpPopupData social;
    // The registered names follow no single pattern: the chest and social records are known by
    // their bare names, while the other three carry a class prefix.
    global("pieces", &pieces, "cPuzzleManager::stPuzzlePCS");
    global("chest", &chest, "stChestObject");
    global("material", &material, "cCardExchangeMaterialView::stInfo");
    global("notice", &notice, "cRollNoticeBox::CNoticeData");
    global("social", &social, "QueSpPopupData");
    // The chest count is a plain Lua number here, not an int64 box; 5000000000 does not fit in 32
    // bits, so a narrowed field would give a different value.
    ASSERT_EQ(run("pieces.count[5] = 7\npieces.grade[0] = 2\n"
                  "chest.newitem = true\nchest.itemInfoUID = 1201\nchest.count = 5000000000\nchest.type = 3\n"
                  "material.description = string.rep('d', 100)\nmaterial.needCount = 4\nmaterial.bIsSkillItem = true\n"
                  "notice.m_strNoticeMes = 'hello'\nnotice.m_iType = 2\nnotice.m_strTitle = 'title'\n"
                  "notice.m_iData1 = 11\nnotice.m_iData2 = 12\n"
                  "assert(social.spointExpType == -1)\nsocial.spointExpValue = 30"),
              "");
    EXPECT_EQ(pieces.count[5], 7);
    EXPECT_EQ(pieces.grade[0], 2);
    // Several script names differ from the native ones: newitem reaches isNew, itemInfoUID reaches
    // itemId and type reaches kind. In the notice, m_strTitle reaches secondText and m_iData2
    // reaches secondValue.
    EXPECT_TRUE(chest.isNew);
    EXPECT_EQ(chest.itemId, 1201);
    EXPECT_EQ(chest.count, 5000000000LL) << "the header's 64-bit count";
    EXPECT_EQ(chest.kind, 3);
    EXPECT_EQ(std::string(material.description), std::string(64, 'd')) << "cut to its buffer";
    EXPECT_EQ(material.needCount, 4);
    EXPECT_TRUE(material.bIsSkillItem);
    EXPECT_EQ(notice.text, "hello");
    EXPECT_EQ(notice.type, 2);
    EXPECT_EQ(notice.secondText, "title");
    EXPECT_EQ(notice.value, 11);
    EXPECT_EQ(notice.secondValue, 12);
    EXPECT_EQ(social.spointExpValue, 30);
    // Both ends of the index range are tried, one by a read and one by a write. Index 5 worked
    // above, so 6 is the first one refused.
    for (const char* outside : {"local x = pieces.count[6]", "pieces.category[-1] = 1"})
        EXPECT_NE(run(outside), "") << outside;

    // Here the script makes the records itself and releases them in the same chunk. The constants
    // include two names for one value: BEGIN and MULTI are both 0.
    EXPECT_EQ(run("local made = cRollNoticeBox.CNoticeData()\n"
                  "made.m_iData1 = 3\nassert(made.m_iData1 == 3 and made.m_strNoticeMes == '')\n"
                  "local queued = QueSpPopupData:new_local()\nassert(queued.spointExpValue == 0)\n"
                  "assert(cRollNoticeBox.KIND_ROLL_NOTICE_INGAME == 0 and cRollNoticeBox.KIND_ROLL_NOTICE_EXCHANGE == 4)\n"
                  "assert(cGameResultScene.GAME_RESULT_TYPE_BEGIN == 0 and cGameResultScene.GAME_RESULT_TYPE_MULTI == 0)\n"
                  "assert(cGameResultScene.GAME_RESULT_TYPE_OBSERVE == 2 and cGameResultScene.GAME_RESULT_TYPE_MAX == 3)\n"
                  "made = nil\nqueued = nil\ncollectgarbage()"),
              "");
}

TEST_F(GameClassesBindingTest, TheToastIsMadeFromTheClassTable) {
    // With nil in place of the parent node, showNoticeWithNode must return nil instead of raising
    // an error.
    ASSERT_EQ(run("toast = cNotice:node()\nassert(tolua.type(toast) == 'cNotice')\n"
                  "assert(cNotice:showNoticeWithNode('spr/none.q7spr', 'none', 'text', nil) == nil, 'no node')"),
              "");
}

TEST_F(GameClassesBindingTest, FriendAndRankAccessorPairsReachTheirFieldsUnderTheListedNames) {
    cFriendInfo friendInfo;
    cAllRankInfo rank;
    global("f", &friendInfo, "cFriendInfo");
    global("r", &rank, "cAllRankInfo");
    // The nation code keeps four characters, so 'KOREA' reads back as 'KORE'. Text ids and number
    // ids are separate: setUID fills the player id 'p-1', while setUserUID takes the 64-bit 77.
    ASSERT_EQ(run("f:setName('Ann')\nf:setUID('p-1')\nf:setPicture('pic')\nf:setUserUID(int64(77))\nf:setIsLogin(true)\n"
                  "f:setWeekTeamWinNum(4)\nf:setNationCode('KOREA')\n"
                  "assert(f:getName() == 'Ann' and f:getIsLogin() and f:getNationCode() == 'KORE')\n"
                  "assert(tolua.type(f:getUserUID()) == '__int64' and f:getEmblemInfo() ~= nil)\n"
                  "r:setName('Bo')\nr:setRank(3)\nr:setScore(int64(900))\nassert(r:getName() == 'Bo')"),
              "");
    EXPECT_EQ(friendInfo.getNickName(), "Ann");
    EXPECT_EQ(friendInfo.getPlayerID(), "p-1");
    EXPECT_EQ(friendInfo.getPictureURL(), "pic");
    EXPECT_EQ(friendInfo.getUserUID(), 77);
    EXPECT_EQ(friendInfo.getWeekTeamWinNum(), 4);
    EXPECT_EQ(rank.getNickName(), "Bo");
    EXPECT_EQ(rank.getRank(), 3);
    EXPECT_EQ(rank.getScore(), 900);
}

TEST_F(GameClassesBindingTest, AFunctionSwitchRowIsReadUnderItsListedNamesAndItsNameIsReadOnly) {
    cFunctionOnOff switches;
    const _FuncData native = switches.getFuncData(LOCALIZE_SARN_FUNCID_RANK_ALL);
    // An empty key would make the later name comparison pass without proving much, so the test
    // stops here.
    ASSERT_FALSE(native.jsonKey.empty());
    global("switches", &switches, "cFunctionOnOff");
    ASSERT_EQ(run("row = switches:getFuncData(" + std::to_string(LOCALIZE_SARN_FUNCID_RANK_ALL) + ")\n"
                  "assert(tolua.type(row) == 'FuncData')\n"
                  "rowName, rowLevel, rowState, rowVersion = row.name, row.limitLevel, row.eState, row.targetVersion\n"
                  "row.isServerOn = true"),
              "");
    lua_getglobal(L, "rowName");
    // The text is copied into a std::string while it is still on the Lua stack, since the pointer
    // belongs to Lua.
    EXPECT_EQ(std::string(lua_tostring(L, -1)), native.jsonKey);
    lua_pop(L, 1);
    EXPECT_EQ(run("assert(rowLevel == " + std::to_string(native.limitLevel) + " and rowState == " +
                  std::to_string(native.state) + " and rowVersion == " + std::to_string(native.version) + ")"),
              "");
    EXPECT_NE(run("row.name = 'other'"), "") << "the key is read-only";
}

// The two numbers differ on purpose of the check: getKey answers nCubeId, 4001, while the script's
// cubeID reads nKey, 31. Swapping the two would fail.
TEST_F(GameClassesBindingTest, ACubeRowAnswersItsKeyAndHoldsTheFilesRow) {
    stCubeData cube{};
    cube.data.nCubeId = 4001;
    cube.data.nKey = 31;
    global("cube", &cube, "stCubeData");
    ASSERT_EQ(run("assert(cube:getKey() == 4001 and tolua.type(cube.data) == 'CUBE_DATA_INFO' and cube.data.cubeID == 31)"), "");
}

TEST_F(GameClassesBindingTest, ADiceEntryHoldsItsEnchantRowAndHandsOutItsAbilityData) {
    stDiceData dice;
    dice.enchantInfo.resellPriceRate = 5003;
    stDiceData bare;
    // The entry owns this data from here on; bare is left without any, so its accessor has to
    // answer nil.
    dice.abilityData.reset(new cFullData_struct<_DICE_ABILITY>());
    global("dice", &dice, "stDiceData");
    global("bare", &bare, "stDiceData");
    ASSERT_EQ(run("assert(dice.enchantInfo.resellPriceRate == 5003)\n"
                  "assert(tolua.type(dice.abilityData) == 'cFullData_struct<DICE_ABILITY>')\n"
                  "assert(bare.abilityData == nil)\nability = dice.abilityData"),
              "");
    lua_getglobal(L, "ability");
    // Comparing addresses shows that the script was handed the entry's own data and not a copy.
    EXPECT_EQ(tolua_tousertype(L, -1, nullptr), static_cast<void*>(dice.abilityData.get()));
    lua_pop(L, 1);
    // The right-hand side is nil, so an accepted assignment could have emptied the owner; the
    // pointer is checked again afterwards.
    EXPECT_NE(run("dice.abilityData = bare.abilityData"), "") << "the owned data is not replaced from a script";
    EXPECT_NE(dice.abilityData.get(), nullptr);
}

TEST_F(GameClassesBindingTest, TheParadeCarMoveFormsAreChosenByTheirArguments) {
    STORYMODE::CRoomClient room;
    // The board is built on the room, so the room is declared first and destroyed last. It is
    // pushed under its base type, and the calls still reach the overrides because they are
    // virtual.
    ParadeBoard board(room);
    global("board", &board, "STORYMODE::CBoardProcessClient");
    // The step count is cut to a whole number, so 2.9 arrives as 2. The text argument raises no
    // error and is logged as 0, like the call without arguments.
    ASSERT_EQ(run("board:ParadeCarMove()\nboard:ParadeCarMove(4)\nboard:ParadeCarMove(2.9)\n"
                  "board:ParadeCarMove('x')"),
              "");
    EXPECT_EQ(board.moves, (std::vector<int>{0, 4, 2, 0})) << "a text fits no step count: the first form runs";
}

TEST_F(GameClassesBindingTest, TheDiceCellsAccessorPairsReachItsKindAndIds) {
    LooseDiceItem item, copy;
    // The kind is set natively on one cell only, so the other can get it solely through the
    // script's getter and setter.
    item.setInventoryType(DICE_INVENTORY_TYPE(2));
    global("item", &item, "cMyItemDiceItem");
    global("copy", &copy, "cMyItemDiceItem");
    // The kind is an enumeration the binding passes as a user value.
    ASSERT_EQ(run("copy:setInventoryType(item:getInventoryType())\n"
                  "item:setItemUID(int64(41))\nitem:setOwnedUID(int64(9000000000))\n"
                  "assert(tolua.type(item:getItemUID()) == '__int64' and tolua.type(item:GetOwnedUID()) == '__int64')\n"
                  "copy:setItemUID(item:getItemUID())\ncopy:setOwnedUID(item:GetOwnedUID())"),
              "");
    // The ids made the same trip: each box returned by a getter went straight into the other
    // cell's setter. 9000000000 exceeds 32 bits, so a narrowed step on the way would show.
    EXPECT_EQ(copy.getKind(), DICE_INVENTORY_TYPE(2));
    EXPECT_EQ(item.getItemId(), 41);
    EXPECT_EQ(copy.getItemId(), 41);
    EXPECT_EQ(copy.getOwnedUid(), 9000000000LL);
}
