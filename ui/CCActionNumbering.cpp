// @file Actions that count numbers up or down in a text node or an image number.
#include "ui/CCActionNumbering.h"

#include <cmath>
#include <limits>
#include <new>

#include "host/engine/Node.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cImgNumber.h"

namespace {

// Turns an action's progress into text, either one grouped number or a string-table text with two
// numbers filled in, and puts it on the target node. Each update derives its numbers afresh from
// the stored ends through one shared counting rule, formats them, and hands the result to one
// shared display routine. Nothing accumulates between steps, so a skipped frame does not shift the
// count.
std::string moneyText(long long value) { return cUtil::NumToMoney(value, -1, "_"); }

}  // namespace

// --- CCActionNumbering ---

CCActionNumbering* CCActionNumbering::create(float duration, long long from, long long to) {
    return gfx::init_autorelease(new (std::nothrow) CCActionNumbering(), [&](CCActionNumbering* action) {
        return action->initWithDuration(duration, from, to);
    });
}

bool CCActionNumbering::initWithDuration(float duration, long long from, long long to) {
    // The call is qualified because the overload declared in this class hides the base's
    // one-argument version.
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    m_startValue = from;
    m_endValue = to;
    if (__builtin_sub_overflow(to, from, &m_difference)) {
        m_difference = to > from ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    }
    return true;
}

CCActionNumbering* CCActionNumbering::clone() const {
    return copyTag(CCActionNumbering::create(duration_, m_startValue, m_endValue));
}

CCActionNumbering* CCActionNumbering::reverse() const {
    return CCActionNumbering::create(duration_, m_endValue, m_startValue);
}

long long CCActionNumbering::countAt(long long from, long long to, float t) {
    // The small tolerance lets a last step that falls just short of 1, such as 0.9999995, still
    // land exactly on the end value; an ease that overshoots 1 shows the end as well.
    if (t + 0.000001f >= 1.0f) return to;
    if (from == to || !(t > 0.0f)) return from;  // NaN and eased dips below 0 show the start
    const long long low = from < to ? from : to;
    const long long high = from < to ? to : from;
    long long exactDifference = 0;
    // The integer subtraction is exact whenever it fits; only ends more than 64 signed bits apart
    // fall back to subtracting doubles.
    const double difference = __builtin_sub_overflow(to, from, &exactDifference)
                                  ? static_cast<double>(to) - static_cast<double>(from)
                                  : static_cast<double>(exactDifference);
    // Truncation drops the fraction toward the start in both directions: from 10 to 5 at t = 0.5
    // the step is -2.5, cut to -2, which shows 8.
    const double step = std::trunc(difference * t);
    // Exact in integers when the step fits; the double sum would round large values.
    long long value = 0;
    // The magnitude test must come first: 9.0e18 lies below 2^63, so the cast that follows it is
    // always in range.
    if (std::fabs(step) < 9.0e18 && !__builtin_add_overflow(from, static_cast<long long>(step), &value)) {
        return value < low ? low : (value > high ? high : value);
    }
    // Reached when the step is too large for the integer path. Both ends are compared before the
    // final cast, so only a sum strictly between them is converted, and that always fits.
    const double sum = static_cast<double>(from) + step;
    if (sum <= static_cast<double>(low)) return low;
    if (sum >= static_cast<double>(high)) return high;
    return static_cast<long long>(sum);
}

long long CCActionNumbering::valueAt(float t) const { return countAt(m_startValue, m_endValue, t); }

void CCActionNumbering::showText(gfx::Node* target, const std::string& text) {
    if (auto* number = dynamic_cast<cImgNumber*>(target)) {
        number->SetText(text.c_str(), true);
    } else if (auto* font = dynamic_cast<CCQ7Font*>(target)) {
        font->setText(text.c_str());
    }
}

void CCActionNumbering::update(float t) {
    if (!target_) return;
    showText(target_, moneyText(valueAt(t)));
}

// --- CCActionNumberingToWords ---

CCActionNumberingToWords* CCActionNumberingToWords::create(float duration, const char* key, const char* placeholder1,
                                                           const char* placeholder2, long long start1,
                                                           long long start2, long long end1, long long end2) {
    return gfx::init_autorelease(new (std::nothrow) CCActionNumberingToWords(), [&](CCActionNumberingToWords* action) {
        return action->initWithDuration(duration, key, placeholder1, placeholder2, start1, start2, end1, end2);
    });
}

bool CCActionNumberingToWords::initWithDuration(float duration, const char* key, const char* placeholder1,
                                                const char* placeholder2, long long start1, long long start2,
                                                long long end1, long long end2) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    m_key = key ? key : "";
    m_placeholder1 = placeholder1 ? placeholder1 : "";
    m_placeholder2 = placeholder2 ? placeholder2 : "";
    m_start1 = start1;
    m_start2 = start2;
    m_end1 = end1;
    m_end2 = end2;
    // Without a string table the key itself serves as the text.
    m_text = gStrTable ? std::string(gStrTable->getText(m_key.c_str())) : m_key;
    return true;
}

CCActionNumberingToWords* CCActionNumberingToWords::clone() const {
    // Going through create looks the key up again, so the copy takes the table's text at the time
    // of cloning.
    return copyTag(CCActionNumberingToWords::create(duration_, m_key.c_str(), m_placeholder1.c_str(),
                                                    m_placeholder2.c_str(), m_start1, m_start2, m_end1, m_end2));
}

CCActionNumberingToWords* CCActionNumberingToWords::reverse() const {
    // Passing the ends where create expects the starts is what turns the count around.
    return CCActionNumberingToWords::create(duration_, m_key.c_str(), m_placeholder1.c_str(), m_placeholder2.c_str(),
                                            m_end1, m_end2, m_start1, m_start2);
}

std::string CCActionNumberingToWords::textAt(float t) const {
    // Replacement works on a copy, because the markers must still be in the stored text at the
    // next step.
    std::string text = m_text;
    // An empty marker would match everywhere: it is not replaced.
    if (!m_placeholder1.empty()) {
        STRINGUTIL::replace(text, m_placeholder1.c_str(), moneyText(CCActionNumbering::countAt(m_start1, m_end1, t)));
    }
    if (!m_placeholder2.empty()) {
        // This pass also runs over the digits just inserted for number 1, so the second marker
        // must not be something that can occur in a formatted number.
        STRINGUTIL::replace(text, m_placeholder2.c_str(), moneyText(CCActionNumbering::countAt(m_start2, m_end2, t)));
    }
    return text;
}

void CCActionNumberingToWords::update(float t) {
    if (!target_) return;
    CCActionNumbering::showText(target_, textAt(t));
}
