// @file Helpers of the choice popups (defence, island escape, block choice notices).
#pragma once

#include <cstddef>
#include <string>

namespace choicecommon {

/// The text of a fixed NUL-padded field of a data row.
std::string fieldText(const char* field, size_t size);

/// The string-table text of the block's region name ("" for a block without a region record).
std::string blockName(int block);
/// The local player's server seat (0 without the global state).
int myServerSeat();
/// Every block of the board back to the normal state (1).
void resetBlocks();

}  // namespace choicecommon
