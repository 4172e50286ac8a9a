// @file The card collection rows the lobby reads.
#pragma once

#include <cstdint>
#include <map>

/// The card collection rows: row key to the row's collection bit in the server's card collection bit set.
///
/// Points of attention:
/// - No data file of the package carries these rows, so nothing loads them: the table is empty unless a caller
///   puts rows here, and the lobby's card collection message then changes nothing.
/// - Main thread only.
class cCardCollectionTable {
public:
    cCardCollectionTable() = delete;
    static std::map<int, int32_t>& rows() {
        static std::map<int, int32_t> table;
        return table;
    }
};
