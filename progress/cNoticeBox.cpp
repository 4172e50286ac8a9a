// @file The notice box.
#include "progress/cNoticeBox.h"

#include "core/cCallTrace.h"
#include "core/cProbe.h"
#include "core/cSceneManager.h"
#include "host/engine/Actions.h"
#include "ui/cUiPopupLayer.h"

// Shows a timed alert on the current popup layer. ShowNoticeBox removes the box found there by
// tag, then makes, loads and sizes a new one before adding it. The close timer is an action run on
// the box itself.
cNoticeBox* cNoticeBox::node() { return createSceneLayer<cNoticeBox>(); }

bool cNoticeBox::InitNoticeBox() {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "server_alert_ingame", false, 3)) return false;
    enableAutoCloseByTouch(false, false);
    setTag(kTag);
    return true;
}

cNoticeBox* cNoticeBox::ShowNoticeBox(const char* text, float seconds) {
    cCallTrace::record("cNoticeBox::ShowNoticeBox");
    // The listener is told before the layer lookup, so it also hears of calls that end up showing
    // nothing.
    if (cProbe::Listener* probe = cProbe::listener()) probe->noticeBoxShown(text ? text : "", seconds);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    layer->removeChildByTag(kTag, true);
    cNoticeBox* box = node();
    if (!box || !box->InitNoticeBox()) return nullptr;
    box->resizeWithText(text ? text : "", nullptr);
    // Has to follow InitNoticeBox, which turns both kinds of touch closing off.
    box->enableAutoCloseByTouch(true, false);
    box->runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create([box]() { box->close(); })));
    layer->addChild(box, kZOrder, kTag);
    return box;
}
