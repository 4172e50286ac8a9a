// @file The build's paths, compiled into this file alone so that the other test files do not depend on
// where the tree was checked out.
#include "TestPaths.h"

namespace testsupport {

const char* sourceDir() { return ORVITH_SOURCE_DIR; }

const char* jarPath() { return ORVITH_JAR; }

}  // namespace testsupport
