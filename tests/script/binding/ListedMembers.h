// @file Helpers of the binding tests that check listed class members: the Lua lookup of a member through the
// class and its bases, the Lua path of a nested class, and the checked-in list of lacking members.
#pragma once

#include <fstream>
#include <set>
#include <string>

#include "support/TestPaths.h"

namespace luatest {

// has(table, name): the name is a function, constant or nested class of the class table or of a base, or one of
// their variables, arrays or further-base accessors.
inline const char* const kHasMember = R"(
function has(t, name)
  while t do
    if rawget(t, name) ~= nil then return true end
    local get = rawget(t, '.get')
    if get and get[name] then return true end
    t = getmetatable(t)
  end
  return false
end)";

/// The Lua path of a class: nested classes inside their outer class's table.
inline std::string luaPath(std::string name) {
    for (std::string::size_type at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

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
