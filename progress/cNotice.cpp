// @file The toast.
#include "progress/cNotice.h"

#include <cstdio>
#include <string>

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "host/engine/Actions.h"
#include "text/cStringTable.h"
#include "ui/cLayout.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Puts a toast on a node: loads its scene, applies an option set, fits it to the text and attaches
// it. The other show functions supply a node or an option and end in showNoticeWithParam, which
// also removes the earlier toast. The option passes through create into setOption, which sets
// touch closing, timed closing and placement.
const char kFile[] = "spr/pop_common.q7spr";
const char kScene[] = "server_alert_ingame";
constexpr float kKeyNoticeSeconds = 4.5f;

}  // namespace

cNotice* cNotice::create(const char* file, const char* scene, const cNoticeOption& option) {
    cNotice* toast = createSceneLayer<cNotice>();
    // setOption does not read the colour layer flag or the open action, so calling it later leaves
    // both as loaded.
    if (!toast || !toast->initWithMultiSceneOfFile(file, scene, option.useBackColorLayer, option.openActionType))
        return nullptr;
    toast->setOption(option);
    return toast;
}

void cNotice::setOption(const cNoticeOption& option) {
    m_option = option;
    setPopupCloseActionType(option.closeActionType);
    enableAutoCloseByTouch(option.useTouchCloseInside, option.useTouchCloseOutside);
    if (option.useAutoClose) {
        setAutoCloseActionWithTime(option.autoCloseTime);
    } else {
        // Matters when setOption runs again on a toast: a wait started under the earlier option
        // would still close it.
        stopActionByTag(kAutoCloseActionTag);
    }
    if (option.moveToCenter) {
        adjustUINodeToCenter();
    } else {
        cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Center);
    }
}

void cNotice::setAutoCloseActionWithTime(float seconds) {
    // Without this stop the old wait would run beside the new one. A 5 s wait reset to 10 s after
    // 2 s closes the toast at 12 s, not at 5 s.
    stopActionByTag(kAutoCloseActionTag);
    gfx::Action* wait =
        gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create([this]() { close(); }));
    wait->setTag(kAutoCloseActionTag);
    runAction(wait);
}

cNotice* cNotice::showNoticeWithParam(gfx::Node* node, const char* file, const char* scene, const char* text,
                                      const cNoticeOption& option) {
    if (!node) return nullptr;
    // The old toast goes before the new one is made, so a failed load leaves the node with none.
    node->removeChildByTag(kTag, true);
    cNotice* toast = create(file, scene, option);
    if (!toast) return nullptr;
    toast->resizeWithText(text ? text : "", nullptr);
    node->addChild(toast, kZOrder, kTag);
    return toast;
}

cNotice* cNotice::showNoticeToScene(const char* file, const char* scene, const char* text,
                                    const cNoticeOption& option) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return showNoticeWithParam(scenes ? scenes->getCurScenePopupLayer() : nullptr, file, scene, text, option);
}

cNotice* cNotice::showNoticeToSceneCenter(const char* text, float seconds) {
    char time[32];
    // Rounded for the trace entry only: 2.54 is recorded as 2.5, while the option gets the full
    // value.
    std::snprintf(time, sizeof time, "%.1f", static_cast<double>(seconds));
    cCallTrace::recordCall("cNotice::showNoticeToSceneCenter", std::string(text ? text : "") + ", " + time);
    cNoticeOption option;
    option.autoCloseTime = seconds;
    option.moveToCenter = 1;
    return showNoticeToScene(kFile, kScene, text, option);
}

cNotice* cNotice::showNoticeToSceneCenterWithStringKey(const char* key) {
    cCallTrace::recordCall("cNotice::showNoticeToSceneCenterWithStringKey", key ? key : "");
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // Without a table the key itself is shown, and a null key gives an empty text. The local
    // string keeps the characters alive for the c_str() passed below.
    const std::string text = table && key ? std::string(table->getText(key).c_str()) : std::string(key ? key : "");
    cNoticeOption option;
    option.autoCloseTime = kKeyNoticeSeconds;
    option.moveToCenter = 1;
    return showNoticeToScene(kFile, kScene, text.c_str(), option);
}

cNotice* cNotice::showNoticeWithNode(const char* file, const char* scene, const char* text, gfx::Node* node) {
    return showNoticeWithParam(node, file, scene, text, cNoticeOption());
}

cNotice* cNotice::showNoticeWithNodeCenter(const char* file, const char* scene, const char* text, gfx::Node* node) {
    cNoticeOption option;
    option.moveToCenter = 1;
    return showNoticeWithParam(node, file, scene, text, option);
}
