// @file The binding sweep's values: the hostile values of an argument place, the good value of a type, the objects
// of every class (made by a script expression each) and what a refused call's error says about its arguments.
#pragma once

#include <string>
#include <vector>

#include "fuzz/sweep/SweepCatalog.h"

namespace sweep {

/// One argument value, as Lua expressions.
struct Value {
    std::string label;  ///< what the report calls it ("2147483647", "a cPlayer", "a text of 1 MiB")
    std::string run;    ///< the expression in the sweep's own chunks (objects come from its pool)
    std::string alone;  ///< the expression in a script of its own (objects made by their class's expression)
    bool absent = false;  ///< no argument at this place (nor after it)
};

/// The objects of the sweep: for each class (by its index in the catalog), the script expression that makes one
/// ("" when the sweep found none).
struct Pool {
    std::vector<std::string> makers;

    bool has(int cls) const { return cls >= 0 && cls < static_cast<int>(makers.size()) && !makers[cls].empty(); }
    /// An object of the class: taken from (and kept in) the pool while it lives, made again once it ended.
    Value object(int cls, const std::string& className) const;
};

/// The values the sweep's chunks share, made once in a state before its first chunk (its texts of 1 MiB).
std::string ValuesPrelude();

/// The helpers the sweep's chunks call, defined in the state before the first one (`__sweep_obj(i)` takes the
/// pool's object of class i, made again when it ended).
std::string PoolPrelude(const Pool& pool);

/// The catalog's index of each class name ("const " types are their classes).
class ClassIndex {
public:
    explicit ClassIndex(const std::vector<SweptClass>& classes);
    /// The index of the class a type name names, -1 when none.
    int find(const std::string& type) const;
    /// A class with an object in the pool that is `cls` or derives from it, -1 when none.
    int objectOf(int cls, const Pool& pool) const;
    /// True when another class derives from `cls`.
    bool hasDerived(int cls) const { return cls >= 0 && !derived_[cls].empty(); }

private:
    std::vector<std::pair<std::string, int>> byName_;
    std::vector<std::vector<int>> derived_;  ///< class -> the classes deriving from it
};

/// The values every argument place gets: absent, nil, booleans, numbers at the int and double limits (NaN,
/// infinities), format texts, texts of 1 MiB, path names (absolute, "..", backslashes, links out of the folder),
/// tables, functions, coroutines, user values a script makes. `linkNames` are names that reach out of a folder
/// through a link.
std::vector<Value> BasicValues(const std::vector<std::string>& linkNames);

/// What a refused call's error names: the argument place (1 up; 0 when it names none) and the type expected.
struct Refusal {
    bool refused = false;  ///< the binding's check refused the call (the callee did not run)
    int place = 0;
    std::string expected;  ///< the type name as the error gives it ("number", "cPlayer", "[no object]")
};

/// Reads an error text of a call (the last place is the value of an assignment: `valuePlace`).
Refusal ReadRefusal(const std::string& error, int valuePlace);

/// A Lua string literal of the text.
std::string Quote(const std::string& text);

/// A Lua path to a member of the table at `path` ("cPlayer.setUI", "x['not a name']").
std::string MemberPath(const std::string& path, const std::string& name);

}  // namespace sweep
