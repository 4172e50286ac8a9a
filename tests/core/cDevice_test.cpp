// @file Tests of the device bridge without a Java VM: the keyboard chains on the current scene and the empty answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KeyboardSceneDoubles.h"
#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "host/HostEngineFixture.h"

namespace {

using namespace keyboardtest;

// Calls the keyboard entry points of cDevice on a scene built from a bit mask of keyboard users
// and compares the recorded events with an expected list. The hide and send tests put up several
// users at once, so the events show which of them is reached first and whether the chain goes on.
// The height test also checks the value kept in cGlobal, and the last test calls the bridge with
// no Java VM. Each KeyboardScene lives for one row or block and writes to the fixture's shared
// event list, which has to be emptied between scenes.
class cDeviceTest : public HostEngineFixture {
protected:
    Events events;  ///< what reached the keyboard users
};

// Both name popup bits are left out, so a row adds kNamePopup itself and shows that it goes ahead
// of all these users together.
constexpr unsigned kAllButName = kGreetingPopup | kFindFriendPopup | kOTPPopup | kChat | kClanInput | kClanHome;

// Hiding tries the name popup, chat layer, friend search popup, clan input and one-time-code popup
// in this order. The send chain has another order, with the popups ahead of the chat.
TEST_F(cDeviceTest, KeyboardHideReachesTheFirstUserInChainOrder) {
    struct Case {
        const char* name;
        unsigned users;
        Events expected;
    };
    const Case cases[] = {
        {"name popup first", kNamePopup | kAllButName, {"name track0 ''"}},
        {"name popup without a field stops the chain", kNamePopupNoField | kChat, {}},
        {"then the chat layer", kChat | kFindFriendPopup | kOTPPopup | kClanInput | kClanHome, {"chat hide"}},
        {"then the friend search popup", kFindFriendPopup | kOTPPopup | kClanInput | kClanHome, {"find hide"}},
        {"then the clan chat input", kClanInput | kClanHome | kOTPPopup, {"clan track0 'typed'"}},
        {"then the one-time-code popup", kOTPPopup | kGreetingPopup, {"otp track0 ''"}},
        {"the greeting popup is not in the chain", kGreetingPopup, {}},
        {"tag 665 outside the clan home is no clan input", kClanInput | kOTPPopup, {"otp track0 ''"}},
        {"nothing", 0, {}},
    };
    for (const Case& row : cases) {
        // Emptied before the scene is built, since events left from the row before would fail the
        // exact comparison.
        events.clear();
        KeyboardScene scene(row.users, &events);
        ProcHideKeyboard();
        EXPECT_EQ(events, row.expected) << row.name;
    }
}

TEST_F(cDeviceTest, KeyboardSendReachesTheFirstUserInChainOrder) {
    struct Case {
        const char* name;
        unsigned users;
        int value;
        Events expected;
    };
    // Value 0 closes and 1 is the send key. A chat layer that gets 1 does not end the chain: with
    // the clan input also present, the row expects two events, the chat command and then the clan
    // input.
    const Case cases[] = {
        {"name popup closes on 0", kNamePopup | kAllButName, 0, {"name track0 ''"}},
        {"name popup ignores the send key and stops the chain", kNamePopup | kChat, 1, {}},
        {"greeting popup closes and clears on 0", kGreetingPopup | kFindFriendPopup | kOTPPopup | kChat, 0,
         {"greet track0 ''"}},
        {"greeting popup keeps its text on 1", kGreetingPopup | kChat, 1, {"greet track1 'typed'"}},
        {"friend search popup before the one-time-code popup", kFindFriendPopup | kOTPPopup, 1,
         {"find track1 'typed'"}},
        {"one-time-code popup", kOTPPopup | kChat, 0, {"otp track0 ''"}},
        {"chat send key sends, then the clan input closes", kChat | kClanInput | kClanHome, 1,
         {"chat command <btn>send", "clan track0 'typed'"}},
        {"chat closing hides only", kChat, 0, {"chat hide"}},
        {"chat with another value hides", kChat, 2, {"chat hide"}},
        {"clan input without a chat layer", kClanInput | kClanHome, 1, {"clan track0 'typed'"}},
        {"tag 665 outside the clan home", kClanInput, 0, {}},
        {"nothing", 0, 1, {}},
    };
    for (const Case& row : cases) {
        events.clear();
        KeyboardScene scene(row.users, &events);
        cDevice::hideKeyboard(row.value);
        EXPECT_EQ(events, row.expected) << row.name;
    }
}

TEST_F(cDeviceTest, KeyboardHeightIsStoredAndShownToTheChatFields) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    {
        // The block ends the scene's life, and the call after it relies on there being no current
        // scene. The name popup is in the mask but gets no height event.
        KeyboardScene scene(kChat | kClanInput | kClanHome | kNamePopup, &events);
        cDevice::applyKeyboardHeight(320.0f);
        EXPECT_EQ(events, (Events{"chat show 320 measuring=1", "clan show 320 measuring=1"}));
        EXPECT_FLOAT_EQ(global->getKeyboardHeight(), 320.0f);
    }
    events.clear();
    cDevice::applyKeyboardHeight(280.5f);  // no current scene: only stored
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(global->getKeyboardHeight(), 280.5f);
    {
        KeyboardScene scene(kClanInput, &events);  // not the clan home, no chat layer
        cDevice::applyKeyboardHeight(100.0f);
        EXPECT_TRUE(events.empty());
    }
    // The height lives in the shared cGlobal, so it goes back to 0 rather than being carried into
    // a later test.
    global->setKeyboardHeight(0.0f);
}

TEST_F(cDeviceTest, WithoutAJavaVmTheDeviceAnswersAreEmpty) {
    EXPECT_EQ(cDevice::GetLocale(), "");
    EXPECT_EQ(cDevice::GetLanguage(), "");
    EXPECT_EQ(cDevice::GetCountry(), "");
    EXPECT_EQ(cDevice::GetMemory(), 0);
    // These calls return nothing to compare. The test passes if each one comes back without a Java
    // VM, also for a null text.
    cDevice::RefreshImeFocus("text");
    cDevice::RefreshImeFocus(nullptr);
    cDevice::CalcKeyboardHight();
    cDevice::Terminate();
}

}  // namespace
