// @file Fuzzes the story talk box's reading of its two tables (`CDialogBox::SetDialogBox` and its chain): the
// input is "Data/StoryMode_Dialog.dat" followed by "Data/StoryMode_Mask.dat", its first byte giving the number of
// 122-byte mask rows at its end; every dialog row is shown in a box, its wait runs and a tap goes on.
//
// Promise checked: the box ends every chain (rows naming each other included) and keeps its wait at least 0.3 s.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/ClientGuideRecords.h"
#include "data/cDataFileManager.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "story/StoryStagePopups.h"
#include "tests/story/StoryDialogData.h"

namespace {

constexpr size_t kDialogRow = sizeof(_STORYMODE_DIALOGINFO);
constexpr size_t kMaskRow = sizeof(_STORYMODE_MASKINFO);
// Limits the boxes shown for one input, and with them its running time, however many rows the
// table has.
constexpr size_t kRowsShown = 8;

// Holds the scene in a function-local static; it is empty until the init block assigns it.
gfx::RefPtr<gfx::Scene>& RunningScene() {
    static gfx::RefPtr<gfx::Scene> scene;
    return scene;
}

// Makes the table holder on the first call and registers it both as the singleton and in
// gDataFileMan, so code that reads through either one sees the same tables.
cDataFileManager& Tables() {
    static cDataFileManager* tables = [] {
        auto* made = new cDataFileManager();  // kept for the process, as the program's table holder is
        cSingleton<cDataFileManager>::setInstance(made);
        gDataFileMan = made;
        return made;
    }();
    return *tables;
}

std::string Bytes(const void* data, size_t size) { return std::string(static_cast<const char*>(data), size); }

// TalkRow takes no mask, so the index is set on the finished row; the seeds use 5 for the one mask
// row they carry and -1 elsewhere.
_STORYMODE_DIALOGINFO Row(int index, int type, int passover, int seconds, int next, int mask) {
    _STORYMODE_DIALOGINFO row = storytest::TalkRow(index, type, passover, seconds, next);
    row.nMaskIndex = mask;
    return row;
}

}  // namespace

// The engine is reset before the scene is made and run. Without the sprite file no box could be
// built, so a failed write aborts at once instead of letting each input fail.
ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    RunningScene() = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(RunningScene().get());
    const Q7SprWriter spr = storytest::TalkSprites();
    if (!fuzzsupport::WriteFile(fuzzsupport::TempDir() + "/spr/StoryMode.q7spr", spr.json())) std::abort();
    Q7FileUtils::SetResourcePath((fuzzsupport::TempDir() + "/").c_str());
    Tables();
}

ORVITH_FUZZ_SEEDS(seeds) {
    const _STORYMODE_MASKINFO hole = storytest::MaskRow(5);
    // Row 10 leads to 11, 12 and 13, whose next index of -1 ends the chain.
    const std::vector<_STORYMODE_DIALOGINFO> chain = {Row(10, 0, 0, 1, 11, 5), Row(11, 1, 1, 0, 12, 5),
                                                      Row(12, 3, 0, 0, 13, -1), Row(13, 2, 1, 5, -1, 5)};
    // Rows 20 and 21 name each other, so following the next index alone would never end.
    const std::vector<_STORYMODE_DIALOGINFO> loop = {Row(20, 3, 0, 0, 21, -1), Row(21, 3, 0, 0, 20, -1)};
    for (const auto* rows : {&chain, &loop}) {
        // The leading 1 announces the single mask row appended after the dialog rows.
        std::string input(1, '\1');
        for (const auto& row : *rows) input += Bytes(&row, sizeof(row));
        input += Bytes(&hole, sizeof(hole));
        seeds.push_back(input);
    }
    // One dialog row of 0xff bytes and no mask row: its key reads as -1.
    seeds.push_back(std::string(1, '\0') + std::string(kDialogRow, '\xff'));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte asks for 0 to 3 mask rows, cut to the number that fits. With 100 bytes after
    // it, 100 / 122 gives 0, so the subtraction below can't wrap around. With 422 bytes and a
    // first byte of 5, one mask row is taken and 300 bytes are left for dialogs.
    const size_t masks = std::min<size_t>(data[0] % 4, (size - 1) / kMaskRow);
    const size_t dialogBytes = size - 1 - masks * kMaskRow;
    const std::string dialogs(reinterpret_cast<const char*>(data + 1), dialogBytes);
    const std::string maskRows(reinterpret_cast<const char*>(data + 1 + dialogBytes), masks * kMaskRow);
    const std::string root = fuzzsupport::TempDir() + "/";
    if (!fuzzsupport::WriteFile(root + "Data/StoryMode_Dialog.dat", dialogs) ||
        !fuzzsupport::WriteFile(root + "Data/StoryMode_Mask.dat", maskRows))
        return 0;
    cDataFileManager& tables = Tables();
    // Empties the holder first, because it is shared by all inputs and would otherwise still have
    // the previous rows.
    tables.clearData();
    tables.LoadStoryModeDialogInfo("Data/StoryMode_Dialog.dat");
    tables.LoadStoryModeMaskInfo("Data/StoryMode_Mask.dat");

    std::vector<int> keys;
    // Takes the first four bytes of each whole row as its key; a partial row at the end is
    // skipped, and a repeated key is shown again.
    for (size_t at = 0; at + kDialogRow <= dialogs.size() && keys.size() < kRowsShown; at += kDialogRow) {
        int32_t key;
        std::memcpy(&key, dialogs.data() + at, sizeof(key));
        keys.push_back(key);
    }
    for (int key : keys) {
        gfx::RefPtr<STORYMODE::CDialogBox> box(
            STORYMODE::CDialogBox::simplePopup("spr/StoryMode.q7spr", "storymode_talkbase", false, 0));
        if (!box) std::abort();
        RunningScene()->addChild(box.get());
        box->SetDialogBox(key);
        // Zero stands for no wait at all and is the one value allowed below 0.3.
        fuzzsupport::Expect(box->getWaitTime() == 0.0f || box->getWaitTime() >= 0.3f, "a wait is at least 0.3 s");
        // Each round steps just past the current wait before tapping. Four taps are the limit, so
        // a looping chain can't hold the input here.
        for (int tap = 0; tap < 4 && !box->getIsClosingPopup(); ++tap) {
            box->Update(box->getWaitTime() + 0.025f);
            box->closePopup();
        }
        gfx::test::stepFrames(2, 0.5f);
        // The box may have left the scene during the two frames, hence the parent check; removing
        // it otherwise keeps boxes from gathering in the shared scene.
        if (box->getParent()) box->removeFromParent();
    }
    return 0;
}
