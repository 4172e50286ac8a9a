// @file Small classes that the binding tests generate glue for: one of each convention the generator follows.
#pragma once

#include <cstdint>
#include <string>

#include "host/engine/Ref.h"

namespace bindingsample {

/// Which form of an overloaded call ran, and with what.
struct CallLog {
    inline static std::string last;
};

/// The first base: its members are found through the object itself.
class SampleRoot {
public:
    int rootValue() const { return 5; }
};

/// A second base, reached from Lua through its read-only accessor variable.
class SampleExtraBase {
public:
    int extraValue() const { return 77; }
};

/// An engine object: pushed by its reference id.
class SampleNode : public gfx::Ref {
public:
    explicit SampleNode(int value) : value_(value) {}
    int value() const { return value_; }

private:
    int value_;
};

/// A class derived from an engine object: pushing the object as it retypes its box.
class SampleChildNode : public SampleNode {
public:
    explicit SampleChildNode(int value) : SampleNode(value) {}
    int doubled() const { return value() * 2; }
};

/// The sample object: overloads, reference parameters, 64-bit values, a text buffer, read-only and array
/// members, a nested class.
class SampleObject : public SampleRoot, public SampleExtraBase {
public:
    class Inner {
    public:
        int depth = 3;
    };

    SampleObject() = default;
    explicit SampleObject(int start) : counter(start) {}
    ~SampleObject() { ++destroyed; }

    // Forms of one name, tried from the last back to the first.
    int pick(int value) { CallLog::last = "number " + std::to_string(value); return 1; }
    int pick(const char* text) { CallLog::last = std::string("text ") + (text ? text : "(null)"); return 2; }
    int pick(SampleObject* other) { CallLog::last = "object " + std::to_string(other ? other->counter : -1); return 3; }

    // Reference parameters come back as extra results.
    void split(int total, int& half, int& rest) { half = total / 2; rest = total - half; }
    int grow(std::string& text) { text += "+"; return static_cast<int>(text.size()); }

    std::int64_t twice(std::int64_t value) const { return value * 2; }
    Inner* inner() { return &nested; }
    int add(int amount) { counter += amount; return counter; }
    // A debug-only switch of two forms.
    void reset() { counter = 0; }
    void reset(int start) { counter = start; }
    /// Sums the depths, then deepens each cell by one (the caller sees the cells written back).
    int deepen(Inner cells[2]) {
        const int sum = cells[0].depth + cells[1].depth;
        for (int i = 0; i < 2; ++i) ++cells[i].depth;
        return sum;
    }

    // The engine object the sample hands out, as its base and as itself.
    SampleNode* node() { return child; }
    SampleChildNode* childNode() { return child; }

    int counter = 0;
    char label[8] = "none";
    std::int64_t big = 0;
    const int fixed = 42;
    int slots[3] = {0, 0, 0};
    Inner nested;
    SampleChildNode* child = nullptr;  ///< not owned

    inline static int destroyed = 0;
};

}  // namespace bindingsample
