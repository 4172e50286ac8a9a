// @file Tests of the IME dispatcher: attaching, text routing, keyboard notifications.
#include "host/engine/IMEDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using gfx::IMEDelegate;
using gfx::IMEDispatcher;
using gfx::IMEKeyboardNotificationInfo;

/// Records everything it receives.
class Recorder : public IMEDelegate {
public:
    bool canAttachWithIME() override { return allowAttach; }
    bool canDetachWithIME() override { return allowDetach; }
    void didAttachWithIME() override { events.push_back("attached"); }
    void didDetachWithIME() override { events.push_back("detached"); }
    void insertText(const char* text, std::size_t length) override {
        events.push_back("insert:" + std::string(text, length));
    }
    void deleteBackward() override { events.push_back("delete"); }
    void setText(const char* text, int byteLength) override {
        events.push_back("set:" + std::string(text, static_cast<std::size_t>(byteLength)));
    }
    void keyboardWillShow(IMEKeyboardNotificationInfo& info) override {
        events.push_back("show:" + std::to_string(static_cast<int>(info.end.size.height)));
        if (onShow) onShow();
    }
    void keyboardWillHide(IMEKeyboardNotificationInfo&) override { events.push_back("hide"); }
    void keyboardWillShowAndroid(float h) override { events.push_back("showA:" + std::to_string(static_cast<int>(h))); }
    void keyboardWillHideAndroid(float h) override { events.push_back("hideA:" + std::to_string(static_cast<int>(h))); }

    bool allowAttach = true;
    bool allowDetach = true;
    std::vector<std::string> events;
    std::function<void()> onShow;
};

IMEDispatcher* ime() { return IMEDispatcher::getInstance(); }

TEST(IMEDispatcherTest, SetTextReachesOnlyTheAttachedDelegate) {
    Recorder field, other;
    ime()->dispatchSetText("nobody", 6);  // none attached: dropped
    ASSERT_TRUE(field.attachWithIME());
    EXPECT_TRUE(field.isAttachedWithIME());

    struct Row {
        const char* text;
        int length;
        const char* expected;  // null: nothing delivered
    };
    const Row rows[] = {
        {"\xEC\x95\x88\xEB\x85\x95", 6, "set:\xEC\x95\x88\xEB\x85\x95"},  // UTF-8, byte length
        {"hello world", 5, "set:hello"},                                     // the length decides
        {"abc", -1, "set:abc"},                                              // negative: up to the NUL
        {"ab", 100, "set:ab"},                                               // never past the NUL
        {"", 0, "set:"},                                                     // clearing is a text too
        {nullptr, 4, nullptr},
    };
    for (const Row& r : rows) {
        field.events.clear();
        ime()->dispatchSetText(r.text, r.length);
        std::vector<std::string> expected;
        if (r.expected) expected.push_back(r.expected);
        EXPECT_EQ(field.events, expected) << (r.text ? r.text : "(null)");
    }
    EXPECT_TRUE(other.events.empty());

    ASSERT_TRUE(field.detachWithIME());
    field.events.clear();
    ime()->dispatchSetText("late", 4);
    ime()->dispatchInsertText("x", 1);
    ime()->dispatchDeleteBackward();
    EXPECT_TRUE(field.events.empty());
}

TEST(IMEDispatcherTest, InsertAndDeleteGoToTheAttachedDelegate) {
    Recorder a, b;
    ASSERT_TRUE(b.attachWithIME());
    b.events.clear();
    ime()->dispatchInsertText("hi there", 2);
    ime()->dispatchInsertText("ignored", 0);
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(b.events, std::vector<std::string>({"insert:hi", "delete"}));
    EXPECT_TRUE(a.events.empty());
}

TEST(IMEDispatcherTest, AttachingSwitchesDelegatesOnlyWhenBothAgree) {
    Recorder a, b;
    ASSERT_TRUE(a.attachWithIME());
    EXPECT_TRUE(a.attachWithIME());  // again: still attached, no second event
    EXPECT_EQ(a.events, std::vector<std::string>({"attached"}));

    a.allowDetach = false;
    EXPECT_FALSE(b.attachWithIME());
    EXPECT_EQ(ime()->getAttachedDelegate(), &a);
    EXPECT_FALSE(a.detachWithIME());

    a.allowDetach = true;
    b.allowAttach = false;
    EXPECT_FALSE(b.attachWithIME());
    EXPECT_EQ(ime()->getAttachedDelegate(), &a);

    b.allowAttach = true;
    EXPECT_TRUE(b.attachWithIME());
    EXPECT_EQ(a.events, std::vector<std::string>({"attached", "detached"}));
    EXPECT_EQ(ime()->getAttachedDelegate(), &b);
    EXPECT_FALSE(a.detachWithIME());  // not attached
    EXPECT_TRUE(b.detachWithIME());
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
}

TEST(IMEDispatcherTest, DestroyedDelegateLeavesNoDanglingPointer) {
    std::size_t before = ime()->getDelegateCount();
    {
        Recorder field;
        EXPECT_EQ(ime()->getDelegateCount(), before + 1);
        ASSERT_TRUE(field.attachWithIME());
    }
    EXPECT_EQ(ime()->getDelegateCount(), before);
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
    ime()->dispatchSetText("safe", 4);  // would reach freed memory otherwise (ASan)

    Recorder outsider;
    ime()->removeDelegate(&outsider);
    EXPECT_FALSE(outsider.attachWithIME());  // an unregistered delegate cannot attach
    ime()->addDelegate(&outsider);
    ime()->addDelegate(&outsider);  // twice: once
    EXPECT_EQ(ime()->getDelegateCount(), before + 1);
    EXPECT_TRUE(outsider.attachWithIME());
    ime()->removeDelegate(&outsider);  // detaches too
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
}

TEST(IMEDispatcherTest, KeyboardNotificationsReachEveryRegisteredDelegate) {
    Recorder a, b;
    auto c = std::make_unique<Recorder>();
    ASSERT_TRUE(a.attachWithIME());
    a.events.clear();
    // b's handler destroys c before c's turn: c must be skipped, not called through a freed pointer.
    b.onShow = [&c]() { c.reset(); };
    IMEKeyboardNotificationInfo info;
    info.end = gfx::Rect(0, 0, 1280, 360);
    info.duration = 0.25f;
    ime()->dispatchKeyboardWillShow(info);
    ime()->dispatchKeyboardWillHide(info);
    ime()->dispatchKeyboardWillShowAndroid(540.0f);
    ime()->dispatchKeyboardWillHideAndroid(0.0f);
    const std::vector<std::string> expected = {"show:360", "hide", "showA:540", "hideA:0"};
    EXPECT_EQ(a.events, expected);
    EXPECT_EQ(b.events, expected);
    EXPECT_EQ(c, nullptr);
}

}  // namespace
