// @file Tests of members bound from their readings, through the real Lua interpreter: the ping meter's result
// callback, the table holders' member-count, row-count and clan rank reward lookups, the relayed message's
// bytes, the story engine's first-purchase flag, the tamper check, the lobby's social-point queue step, the token
// strip's repeated init, the dice cell's list and the cube-inventory box handler.
#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/ClientItemRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "host/render/Q7FileUtils.h"
#include "items/cMyItemDiceInventory.h"
#include "items/magicBeanLayer.h"
#include "items/rotationTokenListScroll.h"
#include "lobby/cLobbyScene.h"
#include "net/cPingMessage.h"
#include "rules/TarnelItemManager.h"
#include "script/binding/lua_Gfx2d.h"
#include "story/CBoardProcessClient.h"
#include "story/CNetworkManager.h"
#include "story/CRoomClient.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/create_func.h"
#include "support/ScopedTempDir.h"
#include "text/cUtil.h"

namespace {

/// A folder served as the renderer's resource path, so "Data/<name>" reads the records written here.
class DataRoot {
public:
    DataRoot() {
        ::mkdir(m_dir.file("Data").c_str(), 0755);
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((m_dir.path() + "/").c_str());
    }
    ~DataRoot() { Q7FileUtils::ResetForTest(); }
    DataRoot(const DataRoot&) = delete;
    DataRoot& operator=(const DataRoot&) = delete;
    template <class T>
    void write(const std::string& name, const std::vector<T>& rows) {
        std::ofstream(m_dir.file("Data/" + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size() * sizeof(T)));
    }

private:
    testsupport::ScopedTempDir m_dir{"readmembers"};
};

class ReadMembersBindingTest : public luatest::LuaBindingTest {
protected:
    ReadMembersBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    std::string eval(const std::string& expression) { return luatest::evalText(L, expression); }
};

}  // namespace

// The ping meter's one function field is its result callback: a script's function receives the average, nil
// removes it, anything else is refused.
TEST_F(ReadMembersBindingTest, ThePingMetersContinueFunctionReceivesTheAverage) {
    cPingMessage ping;
    global("ping", &ping, "cPingMessage");
    ASSERT_EQ(run("got = nil\nping:setOpenCommandContinueFunc(function(ms) got = ms end)"), "");
    ping.reportResult(42);
    EXPECT_EQ(eval("got"), "42");
    ASSERT_EQ(run("ping:setOpenCommandContinueFunc(nil)\ngot = nil"), "");
    ping.reportResult(7);
    EXPECT_EQ(eval("got"), "nil") << "no callback after nil";
    EXPECT_NE(run("ping:setOpenCommandContinueFunc(3)"), "");
}

// The chest-key rows keyed by the member count (the first in file order), the loaded character collections
// counted, and the clan rank rewards by index and by the band holding a rank.
TEST_F(ReadMembersBindingTest, TableLookupsByMemberCountRowCountAndRankBand) {
    DataRoot data;
    data.write<_stFamilyGetChestKeyData>("GetChestKey.dat", {{4, 0, 1, 3}, {2, 0, 1, 7}, {4, 1, 1, 9}});
    std::vector<_stCharacterCollectionBase> collections(3);
    for (int i = 0; i < 3; ++i) {
        collections[static_cast<size_t>(i)].nGroupIndex = 10 + i;
        collections[static_cast<size_t>(i)].nOnOff = i == 1 ? 0 : 1;  // an "off" row is not loaded
        collections[static_cast<size_t>(i)].nOutput = i;
    }
    data.write("CharacterCollectionBase.dat", collections);
    std::vector<FAMILY_RANK_REWARD_INFO> bands(18);
    for (int i = 0; i < 18; ++i) {
        bands[static_cast<size_t>(i)].minRank = i * 10 + 1;
        bands[static_cast<size_t>(i)].maxRank = i == 17 ? -1 : i * 10 + 10;
        bands[static_cast<size_t>(i)].familyRingValue = 100 - i;
    }
    std::strcpy(bands[2].rewardString, "fr_third");
    data.write("FamilyRankReward.dat", bands);

    cDataFileManager files;
    TarnelItemManager items;
    global("files", &files, "cDataFileManager");
    global("items", &items, "TarnelItemManager");
    EXPECT_EQ(eval("files:GetCharacterColloectionMaxSize()"), "0") << "nothing loaded";
    EXPECT_EQ(eval("files:GetFamilyGetChestKeyDataByMemberCount(4)"), "nil");
    ASSERT_EQ(eval("files:LoadFamilyGetChestKeyData('Data/GetChestKey.dat')"), "true");
    ASSERT_EQ(eval("files:LoadCharaterCollection('Data/CharacterCollectionBase.dat')"), "true");
    ASSERT_EQ(eval("items:LoadFamilyRankReward('Data/FamilyRankReward.dat')"), "true");

    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"files:GetFamilyGetChestKeyDataByMemberCount(4).gettingCount", "3"},  // the first of two rows
        {"files:GetFamilyGetChestKeyDataByMemberCount(2).gettingCount", "7"},
        {"files:GetFamilyGetChestKeyDataByMemberCount(3)", "nil"},
        {"files:GetChestKey(1, 1).gettingCount", "9"},  // the record reads as its bound type
        {"files:GetCharacterColloectionMaxSize()", "2"},
        {"items:GetFamilyRankRewad(0).familyRingValue", "100"},
        {"items:GetFamilyRankRewad(17).minRank", "171"},
        {"items:GetFamilyRankRewad(2).rewardString", "fr_third"},
        {"items:GetFamilyRankRewad(18)", "nil"},
        {"items:GetFamilyRankRewad(-1)", "nil"},
        {"items:GetFamilyRankRewadPro(1).familyRingValue", "100"},
        {"items:GetFamilyRankRewadPro(10).familyRingValue", "100"},  // the band's upper end
        {"items:GetFamilyRankRewadPro(11).familyRingValue", "99"},
        {"items:GetFamilyRankRewadPro(25).rewardString", "fr_third"},
        {"items:GetFamilyRankRewadPro(5000).familyRingValue", "83"},  // the last band has no upper end
        {"items:GetFamilyRankRewadPro(0)", "nil"},
    };
    for (const auto& row : cases) EXPECT_EQ(eval(row.expression), row.expected) << row.expression;
}

// The relayed message reads as a text of the entry's whole length, zero bytes included, and a script cannot
// write through it; SetData changes what it reads.
TEST_F(ReadMembersBindingTest, ThePacketsBytesReadAsATextOfItsLength) {
    const char bytes[] = {'\x10', 0, 0, 0, 'a', 0, 'b', '\xff'};
    STORYMODE::CPacketQueue packet(bytes, sizeof bytes, 30023);
    global("packet", &packet, "STORYMODE::CPacketQueue");
    EXPECT_EQ(eval("#packet.m_lpData"), "8");
    EXPECT_EQ(eval("table.concat({string.byte(packet.m_lpData, 1, -1)}, ',')"), "16,0,0,0,97,0,98,255");
    EXPECT_NE(run("packet.m_lpData = 'xyz'"), "") << "read-only";
    ASSERT_EQ(run("packet:SetData('xy', 2)"), "");
    EXPECT_EQ(eval("packet.m_lpData"), "xy");
    EXPECT_EQ(packet.getSize(), 2);
}

// The story engine's first-purchase flag stores and answers, and the engine's clear resets it.
TEST_F(ReadMembersBindingTest, TheStoryEnginesFirstBuyFlagIsStoredAndCleared) {
    STORYMODE::CRoomClient room;
    STORYMODE::CBoardProcessClient* board = room.GetBoardProcessClient();
    global("board", board, "STORYMODE::CBoardProcessClient");
    EXPECT_EQ(eval("board:getFirstBuyFlag()"), "false");
    ASSERT_EQ(run("board:setFirstBuyFlag(true)"), "");
    EXPECT_TRUE(board->getFirstBuyFlag());
    EXPECT_EQ(eval("board:getFirstBuyFlag()"), "true");
    board->ClearBoardProcessClient();
    EXPECT_EQ(eval("board:getFirstBuyFlag()"), "false");
}

// A process status names its tracer on the "TracerPid:" line; 0, a missing line or no digits name none.
TEST(AppFalsification, TheStatusTracerLineDecides) {
    const struct {
        const char* status;
        bool traced;
    } cases[] = {
        {"Name:\tgame\nTracerPid:\t0\nUid:\t0\n", false},
        {"Name:\tgame\nTracerPid:\t4711\nUid:\t0\n", true},
        {"TracerPid:\t00\n", false},
        {"TracerPid: 12", true},  // last line, no newline
        {"TracerPid:\t\n", false},
        {"Name:\tTracerPid:\t5\n", false},  // only at the start of a line
        {"", false},
    };
    for (const auto& row : cases) EXPECT_EQ(cUtil::IsTracedStatus(row.status), row.traced) << row.status;
}

// From a script the check answers for this process: not traced; a child traced by its parent reports it.
TEST_F(ReadMembersBindingTest, TheTamperCheckAnswersWhetherTheProcessIsTraced) {
    EXPECT_EQ(eval("cUtil:DetectAppFalsification()"), "false");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(2);
        _exit(cUtil::DetectAppFalsification() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "tracing is not allowed here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the traced child sees its tracer";
}

// One step of the social-point queue takes the oldest entry and answers its kind; an empty queue answers -1.
TEST_F(ReadMembersBindingTest, TheLobbysSocialPointStepTakesTheOldestEntry) {
    gfx::RefPtr<cLobbyScene> lobby(cLobbyScene::node());
    ASSERT_TRUE(lobby);
    global("lobby", lobby.get(), "cLobbyScene");
    ASSERT_EQ(run("lobby:PushSpData(3, 40)\nlobby:PushSpData(5, 60)"), "");
    EXPECT_EQ(eval("lobby:procSPointExpType()"), "3");
    EXPECT_EQ(lobby->getSpDataCount(), 1u);
    EXPECT_EQ(eval("lobby:procSPointExpType()"), "5");
    EXPECT_EQ(eval("lobby:procSPointExpType()"), "-1");
    EXPECT_EQ(lobby->getSpDataCount(), 0u);
}

// The strip's init from a script on a built strip builds nothing more and answers what its build answered.
TEST_F(ReadMembersBindingTest, TheTokenStripsInitKeepsItsFirstBuild) {
    gfx::RefPtr<rotationTokenListScroll> strip(rotationTokenListScroll::create(4, 500));
    ASSERT_TRUE(strip);
    const size_t children = strip->getChildrenCount();
    global("strip", strip.get(), "rotationTokenListScroll");
    EXPECT_EQ(eval("strip:init('spr/CharacterSelect.q7spr', 'select_before', nil)"), "true");
    EXPECT_EQ(strip->getChildrenCount(), children);
    EXPECT_EQ(strip->getScreen(), nullptr) << "no screen over a bare strip";
    EXPECT_EQ(strip->getEntryCount(), 4);
}

// The dice cell's list is the frame its commands go to; nil detaches it. An object of an unrelated class is refused
// (as self too), one known by a base of the class is taken.
TEST_F(ReadMembersBindingTest, TheDiceCellsInventoryIsItsFrame) {
    gfx::RefPtr<CCQ7ScrollLayerEx> scroll(CCQ7ScrollLayerEx::createScrollLayer(0, gfx::Rect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(scroll);
    gfx::RefPtr<cMyItemDiceInventoryFrame> frame(
        create_func<cMyItemDiceInventoryFrame>::create(DICE_INVENTORY_TYPE_LIST, scroll.get()));
    gfx::RefPtr<cMyItemDiceItem> cell(cMyItemDiceItem::node());
    ASSERT_TRUE(frame && cell);
    global("cell", cell.get(), "cMyItemDiceItem");
    global("frame", frame.get(), "cMyItemDiceInventoryFrame");
    ASSERT_EQ(run("cell:setInventory(frame)"), "");
    EXPECT_EQ(cell->getFrame(), frame.get());
    ASSERT_EQ(run("cell:setInventory(nil)"), "");
    EXPECT_EQ(cell->getFrame(), nullptr);

    EXPECT_NE(run("cell:setInventory(cell)").find("cMyItemDiceInventoryFrame expected, got cMyItemDiceItem"),
              std::string::npos);
    EXPECT_NE(run("cell.setInventory(frame, frame)").find("cMyItemDiceItem expected"), std::string::npos);
    EXPECT_EQ(cell->getFrame(), nullptr);
    global("node", frame.get(), "gfx::Node");
    ASSERT_EQ(run("cell:setInventory(node)"), "");
    EXPECT_EQ(cell->getFrame(), frame.get());
}

// An object known by a base or by an engine class is taken by its own class: a plain layer (or a value of the
// engine) passed as a slot is refused before the method reads its bytes as a slot's; a slot known by a base passes.
TEST_F(ReadMembersBindingTest, AnObjectIsTakenOnlyAsAClassItIs) {
    gfx::RefPtr<CCQ7UILayerEx> plain(create_func<CCQ7UILayerEx>::create());
    gfx::RefPtr<magicBeanSlotLayer> slot(create_func<magicBeanSlotLayer>::create());
    ASSERT_TRUE(plain && slot);
    gfx::Vec2 point(1.0f, 2.0f);
    const struct {
        void* object;
        const char* heldAs;
        const char* error;  ///< "" when the call is taken
    } cases[] = {
        {plain.get(), "CCQ7UILayerEx", "magicBeanSlotLayer expected, got CCQ7UILayerEx"},
        {plain.get(), "gfx::Node", "magicBeanSlotLayer expected, got gfx::Node"},
        {plain.get(), "gfx::Layer", "magicBeanSlotLayer expected, got gfx::Layer"},
        {&point, "gfx::Vec2", "magicBeanSlotLayer expected, got gfx::Vec2"},
        {slot.get(), "CCQ7UILayerEx", ""},
        {slot.get(), "gfx::Node", ""},
        {slot.get(), "magicBeanSlotLayer", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldAs);
        global("object", c.object, c.heldAs);
        expectCalls({{"magicBeanSlotLayer.updateState(object)", c.error}});
    }
    EXPECT_EQ(eval("magicBeanSlotLayer.getState(object)"), std::to_string(slot->getState()));
}

// The data of a refresh is read as the class its kind carries: nil or a mail for a mail received, nil only for a
// kind that carries none from a script; a layer passed as a mail is refused before a view reads it as one.
TEST_F(ReadMembersBindingTest, TheDataOfARefreshIsAnObjectOfTheClassItsKindCarries) {
    ASSERT_EQ(run("view = cQ7UiLayer:create()\nui = view.__cUiInterface__\nlayer = CCQ7Layer:create()\n"
                  "mail = cMailBoxInfo:new()"),
              "");
    expectCalls({
        {"ui:refresh(VantorDataMailBoxItem, layer)", "argument #3: cMailBoxInfo expected, got CCQ7Layer"},
        {"ui:refresh(VantorDataMailboxDidEndReceive, mail)",
         "argument #3: MailboxReceiveInfo expected, got cMailBoxInfo"},
        {"ui:refresh(VantorDataShopLock, mail)", "argument #3: a refresh of kind 39 takes no data from a script"},
        {"ui:refresh(VantorDataMailBoxItem, 'mail')", "argument #3: cMailBoxInfo expected, got string"},
        {"ui:refresh(VantorDataMailBoxItem, nil)", ""},
        {"ui:refresh(VantorDataMailBoxItem, mail)", ""},
        {"ui:refreshAll(VantorDataAll)", ""},
    });
    EXPECT_EQ(run("mail:delete()"), "");
}

// A callback (a function type) takes nil or a Lua function, never an object; a list of pointers, an item row and a
// JSON value are checked as any object: nil taken by value, or an object of another class, raises a Lua error
// before native code uses it as one.
TEST_F(ReadMembersBindingTest, CallbacksTakeFunctionsListsItemRowsAndJsonValuesAreCheckedAsObjects) {
    gfx::RefPtr<magicBeanSlotLayer> slot(create_func<magicBeanSlotLayer>::create());
    ASSERT_TRUE(slot);
    global("slot", slot.get(), "magicBeanSlotLayer");
    ASSERT_EQ(run("policy = CCQ7UILayer.CMetaInfo.CPolicyInfo:new()"), "");
    expectCalls({
        {"cPlayBar:checkHurdle(nil)", ""},
        {"cPlayBar:checkHurdle(function() end)", ""},
        {"cPlayBar:checkHurdle(slot)", "argument #2: a function or nil expected, got userdata"},
        {"cInventory:SortSkillItem(slot, 0)", "argument #2: std::vector<cSkillItem*> expected, got magicBeanSlotLayer"},
        {"cInventory:SortSkillItem(nil, 0)", ""},
        {"cUtil:GetIAPProductID(slot)", "argument #2: ITEM_INFO expected, got magicBeanSlotLayer"},
        {"assert(cUtil:GetIAPProductID(nil) == nil)", ""},
        {"policy:Add(slot)", "argument #2: cJSON expected, got magicBeanSlotLayer"},
        {"policy:Add(nil)", ""},
    });
    EXPECT_EQ(run("policy:delete()"), "");
}
