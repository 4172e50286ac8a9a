// @file Tests of the helpers of maps of owned pointers.
#include <gtest/gtest.h>

#include <map>

#include "text/MapHelpers.h"

namespace {

using OwnedMap = std::map<int, struct Owned*>;

/// Counts the live objects.
struct Owned {
    // Each construction and destruction moves the counter, so a leaked value leaves it above 0 and
    // a double delete drives it too low.
    explicit Owned(int v) : value(v) { ++live; }
    ~Owned() { --live; }
    int value;
    static int live;
};
int Owned::live = 0;

TEST(MapHelpersTest, InsertNeverReplacesAndClearAndEraseDeleteTheValues) {
    {
        std::map<int, Owned*> map;
        EXPECT_TRUE(MapInsert(&map, 1, new Owned(10)));
        // A refused insert leaves ownership with the caller, hence the delete below.
        Owned* second = new Owned(20);
        EXPECT_FALSE(MapInsert(&map, 1, second)) << "the key is present";
        EXPECT_EQ(map[1]->value, 10) << "the old value stays";
        EXPECT_EQ(Owned::live, 2) << "the new object is not taken (nor deleted)";
        delete second;
        EXPECT_FALSE(MapInsert<OwnedMap>(nullptr, 2, nullptr));

        EXPECT_TRUE(MapInsert(&map, 2, new Owned(30)));
        EXPECT_TRUE(MapInsert(&map, 3, new Owned(40)));
        EraseMap(&map, map.find(2));
        EXPECT_EQ(map.size(), 2u);
        EXPECT_EQ(Owned::live, 2);
        // Neither end() nor a null map may erase or delete anything.
        EraseMap(&map, map.end());
        EraseMap<OwnedMap>(nullptr, map.begin());
        EXPECT_EQ(map.size(), 2u);

        // The map's own destructor would free only the pointers, not the objects, so this must
        // come before the scope ends.
        ClearMap(&map);
        EXPECT_TRUE(map.empty());
        ClearMap<OwnedMap>(nullptr);
    }
    EXPECT_EQ(Owned::live, 0);

    std::map<long long, Owned*> wide;
    // The key exceeds 32 bits, so narrowing it to int would change it.
    EXPECT_TRUE(MapInsert(&wide, 9000000000LL, new Owned(1)));
    ClearMap(&wide);
    EXPECT_EQ(Owned::live, 0);
}

}  // namespace
