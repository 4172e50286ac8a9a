// @file Character creation: the scene's steps and answers, the nickname checks in their order, the confirmation's
// 9008 and the greeting's gap and 11016 bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cCharacterCreateSceneV49.h"
#include "net/BuilderTestSupport.h"
#include "script/CScriptMgr.h"
#include "social/cGreetingInputPopup.h"
#include "social/cNameInputPopup.h"
#include "support/SentRecord.h"
#include "tests/net/WireBytes.h"
#include "ui/CTextField.h"
#include "ui/CTextFieldTTFExt.h"
#include "support/ProbeRecorder.h"

namespace {

// Drives the character creation scene, the nickname rules, the confirmation popup and the greeting
// popup without a server. Messages built here go straight into the scene's OnReceive, and the
// effects are read from its step, the global nickname and the recorded tutorial commands. For the
// popups the tests compare the messages that the net recorded; body() cuts off the 16 header bytes
// and gives an empty string when nothing follows them.
std::string body(const cNet::SentMessage& sent) { return sent.bytes.size() > 16 ? sent.bytes.substr(16) : ""; }

// The script manager is created before the scene and released after it, so it is there for the
// scene's whole life; the tests read the Back handler from it.
class CharacterCreationTest : public buildertest::BuilderFixture {
protected:
    void SetUp() override {
        BuilderFixture::SetUp();
        scripts = new CScriptMgr();
        scene = cCharacterCreateSceneV49::node();
        ASSERT_NE(scene, nullptr);
        scene->retain();
    }
    void TearDown() override {
        scene->release();
        scripts->release();
        BuilderFixture::TearDown();
    }
    /// The message as the scene manager hands it over: header, then body.
    void receive(int id, const nettest::Bytes& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body);
        scene->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    // The body is 69 bytes: the result in bytes 0 to 3, the name from byte 4. At most 64 name
    // bytes are copied, up to byte 67, so byte 68 stays zero and even a full-length name is
    // terminated.
    void answer(int result, const char* name) {
        char bytes[69] = {};
        std::memcpy(bytes, &result, 4);
        std::strncpy(bytes + 4, name, 64);
        receive(16012, nettest::Bytes(bytes, bytes + sizeof(bytes)));
    }
    CScriptMgr* scripts = nullptr;
    cCharacterCreateSceneV49* scene = nullptr;
};

TEST_F(CharacterCreationTest, ScriptRefreshesWalkTheStepsAndTheOtherKindsDoNothing) {
    EXPECT_EQ(scene->getStep(), cCharacterCreateSceneV49::noneStep);
    scene->setStep(cCharacterCreateSceneV49::Intro);
    EXPECT_FALSE(scripts->getBackKeyCallBack()) << "no Back handler before the strip";
    scene->refresh(static_cast<eVantorDataType>(3), nullptr);
    EXPECT_EQ(scene->getStep(), cCharacterCreateSceneV49::Intro);
    scene->refresh(static_cast<eVantorDataType>(47), nullptr);
    EXPECT_EQ(scene->getStep(), cCharacterCreateSceneV49::CardIn);
    scene->refresh(static_cast<eVantorDataType>(47), nullptr);
    EXPECT_EQ(scene->getStep(), cCharacterCreateSceneV49::CardSelect2) << "step 3 passes to 4 at once";
    EXPECT_TRUE(scripts->getBackKeyCallBack());
    // The end of the card animation, reported at this later step, must not set the scene back.
    scene->onAnimationEnd_cardin();
    EXPECT_EQ(scene->getStep(), cCharacterCreateSceneV49::CardSelect2);
    scene->SendCreateCharacter();
    EXPECT_EQ(scene->getStep(), cCharacterCreateSceneV49::wait4ServerConfirm);
    EXPECT_FALSE(scripts->getBackKeyCallBack());
}

TEST_F(CharacterCreationTest, TheCreationAnswerStoresTheNameOrShowsTheErrorAndShortBodiesAreDropped) {
    scene->SendCreateCharacter();
    answer(7, "nobody");
    EXPECT_TRUE(testprobe::tutorialCalls().commands.empty());
    EXPECT_EQ(scene->getStep(), cCharacterCreateSceneV49::wait4ServerConfirm) << "the script decides what follows";
    EXPECT_NE(global->getNickName(), "nobody");

    // The first byte makes the result read as 100, the success value, on a little-endian machine,
    // so only the length of 20 bytes can get this body dropped.
    char shortBody[20] = {100};
    receive(16012, nettest::Bytes(shortBody, shortBody + sizeof(shortBody)));
    EXPECT_TRUE(testprobe::tutorialCalls().commands.empty());

    answer(100, "Ada \xE2\x98\x85");
    ASSERT_EQ(testprobe::tutorialCalls().commands.size(), 1u);
    EXPECT_EQ(testprobe::tutorialCalls().commands[0], "<btn>CreateCharacter");
    EXPECT_EQ(global->getNickName(), "Ada \xE2\x98\x85");
}

TEST_F(CharacterCreationTest, TheCloseFadesToBlackThenGoesToTheLobby) {
    scene->setStep(cCharacterCreateSceneV49::Intro);
    scene->onCloseScript();
    gfx::Node* fade = scene->getChildByTag(cCharacterCreateSceneV49::kTagFade);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getOpacity(), 0);
    // EndScene is called by hand, so no frames of the fade have to run; it must take the fade node
    // away again.
    scene->EndScene();
    EXPECT_EQ(scene->getChildByTag(cCharacterCreateSceneV49::kTagFade), nullptr);
}

TEST(NicknameCheckTest, RefusalsComeInTheirOrder) {
    // Twelve characters of three bytes each, 36 bytes: that they pass shows that the limit of 12
    // counts characters, not bytes. The rows keep the pointer from c_str(), so this string has to
    // outlive them.
    const std::string twelveWide = "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85"
                                   "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85";
    // Several rows break more than one rule, and the expected text shows which check comes first.
    // "A" is too short, too wide and has a bad word result, yet gets mg4102; thirteen letters with
    // bad 2 get s1948. The order is empty, too short, too long or too wide, same name, words.
    struct Row {
        const char* text;
        // True for a change of name, where the current name is refused whatever its letter case;
        // false for creation, where it passes.
        bool change;
        bool tooWide;
        // Result of the word check: 0 passes, 1 and 2 both give s1974.
        int bad;
        const char* refusal;  ///< nullptr: refused without a message; "": passes
    } rows[] = {
        {"", false, false, 0, nullptr},
        {"A", false, true, 2, "mg4102"},           // length before width and words
        {"\xE2\x98\x85", false, false, 0, "mg4102"},  // one character of three bytes
        {"ABCDEFGHIJKLM", true, false, 2, "s1948"},   // 13 characters
        {twelveWide.c_str(), false, true, 0, "s1948"},
        {twelveWide.c_str(), false, false, 0, ""},
        {"current", true, false, 2, "gs1167"},        // the same name before the word check
        {"CURRENT", true, false, 0, "gs1167"},
        {"CURRENT", false, false, 0, ""},             // on creation the same text passes
        {"two words", false, false, 1, "s1974"},
        {"rude", false, false, 2, "s1974"},
        {"Ada", true, false, 0, ""},
    };
    for (const Row& r : rows) {
        const char* got = cNameInputPopup::refusalOf(r.text, r.change, "current", r.tooWide, r.bad);
        if (!r.refusal) {
            EXPECT_EQ(got, nullptr) << r.text;
        } else {
            ASSERT_NE(got, nullptr) << r.text;
            EXPECT_STREQ(got, r.refusal) << r.text;
        }
    }
}

TEST_F(CharacterCreationTest, TheCreationConfirmationSendsTheNicknameAndMovesTheSceneOn) {
    cNameInputConfirmPopup* confirm = cNameInputConfirmPopup::node();
    ASSERT_NE(confirm, nullptr);
    // The test's own reference keeps the popup alive through the press, whatever OnCommand does
    // with it.
    gfx::RefPtr<cNameInputConfirmPopup> keep(confirm);
    confirm->InitNameInputConfirm(false, "Zo\xC3\xAB", kMyUserNum, 31);
    confirm->OnCommand(confirm, const_cast<char*>("<btn>ok"));
    ASSERT_EQ(net->getSentMessages().size(), 1u);
    EXPECT_EQ(net->getSentMessages()[0].id, 9008);
    // 73 zero bytes: the user number at 0, the item at 4 and 65 bytes from 8 for the name. The
    // four name bytes are copied without a terminator because the rest is zero already.
    std::string expected(73, '\0');
    const int32_t user = kMyUserNum, item = 31;
    std::memcpy(&expected[0], &user, 4);
    std::memcpy(&expected[4], &item, 4);
    std::memcpy(&expected[8], "Zo\xC3\xAB", 4);
    EXPECT_EQ(body(net->getSentMessages()[0]), expected);
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>ok", ""}))
        << "the press, then the creation's own turn";

    gfx::test::stepFrame(0.35f);  // the screen's command delay
    net->clearSentMessages();
    cNameInputConfirmPopup* change = cNameInputConfirmPopup::node();
    gfx::RefPtr<cNameInputConfirmPopup> keepChange(change);
    change->InitNameInputConfirm(true, "Zed", 0, 0);
    change->OnCommand(change, const_cast<char*>("<btn>ok"));
    EXPECT_TRUE(net->getSentMessages().empty()) << "no change item row: nothing is sent";
}

class GreetingTest : public buildertest::BuilderFixture {
protected:
    // Builds the text field by hand, so that CheckInputGreeting reads the given text without any
    // typing. The raw pointer stays valid because kept holds a reference.
    cGreetingInputPopup* popupWith(const std::string& text) {
        cGreetingInputPopup* popup = cGreetingInputPopup::node();
        EXPECT_NE(popup, nullptr);
        CTextField* field = CTextField::create();
        field->setTrackNode(CTextFieldTTFExt::textFieldWithPlaceHolder("", gfx::Size(200, 40), 0, "", 20));
        field->setTitle(text.c_str());
        popup->setTextField(field);
        kept.push_back(gfx::RefPtr<cGreetingInputPopup>(popup));
        return popup;
    }
    std::vector<gfx::RefPtr<cGreetingInputPopup>> kept;
};

TEST_F(GreetingTest, TheGapIsTenSecondsAndTheGreetingTravelsWithItsLength) {
    global->setServerTime(1798761600);
    const int64_t start = global->getServerTime();
    std::string wide;
    for (int i = 0; i < 20; ++i) wide += "\xE3\x81\x82";
    ASSERT_TRUE(popupWith(wide)->CheckInputGreeting()) << "the first change after start-up passes";
    ASSERT_EQ(net->getSentMessages().size(), 1u);
    const cNet::SentMessage& sent = net->getSentMessages()[0];
    EXPECT_EQ(sent.id, 11016);
    // The length prefix is two bytes, low byte first, and counts the terminator: 20 characters of
    // 3 bytes are 60, plus 1 is 61, or 0x3D. The explicit 2 keeps the zero byte, at which a plain
    // C string would end.
    std::string expected("\x3D\x00", 2);
    expected += wide;
    expected += '\0';
    EXPECT_EQ(body(sent), expected);
    EXPECT_EQ(std::string(global->GetMyPlayerInfo()->UI.Greeting), wide);
    EXPECT_EQ(global->getLastChangeGreetingTime(), start);

    net->clearSentMessages();
    global->setLastChangeGreetingTime(global->getServerTime() - 10);
    EXPECT_FALSE(popupWith("hello there")->CheckInputGreeting()) << "exactly 10 seconds is refused";
    EXPECT_TRUE(net->getSentMessages().empty());
    global->setLastChangeGreetingTime(global->getServerTime() - 11);
    EXPECT_TRUE(popupWith("hello there")->CheckInputGreeting()) << "spaces are allowed";
    EXPECT_EQ(net->getSentMessages().size(), 1u);

    net->clearSentMessages();
    // A gap of a minute rules out the time check, so the refusal comes from the empty text.
    global->setLastChangeGreetingTime(global->getServerTime() - 60);
    EXPECT_FALSE(popupWith("")->CheckInputGreeting());
    EXPECT_TRUE(net->getSentMessages().empty());
}

// The true differences, minus and plus 2^64 - 1, do not fit in 64 signed bits. A wrapped
// subtraction would turn the second row's into -1 and refuse a change that has to pass; the first
// row's would become 1.
TEST_F(GreetingTest, TheGapOfChangeTimesAndClocksAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t clock, last;
        bool passes;
    } rows[] = {
        {"a last change at the top, a clock at the bottom", INT64_MIN, INT64_MAX, false},
        {"a last change at the bottom, a clock at the top", INT64_MAX, INT64_MIN, true},
    };
    for (const auto& row : rows) {
        global->setServerTime(row.clock);
        global->setLastChangeGreetingTime(row.last);
        EXPECT_EQ(row.passes, popupWith("hello")->CheckInputGreeting()) << row.name;
    }
}

}  // namespace
