// @file The friend search popup: which typed codes are searched, the warning, and what closing the keyboard does.
#include "social/cFindFriendInputPopup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "social/InviteFixture.h"
#include "support/SentRecord.h"

namespace {

// Each test writes its scene file before it makes a popup, and reads the result from the sent
// messages and the notices.
class FindFriendTest : public invitetest::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("findfriendpop", 1000);
        m.bound(0, {0, 0}, {500, 300});
        for (const char* text : {"<text>id", "<text>warning", "<text>code"}) utiltest::TextTrack(m, text, 10, 290, 490, 250);
        float x = 10;
        // The buttons stand 120 apart at x = 10, 130, 250 and 370.
        for (const char* button : {"<btn>ok", "<btn>check", "<btn>close", "<btn>copy"}) {
            invitetest::Button(m, button, x, 20);
            x += 120;
        }
        ASSERT_TRUE(writeSpr("spr/find_friend.q7spr", w));
        loadTexts({{"mg1296", "Not a friend code"}, {"mg1812", "Type a code"}});
    }
    // Gives null when the popup cannot be made or its set-up fails, and attaches it after a
    // successful set-up. The tag lets a test see whether the popup is still there.
    cFindFriendInputPopup* open() {
        cFindFriendInputPopup* popup = cFindFriendInputPopup::node();
        if (!popup || !popup->InitFindFriendInput()) return nullptr;
        popups()->addChild(popup, 0, cFindFriendInputPopup::kTag);
        return popup;
    }
    // Collects the codes of the 15046 messages. The 24 bytes are a 16-byte header and the 8-byte
    // code; shorter messages are skipped. The record is not cleared between steps, so expected
    // lists grow with each search.
    std::vector<long long> searches() {
        std::vector<long long> codes;
        for (const auto& message : net->getSentMessages()) {
            if (message.id != 15046 || message.bytes.size() < 24) continue;
            long long code = 0;
            std::memcpy(&code, message.bytes.data() + 16, sizeof code);
            codes.push_back(code);
        }
        return codes;
    }
};

TEST_F(FindFriendTest, OnlyNonZeroMultiplesOfNinetyNineAreFriendCodes) {
    // 0 stands for "not a code". 198 is 2 x 99 and passes, while 100 leaves a remainder of 1. A
    // sign, a blank or a letter refuses the whole text. Eighteen nines are 99 x 10101010101010101
    // and fit in 64 bits; nineteen nines exceed the largest value, 9223372036854775807.
    const struct {
        const char* text;
        long long code;
    } cases[] = {{"198", 198},   {"99", 99},   {"100", 0}, {"0", 0},   {"000", 0}, {"12a", 0},
                 {"", 0},        {"-99", 0},   {" 99", 0}, {"999999999999999999", 999999999999999999LL},
                 {"9999999999999999999", 0}};  // 19 digits may not fit: refused
    for (const auto& c : cases) EXPECT_EQ(c.code, cFindFriendInputPopup::codeOf(c.text)) << '"' << c.text << '"';
}

TEST_F(FindFriendTest, OkSearchesACodeAndWarnsOtherwise) {
    cFindFriendInputPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    ASSERT_NE(nullptr, popup->getTextField());
    EXPECT_EQ(std::to_string(500 * 99), text(popup, "<text>code")) << "the own code, ungrouped";
    EXPECT_FALSE(visible(popup, "<text>warning"));

    popup->getTextField()->setTitle("198");
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_EQ(std::vector<long long>{198}, searches());
    EXPECT_TRUE(notices().empty());

    // Time passes between the two commands, so the second one is not dropped by the command delay
    // and its result comes from the code 100 alone.
    step(0.5f);
    popup->getTextField()->setTitle("100");
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_EQ(std::vector<long long>{198}, searches()) << "nothing more sent";
    EXPECT_EQ(std::vector<std::string>{"Not a friend code"}, notices());
    step(3.5f);
    EXPECT_TRUE(notices().empty()) << "the warning goes after 3 s";
}

TEST_F(FindFriendTest, ClosingTheKeyboardSearchesButCloseDoesNot) {
    cFindFriendInputPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    popup->getTextField()->setTitle("297");
    // Calls the handler directly, in place of a real keyboard going away.
    popup->TextFieldDetachWithIME();
    EXPECT_EQ(std::vector<long long>{297}, searches()) << "tapping outside closed the keyboard";

    // 396 is 4 x 99, a valid code, so it is the closing that keeps it from being searched and not
    // the text.
    popup->getTextField()->setTitle("396");
    step(0.5f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    // The keyboard also detaches when the popup closes, so the handler runs after the close
    // command and must send nothing then.
    popup->TextFieldDetachWithIME();
    EXPECT_EQ(std::vector<long long>{297}, searches()) << "the close sends nothing";
    step(1.0f);
    EXPECT_EQ(nullptr, popups()->getChildByTag(cFindFriendInputPopup::kTag));
}

TEST_F(FindFriendTest, WithoutItsInputControlThePopupCloses) {
    Q7SprWriter w = buttonAndPanelWriter();
    // The scene keeps its name but has no tracks, so the popup can be made while the place for its
    // input is absent.
    w.multiScene("findfriendpop", 1000).bound(0, {0, 0}, {500, 300});
    ASSERT_TRUE(writeSpr("spr/find_friend.q7spr", w));
    cFindFriendInputPopup* popup = cFindFriendInputPopup::node();
    ASSERT_NE(nullptr, popup);
    // Attached before the set-up, unlike in open(), which would hand back null here and leave no
    // popup to look at.
    popups()->addChild(popup, 0, cFindFriendInputPopup::kTag);
    EXPECT_FALSE(popup->InitFindFriendInput());
    EXPECT_EQ(nullptr, popup->getTextField());
    EXPECT_TRUE(popup->getIsClosingPopup());
}

}  // namespace
