// @file Tests of the one-shot document loader: worker thread, states and the main-thread release.
#include "core/cJSONScriptLoader.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>

#include "host/HostEngineFixture.h"
#include "net/HttpTransfer.h"
#include "support/HttpsTestServer.h"

namespace {

// Loads documents on the loader's own thread from a local HTTPS server shared by the suite, and
// checks the final state and the reference count. Each test starts a load, joins the worker and
// only then reads the result, because the worker writes it. The frame stepped afterwards is where
// the main thread gives back the loader's own reference, so the count is checked on both sides of
// it.
class cJSONScriptLoaderTest : public HostEngineFixture {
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
    void SetUp() override {
        HostEngineFixture::SetUp();
        ASSERT_TRUE(https.ready()) << "test CA or HTTPS server not ready";
        cJSONScript::TransferTestHooks hooks;
        hooks.caInfo = certs->path("ca.pem");
        // Lets the stalled request give up after about a second, which keeps the timeout row
        // short.
        hooks.lowSpeedTime = 1;
        cJSONScript::setTransferTestHooks(hooks);
    }
    void TearDown() override {
        cJSONScript::clearTransferTestHooks();
        HostEngineFixture::TearDown();
    }

    // One server serves the whole suite. The two pointers below are borrowed from it and are
    // cleared when it stops.
    static testsupport::SharedHttpsServer https;
    static testsupport::TestCertificates* certs;
    static testsupport::HttpsTestServer* server;
};

testsupport::SharedHttpsServer cJSONScriptLoaderTest::https;
testsupport::TestCertificates* cJSONScriptLoaderTest::certs = nullptr;
testsupport::HttpsTestServer* cJSONScriptLoaderTest::server = nullptr;

TEST_F(cJSONScriptLoaderTest, WorkerEndsInItsStateAndTheMainThreadGivesBackItsReference) {
    const struct {
        const char* name;
        const char* path;
        int state;
    } rows[] = {
        {"loaded", "/doc.json", cJSONScriptLoader::STATE_LOADED},
        {"timed out", "/stall", cJSONScriptLoader::STATE_TIMEOUT},
        {"failed", "/missing.json", cJSONScriptLoader::STATE_FAILED},
    };
    for (const auto& row : rows) {
        cJSONScriptLoader* loader = cJSONScriptLoader::create();
        loader->retain();  // ours, beside the autorelease pool's
        EXPECT_EQ(loader->getState(), cJSONScriptLoader::STATE_IDLE) << row.name;
        loader->startLoad(server->url(row.path));
        // A --fast run's frames wait for the worker from its request on, not only inside its transfer.
        if (row.state == cJSONScriptLoader::STATE_TIMEOUT) {
            // Asked only for the stalled request, which is sure to be still under way; the other
            // two may have finished before this line.
            EXPECT_GT(httptransfer::running(), 0) << row.name;
        }
        loader->Join();
        EXPECT_EQ(httptransfer::running(), 0) << row.name << ": after the worker";
        EXPECT_EQ(loader->getState(), row.state) << row.name;
        // The worker touched no reference count: ours, the pool's and its own are all still there.
        EXPECT_EQ(loader->getReferenceCount(), 3u) << row.name;
        gfx::test::stepFrame(0.016f);
        // Three references become one: the frame drains the autorelease pool and the main thread
        // gives back the loader's own, leaving the test's.
        EXPECT_EQ(loader->getReferenceCount(), 1u) << row.name;
        EXPECT_EQ(loader->getJSONScript()->isValid(), row.state == cJSONScriptLoader::STATE_LOADED) << row.name;
        loader->release();
    }
}

TEST_F(cJSONScriptLoaderTest, LoaderIsUsedOnce) {
    cJSONScriptLoader* loader = cJSONScriptLoader::create();
    loader->retain();
    loader->startLoad(server->url("/doc.json"));
    loader->startLoad(server->url("/missing.json"));  // ignored while loading
    loader->Join();
    ASSERT_EQ(loader->getState(), cJSONScriptLoader::STATE_LOADED);
    // The address is still the first one, so the refused call did not even replace it.
    EXPECT_NE(loader->getJSONScript()->getURL().find("/doc.json"), std::string::npos);

    loader->startLoad(server->url("/missing.json"));  // ignored once final
    // A refused start must not create a thread either, or the final state could change later.
    EXPECT_FALSE(loader->IsThreadRunning());
    EXPECT_EQ(loader->getState(), cJSONScriptLoader::STATE_LOADED);
    loader->release();
    // With the test's reference gone, this frame drops the remaining two and the loader ends
    // inside the test.
    gfx::test::stepFrame(0.016f);
}

}  // namespace
