// @file Tests of the JSON document download over real HTTPS on 127.0.0.1.
#include "core/cJSONScript.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/HttpsTestServer.h"

namespace {

// Downloads documents with cJSONScript from a local HTTPS server and checks the result code
// together with what the object holds afterwards. The server and its test certificates live for
// the whole suite, while the transfer hooks that choose the CA file and the stall limit are shared
// state, set through useCA before a load and cleared after each test. The load runs on the calling
// thread, so its result can be read at once.
class cJSONScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        https.start();
        certs = https.certs;
        server = https.server;
    }
    static void TearDownTestSuite() {
        https.stop();
        certs = nullptr;
        server = nullptr;
    }
    // A fatal failure here keeps the test body from running, so no test uses the server pointers
    // when the server did not start.
    void SetUp() override { ASSERT_TRUE(https.ready()) << "test CA or HTTPS server not ready"; }
    void TearDown() override { cJSONScript::clearTransferTestHooks(); }

    // A null name leaves the CA entry empty, which selects the system store, and a limit of 0
    // keeps the configured one. Each call replaces both hooks, so nothing carries over from an
    // earlier row.
    static void useCA(const char* caFile, long lowSpeedTime = 0) {
        cJSONScript::TransferTestHooks hooks;
        hooks.caInfo = caFile ? certs->path(caFile) : std::string();
        hooks.lowSpeedTime = lowSpeedTime;
        cJSONScript::setTransferTestHooks(hooks);
    }

    static testsupport::SharedHttpsServer https;
    static testsupport::TestCertificates* certs;
    static testsupport::HttpsTestServer* server;
};

testsupport::SharedHttpsServer cJSONScriptTest::https;
testsupport::TestCertificates* cJSONScriptTest::certs = nullptr;
testsupport::HttpsTestServer* cJSONScriptTest::server = nullptr;

TEST_F(cJSONScriptTest, DownloadsOverVerifiedTlsAndReportsEveryFailureKind) {
    struct Row {
        const char* name;
        std::string url;
        const char* caFile;  ///< CA bundle handed to the transfer; null = system store
        long lowSpeedTime;   ///< 0 = the configured 30 s
        int expected;
    };
    // Some rows work in pairs: three redirects pass and four fail, which fixes the limit at three.
    // The same document is refused when only the CA, the host name or the scheme changes, so those
    // failures come from the connection and not from the content.
    const Row rows[] = {
        {"document", server->url("/doc.json?zone=Real"), "ca.pem", 0, cJSONScript::LOAD_OK},
        {"three redirects are followed", server->url("/redirect/3"), "ca.pem", 0, cJSONScript::LOAD_OK},
        {"a fourth redirect fails", server->url("/redirect/4"), "ca.pem", 0, cJSONScript::LOAD_FAILED},
        {"plain http fails", server->httpUrl("/doc.json"), "ca.pem", 0, cJSONScript::LOAD_FAILED},
        {"a redirect to plain http fails", server->url("/to-http/doc.json"), "ca.pem", 0, cJSONScript::LOAD_FAILED},
        {"404 fails", server->url("/missing.json"), "ca.pem", 0, cJSONScript::LOAD_FAILED},
        {"text that is not JSON fails", server->url("/bad.json"), "ca.pem", 0, cJSONScript::LOAD_FAILED},
        {"stalled server times out", server->url("/stall"), "ca.pem", 1, cJSONScript::LOAD_TIMEOUT},
        {"certificate of another CA fails", server->url("/doc.json"), "otherca.pem", 0, cJSONScript::LOAD_FAILED},
        {"certificate for another host fails", server->wrongNameUrl("/doc.json"), "ca.pem", 0,
         cJSONScript::LOAD_FAILED},
        {"test CA unknown to the system store", server->url("/doc.json"), nullptr, 0, cJSONScript::LOAD_FAILED},
    };
    for (const Row& row : rows) {
        useCA(row.caFile, row.lowSpeedTime);
        cJSONScript script;
        script.setURL(row.url);
        EXPECT_EQ(script.load(), row.expected) << row.name;
        if (row.expected == cJSONScript::LOAD_OK) {
            std::string name;
            // A success code alone would not show that the body was parsed, so a value from the
            // document is read as well.
            EXPECT_TRUE(script.getParamString("name", name) && name == "doc") << row.name;
        } else {
            EXPECT_FALSE(script.isValid()) << row.name;
        }
    }
}

TEST_F(cJSONScriptTest, AFailedReloadDropsThePreviousDocument) {
    useCA("ca.pem");
    cJSONScript script;
    script.setURL(server->url("/doc.json"));
    ASSERT_EQ(script.load(), cJSONScript::LOAD_OK);
    // The same object is used again on purpose: its first document was valid, and only dropping it
    // makes the check below pass.
    script.setURL(server->url("/missing.json"));
    EXPECT_EQ(script.load(), cJSONScript::LOAD_FAILED);
    EXPECT_FALSE(script.isValid());
}

// Uses no fixture, so no server is started and no hooks are set for it.
TEST(cJSONScriptPlain, EmptyAddressFailsWithoutATransfer) {
    cJSONScript script;
    EXPECT_EQ(script.load(), cJSONScript::LOAD_FAILED);
}

// The query has to go first: in the first row the last slash is inside "x=/y", and cutting there
// would leave "list.json?v=3&x=" in the path. After the query is cut, the text from the last slash
// on is dropped, so an address ending in a slash loses only that slash. A name without a slash
// stays whole.
TEST(cJSONScriptPlain, PathDropsQueryAndLastSegment) {
    const struct {
        const char* url;
        const char* path;
    } rows[] = {
        {"https://cdn.example/patch/54/list.json?v=3&x=/y", "https://cdn.example/patch/54"},
        {"https://cdn.example/patch/54/", "https://cdn.example/patch/54"},
        {"https://cdn.example/a/b.json", "https://cdn.example/a"},
        {"list.json", "list.json"},
        {"", ""},
    };
    for (const auto& row : rows) {
        cJSONScript script;
        script.setURL(row.url);
        EXPECT_EQ(script.getPath(), row.path) << row.url;
    }
}

}  // namespace
