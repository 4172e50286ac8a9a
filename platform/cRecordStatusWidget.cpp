// @file The record button of the lobby and the HUD, and the record-or-broadcast choice popup.
#include "platform/cRecordStatusWidget.h"

#include <strings.h>

#include <new>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "platform/replayKitWrapper.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Offers recording and broadcasting through one shared replayKitWrapper. The widget shows either
// its record or its stop button; a press on record starts directly when only one of the two is
// allowed, and opens cRecordPopup when both are. The popup starts what the player picks and
// closes. Neither class keeps a copy of the recorder's state; it is asked for when needed.
constexpr int kEffectTap = 7;
const char kFile[] = "spr/ChatUI.q7spr";

replayKitWrapper* recorder() { return replayKitWrapper::sharedClass(); }

// Both activities count alike, as a single stop button serves them.
bool running() { return recorder()->isBroadcasting() || recorder()->isRecording(); }

// Child mode is asked again on each call, because the lock can be switched on after the widget was
// made.
bool broadcastAllowed() { return recorder()->isSupportBroadcastFunction() && !cRecordStatusWidget::isChildMode(); }

void playTap() { cSingleton<cSoundManager>::sharedClass()->PlaySE(kEffectTap, false); }

}  // namespace

bool cRecordStatusWidget::isChildMode() {
    // Without the global object or its options, child mode counts as off.
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cOption* option = global ? global->getOption() : nullptr;
    return option && option->isChildChatLock();
}

cRecordStatusWidget* cRecordStatusWidget::create(gfx::Node* parent, int tag, bool attach) {
    if (isChildMode()) return nullptr;
    // Plain device support is enough here, since child mode was ruled out just before.
    if (!recorder()->isSupportRecordFunction() && !recorder()->isSupportBroadcastFunction()) return nullptr;
    cRecordStatusWidget* widget = gfx::init_autorelease(
        new (std::nothrow) cRecordStatusWidget(),
        [&](cRecordStatusWidget* made) { return made->initWithMultiSceneOfFile(kFile, "Recording"); });
    if (!widget) return nullptr;
    widget->setCommandTarget(widget, &cRecordStatusWidget::OnCommand);
    widget->setTag(tag);
    widget->updateRecordStatus(0);
    if (attach && parent) {
        // The old child goes first, so repeated calls leave one widget under the tag. Without
        // attach or a parent the widget is only autoreleased, and the caller has to add or retain
        // it.
        parent->removeChildByTag(tag, true);
        parent->addChild(widget, 0, tag);
    }
    return widget;
}

// The argument is ignored; the buttons follow what the recorder reports at this moment.
void cRecordStatusWidget::updateRecordStatus(int /*state*/) { setIsRecordRunning(running()); }

void cRecordStatusWidget::setIsRecordRunning(bool isRunning) {
    if (gfx::Node* record = getControl("<btn>record")) record->setVisible(!isRunning);
    if (gfx::Node* stop = getControl("<btn>stop")) stop->setVisible(isRunning);
}

void cRecordStatusWidget::OnCommand(gfx::Node* /*sender*/, void* command) {
    playTap();
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    replayKitWrapper* wrapper = recorder();
    // Names are compared without regard to case.
    if (strcasecmp(name, "<btn>record") == 0) {
        if (wrapper->isSupportRecordFunction()) {
            if (broadcastAllowed()) {
                cRecordPopup::open();
            } else if (!running()) {
                // Reached only when nothing is running. Starting does not touch the buttons here;
                // updateRecordStatus shows the new state when it is called.
                wrapper->startRecord();
            }
        } else if (broadcastAllowed() && !running()) {
            wrapper->startBroadcast();
        }
    } else if (strcasecmp(name, "<btn>stop") == 0) {
        if (wrapper->isRecording()) {
            wrapper->stopRecord();
        } else if (wrapper->isBroadcasting()) {
            wrapper->stopBroadcast();
        }
        // Switches the buttons at once, without asking the recorder whether it has stopped.
        setIsRecordRunning(false);
    }
}

cRecordPopup* cRecordPopup::open() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cRecordPopup* popup = gfx::init_autorelease(new (std::nothrow) cRecordPopup(), [&](cRecordPopup* made) {
        return made->initWithMultiSceneOfFile(kFile, "Pop_recording", true, 1);
    });
    if (!popup) return nullptr;
    popup->setCommandTarget(popup, &cRecordPopup::OnCommand);
    // Done before the popup is added, so that it appears with the right buttons.
    popup->setupButtons();
    layer->addChild(popup);
    return popup;
}

void cRecordPopup::setupButtons() {
    const bool record = recorder()->isSupportRecordFunction();
    const bool broadcast = broadcastAllowed();
    // Each choice has two controls, and exactly one of the pair is made visible: a device that
    // records but cannot broadcast gets "<btn>record" and "<btn>broadcast_d".
    auto show = [this](const char* name, bool visible) {
        if (gfx::Node* control = getControl(name)) control->setVisible(visible);
    };
    show("<btn>record", record);
    show("<btn>record_d", !record);
    show("<btn>broadcast", broadcast);
    show("<btn>broadcast_d", !broadcast);
}

void cRecordPopup::OnCommand(gfx::Node* sender, void* command) {
    playTap();
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // Needed because closePopup can release the popup before this method has returned.
    gfx::RefPtr<cRecordPopup> keep(this);
    if (strcasecmp(name, "<btn>record") == 0) {
        recorder()->startRecord();
        closePopup(nullptr);
    } else if (strcasecmp(name, "<btn>broadcast") == 0) {
        recorder()->startBroadcast();
        closePopup(nullptr);
    } else if (strcasecmp(name, "<btn>record_d") == 0 || strcasecmp(name, "<btn>broadcast_d") == 0 ||
               strcasecmp(name, "<btn>close") == 0) {
        // The "_d" controls start nothing; like the close button, they just close the popup.
        closePopup(nullptr);
    } else {
        CCQ7PopupEx::onCommand(sender, name);
    }
}
