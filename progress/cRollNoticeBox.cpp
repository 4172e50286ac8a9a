// @file The rolling notice box (the members the scene manager calls).
#include "progress/cRollNoticeBox.h"

namespace {
int g_clearCount = 0;  // ClearRollNoticeBox calls
}  // namespace

gfx::Node* cRollNoticeBox::GetRollNoticeBoxAndRemoveList(cSceneBase* scene) {
    (void)scene;
    return nullptr;
}

void cRollNoticeBox::ReAddRollNoticeBox(cSceneBase* scene, gfx::Node* box) {
    (void)scene;
    (void)box;
}

void cRollNoticeBox::ClearRollNoticeBox() {
    ++g_clearCount;
}

int cRollNoticeBox::getClearCountForTest() {
    return g_clearCount;
}
