// @file Tests of cUtil's grouped amounts.
#include <gtest/gtest.h>

#include <climits>

#include "text/cUtil.h"

namespace {

TEST(cUtilNumber, NumToMoneyGroupsInThreesWithFillAndSign) {
    struct Row {
        long long value;
        int width;
        const char* fill;
        const char* text;
    };
    const Row rows[] = {
        {0, -1, "_", "0"},
        {999, 0, "_", "999"},
        {1000, -1, "_", "1,000"},
        {-1234567, 0, "0", "-1,234,567"},
        {42, 5, "0", "00,042"},
        {42, 1, "0", "42"},
        {42, 4, nullptr, "42"},
        {LLONG_MIN, 0, nullptr, "-9,223,372,036,854,775,808"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(cUtil::NumToMoney(row.value, row.width, row.fill), row.text) << row.value << " w" << row.width;
    }
}

}  // namespace
