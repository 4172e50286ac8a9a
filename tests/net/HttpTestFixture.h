// @file Fixture of the HTTP transfer tests: the local HTTPS server with its files, the test CA, a scene manager.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/SceneManagerTestSupport.h"
#include "core/cJSONScript.h"
#include "net/HttpTransfer.h"
#include "support/HttpsTestServer.h"
#include "support/ProbeRecorder.h"

namespace net_test {

/// The HTTPS server of the running suite (start it in SetUpTestSuite, stop it in TearDownTestSuite).
inline testsupport::SharedHttpsServer& suiteHttps() {
    static testsupport::SharedHttpsServer shared;
    return shared;
}

/// Transfers verify against the suite server's certificate `caFile` (null: the system store) and give up
/// after `stallSeconds` without data; web requests also after `totalTimeMs` in all (0: their own limit).
inline void trustSuiteCA(const char* caFile, long stallSeconds, long totalTimeMs = 0) {
    cJSONScript::TransferTestHooks hooks;
    hooks.caInfo = caFile ? suiteHttps().certs->path(caFile) : std::string();
    hooks.lowSpeedTime = stallSeconds;
    hooks.totalTimeMs = totalTimeMs;
    cJSONScript::setTransferTestHooks(hooks);
}

/// The stall time of the cases that wait for a stalled transfer (libcurl's own check takes whole seconds).
constexpr long kQuickStallMilliseconds = 500;

/// From now on a transfer in which nothing moves for `milliseconds` times out (0: libcurl's own check only).
inline void stallAfter(long milliseconds) {
    cJSONScript::TransferTestHooks hooks = cJSONScript::getTransferTestHooks();
    hooks.stallMilliseconds = milliseconds;
    cJSONScript::setTransferTestHooks(hooks);
}

/// A fresh engine and scene manager with a recording lobby as the current scene, and one HTTPS server per
/// suite on 127.0.0.1 that serves the files written with `put`. Transfers trust the suite's test CA; the
/// stall time-out is `kStallSeconds`.
class HttpFixture : public scenemgr_test::SceneManagerFixture {
protected:
    static constexpr long kStallSeconds = 1;

    static void SetUpTestSuite() { https().start(true); }
    static void TearDownTestSuite() { https().stop(); }

    void SetUp() override {
        SceneManagerFixture::SetUp();
        ASSERT_TRUE(https().ready()) << "test CA or HTTPS server not ready";
        registerRecording({SCENE_LOBBY});
        showScene(SCENE_LOBBY);
        manager->setCurScene(recording(SCENE_LOBBY));
        trustTestCA("ca.pem");
    }
    void TearDown() override {
        cJSONScript::clearTransferTestHooks();
        testprobe::setHttpHandleCreationFails(false);
        SceneManagerFixture::TearDown();
    }

    /// Transfers verify against this certificate of the suite's folder (null: the system store).
    static void trustTestCA(const char* caFile) { trustSuiteCA(caFile, kStallSeconds); }

    static testsupport::SharedHttpsServer& https() { return suiteHttps(); }
    static testsupport::HttpsTestServer& server() { return *https().server; }
    /// A file the server serves under /files/<name> and its variants.
    static void put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(https().put(name, bytes)) << name;
    }
};

}  // namespace net_test
