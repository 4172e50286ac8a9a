// @file The board background file of the board tests and benchmarks: default board rectangle and camera bound.
#pragma once

#include <sys/stat.h>

#include <initializer_list>
#include <string>

#include "tests/support/Q7SprWriter.h"

namespace ingame_test {

/// Writes `<root>/spr/GameBoardBlockBase.q7spr` with the given background scenes: each has the default board
/// rectangle (40, 20)-(1520, 860) and, unless it is in `unbounded`, the camera bound (0, 0)-(1560, 900).
inline bool writeBoardBackground(const std::string& root, std::initializer_list<const char*> scenes,
                                 std::initializer_list<const char*> unbounded = {}) {
    Q7SprWriter w;
    w.sheet(32, 16);
    w.scene("tile", 500).cell(0, 0, 32, 16, -1, 0);
    for (const char* name : scenes) {
        auto& m = w.multiScene(name, 2000);
        m.bound(0, {0, 0}, {1560, 900});
        m.track("<layer>DefaultBoardRect", 4).setScript("", 40, 860, 1520, 20);
        bool bound = true;
        for (const char* other : unbounded)
            if (std::string(other) == name) bound = false;
        if (bound) m.track("<layer>cameraBound", 4).setScript("", 0, 900, 1560, 0);
    }
    ::mkdir((root + "/spr").c_str(), 0755);
    return w.write(root + "/spr/GameBoardBlockBase.q7spr");
}

/// Writes `<root>/model/Dice_Default.ASE`: one die mesh 20 points high.
inline bool writeDieModel(const std::string& root) {
    q7spr::AseMesh mesh;
    mesh.name = "die";
    mesh.vertices = {{-10, 0, -10}, {10, 20, 10}};
    ::mkdir((root + "/model").c_str(), 0755);
    return Q7SprWriter::writeText(root + "/model/Dice_Default.ASE", q7spr::aseText(0, 10, 30, 160, {mesh}));
}

}  // namespace ingame_test
