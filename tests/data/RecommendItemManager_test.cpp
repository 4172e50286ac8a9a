// @file Tests of the recommended-item and dice-personality-test tables and of the recommendation row's conversion.
#include "data/RecommendItemManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/data/ClientTablesFixture.h"

namespace {

using clienttest::ClientTablesTest;

// Writes four small table files, loads them through a RecommendItemManager and checks which keys
// can be found afterwards. The two recommendation tables hold different keys (1 and 2 against 3),
// so a lookup in the wrong table is noticed. The question file carries a repeated key and a
// partial tail to test how records are kept. A separate test needs no files and converts a
// recommendation row's text list of map numbers into a 64-bit mask.
class RecommendItemsTest : public ClientTablesTest {
protected:
    void SetUp() override {
        ClientTablesTest::SetUp();
        writeBytes("Data/Recommend1.dat", ClientDataSet::Bytes(std::vector<_stRecommenditem>{
                                              ClientDataSet::Row<_stRecommenditem>(1), ClientDataSet::Row<_stRecommenditem>(2)}));
        writeBytes("Data/Recommend2.dat",
                   ClientDataSet::Bytes(std::vector<_stRecommenditem>{ClientDataSet::Row<_stRecommenditem>(3)}));
        writeBytes("Data/PsyDice.dat", ClientDataSet::Bytes(std::vector<_stPsyDiceGroup>{
                                           ClientDataSet::Row<_stPsyDiceGroup>(1), ClientDataSet::Row<_stPsyDiceGroup>(4)}));
        std::vector<_stPsyQuestion> questions(3);
        // Gives the keys 5, 5 and 9 with groups 0, 1 and 2, so the group number tells which of the
        // two records with key 5 was kept.
        for (int i = 0; i < 3; ++i) {
            std::memset(&questions[i], 0, sizeof(questions[i]));
            questions[i].questionNum = i == 2 ? 9 : 5;  // two questions 5: the first stays
            questions[i].group = i;
        }
        // The two extra bytes are too few for a record; the loader must still accept the three
        // whole ones.
        writeBytes("Data/PsyQuestion.dat", ClientDataSet::Bytes(questions) + "xy");
    }
    RecommendItemManager manager;
};

TEST_F(RecommendItemsTest, InitLoadsTheFourTablesInOrder) {
    EXPECT_TRUE(manager.Init("Data/Recommend1.dat", "Data/Recommend2.dat", "Data/PsyDice.dat", "Data/PsyQuestion.dat"));
    EXPECT_NE(nullptr, manager.GetRecommendItem1(2));
    EXPECT_EQ(nullptr, manager.GetRecommendItem1(3));
    EXPECT_NE(nullptr, manager.GetRecommendItem2(3));
    EXPECT_NE(nullptr, manager.GetPsyDiceGroup(4));
    EXPECT_EQ(2, manager.PsyTestGroupSize());
    ASSERT_NE(nullptr, manager.GetPsyQuestion(5));
    EXPECT_EQ(0, manager.GetPsyQuestion(5)->group) << "the first record of a key stays";
    EXPECT_NE(nullptr, manager.GetPsyQuestion(9)) << "a trailing partial record is ignored";
    manager.Clear();
    EXPECT_EQ(0, manager.PsyTestGroupSize());
    EXPECT_EQ(nullptr, manager.GetRecommendItem1(1));
}

TEST_F(RecommendItemsTest, InitStopsAtTheFirstFailure) {
    // The second path is the missing one, so table 1 is already filled and stays filled, while the
    // two later tables remain empty.
    EXPECT_FALSE(manager.Init("Data/Recommend1.dat", "Data/Missing.dat", "Data/PsyDice.dat", "Data/PsyQuestion.dat"));
    EXPECT_NE(nullptr, manager.GetRecommendItem1(1));
    EXPECT_EQ(0, manager.PsyTestGroupSize()) << "nothing after the failure is loaded";
    EXPECT_EQ(nullptr, manager.GetPsyQuestion(5));
    EXPECT_FALSE(manager.LoadPsyQuestion(nullptr));
    EXPECT_FALSE(manager.LoadPsyQuestion(""));
    // Capture brackets this single call, so the count of one belongs to the refused path and not
    // to the two calls before it.
    Q7LogCapture::Start();
    EXPECT_FALSE(manager.LoadPsyQuestion("../Data/PsyQuestion.dat"));
    EXPECT_EQ(1u, Q7LogCapture::Stop().size()) << "a refused path is logged";
    // Loading the other file into table 1 adds key 3 beside the existing keys. A caller who wants
    // a replacement has to clear first.
    ASSERT_TRUE(manager.LoadRecommendItem1("Data/Recommend2.dat"));
    EXPECT_NE(nullptr, manager.GetRecommendItem1(1)) << "a loader does not empty its table";
    EXPECT_NE(nullptr, manager.GetRecommendItem1(3));
}

TEST(RecommendGuideInfo, ConversionTurnsTheMapListIntoABitSet) {
    RECOMMEND_GUIDE_INFO_file file;
    // Filling with a non-zero byte leaves no accidental terminators; the six bytes copied into
    // strContent include its own NUL.
    std::memset(&file, 'z', sizeof(file));
    file.id = 12;
    file.iPlayCount = 3;
    std::memcpy(file.strContent, "guide", 6);
    const struct {
        const char* list;
        // Numbers outside 0 to 63 and empty items set no bit: "1,70" gives 2 and ",4," gives 16.
        // An overlong number is skipped without losing the one after it, so the last row gives 4.
        uint64_t mask;
    } rows[] = {{"0,3,63", (uint64_t(1) << 63) | 9}, {"1,70", 2}, {"", 0}, {"-1,64", 0}, {",4,", 16}, {"99999999999,2", 4}};
    for (const auto& row : rows) {
        std::memset(file.strMapIndex, 0, sizeof(file.strMapIndex));
        std::strncpy(file.strMapIndex, row.list, sizeof(file.strMapIndex) - 1);
        RECOMMEND_GUIDE_INFO guide;
        EXPECT_EQ(0, int64_t{guide.enableMapBitFlag});
        guide.copyFrom(file);
        // Bit 63 makes the stored signed value negative, hence the cast before comparing.
        EXPECT_EQ(row.mask, static_cast<uint64_t>(guide.enableMapBitFlag)) << row.list;
        EXPECT_EQ(12, guide.id);
        EXPECT_EQ(3, guide.iPlayCount);
        EXPECT_STREQ("guide", guide.strContent);
        EXPECT_EQ('\0', guide.strContent[15]) << "the text is copied up to its end";
    }
    // Parsing has to stop at the end of the field, since no NUL marks it.
    std::memset(file.strMapIndex, '7', sizeof(file.strMapIndex));  // no terminator in the field
    RECOMMEND_GUIDE_INFO guide;
    guide.copyFrom(file);
    EXPECT_EQ(0, int64_t{guide.enableMapBitFlag}) << "a 64-digit number names no map kind";
}

}  // namespace
