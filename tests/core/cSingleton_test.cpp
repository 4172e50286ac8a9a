// @file Tests of the single-instance template.
#include <gtest/gtest.h>

#include "core/cSingleton.h"

namespace {

int g_constructed = 0;
int g_destroyed = 0;

class Counted : public cSingleton<Counted> {
public:
    Counted() { ++g_constructed; }
    ~Counted() override { ++g_destroyed; }
};

}  // namespace

TEST(cSingletonTest, CreatesOnFirstUseAndPurgeStartsAfresh) {
    g_constructed = g_destroyed = 0;
    EXPECT_EQ(Counted::m_pInstance, nullptr);
    Counted* first = Counted::sharedClass();
    EXPECT_EQ(Counted::sharedClass(), first);
    EXPECT_EQ(g_constructed, 1);

    Counted::purgeSharedClass();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(Counted::m_pInstance, nullptr);
    Counted::purgeSharedClass();  // nothing left to delete
    EXPECT_EQ(g_destroyed, 1);

    Counted::sharedClass();
    EXPECT_EQ(g_constructed, 2);
    Counted::purgeSharedClass();
}
