// @file Pictures of the scene a test set up.
#include "support/ScenePicture.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/engine/Picture.h"
#include "host/engine/PictureList.h"

namespace testsupport {
namespace {

/// Before main: with the variable set, pictures are on for the whole program.
struct SwitchOnWhenAsked {
    SwitchOnWhenAsked() {
        if (!scenePictureFolder().empty()) gfx::PictureList::setEnabled(true);
    }
};
const SwitchOnWhenAsked kSwitchOnWhenAsked;

}  // namespace

std::string scenePictureFolder() {
    const char* folder = std::getenv("ORVITH_TEST_PICTURES");
    return folder && *folder ? std::string(folder) : std::string();
}

std::string writeScenePicture(const std::string& name, gfx::Node* root) {
    const std::string folder = scenePictureFolder();
    if (folder.empty() || name.empty() || name.find('/') != std::string::npos) return std::string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = folder + "/" + name + ".png";
    return gfx::picture::writePng(gfx::picture::drawNode(root), path) ? path : std::string();
}

}  // namespace testsupport
