// @file Test helpers: the bytes of a story throw result (21013) as the local server sends it.
#pragma once

#include <cstdint>

#include "tests/net/WireBytes.h"

namespace storytest {

/// The 201-byte body of `seat`'s throw of a double of ones (a forced sum of 2) with no skill, the gauge flag
/// (byte 26) and the dice-gather count given.
inline nettest::Bytes ThrowOfTwoOnes(int seat, uint8_t gaugeFlag, int gatherCount) {
    nettest::Fields body;
    body.i32(seat).i32(2).i32(1).i32(1).i32(0).i32(1);  // seat, two dice, 1 + 1, third value, a plain walk
    body.u8(1).u8(0).u8(gaugeFlag).u8(0);                // double, no booster, the gauge, no island escape
    for (int skill = 0; skill < 6; ++skill) body.i32(0).i32(0).i32(0).i32(0).i32(-1).i32(-1).i32(0);
    body.i32(gatherCount).u8(0);
    return body.bytes();
}

}  // namespace storytest
