// @file The mailbox screen.
#include "social/cGiftScene.h"

#include "core/cCallTrace.h"

void cGiftScene::show() { cCallTrace::record("cGiftScene::show"); }
