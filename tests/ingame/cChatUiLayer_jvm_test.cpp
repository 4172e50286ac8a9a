// @file The chat window against the Java stand-ins: the input method hears what the field shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatLayerFixture.h"
#include "support/TestJvm.h"
#include "ui/CTextField.h"

namespace {

using Strings = std::vector<std::string>;

// Watches the calls the chat window makes to the Java side when its text changes. SetUp attaches
// the test JVM and clears its state after the base fixture is ready, and TearDown clears it again
// before the base goes.
class ChatLayerJvm : public chat_test::ChatLayerTest {
protected:
    void SetUp() override {
        ChatLayerTest::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
    }
    void TearDown() override {
        testjvm::resetJavaSide();
        ChatLayerTest::TearDown();
    }
};

TEST_F(ChatLayerJvm, ErasingAndPickingAMacroReachTheInputMethod) {
    auto window = makeWindow();
    ASSERT_NE(nullptr, window->getTextField());
    type(window.get(), "half typed");
    window->OnCommand(nullptr, "<btn>erase");
    EXPECT_EQ(testjvm::lastArgs("Device.RefreshImeFocus"), Strings{""}) << "the emptied field";

    // Empties the log so that the next check cannot be met by the call the erase button caused;
    // the same holds before the count of 0 below.
    testjvm::clearCallLog();
    window->getTextField()->setShowKeyboard(true);
    window->pickMacroText("good game");
    EXPECT_EQ(testjvm::lastArgs("Device.RefreshImeFocus"), Strings{"good game"}) << "typed through the keyboard";

    testjvm::clearCallLog();
    window->getTextField()->setShowKeyboard(false);
    window->pickMacroText("well played");
    EXPECT_EQ(testjvm::callCount("Device.RefreshImeFocus"), 0) << "without the keyboard the field takes the text";
}

}  // namespace
