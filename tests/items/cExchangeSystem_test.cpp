// @file Tests of the collection exchange manager: order and switch, the seen-entries file, reward notices.
#include "items/cExchangeSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ExchangeFixture.h"
#include "core/cCallTrace.h"
#include "data/cExchangeInfo.h"
#include "items/V49ChestOpenPopup.h"
#include "script/CScriptMgr.h"
#include "ui/cPopUpManager.h"

using itemstest::ExchangeFixture;
using itemstest::ExchangeRow;

namespace {

// Returns the file's raw bytes; binary mode keeps the platform from translating line ends, which
// could alter keyed ids. A file that cannot be opened gives an empty string, so a comparison with
// expected bytes fails instead of crashing.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds the four bytes by shifting, low byte first, so the result does not depend on the byte
// order of the machine running the test. For example 0x01020304 becomes 04 03 02 01.
std::string Le32(uint32_t v) {
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    // The length is given explicitly because a zero byte may occur anywhere and would end the
    // string early if it were read as C text.
    return std::string(bytes, 4);
}

class ExchangeSystemTest : public ExchangeFixture {
protected:
    /// Entries 10..14: 10 and 11 complete (sort 1 and 5), 12 partly (sort 9), 13 and 14 empty with sort 3
    /// (a tie), 15 an item exchange, complete.
    void addStandardRows() {
        // Row 14 goes in before row 13, so a list that shows 13 first must have been ordered by id
        // and not by insertion.
        for (const ExchangeRow& row : {ExchangeRow{10, 1}, ExchangeRow{11, 5}, ExchangeRow{12, 9}, ExchangeRow{14, 3},
                                       ExchangeRow{13, 3}, ExchangeRow{15, 2, 2}})
            addRow(row);
        // A count of 2 is enough to complete entry 10, while 1 leaves entry 12 partly filled.
        // Entries 13 and 14 get no count at all, which leaves them in the lowest state of the set.
        setCollected(10, 2);
        setCollected(11, 3);
        setCollected(12, 1);
        setCollected(15, 2);
    }
};

TEST_F(ExchangeSystemTest, SwitchedOnEntriesGoByStateThenSortNumberThenId) {
    addStandardRows();
    exchange()->init();
    // Within a state the higher sort number comes first: 11, 15 and 10 are complete with sorts 5,
    // 2 and 1. Entry 12 has the highest sort of all, 9, yet follows them because it is in state 3.
    // Entries 13 and 14 share sort 3, so the lower id leads.
    EXPECT_EQ(onList(), (std::vector<int>{11, 15, 10, 12, 13, 14})) << "state 4 before 3 before 2; ties by id";
    EXPECT_EQ(exchange()->getStateRewardCount(), 3);
    EXPECT_EQ(exchange()->getStateRewardCountWithGroup(1), 3) << "both groups, whatever the group asked";
    EXPECT_EQ(exchange()->getStateRewardCountWithGroup(2), 3);
    EXPECT_TRUE(exchange()->isHasNewItem());
    EXPECT_TRUE(exchange()->checkExchangeMaterial(20001, 0));
    std::map<int, cExchangeInfo*> materials;
    exchange()->getExchangeMaterialList(20001, 0, materials);
    ASSERT_EQ(materials.size(), 6u);
    // The map is keyed by position and not by entry id: key 0 holds 11, the head of the ordered
    // list above.
    EXPECT_EQ(materials.at(0)->getUID(), 11);
    EXPECT_EQ(exchange()->getExchangeGroup(15), 2);
    EXPECT_EQ(exchange()->getExchangeGroup(99), -1);

    setExchangeSwitch(false);
    // Starts with a dummy element so that a list left alone can be told apart from one that was
    // cleared.
    std::vector<int> untouched{7};
    exchange()->getOnUIDList(untouched);
    EXPECT_EQ(untouched, std::vector<int>{7}) << "switch 47 off: the list is left as it was";
    EXPECT_EQ(exchange()->getStateRewardCountWithGroup(1), 0);
    EXPECT_FALSE(exchange()->isHasNewItem());
    EXPECT_FALSE(exchange()->checkExchangeMaterial(20001, 0));
    // The six entries collected while the switch was on are still in the map; without this the
    // check below could trip over them.
    materials.clear();
    exchange()->getExchangeMaterialList(20001, 0, materials);
    EXPECT_TRUE(materials.empty());
}

TEST_F(ExchangeSystemTest, TheSeenFileIsNamedAndFilledWithTheKeyedIds) {
    addRow({10, 1});
    addRow({11, 5});
    // One piece moves 11 to state 3 while 10 stays in state 2, and 11 also has the higher sort
    // number, so 11 comes first in the list and in the file.
    setCollected(11, 1);
    exchange()->init();
    EXPECT_EQ(exchange()->getFile(), seenFile());
    EXPECT_TRUE(exchange()->getHasNewUID()) << "no file: every switched-on entry is new";
    const uint32_t key = cExchangeSystem::kFileKey;
    // The file has no header or count: it is one four-byte value per entry, the id XORed with the
    // key, so two entries make eight bytes.
    EXPECT_EQ(ReadBytes(seenFile()), Le32(11u ^ key) + Le32(10u ^ key)) << "list order, little-endian, keyed";

    exchange()->checkNewUID();
    EXPECT_FALSE(exchange()->getHasNewUID()) << "nothing changed since the last look";

    // A file with one id, then a stray byte: 11 is seen, 10 is new; the remainder is ignored.
    {
        // The inner block closes the stream before loadOnList reads the file; otherwise the five
        // bytes could still sit in the stream's buffer. Truncating drops the two ids that init()
        // stored.
        std::ofstream out(seenFile(), std::ios::binary | std::ios::trunc);
        out << Le32(11u ^ key) << '\x7f';
    }
    std::set<int> seen;
    exchange()->loadOnList(seen);
    EXPECT_EQ(seen, std::set<int>{11});
    exchange()->checkNewUID();
    EXPECT_TRUE(exchange()->getHasNewUID());
}

TEST_F(ExchangeSystemTest, EventRecordsMapOnceAndEventEntriesIgnoreServerRecords) {
    // Row 20 spells out all six fields and is the event exchange; row 21 relies on the defaults
    // and accepts server records.
    addRow({20, 1, 1, 2, 3, 1});
    addRow({21, 1});
    exchange()->init();
    ASSERT_NE(exchange()->getExchangeInfo(20), nullptr);
    EXPECT_TRUE(exchange()->getExchangeInfo(20)->isEventExchange());

    stNewCollection record;
    record.collectUID = 20;
    record.complete = 9;
    exchange()->setServerInfo(record);
    EXPECT_EQ(exchange()->getExchangeInfo(20)->getServerInfo().complete, 0) << "an event entry keeps no server record";
    // The same record is reused with another id, so complete is still 9. This call takes the
    // pointer overload, the one above the reference overload.
    record.collectUID = 21;
    exchange()->setServerInfo(&record);
    EXPECT_EQ(exchange()->getExchangeInfo(21)->getServerInfo().complete, 9);
    exchange()->setServerInfo(nullptr);

    _EVENT_INFO_CL first{};
    _EVENT_INFO_CL second{};
    const int64_t seqs[] = {501, 502};
    const int32_t id = 20;
    // The sequence number fills the first eight bytes and the entry id sits at byte 591. That
    // offset is not a multiple of four, so the values are copied with memcpy instead of being
    // written through a typed pointer.
    std::memcpy(&first, &seqs[0], 8);
    std::memcpy(&second, &seqs[1], 8);
    std::memcpy(reinterpret_cast<uint8_t*>(&first) + 591, &id, 4);
    std::memcpy(reinterpret_cast<uint8_t*>(&second) + 591, &id, 4);
    global()->getInventory()->AddEventInfo(&first);
    global()->getInventory()->AddEventInfo(&second);
    // Both events carry id 20 but different sequence numbers, so the second call meets an id that
    // is already mapped and must leave 501 in place. The null call must simply return.
    exchange()->insertEventSeq(&first);
    exchange()->insertEventSeq(&second);
    exchange()->insertEventSeq(nullptr);
    const _EVENT_INFO_CL* event = exchange()->getEvent(20);
    ASSERT_NE(event, nullptr);
    int64_t seq = 0;
    std::memcpy(&seq, event, 8);
    EXPECT_EQ(seq, 501) << "the first event of an id wins";
    EXPECT_EQ(exchange()->getEvent(21), nullptr);
    global()->getInventory()->ClearEventInfo();
}

TEST_F(ExchangeSystemTest, TheFirstEntryTurningCompleteIsAnnouncedWhereTheSceneAllows) {
    loadTexts({{"s6131", "Ready!"}, {"s6191", "Ready after the game!"}});
    addRow({10, 1});
    addRow({11, 2});
    exchange()->init();
    // The counts are raised after init(), so both entries start out incomplete and updateWithUID
    // sees them turn complete. Raising them earlier would leave no change to announce.
    setCollected(10, 2);
    setCollected(11, 2);
    exchange()->updateWithUID(10, true);
    exchange()->updateWithUID(11, true);
    exchange()->updateWithUID(99, true);
    EXPECT_EQ(exchange()->getPendingRewardUID(), 10) << "the first one stays pending";

    cCallTrace::clear();
    // Showing the notice uses up the pending id: it moves to LastRewardUID and the pending slot
    // returns to -1.
    exchange()->showNewRewardPopup();
    EXPECT_EQ(exchange()->LastRewardUID(), 10);
    EXPECT_EQ(exchange()->getPendingRewardUID(), -1);
    EXPECT_TRUE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(Ready!)"));

    // An entry that left state 4 before its notice: dropped, but it is still the last notice.
    exchange()->updateWithUID(11, false);
    // Entry 10 drops out of state 4, completes again and so becomes pending, then drops out once
    // more before the notice is shown.
    setCollected(10, 0);
    exchange()->updateWithUID(10, false);
    setCollected(10, 2);
    exchange()->updateWithUID(10, true);
    setCollected(10, 0);
    exchange()->updateWithUID(10, false);
    cCallTrace::clear();
    exchange()->showNewRewardPopup();
    EXPECT_EQ(exchange()->LastRewardUID(), 10);
    EXPECT_FALSE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox"));

    // In the result scene the other text; with switch 47 off nothing moves.
    registerRecording({SCENE_GAMERESULT});
    showScene(SCENE_GAMERESULT);
    setCollected(10, 2);
    exchange()->updateWithUID(10, true);
    setExchangeSwitch(false);
    exchange()->showNewRewardPopup();
    EXPECT_EQ(exchange()->getPendingRewardUID(), 10);
    setExchangeSwitch(true);
    // The notice list is static and outlives a single call, so it is emptied before the next
    // notice is requested.
    cRollNoticeBox::s_deqRollNoticeDataList.clear();
    exchange()->showNewRewardPopup();
    EXPECT_TRUE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(Ready after the game!)"));
}

TEST_F(ExchangeSystemTest, TheEventSlideShowsKeepsOrDropsItsText) {
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    CScriptMgr* scripts = new CScriptMgr();
    // This flag is what makes a tutorial count as running; it is cleared again below so that the
    // later refusals have other causes.
    scripts->SetUseOutGameScript(true);
    EXPECT_FALSE(exchange()->DotoShowPopupEventSlide("a")) << "a tutorial runs";
    scripts->SetUseOutGameScript(false);
    EXPECT_FALSE(exchange()->DotoShowPopupEventSlide(nullptr));
    CONTENTS_NOTICE_LIMIT_LEVEL = 5;
    EXPECT_FALSE(exchange()->DotoShowPopupEventSlide("a")) << "below the notice level";
    EXPECT_EQ(navigation->peekSceneOptionData(1002), "") << "and nothing kept for later";
    CONTENTS_NOTICE_LIMIT_LEVEL = 0;

    // A scene that shows no rolling notice: kept while the popup queue exists, the later text replacing it.
    registerRecording({SCENE_CHARCREATE});
    showScene(SCENE_CHARCREATE);
    // The result is true although the text is neither shown nor kept, so a caller cannot read it
    // as proof that the player will see the notice.
    EXPECT_TRUE(exchange()->DotoShowPopupEventSlide("dropped"));
    EXPECT_EQ(navigation->peekSceneOptionData(1002), "") << "no popup queue: not kept";
    cPopUpManager* queue = new cPopUpManager();
    cSingleton<cPopUpManager>::setInstance(queue);
    EXPECT_TRUE(exchange()->DotoShowPopupEventSlide("first"));
    EXPECT_TRUE(exchange()->DotoShowPopupEventSlide("second"));
    EXPECT_EQ(navigation->peekSceneOptionData(1002), "second");
    exchange()->AutoCompleteEventShowPopup();
    EXPECT_EQ(navigation->peekSceneOptionData(1002), "second") << "still a scene without rolling notices";

    showScene(SCENE_LOBBY);
    cCallTrace::clear();
    exchange()->AutoCompleteEventShowPopup();
    EXPECT_TRUE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(second)"));
    EXPECT_EQ(navigation->peekSceneOptionData(1002), "") << "taken";
    cSingleton<cPopUpManager>::purgeSharedClass();
    scripts->release();
}

TEST_F(ExchangeSystemTest, RewardPopupsHoldTheNoticeUntilTheyClose) {
    loadTexts({{"s6131", "Ready!"}});
    addRow({10, 1, 2});
    exchange()->init();
    EXPECT_TRUE(exchange()->getIsShowNewRewardPopup());
    // Adds one popup at a time and removes it again, so a failure points to the tag that was
    // printed.
    for (int tag : {596, 58, 59, 60, 61}) {
        gfx::Node* popup = gfx::Node::create();
        popups()->addChild(popup, 0, tag);
        EXPECT_FALSE(exchange()->getIsShowNewRewardPopup()) << tag;
        popups()->removeChild(popup, true);
    }
    struct Reveal : V49ChestOpenPopup {} reveal;
    // isAlive is a static pointer, here to a local object, and has to be reset before that object
    // goes out of scope.
    V49ChestOpenPopup::isAlive = &reveal;
    EXPECT_FALSE(exchange()->getIsShowNewRewardPopup()) << "while a reveal is alive";
    V49ChestOpenPopup::isAlive = nullptr;

    exchange()->SetChestOpenAfterShowReward(10);
    setCollected(10, 2);
    cCallTrace::clear();
    // Entry 10 completed after init(), so the change is noticed inside this call: it re-evaluates
    // the entry, shows the notice and clears the stored id.
    exchange()->OnShowNewRewardPopup(nullptr);
    EXPECT_EQ(exchange()->GetChestOpenAfterShowReward(), -1);
    EXPECT_EQ(exchange()->LastRewardUID(), 10) << "the group was re-evaluated with the remembering flag";
    EXPECT_TRUE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(Ready!)"));

    exchange()->SetChestOpenAfterShowReward(77);
    exchange()->OnShowNewRewardPopup(nullptr);
    EXPECT_EQ(exchange()->GetChestOpenAfterShowReward(), -1) << "an unknown entry is forgotten too";
}

TEST_F(ExchangeSystemTest, AnExchangeHeldBackByATutorialIsAnnouncedWhenTheLastTutorialCloses) {
    loadTexts({{"s6131", "Ready!"}});
    addRow({10, 1});
    exchange()->init();
    setCollected(10, 2);
    CScriptMgr* scripts = new CScriptMgr();
    // The reserved id is set while the tutorial flag is on; closing the script is what releases
    // the notice.
    scripts->SetUseOutGameScript(true);
    scripts->m_iReserveExchangeID = 10;
    cCallTrace::clear();
    scripts->CloseScript(false);
    EXPECT_EQ(exchange()->LastRewardUID(), 10) << "the group was re-evaluated with the remembering flag";
    EXPECT_TRUE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(Ready!)"));
    EXPECT_EQ(scripts->m_iReserveExchangeID, -1);

    scripts->m_iReserveExchangeID = 77;
    scripts->CloseScript(false);
    EXPECT_EQ(scripts->m_iReserveExchangeID, -1) << "an unknown entry is forgotten";
    scripts->release();
}

}  // namespace
