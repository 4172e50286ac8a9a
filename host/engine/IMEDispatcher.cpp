// @file The IME delegate base and the IME dispatcher.
#include "host/engine/IMEDispatcher.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "host/engine/EngineLog.h"

namespace gfx {

// --- IMEDelegate ---

IMEDelegate::IMEDelegate() { IMEDispatcher::getInstance()->addDelegate(this); }

// The derived part is already destroyed when this runs, so removeDelegate calls no hook on the
// object; a virtual call from here would reach only the base version.
IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::getInstance()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::getInstance()->detachDelegateWithIME(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::getInstance()->getAttachedDelegate() == this; }

// --- IMEDispatcher ---

IMEDispatcher* IMEDispatcher::getInstance() {
    // Never destroyed: delegates with static lifetime unregister from their destructors.
    static IMEDispatcher* instance = new IMEDispatcher();
    return instance;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    // A second entry for the same delegate would make forEachDelegate notify it twice.
    if (!delegate || isRegistered(delegate)) return;
    delegates_.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    if (!delegate) return;
    // No canDetachWithIME or didDetachWithIME here: the caller may be the delegate's own
    // destructor.
    if (attached_ == delegate) attached_ = nullptr;
    // Erase-remove keeps the order of the remaining delegates, which is the order of the
    // notifications.
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

bool IMEDispatcher::isRegistered(const IMEDelegate* delegate) const {
    // Compares addresses without dereferencing the pointer, so forEachDelegate may ask about a
    // delegate that has been destroyed in the meantime.
    return delegate && std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!isRegistered(delegate)) {
        log("IMEDispatcher: attach of a delegate that is not registered refused");
        return false;
    }
    if (attached_ == delegate) return true;
    // Both sides are asked before anything changes. When the attached delegate refuses, the new
    // one isn't asked at all.
    if (attached_ && !attached_->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    IMEDelegate* old = attached_;
    // Switched before either callback runs, so the old delegate already sees isAttachedWithIME
    // answer false inside didDetachWithIME.
    attached_ = delegate;
    if (old) old->didDetachWithIME();
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || attached_ != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    // Cleared before the callback, so a didDetachWithIME that attaches again starts from a free
    // dispatcher and its attachment isn't overwritten afterwards.
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t length) {
    if (!attached_ || !text || length == 0) return;
    attached_->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_) attached_->deleteBackward();
}

void IMEDispatcher::dispatchSetText(const char* text, int byteLength) {
    // An empty text passes and reaches the delegate as length 0, unlike in dispatchInsertText,
    // which drops it.
    if (!attached_ || !text) return;
    // For the text "abc", a byteLength of 2 gives 2, while 10 and -1 both give 3.
    std::size_t limit = byteLength < 0 ? std::strlen(text) : static_cast<std::size_t>(byteLength);
    // Never let the delegate read past the text's terminator.
    std::size_t length = strnlen(text, limit);
    // Only a negative byteLength can lead here, as any other limit already fits an int; the cap
    // keeps the cast below from turning negative.
    if (length > static_cast<std::size_t>(INT_MAX)) length = static_cast<std::size_t>(INT_MAX);
    attached_->setText(text, static_cast<int>(length));
}

template <typename Fn>
void IMEDispatcher::forEachDelegate(Fn fn) {
    // Walk a copy: a handler may add or remove delegates.
    std::vector<IMEDelegate*> snapshot = delegates_;
    for (IMEDelegate* d : snapshot) {
        // Checked again just before each call, because an earlier handler may have removed and
        // destroyed this delegate.
        if (isRegistered(d)) fn(d);
    }
}

// One info object is passed by reference to all delegates in turn, so a change made by one is seen
// by the next.
void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    forEachDelegate([&info](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    forEachDelegate([&info](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardWillShowAndroid(float height) {
    forEachDelegate([height](IMEDelegate* d) { d->keyboardWillShowAndroid(height); });
}

void IMEDispatcher::dispatchKeyboardWillHideAndroid(float height) {
    forEachDelegate([height](IMEDelegate* d) { d->keyboardWillHideAndroid(height); });
}

}  // namespace gfx
