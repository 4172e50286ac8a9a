// @file Unaligned little-endian scalars of a message body, read and written through typed pointers.
#pragma once

#include <cstdint>

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The wire format is little-endian and is read in place: a big-endian host needs byte swapping here."
#endif

/// One scalar of a message body at any offset. Message classes hold `WireValue<T>*` field pointers into
/// the received bytes; reading through them is safe at odd offsets because the struct has alignment 1.
///
/// Points of attention:
/// - Never cast a body pointer to a plain `int32_t*` and dereference it: fields are not aligned.
/// - Converts to T implicitly, so `int n = *msg.m_pCount;` reads the value.
template <class T>
struct __attribute__((packed)) WireValue {
    using value_type = T;
    T v; ///< the value, little-endian on the wire

    operator T() const { return v; }
    WireValue& operator=(T value) {
        v = value;
        return *this;
    }
};

using WInt8 = WireValue<int8_t>;
using WUInt8 = WireValue<uint8_t>;
using WInt16 = WireValue<int16_t>;
using WUInt16 = WireValue<uint16_t>;
using WInt32 = WireValue<int32_t>;
using WUInt32 = WireValue<uint32_t>;
using WInt64 = WireValue<int64_t>;

static_assert(sizeof(WInt64) == 8 && alignof(WInt64) == 1, "wire scalars are unaligned");
static_assert(sizeof(WInt32) == 4 && alignof(WInt32) == 1, "wire scalars are unaligned");
static_assert(sizeof(WUInt16) == 2 && alignof(WUInt16) == 1, "wire scalars are unaligned");
