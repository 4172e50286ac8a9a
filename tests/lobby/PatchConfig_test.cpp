// @file What the start-up takes from its configuration documents: defaults, decoding, windows and options.
#include <gtest/gtest.h>

#include "PatchSceneFixture.h"
#include "lobby/PatchConfig.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

using patch_test::PatchSceneFixture;

class PatchConfigTest : public PatchSceneFixture {
protected:
    // Parses the text and returns whether the server state means maintenance at the given time.
    // The parse check is an EXPECT because the ASSERT macros return without a value and so cannot
    // be used in a function that returns bool.
    static bool maintenance(const std::string& json, int64_t now = kNow) {
        cJSONObject doc;
        EXPECT_TRUE(doc.parse(json.c_str())) << json;
        return PatchConfig::readServerState(doc, now);
    }
    // Runs one configuration step and ignores its result. A failed ASSERT leaves just this helper,
    // and the calling test goes on.
    static void configure(const std::string& json) {
        cJSONObject doc;
        ASSERT_TRUE(doc.parse(json.c_str())) << json;
        PatchConfig::applyConfigurationStep(doc);
    }
    static std::string end(int64_t seconds) { return std::to_string(seconds); }
};

// In the auto state maintenance runs from the start time, inclusive, until 30 s after the end,
// exclusive: an end 29 s ago still counts and one 30 s ago does not. An end of 0 means no window,
// and without a start time the window is already open. The state word is matched in any of the
// letter cases tried, and on ignores the window.
TEST_F(PatchConfigTest, TheAutoWindowLastsTwentyNineSecondsPastItsEnd) {
    const struct {
        std::string json;
        bool maintenance;
    } rows[] = {
        {"{\"AllServerState\":\"off\"}", true},
        {"{\"AllServerState\":\"OFF\"}", true},
        {"{\"AllServerState\":\"on\",\"MaintainanceEndTime\":" + end(kNow + 100) + "}", false},
        {"{\"AllServerState\":\"AUTO\",\"MaintainanceEndTime\":" + end(kNow - 29) + "}", true},
        {"{\"AllServerState\":\"auto\",\"MaintainanceEndTime\":" + end(kNow - 30) + "}", false},
        {"{\"AllServerState\":\"auto\",\"MaintainanceEndTime\":0}", false},
        {"{\"AllServerState\":\"auto\",\"MaintainanceEndTime\":" + end(kNow + 60) +
             ",\"MaintainanceStartTime\":" + end(kNow + 10) + "}", false},
        {"{\"AllServerState\":\"auto\",\"MaintainanceEndTime\":" + end(kNow + 60) +
             ",\"MaintainanceStartTime\":" + end(kNow) + "}", true},
        {"{}", false},
        // The grace past the end stops at the largest time instead of wrapping.
        {"{\"AllServerState\":\"auto\",\"MaintainanceEndTime\":9223372036854775807}", true},
        {"{\"AllServerState\":\"auto\",\"MaintainanceEndTime\":9223372036854775790}", true},
    };
    // The last row's end lies 17 below the largest int64, so adding the 29 s of grace would
    // overflow there too, not just at the maximum itself.
    for (const auto& row : rows) EXPECT_EQ(maintenance(row.json), row.maintenance) << row.json;
}

TEST_F(PatchConfigTest, TheServerStateKeepsTheMaintenanceValuesForThePopup) {
    // A leftover item is planted first, so the check below shows that the list is replaced and not
    // added to.
    cPatchScene::s_vecMaintainanceRewardItem = {9};
    // The return value is not needed, as the call is made for the static values it leaves behind.
    // Reward item 2 is 0 and gets skipped, which leaves 11 and 33 in their order.
    maintenance("{\"AllServerState\":\"off\",\"MaintainanceType\":\"update\",\"MaintainanceEndTime\":" + end(kNow + 5) +
                ",\"MaintainanceRewardItemID1\":11,\"MaintainanceRewardItemID2\":0,\"MaintainanceRewardItemID3\":33}");
    EXPECT_EQ(cPatchScene::s_strMaintainanceType, "update");
    EXPECT_EQ(cPatchScene::s_i64MaintainanceEndTime, kNow + 5);
    EXPECT_EQ(cPatchScene::s_vecMaintainanceRewardItem, std::vector<int>({11, 33}));
    // An empty document must clear all three values. Otherwise the popup could show the type, end
    // time or rewards of an earlier maintenance.
    maintenance("{}");
    EXPECT_TRUE(cPatchScene::s_strMaintainanceType.empty());
    EXPECT_EQ(cPatchScene::s_i64MaintainanceEndTime, 0);
    EXPECT_TRUE(cPatchScene::s_vecMaintainanceRewardItem.empty());
}

// A document without the option object leaves the withdrawal on offer, but an option object
// without a list containing the current language hides it. The rows with and without en show that
// the language is en here. The one-world flag is switched off by false and FALSE, while the mixed
// spelling False leaves it on.
TEST_F(PatchConfigTest, ClientOptionsOfferTheWithdrawalOnlyInTheListedLanguages) {
    cOption* option = G()->getOption();
    const struct {
        const char* json;
        bool ignoreWithdrawal;
        bool oneWorld;
    } rows[] = {
        {"{}", false, true},
        {"{\"option\":{}}", true, true},
        {"{\"option\":{\"withdrawal\":[\"ko\",\"en\"]}}", false, true},
        {"{\"option\":{\"withdrawal\":[\"ko\"],\"oneworld\":\"FALSE\"}}", true, false},
        {"{\"option\":{\"oneworld\":\"false\"}}", true, false},
        {"{\"option\":{\"oneworld\":\"False\"}}", true, true},
    };
    // All rows work on the same option object, so each step has to write both flags anew. The last
    // row expects true straight after a row that set the one-world flag to false.
    for (const auto& row : rows) {
        configure(row.json);
        EXPECT_EQ(option->getIgnoreDrawWithdrawal(), row.ignoreWithdrawal) << row.json;
        EXPECT_EQ(option->getOneWorldServerFlag(), row.oneWorld) << row.json;
    }
}

TEST_F(PatchConfigTest, ScrambledAddressesAreDecodedAndThePagesGoToTheirKinds) {
    const unsigned char key[3] = {0x5a, 0x13, 0xc7};
    // The key is shared state: the encoding below and the decoding inside the configuration step
    // both use it, so it has to be set before either.
    cUtil::SetScrambleKey(key);
    const std::string scrambled = cUtil::encryptWithBase64("https://world.example/get");
    // If encoding returned its input unchanged, the address checks below would pass without any
    // decoding.
    ASSERT_NE(scrambled, "https://world.example/get");
    // The invite and world addresses are encoded, while the two page addresses are plain text and
    // must come through unchanged. The term page goes to kind 2 and the withdrawal page to kind 6.
    configure("{\"InviteURL\":\"" + cUtil::encryptWithBase64("https://invite.example/") +
              "\",\"GetWorld\":{\"URL\":\"" + scrambled +
              "\",\"Param\":{\"a\":\"##PLAYERID##\"}},\"TermURL\":\"https://terms.example/\","
              "\"withdrawalURL_2\":\"https://out.example/\",\"MoneyPartition\":{\"en\":4,\"ko\":9}}");
    EXPECT_EQ(G()->getInviteURL(), "https://invite.example/");
    EXPECT_EQ(G()->getGetWorldURL(), "https://world.example/get");
    // The parameter object is kept as its JSON text, with the player placeholder still unfilled.
    EXPECT_EQ(G()->getGetWorldParam(), "{\"a\":\"##PLAYERID##\"}");
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::sharedClass();
    EXPECT_EQ(localize->getURL(2), "https://terms.example/");
    EXPECT_EQ(localize->getURL(6), "https://out.example/");
    // The partition is picked by language, so en gives 4 and the 9 for ko is ignored.
    EXPECT_EQ(G()->getMoneyPartition(), 4);
    // The key would otherwise stay set for the tests that run later in the same process.
    cUtil::ClearScrambleKey();
}

TEST_F(PatchConfigTest, TheReviewBuildUsesTheReviewServerAndSkipsTheBuildInformation) {
    const int build = G()->getBuildVersion();
    // The running build is put on the list next to an unrelated number, since a match with one of
    // the entries is what turns the review server on.
    const std::string versions = "\"ReviewVersion_AOS\":[1," + std::to_string(build) + "]";
    configure("{" + versions + ",\"ReviewMasterIP\":\"127.0.0.1\",\"ReviewMasterPort\":9100,"
              "\"CompulsoryPatchVersion_AOS\":100000,\"EncouragePatchVersion_AOS\":77}");
    EXPECT_TRUE(cSingleton<cZoneManager>::sharedClass()->isReviewServer());
    EXPECT_EQ(G()->getEncourageVersion(), -1);  // untouched under review
    cJSONObject doc;
    ASSERT_TRUE(doc.parse("{\"CompulsoryPatchVersion_AOS\":100000,\"EncouragePatchVersion_AOS\":77,"
                          "\"PackageDownloadURL_AOS\":\"https://store.example/\"}"));
    // This document has no review list, so the step must switch the review server off again and
    // now read the build information it skipped before. It returns true with a compulsory version
    // of 100000 and false with -1 below.
    EXPECT_TRUE(PatchConfig::applyConfigurationStep(doc));
    EXPECT_FALSE(cSingleton<cZoneManager>::sharedClass()->isReviewServer());
    EXPECT_EQ(G()->getEncourageVersion(), 77);
    EXPECT_EQ(G()->getStoreURL(), "https://store.example/");
    ASSERT_TRUE(doc.parse("{\"CompulsoryPatchVersion_AOS\":-1}"));
    EXPECT_FALSE(PatchConfig::applyConfigurationStep(doc));
}

TEST_F(PatchConfigTest, PatchAddressesFillTheirPlaceholdersAndRegisterOnlyWholePackEntries) {
    cJSONObject doc;
    // The path and language placeholders are filled from the two arguments. The one for the
    // contents name stays, so the result is a template that is also stored as the package download
    // address.
    ASSERT_TRUE(doc.parse("{\"SharedPatchInfo\":\"##CURPATH##/s.json\",\"LanguagePatchInfo\":\"##CURPATH##/##LANGUAGE##.json\","
                          "\"UsingLocalCompress\":1,\"ReqSize\":777,\"Content\":{\"info\":\"##CURPATH##/c_##ContentsName##.json\","
                          "\"list\":[{\"name\":\"Space\",\"force\":1},{\"name\":\"nofor\"},{\"force\":0}]}}"));
    const PatchConfig::PatchAddresses out = PatchConfig::readPatchAddresses(doc, "https://h/p", "en");
    EXPECT_EQ(out.shared, "https://h/p/s.json");
    EXPECT_EQ(out.language, "https://h/p/en.json");
    EXPECT_EQ(out.contents, "https://h/p/c_##ContentsName##.json");
    EXPECT_TRUE(out.localCompress);
    EXPECT_EQ(out.requiredSize, 777);
    const downloadContentManager& packs = G()->getContentManager();
    // The pack was listed as Space, so letter case does not matter for the lookup. An entry needs
    // both a name and a force value: the second one lacks force and is not registered.
    EXPECT_TRUE(packs.find("space"));
    EXPECT_FALSE(packs.find("nofor"));
    EXPECT_EQ(G()->getPackageDownloadURL(), out.contents);
    cJSONObject empty;
    ASSERT_TRUE(empty.parse("{}"));
    // Without ReqSize the required size falls back to this default.
    EXPECT_EQ(PatchConfig::readPatchAddresses(empty, "x", "en").requiredSize, 5024000);
}

TEST_F(PatchConfigTest, TheSdkPartSetsTheSwitchesExactlyForOn) {
    cJSONObject doc;
    // The switch texts are compared exactly, so ON does not enable the ping check. This differs
    // from the server state, where letter case is ignored.
    ASSERT_TRUE(doc.parse("{\"AutoShowNotice\":\"on\",\"ShowPingTest\":\"ON\",\"ShowBannerNumber\":[\"3\",\"12\"],"
                          "\"IsShowNoticeDuringAppReview\":1,\"SkuZone\":\"kr\",\"KZSZone\":\"dev\"}"));
    PatchConfig::applySdkConfig(doc);
    EXPECT_TRUE(G()->getAutoShowNotice());
    EXPECT_FALSE(G()->getenablePingCheck());
    EXPECT_EQ(G()->getShowBannerNumber(), cGlobal::IntVector({3, 12}));
    EXPECT_TRUE(G()->getIsShowNoticeDuringAppReview());
    // The zones reach the Java side: checked by the JVM walk.
}

TEST_F(PatchConfigTest, BannerNumberTextsThatAreNoIntReadAsZeroInTheirPlace) {
    cJSONObject doc;
    // A text counts as a number when it fits an int and has nothing but spaces around it: 12
    // between spaces is read, while 7x and the eleven-digit number give 0. -2147483649 is one
    // below the smallest int and gives 0 as well. Dropping such entries would shift the ones
    // behind them.
    ASSERT_TRUE(doc.parse("{\"ShowBannerNumber\":[\"3\",\"99999999999\",\"7x\",\" 12 \",\"\"],"
                          "\"ViewFakeAdByBannerNumber\":[\"-2147483649\",\"abc\",\"5\",\"1\",\"2\"]}"));
    PatchConfig::applySdkConfig(doc);
    EXPECT_EQ(G()->getShowBannerNumber(), cGlobal::IntVector({3, 0, 0, 12, 0}));
    EXPECT_EQ(G()->getViewFakeAdByBannerNumber(), cGlobal::IntVector({0, 0, 5, 1, 2})) << "the pairs keep their places";
}

/// The server-state step inside the walk: maintenance or open.
class PatchServerStateTest : public PatchSceneFixture {};

TEST_F(PatchServerStateTest, MaintenanceShowsThePopupAndAnOpenServiceSignsIn) {
    // The state text is placed between quotes in the document. The second row uses this: it closes
    // the quote after auto, adds an end time and opens a dummy entry that takes the remaining
    // quote.
    const struct {
        std::string allState;
        cPatchScene::eState next;
    } rows[] = {{"off", cPatchScene::STATE_MAINTENANCE},
                {"auto\",\"MaintainanceEndTime\":" + std::to_string(kNow + 600) + ",\"x\":\"", cPatchScene::STATE_MAINTENANCE},
                {"on", cPatchScene::STATE_SIGN_IN}};
    for (const auto& row : rows) {
        // Each row needs a fresh walk, so the fixture is reset and set up again by hand. The
        // loader is drained first, so that loads of the row before do not reach into the new one.
        drainLoader();
        resetAll();
        SetUp();
        patch()->setSceneRestore(false);
        putGameConfig();
        putEmptyLists();
        putServerState(row.allState);
        runToPatchList();
        // The comparison relies on the order of the state values: whatever follows the loading
        // state counts as the outcome.
        ASSERT_TRUE(stepUntil([&]() { return state() > cPatchScene::STATE_LOAD_SERVER_STATE; }));
        EXPECT_EQ(state(), row.next) << row.allState;
    }
    // The last row is the open service, so this looks at the server list after a walk that reached
    // sign-in.
    EXPECT_EQ(cSingleton<cZoneManager>::sharedClass()->getServerList().size(), 1u);
}

TEST_F(PatchServerStateTest, AServerStateThatDoesNotLoadShowsCode2210) {
    // The server state is deliberately not put in place, while the other documents are, so the
    // walk gets as far as that step and fails there.
    putGameConfig();
    putEmptyLists();
    runToPatchList();
    ASSERT_TRUE(stepUntilState(cPatchScene::STATE_ERR_SERVER_STATE));
    EXPECT_EQ(disconnectCode(), 2210);
}

}  // namespace
