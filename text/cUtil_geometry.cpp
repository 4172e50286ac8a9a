// @file Shared geometry, colour, ring-index, clan permission and event-kind helpers.
#include "text/GeometryUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

// Stateless helpers for degree angles, screen geometry, colour unpacking, wrapped indexes,
// permission bits and event-kind lookup. The only shared state is this pair of tables: they hold
// zeros until Build_Sin_Cos_Tables has run, so that call must come before the first read. Their
// index is a whole degree from 0 to 359, the same range GetAngle returns.
float cos_look[360];
float sin_look[360];

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr int kOnlyEventKinds[] = {2, 3, 4, 6, 7, 8, 21, 22, 24, 25, 31, 67, 94, 101, 129, 130, 131, 132, 137, 146, 147};
constexpr int kTermEventKinds[] = {5, 23, 32, 99, 100, 114, 115, 142};

bool strictlyBetween(int value, int low, int high) { return low < value && value < high; }

}  // namespace

void Build_Sin_Cos_Tables() {
    for (int degree = 0; degree < 360; ++degree) {
        const float radians = static_cast<float>(degree * kPi / 180.0);
        cos_look[degree] = std::cos(radians);
        sin_look[degree] = std::sin(radians);
    }
}

// A smaller y counts as up and 0 degrees points right. From (0,0) to (1,2), dx is 1 and dy is -2;
// atan gives -63.4, cut to -63, and adding 360 gives 297. Equal points give 0.
int GetAngle(int x1, int y1, int x2, int y2) {
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y1) - y2;
    auto degrees = [dx, dy]() {
        return static_cast<int>(std::atan(static_cast<double>(dy) / static_cast<double>(dx)) * 180.0 / kPi);
    };
    int angle = 0;
    if (dx >= 0 && dy >= 0) {
        angle = dy == 0 ? 0 : dx == 0 ? 90 : degrees();
    } else if (dx >= 0) {
        angle = dx == 0 ? 270 : degrees() + 360;
    } else {
        angle = dy == 0 ? 180 : degrees() + 180;
    }
    // A tiny negative angle is cut to 0 before 360 is added: (0,0) to (100,1) arrives here as 360
    // and has to become 0.
    return angle > 359 ? 0 : angle;
}

int GetLengthOfTwoPoint(int x1, int y1, int x2, int y2) {
    // This adds the two axis distances instead of taking the straight line: (0,0) to (3,4) gives
    // 7.
    return static_cast<int>(std::llabs(static_cast<long long>(x1) - x2) + std::llabs(static_cast<long long>(y1) - y2));
}

bool CheckPosInRect(int x, int y, int left, int top, int right, int bottom) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

bool CheckPosInRect(int x, int y, const stRECT* rect) {
    return rect && CheckPosInRect(x, y, rect->left, rect->top, rect->right, rect->bottom);
}

bool ImpactCehck(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2) {
    const bool topInside = strictlyBetween(t2, t1, b1);
    const bool bottomInside = strictlyBetween(b2, t1, b1);
    if (strictlyBetween(l2, l1, r1) && (topInside || bottomInside)) return true;
    return strictlyBetween(r2, l1, r1) && (bottomInside || topInside);
}

float Linear(float from, float to, float t) { return from + t * (to - from); }

void GetColorbyARGB(uint32_t argb, unsigned char& a, unsigned char& r, unsigned char& g, unsigned char& b) {
    a = static_cast<unsigned char>((argb >> 24) & 0xFF);
    r = static_cast<unsigned char>((argb >> 16) & 0xFF);
    g = static_cast<unsigned char>((argb >> 8) & 0xFF);
    b = static_cast<unsigned char>(argb & 0xFF);
}

int GetRingArrayIdx(int index, int size) {
    if (size < 1) return 0;
    // The remainder of a negative index is negative (or 0); one addition makes it the wrapped index.
    if (index < 0) index = index % size + size;
    // This also finishes exact negative multiples: with size 5, index -5 became 5 above and
    // becomes 0 here, while -1 became 4 and stays.
    if (index >= size) index %= size;
    return index;
}

bool CheckFamilyPermit(int32_t permissions, eFAMILY_PERMIT permit) {
    const int bit = static_cast<int>(permit);
    if (bit < 0) return false;
    // Shifting a 32-bit value by 32 or more is undefined, hence the cap at 31.
    return ((static_cast<uint32_t>(permissions) >> std::min(bit, 31)) & 1u) != 0;
}

void SetFamilyPermit(int32_t& permissions, eFAMILY_PERMIT permit, bool on) {
    const int bit = static_cast<int>(permit);
    if (bit < 0 || bit >= 32) return;
    uint32_t set = static_cast<uint32_t>(permissions);
    if (on)
        set |= 1u << bit;
    else
        set &= ~(1u << bit);
    permissions = static_cast<int32_t>(set);
}

bool IsFamilyPlayTimeType(uint8_t a, uint8_t b) { return (a & b) != 0; }

bool IsOnlyEvent(int kind) {
    return std::find(std::begin(kOnlyEventKinds), std::end(kOnlyEventKinds), kind) != std::end(kOnlyEventKinds);
}

bool IsTermEvent(int kind) {
    return std::find(std::begin(kTermEventKinds), std::end(kTermEventKinds), kind) != std::end(kTermEventKinds);
}
