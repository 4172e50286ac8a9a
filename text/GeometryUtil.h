// @file Small shared helpers: screen geometry on integer coordinates, the trigonometric tables, colours, ring
// indexes, the clan permission bits and the classification of event kinds.
#pragma once

#include <cstdint>

/// The cosine and sine of each whole degree 0..359, filled by `Build_Sin_Cos_Tables` (zero before).
extern float cos_look[360];
extern float sin_look[360];

/// Fills `cos_look` and `sin_look`: the angle in radians is degree x pi / 180 in double precision, narrowed to
/// float before the float cosine and sine.
void Build_Sin_Cos_Tables();

#pragma pack(push, 1)
/// A rectangle of integer screen coordinates (y growing downwards).
struct stRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
#pragma pack(pop)
static_assert(sizeof(stRECT) == 16, "stRECT is four 32-bit fields");

/// The direction from point 1 to point 2 in whole degrees 0..359, counter-clockwise from the positive x axis with
/// y pointing up (screen y grows downwards): with dx = x2 - x1, dy = y1 - y2 and a = atan(dy / dx) in degrees
/// truncated towards zero: dx >= 0 and dy >= 0 gives 0 for dy = 0, 90 for dx = 0, else a; dx >= 0 and dy < 0
/// gives 270 for dx = 0, else a + 360; dx < 0 gives 180 for dy = 0, else a + 180. Above 359 becomes 0.
int GetAngle(int x1, int y1, int x2, int y2);
/// |x1 - x2| + |y1 - y2| (the grid distance).
int GetLengthOfTwoPoint(int x1, int y1, int x2, int y2);
/// left <= x <= right and top <= y <= bottom.
bool CheckPosInRect(int x, int y, int left, int top, int right, int bottom);
/// The same over a rectangle; false for no rectangle.
bool CheckPosInRect(int x, int y, const stRECT* rect);
/// A corner of the second rectangle lies strictly inside the first: its left edge strictly between l1 and r1 with
/// its top or bottom strictly between t1 and b1, or its right edge strictly between l1 and r1 with its bottom or
/// top strictly between t1 and b1. Rectangles that only touch at an edge do not meet.
bool ImpactCehck(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2);
/// from + t x (to - from).
float Linear(float from, float to, float t);
/// The four bytes of a 32-bit colour: alpha bits 24-31, red 16-23, green 8-15, blue 0-7.
void GetColorbyARGB(uint32_t argb, unsigned char& a, unsigned char& r, unsigned char& g, unsigned char& b);
/// The index wrapped into 0..size - 1: 0 when size < 1; a negative index has size added until it is not
/// negative; an index >= size is taken modulo size.
int GetRingArrayIdx(int index, int size);

/// Clan permissions: bit numbers in a grade's 32-bit permission set.
enum eFAMILY_PERMIT : int32_t {
    FM_PERMIT_NONE = 0,
    FM_PERMIT_INVITE = 1,
    FM_PERMIT_JOIN_ANSWER = 2,
    FM_PERMIT_KICK = 3,
    FM_PERMIT_FUNITURE = 4,
    FM_PERMIT_RING = 5,
    FM_PERMIT_INFO = 6,
    FM_PERMIT_GRADE = 7,
    FM_PERMIT_MAX = 8,
};

/// Bit `permit` of the set (a permit above 31 reads bit 31; a negative one is never held).
bool CheckFamilyPermit(int32_t permissions, eFAMILY_PERMIT permit);
/// Sets or clears bit `permit`; bit numbers of 32 or more (and negative ones) change nothing.
void SetFamilyPermit(int32_t& permissions, eFAMILY_PERMIT permit, bool on);
/// The two bytes share a bit.
bool IsFamilyPlayTimeType(uint8_t a, uint8_t b);

/// The event kinds 2, 3, 4, 6, 7, 8, 21, 22, 24, 25, 31, 67, 94, 101, 129, 130, 131, 132, 137, 146 and 147.
bool IsOnlyEvent(int kind);
/// The term event kinds 5, 23, 32, 99, 100, 114, 115 and 142.
bool IsTermEvent(int kind);
