// @file The card collection rows of the collection book (so far only what the lobby reads).
#pragma once

#include <cstdint>
#include <map>

/// The card collection rows: row key to the row's collection bit in the server's card collection bit set.
///
/// Points of attention:
/// - Main thread only.
class cCardCollectionTable {
public:
    cCardCollectionTable() = delete;
    // Not wired yet: will be the card collection rows of the collection book's data; the rows put here (the
    // tests) for now.
    static std::map<int, int32_t>& rows() {
        static std::map<int, int32_t> table;
        return table;
    }
};
