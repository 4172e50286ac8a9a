// @file Pictures of the scene a test set up, written when ORVITH_TEST_PICTURES names a folder (off by default).
#pragma once

#include <string>

namespace gfx {
class Node;
}

namespace testsupport {

/// The folder of ORVITH_TEST_PICTURES, or "" when pictures are off.
std::string scenePictureFolder();

/// When pictures are on: draws `root` (null: the running scene) as the next frame would show it,
/// at the logical window size, into "<folder>/<name>.png" and answers that path. "" when off or
/// when the file cannot be written. The frame loop, the director's queue and its counters are left
/// as they were; the renderer library counts the extra draws.
///
/// With the variable set, every test program records render-texture contents from its start, so
/// cached texts show in the pictures too.
///
/// Usage: testsupport::writeScenePicture("board_in_play");
///        ORVITH_TEST_PICTURES=/tmp/pics build/test/test_ingame --gtest_filter='Board*'
std::string writeScenePicture(const std::string& name, gfx::Node* root = nullptr);

}  // namespace testsupport
