// @file The checked-in list of listed class members the binding does not register.
#pragma once

#include <fstream>
#include <set>
#include <string>

#include "support/TestPaths.h"

namespace luatest {

/// Listed members the project's classes do not declare ("CLASS GROUP NAME" lines of the checked-in list).
inline std::set<std::string> lackingMembers() {
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/class_members_lacking.txt");
    std::set<std::string> lacking;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') lacking.insert(line);
    return lacking;
}

}  // namespace luatest
