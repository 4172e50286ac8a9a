// @file Transfer codes: the SDK answers, the retry time, the code popups and their checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "ChannelFixture.h"
#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "host/engine/Menu.h"
#include "platform/cKZAcount.h"
#include "platform/cOTPCodeInputPopup.h"
#include "platform/cOTPCodeMenuPopup.h"
#include "platform/cOTPCodeMessagePopup.h"
#include "platform/cOTPCodeOutputPopup.h"
#include "platform/cVelmoraS.h"
#include "platform/cViewPlayerCodePopup.h"
#include "ui/CCQ7Font.h"
#include "ui/CTextField.h"
#include "ui/cMessageBox.h"

namespace {

/// Seconds since 1970 of a UTC civil time (days from civil, proleptic Gregorian).
long long utcSeconds(int y, int m, int d, int hh, int mm, int ss) {
    // The year is counted from March, which puts the leap day at its end. January and February
    // therefore belong to the year before.
    y -= m <= 2;
    // Division in C++ rounds toward zero, so negative years are shifted by 399 to round down
    // instead: year -1 gives -400 / 400 = -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // March becomes month 0 and February month 11, and (153 * month + 2) / 5 gives the days before
    // that month: 0, 31, 61 and so on. For 8 March this is 0 + 8 - 1 = 7.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // For 2026 the year of the era is 26, so this is 9490 + 6 - 0 + 7 = 9503.
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 1 March of year 0 and 1
    // January 1970. For 8 March 2026 this is 730485 + 9503 - 719468 = 20520.
    const long long days = era * 146097 + doe - 719468;
    return days * 86400 + hh * 3600 + mm * 60 + ss;
}

/// Sets the process time zone for one case.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The text is copied because setenv may invalidate the pointer from getenv. The separate
        // flag keeps a TZ that was set to an empty text apart from one that was not set.
        if (const char* old = std::getenv("TZ")) m_old = old, m_had = true;
        setenv("TZ", zone, 1);
        // The C library reads TZ again only when told to, so each change of the variable is
        // followed by tzset.
        tzset();
    }
    // Restoring in the destructor also covers a test that leaves early through a failed assertion.
    // The zone belongs to the whole process and would otherwise leak into later tests.
    ~ScopedTimeZone() {
        if (m_had) {
            setenv("TZ", m_old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string m_old;
    bool m_had = false;
};

std::string fontText(CCQ7UILayer* layer, const char* name) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr;
    return font ? std::string(font->getText().c_str()) : std::string("<none>");
}

class OTPCodeTest : public channel_test::ChannelFixture {
protected:
    void SetUp() override {
        ChannelFixture::SetUp();
        // The texts hold the ## placeholders that the popups fill in, so the tests can check both
        // the numbers and that no placeholder is left.
        loadTexts({{"mg2276", "Transfer failed"},
                   {"mg1288", "##OTPMinute##:##OTPSecond##"},
                   {"mg3585", "Try again in ##DISPLAYTIME2##"}});
        // The server clock is fixed at 09:00:00 UTC on 8 March 2026. The retry times in the cases
        // below are chosen around it: 09:02 lies two minutes ahead and 08:00 an hour back.
        cSingleton<cGlobal>::sharedClass()->setServerTime(utcSeconds(2026, 3, 8, 9, 0, 0));
    }
    void TearDown() override {
        // Only some cases switch the trace on, so it is switched off for all of them here.
        cCallTrace::setEnabled(false);
        ChannelFixture::TearDown();
    }
    cOTPCodeInputPopup* openInput() {
        cOTPCodeInputPopup* input = cOTPCodeInputPopup::show();
        gfx::test::stepFrames(10, 0.05f);
        return input;
    }
    static void type(cOTPCodeInputPopup* input, const char* code) {
        // A failed ASSERT returns from this helper only, and the calling test goes on. ASSERT also
        // requires the function to return void.
        ASSERT_NE(input->getTextField(), nullptr);
        input->getTextField()->setTitle(code);
    }
};

// The text holds UTC fields, so converting them as local time would shift the result by the zone
// and by daylight saving. Every row must give the same second under each zone.
TEST(RetryTimeTest, TheUtcFieldsGiveTheSameSecondInEveryZoneAndAcrossADaylightSavingChange) {
    const struct {
        const char* text;
        long long epoch;
    } rows[] = {
        {"2026-03-07T10:00:00", utcSeconds(2026, 3, 7, 10, 0, 0)},  // before the change in the zone below
        {"2026-03-08T10:00:00", utcSeconds(2026, 3, 8, 10, 0, 0)},  // after it
        {"2026-11-01T06:30:00", utcSeconds(2026, 11, 1, 6, 30, 0)}, // inside the hour that repeats
    };
    // The zones are POSIX rules that need no zone database. In the first one clocks go forward on
    // 8 March at 07:00 UTC and back on 1 November at 06:00 UTC, so 06:30 UTC is the second 01:30
    // of that night. JST-9 lies nine hours ahead of UTC, as the sign is reversed in this notation.
    for (const char* zone : {"EST5EDT,M3.2.0,M11.1.0", "JST-9", "UTC0"}) {
        ScopedTimeZone tz(zone);
        for (const auto& row : rows) {
            cKZResult answer(0x100A, 0x60003, "", "", (std::string("{\"retryDatetime\":\"") + row.text + "\"}").c_str());
            EXPECT_EQ(cVelmoraS::getRetryTime(&answer), row.epoch) << zone << " " << row.text;
        }
    }
    // A missing key and an unreadable text both give 0, so callers can take 0 as having no retry
    // time.
    cKZResult none(0x100A, 0x60003, "", "", "{}");
    EXPECT_EQ(cVelmoraS::getRetryTime(&none), 0);
    cKZResult bad(0x100A, 0x60003, "", "", "{\"retryDatetime\":\"soon\"}");
    EXPECT_EQ(cVelmoraS::getRetryTime(&bad), 0);
}

// A time is taken whole or not at all: one bad or missing field gives 0, so "09:02" without
// seconds is not read as 09:02:00. A trailing Z or fraction changes nothing.
TEST(RetryTimeTest, EachFieldIsACheckedIntAndWhatFollowsTheSecondsIsLeftOut) {
    ScopedTimeZone tz("UTC0");
    const struct {
        const char* text;
        long long epoch;
    } rows[] = {
        {"2026-03-08T09:02:00Z", utcSeconds(2026, 3, 8, 9, 2, 0)},
        {"2026-03-08T09:02:00.000+00:00", utcSeconds(2026, 3, 8, 9, 2, 0)},
        {"-2147483648-01-01T00:00:00", 0},  // a year whose offset from 1900 leaves the int range
        {"2026--2147483648-01T00:00:00", 0},
        {"99999999999-01-01T00:00:00", 0},  // past the int range
        {"2026-03-08T09:02", 0},            // no seconds
    };
    for (const auto& row : rows) {
        cKZResult answer(0x100A, 0x60003, "", "", (std::string("{\"retryDatetime\":\"") + row.text + "\"}").c_str());
        EXPECT_EQ(cVelmoraS::getRetryTime(&answer), row.epoch) << row.text;
    }
}

TEST_F(OTPCodeTest, TheCodeCheckAnswersTakeTheirPaths) {
    struct Row {
        int result;
        const char* json;
        int box;             ///< message box shown (0 none)
        const char* body;    ///< its body ("" not checked)
        bool inputStays;
    };
    // Result 0 alone is not enough. The first row has no region and ends in code 107, the second
    // has no player id and ends in code 106. Only 0x60001 keeps the input open for another try,
    // and the other results close it and show a box.
    const Row rows[] = {
        {0, "{\"OTP\":\"12345678\",\"playerID\":\"P5\"}", 528, "Transfer failed\nCode.107", false},
        {0, "{\"OTP\":\"12345678\",\"region\":\"us\"}", 528, "Transfer failed\nCode.106", false},
        {0x10004, "{}", 528, "Transfer failed\nCode.108", false},
        {0x10001, "{}", 528, "Transfer failed\nCode.109", false},
        {0x60002, "{}", 529, "", false},
        {0x60001, "{}", 0, "", true},
    };
    for (const Row& row : rows) {
        cOTPCodeInputPopup* input = openInput();
        ASSERT_NE(input, nullptr);
        type(input, "12345678");
        cKZResult::onResult(0x1009, row.result, "", "", row.json);
        // The closing flag is read instead of looking the popup up, because a popup that has begun
        // to close can still be in the tree.
        EXPECT_EQ(input->getIsClosingPopup(), !row.inputStays) << row.json << " " << row.result;
        if (row.box) {
            cChannelMessageBox* box = shown(row.box);
            ASSERT_NE(box, nullptr) << row.result;
            if (*row.body) {
                EXPECT_EQ(box->getBody(), row.body) << row.json;
            }
            // The box is taken away before the next row, which may expect the same tag and must
            // not find this one.
            popups()->removeChildByTag(row.box, true);
        }
        if (row.inputStays) {
            EXPECT_TRUE(input->getControl("<text>Warning")->isVisible()) << "the wrong code is told";
            EXPECT_EQ(input->getTextField()->getContext(), "") << "and cleared";
        }
        popups()->removeChildByTag(cOTPCodeInputPopup::kTag, true);
        settle();
    }
}

// With code, player id and region all present the answer goes on to the account check, and the
// code travels along as its extra value. No input popup is open here, so the path does not depend
// on one.
TEST_F(OTPCodeTest, AKnownCodeStartsTheAccountCheckOfItsPlayerWithTheCode) {
    cKZResult::onResult(0x1009, 0, "", "", "{\"OTP\":\"87654321\",\"playerID\":\"P5\",\"region\":\"EU\"}");
    ASSERT_NE(cKZAcount::pInstance, nullptr);
    EXPECT_EQ(cKZAcount::pInstance->getType(), 4);
    EXPECT_EQ(cKZAcount::pInstance->getExtra(), "87654321");
}

TEST_F(OTPCodeTest, ARestrictionShowsTheTimeLeftReplacesAnEarlierOneAndClosesWhenTheTimeIsUp) {
    cKZResult::onResult(0x100A, 0x60003, "", "", "{\"retryDatetime\":\"2026-03-08T09:02:00\"}");
    cChannelMessageBox* first = shown(530);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getBody().find("Try again in"), std::string::npos);
    EXPECT_EQ(first->getBody().find("##"), std::string::npos) << first->getBody();
    // The restriction can come from the check, 0x1009, as well as from 0x100A, and both use the
    // box with tag 530. Counting the children by tag shows that the boxes do not stack.
    cKZResult::onResult(0x1009, 0x60003, "", "", "{\"retryDatetime\":\"2026-03-08T09:05:00\"}");
    int restrictions = 0;
    for (gfx::Node* child : popups()->getChildren()) restrictions += child->getTag() == 530 ? 1 : 0;
    EXPECT_EQ(restrictions, 1) << "a second restriction box replaces the first";

    popups()->removeChildByTag(530, true);
    // This end lies an hour before the server clock. The time left is held at zero instead of
    // going negative, and the box closes by itself within the next frames.
    cKZResult::onResult(0x100A, 0x60003, "", "", "{\"retryDatetime\":\"2026-03-08T08:00:00\"}");
    ASSERT_NE(shown(530), nullptr);
    EXPECT_EQ(shown(530)->getBody(), cOTPCodeMessagePopup::restrictionText(0)) << "an end in the past shows zero";
    gfx::test::stepFrames(2, 0.05f);
    EXPECT_EQ(shown(530), nullptr) << "and closes at once";
}

// The difference between the two ends of the 64-bit range does not fit in a signed 64-bit number.
// The time left has to be limited without a plain subtraction, or a far end could look like one
// already past.
TEST_F(OTPCodeTest, ARestrictionEndingAtTheEndsOfTheRangeUnderAClockAtTheOther) {
    cSingleton<cGlobal>::sharedClass()->setServerTime(INT64_MIN);
    ASSERT_NE(cOTPCodeMessagePopup::showRestriction(INT64_MAX), nullptr);
    gfx::test::stepFrames(2, 1.0f);
    ASSERT_NE(shown(530), nullptr) << "still restricted";
    EXPECT_NE(shown(530)->getBody(), cOTPCodeMessagePopup::restrictionText(0));
    popups()->removeChildByTag(530, true);

    // Here the end is as far before the clock as it can be, and the text must be the one for zero.
    cSingleton<cGlobal>::sharedClass()->setServerTime(INT64_MAX);
    ASSERT_NE(cOTPCodeMessagePopup::showRestriction(INT64_MIN), nullptr);
    EXPECT_EQ(shown(530)->getBody(), cOTPCodeMessagePopup::restrictionText(0)) << "long over: zero";
}

TEST_F(OTPCodeTest, IssuingShowsTheCodeAndGivingItUpShowsNothing) {
    // State 0x1008 answers the giving up of a code, and neither its failure nor its success opens
    // a popup. State 0x1007 answers the issuing: a failure gives code 103, and a success without a
    // code in the JSON gives 104.
    cKZResult::onResult(0x1008, 0x10001, "", "", "{}");
    cKZResult::onResult(0x1008, 0, "", "", "{\"OTP\":\"1\"}");
    EXPECT_EQ(popups()->getChildrenCount(), 0u);
    cKZResult::onResult(0x1007, 0x10001, "", "", "{}");
    EXPECT_EQ(shown(528)->getBody(), "Transfer failed\nCode.103");
    popups()->removeChildByTag(528, true);
    cKZResult::onResult(0x1007, 0, "", "", "{}");
    EXPECT_EQ(shown(528)->getBody(), "Transfer failed\nCode.104");
    popups()->removeChildByTag(528, true);

    // The option sets how many seconds the code lives and has to be in place before the popup
    // opens. 90 seconds show as 01:30, and after 30 frames of one second 01:00 is left.
    cSingleton<cDataFileManager>::sharedClass()->setClientOption(90, 35);
    cKZResult::onResult(0x1007, 0, "", "", "{\"OTP\":\"55501234\"}");
    auto* output = shown<cOTPCodeOutputPopup>(cOTPCodeOutputPopup::kTag);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(fontText(output, "<text>OTP"), "55501234");
    EXPECT_EQ(fontText(output, "<text>time"), "01:30");
    gfx::test::stepFrames(30, 1.0f);
    EXPECT_EQ(fontText(output, "<text>time"), "01:00");
}

// Giving a code up reaches the SDK as a call with state 0x1008, which answers at once here and so
// appears in seen. Running out and closing early are told apart by that state.
TEST_F(OTPCodeTest, TheOutputExpiresWithoutGivingUpAndClosedEarlyGivesTheCodeUp) {
    cSingleton<cDataFileManager>::sharedClass()->setClientOption(10, 35);
    ASSERT_NE(cOTPCodeOutputPopup::show("55501234"), nullptr);
    seen.clear();
    // Eleven frames of one second go just past the lifetime of 10 seconds.
    gfx::test::stepFrames(11, 1.0f);
    settle();
    EXPECT_NE(shown(529), nullptr) << "the expiration box";
    EXPECT_EQ(shown(cOTPCodeOutputPopup::kTag), nullptr);
    for (const cKZResult& answer : seen) EXPECT_NE(answer.state, 0x1008) << "a code that ran out is not given up";

    auto* output = cOTPCodeOutputPopup::show("55501235");
    gfx::test::stepFrames(3, 1.0f);
    // Seven of the 10 seconds are left at this point. The list is cleared so that its first entry
    // can only come from pressing close.
    seen.clear();
    press(output, "<btn>close");
    settle();
    EXPECT_EQ(shown(cOTPCodeOutputPopup::kTag), nullptr);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().state, 0x1008) << "closed with time left: given up";
}

// Digits are checked before the length: the empty code is too short as well, yet it gets s1974 and
// not s6388. Seven digits are refused, and 8 and 12 pass.
TEST_F(OTPCodeTest, TheInputChecksDigitsAndLengthBeforeTheSdkSeesTheCode) {
    cCallTrace::setEnabled(true);
    const struct {
        const char* code;
        const char* notice;  ///< null: passed to the SDK
    } rows[] = {{"1234567", "s6388"}, {"12345678", nullptr}, {"1234a678", "s1974"}, {"123456789012", nullptr}, {"", "s1974"}};
    for (const auto& row : rows) {
        cOTPCodeInputPopup* input = openInput();
        ASSERT_NE(input, nullptr);
        type(input, row.code);
        cCallTrace::clear();
        seen.clear();
        press(input, "<btn>input");
        if (row.notice) {
            EXPECT_TRUE(cCallTrace::contains(std::string("cNotice::showNoticeToSceneCenterWithStringKey(") + row.notice + ")"))
                << row.code;
            EXPECT_EQ(input->getTextField()->getContext(), "") << row.code;
            // A refused code is cleared from the field and causes no SDK call, so the player has
            // to type it again.
            EXPECT_TRUE(seen.empty()) << row.code;
        } else {
            ASSERT_FALSE(seen.empty()) << row.code;
            EXPECT_EQ(seen.front().state, 0x1009) << row.code;
        }
        popups()->removeAllChildrenWithCleanup(true);
        settle();
    }
}

// Releasing the keyboard normally checks the code, and "1234" would bring up the length notice
// s6388. While the close button is held down that check is left out, so a player who is leaving
// sees no complaint.
TEST_F(OTPCodeTest, ReleasingTheKeyboardByPressingCloseClosesWithoutACheck) {
    cCallTrace::setEnabled(true);
    cOTPCodeInputPopup* input = openInput();
    type(input, "1234");
    auto* close = dynamic_cast<gfx::MenuItem*>(input->getControl("<btn>close"));
    ASSERT_NE(close, nullptr);
    CTextField* field = input->getTextField();
    field->onClickTrackMode(true);
    // The order matters: the button is marked as pressed while the field still has the keyboard,
    // just as a touch on it would do before the field lets go.
    close->selected();
    cCallTrace::clear();
    field->onClickTrackMode(false);
    EXPECT_FALSE(cCallTrace::contains("cNotice::showNoticeToSceneCenterWithStringKey(s6388)"));
    close->unselected();
    press(input, "<btn>close");
    EXPECT_TRUE(input->getIsClosingPopup());

    // The same steps without a held button are the counter-check, which shows that the missing
    // notice above was due to the button.
    input = openInput();
    type(input, "1234");
    input->getTextField()->onClickTrackMode(true);
    cCallTrace::clear();
    input->getTextField()->onClickTrackMode(false);
    EXPECT_TRUE(cCallTrace::contains("cNotice::showNoticeToSceneCenterWithStringKey(s6388)"))
        << "the keyboard closed by itself: checked";
}

TEST_F(OTPCodeTest, TheMenuIssuesOrOpensTheInputAndThePlayerCodeCopies) {
    cOTPCodeMenuPopup* menu = cOTPCodeMenuPopup::show();
    ASSERT_NE(menu, nullptr);
    seen.clear();
    press(menu, "<btn>Connect");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().state, 0x1007);
    // The first menu has to finish closing before another is shown under the same tag.
    settle();
    menu = cOTPCodeMenuPopup::show();
    // The two buttons differ by a few letters only: Connect asks the SDK for a new code, and
    // Connected opens the input for an existing one. The menu is gone after the second choice.
    press(menu, "<btn>Connected");
    settle();
    EXPECT_NE(shown<cOTPCodeInputPopup>(cOTPCodeInputPopup::kTag), nullptr);
    EXPECT_EQ(shown(cOTPCodeMenuPopup::kTag), nullptr);

    cViewPlayerCodePopup* code = cViewPlayerCodePopup::node(Q7String("AB12CD"));
    ASSERT_NE(code, nullptr);
    // Unlike the show functions used above, node only creates the popup, so the test adds it to
    // the popup layer itself before pressing its buttons.
    popups()->addChild(code);
    EXPECT_EQ(fontText(code, "<text>code"), "AB12CD");
    press(code, "<btn>copy");
    EXPECT_NE(shown<cMessageBox>(cMessageBox::kMessageBoxTag), nullptr);
    press(code, "<btn>find");
    settle();
    EXPECT_NE(popups()->getChildByTag(cViewPlayerCodePopup::kTagFindFriend), nullptr);
}

}  // namespace
