// @file Tests of the grouped-button records: lookup by name, cutting the row on a repeated name, clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/groupedButtonControl.h"

namespace {

cLayout::_groupedBttonEmptySpace* record(const char* name) {
    auto* r = new cLayout::_groupedBttonEmptySpace();
    r->name = name;
    return r;
}

std::vector<std::string> names(const groupedButtonControl& group) {
    std::vector<std::string> out;
    for (const auto* r : group.getRecords()) out.push_back(r->name);
    return out;
}

}  // namespace

TEST(groupedButtonControl, InsertCutsTheRowAtARepeatedNameAndGetFindsTheFirst) {
    groupedButtonControl group;
    for (const char* n : {"<btn>a", "<btn>b", "<btn>c"}) group.insert(record(n));
    group.insert(nullptr);
    EXPECT_EQ((std::vector<std::string>{"<btn>a", "<btn>b", "<btn>c"}), names(group));
    EXPECT_EQ("<btn>b", group.get("<btn>b")->name);
    EXPECT_EQ(nullptr, group.get("<btn>z"));
    EXPECT_EQ(nullptr, group.get(nullptr));

    group.insert(record("<btn>b"));  // b and c leave, the new b is appended
    EXPECT_EQ((std::vector<std::string>{"<btn>a", "<btn>b"}), names(group));

    group.clear();
    EXPECT_TRUE(group.getRecords().empty());
    group.insert(record("<btn>x"));  // the destructor frees what is left (checked by the sanitizer)
}
