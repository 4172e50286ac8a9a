// @file Shared fixture of the event-data tests: a temporary data folder, a fixed server clock and clean singletons.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/cDataManager.h"
#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cEventManager.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"

/// A notice naming the event file of `kind` (numbers for "?" and "!" of its paths) for a window.
inline _NOTICE_INFO EventNotice(int kind, int64_t start, int64_t end, int sub = 0, int third = 0) {
    _NOTICE_INFO notice;
    std::memset(&notice, 0, sizeof(notice));
    notice.EVENT_FILE_MAIN = kind;
    notice.EVENT_FILE_SUB = sub;
    notice.EVENT_FILE_THIRD = third;
    notice.START_DATETIME = start;
    notice.END_DATETIME = end;
    return notice;
}

#pragma pack(push, 1)
/// A 12-byte test record keyed by the int32 at 4.
struct TestRecord {
    int32_t tag;   ///< free value: tells which file a record came from
    int32_t key;   ///< key of keyed tables
    int32_t value; ///< free value
};
#pragma pack(pop)
static_assert(sizeof(TestRecord) == 12, "TestRecord is 12 bytes");

/// Files go to a fresh folder on the search path ("Data/..." names resolve there); the wall clock is fixed
/// and the server time set to kServerNow; every singleton the tests touch is purged before and after.
class EventDataFixture : public ::testing::Test {
protected:
    static constexpr int64_t kServerNow = 2000000000;  // past 2038 on purpose

    void SetUp() override {
        gfx::test::resetEngine();
        purgeAll();
        Q7FileUtils::ResetForTest();
        std::string patternText = ::testing::TempDir() + "orvith_events_XXXXXX";
        char* pattern = &patternText[0];
        ASSERT_NE(nullptr, mkdtemp(pattern));
        root = std::string(pattern) + "/";
        ASSERT_EQ(0, std::system(("mkdir -p '" + root + "Data'").c_str()));
        Q7FileUtils::addSearchPath(root.c_str(), 0, 0);
        Q7FileUtils::SetIsPopupNotify(false);
        gfx::Clock::setWallSeconds(1700000000);
        cGlobal::sharedClass()->setServerTime(kServerNow);
    }
    void TearDown() override {
        purgeAll();
        gfx::test::resetEngine();
        Q7FileUtils::ResetForTest();
        gfx::Clock::clearOverride();
        if (!root.empty()) std::system(("rm -rf '" + root + "'").c_str());
    }
    static void purgeAll() {
        cEventManager::purgeSharedClass();
        cDataManager::purgeSharedClass();
        cDataFileManager::purgeSharedClass();
        cGlobal::purgeSharedClass();
    }

    /// Writes raw bytes to `name` under the data folder.
    void writeBytes(const std::string& name, const std::string& bytes) {
        FILE* file = std::fopen((root + name).c_str(), "wb");
        ASSERT_NE(nullptr, file) << name;
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    template <class T>
    void writeRecords(const std::string& name, const std::vector<T>& records) {
        std::string bytes(records.size() * sizeof(T), '\0');
        if (!records.empty()) std::memcpy(&bytes[0], records.data(), bytes.size());
        writeBytes(name, bytes);
    }
    /// Moves the server clock by `seconds` and runs one frame.
    void advance(int64_t seconds) {
        gfx::Clock::advanceSeconds(seconds);
        gfx::test::stepFrame(static_cast<float>(seconds > 0 ? seconds : 0));
    }
    /// Runs one short frame without moving the clock.
    static void tick() { gfx::test::stepFrame(0.016f); }
    static int64_t serverNow() { return cGlobal::sharedClass()->getServerTime(); }

    std::string root;  ///< the data folder, ending in '/'
};
