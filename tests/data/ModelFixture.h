// @file Test support of the client data model: a stopped clock with a global state at a known server time, and
// the little-endian bytes of packed records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <string>

#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7FileUtils.h"
#include "tests/rules/ContentDataSet.h"
#include "tests/support/ScopedTempDir.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"

namespace modeltest {

/// The bytes of a packed record.
template <typename T>
std::vector<uint8_t> BytesOf(const T& record) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &record, sizeof(T));
    return bytes;
}

/// The little-endian value of `width` bytes at `offset`.
inline uint64_t ReadLE(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint64_t>(bytes.at(offset + i)) << (8 * i);
    return value;
}

/// A zero-filled record.
template <typename T>
T Zeroed() {
    T record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

/// The wall clock stands still; the global state's server time is kNow; the option constants start unloaded.
class ModelTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 2000000000;

    void SetUp() override {
        gfx::test::resetEngine();
        gfx::Clock::setWallSeconds(1700000000);
        ResetOptionConstantsForTest();
        global = cGlobal::sharedClass();
        global->setServerTime(kNow);
    }
    void TearDown() override {
        cGlobal::purgeSharedClass();
        ResetOptionConstantsForTest();
        gfx::Clock::clearOverride();
        gfx::test::resetEngine();
    }
    /// Moves the server time to t.
    void setNow(int64_t t) { global->setServerTime(t); }

    cGlobal* global = nullptr;
};

/// ModelTest with a temporary resource folder and item and skill tables of its own lent to the global state's
/// inventory; tables are loaded from rows written into the folder.
class ItemTablesTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((dir.path() + "/").c_str());
        global->getInventory()->setTarnelItemManager(&items);
        global->getInventory()->setSkillManager(&skills);
    }
    void TearDown() override {
        global->getInventory()->setTarnelItemManager(nullptr);
        global->getInventory()->setSkillManager(nullptr);
        ModelTest::TearDown();
        Q7FileUtils::ResetForTest();
    }
    /// Writes the rows as the file "Data/<name>" and answers its relative path.
    template <typename T>
    std::string serve(const std::string& name, const std::vector<T>& rows) {
        const std::string relative = "Data/" + name;
        const std::string bytes(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T));
        EXPECT_TRUE(ContentDataSet::WriteFile(dir.file(relative), bytes)) << relative;
        return relative;
    }
    /// Loads item rows as the item table.
    void serveItems(const std::vector<_ITEM_INFO>& rows) {
        ASSERT_TRUE(items.LoadItemInfoList(serve("ItemList.dat", rows).c_str()));
    }

    testsupport::ScopedTempDir dir{"modeltables"};
    cTarnelItemManager items;
    cSkillManager skills;
};

}  // namespace modeltest
