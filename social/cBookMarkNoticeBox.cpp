// @file The bookmark notice box.
#include "social/cBookMarkNoticeBox.h"

// Makes a bookmark notice box in two steps: node() creates it, then InitNoticeBox() loads its
// layout.
cBookMarkNoticeBox* cBookMarkNoticeBox::node() { return createSceneLayer<cBookMarkNoticeBox>(); }

bool cBookMarkNoticeBox::InitNoticeBox() {
    return initWithMultiSceneOfFile("spr/pop_common.q7spr", "server_alert_ingame", false, kOpenAction);
}
