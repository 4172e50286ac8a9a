// @file Tests of the extended text input: the character limit cut at whole characters and the send on a trailing newline.
#include "ui/CTextFieldTTFExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/EngineTestHooks.h"
#include "host/engine/TextFieldTTF.h"

namespace {

/// Records the whole-text replacements the field's delegate is offered.
struct Offers : gfx::TextFieldDelegate {
    bool onTextFieldSetText(gfx::TextFieldTTF*, const char* text, int length) override {
        texts.emplace_back(text, static_cast<std::size_t>(length));
        return false;
    }
    std::vector<std::string> texts;
};

class CTextFieldTTFExtTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        field = CTextFieldTTFExt::textFieldWithPlaceHolder("hint", gfx::Size(100, 20), 0, "f", 20);
        ASSERT_TRUE(field);
        field->setDelegate(&offers);
        field->setSendChatCallback([this]() { ++sent; });
    }
    void TearDown() override {
        field.reset();
        gfx::test::resetEngine();
    }
    /// n copies of a three-byte Korean syllable.
    static std::string hangul(int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += "\xEA\xB0\x80";
        return out;
    }

    gfx::RefPtr<CTextFieldTTFExt> field;
    Offers offers;
    int sent = 0;
};

}  // namespace

TEST_F(CTextFieldTTFExtTest, SetStringKeepsAtMostTheLimitInWholeCharacters) {
    EXPECT_EQ(field->getCharacterLimit(), CTextFieldTTFExt::kCharacterLimit);
    EXPECT_EQ(field->getPlaceHolder(), "hint");
    EXPECT_TRUE(field->isCursorEnabled());
    struct Row {
        const char* name;
        int limit;
        std::string text;
        std::string kept;
    };
    const Row rows[] = {
        {"seven syllables, limit 5", 5, hangul(7), hangul(5)},
        {"shorter than the limit", 5, hangul(3), hangul(3)},
        {"exactly the limit", 5, hangul(5), hangul(5)},
        {"the default limit", 20, hangul(25), hangul(20)},
        {"no limit", -1, hangul(25), hangul(25)},
        {"limit 0 cuts nothing", 0, "abc", "abc"},
        {"mixed widths", 3, "a\xC3\xA9" "b\xF0\x9F\x98\x80", "a\xC3\xA9" "b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        field->setCharacterLimit(row.limit);
        field->setString(row.text);
        EXPECT_EQ(field->getString(), row.kept);
    }
}

TEST_F(CTextFieldTTFExtTest, ATypedTextEndingInANewlineIsSetThenClosesTheKeyboardAndSendsOnce) {
    ASSERT_TRUE(field->attachWithIME());
    field->setText("hello\n", 6);
    EXPECT_EQ(offers.texts, (std::vector<std::string>{"hello\n"}));  // the engine field gets the newline too
    EXPECT_EQ(field->getString(), "hello\n");
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(sent, 1);

    field->setText("plain", 5);
    EXPECT_EQ(field->getString(), "plain");
    field->setText("", 0);  // passed on unchanged, nothing sent
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(offers.texts.size(), 3u);
    EXPECT_EQ(sent, 1);

    field->setSendChatCallback(nullptr);  // a newline without a callback only closes the keyboard
    field->attachWithIME();
    field->setText("x\n", 2);
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(sent, 1);
}
