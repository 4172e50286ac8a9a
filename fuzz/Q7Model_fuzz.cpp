// @file Fuzzes ".ASE" model files: the model resource reads the text, then the model is drawn at a few ticks.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/render/CQ7GL.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7Model.h"
#include "tests/support/Q7SprWriter.h"

namespace {

std::string Path() { return fuzzsupport::TempDir() + "/die.ASE"; }

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(q7spr::aseText(0, 100, 30, 160, q7spr::plateAndDie()));
    seeds.push_back(q7spr::aseText(5, 5, 0.5f, 1, {}));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Path();
    if (!fuzzsupport::WriteFile(path, data, size)) return 0;
    Q7Model* model = Q7Model::Model(path.c_str());
    if (!model) return 0;
    for (int i = 0; i < model->GetMeshCount(); ++i) model->GetMesh(i);
    for (int tick : {0, 1, 160, 16000, -1}) {
        model->DrawAnimateMesh(q7::Mat4(), tick);
    }
    model->Release();
    CQ7GL::ResetForTest();
    q7drawCallsVertsClear();
    return 0;
}
