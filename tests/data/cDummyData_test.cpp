// @file Tests of the tutorial's demonstration data: the overlay only while an out-game script runs, reuse by
// uid, the derived records and the clears.
#include "data/cDummyData.h"

#include <gtest/gtest.h>

#include "data/cCardTarnelItem.h"
#include "data/cCubeItem.h"
#include "data/cMailBoxInfo.h"
#include "data/cSkillItem.h"
#include "data/cSocialPointInfo.h"
#include "script/CScriptMgr.h"
#include "tests/data/ModelFixture.h"

namespace {

// Checks a store of demonstration cards, skills, cubes, social points and mails that is keyed by
// uid and answers while an out-game script is in use. Adding works whether or not the script flag
// is set; the flag decides whether the getters return what was added. The fixture creates the
// script manager after the base fixture is ready and releases it before the base is torn down. The
// tests then cover visibility, reuse of objects, derived fields and removal.
class DummyDataTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The manager is not handed to data, yet data follows the flag set on it, so the manager
        // has to exist before a test uses the store.
        scripts = new CScriptMgr();
    }
    void TearDown() override {
        scripts->release();
        ModelTest::TearDown();
    }
    CScriptMgr* scripts = nullptr;
    cDummyData data;
};

TEST_F(DummyDataTest, OverlayAnswersOnlyWhileAnOutGameScriptRuns) {
    // These adds run while the flag is still off. They must be stored all the same, because the
    // getters find them once the flag is set.
    data.addCard(10, 1001, 3);
    data.addSkill(20, 501, 2);
    data.addCube(30, 4001, 1, 7);
    data.addSocial(40, "sys");
    data.addMail(50, "t", "m", 0, 2, 100, 0);
    // One null element tells the outcomes apart: a refused call leaves the size at 1, and a
    // successful one replaces the null with the card instead of appending to it.
    std::vector<cCardTarnelItem*> cards(1, nullptr);
    std::vector<cSkillItem*> skills(1, nullptr);
    std::vector<cCubeItem*> cubes(1, nullptr);

    EXPECT_FALSE(data.checkCard()) << "no out-game script";
    EXPECT_EQ(nullptr, data.getCard(10));
    EXPECT_EQ(nullptr, data.getSkill(20));
    // The argument type picks the overload: an int64_t is a uid, while the plain int in the next
    // check is a slot number.
    EXPECT_EQ(nullptr, data.getCube(int64_t{30}));
    EXPECT_EQ(nullptr, data.getCube(1));
    EXPECT_EQ(nullptr, data.getSocial(40));
    EXPECT_EQ(nullptr, data.getMail(50));
    EXPECT_EQ(nullptr, data.getMailList());
    EXPECT_EQ(nullptr, data.getSocialList());
    EXPECT_FALSE(data.getCardList(cards));
    EXPECT_FALSE(data.getSkillList(skills));
    EXPECT_FALSE(data.getCubeList(cubes));
    EXPECT_EQ(1u, cards.size()) << "the vector is left untouched";
    EXPECT_FALSE(data.delSkill(20));

    scripts->SetUseOutGameScript(true);
    ASSERT_NE(nullptr, data.getCard(10)) << "the maps kept their objects";
    // The unary plus makes a temporary value, so the macro does not bind a reference to the
    // record's field.
    EXPECT_EQ(3, +data.getCard(10)->GetHaveItem()->nUpgradeLevel);
    EXPECT_EQ(0, +data.getCard(10)->GetHaveItem()->nCount);
    EXPECT_EQ(2, data.getSkill(20)->getEnchantCount());
    ASSERT_NE(nullptr, data.getCube(1));
    EXPECT_EQ(30, data.getCube(1)->getCubeUid());
    EXPECT_EQ(nullptr, data.getCube(2));
    EXPECT_TRUE(data.getCardList(cards));
    EXPECT_EQ(1u, cards.size());
    EXPECT_EQ(data.getCard(10), cards[0]);
    EXPECT_EQ(1u, data.getMailList()->size());

    scripts->SetUseOutGameScript(false);
    EXPECT_EQ(nullptr, data.getMail(50)) << "off again";
}

TEST_F(DummyDataTest, AddsReuseTheirUidAndDeriveTheRecords) {
    scripts->SetUseOutGameScript(true);
    data.addCard(10, 1001, 3);
    // The pointer is kept to prove that a second add with uid 10 rewrites the same object, so a
    // pointer taken earlier still shows the current card.
    cCardTarnelItem* first = data.getCard(10);
    data.addCard(10, 1002, 5);
    std::vector<cCardTarnelItem*> cards;
    ASSERT_TRUE(data.getCardList(cards));
    ASSERT_EQ(1u, cards.size()) << "one card of the uid";
    EXPECT_EQ(first, cards[0]);
    EXPECT_EQ(1002, cards[0]->getItemId());
    EXPECT_EQ(5, +cards[0]->GetHaveItem()->nUpgradeLevel);

    data.addCube(30, 4001, 2, 7);
    const CUBE_INFO* cube = data.getCube(int64_t{30})->GetCubeItem();
    EXPECT_EQ(0, +cube->completeTime) << "no growth row: not planted";
    EXPECT_EQ(7, +cube->rewardTableIndex);
    EXPECT_EQ(2, +cube->slotNum);

    data.addSocial(40, std::string(80, 'n'));
    cReceiveSocialPointInfo* heart = data.getSocial(40);
    EXPECT_EQ(SYSTEM_SENDER_USER_UID, heart->getOriginSenderUid());
    EXPECT_EQ(kNow, +heart->GetInfo()->receiveDatetime);
    EXPECT_EQ(64u, std::string(heart->GetInfo()->sendNickName).size()) << "at most 64 characters";
    EXPECT_EQ(0, +heart->GetInfo()->timeOutDatetime);

    // The 0 after the message is the send date, and it is replaced by the current time. The limit
    // is then derived from that time by adding 2592000.
    data.addMail(50, "Hello", std::string(300, 'x'), 0, 6, 250, 0);
    cMailBoxInfo* mail = data.getMail(50);
    EXPECT_EQ(kNow, +mail->GetInfo()->sendDate);
    EXPECT_EQ(kNow + 2592000, +mail->GetInfo()->limitDatetime);
    EXPECT_EQ(256u, std::string(mail->GetInfo()->message).size()) << "at most 256 characters";
    EXPECT_EQ(0, mail->getCategory()) << "derived through SetInfo";
    EXPECT_EQ(250, mail->getQuantity());
    // The limit itself already counts as expired, and one unit earlier does not. Moving the clock
    // back makes the mail valid again, so the answer is worked out on each call and not
    // remembered.
    setNow(kNow + 2592000);
    EXPECT_TRUE(mail->isExpired());
    setNow(kNow + 2591999);
    EXPECT_FALSE(mail->isExpired());

    data.addSkill(20, 501, 2);
    // The second delete fails because the uid is gone. checkSkill reports whether the map exists,
    // not whether it has entries.
    EXPECT_TRUE(data.delSkill(20));
    EXPECT_FALSE(data.delSkill(20));
    EXPECT_TRUE(data.checkSkill()) << "the map stays after a delete";

    // Unlike a delete, a clear drops the map itself, so checkMail turns false although the script
    // is still running.
    data.clearMail();
    EXPECT_EQ(nullptr, data.getMail(50)) << "cleared while the script runs";
    EXPECT_FALSE(data.checkMail());
    data.clearAll();
    EXPECT_FALSE(data.checkCard());
    EXPECT_FALSE(data.checkCube());
    EXPECT_FALSE(data.checkSocial());
    EXPECT_EQ(nullptr, data.getTarnelItemManager()) << "no table holder";
}

}  // namespace
