// @file Tests of members bound late, through the real Lua interpreter: the string searches and text, the play
// action's init forms, stored switches and numbers, font fields read and written through their accessors, records
// under their listed names, the social and story accessor pairs, and the roll notice's values.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "NodeBindingFixture.h"
#include <tolua++.h>

#include "data/GlobalClientRecords.h"
#include "data/cFriendInfo.h"
#include "core/cGlobal.h"
#include "progress/AttendanceLayouts.h"
#include "progress/NoticeFixture.h"
#include "progress/cAttendanceEvent.h"
#include "progress/cEventFloatingButton.h"
#include "progress/cRollNoticeBox.h"
#include "platform/cViewPlayerCodePopup.h"
#include "room/cPlayBar.h"
#include "script/binding/lua_Gfx2d.h"
#include "social/cMailboxReceiveEffect.h"
#include "social/cNameInputPopup.h"
#include "story/CNetworkManager.h"
#include "text/StringTableFileRecords.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/CCScrollText.h"
#include "ui/JSONCREATOR.h"
#include "ui/Q7String.h"

namespace {

/// The nodes' fixture with a font file named by the global "fontPath".
class RemainingMembersBindingTest : public luatest::NodeBindingTest {
protected:
    // The base SetUp must run first, since it provides the `dir` and `L` used here. The inner
    // braces close the stream, so the four bytes are on disk before a script asks for the font.
    // Scripts get the bare name "face.ttf", not the full path.
    void SetUp() override {
        NodeBindingTest::SetUp();
        { std::ofstream(dir.file("face.ttf")) << "font"; }
        lua_pushstring(L, "face.ttf");
        lua_setglobal(L, "fontPath");
    }
};

}  // namespace

// In 'a/b.c/d.e' the slashes stand at 1 and 5 and the dots at 3 and 7. FindOneOf('.e') therefore
// gives 3, the dot, because it comes before the 'e' at 8, while ReverseFindString('.') gives 7. No
// match, nil and an empty reverse search give -1 and raise no error.
TEST_F(RemainingMembersBindingTest, StringSearchesAnswerByteIndexesOrMinusOne) {
    // ReverseFind takes a byte value and not a string, so the slash is passed as the number
    // string.byte gives. Both globals stay in the Lua state for the rows below.
    ASSERT_EQ(run("s = Q7String('a/b.c/d.e')\nslash = string.byte('/')"), "");
    const struct {
        const char* call;
        int expected;
    } rows[] = {
        {"s:Find('b.c')", 2},         {"s:Find('x')", -1},           {"s:Find(nil)", -1},
        {"s:ReverseFind(slash)", 5},  {"s:ReverseFind(0)", -1},      {"s:FindOneOf('.e')", 3},
        {"s:FindOneOf('xyz')", -1},   {"s:FindOneOf(nil)", -1},      {"s:ReverseFindString('.')", 7},
        {"s:ReverseFindString('a/')", 0}, {"s:ReverseFindString('')", -1}, {"s:ReverseFindString(nil)", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.call);
        // evalText hands back the result as text, so the expected index is turned into text too:
        // -1 has to come back as "-1".
        EXPECT_EQ(luatest::evalText(L, row.call), std::to_string(row.expected));
    }
    // The first assert shows that the searches left the string alone. After the write, 'dice' has
    // length 4 and 'ce' starts at index 2, so the methods work on the new text at once.
    ASSERT_EQ(run("assert(s.m_str == 'a/b.c/d.e')\ns.m_str = 'dice'\nassert(s:GetLength() == 4 and s:Find('ce') == 2)"),
              "");
    // Reading the native object behind the global shows that the assignment to m_str reached the
    // C++ string and did not merely shadow it on the Lua side.
    EXPECT_EQ(*global<Q7String>("s"), "dice");
}

TEST_F(RemainingMembersBindingTest, PlayActionsMadeWithNewAreInitialisedByEveryForm) {
    writeSpriteFile();
    CCQ7Sprite* sprite = CCQ7Sprite::spriteSceneWithFile("nodes.q7spr", 0);
    ASSERT_NE(sprite, nullptr);
    // The scene holds the sprite from here on, so the pointer given to Lua stays valid while the
    // rows below attach actions to it.
    scene->addChild(sprite);
    setGlobal("sprite", sprite, "CCQ7Sprite");
    // The expected index and duration depend on the sprite file written above. 'run' resolves to
    // scene 1 and gives the same 2.0 as asking for index 1. The unknown name 'missing' still
    // initialises, with index -1 and duration 0. Of the three odd types, 65536 fits an int and
    // passes unchanged, while -2^40 and 2^40 end up as INT_MIN and INT_MAX.
    const struct {
        const char* init;
        CCQ7Sprite::DrawingType type;
        int index;
        float duration;
    } rows[] = {
        {"initWithSprite(sprite, true)", CCQ7Sprite::kDrawingTypeScene, 0, 1.0f},
        {"initWithSheet(sprite, 1)", CCQ7Sprite::kDrawingTypeSheet, 1, 0.0f},
        {"initWithScene(sprite, 1, true)", CCQ7Sprite::kDrawingTypeScene, 1, 2.0f},
        {"initWithScene(sprite, 1, false)", CCQ7Sprite::kDrawingTypeScene, 1, 0.0f},
        {"initWithMultiScene(sprite, 0, true)", CCQ7Sprite::kDrawingTypeMultiScene, 0, 1.5f},
        {"initWithSceneName(sprite, 'run', true)", CCQ7Sprite::kDrawingTypeScene, 1, 2.0f},
        {"initWithSceneName(sprite, 'missing', true)", CCQ7Sprite::kDrawingTypeScene, -1, 0.0f},
        {"initWithMultiSceneName(sprite, 'main', true)", CCQ7Sprite::kDrawingTypeMultiScene, 0, 1.5f},
        // A number that names no drawing type is still a value of the type (none is read out of its range).
        {"initWithType(sprite, 65536, 0, true)", static_cast<CCQ7Sprite::DrawingType>(65536), 0, 0.0f},
        {"initWithType(sprite, -2^40, 0, true)", static_cast<CCQ7Sprite::DrawingType>(INT_MIN), 0, 0.0f},
        {"initWithType(sprite, 2^40, 0, true)", static_cast<CCQ7Sprite::DrawingType>(INT_MAX), 0, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.init);
        // A new action replaces the global for each row, so no state is left from the form tried
        // before. The assert inside the chunk turns a false return from the init call into an
        // error text, which fails the comparison with "".
        ASSERT_EQ(run(std::string("action = CCQ7ActPlay()\nassert(action:") + row.init + ")"), "");
        auto* action = global<CCQ7ActPlay>("action");
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->getDrawingType(), row.type);
        EXPECT_EQ(action->getDrawingIndex(), row.index);
        EXPECT_FLOAT_EQ(action->getDuration(), row.duration);
    }
    // Without a sprite the init forms must return false and not raise an error. An object made by
    // calling the class belongs to Lua's collector, so dropping the global and collecting destroys
    // the last action here, while the sprite still exists.
    EXPECT_EQ(run("local a = CCQ7ActPlay()\n"
                  "assert(not a:initWithSprite(nil, true) and not a:initWithSceneName(nil, 'run', true))\n"
                  "assert(not a:initWithMultiSceneName(nil, 'main', true) and not a:initWithSheet(nil, 0))\n"
                  "action = nil\ncollectgarbage()"),
              "");
}

TEST_F(RemainingMembersBindingTest, SwitchesAndNumbersKeepWhatScriptsSet) {
    // The token is built from a multi scene called 'token', so a file with a scene of that name
    // has to exist before the script runs.
    Q7SprWriter w;
    w.sheet(8, 8);
    w.multiScene("token", 1000);
    ASSERT_TRUE(w.write(dir.file("token.q7spr")));
    lua_pushstring(L, "token.q7spr");
    lua_setglobal(L, "tokenFile");
    // The lighten strength is a static value shared by the whole class, so it is remembered here
    // and put back once the checks are done.
    const float lighten = CCQ7Sprite::getStrongOfLightenEffect();
    // The first asserts pin the starting values: no lobby character, command 0 and no automatic
    // line add. A setter that did nothing would then show up in the checks that follow. The font's
    // two switches are crossed: one is set by method and read as a field, the other is set as a
    // field and read by method.
    ASSERT_EQ(run("token = CCQ7CharacterToken:simpleUI(tokenFile, 'token')\nassert(not token:getIsLobbyCharacter())\n"
                  "token:setIsLobbyCharacter(true)\n"
                  "item = CCQ7MenuItemSprite:new()\nassert(item:getCommandID() == 0)\nitem:setCommandID(42)\n"
                  "CCQ7Sprite:setStrongOfLightenEffect(0.25)\n"
                  "font = CCQ7FontEx:fontWithFile(fontPath, 24, 0)\n"
                  "assert(not font:GetEnableAutoLineAdd() and not font.m_bEnableAutoLineAdd)\n"
                  "font:SetEnableAutoLineAdd(true)\nfont.m_bVerticalGapAlign = true\n"
                  "assert(font:IsVerticalGapAlign() and font.m_bEnableAutoLineAdd)"),
              "");
    auto* token = global<CCQ7CharacterToken>("token");
    auto* item = global<CCQ7MenuItemSprite>("item");
    auto* font = global<CCQ7FontEx>("font");
    // The pointers are tested together before use, because a global that is missing would
    // otherwise be dereferenced below.
    ASSERT_TRUE(token && item && font);
    EXPECT_TRUE(token->getIsLobbyCharacter());
    EXPECT_EQ(item->getCommandID(), 42);
    EXPECT_FLOAT_EQ(CCQ7Sprite::getStrongOfLightenEffect(), 0.25f);
    EXPECT_TRUE(font->GetEnableAutoLineAdd());
    EXPECT_TRUE(font->IsVerticalGapAlign());
    CCQ7Sprite::setStrongOfLightenEffect(lighten);
    // An object made with :new() is not owned by the collector, so the script deletes it by hand.
    // This has to come after the last use of `item`, whose pointer is dangling from then on. The
    // constants are read from the class tables and need no instance.
    EXPECT_EQ(run("item:delete()\n"
                  "assert(CCQ7MenuItemSprite.ZORDER_CHILD_PROPERTIES == 1)\n"
                  "assert(cImgNumber.kTextAlignment_Justify == 3 and cImgNumber.kVertAlignment_None == 0)"),
              "");
}

TEST_F(RemainingMembersBindingTest, FontFieldsGoThroughTheirAccessors) {
    // The order of the assignments matters. The outline is switched on and confirmed first, so
    // that its later false value can only come from switching on the shadow. Setting the size to
    // 16 is checked through the scale it derives, 16 divided by the face size of the texture, and
    // not through the size alone.
    ASSERT_EQ(run("font = CCQ7FontEx:fontWithFile(fontPath, 32, 0)\nfont:setText('Roll')\n"
                  "assert(font.m_strText == 'Roll' and font.m_fontSize == 32 and font.m_oriFontSize == 32)\n"
                  "font.m_fontSize = 16\nassert(font.m_fontScale == 16 / font.m_textureFaceSize)\n"
                  "font.m_bEnableOutline = true\nassert(font.m_bEnableOutline)\n"
                  "font.m_bEnableShadow = true\nassert(not font.m_bEnableOutline)\n"
                  "font.m_layoutWidth = 80\nfont.m_layoutAlign = CCQ7Font.kTextAlignment_Right\n"
                  "font.m_layoutLineSpacing = 2\nfont.m_useWordBreak = false\nfont.m_isRelativeScale = true\n"
                  "assert(tolua.type(font.m_textColor) == 'gfx::Color4B' and font.m_target == nil)\n"
                  "assert(tolua.type(font.m_styleFont) == 'cStyleFont')\n"
                  "assert(font.m_styleFont.m_letterList.m_list ~= nil and font.m_styleFont.m_styleList.m_list ~= nil)"),
              "");
    // The native getters now confirm what the script stored through the fields, so a field that
    // only answered its own writes would fail here.
    auto* font = global<CCQ7FontEx>("font");
    ASSERT_NE(font, nullptr);
    EXPECT_FLOAT_EQ(font->getFontSize(), 16.0f);
    EXPECT_TRUE(font->isShadowEnabled());
    EXPECT_FALSE(font->isOutlineEnabled()) << "the setter keeps shadow and outline apart";
    EXPECT_FLOAT_EQ(font->getLayoutWidth(), 80.0f);
    EXPECT_EQ(font->getLayoutAlignment(), CCQ7Font::kTextAlignment_Right);
    EXPECT_FLOAT_EQ(font->getLayoutLineSpacing(), 2.0f);
    EXPECT_FALSE(font->getUseWordBreak());
    EXPECT_TRUE(font->getRelativeScale());
    // These fields have a getter but no setter in the binding, so assigning to them must raise an
    // error. That holds for m_target even though the value assigned, nil, is the one it already
    // has.
    const struct {
        const char* assignment;
    } readOnly[] = {{"font.m_strText = 'x'"}, {"font.m_fontScale = 2"}, {"font.m_layoutHeight = 1"},
                    {"font.m_oriFontSize = 1"}, {"font.m_target = nil"}};
    for (const auto& row : readOnly) {
        SCOPED_TRACE(row.assignment);
        EXPECT_NE(run(row.assignment), "") << "refused";
    }
    // The text is still the one set at the start, so the refused write to m_strText did not change
    // the font before it raised its error.
    EXPECT_EQ(font->getText(), "Roll");

    // Both defaults are class-wide and outlive this font. They are saved here and restored at the
    // end, so that fonts made by later tests do not start with low quality or the other encoding.
    const int quality = CCQ7Font::getDefaultFontQuality();
    const bool utf8 = CCQ7Font::getDefaultTextEncoding();
    // The encoding is flipped and not set to a fixed value, so the inequality checked below holds
    // whichever default was in force.
    ASSERT_EQ(run("CCQ7Font.s_defaultFontQuality = CCQ7Font.kFontQuality_Low\n"
                  "CCQ7Font.s_bDefaultTextEncodingIsUTF8 = not CCQ7Font.s_bDefaultTextEncodingIsUTF8\n"
                  "assert(CCQ7Font.s_defaultFontQuality == CCQ7Font.kFontQuality_Low)"),
              "");
    EXPECT_EQ(CCQ7Font::getDefaultFontQuality(), CCQ7Font::kFontQuality_Low);
    EXPECT_NE(CCQ7Font::getDefaultTextEncoding(), utf8);
    CCQ7Font::setDefaultFontQuality(quality);
    CCQ7Font::setDefaultTextEncoding(utf8);
}

TEST_F(RemainingMembersBindingTest, CountdownsHoldTheTextControlScriptsGiveThem) {
    // The countdown is a local that Lua knows by its address, so scripts may use the global only
    // while this test body runs.
    JSONCREATOR::timeObject countdown;
    setGlobal("countdown", &countdown, "timeObject");
    ASSERT_EQ(run("assert(countdown.textObject == nil)\n"
                  "countdown.textObject = CCQ7FontEx:fontWithFile(fontPath, 20, 0)\n"
                  "assert(tolua.type(countdown.textObject) == 'CCQ7FontEx')"),
              "");
    ASSERT_NE(countdown.getTextObject(), nullptr);
    // The count includes the reference of the autorelease pool, so it is 3 only as long as that
    // pool has not been drained since the script made the font.
    EXPECT_EQ(countdown.getTextObject()->getReferenceCount(), 3u) << "autoreleased, held and kept for the countdown";
    ASSERT_EQ(run("countdown.textObject = nil"), "");
    EXPECT_EQ(countdown.getTextObject(), nullptr);
}

// Lua's m_barLastPos and m_barLastDrawTime are stored inside the nested `barFade` record, as
// lastPosition and lastMove. The script's flat names therefore have to land in a member one level
// down.
TEST_F(RemainingMembersBindingTest, TheScrollBarsLastMoveGoesThroughItsAccessors) {
    gfx::Vec2 point(4.0f, -2.0f);
    setGlobal("point", &point, "gfx::Vec2");
    ASSERT_EQ(run("d = CCScrollText.ScrollData()\nd.m_barLastPos = point\n"
                  "assert(tolua.type(d.m_barLastDrawTime) == 'timeval')"),
              "");
    auto* data = global<CCScrollText::ScrollData>("d");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->barFade.lastPosition, point);
    // The touch time is filled from C++ and copied to the bar's time by the script. The values 5
    // and 6 differ, so a copy that lost or swapped seconds and microseconds would be noticed.
    data->lastTouchTime.tv_sec = 5;
    data->lastTouchTime.tv_usec = 6;
    ASSERT_EQ(run("d.m_barLastDrawTime = d.m_lastTouchTime"), "");
    EXPECT_EQ(data->barFade.lastMove.tv_sec, 5);
    EXPECT_EQ(data->barFade.lastMove.tv_usec, 6);
}

TEST_F(RemainingMembersBindingTest, ThePlayerCodeAndThePlayBarsChestRequestKeepWhatScriptsSet) {
    // The folder comes first because the two layouts are written inside it. Each file holds one
    // multi scene, and the popup and the bar can be made only after the search path below leads to
    // them.
    std::filesystem::create_directories(dir.file("spr"));
    for (const auto& [file, scene] : {std::pair<const char*, const char*>{"find_friend.q7spr", "PlayerCode"},
                                      {"SelectChannel.q7spr", "SelectChannel"}}) {
        Q7SprWriter w;
        w.sheet(8, 8);
        w.multiScene(scene, 1000);
        ASSERT_TRUE(w.write(dir.file(std::string("spr/") + file)));
    }
    Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 0, 0);
    gfx::RefPtr<cPlayBar> bar(cPlayBar::create());
    ASSERT_TRUE(bar);
    setGlobal("bar", bar.get(), "cPlayBar");
    // The code passed to node() is read back before it is replaced, so this covers the constructor
    // argument, the getter and the setter. The flag is likewise seen as false before it is set.
    ASSERT_EQ(run("code = cViewPlayerCodePopup:node(Q7String('AB12'))\nassert(code:getMyFindCode() == 'AB12')\n"
                  "code:setMyFindCode('CD34')\n"
                  "assert(not bar:getChestFullReqFlag())\nbar:setChestFullReqFlag(true)"),
              "");
    auto* code = global<cViewPlayerCodePopup>("code");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->getCode(), "CD34") << "the code the copy command copies";
    EXPECT_TRUE(bar->getChestFullReqFlag());
}

TEST_F(RemainingMembersBindingTest, RecordsAreFilledUnderTheirListedNames) {
    // Lua numbers are doubles, so the two 64-bit date fields below are assigned through this
    // helper instead of plain numbers.
    lua_register(L, "int64", luatest::makeInt64);
    _stAttendanceEvent attendance;
    _stTermAttendanceEvent term;
    // The term record starts with a count and two rewards, so that the Clear() at the end has
    // something to empty.
    term.totalCount = 5;
    term.rewardTable = {7, 8};
    _ChatInfo chat;
    _st_MailBoxReceviEffectInfo effect;
    setGlobal("attendance", &attendance, "stAttendanceEvent");
    setGlobal("term", &term, "stTermAttendanceEvent");
    setGlobal("chat", &chat, "ChatInfo");
    setGlobal("effect", &effect, "st_MailBoxReceviEffectInfo");
    gfx::Vec2 point(12.0f, -3.0f);
    setGlobal("point", &point, "gfx::Vec2");
    // The braces zero the record. The script's last assert relies on this: the colour flags and
    // rotatey, which it does not set, have to read as false and 0.
    _convertStringStyle style{};
    setGlobal("style", &style, "convertStringStyle");
    ASSERT_EQ(run("attendance.attendType = 67\nattendance.attendGroupId = 2\nattendance.attendCount = 9\n"
                  "attendance.leftResetDay = 3\nattendance.attendResetDate = int64(500)\n"
                  "attendance.nextResetTime = int64(1100)\n"
                  "assert(term.rewardTable ~= nil)\n"
                  "chat.chat = 'hello'\nchat.isMyChat = true\nchat.kind = 4\n"
                  "effect.m_start = point\neffect.m_end = point\nassert(effect.m_pDelegate == nil)\n"
                  "style.nAlign = 2\nstyle.nValign = 5\nstyle.bOutlineColor = true\nstyle.Outlineoffset = 1.5\n"
                  "style.bRotate = true\nstyle.rotatex = -30\nstyle.rotatez = 45\nstyle.fovy = 60\n"
                  "assert(not style.bColor and not style.bShadowColor and style.rotatey == 0)"),
              "");
    // Several script names differ from the native ones: attendGroupId is firstValue, attendCount
    // is secondValue and nextResetTime is finalValue. Each field got its own number, so two names
    // bound to each other's member would be caught.
    EXPECT_EQ(attendance.kind, 67);
    EXPECT_EQ(attendance.firstValue, 2);
    EXPECT_EQ(attendance.secondValue, 9);
    EXPECT_EQ(attendance.reserved, 3);
    EXPECT_EQ(attendance.reserved64, 500);
    EXPECT_EQ(attendance.finalValue, 1100);
    EXPECT_EQ(chat.text, "hello");
    EXPECT_TRUE(chat.isMine);
    EXPECT_EQ(chat.chatKind, 4);
    EXPECT_EQ(effect.m_start, point);
    EXPECT_EQ(effect.m_end, point);
    EXPECT_EQ(style.halign, 2);
    EXPECT_EQ(style.valign, 5);
    // The script assigns true, and the record keeps the flag as the number 1, which is why these
    // are compared as integers.
    EXPECT_EQ(style.outlineFlag, 1);
    EXPECT_FLOAT_EQ(style.outlineWidth, 1.5f);
    EXPECT_EQ(style.rotateFlag, 1);
    EXPECT_EQ(style.rotateX, -30);
    EXPECT_EQ(style.rotateZ, 45);
    EXPECT_FLOAT_EQ(style.fov, 60.0f);
    // Clear() does not mean zero for both records: the attendance record goes back to -1 in the
    // members checked, while the term record ends with a count of 0 and no rewards.
    ASSERT_EQ(run("attendance:Clear()\nterm:Clear()"), "");
    EXPECT_EQ(attendance.kind, -1);
    EXPECT_EQ(attendance.finalValue, -1);
    EXPECT_EQ(term.totalCount, 0);
    EXPECT_TRUE(term.rewardTable.empty());
}

TEST_F(RemainingMembersBindingTest, AccessorPairsOfTheSocialAndStoryClassesStoreAndAnswer) {
    // The nested records are filled from C++ through the references their getters return. The
    // script then passes them to another friend, so the values 3 and 2 make the trip through
    // getter and setter.
    cFriendInfo other;
    other.getEmblemInfo().Mark = 3;
    other.getObserveInfo().iRoomNum = 2;
    setGlobal("other", &other, "cFriendInfo");
    // The braced list has no terminator, so sizeof gives 5, the size the script expects in
    // m_iTotSize.
    const char bytes[] = {1, 2, 3, 4, 5};
    STORYMODE::CPacketQueue packet(bytes, sizeof bytes, 30023);
    setGlobal("packet", &packet, "STORYMODE::CPacketQueue");
    gfx::RefPtr<cEventFloatingButton> button(cEventFloatingButton::create());
    setGlobal("button", button.get(), "cEventFloatingButton");
    ASSERT_EQ(run("friend = cFriendInfo()\nfriend:setFacebookID('fb-7')\nfriend:setFacebookNickName('Roller')\n"
                  "assert(friend:getFacebookID() == 'fb-7' and friend:getFacebookNickName() == 'Roller')\n"
                  "friend:setEmblemInfo(other:getEmblemInfo())\nfriend:setObserveInfo(other:getObserveInfo())\n"
                  "assert(friend:getEmblemInfo().Mark == 3)\n"
                  "assert(packet.m_iSignal == 30023 and packet.m_iTotSize == 5)\n"
                  "assert(button:getSmartPackageID() == -1)\n"
                  "input = cNameInputPopup:node()\ninput:setIsNameChange(true)\ninput:setUserNum(4)\n"
                  "input:setItemInfoUID(70009)\ninput:setPlayerName('dicer')\n"
                  "confirm = cNameInputConfirmPopup:node()\nconfirm:setPlayerName('roller')\n"
                  "confirm:setIsNameChange(true)\nconfirm:setUserNum(2)\nconfirm:setItemInfoUID(5)"),
              "");
    auto* input = global<cNameInputPopup>("input");
    auto* confirm = global<cNameInputConfirmPopup>("confirm");
    ASSERT_TRUE(input && confirm);
    EXPECT_TRUE(input->getIsNameChange());
    EXPECT_EQ(input->getUserNum(), 4);
    EXPECT_EQ(input->getItemInfoUID(), 70009);
    EXPECT_EQ(input->getPlayerName(), "dicer");
    // The script's setPlayerName lands in what C++ calls the nickname on this popup, unlike the
    // input popup, where getPlayerName answers it.
    EXPECT_EQ(confirm->getNickname(), "roller") << "the name the confirmation sends";
    EXPECT_TRUE(confirm->getIsNameChange());
    EXPECT_EQ(confirm->getUserNum(), 2);
    EXPECT_EQ(confirm->getItemInfoUID(), 5);
    auto* made = global<cFriendInfo>("friend");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getObserveInfo().iRoomNum, 2);
    // `friend` was made by calling the class, so the collector destroys it here. The pointer in
    // `made` must not be used after this chunk.
    EXPECT_EQ(run("assert(button:getShopSeq() ~= nil)\nfriend = nil\ncollectgarbage()"), "");
    for (const char* name : {"pDoubleConnectionMessageBox", "pWithDrawalRollbackMessageBox", "pWithDrawal2MessageBox"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run(std::string("assert(cConnectionMessageBox.") + name + " == nil)"), "") << "none shown";
        // `friend` is nil by now, so the value assigned is nil. The error therefore comes from the
        // member having no setter and not from a value of the wrong type.
        EXPECT_NE(run(std::string("cConnectionMessageBox.") + name + " = friend"), "") << "read-only";
    }
}

namespace {

class RemainingNoticeBindingTest : public noticetest::NoticeFixture {
protected:
    // The notice fixture is set up first and the Lua state after it, with only the standard
    // libraries and this binding opened. TearDown runs the other way round.
    void SetUp() override {
        NoticeFixture::SetUp();
        L = luaL_newstate();
        luaL_openlibs(L);
        ASSERT_EQ(1, tolua_Gfx2d_open(L));
    }
    void TearDown() override {
        // The state is closed first, while the notices and popups its globals point to still
        // exist. The notices go next, before the base fixture takes down what they were shown on.
        lua_close(L);
        cRollNoticeBox::ClearRollNoticeBox();
        NoticeFixture::TearDown();
    }
    lua_State* L = nullptr;
};

}  // namespace

TEST_F(RemainingNoticeBindingTest, TheNoticeValuesAndSlideAreReadThroughTheirGetters) {
    // Notices are reached through static calls and can be left from earlier, so they are cleared
    // to make sure that the box returned below is the one made here.
    cRollNoticeBox::ClearRollNoticeBox();
    cRollNoticeBox* box = cRollNoticeBox::ShowNoticeBox("short", 1, nullptr, 11, 22);
    ASSERT_NE(box, nullptr);
    tolua_pushusertype(L, box, "cRollNoticeBox");
    lua_setglobal(L, "box");
    // The slide's values are handed over as globals instead of constants written into the script.
    // Both sides of the script's == then come from the same native value, so an exact comparison
    // is fine.
    lua_pushnumber(L, box->getSlideDuration());
    lua_setglobal(L, "duration");
    lua_pushnumber(L, box->getSlideTargetX());
    lua_setglobal(L, "target");
    EXPECT_EQ(luatest::runChunk(L, "assert(box.m_iData1 == 11 and box.m_iData2 == 22)\n"
                                   "assert(box.m_moveTime == duration and box.m_movePos == target)"),
              "");
    for (const char* assignment : {"box.m_iData1 = 1", "box.m_iData2 = 1", "box.m_moveTime = 1", "box.m_movePos = 1"}) {
        EXPECT_NE(luatest::runChunk(L, assignment), "") << assignment << " is read-only";
    }
    EXPECT_EQ(box->getValue(), 11);
    ASSERT_TRUE(box->isRunning());
    ASSERT_EQ(luatest::runChunk(L, "box:onExit()"), "");
    EXPECT_FALSE(box->isRunning());
    // The script's onExit left the box stopped although it is still attached. Entering it again
    // restores the state that its removal in TearDown starts from.
    box->onEnter();
}

TEST_F(RemainingNoticeBindingTest, AScriptTakesTheAttendancePopupOffTheStageAndBack) {
    // The popup is built from this layout, so the file must be written before initPop runs. The
    // server time is set beforehand too: the record's finalValue of 1100 then lies 100 ahead of
    // the clock.
    ASSERT_TRUE(writeSpr("spr/pop_daily_bonus.q7spr", attendancetest::DailyBonus()));
    cSingleton<cGlobal>::sharedClass()->setServerTime(1000);
    _stAttendanceEvent record;
    record.kind = cAttendanceEvent::kKind28Days;
    record.firstValue = 1;
    record.secondValue = 3;
    record.finalValue = 1100;
    cAttendanceEvent* popup = cAttendanceEvent::node();
    ASSERT_TRUE(popup->initPop(record, false));
    // Adding the popup to a running parent enters it. The onExit and onEnter called from Lua then
    // switch that state off and on without detaching the popup.
    popups()->addChild(popup);
    ASSERT_TRUE(popup->isRunning());
    tolua_pushusertype(L, popup, "cAttendanceEvent");
    lua_setglobal(L, "popup");
    ASSERT_EQ(luatest::runChunk(L, "popup:onExit()"), "");
    EXPECT_FALSE(popup->isRunning());
    ASSERT_EQ(luatest::runChunk(L, "popup:onEnter()"), "");
    EXPECT_TRUE(popup->isRunning());
}
