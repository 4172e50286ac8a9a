// @file GoogleTest, GoogleMock and the standard headers, precompiled once for every test program.
// Test files still include what they use; this only saves parsing them again in every file.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/StdHeaders.h"

#include <sstream>
