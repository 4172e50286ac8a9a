// @file Tests of the friend records: defaults, the picture address, bookmarks and clan members' timers.
#include "data/cFriendInfo.h"

#include <gtest/gtest.h>

#include "data/cFamilyMemberInfo.h"
#include "data/CCommunityInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "tests/data/ModelFixture.h"

namespace {

using FriendTest = modeltest::ModelTest;

TEST_F(FriendTest, DefaultsAndThePictureByTheVisibilitySetting) {
    cFriendInfo* info = new cFriendInfo();
    EXPECT_EQ(-1, info->getUserUID());
    EXPECT_EQ(-1, info->getRank());
    EXPECT_EQ(-1, info->getLastWeekRank());
    EXPECT_EQ(-1, info->getDBConnectID());
    EXPECT_EQ(3, info->getMyPic());
    EXPECT_EQ(0, info->getLevel());
    EXPECT_EQ("", info->getNickName());
    info->setNationCode("KORX1");
    EXPECT_EQ("KORX", info->getNationCode()) << "four characters at most";

    info->setUserUID(55);
    info->setPictureURL("http://127.0.0.1/p.png");
    EXPECT_EQ("", info->getPictureSmall()) << "setting 3 shows nobody";
    info->setMyPic(0);
    EXPECT_EQ("http://127.0.0.1/p.png", info->getPictureSmall());
    info->setMyPic(1);
    EXPECT_EQ("", info->getPictureSmall()) << "friends only, and the friend map does not hold it";
    // The player's own uid now equals that of the record, which lets the picture through under
    // setting 1 without an entry in the friend map.
    global->GetMyPlayerInfo()->UI.userUID = 55;
    EXPECT_EQ("http://127.0.0.1/p.png", info->getPictureSmall()) << "the user's own picture";
    info->release();

    cBookMarkFriendInfo bookmark;
    EXPECT_FALSE(bookmark.getIsOnLine());
    // This default differs from that of cFriendInfo, where an unset last week rank is -1.
    EXPECT_EQ(0, bookmark.getLastWeekRank());
    // getObserveInfo gives access to the held record itself, so a value written through it is
    // found by the next call.
    bookmark.getObserveInfo().i64UniqueKey = 9;
    EXPECT_EQ(9, +bookmark.getObserveInfo().i64UniqueKey);

    CCommunityInfo link;
    link.cLinkUrl = "http://127.0.0.1/c";
    link.iType = eCommunityType_ProbabilityDisclosure;
    const CCommunityInfo copy = link;
    EXPECT_EQ(link.cLinkUrl, copy.cLinkUrl);
    // The plain number pins the value of the enum constant, which a comparison with the constant
    // would not notice changing.
    EXPECT_EQ(1, copy.iType);
    EXPECT_EQ(0, CCommunityInfo().iOpenKind);
}

TEST(cFamilyMemberInfo, CoolDownCheerUpTimeAndTheWeeklyReset) {
    cFamilyMemberInfo member;
    member.setInviteRemainTime(1.0f);
    // The step is subtracted whole, 1.0 - 1.5 = -0.5, and the result is not cut off in the same
    // call. A caller has to treat values below 0 as run out.
    member.updateInvitingTime(1.5f);
    EXPECT_FLOAT_EQ(-0.5f, member.getInviteRemainTime()) << "may end below 0";
    member.updateInvitingTime(1.0f);
    EXPECT_FLOAT_EQ(0.0f, member.getInviteRemainTime()) << "set to 0 on the next call";
    member.setCheerupPointSendTime(100);
    member.setCheerupPointSendTime(50);
    EXPECT_EQ(100, member.getCheerupPointSendTime()) << "an earlier time keeps the later one";

    stFAMILY_MEMBER_INFO record;
    // The record is filled with a value other than 0 so that the bytes cleared by renewWeek stand
    // out from those it leaves alone.
    std::memset(&record, 0x11, sizeof(record));
    member.setFamilyMemberInfo(record);
    member.setPopularPoint(30);
    member.renewWeek();
    const auto* bytes = reinterpret_cast<const uint8_t*>(member.getFamilyMemberInfo()->getInfo());
    // The weekly reset clears the 8 bytes from 709 to 716. The neighbours 708 and 717 are checked
    // too, so that a wider or shifted clear is noticed.
    for (size_t i = 709; i < 717; ++i) EXPECT_EQ(0, bytes[i]) << i;
    EXPECT_EQ(0x11, bytes[708]);
    EXPECT_EQ(0x11, bytes[717]);
    EXPECT_EQ(0, member.getPopularPoint());
}

}  // namespace
