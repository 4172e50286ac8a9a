// @file The record button and the choice popup against the recorder stand-in: child mode, support and commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "platform/cRecordStatusWidget.h"
#include "platform/replayKitWrapper.h"
#include "support/TestJvm.h"
#include "text/UtilSceneFixture.h"

namespace {

void addButton(q7spr::MultiScene& m, const char* name, float x) {
    auto& button = m.track(name, 1);
    button.scene = 0;
    button.hasHeader = true;
    button.header.x = x;
    button.header.y = 20;
}

class RecordControlsJvm : public utiltest::UtilSceneFixture {
protected:
    static void SetUpTestSuite() { ASSERT_NE(testjvm::attach(), nullptr); }
    // The base fixture comes first. The Java side and the recorder singleton are then reset, so
    // that no support setting or record state from an earlier test reaches the layers. TearDown
    // undoes this in the opposite order.
    void SetUp() override {
        UtilSceneFixture::SetUp();
        testjvm::resetJavaSide();
        replayKitWrapper::purgeSharedClass();
        Q7SprWriter chat;
        chat.sheet(32, 16);
        chat.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& widget = chat.multiScene("Recording", 1000);
        widget.bound(0, {0, 0}, {120, 60});
        // Both buttons sit at the same place, because the widget shows one or the other depending
        // on whether a recording runs.
        addButton(widget, "<btn>record", 10);
        addButton(widget, "<btn>stop", 10);
        auto& popup = chat.multiScene("Pop_recording", 1001);
        popup.bound(0, {0, 0}, {600, 300});
        // The five buttons start at x = 10, 120, 230, 340 and 450, inside the 600 wide popup.
        // Record and broadcast each have a plain track and a "_d" track, and the popup shows one
        // of the two.
        float x = 10;
        for (const char* name : {"<btn>record", "<btn>record_d", "<btn>broadcast", "<btn>broadcast_d", "<btn>close"}) {
            addButton(popup, name, x);
            x += 110;
        }
        // A failed write ends SetUp with a fatal failure, and gtest then skips the test body
        // instead of running it without a layout.
        ASSERT_TRUE(writeSpr("spr/ChatUI.q7spr", chat));
    }
    void TearDown() override {
        replayKitWrapper::purgeSharedClass();
        testjvm::resetJavaSide();
        UtilSceneFixture::TearDown();
    }
    static void supportRecording() { testjvm::setConfig("Y4ScreenRecorder.IsSupportRecordFunction", "true"); }
    // A template, since the widget and the popup are both passed by their own type. A name without
    // a control gives false, the same answer as a hidden control.
    template <class Layer>
    static bool visible(Layer* layer, const char* name) {
        gfx::Node* control = layer->getControl(name);
        return control && control->isVisible();
    }
    // Returns the first child of the popup layer that is a cRecordPopup, or null; the cast skips
    // children of other types.
    cRecordPopup* openPopup() {
        for (gfx::Node* child : popups()->getChildren())
            if (auto* popup = dynamic_cast<cRecordPopup*>(child)) return popup;
        return nullptr;
    }
};

TEST_F(RecordControlsJvm, NoWidgetInChildModeOrWithoutRecorder) {
    gfx::Node* parent = gfx::Node::create();
    EXPECT_EQ(cRecordStatusWidget::create(parent, 9, true), nullptr) << "the device can neither record nor broadcast";
    supportRecording();
    // Support is already on here, so a null result can only come from the child lock.
    cGlobal::sharedClass()->getOption()->setChildChatLock(true);
    EXPECT_EQ(cRecordStatusWidget::create(parent, 9, true), nullptr) << "child mode";
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    cGlobal::sharedClass()->getOption()->setChildChatLock(false);
    EXPECT_NE(cRecordStatusWidget::create(parent, 9, true), nullptr);
}

TEST_F(RecordControlsJvm, ARecordOnlyDeviceStartsRecordingAtOnce) {
    supportRecording();
    gfx::Node* parent = gfx::Node::create();
    popups()->addChild(parent);
    gfx::Node* old = gfx::Node::create();
    // The old child carries tag 9, the tag handed to create() below, so the widget has to take its
    // place and the count stays at 1.
    parent->addChild(old, 0, 9);
    cRecordStatusWidget* widget = cRecordStatusWidget::create(parent, 9, true);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(parent->getChildByTag(9), widget) << "replaces the child of the tag";
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_TRUE(visible(widget, "<btn>record"));
    EXPECT_FALSE(visible(widget, "<btn>stop"));
    widget->OnCommand(widget, const_cast<char*>("<btn>record"));
    EXPECT_EQ(testjvm::callCount("Y4ScreenRecorder.StartRecord"), 1);
    EXPECT_EQ(openPopup(), nullptr) << "no choice without broadcasting";
    // The start command is checked only by its Java call; the running state is set by hand to see
    // the buttons swap.
    widget->setIsRecordRunning(true);
    EXPECT_FALSE(visible(widget, "<btn>record"));
    EXPECT_TRUE(visible(widget, "<btn>stop"));
    // Stop brings the record button back by itself, without setIsRecordRunning(false).
    widget->OnCommand(widget, const_cast<char*>("<btn>stop"));
    EXPECT_TRUE(visible(widget, "<btn>record"));
    EXPECT_FALSE(visible(widget, "<btn>stop"));
}

TEST_F(RecordControlsJvm, TheChoicePopupOffersOnlyWhatTheDeviceCanDo) {
    supportRecording();
    cRecordPopup* popup = cRecordPopup::open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(openPopup(), popup);
    EXPECT_TRUE(visible(popup, "<btn>record"));
    EXPECT_FALSE(visible(popup, "<btn>record_d"));
    EXPECT_FALSE(visible(popup, "<btn>broadcast")) << "broadcasting is not offered";
    EXPECT_TRUE(visible(popup, "<btn>broadcast_d"));
    // The "_d" button closes the popup but starts nothing, so the call count stays 0.
    popup->OnCommand(popup, const_cast<char*>("<btn>broadcast_d"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(testjvm::callCount("Y4ScreenRecorder.StartRecord"), 0);
    // The first popup is already closing, so the working record button is tried on a newly opened
    // one.
    cRecordPopup* again = cRecordPopup::open();
    ASSERT_NE(again, nullptr);
    again->OnCommand(again, const_cast<char*>("<btn>record"));
    EXPECT_EQ(testjvm::callCount("Y4ScreenRecorder.StartRecord"), 1);
    EXPECT_TRUE(again->getIsClosingPopup());
}

}  // namespace
