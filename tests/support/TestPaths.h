// @file Where the test programs find the source tree and the Java stand-ins' jar.
#pragma once

namespace testsupport {

/// The source tree's top folder (the build's source directory).
const char* sourceDir();

/// The jar of the Java stand-ins and the desktop activity.
const char* jarPath();

}  // namespace testsupport
