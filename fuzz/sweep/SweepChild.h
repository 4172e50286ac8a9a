// @file The binding sweep's child: one class swept in a forked process, every member probed for its argument
// places and called with hostile values in each place; the process's board in shared memory tells the parent which
// call runs, so a child that dies is reported with the call that killed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

extern "C" {
#include <lua.h>
}

#include "fuzz/sweep/SweepCatalog.h"
#include "fuzz/sweep/SweepValues.h"

namespace sweep {

/// What a child shows its parent (in shared memory; written by the child only).
struct Board {
    static constexpr int kRing = 16;      ///< calls kept before the current one
    static constexpr int kText = 6144;    ///< bytes of one call's script
    static constexpr int kLabel = 512;
    static constexpr double kSlowSeconds = 2.0;  ///< a call slower than this is noted; two end their member's way

    volatile std::uint64_t progress;  ///< calls begun (the parent's watchdog reads it)
    std::uint64_t calls;              ///< calls made (probes included)
    std::uint64_t accepted;           ///< calls the checks let through
    std::uint64_t repeated;           ///< calls made again after their arguments were deleted
    std::uint64_t unmade;             ///< calls whose values could not be made
    std::uint64_t foreign;            ///< objects of another class taken where a class was expected
    std::uint64_t slow;               ///< calls that took longer than `kSlowSeconds`
    int members;                      ///< members swept
    int unreachable;                  ///< members without a way for a script to reach them
    int member;                       ///< the current call's member (index in the class)
    int call;                         ///< the current call (index in its member)
    int finished;                     ///< 1 once the class is done
    std::uint32_t written;            ///< scripts written into the ring so far
    char label[kLabel];               ///< the current call: "member | place | value"
    char ring[kRing][kText];          ///< the scripts of the last calls (ring[(written - 1) % kRing] is the current)
};

/// A class's sweep, and where a child that died before starts again.
struct Task {
    int cls = -1;                               ///< index in the catalog; -1: the pool (objects of every class)
    int resumeMember = 0, resumeCall = 0;       ///< calls before this one are not made again
    std::set<std::pair<int, int>> skip;         ///< calls that killed a child (member, call)
    std::set<std::string> skipValues;           ///< values no longer given (they killed children of one shape)
    std::set<std::string> skipPlaces;           ///< "member | place N" no longer swept (likewise)
};

/// What every child of a run shares (made by the parent before the first fork).
struct Shared {
    std::vector<SweptClass> classes;
    Pool pool;
    std::vector<std::string> linkNames;  ///< names that reach out of a folder through a link
    std::string notesDir;                ///< folder of the children's notes (objects of another class taken)
    std::string poolFile;                ///< where the pool child writes the makers it found
    std::string mainScript;              ///< the tutorial's main script (Script/...), for "PT@playing"
    bool quick = false;                  ///< objects of one class in 16 in each object place
    int places = 8;                      ///< argument places of a function (numbers and texts pass unrefused)
};

/// Runs the task in this (forked) process and exits it: 0 when the class is done.
[[noreturn]] void RunChild(const Shared& shared, const Task& task, Board* board);

/// Runs a script of its own (a reproduction) in this process's state of `cls`'s kind: true when it ran through.
bool RunAlone(const Shared& shared, int cls, const std::string& script);

/// Registers the sweep's C helpers in the state (`__sweep_note`, `__sweep_alive`, `__sweep_takes`).
void OpenHelpers(lua_State* L);

}  // namespace sweep
