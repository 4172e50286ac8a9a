// @file Harness support for readers with state: an input read as a sequence of steps, the step loop of the
// harnesses that drive a screen, and the writer of seeds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzTaps.h"
#include "host/engine/EngineTestHooks.h"

namespace fuzzsteps {

/// An input read step by step: each step's first byte chooses what it does, the bytes after it are its
/// arguments. A read past the end gives zeros (and an empty body), so every input is a valid sequence.
///
/// Points of attention:
/// - Integers are little-endian, as on the wire.
/// - A body is a 16-bit byte count, then that many bytes (fewer when the input ends first).
/// - `more` is false once every byte was read; a harness also stops after its own step limit.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool more() const { return m_at < m_size; }
    uint8_t u8() {
        uint8_t value = 0;
        take(&value, 1);
        return value;
    }
    uint16_t u16() {
        uint16_t value = 0;
        take(&value, 2);
        return value;
    }
    int32_t i32() {
        int32_t value = 0;
        take(&value, 4);
        return value;
    }
    int64_t i64() {
        int64_t value = 0;
        take(&value, 8);
        return value;
    }
    std::string body() {
        const size_t wanted = u16();  // read before the bytes left are counted
        const size_t count = std::min(wanted, m_size - m_at);
        std::string bytes(reinterpret_cast<const char*>(m_data + m_at), count);
        m_at += count;
        return bytes;
    }
    /// One of the N entries, chosen by the next byte.
    template <class T, size_t N>
    const T& pick(const T (&entries)[N]) {
        return entries[u8() % N];
    }

private:
    void take(void* out, size_t count) {
        const size_t have = std::min(count, m_size - m_at);
        std::memcpy(out, m_data + m_at, have);
        m_at += have;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

/// The steps of a harness that drives a screen (or a game): the loop over an input's steps and the kinds of
/// step such harnesses share. Each kind reads its arguments from the input in the order `Writer` writes them:
/// a message step is the id's byte, then the body; a frames step one byte; a tap one byte.
///
/// Points of attention:
/// - A step's own first byte is read by `run`, not by the kinds.
/// - Arguments are read before anything is called, so a receiver sees the whole message.
class ScreenSteps {
public:
    explicit ScreenSteps(Reader& in) : m_in(in) {}

    /// Up to `limit` steps while the input lasts: each step's first byte modulo `kinds` is given to `step`.
    template <class Step>
    void run(int limit, int kinds, Step&& step) {
        run(limit, kinds, step, [] { return true; });
    }
    /// The same, stopping as well once `more` answers false (asked before each step).
    template <class Step, class More>
    void run(int limit, int kinds, Step&& step, More&& more) {
        for (int steps = 0; steps < limit && m_in.more() && more(); ++steps) step(m_in.u8() % kinds);
    }

    /// A message: the id (a byte choosing among the ids), then the body, given to `receive(id, body)`.
    template <size_t N, class Receive>
    void message(const int (&ids)[N], Receive&& receive) {
        const int id = m_in.pick(ids);
        const std::string body = m_in.body();
        receive(id, body);
    }
    /// A message given to the receiver's `OnReceive` as it comes off the wire.
    template <size_t N, class Receiver>
    void deliver(const int (&ids)[N], Receiver* receiver) {
        message(ids, [receiver](int id, const std::string& body) { fuzztaps::Deliver(receiver, id, body); });
    }
    /// Frames of `dt` seconds, as many as the next byte modulo `most`.
    void frames(int most, float dt) { gfx::test::stepFrames(m_in.u8() % most, dt); }
    /// A tap on a button shown (the next byte chooses which) of the topmost popup of the layer, else of the screen.
    void tap(gfx::Node* popupLayer, gfx::Node* screen) {
        fuzztaps::Tap(fuzztaps::TapTarget(popupLayer, screen), m_in.u8());
    }

private:
    Reader& m_in;
};

/// The steps of a seed, written as `Reader` reads them.
class Writer {
public:
    Writer& u8(uint8_t value) { return raw(&value, 1); }
    Writer& u16(uint16_t value) { return raw(&value, 2); }
    Writer& i32(int32_t value) { return raw(&value, 4); }
    Writer& i64(int64_t value) { return raw(&value, 8); }
    Writer& body(const std::string& bytes) {
        u16(static_cast<uint16_t>(bytes.size()));
        m_bytes += bytes;
        return *this;
    }
    /// The index of `entry` in the entries, as the byte `Reader::pick` reads (0 when it is none of them).
    template <class T, size_t N, class V>
    Writer& pick(const T (&entries)[N], const V& entry) {
        size_t index = 0;
        while (index < N && !(entries[index] == entry)) ++index;
        return u8(static_cast<uint8_t>(index < N ? index : 0));
    }
    /// The index of the name among the names (0 when it is none of them).
    template <size_t N>
    Writer& name(const char* const (&names)[N], const std::string& entry) {
        size_t index = 0;
        while (index < N && entry != names[index]) ++index;
        return u8(static_cast<uint8_t>(index < N ? index : 0));
    }
    const std::string& str() const { return m_bytes; }
    operator const std::string&() const { return m_bytes; }

private:
    Writer& raw(const void* data, size_t count) {
        m_bytes.append(static_cast<const char*>(data), count);
        return *this;
    }
    std::string m_bytes;
};

/// Whether the id is among the ids (a harness's choice of the receiver of a message).
template <size_t N>
bool Among(const int (&ids)[N], int id) {
    for (int listed : ids)
        if (listed == id) return true;
    return false;
}

/// A message step of a seed: the step byte, the id's index among the ids, the body.
template <size_t N>
std::string MessageStep(const int (&ids)[N], int id, const std::string& body, uint8_t step = 0) {
    return Writer().u8(step).pick(ids, id).body(body);
}

}  // namespace fuzzsteps
