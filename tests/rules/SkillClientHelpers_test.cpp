// @file The ability-effect announcement texts by kind, read from a real string-table file.
#include "rules/SkillClientHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/render/Q7FileUtils.h"
#include "support/ScopedTempDir.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"

namespace {

// Writes a one-entry string table to a temporary folder, loads it through the renderer's search
// path and points gStrTable at it for the duration of each test.
class AbilityEffectStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::FileEntry entry;
        entry.key = "s6322";
        entry.text = "Toll -##DISCOUNTPER##% (##DISCOUNTGOLD##)";
        const std::string bytes = fixture::CurrentFormat({{entry}});
        FILE* file = std::fopen((dir.path() + "/ADD_ALL_EX").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
        // Closing flushes the buffered bytes, so the load below reads the complete file.
        std::fclose(file);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        saved = gStrTable;
        ASSERT_TRUE(table.load("ADD_ALL_EX"));
        gStrTable = &table;
    }
    void TearDown() override {
        // The table is a member and dies with the fixture, so the global must stop pointing at it
        // here.
        gStrTable = saved;
        Q7FileUtils::ClearSearchPath();
    }
    testsupport::ScopedTempDir dir;
    cStringTable table;
    cStringTable* saved = nullptr;
};

}  // namespace

TEST_F(AbilityEffectStringTest, KindsAnnounceTheirTextAndTheOthersLeaveItAsItWas) {
    // A loaded table answers a key it lacks with the key itself, so each kind shows which key it asked for.
    const char* keys[13] = {nullptr, "s6320", "s6323", "s6321", "s6324", "s6319", "s6325",
                            nullptr, nullptr, nullptr, nullptr, "s6326", nullptr};
    // Runs one past each end of keys; -1 and 13 must leave the text alone, as must the null
    // entries 7 to 10 and 12.
    for (int kind = -1; kind <= 13; ++kind) {
        Q7String text("before");
        GetAbilityEffectString(text, kind);
        // The range checks come first so that keys is never indexed with -1 or 13. Kind 0 is null
        // in keys because its entry exists in the file and yields real text.
        const bool known = kind >= 0 && kind < 13 && (kind == 0 || keys[kind]);
        const std::string expected = !known ? "before" : kind == 0 ? "Toll -##DISCOUNTPER##% (##DISCOUNTGOLD##)" : keys[kind];
        EXPECT_EQ(expected, std::string(text.c_str())) << kind;
    }
}

TEST(AbilityEffectString, WithoutAStringTableTheTextStays) {
    cStringTable* saved = gStrTable;
    gStrTable = nullptr;
    Q7String text("before");
    // Kind 0 replaces the text when a table is loaded, so an unchanged "before" comes from the
    // null table.
    GetAbilityEffectString(text, 0);
    EXPECT_EQ("before", std::string(text.c_str()));
    gStrTable = saved;
}
