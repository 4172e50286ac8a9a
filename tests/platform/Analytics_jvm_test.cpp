// @file The event log, the attribution events and the store bridge against the Java stand-ins in a real JVM.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/ModelWireRecords.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "platform/MatManager.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZLog.h"
#include "platform/cIAPManager.h"
#include "support/ScopedTempDir.h"
#include "support/TestJvm.h"

namespace {

// The number and the text below must name the same second, since withNow writes the text into
// expected JSON while the clock runs at the number. The AppStart row also relies on the value
// lying 61 seconds past the hour: kNow - 61 must print as 01:00:00.
constexpr int64_t kNow = 1767229261;  // 2026-01-01 01:01:01 UTC
constexpr const char* kNowText = "2026-01-01 01:01:01";
constexpr const char* kPlayer = "TESTPLAYER0001";

using Strings = std::vector<std::string>;

/// A fresh Java side, a settings store in a temporary folder, the clock at kNow and a player signed in
/// with no social account; the event log is created with channel "0", then Facebook connects (channel "2").
class AnalyticsJvm : public ::testing::Test {
protected:
    // The order matters. The JVM is attached before anything talks to Java, and the account is
    // signed in before the event log is created, because the log keeps the player id and channel
    // type it finds at creation.
    void SetUp() override {
        ASSERT_NE(testjvm::attach(), nullptr) << "JNI_CreateJavaVM failed for " << testsupport::jarPath();
        testjvm::resetJavaSide();
        // The old store is dropped before the location changes, so the next getInstance opens the
        // file in this test's own folder instead of handing back a store tied to an earlier path.
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation(dir_.file("settings.txt"));
        gfx::Clock::setWallSeconds(kNow);
        global_ = cGlobal::sharedClass();
        global_->setloginUUID(kPlayer);
        global_->setFacebookID("");
        global_->setGamecenterID("");
        global_->setGoogleplusID("");
        // Release forces a new log object while all three social ids are empty, which fixes its
        // own channel type at "0". Facebook is set only after that, so a test can tell events
        // using the creation value from those using the current one.
        TovikLogAPI::Release();
        log_ = TovikLogAPI::getInstance();
        // The sequence number is larger than 32 bits, so a narrowing on the way to Java would show
        // up in the fifth gateway argument.
        log_->setPCSeq(123456789012LL);
        global_->setFacebookID("fb-1");
    }
    // Player record, account ids, patch versions, clock and store location are process-wide and
    // outlive the fixture, so each is put back here. A zeroed USERINFO replaces the installed
    // player, so a later test doesn't inherit its balances or card.
    void TearDown() override {
        USERINFO none;
        std::memset(&none, 0, sizeof(none));
        global_->SetMyPlayerInfo(&none, nullptr);
        global_->setloginUUID("");
        global_->setFacebookID("");
        TovikLogAPI::Release();
        TovikLogAPI::setCurrentPatchVersion(0);
        TovikLogAPI::setUpdatePatchVersion(0);
        gfx::Clock::clearOverride();
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        testjvm::resetJavaSide();
    }
    /// The arguments of the last log call, or empty.
    static Strings lastLog() { return testjvm::lastArgs("Gateway.JVelmoraSendLog"); }
    // Picks the tracker's general events out of the Java call log, in call order, and strips the
    // call syntax. rfind with position 0 is a prefix test, and the extra -1 drops the closing
    // bracket: "MobileAppTrackerManager.onGeneralEvent(play_1)" becomes "play_1".
    static Strings events() {
        Strings out;
        for (const std::string& line : testjvm::logLines())
            if (line.rfind("MobileAppTrackerManager.onGeneralEvent(", 0) == 0)
                out.push_back(line.substr(std::strlen("MobileAppTrackerManager.onGeneralEvent("),
                                          line.size() - std::strlen("MobileAppTrackerManager.onGeneralEvent(") - 1));
        return out;
    }
    // Acts as an app restart for the settings: the file location is unchanged, so the new instance
    // reads the same file and only values already written there come back. Use the returned
    // pointer afterwards, not one fetched earlier.
    static gfx::UserDefault* restartStore() {
        gfx::UserDefault::destroyInstance();
        return gfx::UserDefault::getInstance();
    }
    /// Installs a local player record.
    void installPlayer(int64_t equippedCard) {
        // The values are chosen to be recognisable in the Login event: Coin and Coin_P add up to
        // MyDia 120, tCardExpPosion becomes MyPoint, and Gold and weekRankScore both exceed 32
        // bits. An equippedCard of 0 means that no card is equipped, which SendHeart depends on.
        USERINFO user;
        std::memset(&user, 0, sizeof(user));
        user.userUID = 4242;
        user.Coin = 100;
        user.Coin_P = 20;
        user.Gold = 5000000000LL;
        user.weekRankScore = 3000000000LL;
        user.tCardExpPosion = 77;
        user.stCharInfo.ownedItemUID = equippedCard;
        global_->SetMyPlayerInfo(&user, nullptr);
    }

    // The folder object is a member, so it lives until the fixture is destroyed, which is after
    // TearDown. The store is therefore dropped while its folder is still held.
    testsupport::ScopedTempDir dir_{"analytics_jvm"};
    cGlobal* global_ = nullptr;
    TovikLogAPI* log_ = nullptr;
};

// Replaces each upper-case NOW with the clock text. The JSON keys "Now" and "now" differ in case
// and stay as they are. The search resumes at the replaced spot, which is fine because kNowText
// contains no NOW itself.
std::string withNow(const std::string& json) {
    std::string out = json;
    for (size_t at = out.find("NOW"); at != std::string::npos; at = out.find("NOW", at)) out.replace(at, 3, kNowText);
    return out;
}

TEST_F(AnalyticsJvm, EachEventRecordGoesOutAsCompactSortedJsonWithNumbersAsNumbers) {
    // Two different versions make a swap visible: the PatchStart row must show 5 as current and 7
    // as update.
    TovikLogAPI::setCurrentPatchVersion(5);
    TovikLogAPI::setUpdatePatchVersion(7);
    _stLogStoryModeInfo story;
    story.stageType = 1;
    story.stage = 4;
    story.clearType = "say \"hi\"";
    story.mission1 = 1;
    story.mission3 = 1;
    story.finishType = 3;
    story.rewardFlag = 1;
    story.bonusRewardFlag = 1;
    story.bonusRewardIndex = 2;
    // Both times lie beyond 32 bits, and only their difference is sent: 10000000300 - 10000000000
    // gives PlayTime 300.
    story.startTime = 10000000000LL;
    story.endTime = 10000000300LL;
    story.playTurn = 25;
    _stLogClientInfo client;
    client.deviceCountryCode = "US";
    client.deviceLanguage = "en";
    client.clientLanguage = "ko";
    client.userUID = "77";
    client.clientVersion = "1.0.3";
    client.connectNetwork = "wifi";
    client.clientOS = 2;

    // The JSON is compared as one text, so key order is part of the check: keys sort by byte
    // value, which puts upper-case names before lower-case ones such as currentPatchVersion.
    // Patch, start, loading, MakeCharacter and SnsUse rows carry the creation channel "0", most
    // others the current "2", and CompleteMission the "32" it is given. Arguments that do not
    // appear in a row's JSON are not sent.
    const struct {
        const char* name;
        std::function<void()> action;
        int logId;
        int detailId;
        const char* json;  // "NOW" stands for the clock's time text
    } rows[] = {
        {"SignUp", [&] { log_->SignUp(); }, 1, 1,
         "{\"ChannelType\":\"2\",\"Hashed_ChannelUserId\":\"f4cebd879d5764373dcfb50f98673a86\",\"Now\":\"NOW\"}"},
        {"Login without a player", [&] { log_->Login(); }, 1, 2,
         "{\"ChannelType\":\"2\",\"Level\":1,\"MyDia\":0,\"MyGold\":0,\"MyPoint\":0,\"MyRankPoint\":0,\"Now\":\"NOW\"}"},
        {"Logout", [&] { log_->Logout(32); }, 1001, 4, "{\"ChannelType\":\"2\",\"Now\":\"NOW\",\"SnsType\":32}"},
        {"PatchStart", [&] { log_->PatchStart(3, true); }, 1, 6,
         "{\"ChannelType\":\"0\",\"Now\":\"NOW\",\"PatchCount\":3,\"currentPatchVersion\":5,\"isFirstLaunched\":1,"
         "\"updatePatchVersion\":7}"},
        {"PatchContinue", [&] { log_->PatchContinue(2, 4096, 3); }, 1, 10,
         "{\"ChannelType\":\"0\",\"Now\":\"NOW\",\"PatchCount\":3,\"currentFileSize\":4096,\"progressCount\":2}"},
        {"PatchError", [&] { log_->PatchError(1, 3); }, 1, 11,
         "{\"ChannelType\":\"0\",\"ErrorCount\":1,\"Now\":\"NOW\",\"PatchCount\":3}"},
        {"AppStart", [&] { log_->AppStart(kNow - 61, "unused", true); }, 1, 8,
         "{\"ChannelType\":\"0\",\"Now\":\"2026-01-01 01:00:00\",\"isFirstLaunched\":1}"},
        {"LoadingEnd", [&] { log_->LoadingEnd(kNow, "unused"); }, 1, 9, "{\"ChannelType\":\"0\",\"Now\":\"NOW\"}"},
        {"AccountTimeOut", [&] { log_->AccountTimeOut(6); }, 1, 12,
         "{\"Now\":\"NOW\",\"OsType\":2,\"TimeOutType\":6}"},
        {"MakeCharacter", [&] { log_->MakeCharacter(2); }, 1, 13,
         "{\"ChannelType\":\"0\",\"Now\":\"NOW\",\"selectedCharacterIdx\":2}"},
        {"CompleteMission", [&] { log_->CompleteMission(kNow, "32", 12, 3, 4, 105, 9001, 7, 8); }, 7, 1,
         "{\"ChannelType\":\"32\",\"CharacterIdx\":3,\"CharacterLevel\":4,\"ItemIdx\":9001,\"Level\":12,"
         "\"MissionIdx\":105,\"Now\":\"NOW\"}"},
        {"boast", [&] { log_->boast(2); }, 10, 3, "{\"ChannelType\":\"2\",\"Now\":\"NOW\",\"SnsType\":2}"},
        {"StartTutorial", [&] { log_->StartTutorial(5); }, 1000, 1,
         "{\"ChannelType\":\"2\",\"Now\":\"NOW\",\"TutorialIdx\":5}"},
        {"CompleteTutorial", [&] { log_->CompleteTutorial(5, 1); }, 1000, 2,
         "{\"ChannelType\":\"2\",\"IsComplete\":1,\"Now\":\"NOW\",\"TutorialIdx\":5}"},
        {"InvitePlayGame", [&] { log_->InvitePlayGame(7); }, 1001, 1,
         "{\"ChannelType\":\"2\",\"InviteSocialType\":7,\"Now\":\"NOW\"}"},
        {"InviteFriend", [&] { log_->InviteFriend(5); }, 1001, 2,
         "{\"ChannelType\":\"2\",\"InviteSocialType\":5,\"Now\":\"NOW\"}"},
        {"StoryMode", [&] { log_->StoryMode(story); }, 1002, 2,
         "{\"BonusRewardFlag\":1,\"BonusRewardIndex\":2,\"ChannelType\":\"2\",\"ClearType\":\"say \\\"hi\\\"\","
         "\"FinishType\":3,\"Level\":1,\"Mission1\":1,\"Mission2\":0,\"Mission3\":1,\"Now\":\"NOW\",\"PlayTime\":300,"
         "\"PlayTurn\":25,\"RewardFlag\":1,\"Stage\":4,\"StageType\":1}"},
        {"StartStoryMode", [&] { log_->StartStoryMode(4); }, 1002, 3,
         "{\"ChannelType\":\"2\",\"Level\":1,\"Now\":\"NOW\",\"Stage\":4}"},
        {"EndPlayIntroMovie", [&] { log_->EndPlayIntroMovie(); }, 1004, 1, "{\"ChannelType\":\"2\",\"Now\":\"NOW\"}"},
        {"FirstLobbyIn", [&] { log_->FirstLobbyIn(); }, 1005, 1, "{\"ChannelType\":\"2\",\"Now\":\"NOW\"}"},
        {"SnsUse", [&] { log_->SnsUse(3, "1.2", kNow, 9000000000LL, 2, "wk", "pid", "unused", "ch", 1); }, 23, 1,
         "{\"ChannelType\":\"0\",\"LogKind\":2,\"ServerCode\":3,\"UserUID\":9000000000,\"Version\":\"1.2\","
         "\"WorkKey\":\"wk\",\"now\":\"NOW\",\"subType\":1,\"targetChannelID\":\"ch\",\"targetPID\":\"pid\"}"},
        {"ApiTimeout", [&] { log_->ApiTimeout(client, "login", "30"); }, 1006, 1,
         "{\"ApiName\":\"login\",\"ApiTimeout\":\"30\",\"ClientLanguage\":\"ko\",\"ClientOS\":2,"
         "\"ClientVersion\":\"1.0.3\",\"ConnectNetwork\":\"wifi\",\"DeviceCountryCode\":\"US\","
         "\"DeviceLanguage\":\"en\",\"UserUID\":\"77\"}"},
        {"Disconnect", [&] { log_->Disconnect(client, "4", "3", 10, 9, "OnRecv"); }, 1006, 2,
         "{\"CallFun\":\"OnRecv\",\"ClientLanguage\":\"ko\",\"ClientOS\":2,\"ClientVersion\":\"1.0.3\","
         "\"ConnectNetwork\":\"wifi\",\"CurSceneID\":\"4\",\"DeviceCountryCode\":\"US\",\"DeviceLanguage\":\"en\","
         "\"PrevSceneID\":\"3\",\"RecvSignal\":9,\"SendSignal\":10,\"UserUID\":\"77\"}"},
        {"ResultError", [&] { log_->ResultError(client, "buy", "17000", 0); }, 1006, 3,
         "{\"ApiName\":\"buy\",\"ClientLanguage\":\"ko\",\"ClientOS\":2,\"ClientVersion\":\"1.0.3\","
         "\"ConnectNetwork\":\"wifi\",\"DeviceCountryCode\":\"US\",\"DeviceLanguage\":\"en\","
         "\"ResultError\":\"17000\",\"SuccessError\":0,\"UserUID\":\"77\"}"},
    };
    for (const auto& row : rows) {
        // Clearing per row makes the count of 1 below mean that this one action sent exactly one
        // event. Without it the count would grow with the table.
        testjvm::clearCallLog();
        row.action();
        EXPECT_EQ(testjvm::callCount("Gateway.JVelmoraSendLog"), 1) << row.name;
        // The gateway takes six arguments: log id, detail id, game code, account, PC sequence and
        // the JSON description. They are compared as texts because that is how the call log
        // records them.
        EXPECT_EQ(lastLog(), (Strings{std::to_string(row.logId), std::to_string(row.detailId), TovikLogAPI::kGameCode,
                                      kPlayer, "123456789012", withNow(row.json)}))
            << row.name;
    }
}

TEST_F(AnalyticsJvm, LoginCarriesThePlayersValuesAndPatchEndTheSecondsSinceTheStart) {
    installPlayer(0);
    log_->Login();
    // The level is read back from global_ instead of being written as a number, so the expectation
    // doesn't depend on how a level is worked out for this record. MyDia is 100 + 20.
    EXPECT_EQ(lastLog().at(5), withNow("{\"ChannelType\":\"2\",\"Level\":" + std::to_string(global_->GetMyLevel()) +
                                       ",\"MyDia\":120,\"MyGold\":5000000000,\"MyPoint\":77,"
                                       "\"MyRankPoint\":3000000000,\"Now\":\"NOW\"}"));
    // PatchStart stores the clock time and PatchEnd subtracts it. With the clock moved by 42
    // seconds, 01:01:01 becomes 01:01:43 and PatchTime is 42. The versions are 0 because this test
    // sets none and TearDown resets them.
    log_->PatchStart(2, false);
    gfx::Clock::advanceSeconds(42);
    log_->PatchEnd(2, false);
    EXPECT_EQ(lastLog().at(1), "7");
    EXPECT_EQ(lastLog().at(5), "{\"ChannelType\":\"0\",\"Now\":\"2026-01-01 01:01:43\",\"PatchCount\":2,"
                               "\"PatchTime\":42,\"currentPatchVersion\":0,\"isFirstLaunched\":0,"
                               "\"updatePatchVersion\":0}");
}

// The true difference between the two ends of the range is 2^64 - 1, which no int64_t can hold,
// and a plain signed subtraction would be undefined. The play time must stop at the largest value
// instead, and at the smallest when start and end are swapped.
TEST_F(AnalyticsJvm, TheStoryPlayTimeOfTimesAtTheEndsOfTheRange) {
    const struct {
        int64_t start, end;
        const char* playTime;
    } rows[] = {{INT64_MIN, INT64_MAX, "\"PlayTime\":9223372036854775807"},
                {INT64_MAX, INT64_MIN, "\"PlayTime\":-9223372036854775808"}};
    for (const auto& row : rows) {
        _stLogStoryModeInfo story;
        story.startTime = row.start;
        story.endTime = row.end;
        log_->StoryMode(story);
        EXPECT_NE(std::string::npos, lastLog().at(5).find(row.playTime)) << lastLog().at(5);
    }
}

// Two silent cases come first: no player, then a player whose card is 0. The call count is checked
// before the third case, so neither has reached the gateway. Only card 31 lets the event out.
TEST_F(AnalyticsJvm, SendHeartNeedsAPlayerWithAnEquippedCard) {
    log_->SendHeart(9000000001LL);
    installPlayer(0);
    log_->SendHeart(9000000001LL);
    EXPECT_EQ(testjvm::callCount("Gateway.JVelmoraSendLog"), 0);
    installPlayer(31);
    log_->SendHeart(9000000001LL);
    EXPECT_EQ(lastLog(), (Strings{"10", "1", TovikLogAPI::kGameCode, kPlayer, "123456789012",
                                  withNow("{\"ChannelType\":\"2\",\"Now\":\"NOW\",\"ReceiveUserID\":9000000001}")}));
}

TEST_F(AnalyticsJvm, FriendCountCountsMutualNonComputerBookmarksAndSocialFriends) {
    cGlobal::BookMarkFriendMap* bookmarks = global_->getBookMarkFriend();
    ASSERT_NE(bookmarks, nullptr);
    // Worked count: 11 and 13 have type 4 and count as friends; 12 and 14 have other types and do
    // not. The very large uid has type 4 too but is a computer player's, so it is left out. That
    // gives GameFriend 2, and with one social friend the stored sum is 3.
    const struct {
        int64_t uid;
        int type;
    } rows[] = {{11, 4}, {12, 1}, {13, 4}, {9223372036854759999LL, 4}, {14, 2}};
    for (const auto& row : rows) {
        auto* info = new cBookMarkFriendInfo();
        info->getInfo()->friendUserUID = row.uid;
        info->getInfo()->friendType = row.type;
        (*bookmarks)[row.uid] = info;
    }
    cGlobal::FriendDataMap* social = global_->getFriendData();
    ASSERT_NE(social, nullptr);
    (*social)["a"] = new cFriendInfo();
    log_->FriendCount();
    EXPECT_EQ(lastLog().at(0), "1001");
    EXPECT_EQ(lastLog().at(1), "3");
    EXPECT_EQ(lastLog().at(5), withNow("{\"ChannelType\":\"2\",\"GameFriend\":2,\"Now\":\"NOW\",\"SocialFriend\":1}"));
    EXPECT_EQ(restartStore()->getIntegerForKey("LoggingFriendCount"), 3);
    // The maps hold raw pointers and belong to the global object, which outlives this test, so the
    // entries are freed and the maps emptied here. Leaving them would change the friend counts of
    // later tests. The social entry is reference counted and is released instead of deleted.
    for (const auto& row : rows) delete (*bookmarks)[row.uid];
    bookmarks->clear();
    (*social)["a"]->release();
    social->clear();
}

TEST_F(AnalyticsJvm, TheChannelUserIdIsTheAccountAtSendingTime) {
    // The account changes after the log was created. The gateway argument follows the change,
    // while getPlayerId and getChannelType still answer with the values kept since creation.
    global_->setloginUUID("OTHER");
    log_->FirstLobbyIn();
    EXPECT_EQ(lastLog().at(3), "OTHER");
    EXPECT_EQ(log_->getPlayerId(), kPlayer) << "the id at creation is kept";
    EXPECT_EQ(log_->getChannelType(), "0");
}

TEST_F(AnalyticsJvm, OnceEventsAreReportedOnceAcrossRestartsOfTheSettingsStore) {
    MatManager* mat = MatManager::getInstance();
    const std::vector<std::function<void()>> once = {
        [mat] { mat->onRegistration(); },          [mat] { mat->onSucceedFirstPay(); },
        [mat] { mat->onFirstPurchaseCardPack(); }, [mat] { mat->onFirstPurchaseDice(); },
        [mat] { mat->onFirstPlayGachaPendant(); },
    };
    for (const auto& report : once) report();
    for (const auto& report : once) report();
    // The second round above shows that a repeated call sends nothing; this restart shows that the
    // flags come from the settings file and not from memory. onPayUser has no such flag, so its
    // two calls give two events.
    restartStore();
    for (const auto& report : once) report();
    mat->onPayUser();
    mat->onPayUser();
    EXPECT_EQ(events(), (Strings{"registration", "first_pay", "pay_cardpack", "pay_dice", "gacha_pendant", "Pay_user",
                                 "Pay_user"}));
}

TEST_F(AnalyticsJvm, PlaysReportMilestonesAndEachMapKindsFirstPlayOnce) {
    MatManager* mat = MatManager::getInstance();
    std::vector<bool> reported;
    // Eleven plays cover the early milestones 1 to 5, the gap from 6 to 9, the milestone 10 and
    // the plain play 11. The return value is true exactly when a milestone event is sent.
    for (int play = 1; play <= 11; ++play) {
        if (play == 4) restartStore();  // the count survives a restart
        reported.push_back(mat->onPlayMapCount());
    }
    EXPECT_EQ(reported, (std::vector<bool>{true, true, true, true, true, false, false, false, false, true, false}));
    EXPECT_EQ(events(), (Strings{"play_1", "play_2", "play_3", "play_4", "play_5", "play_10"}));

    // Only the call log is emptied; the play count stays at 11 in the store. onFirstPlayMap counts
    // a play as well, so the numbering goes on from 12 and the milestone at 15 appears between the
    // map events.
    testjvm::clearCallLog();
    EXPECT_FALSE(mat->onFirstPlayMap(3));  // play 12
    EXPECT_TRUE(mat->onFirstPlayMap(0));   // play 13
    EXPECT_FALSE(mat->onFirstPlayMap(0));  // play 14
    restartStore();
    // The result speaks for the map event alone: play_15 is sent during this call, yet it returns
    // false because kind 0 was already reported at play 13.
    EXPECT_FALSE(mat->onFirstPlayMap(0));  // play 15: the milestone, not the map again
    EXPECT_TRUE(mat->onFirstPlayMap(4));   // play 16
    EXPECT_TRUE(mat->onFirstPlayMap(1));
    EXPECT_TRUE(mat->onFirstPlayMap(2));
    EXPECT_EQ(events(), (Strings{"play_worldmap", "play_15", "play_tamerparkmap", "play_spacemap", "play_japanmap"}));
}

TEST_F(AnalyticsJvm, LevelsReportEveryTimeAndPurchasesPassProductTransactionAmountCurrency) {
    MatManager* mat = MatManager::getInstance();
    std::vector<bool> reported;
    // Levels 3, 5 and 30 have an event, 4 and 31 do not. Level 5 appears twice to show that no
    // once-flag holds back a repeated level.
    for (int level : {3, 4, 5, 5, 30, 31}) reported.push_back(mat->onAchieveLevel(level));
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true, true, true, false}));
    EXPECT_EQ(events(), (Strings{"level3_clear", "level5_clear", "level5_clear", "level30_clear"}));
    EXPECT_FALSE(mat->onFirstPlaySeedTicket(1));

    // The C++ call takes amount, currency, transaction and product, while Java receives product,
    // transaction, amount and currency. The transaction id is 2^53 + 1, which a double cannot
    // represent, so it must travel as text.
    mat->onPurchase(4.99, "EUR", "9007199254740993", "gem_10");
    EXPECT_EQ(testjvm::lastArgs("MobileAppTrackerManager.onPurchase"),
              (Strings{"gem_10", "9007199254740993", "4.99", "EUR"}));
    // This amount has nine significant digits. A default six-digit float format would turn it into
    // 1.23457e+06, so the check holds the conversion to full precision in plain notation.
    mat->onPurchase(1234567.89, "KRW", "1", "gem_99");
    EXPECT_EQ(testjvm::lastArgs("MobileAppTrackerManager.onPurchase").at(2), "1234567.89");
    mat->onTutorialComplete(kPlayer, "fb-1", "gp-2", "");
    EXPECT_EQ(testjvm::lastArgs("MobileAppTrackerManager.onTutorialComplete"), (Strings{kPlayer, "fb-1", "gp-2", ""}));
}

TEST_F(AnalyticsJvm, StoreBridgeCallsTheStoreMethodsWithTheirArguments) {
    cIAPManager::GetRemainTransactions();
    cIAPManager::GetSkuList();
    cIAPManager::SetZone("KR");
    // Of the three arguments only the product reaches Java. The listener gets the signed-in
    // account and "velmora" in front of it, and 77 and the second text do not appear.
    cIAPManager::Purchase(77, "not passed", "gem_10");
    cIAPManager::ConsumeItems(1, "token-1");
    cIAPManager::ConsumeItems(0, "token-0");
    // The whole call log is compared, so an additional Java call or a changed order fails the test
    // too.
    EXPECT_EQ(testjvm::logLines(),
              (Strings{"VelmoraIap.GetRemainTransactions()", "VelmoraIap.GetSkuList()", "VelmoraIap.SetZone(KR)",
                       "VelmoraIap.OnPurchaseListener(TESTPLAYER0001, velmora, gem_10)",
                       "VelmoraIap.ConsumeItems(1, token-1)", "VelmoraIap.ConsumeItems(0, token-0)"}));
}

TEST_F(AnalyticsJvm, PricesFallBackToThePlainTextAndReadGroupSeparatedValuesWhole) {
    // The configuration sets what the Java getters answer. gem_10 has a text with currency, so
    // that one wins in both getters; for gem_20 it is empty, so both fall back to the plain price.
    testjvm::loadConfig(
        "VelmoraIap.GetPriceWithCurrencyCodeToProductID.gem_10=USD 0.99\n"
        "VelmoraIap.GetPriceToProductID.gem_10=0.99\n"
        "VelmoraIap.GetPriceWithCurrencyCodeToProductID.gem_20=\n"
        "VelmoraIap.GetPriceToProductID.gem_20=1,000.00\n");
    EXPECT_EQ(cIAPManager::GetPriceWithCurrencyCodeToProductID("gem_10"), "USD 0.99");
    EXPECT_EQ(cIAPManager::GetPriceToProductID("gem_10"), "USD 0.99");
    EXPECT_EQ(cIAPManager::GetPriceWithCurrencyCodeToProductID("gem_20"), "1,000.00");
    EXPECT_EQ(cIAPManager::GetPriceToProductID("gem_20"), "1,000.00");
    EXPECT_FLOAT_EQ(cIAPManager::GetPriceToProductID_FloatValue("gem_10"), 0.99f);
    // The comma is a group separator here. A parser that stopped at it would read 1 instead of
    // 1000.
    EXPECT_FLOAT_EQ(cIAPManager::GetPriceToProductID_FloatValue("gem_20"), 1000.0f);
    EXPECT_EQ(testjvm::lastArgs("VelmoraIap.GetPriceToProductID"), Strings{"gem_20"});
    // The blank is the answer without asking Java, as the call count of 0 below confirms.
    EXPECT_EQ(cIAPManager::GetCurrencyCodeToProductID("gem_10"), " ");
    EXPECT_EQ(testjvm::callCount("VelmoraIap.GetCurrencyCodeToProductID"), 0);
}

TEST_F(AnalyticsJvm, LogIdsOutsideTheIntRangeReachTheGatewaySaturated) {
    // Ids may arrive as doubles or as 64-bit integers, and the gateway takes ints. Converting 1e20
    // directly would be undefined, so values beyond the range stop at its ends, while 7.9 inside
    // it is cut to 7.
    const struct {
        picojson::value logId;
        picojson::value detailId;
        Strings ids;
    } rows[] = {
        {picojson::value(1e20), picojson::value(static_cast<int64_t>(5000000000LL)), {"2147483647", "2147483647"}},
        {picojson::value(-1e20), picojson::value(static_cast<int64_t>(-5000000000LL)), {"-2147483648", "-2147483648"}},
        {picojson::value(7.9), picojson::value(static_cast<int64_t>(12)), {"7", "12"}},
    };
    for (const auto& row : rows) {
        picojson::object record;
        record["I_LogId"] = row.logId;
        record["I_LogDetailId"] = row.detailId;
        testjvm::clearCallLog();
        cKZLog::VelmoraSendLog(record);
        const Strings args = lastLog();
        // Checked as a fatal assertion because the next line indexes the list. It also shows that
        // a record holding just the two ids still produces all six arguments.
        ASSERT_EQ(args.size(), 6u);
        EXPECT_EQ((Strings{args[0], args[1]}), row.ids);
    }
}

}  // namespace
