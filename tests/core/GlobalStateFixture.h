// @file A fresh global state per test over a fixed wall clock; every singleton it touches is purged after.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "story/STORYMODE.h"
#include "support/StoryModeState.h"

namespace testsupport {

class GlobalStateTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1700000000;  ///< fake wall clock, seconds

    void SetUp() override {
        gfx::test::resetEngine();
        gfx::Clock::setWallSeconds(kNow);
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        global = cGlobal::sharedClass();
    }
    void TearDown() override {
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        cZoneManager::purgeSharedClass();
        cDataFileManager::purgeSharedClass();
        storytest::SetStoryMode(false);
        gfx::test::resetEngine();
        gfx::Clock::clearOverride();
    }
    cGlobal* global = nullptr;
};

}  // namespace testsupport
