// @file Shared fixture of the engine tests: a fresh director per test and captured log lines.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"

/// Resets the engine before and after each test and keeps the log lines it wrote.
class HostEngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> guard(logLock);  // workers log too
            logLines.push_back(line);
        });
    }
    void TearDown() override {
        gfx::test::resetEngine();
        gfx::setLogSink(nullptr);
    }

    /// A fresh running scene (started at once).
    gfx::Scene* runScene() {
        gfx::Scene* scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        return scene;
    }

    bool logged(const std::string& fragment) const {
        std::lock_guard<std::mutex> guard(logLock);
        for (const auto& line : logLines) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> logLines;  ///< lines logged during the test (read directly only while no worker runs)
    mutable std::mutex logLock;         ///< guards logLines against the workers' lines
};
