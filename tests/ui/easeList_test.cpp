// @file Tests of the owning list: lookups by index and deletion of what it holds.
#include "ui/easeList.h"

#include <gtest/gtest.h>

namespace {

struct Counted {
    explicit Counted(int v) : value(v) {}
    ~Counted() { ++s_deleted; }
    int value;
    static int s_deleted;
};
int Counted::s_deleted = 0;

}  // namespace

TEST(easeList, IndexLookupsAnswerNullOutsideAndTheListDeletesItsObjects) {
    Counted::s_deleted = 0;
    {
        easeList<Counted> list;
        EXPECT_EQ(list.getObjectAtIndex(0), nullptr);  // empty
        for (int i = 0; i < 3; ++i) list.addObject(new Counted(i * 10));
        list.addObject(nullptr);
        EXPECT_EQ(list.count(), 3u);
        EXPECT_EQ(list.getObjectAtIndex(0)->value, 0);
        EXPECT_EQ(list.getObjectAtIndex(2)->value, 20);
        EXPECT_EQ(list.getObjectAtIndex(3), nullptr);  // the size
        EXPECT_EQ(list.getObjectAtIndex(-1), nullptr);
        list.removeAllObjects();
        EXPECT_EQ(Counted::s_deleted, 3);
        EXPECT_EQ(list.count(), 0u);
        list.addObject(new Counted(5));
    }
    EXPECT_EQ(Counted::s_deleted, 4);  // the destructor deleted the last one
}
