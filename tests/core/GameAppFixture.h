// @file Shared fixture of the application-object tests: fresh engine, call trace, settings file and logs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGameApp.h"
#include "core/cSceneManager.h"
#include "data/cNationRankCache.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineLog.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/FileUtils.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7Sprite.h"
#include "net/CCommMsg.h"
#include "text/cStringTable.h"
#include "script/CLua.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cLayout.h"
#include "ui/cPopUpManager.h"

namespace gameapp_test {

constexpr int64_t kStartWall = 1700000000;  // wall-clock seconds at the start of each test

// Whether `expected` appears in `calls` in this order (other calls may come between).
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const std::string& name : expected) {
        while (at < calls.size() && calls[at] != name) ++at;
        if (at == calls.size()) return ::testing::AssertionFailure() << "missing or out of order: " << name;
        ++at;
    }
    return ::testing::AssertionSuccess();
}

/// A fresh engine, a recording call trace, a private settings file and captured logs per test; the
/// application object is deleted (running its destruction) at the end.
class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        // Managers an earlier test of the program may have left: launch must make its own.
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cStringTable>::purgeSharedClass();
        cSingleton<cNationRankCache>::purgeSharedClass();
        gfx::Clock::setWallSeconds(kStartWall);
        Q7Sprite::ResetTextureModesForTest();
        std::string folderText = ::testing::TempDir() + "orvith_gameapp_XXXXXX";
        char* folder = &folderText[0];
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        Q7FileUtils::SetWritableRoot(m_folder.c_str());
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation(m_folder + "/UserDefault.txt");
        unsetenv(cGameApp::kTwitterKeyEnv);
        unsetenv(cGameApp::kTwitterSecretEnv);
        cCallTrace::reset();
        cCallTrace::setEnabled(true);
        gfx::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> guard(m_logLock);  // workers log too
            m_logLines.push_back(line);
        });
        Q7LogCapture::Start();
    }

    void TearDown() override {
        cCallTrace::setListener(nullptr);  // listeners of a test capture its locals
        destroyApp();
        cPopUpManager::purgeSharedClass();  // the application leaves the popup queue to the process end
        gPopMgr = nullptr;
        Q7LogCapture::Stop();
        gfx::setLogSink(nullptr);
        cCallTrace::reset();
        unsetenv(cGameApp::kTwitterKeyEnv);
        unsetenv(cGameApp::kTwitterSecretEnv);
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        gfx::FileUtils::getInstance()->setPopupNotify(true);
        Q7FileUtils::ResetForTest();
        Q7Sprite::ResetTextureModesForTest();
        CCommMsg::SetCompressSizeLimit(200);  // the value before start-up
        restorePreLaunchDefaults();
        gfx::test::resetEngine();
        std::system(("rm -rf '" + m_folder + "'").c_str());
    }

    /// The engine's three calls before the first frame; answers the launch's result.
    bool launch() {
        m_app = new cGameApp();
        m_app->initInstance();
        m_app->initGLContextAttrs();
        return m_app->applicationDidFinishLaunching();
    }

    void destroyApp() {
        delete m_app;
        m_app = nullptr;
    }

    /// The class-wide values launch changes, back to their static initial values.
    static void restorePreLaunchDefaults() {
        CCQ7UILayer::setDefaultFont("font/NanumGothicBold.ttf", 0);
        CCQ7Font::setDefaultTextEncoding(false);
        CCQ7Popup::setDefaultPopupCloseActionType(2);
        CCQ7Popup::setIsKeypad_allPopupEnabled(false, 0);
        cLayout::setDesignSize(0, 0);
        cLayout::virtualSize = cLayout::stLayoutArea();
        cLayout::virtualScreenSize = cLayout::stLayoutArea();
        CLua::setScriptPath("");
    }

    /// A fresh start inside a table walk (the last row is cleaned up by TearDown).
    void restart() {
        TearDown();
        SetUp();
    }

    cSceneManager* sceneManager() { return cSceneManager::sharedClass(); }
    /// The engine log lines of this test so far.
    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> guard(m_logLock);
        return m_logLines;
    }

    cGameApp* m_app = nullptr;
    std::string m_folder;                 ///< this test's writable root
    std::vector<std::string> m_logLines;  ///< engine log lines of this test (read through `logLines`)
    std::mutex m_logLock;                 ///< guards m_logLines against the workers' lines
};

}  // namespace gameapp_test
