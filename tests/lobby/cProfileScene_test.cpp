// @file Tests of the profile picture widget: the picture rule, the card portrait, the refresh rule and the size.
#include "ui/cProfileScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProfileFixture.h"
#include "clan/cClanManager.h"
#include "data/cFamilyMemberInfo.h"
#include "core/cJSONScript.h"
#include "data/cBookMarkFriendInfo.h"
#include "net/CUrlImageCache.h"
#include "net/CUrlImageLayer.h"
#include "host/engine/Sprite.h"
#include "net/HttpTestFixture.h"
#include "platform/BluetoothInterface.h"
#include "support/PictureBytes.h"

namespace {

using profiletest::kCardItem;

// Adds a local HTTPS server and an empty picture cache to the profile fixture. A test creates a
// widget, initialises it from a player record, a uid, an item or a nearby player, and then looks
// at its child nodes and scene names to see whether it chose a picture or the card. The server,
// the cache and the managers outlive a single test, so the set-up and tear-down steps must keep
// state from leaking into the next one.
class cProfileSceneTest : public profiletest::ProfileFixture {
protected:
    // One server runs for the whole suite, so a test that counts requests has to compare with a
    // count read beforehand.
    static void SetUpTestSuite() { net_test::suiteHttps().start(true); }
    static void TearDownTestSuite() { net_test::suiteHttps().stop(); }
    void SetUp() override {
        ProfileFixture::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(net_test::suiteHttps().ready());
        net_test::trustSuiteCA("ca.pem", 1);
        // The cache manager is shared, and an entry left by an earlier test could answer for a
        // picture without any request.
        CUrlImageCache::sharedManager()->clear();
    }
    // The worker must finish before the cache is cleared, because several tests end without
    // waiting for the pictures they asked for. The clan manager is purged so that the member added
    // by the uid test is unknown to later tests, and the base fixture goes last because the steps
    // before it still rely on its set-up.
    void TearDown() override {
        CUrlImageCache::sharedManager()->waitForWorkerForTest();
        CUrlImageCache::sharedManager()->clear();
        cJSONScript::clearTransferTestHooks();
        cSingleton<cClanManager>::purgeSharedClass();
        ProfileFixture::TearDown();
    }
    // The widget joins the popup node before it is initialised. Widgets made in one test stay side
    // by side and don't replace each other.
    cProfileScene* widget() {
        cProfileScene* made = cProfileScene::node();
        popups()->addChild(made);
        return made;
    }
    // Looks through the direct children by type; null means that the widget did not choose a
    // picture. Whether the image has been downloaded makes no difference here.
    static CUrlImageLayer* pictureOf(cProfileScene* w) {
        for (gfx::Node* child : w->getChildren())
            if (auto* picture = dynamic_cast<CUrlImageLayer*>(child)) return picture;
        return nullptr;
    }
    static std::string url(const char* name) { return net_test::suiteHttps().server->url(std::string("/files/") + name); }
};

TEST_F(cProfileSceneTest, PictureRuleDecidesBetweenPictureAndCard) {
    // The rows keep plain pointers into this string, so it has to live as long as they do.
    const std::string picture = url("p.png");
    const struct {
        const char* name;
        int choice;
        bool blocked;
        const char* url;
        bool showsPicture;
    } rows[] = {
        {"shared with everyone", 0, false, picture.c_str(), true},
        {"shared, pictures blocked", 0, true, picture.c_str(), false},
        {"friends only, not a friend", 1, false, picture.c_str(), false},
        {"no picture choice", 3, false, picture.c_str(), false},
        {"no URL", 0, false, "", false},
    };
    for (const auto& row : rows) {
        // Set anew for each row, so the block of one row can't decide the next.
        global->getOption()->setChildChatLock(row.blocked);
        USERINFO other = user(77, "Other", row.url, row.choice);
        cProfileScene* w = widget();
        w->initWithUserInfo(&other, nullptr, nullptr);
        EXPECT_EQ(pictureOf(w) != nullptr, row.showsPicture) << row.name;
        EXPECT_EQ(w->getUserUid(), 77) << row.name;
        if (row.showsPicture) {
            // The key is made of "sns_" and the uid, here 77.
            EXPECT_EQ(w->getPictureKey(), "sns_77") << row.name;
            EXPECT_EQ(w->getBackgroundScene(), "bg_100") << row.name;
            EXPECT_EQ(w->getCoverScene(), "bg_facebook") << row.name;
            EXPECT_TRUE(w->isClassMarkHidden()) << row.name;
        } else {
            EXPECT_EQ(w->getCardItemId(), kCardItem) << row.name;
            EXPECT_EQ(w->getBackgroundScene(), "bg_gold") << row.name << ": the grade's background";
            EXPECT_EQ(w->getCoverScene(), "frame_gold") << row.name;
        }
        EXPECT_NE(w->getChildByTag(cProfileScene::kBackgroundTag), nullptr) << row.name;
        EXPECT_NE(w->getChildByTag(cProfileScene::kCoverTag), nullptr) << row.name;
        EXPECT_EQ(w->getContentSize(), gfx::Size(200, 100)) << row.name << ": the background's size";
    }
}

TEST_F(cProfileSceneTest, OwnPictureAlwaysPassesTheChoiceButNotTheBlock) {
    // Choice 3 hides another player's picture in the test above, but the player's own uid
    // overrides it. The block set further down is stronger and hides the own picture too.
    USERINFO own = user(profiletest::kOwnUid, "Me", url("p.png").c_str(), 3);
    cProfileScene* w = widget();
    w->initWithUserInfo(&own, nullptr, nullptr);
    EXPECT_NE(pictureOf(w), nullptr);
    global->getOption()->setChildChatLock(true);
    cProfileScene* blocked = widget();
    blocked->initWithUserInfo(&own, nullptr, nullptr);
    EXPECT_EQ(pictureOf(blocked), nullptr);
}

TEST_F(cProfileSceneTest, PictureArrivesOverHttps) {
    ASSERT_TRUE(net_test::suiteHttps().put("p.png", testsupport::PngBytes(20, 10)));
    // Read before the widget is built, since building it may already start the download.
    const int before = net_test::suiteHttps().server->requestCount("/files/p.png");
    USERINFO other = user(77, "Other", url("p.png").c_str(), 0);
    cProfileScene* w = widget();
    w->initWithUserInfo(&other, nullptr, nullptr);
    CUrlImageLayer* picture = pictureOf(w);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTargetSize(), gfx::Size(200, 100));
    // The worker fetches the data, and the sprite appears in a later frame, so waiting and
    // stepping alternate. The limit of five rounds turns a picture that never arrives into a
    // failure instead of an endless loop.
    for (int i = 0; i < 5 && !picture->getChildByTag(CUrlImageLayer::kPictureTag); ++i) {
        CUrlImageCache::sharedManager()->waitForWorkerForTest();
        gfx::test::stepFrame(0.1f);
    }
    auto* shown = dynamic_cast<gfx::Sprite*>(picture->getChildByTag(CUrlImageLayer::kPictureTag));
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->getScaleX(), 10.0f) << "20 px stretched to the 200 px widget";
    // Exactly one request is allowed, however many frames the loop needed.
    EXPECT_EQ(net_test::suiteHttps().server->requestCount("/files/p.png"), before + 1);
}

// Neither the address nor the player's SNS id may choose a local file to read or a place to write.
// Addresses with other schemes or none must end as finished entries without data, and the
// directory tree must keep its number of entries.
TEST_F(cProfileSceneTest, HostileKeysAndAddressesWriteNothingAndFetchNothing) {
    const std::filesystem::path outside = std::filesystem::path(root()).parent_path() / "escaped.png";
    // Removes a leftover of an earlier run, so that the existence check at the end speaks for this
    // run.
    std::filesystem::remove(outside);
    const size_t filesBefore = std::distance(std::filesystem::recursive_directory_iterator(root()),
                                             std::filesystem::recursive_directory_iterator());
    const char* addresses[] = {"file:///etc/hosts", "ftp://127.0.0.1/p.png", "../escaped.png"};
    for (const char* address : addresses) {
        USERINFO other = user(77, "Other", address, 0);
        std::snprintf(other.snsUID, sizeof(other.snsUID), "%s", "../../escaped.png");
        cProfileScene* w = widget();
        w->initWithUserInfo(&other, nullptr, nullptr);
        CUrlImageCache::sharedManager()->waitForWorkerForTest();
        gfx::test::stepFrame(0.1f);
        gfx::test::stepFrame(0.1f);
        URL_IMAGE_INFO* entry = CUrlImageCache::sharedManager()->findUrlImageInfo(address);
        ASSERT_NE(entry, nullptr) << address;
        // A refused address must still reach the finished state 2, not stay pending. The state is
        // read atomically because the worker shares it.
        EXPECT_EQ(entry->state.load(), 2) << address << ": finished";
        EXPECT_TRUE(entry->data.empty()) << address << ": nothing fetched";
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    const size_t filesAfter = std::distance(std::filesystem::recursive_directory_iterator(root()),
                                            std::filesystem::recursive_directory_iterator());
    EXPECT_EQ(filesAfter, filesBefore) << "no cache file is written";
}

TEST_F(cProfileSceneTest, SetWithUserInfoRebuildsOnlyOnChange) {
    USERINFO other = user(77, "Other");
    cProfileScene* w = widget();
    w->setWithUserInfo(&other, nullptr, nullptr);
    EXPECT_EQ(w->getBuildCount(), 1);
    w->setWithUserInfo(&other, nullptr, nullptr);
    EXPECT_EQ(w->getBuildCount(), 1) << "same record: nothing rebuilt";
    // The record is changed in place and passed at the same address, so the widget has to compare
    // with values it kept; comparing pointers would miss the change.
    other.stCharInfo.itemInfoUID = 9999;
    w->setWithUserInfo(&other, nullptr, nullptr);
    EXPECT_EQ(w->getBuildCount(), 2) << "another card";
    EXPECT_EQ(w->getBackgroundScene(), "Bg_100") << "an unknown card shows the placeholder";
    EXPECT_EQ(w->getCoverScene(), "back");
    std::snprintf(other.snsPicURL, sizeof(other.snsPicURL), "%s", url("p.png").c_str());
    w->setWithUserInfo(&other, nullptr, nullptr);
    EXPECT_EQ(w->getBuildCount(), 3) << "now a picture";
    EXPECT_NE(pictureOf(w), nullptr);
    w->setWithUserInfo(&other, nullptr, nullptr);
    EXPECT_EQ(w->getBuildCount(), 3);
    // After three builds there are still three children, so a rebuild removes the old nodes before
    // it adds new ones.
    EXPECT_EQ(w->getChildrenCount(), 3u) << "background, picture and cover only";
}

TEST_F(cProfileSceneTest, UpdateSizeKeepsTheRatioOrStretches) {
    cProfileScene* w = widget();
    w->initWithItemInfo(kCardItem, 3, nullptr, nullptr);
    ASSERT_EQ(w->getContentSize(), gfx::Size(200, 100));
    // Keeping the ratio takes the smaller of 100 / 200 and 100 / 100, which is 0.5. The height
    // becomes 50, and half of the 50 left over moves the widget up to y 25.
    w->updateSize(gfx::Size(100, 100), true);
    EXPECT_FLOAT_EQ(w->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(w->getScaleY(), 0.5f);
    EXPECT_EQ(w->getPosition(), gfx::Vec2(0, 25));
    // The factors come from the unscaled 200 by 100, not from the result of the previous call: 100
    // / 200 = 0.5 and 100 / 100 = 1.
    w->updateSize(gfx::Size(100, 100), false);
    EXPECT_FLOAT_EQ(w->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(w->getScaleY(), 1.0f);
}

TEST_F(cProfileSceneTest, TouchableBackgroundSendsItsCommands) {
    int presses = 0;
    cProfileScene* w = widget();
    // The handler holds a reference to the local counter, so it must not be called after the test
    // has ended.
    w->initWithItemInfo(kCardItem, 3, w, [&presses](gfx::Node*, void*) { ++presses; });
    auto* background = dynamic_cast<CCQ7UILayer*>(w->getChildByTag(cProfileScene::kBackgroundTag));
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->sendCommand("<btn>bg"));
    EXPECT_EQ(presses, 1);
    // Without a handler the widget picks a different background, whose control is a scene and not
    // a button.
    cProfileScene* plain = widget();
    plain->initWithItemInfo(kCardItem, 3, nullptr, nullptr);
    auto* plainBackground = dynamic_cast<CCQ7UILayer*>(plain->getChildByTag(cProfileScene::kBackgroundTag));
    ASSERT_NE(plainBackground, nullptr);
    EXPECT_NE(plainBackground->getControl("<scene>bg"), nullptr) << "the plain background";
}

TEST_F(cProfileSceneTest, UserUidLooksUpOwnBookmarkAndClanOrNothing) {
    cProfileScene* own = widget();
    own->initWithUserUID(profiletest::kOwnUid, nullptr, nullptr);
    EXPECT_EQ(own->getCardItemId(), kCardItem);

    auto* member = new cFamilyMemberInfo();
    // The uid is set in the member's own data and given again as the key of addMember; both have
    // to be 90.
    member->getInfo()->userUID = 90;
    member->getInfo()->iteminfoUID = kCardItem;
    member->getInfo()->itemUpgradeLevel = 2;
    cSingleton<cClanManager>::sharedClass()->addMember(90, member);
    cProfileScene* clan = widget();
    clan->initWithUserUID(90, nullptr, nullptr);
    EXPECT_EQ(clan->getUserUid(), 90);
    EXPECT_EQ(clan->getCardItemId(), kCardItem);

    // An unknown uid leaves the widget empty, unlike an unknown card id, which shows the
    // placeholder scenes.
    cProfileScene* nobody = widget();
    nobody->initWithUserUID(12345, nullptr, nullptr);
    EXPECT_EQ(nobody->getChildrenCount(), 0u) << "no list knows the uid";
}

TEST_F(cProfileSceneTest, NearbyPlayersShowTheirPictureUnlessBlocked) {
    BluetoothInterface* nearby = cSingleton<BluetoothInterface>::sharedClass();
    nearby->initBluetooth();
    const std::string picture = url("p.png");
    // This entry serves the lookup by uid further down; the rows build from items of their own.
    nearby->getItemList().push_back(new BluetoothItem("1", "2", "3", "u", "Near", picture, "4242", "sns", "0"));
    const struct {
        const char* name;
        bool blocked;
        std::string url;
        const char* cover;
    } rows[] = {
        {"picture accepted", false, picture, "bg_facebook"},
        {"pictures blocked", true, picture, "bg_bluetooth"},
        {"no picture", false, "", "bg_bluetooth"},
    };
    // Nearby players differ from the rule for other records: a picture layer exists in all three
    // rows, and a blocked or empty picture shows in the cover, which becomes "bg_bluetooth".
    for (const auto& row : rows) {
        global->getOption()->setChildChatLock(row.blocked);
        BluetoothItem item("1", "2", "3", "u", "Near", row.url, "4242", "sns", "0");
        cProfileScene* w = widget();
        w->initWithBluetoothFriendInfo(&item, nullptr, nullptr);
        EXPECT_EQ(w->getPictureKey(), "bluetooth_4242") << row.name;
        EXPECT_EQ(w->getBackgroundScene(), "bg_100") << row.name;
        EXPECT_EQ(w->getCoverScene(), row.cover) << row.name;
        EXPECT_TRUE(w->isClassMarkHidden()) << row.name;
        EXPECT_NE(pictureOf(w), nullptr) << row.name;
    }
    // The invitation below expects an accepted picture, so the block is switched off whichever row
    // ran last.
    global->getOption()->setChildChatLock(false);
    cProfileScene* byUid = widget();
    // The uid is passed as the number 4242, while the scan list holds it as text.
    byUid->initWithUserUID(4242, nullptr, nullptr);
    EXPECT_EQ(byUid->getPictureKey(), "bluetooth_4242") << "the nearby scan list knows the uid";
    BluetoothInviteInfo invite{};
    std::snprintf(invite.picture, sizeof(invite.picture), "%s", picture.c_str());
    cProfileScene* invited = widget();
    // The invitation carries the picture and the uid comes separately. The prefix keeps
    // "bluetooth_77" apart from "sns_77", the key of a player record with the same uid.
    invited->initWithBluetoothInfo(77, &invite, nullptr, nullptr);
    EXPECT_EQ(invited->getPictureKey(), "bluetooth_77");
    EXPECT_EQ(invited->getCoverScene(), "bg_facebook");
    cProfileScene* none = widget();
    // A null item must leave the widget without children.
    none->initWithBluetoothFriendInfo(nullptr, nullptr, nullptr);
    EXPECT_EQ(none->getChildrenCount(), 0u);
    // The checks above are EXPECTs, so this line is reached even when one fails. An ASSERT would
    // return early and leave the scan list to later tests.
    cSingleton<BluetoothInterface>::purgeSharedClass();
}

}  // namespace
