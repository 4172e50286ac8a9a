// @file The device bridge: device facts and the soft keyboard through the Java side.
#pragma once

#include <string>

/// A class of static operations only (no instances). The getters and requests call static methods
/// of "kr/co/ravnio/utils/Device"; the keyboard operations react to the Java side's keyboard
/// events on the current scene of the scene manager.
///
/// Points of attention:
/// - Without a Java VM or with a missing method the getters answer "" or 0 and the requests do
///   nothing.
/// - hideKeyboard, ProcHideKeyboard and applyKeyboardHeight touch the scene graph: main thread only.
///   The Java entries that may come on any thread post them to the main thread.
/// - Without a current scene the keyboard operations do nothing (applyKeyboardHeight still stores
///   the height in the global state).
class cDevice {
public:
    cDevice() = delete;

    /// "GetLocale" ()Ljava/lang/String;: the device locale; "" on failure.
    static std::string GetLocale();
    /// "GetLanguage" ()Ljava/lang/String;: the device language; "" on failure.
    static std::string GetLanguage();
    /// "GetCountry" ()Ljava/lang/String;: the device country; "" on failure.
    static std::string GetCountry();
    /// "GetMemory" ()I: the device memory in MB; 0 on failure.
    static int GetMemory();
    /// "RefreshImeFocus" (Ljava/lang/String;)V: the text of the focused input (null does nothing).
    static void RefreshImeFocus(const char* text);
    /// "CalcKeyboardHight" ()V: asks for the soft keyboard height (NativeKeyboardHight answers).
    static void CalcKeyboardHight();
    /// "Terminate" ()V: ends the application.
    static void Terminate();

    /// The keyboard's send key (value 1) or closing (other values), on the current scene, first
    /// match wins: the name input popup (tag 125) clears its title and leaves editing mode when
    /// `value` is 0; the greeting (54), friend search (131) or one-time-code (526) popup's field
    /// clears its title when `value` is 0 and then takes onClickTrackMode(value); else the scene's
    /// chat layer sends its message (1) or hides its keyboard (other values), and then the clan
    /// home's chat input controller (tag 665) leaves editing mode.
    static void hideKeyboard(int value);

    /// The keyboard height from the Java side: stored in the global state; then the current scene's
    /// chat layer field and the clan home's chat input field (when present) are marked as measuring
    /// and get a keyboard-will-show notification whose end height is `height`.
    static void applyKeyboardHeight(float height);
};

/// The keyboard closed on the Java side, on the current scene, first match wins: the name input
/// popup (tag 125) clears its field's title and leaves editing mode; the scene's chat layer field
/// gets a keyboard-will-hide notification; the friend search popup (131) likewise; the clan home's
/// chat input controller (665) leaves editing mode; the one-time-code popup (526) clears its title
/// and leaves editing mode. Main thread only.
void ProcHideKeyboard();
