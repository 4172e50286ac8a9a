// @file Helpers of the binding tests that check listed class members: the Lua lookup of a member through the
// class and its bases, the Lua path of a nested class, and the checked-in list of lacking members.
#pragma once

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace luatest {

// has(table, name): the name is a function, constant or nested class of the class table or of a base, or one of
// their variables, arrays or further-base accessors.
inline const char* const kHasMember = R"(
function has(t, name)
  t = __class(t)
  while t do
    if rawget(t, name) ~= nil then return true end
    local get = rawget(t, '.get')
    if get and get[name] then return true end
    t = __class(getmetatable(t))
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

/// What a check of the reference list found for some classes of a family: the listed classes registered, the
/// members checked, those neither registered nor named lacking, and those registered but still named lacking.
struct ListedMemberCheck {
    std::set<std::string> registered;
    int checked = 0;
    std::string missing;
    std::string boundAfterAll;
};

/// Checks the listed members of `classes` in the family; `run` runs a Lua chunk and answers its error text ("" on
/// success) in a state where `has` (kHasMember) is defined.
template <class Run>
ListedMemberCheck checkListedMembers(const std::string& family, const std::set<std::string>& classes, Run run) {
    const std::set<std::string> lacking = lackingMembers();
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    ListedMemberCheck check;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string listedFamily, kind, cls, group, name;
        words >> listedFamily >> kind >> cls >> group >> name;
        if (listedFamily != family || !classes.count(cls)) continue;
        if (kind == "class") {
            if (run("assert(type(" + luaPath(cls) + ") == 'table')").empty()) check.registered.insert(cls);
            continue;
        }
        ++check.checked;
        const std::string entry = cls + " " + group + " " + name;
        const bool found = run("assert(has(" + luaPath(cls) + ", '" + name + "'))").empty();
        if (!found && !lacking.count(entry)) check.missing += entry + "\n";
        if (found && lacking.count(entry)) check.boundAfterAll += entry + "\n";
    }
    return check;
}

/// One listed class with its listed members ("GROUP NAME").
struct ListedClass {
    std::string name;
    std::vector<std::string> members;
};

/// The listed classes of the families, in the order of the checked-in reference list.
inline std::vector<ListedClass> listedClasses(const std::set<std::string>& families) {
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    std::vector<ListedClass> classes;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string family, kind, name, group, member;
        fields >> family >> kind >> name >> group >> member;
        if (!families.count(family)) continue;
        if (kind == "class") classes.push_back({name, {}});
        if (kind == "member" && !classes.empty() && classes.back().name == name)
            classes.back().members.push_back(group + " " + member);
    }
    return classes;
}

}  // namespace luatest
