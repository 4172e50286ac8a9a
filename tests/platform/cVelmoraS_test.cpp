// @file Tests of the SDK session facade: sign-in outcomes, the profile, channel checks, reset, worlds and servers.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "platform/cVelmoraS.h"
#include "ui/cJSONObject.h"

namespace {

using sdk_test::SdkFixture;

// Feeds SDK answers into cKZResult by state number and checks where the session facade takes them:
// the next SDK call, the global state, the server choice or a disconnect box. There is no Java
// side, so a follow-up SDK call is answered at once as a missing method, and that answer runs
// through the same handlers. Most tests read three records: the answers in seen, the call trace
// and the disconnect code. The code is -1 when no box was asked for, and taking it must clear it,
// because later checks count on -1.
TEST_F(SdkFixture, EachSignInOutcomeTakesItsPath) {
    struct Row {
        int result;
        std::vector<std::string> messages;  // the answers that follow, as missing methods report them
        int code;                           // the disconnect box at the end
    };
    // In the first row the sign-in answer has an empty message, the profile request then fails as
    // a missing method, and that failure ends in code 4. The second row goes through the connect
    // option and ends in 3. The last two make no further call and end in 2 directly.
    const Row rows[] = {
        {0, {"", "requestMyProfile(I)V"}, 4},                       // success asks for the profile
        {0x50001, {"", "selectChannelConnectOption(II)V"}, 3},      // a connect option with option 0
        {0x10001, {""}, 2},
        {0x10004, {""}, 2},
    };
    for (const Row& row : rows) {
        // Without this the answers of the previous row would still be in the list that messages()
        // returns.
        seen.clear();
        cKZResult::onResult(0x1002, row.result, "", "", "");
        EXPECT_EQ(messages(), row.messages) << std::hex << row.result;
        // EXPECT_EQ does not stop the test, so the size is checked again before seen[1] is read.
        if (seen.size() == 2 && row.result == 0x50001) {
            EXPECT_EQ(seen[1].state, 0x1004);
        }
        EXPECT_EQ(takeDisconnectCode(), row.code) << std::hex << row.result;
    }
    // The handlers are called directly, past cKZResult. The loop has already taken the last code,
    // so -1 shows that none of the three set a new one.
    cVelmoraS::onSignIn(nullptr);
    cVelmoraS::onSelectConnectOption(nullptr);
    cVelmoraS::onRequestMyProfile(nullptr);
    EXPECT_EQ(takeDisconnectCode(), -1) << "a null answer does nothing";
}

TEST_F(SdkFixture, TheProfileFillsTheGlobalStateAndAsksTheChannelsThatAreSignedIn) {
    cGlobal* global = cGlobal::sharedClass();
    cCallTrace::clear();
    // The values differ in case on purpose. The region is stored in lower case ("ASIA" becomes
    // "asia"), while both countries keep their spelling. For the login flags "TRUE" counts as
    // signed in and "yes" does not.
    cKZResult::onSuccess(0x1005,
                         "{\"playerID\":\"P77\",\"token\":\"tk\",\"joinedCountry\":\"kr\",\"country\":\"JP\","
                         "\"region\":\"ASIA\",\"world\":\"w2\",\"loginFacebook\":\"TRUE\",\"loginOSSocial\":\"yes\"}");
    EXPECT_EQ(global->getloginUUID(), "P77");
    EXPECT_EQ(global->getAccessToken(), "tk");
    EXPECT_EQ(global->getJoinedCountry(), "kr");
    EXPECT_EQ(global->getCountry(), "JP");
    EXPECT_EQ(global->getRegion(), "asia");
    EXPECT_EQ(global->getWorld(), "w2");
    // A fatal check, because front() on an empty list is undefined.
    ASSERT_FALSE(cCallTrace::calls().empty());
    EXPECT_EQ(cCallTrace::calls().front(), "cKZFacebook::getMyProfile(3)");
    EXPECT_FALSE(cCallTrace::contains("cKZOSSocial::getMyProfile(3)"));

    cCallTrace::clear();
    // The channels swap roles: "True" counts whatever its case, and a JSON false does not. Fields
    // left out of this answer overwrite the old values with empty ones instead of keeping them.
    cKZResult::onSuccess(0x1005, "{\"playerID\":\"P78\",\"loginOSSocial\":\"True\",\"loginFacebook\":false}");
    EXPECT_EQ(global->getloginUUID(), "P78");
    EXPECT_EQ(global->getAccessToken(), "") << "no token stores an empty one";
    EXPECT_EQ(global->getRegion(), "");
    ASSERT_FALSE(cCallTrace::calls().empty());
    EXPECT_EQ(cCallTrace::calls().front(), "cKZOSSocial::getMyProfile(3)");
    EXPECT_FALSE(cCallTrace::contains("cKZFacebook::getMyProfile(3)"));
    EXPECT_EQ(takeDisconnectCode(), -1) << "the profile completed";

    // A successful answer without a player id is refused with code 5 before anything is stored, so
    // P78 stays.
    cKZResult::onSuccess(0x1005, "{\"token\":\"tk\"}");
    EXPECT_EQ(takeDisconnectCode(), 5) << "no player id";
    EXPECT_EQ(global->getloginUUID(), "P78") << "nothing stored";
    // Here the request itself failed. The body holds a usable player id but is not read, and the
    // code is 4 instead of 5.
    cKZResult::onResult(0x1005, 0x10004, "", "", "{\"playerID\":\"P79\"}");
    EXPECT_EQ(takeDisconnectCode(), 4);
    EXPECT_EQ(global->getloginUUID(), "P78");
}

TEST_F(SdkFixture, TheChannelSignInCheckAsksTheChannelItNames) {
    struct Row {
        int result;
        const char* json;
        std::vector<std::string> calls;
    };
    // Channel 1 leads to Facebook, 5 and 6 both lead to OSSocial, and any other or absent channel
    // asks nobody. The last row names channel 1 but failed, so it makes no call either.
    const Row rows[] = {
        {0, "{\"channel\":1}", {"cKZFacebook::getMyProfile(3)"}},
        {0, "{\"channel\":5}", {"cKZOSSocial::getMyProfile(3)"}},
        {0, "{\"channel\":6}", {"cKZOSSocial::getMyProfile(3)"}},
        {0, "{\"channel\":2}", {}},
        {0, "{}", {}},
        {0x10001, "{\"channel\":1}", {}},
    };
    for (const Row& row : rows) {
        cCallTrace::clear();
        cKZResult::onResult(0x1006, row.result, "", "", row.json);
        // The first call made (without a Java side the channel's failure path follows it).
        const std::vector<std::string>& calls = cCallTrace::calls();
        // Compares only as many calls as the row expects. With three calls made and one expected,
        // the first is compared; with none made, the range is empty and the check fails without
        // reading past the end.
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + std::min(calls.size(), row.calls.size())),
                  row.calls)
            << row.json;
        // For a row that expects nothing the comparison above is of two empty lists and would pass
        // whatever was called, so emptiness is checked separately.
        if (row.calls.empty()) {
            EXPECT_TRUE(calls.empty()) << row.json;
        }
    }
    EXPECT_EQ(takeDisconnectCode(), -1) << "a failed check is silent";
}

TEST_F(SdkFixture, CreationResetAndWorldAnswers) {
    // Starts from 2, the value a successful creation leaves, so that the 1 checked next must come
    // from create().
    cVelmoraS::createState = 2;
    cVelmoraS::create();
    EXPECT_EQ(cVelmoraS::createState, 1) << "the missing method fails the creation at once";
    cKZResult::onSuccess(0x1001, "");
    EXPECT_EQ(cVelmoraS::createState, 2);
    // A null creation answer counts as a failure and sets the state back to 1, unlike the null
    // sign-in answers, which do nothing.
    cVelmoraS::onCreateSession(nullptr);
    EXPECT_EQ(cVelmoraS::createState, 1);

    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    // Set beforehand so that both outcomes can be seen: a failed reset keeps the code, a
    // successful one empties it.
    zones->setServerCode("asia");
    seen.clear();
    cVelmoraS::reset();
    EXPECT_EQ(messages(), std::vector<std::string>{"resetSession(I)V"});
    EXPECT_EQ(seen.back().state, 0x1003);
    EXPECT_EQ(zones->getServerCode(), "asia") << "a failed reset is silent";
    EXPECT_EQ(lobby()->getChildByTag(cSceneManager::kTagWaitingIndicator), nullptr) << "the answer hid it";
    cKZResult::onSuccess(0x1003, "");
    EXPECT_EQ(zones->getServerCode(), "");
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO) << "the client starts again";

    cGlobal* global = cGlobal::sharedClass();
    // The answer is a failure, yet its world is stored, and in lower case. The empty answer after
    // it clears the world again.
    cKZResult::onResult(0x100B, 0x10001, "", "", "{\"world\":\"EUROPE\"}");
    EXPECT_EQ(global->getWorld(), "europe") << "the result code is not looked at";
    cKZResult::onSuccess(0x100B, "");
    EXPECT_EQ(global->getWorld(), "");
}

// Needs no fixture, since the answer text goes in and the world id comes out. A missing errorCode
// counts as success, but a nonzero one such as 7 gives an empty id even when the list is filled.
// Broken or empty text also gives an empty id.
TEST(VelmoraSWorld, TheGetWorldAnswerGivesTheFirstWorldId) {
    const std::pair<const char*, const char*> rows[] = {
        {"{\"errorCode\":0,\"resultData\":[{\"worldId\":\"asia\"},{\"worldId\":\"europe\"}]}", "asia"},
        {"{\"resultData\":[{\"worldId\":\"america\"}]}", "america"},
        {"{\"errorCode\":0,\"resultData\":[]}", ""},
        {"{\"errorCode\":7,\"resultData\":[{\"worldId\":\"asia\"}]}", ""},
        {"{\"errorCode\":0,\"resultData\":[{\"id\":\"asia\"}]}", ""},
        {"{\"errorCode\":0}", ""},
        {"not json", ""},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(cVelmoraS::getWorld(row.first), row.second) << row.first;
}

TEST_F(SdkFixture, TheServerOfAWorldFallsBackToTheAlternativeAndThenTheRegion) {
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    cJSONObject document;
    ASSERT_TRUE(document.parse("{\"ServerList\":[{\"ServerCode\":\"asia\",\"MasterIP\":\"127.0.0.1\",\"MasterPort\":1},"
                               "{\"ServerCode\":\"europe\",\"MasterIP\":\"127.0.0.1\",\"MasterPort\":2}]}"));
    zones->setServerList(document);
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    // The row starts zeroed and each copy stops one byte short of its field, so the text stays
    // terminated whatever its length.
    _RegionInfo row{};
    std::strncpy(row.countryCode, "de", sizeof row.countryCode - 1);
    std::strncpy(row.regionCode, "eu", sizeof row.regionCode - 1);
    std::strncpy(row.serverCode, "europe", sizeof row.serverCode - 1);
    // The map key is the country "de", while the lookups below pass the region "eu", so the match
    // has to come from the row's regionCode.
    tables->m_mapRegionInfo["de"] = row;

    // All three arguments could lead to a server here; the world's own server wins over the
    // alternative and the region.
    const cServerState* found = cVelmoraS::getServerState("asia", "europe", "eu");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getCode(), "asia");
    // No server is called "mars" and no row has region "zz", so only the alternative can give the
    // result.
    found = cVelmoraS::getServerState("mars", "europe", "zz");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getCode(), "europe");
    found = cVelmoraS::getServerState("mars", "", "eu");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getCode(), "europe") << "the region's server code";
    EXPECT_EQ(cVelmoraS::getServerState("mars", "", "zz"), nullptr);
    // The server list and the region table live in shared singletons, so both are emptied to keep
    // these entries out of later tests.
    zones->serverListClear();
    cSingleton<cDataFileManager>::purgeSharedClass();
}

}  // namespace
