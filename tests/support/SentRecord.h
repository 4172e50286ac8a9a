// @file Switches on cNet's record of sent messages for the test program that includes it, before any test
// runs: the tests and fixtures that read `getSentMessages()` include this header (the game keeps no record).
#pragma once

#include "net/cNet.h"

namespace testsupport {

/// Set while the program's static objects are made; true once the record is on.
inline const bool kSentRecordOn = (cNet::setRecordSent(true), true);

}  // namespace testsupport
