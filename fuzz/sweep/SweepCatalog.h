// @file What the binding sweep calls: every class the binding registered, with its functions, variables, arrays and
// operators, read from the binding's own tables in the first state's registry; the global functions, variables and
// arrays; the tutorial module's functions.
#pragma once

#include <string>
#include <vector>

extern "C" {
#include <lua.h>
}

namespace sweep {

/// How a member is reached from a script.
enum class MemberKind {
    Function,  ///< Cls.name(...) (a method takes its object first, a static function the class table)
    Variable,  ///< obj.name (read, and written when it has a setter); Cls.name for a class without an object
    Array,     ///< obj.name[i] (read and written)
    Operator,  ///< a + b, a == b, ... (the class's ".add", ".eq", ... entries)
};

struct Member {
    std::string name;  ///< its key ("setUI", "UI", ".add")
    MemberKind kind = MemberKind::Function;
    bool writable = false;  ///< a variable or array with a setter
};

/// Which state a class is swept in, and how.
enum class StateKind {
    First,     ///< the first state (the generated binding)
    Tutorial,  ///< the tutorial state (the module "PT"), no tutorial running
    Playing,   ///< the tutorial state while the tutorial row's main script runs in the lobby
};

struct SweptClass {
    std::string name;  ///< the binding's name of the class ("cPlayer", "gfx::Node"), "_G" for the globals, "PT"
    std::string path;  ///< where a script finds its table ("cPlayer", "CCQ7UILayer.CMetaInfo"); "" when nowhere
    std::vector<Member> members;
    StateKind state = StateKind::First;
    std::vector<std::string> bases;  ///< the classes it derives from (the binding's bases table)
};

/// Reads the binding's classes and the globals from the first state `L` (whose globals are compared with those of a
/// state of the same libraries without the binding) and adds the tutorial module in its two set-ups. Sorted by
/// name; the globals come as "_G", the tutorial module as "PT" and "PT@playing".
std::vector<SweptClass> ReadCatalog(lua_State* L);

/// The name of a class as a file or label fragment (":" and " " become "_").
std::string FileName(const std::string& className);

}  // namespace sweep
