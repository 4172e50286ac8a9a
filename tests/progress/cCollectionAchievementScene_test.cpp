// @file Tests of the collections scene: its messages from bytes (started and not, short bodies), the landmark
// notice gate and texts, the group rules and paging ends, Back and the zoom toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "data/cPlayer.h"
#include "host/engine/Node.h"
#include "lobby/cGNBManager.h"
#include "net/CCommMsg.h"
#include "support/ShownPlayBar.h"

namespace {

using nettest::Fields;

/// Records the events the scene tells, with value 0 and 1 at that moment.
class EventProbe : public gfx::Node, public cObserverInterface {
public:
    void onNotify(int event, gfx::Node*) override {
        // The values are copied while the event is being told, because the scene reuses the same
        // slots for later events. Without a subject both are logged as 0.
        auto* subject = dynamic_cast<cSubjectInterface*>(getSubject());
        seen.push_back(std::to_string(event) + ":" + std::to_string(subject ? subject->getArrData(0) : 0) + ":" +
                       std::to_string(subject ? subject->getArrData(1) : 0));
    }
    std::vector<std::string> seen;  ///< "event:value0:value1"
};

class CollectionSceneTest : public collectiontest::CollectionFixture {
protected:
    void TearDown() override {
        // The test's reference to the probe is dropped before the base fixture's own teardown
        // runs.
        probe = nullptr;
        CollectionFixture::TearDown();
    }
    /// A probe registered with the scene (last in its list).
    EventProbe* listen() {
        probe = gfx::RefPtr<EventProbe>(new EventProbe());
        // The new node starts with one reference and RefPtr adds its own. Giving back the first
        // leaves the fixture's pointer as the test's single owner.
        probe->release();
        scene()->addObserver(probe.get());
        return probe.get();
    }
    gfx::RefPtr<EventProbe> probe;
};

// Builds a record with the cards in the slots from 0 upwards, in the given order. The list must
// fit the slot array, as its length is not checked.
stCharacterCollection Collection(int group, std::vector<int> cards, int buff = 0) {
    stCharacterCollection record;
    record.groupIndex = group;
    for (size_t i = 0; i < cards.size(); ++i) record.charStockId[i] = cards[i];
    record.buffOnOff = buff;
    return record;
}

TEST_F(CollectionSceneTest, MessagesUpdateTheStateWhetherTheSceneIsShownOrNot) {
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->getLandmarkGroups(), (std::vector<int>{5, 7, 9}));
    // Not started: the records are kept, no view is told.
    EventProbe* heard = listen();
    // The list starts with a 16-bit count, followed by that many records of achievement, landmark,
    // state and count.
    receive(25119, Fields().u16(2).rec(Record(5, 11, 1, 4)).rec(Record(5, 12, 2, 5)));
    receive(25119, Fields().u16(1).rec(Record(7, 21, 1)));
    ASSERT_NE(global()->GetUserCollectionAchievement(5, 11), nullptr) << "a later list merges";
    EXPECT_EQ(global()->GetUserCollectionAchievement(5, 11)->nCount, 4);
    // The three numbers are the achievement, the landmark and its new state.
    receive(25121, Fields().i32(5).i32(11).i32(2));
    EXPECT_EQ(global()->GetUserCollectionAchievement(5, 11)->nState, 2);
    receive(25121, Fields().i32(5).i32(99).i32(2));  // no record: nothing changes
    EXPECT_EQ(global()->GetUserCollectionAchievement(5, 99), nullptr);
    receive(25189, Fields().u16(1).rec(Collection(3, {101, 102})));
    EXPECT_EQ(global()->getCountCharacterCollection(3), 2);
    EXPECT_TRUE(heard->seen.empty()) << "no book view: 25121 tells nobody";

    // 18067 sets two cards: event 6 for each (slot order) and no completion without the card count.
    receive(18067, Fields().rec(Collection(3, {101, 102, 104, 103})));
    // The collection already held 101 and 102, so only 104 and 103 are told, in the order of their
    // slots and not of their numbers. Unlike 25121, this message tells its observers although the
    // scene is not started.
    EXPECT_EQ(heard->seen, (std::vector<std::string>{"6:104:0", "6:103:0"}));
    heard->seen.clear();
    // 18068 with the player's record: the record replaces the own one; values 0 and 1 carry the switch.
    USERINFO info{};
    info.userUID = 4242;
    receive(18068, Fields().rec(Collection(3, {101, 102, 104, 103}, 1)).rec(info));
    EXPECT_EQ(global()->GetMyPlayerInfo()->getUserUid(), 4242);
    EXPECT_TRUE(global()->isCollectionBuffOn(3));
    receive(18068, Fields().rec(Collection(3, {101}, 0)));  // the player's record is optional
    // In "2:1:3" the event is 2, value 0 is the switch and value 1 the group. The second message
    // switches the buff of group 3 off again.
    EXPECT_EQ(heard->seen, (std::vector<std::string>{"2:1:3", "2:0:3"}));
    heard->seen.clear();
    receive(25120, Fields().i32(5));
    // The completion message carries a 5 that appears in neither value: 0 and 3 are still those of
    // the last switch event. An observer must not read them as belonging to event 8.
    EXPECT_EQ(heard->seen, (std::vector<std::string>{"8:0:3"}));
}

TEST_F(CollectionSceneTest, TheNamedHandlersReadAWholeMessageAndDropAShortOne) {
    ASSERT_NE(scene(), nullptr);
    setRecords({Record(5, 11, 1)});
    // The named handlers take the message with its header, unlike receive(), which is given the
    // body fields.
    scene()->OnReceiveAchievementLandmarkSetState(nettest::Plain(25121, Fields().i32(5).i32(11).i32(2).bytes()));
    EXPECT_EQ(global()->GetUserCollectionAchievement(5, 11)->nState, 2);
    // The cut leaves the header and 8 of the 12 body bytes, so the new state 3 is missing. Had the
    // handler applied it, the state would no longer be 2.
    scene()->OnReceiveAchievementLandmarkSetState(nettest::Plain(25121, Fields().i32(5).i32(11).i32(3).bytes())
                                                      .substr(0, CCommMsg::kHeaderSize + 8));
    // An empty string is shorter than the header itself, so the length must be checked before
    // anything is read.
    scene()->OnReceiveAchievementLandmarkSetState("");
    EXPECT_EQ(global()->GetUserCollectionAchievement(5, 11)->nState, 2) << "short bodies change nothing";
    scene()->OnReceiveCharacterCollectionList(
        nettest::Plain(25189, Fields().u16(1).rec(Collection(3, {101, 102})).bytes()));
    EXPECT_EQ(global()->getCountCharacterCollection(3), 2);
}

TEST_F(CollectionSceneTest, ShortBodiesAreDroppedWithNoChange) {
    setRecords({Record(5, 11, 1)});
    global()->insertCharacterCollectionInfo(Collection(3, {101}));
    EventProbe* heard = listen();
    USERINFO info{};
    info.userUID = 77;
    // The player's record of 18068 may be absent, but one that has begun must be complete. With
    // 100 bytes of it the whole message is dropped, including the collection in front, which would
    // have added a card and switched the buff on.
    const std::string partialInfo = Fields().rec(info).str().substr(0, 100);
    const struct {
        int id;
        Fields body;
    } rows[] = {
        {25119, Fields().u16(2).rec(Record(5, 11, 3))},                 // the second record is missing
        {25119, Fields().u8(1)},                                         // no count
        {25189, Fields().u16(1).zeros(35)},
        {25120, Fields().u16(5)},
        {25121, Fields().i32(5).i32(11)},
        {25122, Fields().i32(5).i32(11)},
        {18067, Fields().zeros(35)},
        {18068, Fields().rec(Collection(3, {101, 102}, 1)).bytes(partialInfo.data(), partialInfo.size())},
    };
    // With the limit at 0 the level gate is open, so the missing notice below is due to the short
    // body and not to the player's level.
    CONTENTS_NOTICE_LIMIT_LEVEL = 0;
    for (const auto& row : rows) {
        receive(row.id, row.body);
        // The checks follow each message, so a change made by one row cannot be hidden by a later
        // one.
        EXPECT_EQ(global()->GetUserCollectionAchievement(5, 11)->nState, 1) << row.id;
        EXPECT_EQ(global()->getCountCharacterCollection(3), 1) << row.id;
        EXPECT_FALSE(global()->isCollectionBuffOn(3)) << row.id;
    }
    EXPECT_NE(global()->GetMyPlayerInfo()->getUserUid(), 77);
    EXPECT_TRUE(heard->seen.empty());
    EXPECT_TRUE(cRollNoticeBox::s_deqRollNoticeDataList.empty());
    EXPECT_EQ(shownBox(), nullptr);
}

TEST_F(CollectionSceneTest, TheLandmarkNoticeWaitsForTheContentLevelAndNamesTheBlock) {
    CONTENTS_NOTICE_LIMIT_LEVEL = 2;  // the player is level 1
    receive(25122, Fields().i32(5).i32(11).i32(1000));
    // A notice below the level is dropped, not queued for later: neither the box nor the queue
    // holds it.
    EXPECT_EQ(shownBox(), nullptr);
    EXPECT_TRUE(cRollNoticeBox::s_deqRollNoticeDataList.empty());

    CONTENTS_NOTICE_LIMIT_LEVEL = 1;
    // The first notice goes straight to the box and the next two wait in the queue, which is why
    // entry 0 below belongs to landmark 40.
    receive(25122, Fields().i32(5).i32(11).i32(1000));
    receive(25122, Fields().i32(5).i32(40).i32(2));   // no such block: no name
    receive(25122, Fields().i32(66).i32(11).i32(3));  // no such achievement: no title, no board
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownText(), "1000 at Pier") << "four digits, no group separator";
    ASSERT_EQ(cRollNoticeBox::s_deqRollNoticeDataList.size(), 2u);
    const CNoticeData& noName = cRollNoticeBox::s_deqRollNoticeDataList[0];
    EXPECT_EQ(noName.text, "2 at  ");
    EXPECT_EQ(noName.type, 3);
    EXPECT_EQ(noName.secondText, "T:Harbour");
    // The two values carry the achievement and the landmark as sent, even though landmark 40 has
    // no name.
    EXPECT_EQ(noName.value, 5);
    EXPECT_EQ(noName.secondValue, 40);
    // An unknown achievement likewise gets a single space as its title.
    EXPECT_EQ(cRollNoticeBox::s_deqRollNoticeDataList[1].secondText, "T: ");
}

TEST_F(CollectionSceneTest, TheLandmarkRulePrefersAReadyRewardAnywhereThenTheFirstNewLandmark) {
    scene()->setCollectionType(cCollectionAchievementScene::kTypeLandmark);
    // State 1 is a new landmark and state 2 a registered one. A reward is ready once all landmarks
    // of an achievement are registered: three for 5 and two for 7. So 7 with 21 and 22 at state 2
    // is ready, while 5 with only 11 is not.
    const struct {
        const char* name;
        std::vector<_USER_ACHIEVEMENT_LANDMARK> records;
        int lastSeen;
        int expected;
    } rows[] = {
        {"no news: the first achievement", {}, 0, 5},
        {"no news: the last one seen", {Record(7, 21, 2)}, 9, 9},
        {"a later ready reward beats an earlier new landmark",
         {Record(5, 11, 1), Record(7, 21, 2), Record(7, 22, 2)}, 0, 7},
        {"an earlier ready reward beats a later new landmark",
         {Record(5, 11, 2), Record(5, 12, 2), Record(5, 13, 2), Record(9, 31, 1)}, 0, 5},
        {"too few registered: only news of the new landmark", {Record(5, 11, 2), Record(9, 31, 1)}, 7, 9},
        {"the first new landmark", {Record(7, 21, 1), Record(9, 31, 1)}, 0, 7},
    };
    for (const auto& row : rows) {
        global()->ClearUserCollectionAchievement();
        setRecords(row.records);
        cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex = row.lastSeen;
        // With false the rule decides and the last one seen serves as the fallback when there is
        // no news. The choice is also stored as the last one seen, so each row has to set that
        // value again.
        scene()->resetGroupIndex(false);
        EXPECT_EQ(scene()->getCurrentGroup(), row.expected) << row.name;
        EXPECT_EQ(cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex, row.expected) << row.name;
    }
    cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex = 9;
    setRecords({Record(5, 11, 1)});
    // With true the last one seen wins even over news: landmark 11 is new, yet the page stays at 9
    // and not at 5.
    scene()->resetGroupIndex(true);
    EXPECT_EQ(scene()->getCurrentGroup(), 9) << "the last one seen over the rule";
}

TEST_F(CollectionSceneTest, TheCharacterRuleTakesTheFirstVisitsBuffThenTheLastGroupSeen) {
    // Groups 8 (order 30), 4 (order 10), 6 (order 20): paging and choice follow the order values.
    std::string rows;
    for (const auto& row : {std::make_pair(8, 30), std::make_pair(4, 10), std::make_pair(6, 20)}) {
        _stCharacterCollectionBase base{};
        base.nGroupIndex = row.first;
        base.nOnOff = 1;
        base.nOutput = row.second;
        rows.append(reinterpret_cast<const char*>(&base), sizeof(base));
    }
    ASSERT_TRUE(writeFile("Data/CharacterCollectionBase.dat", rows));
    ASSERT_TRUE(cSingleton<cDataFileManager>::sharedClass()->LoadCharaterCollection("Data/CharacterCollectionBase.dat"));
    cPlayer* me = global()->GetMyPlayerInfo();
    // Slot 0 holds group 8 and slot 2 group 6. Taking the first filled slot would give 8; the
    // smaller order value, 20 against 30, gives 6.
    me->UI.stEquipcharacterCollection[0].nCollectionID = 8;
    me->UI.stEquipcharacterCollection[2].nCollectionID = 6;
    scene()->setCollectionType(cCollectionAchievementScene::kTypeCharacter);
    scene()->resetGroupIndex(false);
    EXPECT_EQ(scene()->getCurrentGroup(), 6) << "first visit: the switched-on buff of the smallest order";
    // From here on it is a later visit, so the stored group 8 is taken although both buffs are
    // still on.
    cCollectionAchievementScene::s_isEnter = true;
    cCollectionAchievementScene::s_LastSeenCharGroupIndex = 8;
    scene()->resetGroupIndex(false);
    EXPECT_EQ(scene()->getCurrentGroup(), 8) << "later visits: the group seen last";
    // Buffs, visit flag and last group are all cleared, so no earlier choice is left and the
    // display order decides: group 4 with order 10.
    me->UI.stEquipcharacterCollection[0].nCollectionID = 0;
    me->UI.stEquipcharacterCollection[2].nCollectionID = 0;
    cCollectionAchievementScene::s_isEnter = false;
    cCollectionAchievementScene::s_LastSeenCharGroupIndex = 0;
    scene()->resetGroupIndex(false);
    EXPECT_EQ(scene()->getCurrentGroup(), 4) << "nothing chosen: the first in display order";

    // Paging follows the display order 4, 6, 8 with -1 at both ends.
    const struct {
        int type, current, direction, explicitGroup, expected;
    } pages[] = {
        {0, 4, -1, -1, -1}, {0, 4, 1, -1, 6}, {0, 6, 1, -1, 8}, {0, 8, 1, -1, -1}, {0, 8, -1, -1, 6},
        {0, 6, 0, -1, -1},  {0, 6, 1, 4, 4},   {1, 5, -1, -1, -1}, {1, 5, 1, -1, 7}, {1, 9, 1, -1, -1},
        {1, 9, -1, -1, 7},  {1, 66, 1, -1, -1},
    };
    for (const auto& page : pages) {
        scene()->setCollectionType(page.type);
        scene()->setCurrentGroup(page.current);
        EXPECT_EQ(scene()->getGroupIndex(page.direction, false, page.explicitGroup), page.expected)
            << page.type << "/" << page.current << "/" << page.direction;
        EXPECT_EQ(scene()->getCurrentGroup(), page.current) << "without apply nothing moves";
    }
    scene()->setCollectionType(1);
    scene()->setCurrentGroup(5);
    // With apply set, the neighbour becomes the current group and the last one seen. The calls
    // walk from 5 to 7 to 9 and then return -1, which must not be stored as a group.
    EXPECT_EQ(scene()->getGroupIndex(1, true, -1), 7);
    EXPECT_EQ(scene()->getCurrentGroup(), 7);
    EXPECT_EQ(cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex, 7);
    EXPECT_EQ(scene()->getGroupIndex(1, true, -1), 9);
    EXPECT_EQ(scene()->getGroupIndex(1, true, -1), -1);
    EXPECT_EQ(scene()->getCurrentGroup(), 9) << "no neighbour: the page stays";
}

TEST_F(CollectionSceneTest, StartEndBackAndTheZoomToggle) {
    // One new landmark in achievement 7 makes the rule open that page instead of the first one, 5.
    setRecords({Record(7, 21, 1)});
    start(1);
    ASSERT_EQ(cCollectionAchievementScene::s_pCollectionScene, scene());
    ASSERT_NE(book(), nullptr);
    ASSERT_NE(scene()->getZoom(), nullptr);
    EXPECT_EQ(scene()->getCollectionType(), 1);
    EXPECT_EQ(scene()->getCurrentGroup(), 7) << "the new landmark's achievement";
    EXPECT_FALSE(scene()->getZoom()->isVisible());
    ASSERT_NE(book()->getBoxItem(), nullptr);
    EXPECT_EQ(book()->getBoxItem()->getGroupIndex(), 7);
    const std::vector<cObserverInterface*> observers = scene()->getObservers();
    ASSERT_GE(observers.size(), 3u);
    // The order of registration is the order of telling, so the book view hears an event before
    // its box does.
    EXPECT_EQ(observers[0], book()) << "the book view first, then the box";
    EXPECT_EQ(observers[1], book()->getBoxItem());

    // The toggle swaps the observers along with the visible view: the book and its box leave the
    // list and the zoom box enters it. A view that stayed registered would react to events while
    // hidden.
    book()->OnCommand(nullptr, const_cast<char*>("<btn>btn_zoomin"));
    EXPECT_EQ(scene()->getZoomMode(), 1);
    EXPECT_TRUE(scene()->getZoom()->isVisible());
    EXPECT_FALSE(book()->isVisible());
    EXPECT_EQ(scene()->getObservers(), (std::vector<cObserverInterface*>{scene()->getZoom()->getBoxItem()}))
        << "while zoomed only the zoom box (no landmark registered yet) is told";
    EventProbe* heard = listen();
    // Both messages arrive while the zoom view is shown. No event is told, but the registration is
    // still stored, so the book can show it after the return.
    receive(25120, Fields().i32(7));
    receive(25121, Fields().i32(7).i32(21).i32(2));
    EXPECT_TRUE(heard->seen.empty()) << "the zoom view is shown: no completion, no registration event";
    EXPECT_EQ(global()->GetUserCollectionAchievement(7, 21)->nState, 2);
    // The same key does one thing at a time: here it leaves zoom mode, and below, in the book
    // view, it hides the play bar. The scene itself stays in both cases.
    scene()->onKeyReleased(6, nullptr);
    EXPECT_EQ(scene()->getZoomMode(), 0) << "Back in zoom mode returns to the book view";
    EXPECT_TRUE(book()->isVisible());
    EXPECT_EQ(scene()->getObservers()[0], book());
    {
        // The bar lives in its own block, so it is gone again before the scene ends.
        testsupport::ShownPlayBar bar;
        scene()->onKeyReleased(6, nullptr);
        EXPECT_TRUE(cCallTrace::contains("cPlayBar::hide"));
        EXPECT_EQ(manager->getCurSceneID(), SCENE_COLLECTION_ACHIEVEMENT) << "Back hides the bar and stays";
    }

    // Ending the scene clears the static pointer, the views and the observers, but the scene
    // object itself can still be asked.
    scene()->EndScene();
    EXPECT_EQ(cCollectionAchievementScene::s_pCollectionScene, nullptr);
    EXPECT_EQ(scene()->getMain(), nullptr);
    EXPECT_TRUE(scene()->getObservers().empty());
    // The static accessors work on the started scene. Without one, a write is dropped and a read
    // gives 0, so late callers need no check of their own.
    COLLECTIONSUBJECT::setArrData(0, 5);
    EXPECT_EQ(COLLECTIONSUBJECT::getArrData(0), 0) << "no started scene: ignored";
}

}  // namespace
