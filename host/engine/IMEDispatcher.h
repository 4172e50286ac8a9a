// @file The IME delegate interface and the dispatcher that hands keyboard input to the attached delegate.
#pragma once

#include <cstddef>
#include <vector>

#include "host/engine/Types.h"

namespace gfx {

/// What a keyboard notification tells: where the keyboard starts and ends, and how long it moves.
struct IMEKeyboardNotificationInfo {
    Rect begin;             ///< keyboard rectangle before the change
    Rect end;               ///< keyboard rectangle after the change
    float duration = 0.0f;  ///< animation time in seconds
};

/// Something that takes keyboard input (text fields, keyboard layers).
///
/// A delegate registers itself with the IME dispatcher when it is built and removes
/// itself (detaching first) when it is destroyed, so the dispatcher never holds a
/// dangling pointer. At most one delegate is attached at a time; text input goes to it,
/// keyboard notifications go to every registered delegate.
///
/// Points of attention:
/// - `attachWithIME` asks the attached delegate (if another) whether it may detach and
///   this one whether it may attach; false leaves everything as it was.
/// - The keyboard itself (the GL view's keyboard state) is opened and closed by the
///   text field that overrides attach / detach, not here.
/// - `setText` receives a byte length; the text is not NUL-terminated at that length
///   necessarily, so read only `byteLength` bytes.
/// - Main thread only.
class IMEDelegate {
public:
    virtual ~IMEDelegate();

    /// Attaches this delegate to the IME; true when it is (or already was) attached.
    virtual bool attachWithIME();
    /// Detaches this delegate; true when it was attached and agreed.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    /// May this delegate be attached (default true)?
    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    /// May this delegate be detached (default true)?
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}

    virtual void insertText(const char* text, std::size_t length) { (void)text; (void)length; }
    virtual void deleteBackward() {}
    /// The build's whole-text replacement (`byteLength` bytes of UTF-8).
    virtual void setText(const char* text, int byteLength) { (void)text; (void)byteLength; }

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) { (void)info; }
    /// The build's Android notifications with the keyboard height in pixels.
    virtual void keyboardWillShowAndroid(float height) { (void)height; }
    virtual void keyboardWillHideAndroid(float height) { (void)height; }

protected:
    IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;
};

/// The IME dispatcher (one instance): the registered delegates and the attached one.
///
/// Always holds: the attached delegate, when there is one, is registered.
///
/// Points of attention:
/// - Text calls (`dispatchInsertText`, `dispatchDeleteBackward`, `dispatchSetText`) go
///   to the attached delegate only and do nothing when none is attached.
/// - `dispatchSetText` with a null text does nothing; a negative length means "up to the
///   NUL"; a length past the NUL is cut at the NUL, so a delegate never reads beyond it.
/// - Keyboard notifications go to every registered delegate in registration order; a
///   delegate removed during the walk (by another's handler) is skipped, one added is
///   reached from the next notification on.
/// - Main thread only (the platform's keyboard entries are posted to it).
class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();

    /// Registers a delegate (again: nothing).
    void addDelegate(IMEDelegate* delegate);
    /// Unregisters a delegate, detaching it first when it is attached (it is not asked).
    void removeDelegate(IMEDelegate* delegate);
    bool isRegistered(const IMEDelegate* delegate) const;
    /// Attaches a registered delegate (see IMEDelegate::attachWithIME).
    bool attachDelegateWithIME(IMEDelegate* delegate);
    /// Detaches the attached delegate when it is `delegate` and it agrees.
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return attached_; }
    std::size_t getDelegateCount() const { return delegates_.size(); }

    void dispatchInsertText(const char* text, std::size_t length);
    void dispatchDeleteBackward();
    void dispatchSetText(const char* text, int byteLength);

    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillShowAndroid(float height);
    void dispatchKeyboardWillHideAndroid(float height);

private:
    IMEDispatcher() = default;
    template <typename Fn>
    void forEachDelegate(Fn fn);

    std::vector<IMEDelegate*> delegates_;  ///< registered, in registration order; not owned
    IMEDelegate* attached_ = nullptr;      ///< the attached delegate or null
};

}  // namespace gfx
