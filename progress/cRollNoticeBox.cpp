// @file The rolling notice box (the members the scene manager calls).
#include "progress/cRollNoticeBox.h"

#include "core/cCallTrace.h"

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

void cRollNoticeBox::ShowNoticeBox(const char* text, int, gfx::Node*, int, int) {
    cCallTrace::recordCall("cRollNoticeBox::ShowNoticeBox", text ? text : "");
}
