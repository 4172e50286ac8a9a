// @file The server clock for code that may run without a global state.
#pragma once

#include <cstdint>

/// The server time now in 64-bit seconds: the global state's clock (`cGlobal::getServerTime`, the local clock plus
/// the offset the server gave) and, without a global state, the local clock: no offset is known then, which is
/// also what a global state answers before the server's time arrives. Makes no global state.
int64_t ServerTimeNow();
