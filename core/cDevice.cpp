// @file The device bridge: device facts and the soft keyboard through the Java side.
#include "core/cDevice.h"

#include "core/IClanServices.h"
#include "core/IInGameServices.h"
#include "core/JavaCall.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/IMEDispatcher.h"
#include "ui/CTextField.h"
#include "ui/cUiPopupLayer.h"

namespace {

// JNI class name, written with slashes. Methods are looked up in it by name and signature text at
// run time, so the compiler does not notice when the Java side renames one.
constexpr const char* kDevice = "kr/co/ravnio/utils/Device";

// Child tags of the keyboard users on the popup layer.
constexpr int kTagGreetingInputPopup = 54;
constexpr int kTagNameInputPopup = 125;
constexpr int kTagFindFriendPopup = 131;
constexpr int kTagOTPCodeInputPopup = 526;

// The call object tests false when the method cannot be used; the caller then gets an empty string
// and cannot tell that from a device that answered with one.
std::string deviceText(const char* method) {
    javacall::StaticMethod call(kDevice, method, "()Ljava/lang/String;");
    return call ? call.callString() : std::string();
}

void deviceVoid(const char* method) {
    javacall::StaticMethod call(kDevice, method, "()V");
    if (call) call.callVoid();
}

/// The input popup under `tag` on the popup layer, or null.
ITextFieldOwner* popupOf(cUiPopupLayer* popupLayer, int tag) {
    if (!popupLayer) return nullptr;
    // The tag alone does not prove the type. A missing child and a child that is no
    // ITextFieldOwner both give null, so callers simply move on to their next case.
    return dynamic_cast<ITextFieldOwner*>(popupLayer->getChildByTag(tag));
}

void clearTitleAndLeaveEditing(CTextField* field) {
    if (!field) return;
    field->setTitle("");
    field->onClickTrackMode(false);
}

void notifyKeyboardWillHide(CTextField* field) {
    if (!field) return;
    // Passed on as constructed: hiding carries no height, unlike notifyKeyboardHeight below.
    gfx::IMEKeyboardNotificationInfo info;
    field->keyboardWillHide(info);
}

/// Marks the field as measuring and gives it a keyboard-will-show whose end height is `height`.
void notifyKeyboardHeight(CTextField* field, float height) {
    if (!field) return;
    // Set before the notification, so that keyboardWillShow already finds the field marked as
    // measuring.
    field->setIsClaculatingKeyboardHeight(true);
    gfx::IMEKeyboardNotificationInfo info;
    info.end.size.height = height;
    field->keyboardWillShow(info);
}

}  // namespace

std::string cDevice::GetLocale() { return deviceText("GetLocale"); }

std::string cDevice::GetLanguage() { return deviceText("GetLanguage"); }

std::string cDevice::GetCountry() { return deviceText("GetCountry"); }

int cDevice::GetMemory() {
    javacall::StaticMethod call(kDevice, "GetMemory", "()I");
    return call ? call.callInt() : 0;
}

void cDevice::RefreshImeFocus(const char* text) {
    if (!text) return;
    javacall::StaticMethod call(kDevice, "RefreshImeFocus", "(Ljava/lang/String;)V");
    if (!call) return;
    // A named local, so the Java text outlives the call that uses it. If it cannot be made, the
    // Java method is not called at all.
    javacall::JavaText arg(call.env(), text);
    if (arg) call.callVoid(arg.get());
}

void cDevice::CalcKeyboardHight() { deviceVoid("CalcKeyboardHight"); }

void cDevice::Terminate() { deviceVoid("Terminate"); }

void cDevice::hideKeyboard(int value) {
    cSceneBase* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene();
    if (!scene) return;
    cUiPopupLayer* popupLayer = scene->getPopupLayer();

    if (auto* popup = popupOf(popupLayer, kTagNameInputPopup)) {
        // The return below runs for every value. While this popup is open, a send key (1) changes
        // nothing and does not reach the chat behind it.
        if (value == 0) clearTitleAndLeaveEditing(popup->getTextField());
        return;
    }

    // Found and field are kept apart because a popup may answer a null field. It still ends the
    // search, so the event does not fall through to the chats.
    CTextField* popupField = nullptr;
    bool popupFound = false;
    if (auto* greeting = popupOf(popupLayer, kTagGreetingInputPopup)) {
        popupFound = true;
        popupField = greeting->getTextField();
    } else if (auto* find = popupOf(popupLayer, kTagFindFriendPopup)) {
        popupFound = true;
        popupField = find->getTextField();
    } else if (auto* otp = popupOf(popupLayer, kTagOTPCodeInputPopup)) {
        popupFound = true;
        popupField = otp->getTextField();
    }
    if (popupFound) {
        if (popupField) {
            // Value 0 clears the title and passes false to the field; value 1 keeps the title and
            // passes true.
            if (value == 0) popupField->setTitle("");
            popupField->onClickTrackMode(value != 0);
        }
        return;
    }

    // No return follows this match, so the clan input below is handled in the same call.
    if (ITextFieldOwner* chat = InGameServices().chatInputOf(scene)) {
        if (value == 1) {
            InGameServices().sendChatLine(scene);
        } else {
            notifyKeyboardWillHide(chat->getTextField());
        }
    }
    // Runs for every value, including 1: after a send key the clan field leaves editing too.
    if (ITextFieldOwner* clanInput = ClanServices().clanChatInputOf(scene)) {
        if (CTextField* field = clanInput->getTextField()) field->onClickTrackMode(false);
    }
}

void cDevice::applyKeyboardHeight(float height) {
    cSingleton<cGlobal>::sharedClass()->setKeyboardHeight(height);
    cSceneBase* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene();
    if (!scene) return;
    // Two independent tests rather than an else: if the scene has both inputs, both fields get the
    // height.
    if (ITextFieldOwner* chat = InGameServices().chatInputOf(scene)) notifyKeyboardHeight(chat->getTextField(), height);
    if (ITextFieldOwner* clanInput = ClanServices().clanChatInputOf(scene))
        notifyKeyboardHeight(clanInput->getTextField(), height);
}

// Each match returns, so one call touches one input at most. The order differs from hideKeyboard:
// the scene's chat is asked before the friend search and one-time-code popups, and therefore wins
// over them.
void ProcHideKeyboard() {
    cSceneBase* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene();
    if (!scene) return;
    cUiPopupLayer* popupLayer = scene->getPopupLayer();

    if (auto* popup = popupOf(popupLayer, kTagNameInputPopup)) {
        clearTitleAndLeaveEditing(popup->getTextField());
        return;
    }
    if (ITextFieldOwner* chat = InGameServices().chatInputOf(scene)) {
        notifyKeyboardWillHide(chat->getTextField());
        return;
    }
    if (auto* find = popupOf(popupLayer, kTagFindFriendPopup)) {
        notifyKeyboardWillHide(find->getTextField());
        return;
    }
    if (ITextFieldOwner* clanInput = ClanServices().clanChatInputOf(scene)) {
        if (CTextField* field = clanInput->getTextField()) field->onClickTrackMode(false);
        return;
    }
    if (auto* otp = popupOf(popupLayer, kTagOTPCodeInputPopup)) {
        clearTitleAndLeaveEditing(otp->getTextField());
    }
}
