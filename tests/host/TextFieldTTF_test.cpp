// @file Tests of the engine text field: the keyboard state through the IME, edits and the delegate's refusals.
#include "host/engine/TextFieldTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLView.h"

namespace {

/// Refuses what its flags say and records what it was asked.
struct Gate : gfx::TextFieldDelegate {
    // Returning true from these callbacks refuses the action and false lets it go on. The call is
    // recorded first, so refused attempts appear in asked as well.
    bool onTextFieldAttachWithIME(gfx::TextFieldTTF*) override { asked.push_back("attach"); return refuseAttach; }
    bool onTextFieldDetachWithIME(gfx::TextFieldTTF*) override { asked.push_back("detach"); return false; }
    bool onTextFieldInsertText(gfx::TextFieldTTF*, const char* text, std::size_t length) override {
        // The text is copied by its given length, so it need not end at a terminator.
        asked.push_back("insert " + std::string(text, length));
        return refuseEdits;
    }
    bool onTextFieldDeleteBackward(gfx::TextFieldTTF*, const char* text, std::size_t length) override {
        asked.push_back("delete " + std::string(text, length));
        return refuseEdits;
    }
    bool onTextFieldSetText(gfx::TextFieldTTF*, const char* text, int length) override {
        asked.push_back("set " + std::string(text, static_cast<std::size_t>(length)));
        return refuseEdits;
    }
    bool refuseAttach = false;
    bool refuseEdits = false;
    std::vector<std::string> asked;
};

class TextFieldTTFTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::test::setFrameSize(1280, 720);
    }
    void TearDown() override { gfx::test::resetEngine(); }
    // Reads the state from the director's view and not from the field, so the tests see whether
    // the request really reached the keyboard.
    static bool keyboard() { return gfx::Director::getInstance()->getOpenGLView()->getIMEKeyboardState(); }
};

}  // namespace

TEST_F(TextFieldTTFTest, AttachingOpensTheKeyboardAndDetachingClosesIt) {
    gfx::RefPtr<gfx::TextFieldTTF> field(gfx::TextFieldTTF::textFieldWithPlaceHolder("hint", gfx::Size(100, 30), 1, "f", 18));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getContentSize(), gfx::Size(100, 30));
    Gate gate;
    field->setDelegate(&gate);
    gate.refuseAttach = true;
    // A refusal must stop the attach before the keyboard opens, hence the check of the view right
    // after it.
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(keyboard());
    gate.refuseAttach = false;
    EXPECT_TRUE(field->attachWithIME());
    EXPECT_TRUE(keyboard());
    EXPECT_TRUE(field->detachWithIME());
    EXPECT_FALSE(keyboard());
    EXPECT_FALSE(field->detachWithIME());  // no longer attached
    // The refused and the accepted attach are both listed, but there is only one detach: the
    // second detachWithIME() returned false without asking the delegate.
    EXPECT_EQ(gate.asked, (std::vector<std::string>{"attach", "attach", "detach"}));
}

TEST_F(TextFieldTTFTest, EditsChangeTheTextUnlessTheDelegateRefuses) {
    gfx::RefPtr<gfx::TextFieldTTF> field(gfx::TextFieldTTF::textFieldWithPlaceHolder("", gfx::Size(), 0, "", 0));
    Gate gate;
    field->setDelegate(&gate);
    // The edits below go through the dispatcher, not the field, so the field has to be attached to
    // receive them.
    field->attachWithIME();
    // Three bytes but two characters: the letter a, then one accented letter that takes two bytes
    // in UTF-8. The delete that follows must remove both of those bytes, since removing one would
    // leave broken text.
    gfx::IMEDispatcher::getInstance()->dispatchInsertText("a\xC3\xA9", 3);
    EXPECT_EQ(field->getString(), "a\xC3\xA9");
    gfx::IMEDispatcher::getInstance()->dispatchDeleteBackward();
    EXPECT_EQ(field->getString(), "a");  // the whole last character
    gate.refuseEdits = true;
    gfx::IMEDispatcher::getInstance()->dispatchSetText("zz", 2);
    gfx::IMEDispatcher::getInstance()->dispatchDeleteBackward();
    // Both the set and the delete were refused, so the text is the same as before them.
    EXPECT_EQ(field->getString(), "a");
    gate.refuseEdits = false;
    gfx::IMEDispatcher::getInstance()->dispatchSetText("zz", 2);
    EXPECT_EQ(field->getString(), "zz");
    EXPECT_EQ(gate.asked.back(), "set zz");
    // Detaching asks the gate, which is declared after the field and therefore destroyed before
    // it, so this has to happen while both are alive.
    field->detachWithIME();
}
