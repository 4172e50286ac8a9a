// @file Tests of the zone manager: names, addresses, the server list and the QA redirection rules.
#include "core/cZoneManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "host/engine/UserDefault.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

// SetUp installs this key and TearDown clears it, so text that a test scrambles is read back by
// the manager with the same key.
const unsigned char kTestKey[3] = {0x5A, 0x13, 0xC7};

// Gives each test a newly built manager and puts the process-wide state back afterwards: the
// manager itself, the built-in base address, the scramble key and a cGlobal that came up during
// the test.
class cZoneManagerTest : public ::testing::Test {
protected:
    // The order matters. The old manager is purged first, and the presence of a cGlobal is noted
    // before the new manager is built, so that one created later can be told apart. The base
    // address and the key are in place before sharedClass builds the manager.
    void SetUp() override {
        cZoneManager::purgeSharedClass();
        m_ownGlobal = cGlobal::getInstance() == nullptr;
        m_savedBuiltIn = cZoneManager::getBuiltInBaseURL();
        // The two marked words are placeholders. The expected addresses below show them replaced
        // by the zone name and by 54.
        cZoneManager::setBuiltInBaseURL("https://cfg.test/##ZONE##/v##VERSION##");
        cUtil::SetScrambleKey(kTestKey);
        zones = cZoneManager::sharedClass();
    }
    // The manager goes before cGlobal, and cGlobal is purged just when none existed before the
    // test, so an instance owned by someone else survives.
    void TearDown() override {
        cZoneManager::purgeSharedClass();
        if (m_ownGlobal) cGlobal::purgeSharedClass();
        cZoneManager::setBuiltInBaseURL(m_savedBuiltIn);
        cUtil::ClearScrambleKey();
    }

    // A text that does not parse marks the test as failed and prints the text, but the test goes
    // on with the document as it is.
    static cJSONObject parse(const std::string& text) {
        cJSONObject document;
        EXPECT_TRUE(document.parse(text.c_str())) << text;
        return document;
    }

    // Points at the shared instance and does not own it. After a purge it dangles and must be
    // fetched again, as the redirection test does for each row.
    cZoneManager* zones = nullptr;

private:
    // True when no cGlobal existed at the start, which gives TearDown the right to purge it.
    bool m_ownGlobal = false;
    std::string m_savedBuiltIn;
};

// Zone 4 is the odd row: it shares the name Dev with zone 3, yet it counts neither as a test zone
// nor as the dev zone. A zone is therefore told by its number, not by its name.
TEST_F(cZoneManagerTest, StartsLiveAndDerivesNamesFilesAndAddressesFromTheZone) {
    EXPECT_TRUE(zones->checkZone(cZoneManager::ZONE_REAL));
    EXPECT_FALSE(zones->checkTestZone());
    EXPECT_EQ(zones->getZoneString(), "Real");
    EXPECT_EQ(zones->getServerStateURL(), "https://cfg.test/Real/v54/Real.ServerState.json");

    const struct {
        int zone;
        const char* name;
        bool test;
    } rows[] = {{0, "Real", false}, {1, "QA", true}, {2, "Vantor", true}, {3, "Dev", true}, {4, "Dev", false}};
    for (const auto& row : rows) {
        zones->setZone(row.zone);
        // Given with a capital letter on purpose; the expected config address holds it in lower
        // case.
        zones->setServerCode("Europe");
        const std::string name = row.name;
        EXPECT_EQ(zones->getZoneString(), name) << row.zone;
        EXPECT_EQ(zones->checkTestZone(), row.test) << row.zone;
        EXPECT_EQ(zones->checkDevZone(), row.zone == cZoneManager::ZONE_DEV) << row.zone;
        EXPECT_EQ(zones->getGameConfigFile(row.zone), name + ".GameConfig.json") << row.zone;
        EXPECT_EQ(zones->getServerStateFile(row.zone), name + ".ServerState.json") << row.zone;
        // The stored base address is filled with the CURRENT zone's name.
        EXPECT_EQ(zones->getServerConfigURL(), "https://cfg.test/" + name + "/v54/" + name + ".ServerConfig.europe.json")
            << row.zone;
    }
    zones->setZone(cZoneManager::ZONE_DEV);
    // The folder follows the current zone and the file name follows the argument, so Dev and Real
    // appear in one address.
    EXPECT_EQ(zones->getGameConfigURL(cZoneManager::ZONE_REAL), "https://cfg.test/Dev/v54/Real.GameConfig.json");
}

// A redirection needs an https address, with the scheme compared without regard to case, and also
// a zone other than live or the attach flag. The first row has https but is live and not attached,
// so it stays in zone 0; the HTTPS row starts in zone 3 and moves to 1 without the flag. A refused
// row keeps its start zone.
TEST_F(cZoneManagerTest, QaRedirectionHonouredOnlyOffLiveOrWhenAttachedAndOnlyToHttps) {
    const struct {
        const char* name;
        int startZone;
        bool attach;
        const char* code;
        bool expected;
        int zoneAfter;
    } rows[] = {
        {"live, not attached, https", 0, false, "https://qa.test/##ZONE##", false, 0},
        {"live, not attached, http", 0, false, "http://qa.test/##ZONE##", false, 0},
        {"live, attached, https", 0, true, "https://qa.test/##ZONE##", true, 1},
        {"live, attached, http", 0, true, "http://qa.test/##ZONE##", false, 0},
        {"dev, not attached, https", 3, false, "HTTPS://qa.test/##ZONE##", true, 1},
        {"dev, not attached, http", 3, false, "http://qa.test/##ZONE##", false, 3},
        {"dev, attached, https", 3, true, "https://qa.test/##ZONE##", true, 1},
        {"dev, attached, other scheme", 3, true, "ftp://qa.test/##ZONE##", false, 3},
    };
    for (const auto& row : rows) {
        // A redirection changes both the zone and the stored base address, so each row gets a new
        // manager and the fixture's pointer is fetched again.
        cZoneManager::purgeSharedClass();
        zones = cZoneManager::sharedClass();
        zones->setZone(row.startZone);
        zones->setAttachQAServer(row.attach);
        const std::string scrambled = cUtil::encryptWithBase64(row.code);
        // The build of this client (562) is listed, so the AOS path redirects as well.
        const cJSONObject document =
            parse("{\"qa_environment\":{\"code\":\"" + scrambled + "\",\"AOS\":[1,562],\"zone\":\"QA\"}}");
        EXPECT_EQ(zones->checkReal2QAConfigTrans(document), row.expected) << row.name;
        EXPECT_EQ(zones->getZone(), row.zoneAfter) << row.name;
        if (row.expected) {
            // The base address is kept in its scrambled form and is unscrambled when an address is
            // built from it, as the getGameConfigURL check shows.
            EXPECT_EQ(zones->getStoredBaseURL(), scrambled) << row.name;
            std::string expected = row.code;
            // The number 8 is the length of the placeholder. The rows expected to redirect all
            // contain it, so find has a match here. These addresses have no version placeholder,
            // hence no version folder in the result.
            expected.replace(expected.find("##ZONE##"), 8, "QA");
            EXPECT_EQ(zones->getGameConfigURL(), expected + "/QA.GameConfig.json") << row.name;
            // The same document is refused the second time, because the zone it names is now the
            // current one.
            EXPECT_FALSE(zones->checkReal2QAConfigTrans(document)) << row.name << ": already in QA";
        }
    }
}

// Starts in the dev zone, where no attach flag is needed, so that the build list and the zone name
// alone decide. Zone names are matched with their case: "DEV" is the current zone and changes
// nothing, while "dev" is unknown and falls back to QA. In the row to REAL the list holds a string
// before the number 562, and the number is still found.
TEST_F(cZoneManagerTest, BuildListAndZoneMemberChooseTheRedirection) {
    const struct {
        const char* name;
        const char* qa;
        bool expected;
        int zoneAfter;
    } rows[] = {
        {"other builds only", "{\"code\":\"https://x.test\",\"AOS\":[561,563],\"zone\":\"QA\"}", false, 3},
        {"empty build list", "{\"code\":\"https://x.test\",\"AOS\":[],\"zone\":\"QA\"}", false, 3},
        {"no build list", "{\"code\":\"https://x.test\",\"zone\":\"QA\"}", false, 3},
        {"no code", "{\"AOS\":[562],\"zone\":\"QA\"}", false, 3},
        {"same zone", "{\"code\":\"https://x.test\",\"AOS\":[562],\"zone\":\"DEV\"}", false, 3},
        {"to REAL", "{\"code\":\"https://x.test\",\"AOS\":[\"562\",562],\"zone\":\"REAL\"}", true, 0},
        {"to VANTOR", "{\"code\":\"https://x.test\",\"AOS\":[562],\"zone\":\"VANTOR\"}", true, 2},
        {"unknown zone is QA", "{\"code\":\"https://x.test\",\"AOS\":[562],\"zone\":\"dev\"}", true, 1},
        {"missing zone is QA", "{\"code\":\"https://x.test\",\"AOS\":[562]}", true, 1},
        {"not an object", "[1,2]", false, 3},
    };
    for (const auto& row : rows) {
        // The manager is kept across the rows, so the zone that an earlier row switched to has to
        // be undone.
        zones->setZone(cZoneManager::ZONE_DEV);
        // The row supplies the whole value of the member, which lets the last row put an array
        // where an object is expected.
        const cJSONObject document = parse(std::string("{\"qa_environment\":") + row.qa + "}");
        EXPECT_EQ(zones->checkReal2QAConfigTrans(document), row.expected) << row.name;
        EXPECT_EQ(zones->getZone(), row.zoneAfter) << row.name;
    }
    // Without the qa_environment member there is nothing to follow, and the call returns false.
    EXPECT_FALSE(zones->checkReal2QAConfigTrans(parse("{\"other\":1}")));
}

// Six entries go in and three servers come out. "ASIA" and "asia" are one code after lower-casing,
// the entry without a code is dropped, and so is the bare number 7.
TEST_F(cZoneManagerTest, ServerListLowerCasesUnscramblesAndUpdatesDuplicates) {
    const std::string ip1 = cUtil::encryptWithBase64("10.0.0.1");
    const std::string ip3 = cUtil::encryptWithBase64("10.0.0.3");
    zones->setServerList(parse("{\"ServerList\":["
                               "{\"ServerCode\":\"ASIA\",\"MasterIP\":\"" + ip1 + "\",\"MasterPort\":9000,\"ServerState\":\"On\"},"
                               "{\"ServerCode\":\"Europe\",\"MasterIP\":\"10.0.0.2\",\"ServerState\":\"OFF\"},"
                               "{\"ServerCode\":\"America\",\"MasterIP\":\"10.0.0.4\",\"MasterPort\":9400},"
                               "{\"ServerCode\":\"asia\",\"MasterIP\":\"" + ip3 + "\",\"MasterPort\":9100,\"ServerState\":\"oFf\"},"
                               "{\"MasterIP\":\"10.9.9.9\"}, 7]}"));
    // What the entries lead to: the later asia entry replaced the address, changed port 9000 to
    // 9100 and switched the server off. A missing port reads as 0, and a missing state counts as
    // active. "OFF" and "oFf" both switch a server off. Addresses are accepted scrambled or plain.
    const struct {
        const char* code;
        const char* ip;
        int port;
        bool active;
        int serverNum;
    } rows[] = {
        {"asia", "10.0.0.3", 9100, false, 428},
        {"europe", "10.0.0.2", 0, false, 728},
        {"america", "10.0.0.4", 9400, true, 628},
    };
    EXPECT_EQ(zones->getServerList().size(), 3u);
    for (const auto& row : rows) {
        const cServerState* server = zones->getServerState(row.code);
        ASSERT_NE(server, nullptr) << row.code;
        EXPECT_EQ(server->getCode(), row.code);
        EXPECT_EQ(server->getIP(), row.ip) << row.code;
        EXPECT_EQ(server->getPort(), row.port) << row.code;
        EXPECT_EQ(server->isActive(), row.active) << row.code;
        zones->setServerCode(std::string(row.code) == "asia" ? "AsIa" : row.code);
        // Compares pointers, not contents: the lookup by the selected code must return the same
        // entry, even when the code was given as "AsIa".
        EXPECT_EQ(zones->getServerState(), server) << row.code;
        EXPECT_EQ(zones->getServerNum(), row.serverNum) << row.code;
    }
    EXPECT_EQ(zones->getServerState("korea"), nullptr);
    // An unknown code is not an error: the state is null and the number is 0, so callers have to
    // check the pointer.
    EXPECT_EQ(zones->getServerNum("korea"), 0);

    // An active review server stands for every code.
    zones->setReviewServer("", 7000);
    // A port alone is not enough; with an empty address the review server stays off.
    EXPECT_FALSE(zones->isReviewServer());
    zones->setReviewServer("192.168.0.9", 7000);
    ASSERT_TRUE(zones->isReviewServer());
    zones->setServerCode("korea");
    // Without a review server "korea" has no entry and gives null. Now the review entry is
    // returned for it, and the number is 428, the same as for asia.
    EXPECT_EQ(zones->getServerState(), &zones->getReviewServerState());
    EXPECT_EQ(zones->getServerState()->getCode(), "review");
    EXPECT_EQ(zones->getServerState()->getPort(), 7000);
    EXPECT_EQ(zones->getServerNum(), 428);

    // A document without a ServerList member empties the list instead of keeping the old servers.
    zones->setServerList(parse("{\"Other\":[]}"));
    EXPECT_TRUE(zones->getServerList().empty());
}

// The accepted form is a non-empty host, a colon and a port from 1 to 65535 made up of digits to
// the end. So "host:9x" and "host:0" are refused, 65535 is the last good port, and a null value is
// refused without a crash.
TEST_F(cZoneManagerTest, MasterServerOverrideTakesOnlyAWholeHostAndPort) {
    struct Case {
        const char* value;
        bool applied;
    };
    const Case cases[] = {{nullptr, false},     {"", false},         {"127.0.0.1", false},   {":9000", false},
                          {"host:", false},     {"host:9x", false},  {"host:0", false},      {"host:65536", false},
                          {"host:-1", false},   {"host:65535", true}, {"127.0.0.1:9000", true}};
    for (const Case& row : cases) {
        // Switches the review server off before each row, so that an accepted row cannot make a
        // later refused one look applied.
        zones->setReviewServer("", 0);
        EXPECT_EQ(zones->applyMasterServerOverride(row.value), row.applied) << (row.value ? row.value : "null");
        EXPECT_EQ(zones->isReviewServer(), row.applied) << (row.value ? row.value : "null");
    }
    // No reset follows the last row, so its host and port are still set.
    EXPECT_EQ(zones->getReviewServerState().getIP(), "127.0.0.1");
    EXPECT_EQ(zones->getReviewServerState().getPort(), 9000);
    // The last colon splits: an address with colons keeps them.
    ASSERT_TRUE(zones->applyMasterServerOverride("::1:7000"));
    EXPECT_EQ(zones->getReviewServerState().getIP(), "::1");
    EXPECT_EQ(zones->getReviewServerState().getPort(), 7000);
}

// The stored zone is compared with the current one. The session is reset when they differ, but not
// when nothing is stored, and in each case the current zone is stored afterwards.
TEST_F(cZoneManagerTest, LastConnectZoneResetsTheSdkSessionOnlyWhenAnotherZoneIsStored) {
    std::string pathText = ::testing::TempDir() + "orvith_zone_settings_XXXXXX";
    // mkstemp writes the final name over the six X characters, so it needs a pointer into a
    // modifiable string. The path stays valid as long as pathText is not changed.
    char* path = &pathText[0];
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // The file just has to exist under a unique name; the settings class opens it by its path.
    close(fd);
    // The old instance may have been read from another file. Destroying it makes the next
    // getInstance start from the new location.
    gfx::UserDefault::setFileLocation(path);
    gfx::UserDefault::destroyInstance();
    cCallTrace::reset();
    cCallTrace::setEnabled(true);

    const struct {
        const char* name;
        int stored;  ///< -1 = absent
        int zone;
        bool reset;
    } rows[] = {
        {"nothing stored", -1, 0, false},
        {"another zone stored", 3, 0, true},
        {"same zone stored", 0, 0, false},
        {"live stored, now QA", 0, 1, true},
    };
    for (const auto& row : rows) {
        gfx::UserDefault* settings = gfx::UserDefault::getInstance();
        ASSERT_NE(settings, nullptr);
        settings->deleteValueForKey(cZoneManager::kLastConnectZoneKey);
        // The value -1 leaves the key deleted, which makes the "nothing stored" case differ from a
        // stored zone 0.
        if (row.stored >= 0) settings->setIntegerForKey(cZoneManager::kLastConnectZoneKey, row.stored);
        // Drops the calls recorded for the previous row; otherwise one reset would satisfy the
        // rows after it.
        cCallTrace::clear();
        zones->setZone(row.zone);
        zones->checkOldConnectZone();
        EXPECT_EQ(cCallTrace::contains("cVelmoraS::resetSession"), row.reset) << row.name;
        EXPECT_EQ(settings->getIntegerForKey(cZoneManager::kLastConnectZoneKey, -1), row.zone) << row.name;
    }
    cCallTrace::reset();
    // The instance goes before its file is removed, so that no live settings object still refers
    // to the temporary path.
    gfx::UserDefault::destroyInstance();
    gfx::UserDefault::setFileLocation("");
    std::remove(path);
}

}  // namespace
