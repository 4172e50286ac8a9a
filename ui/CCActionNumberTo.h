// @file Interval actions that drive a number through a stored integer or a callback.
#pragma once

#include <functional>
#include <limits>
#include <new>

#include "host/engine/Action.h"
#include "host/engine/Ref.h"

namespace numberaction {

/// start + (end - start) x t in single precision.
inline float lerp(float start, float end, float t) { return start + (end - start) * t; }

/// The value truncated toward zero, held inside the int range (NaN gives 0).
inline int truncated(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int valueOf(float value, int*) { return truncated(value); }
inline float valueOf(float value, float*) { return value; }

}  // namespace numberaction

template <class T>
class CCActionNumberTo;

/// Counts an int owned by the caller from its value at creation to an end value, storing each
/// new value and calling the callback on the frames where the stored value changes.
///
/// Points of attention:
/// - The target is not owned: it must outlive the action.
/// - `clone` and `reverse` both make a new action on the same target that reads its start again
///   (so a reverse counts in the same direction as the action).
template <>
class CCActionNumberTo<int> : public gfx::ActionInterval {
public:
    using Callback = std::function<void()>;

    static CCActionNumberTo* create(float duration, int* target, int end, Callback callback) {
        return gfx::init_autorelease(new (std::nothrow) CCActionNumberTo(), [&](CCActionNumberTo* action) {
            return action->init(duration, target, end, std::move(callback));
        });
    }

    CCActionNumberTo* clone() const override { return copyTag(create(duration_, m_target, m_end, m_callback)); }
    CCActionNumberTo* reverse() const override { return create(duration_, m_target, m_end, m_callback); }
    void update(float t) override {
        if (!m_target) return;
        const int value = numberaction::truncated(
            numberaction::lerp(static_cast<float>(m_start), static_cast<float>(m_end), t));
        if (value == *m_target) return;
        *m_target = value;
        if (m_callback) m_callback();
    }

    int getStartValue() const { return m_start; }
    int getEndValue() const { return m_end; }

    CCActionNumberTo() = default;

protected:
    /// False for a null target.
    bool init(float duration, int* target, int end, Callback callback) {
        if (!target || !initWithDuration(duration)) return false;
        m_target = target;
        m_start = *target;
        m_end = end;
        m_callback = std::move(callback);
        return true;
    }

    int* m_target = nullptr;  ///< the counted int (not owned)
    int m_start = 0;          ///< its value at creation
    int m_end = 0;            ///< value at t = 1
    Callback m_callback;      ///< after each change; may be empty
};

/// Drives a value from a start to an end and hands each new value to a callback; the start is
/// handed over at creation, then only values that differ from the last one (an int version
/// truncates toward zero).
///
/// Points of attention:
/// - `clone` keeps the values; `reverse` exchanges start and end.
template <class T>
class CCActionNumberToWithValue : public gfx::ActionInterval {
public:
    using Callback = std::function<void(T)>;

    static CCActionNumberToWithValue* create(float duration, T start, T end, Callback callback) {
        return gfx::init_autorelease(
            new (std::nothrow) CCActionNumberToWithValue(),
            [&](CCActionNumberToWithValue* action) { return action->init(duration, start, end, std::move(callback)); });
    }

    CCActionNumberToWithValue* clone() const override { return copyTag(create(duration_, m_start, m_end, m_callback)); }
    CCActionNumberToWithValue* reverse() const override { return create(duration_, m_end, m_start, m_callback); }
    void update(float t) override {
        const T value = numberaction::valueOf(
            numberaction::lerp(static_cast<float>(m_start), static_cast<float>(m_end), t), static_cast<T*>(nullptr));
        if (value == m_current) return;
        m_current = value;
        if (m_callback) m_callback(value);
    }

    T getCurrentValue() const { return m_current; }

    CCActionNumberToWithValue() = default;

protected:
    bool init(float duration, T start, T end, Callback callback) {
        if (!initWithDuration(duration)) return false;
        m_current = start;
        m_start = start;
        m_end = end;
        m_callback = std::move(callback);
        if (m_callback) m_callback(start);
        return true;
    }

    T m_current = T();    ///< the value handed over last
    T m_start = T();      ///< value at t = 0
    T m_end = T();        ///< value at t = 1
    Callback m_callback;  ///< may be empty
};

/// Sets an int owned by the caller to start + t x amount each step (truncated toward zero).
///
/// Points of attention:
/// - The target is not owned; `clone` and `reverse` are the engine's defaults (none).
class valueChangeanction : public gfx::ActionInterval {
public:
    /// The last argument is kept and not used.
    static valueChangeanction* create(float duration, int* target, int amount, int start, int unused) {
        return gfx::init_autorelease(new (std::nothrow) valueChangeanction(), [&](valueChangeanction* action) {
            if (!action->initWithDuration(duration)) return false;
            action->m_unused = unused;
            action->m_start = start;
            action->m_amount = amount;
            action->m_target = target;
            return true;
        });
    }

    void update(float t) override {
        if (m_target) {
            *m_target = numberaction::truncated(static_cast<float>(m_start) + t * static_cast<float>(m_amount));
        }
    }

    valueChangeanction() = default;

protected:
    int m_unused = 0;         ///< kept as given
    int m_start = 0;          ///< value at t = 0
    int m_amount = 0;         ///< change over the whole action
    int* m_target = nullptr;  ///< the int set (not owned)
};
