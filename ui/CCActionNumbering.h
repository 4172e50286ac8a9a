// @file Actions that count numbers up or down in a text node or an image number.
#pragma once

#include <string>

#include "host/engine/Action.h"

/// Counts a signed 64-bit number from a start to an end value over the duration and shows it.
///
/// Each update shows v = end when t + 0.000001 >= 1, else start + (difference x t) truncated,
/// written as `cUtil::NumToMoney(v, -1, "_")`: on a `cImgNumber` with `SetText(text, true)`, on a
/// `CCQ7Font` with `setText`; any other target is left alone (a plain delay).
///
/// Points of attention:
/// - Intermediate values stay between start and end whatever the ease does; the count is
///   computed in double precision, so ends far apart (even the whole 64-bit range) never overflow.
/// - `clone` keeps the values; `reverse` swaps start and end.
class CCActionNumbering : public gfx::ActionInterval {
public:
    static CCActionNumbering* create(float duration, long long from, long long to);
    bool initWithDuration(float duration, long long from, long long to);

    CCActionNumbering* clone() const override;
    CCActionNumbering* reverse() const override;
    void update(float t) override;

    /// The value shown at progress t.
    long long valueAt(float t) const;
    long long getStartValue() const { return m_startValue; }
    long long getEndValue() const { return m_endValue; }

    /// Shows `text` on a `cImgNumber` or `CCQ7Font`; other nodes are left alone.
    static void showText(gfx::Node* target, const std::string& text);
    /// The value of a count from `from` to `to` at progress t (the rule of both counting actions).
    static long long countAt(long long from, long long to, float t);

    CCActionNumbering() = default;

protected:
    long long m_startValue = 0;  ///< value at t = 0
    long long m_endValue = 0;    ///< value at t = 1
    long long m_difference = 0;  ///< end - start, saturated to the 64-bit range
};

/// Counts two numbers inside a string-table text and shows the text each step.
///
/// The text of the key is taken once at creation; each update replaces every first placeholder
/// with number 1 and every second placeholder with number 2 (both grouped as by
/// CCActionNumbering) in a copy of it; a number whose start equals its end stays constant.
///
/// Points of attention:
/// - Shown on a `cImgNumber` or `CCQ7Font` target only; other targets make it a plain delay.
/// - `clone` keeps the values; `reverse` swaps the starts and ends of both numbers.
class CCActionNumberingToWords : public gfx::ActionInterval {
public:
    /// Argument order: start 1, start 2, end 1, end 2.
    static CCActionNumberingToWords* create(float duration, const char* key, const char* placeholder1,
                                            const char* placeholder2, long long start1, long long start2,
                                            long long end1, long long end2);
    bool initWithDuration(float duration, const char* key, const char* placeholder1, const char* placeholder2,
                          long long start1, long long start2, long long end1, long long end2);

    CCActionNumberingToWords* clone() const override;
    CCActionNumberingToWords* reverse() const override;
    void update(float t) override;

    /// The text shown at progress t.
    std::string textAt(float t) const;

    CCActionNumberingToWords() = default;

protected:
    std::string m_key;           ///< string-table key
    std::string m_placeholder1;  ///< marker of number 1
    std::string m_placeholder2;  ///< marker of number 2
    long long m_start1 = 0;      ///< number 1 at t = 0
    long long m_start2 = 0;      ///< number 2 at t = 0
    long long m_end1 = 0;        ///< number 1 at t = 1
    long long m_end2 = 0;        ///< number 2 at t = 1
    std::string m_text;          ///< the key's text, taken at creation
};
