// @file Tests of the character token on its pedestal, the in-game name plate, profile photos with their fallbacks,
// chance-card names and the arrow animations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "clan/cClanManager.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Sprite.h"
#include "ingame/board/cDiceObject.h"
#include "items/cCardInfoScene.h"
#include "ui/cProfileScene.h"
#include "net/CUrlImageLayer.h"
#include "support/PictureBytes.h"
#include "text/cUtil.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

// Drives cUtil's builders with small sprite files and table rows that the tests write for
// themselves, then inspects the node tree each call leaves behind. tokenFiles lays down the token
// and pedestal data, seat puts a player into the shared room, and tint reads the pedestal's colour
// override back. Files and rows have to exist before the cUtil call that uses them, and several
// tests depend on their absence first, so the order of steps inside a test matters. The call trace
// and the room outlive a single test, which is why TearDown clears both.
class CharacterTokenTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        cCallTrace::setEnabled(true);
    }
    void TearDown() override {
        cCallTrace::reset();
        cSingleton<cRoom>::purgeSharedClass();
        UtilTablesFixture::TearDown();
    }
    /// The two base files (a "Prop" token with its slots, the pedestal "Board_100" with a "tcv" track), the token
    /// sprite of character 5 ("charspr/tok5.q7spr") and card item 50001 of that character.
    void tokenFiles() {
        // Both base files get the same contents, so the expected geometry holds whichever of the
        // two a call opens.
        for (const char* file : {"charspr/Base.q7spr", "charspr/Base_lobby.q7spr"}) {
            Q7SprWriter w;
            w.sheet(32, 16);
            w.scene("stand", 500).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
            // The four script numbers read as left, top, right and bottom with y pointing up. The
            // 200 x 100 scene is therefore split into a token half (x 0 to 100) and a prop half (x
            // 100 to 200), and its width is what later forces the scale of 0.5.
            auto& prop = w.multiScene("Prop", 1000);
            prop.bound(0, {0, 0}, {200, 100});
            prop.track("<layer>token", 4).setScript("", 0, 100, 100, 0);
            prop.track("<layer>prop", 4).setScript("", 100, 100, 200, 0);
            prop.track("<_layer>token", 4).setScript("", 0, 100, 100, 0);
            prop.track("<_layer>prop", 4).setScript("", 100, 100, 200, 0);
            auto& board = w.multiScene("Board_100", 1000);
            board.bound(0, {0, 0}, {50, 20});
            // The track must carry the name "tcv", because tint looks it up by that name to find
            // the colour override.
            board.track("tcv", 1).scene = 0;
            // A failed ASSERT returns from this helper only; the calling test runs on with the
            // files that were written so far. The helper must also stay void, since ASSERT macros
            // expand to a plain return.
            ASSERT_TRUE(writeSpr(file, w));
        }
        ASSERT_TRUE(writeScenes("charspr/tok5.q7spr", {{"Idle", {10, 10}}}));
        _CharacterData row{};
        row.index = 5;
        row.characterType = 5;
        // std::string::copy writes no terminator. The zero left by row{} in the last byte ends the
        // text, so the size passed has to stay one below the field's.
        std::string("tok5.q7spr").copy(row.tokenSprName, sizeof(row.tokenSprName) - 1);
        std::string("tok5.q7spr").copy(row.LobbySprName, sizeof(row.LobbySprName) - 1);
        tables->m_mapCharacterData[5] = row;
        // Links card 50001 to character 5, so calls that take an item id arrive at the same token
        // sprite as calls that take the character id.
        loadItems({Item(50001, 2, 5)});
    }
    // Gives null when there is no token or no pedestal, so callers assert on the result before
    // reading flags or colour from it.
    static const XOverrideInfo* tint(CCQ7CharacterToken* token) {
        CCQ7Sprite* pedestal = token ? token->getPropSpr() : nullptr;
        return pedestal ? pedestal->aniGetOverrideTrackInfo(pedestal->aniGetTrackNo("tcv")) : nullptr;
    }
    // Fills one seat of the shared room and hands back the room's own record for it. The equipped
    // card is fixed at 50001, so a test needs that item row loaded before it builds anything that
    // looks the card up. The nickname must stay well below 64 characters, because its terminator
    // comes from the zeroes of user{}.
    static cPlayer* seat(int index, int64_t uid, const char* nickname) {
        USERINFO user{};
        user.userUID = uid;
        std::string(nickname).copy(user.NickName, 64);
        user.stCharInfo.itemInfoUID = 50001;
        user.stCharInfo.nUpgradeLevel = 7;
        PLAYSTATE state{};
        cRoom* room = cSingleton<cRoom>::sharedClass();
        room->SetPlayerInfo(index, &user, &state, nullptr);
        return room->GetPlayerInfo(index);
    }
};

TEST_F(CharacterTokenTest, TokensStandOnATintedPedestal) {
    tokenFiles();
    const struct {
        int tokenType;
        int propType;
        bool tinted;
        gfx::Color3B colour;
        bool childSlot;
    } rows[] = {
        {1, 2, true, {40, 120, 255}, false},
        {1, 0, true, {230, 66, 49}, false},   // prop type 0 takes the first colour
        {1, 6, true, {70, 255, 255}, false},
        {1, 7, false, {0, 0, 0}, false},      // no colour of its own
        {2, 2, false, {0, 0, 0}, false},      // colours are for token type 1 only
        {0, 2, false, {0, 0, 0}, true},
    };
    for (const auto& row : rows) {
        CCQ7CharacterToken* token = cUtil::getCharacterToken(5, 3, 0, 0, row.tokenType, row.propType, "Idle", true);
        ASSERT_NE(token, nullptr) << row.tokenType << "/" << row.propType;
        ASSERT_NE(token->getTokenSpr(), nullptr);
        EXPECT_EQ(token->getTokenSpr()->getFileName(), "charspr/tok5.q7spr");
        ASSERT_NE(token->getPropSpr(), nullptr);
        EXPECT_EQ(token->getPropSpr()->getMultiSceneName(), "Board_100");
        EXPECT_EQ(token->getChildSlot(), row.childSlot);
        EXPECT_FALSE(token->isPlaying()) << "the token comes stopped";
        const XOverrideInfo* info = tint(token);
        // The override record exists for untinted rows too; what separates them is the
        // XOVERRIDE_COLOR flag, so the colour fields are compared only where the flag is expected.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ((info->flags & XOVERRIDE_COLOR) != 0, row.tinted) << row.tokenType << "/" << row.propType;
        if (row.tinted) {
            EXPECT_EQ(info->color.r, row.colour.r);
            EXPECT_EQ(info->color.g, row.colour.g);
            EXPECT_EQ(info->color.b, row.colour.b);
            EXPECT_EQ(info->color.a, 255);
        }
    }
}

TEST_F(CharacterTokenTest, AddingATokenReplacesTheOldOneAndFitsIt) {
    tokenFiles();
    gfx::Node* layer = target();
    CCQ7CharacterToken* first = cUtil::addCharacterToken(layer, 50001, 3, 0, 0, true, 1, 1, "Idle");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(layer->getChildByTag(600), first);
    gfx::Node* root = first->getUINode();
    ASSERT_NE(root, nullptr);
    // The fit takes the smaller ratio: min(100 / 200, 100 / 100) = 0.5. The root is then centred
    // at (50, 50).
    EXPECT_FLOAT_EQ(root->getScaleX(), 0.5f) << "200 x 100 into 100 x 100";
    EXPECT_FLOAT_EQ(root->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(root->getPositionY(), 50.0f);

    // From this call on, first is no longer a child of the layer, so the test does not touch it
    // again. Passing false for the fit keeps the scale at 1 although the 200 wide scene is broader
    // than the layer.
    CCQ7CharacterToken* second = cUtil::addCharacterToken(layer, 50001, 3, 0, 0, false, 1, 1, "Idle");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(second->getUINode()->getScaleX(), 1.0f) << "without fit only x is set";
    EXPECT_FLOAT_EQ(second->getUINode()->getPositionX(), 50.0f);

    // Null does not mean that nothing changed: the call also clears tag 600, so a caller that
    // wants to keep the earlier token must check the item id beforehand.
    EXPECT_EQ(cUtil::addCharacterToken(layer, 59999, 3, 0, 0, true, 1, 1, "Idle"), nullptr) << "no item row";
    EXPECT_EQ(layer->getChildByTag(600), nullptr) << "the old token is gone all the same";

    // The in-game variant takes a seat number instead of an item id and reads the card from the
    // room, so the seat has to be filled first.
    seat(2, 77, "Ann");
    CCQ7CharacterToken* inGame = cUtil::addInGameCharacterToken(layer, 2, 4);
    ASSERT_NE(inGame, nullptr);
    EXPECT_EQ(cUtil::addInGameCharacterToken(layer, 4, 4), nullptr) << "seats 0..3 only";
    // This overload works from a bare user record; no seat is filled for it, and the seat number
    // passed next to it decides the pedestal colour.
    USERINFO user{};
    user.stCharInfo.itemInfoUID = 50001;
    CCQ7CharacterToken* fromRecord = cUtil::getInGameCharacterToken(&user, 1, "Idle");
    ASSERT_NE(fromRecord, nullptr);
    ASSERT_NE(tint(fromRecord), nullptr);
    // Prop type 2 is (40, 120, 255). A blue of 255 rules out the first colour, whose blue is 49,
    // but would not tell type 2 from type 6, whose blue is 255 as well.
    EXPECT_EQ(tint(fromRecord)->color.b, 255) << "seat 1: prop type 2";
    EXPECT_EQ(cUtil::getCharacterToken(5, 1, 0, 0, 1, 1, "Idle", true) != nullptr, true);
}

TEST_F(CharacterTokenTest, TheNamePlateShowsTheNicknameInThePlayersColour) {
    // The brackets around the placeholder show that only ##USERNAME## is replaced and the rest of
    // the text survives: "Ann" becomes "[Ann]".
    loadTexts({{"plateName", "[##USERNAME##]"}});
    loadItems({Item(50001, 2, 5)});  // the equipped card's item row
    Q7SprWriter w;
    w.sheet(32, 16);
    auto& plate = w.multiScene("Name", 1000);
    plate.bound(0, {0, 0}, {200, 50});
    plate.track("<text>Name", 4).setScript("plateName", 0, 50, 150, 0);
    // The card slot spans x 150 to 200 and y 0 to 50, so the card view placed in it is expected to
    // be 50 x 50.
    plate.track("<layer>card", 4).setScript("", 150, 50, 200, 0);
    plate.track("<layer>DotAnimation", 4).setScript("", 0, 10, 10, 0);
    // This scene bears the same name as the slot above it; the looping dots sprite that ends up in
    // the slot is checked at the end of the test.
    w.multiScene("DotAnimation", 1000).bound(0, {0, 0}, {10, 10});
    ASSERT_TRUE(writeSpr("spr/ingame_name.q7spr", w));

    gfx::Node* layer = target();
    // Has to run before seat 1 is filled: a seat without a player must add no plate at all, not an
    // empty one.
    cUtil::AddGameUINameWindow(layer, "spr/ingame_name.q7spr", 1);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "an empty seat";
    cPlayer* player = seat(1, 77, "Ann");
    cUtil::AddGameUINameWindow(layer, "spr/ingame_name.q7spr", 1);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* ui = dynamic_cast<CCQ7UILayerEx*>(layer->getChildren().front());
    ASSERT_NE(ui, nullptr);
    auto* name = dynamic_cast<CCQ7Font*>(ui->getControl("<text>Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->getText().c_str(), "[Ann]");
    const gfx::Color3B colours[] = {{255, 145, 150}, {158, 200, 255}, {255, 230, 148},
                                    {148, 255, 148}, {255, 184, 228}, {144, 230, 255}};
    // The index is the player's colour as the room reports it, not the seat number, so the check
    // does not depend on how the room hands out colours. The table has six entries, so the colour
    // must lie in 0 to 5.
    const gfx::Color3B& expected = colours[player->GetPlayerColor()];
    EXPECT_EQ(name->getTextColor().r, expected.r);
    EXPECT_EQ(name->getTextColor().g, expected.g);
    EXPECT_EQ(name->getTextColor().b, expected.b);
    gfx::Node* card = ui->getControl("<layer>card");
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->getChildrenCount(), 1u);
    auto* view = dynamic_cast<cCardInfoScene*>(card->getChildren().front());
    ASSERT_NE(view, nullptr) << "the card view of the equipped card";
    EXPECT_EQ(view->getItemInfoUid(), 50001);
    EXPECT_EQ(view->getContentSize(), card->getContentSize());
    gfx::Node* dots = ui->getControl("<layer>DotAnimation");
    ASSERT_NE(dots, nullptr);
    ASSERT_EQ(dots->getChildrenCount(), 1u);
    EXPECT_TRUE(dynamic_cast<CCQ7Sprite*>(dots->getChildren().front())->aniGetPlayLoop());
}

TEST_F(CharacterTokenTest, PhotosAndTheirFallbacks) {
    gfx::Node* layer = target();
    CUrlImageLayer* photo = cUtil::AddUserPhoto(layer, "owner", "ab");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getParent(), layer);
    EXPECT_FLOAT_EQ(photo->getTargetSize().width, 100.0f);
    EXPECT_FLOAT_EQ(photo->getAnchorPoint().x, 0.0f);

    // Without a friend the gift picture is stretched to the layer; with one its small picture is asked for.
    ASSERT_TRUE(writeScenes("spr/lobby_gift.q7spr", {{"katrina", {50, 25}}}));
    gfx::Node* mail = target();
    auto* gift = dynamic_cast<CCQ7Sprite*>(cUtil::AddMailUserPhotoWithInt64(mail, 31));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getMultiSceneName(), "katrina");
    // Each axis is stretched by itself, without keeping the proportions: 100 / 50 = 2 across and
    // 100 / 25 = 4 up.
    EXPECT_FLOAT_EQ(gift->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(gift->getScaleY(), 4.0f);
    // The friend is registered only after the gift check, because its presence switches the result
    // from the gift picture to a photo. The friend map is keyed by the user id as decimal text, so
    // user 31 goes under "31".
    cFriendInfo* info = new cFriendInfo();
    info->setUserUID(31);
    info->setSnsUID("sns31");
    (*cSingleton<cGlobal>::sharedClass()->getFriendData())["31"] = info;
    // A fresh layer is used, so no child from the gift call can affect the result.
    auto* friendPhoto = dynamic_cast<CUrlImageLayer*>(cUtil::AddMailUserPhotoWithString(target(), 31));
    ASSERT_NE(friendPhoto, nullptr);
    EXPECT_EQ(friendPhoto->getOwner(), "sns31");
    EXPECT_EQ(cUtil::AddMailUserPhotoWithString(target(), 0), nullptr);

    // The pending inviter: a profile when known, else the blue default picture.
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Sets the inviter that the following calls look up. No bookmark exists for 555 yet, so they
    // take the path of the default picture.
    global->setFriendInviteUID(555);
    // Must come before the PNG is written, since it covers the case where neither a profile nor a
    // default picture can be had.
    EXPECT_EQ(cUtil::SetProfileForFriendInvite(target(), false), nullptr) << "no default picture file";
    ASSERT_TRUE(writeFile("DefaultPictureBlue.png", testsupport::PngBytes(50, 50)));
    gfx::Node* invite = target();
    auto* picture = dynamic_cast<gfx::Sprite*>(cUtil::SetProfileForFriendInvite(invite, false));
    ASSERT_NE(picture, nullptr);
    // The 50 x 50 picture is scaled to the 100 wide layer: 100 / 50 = 2.
    EXPECT_FLOAT_EQ(picture->getScaleX(), 2.0f);
    cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
    // The user id in the record and the key in the bookmark map must both be 555, the pending
    // inviter's id.
    bookmark->getInfo()->friendUserUID = 555;
    bookmark->getInfo()->friendType = 3;
    (*global->getBookMarkFriend())[555] = bookmark;
    EXPECT_EQ(dynamic_cast<cProfileScene*>(cUtil::SetProfileForFriendInvite(target(), false)), nullptr)
        << "relation 3 is not known";
    // The map holds this same pointer, so changing the relation here is seen by the next call
    // without registering the bookmark again.
    bookmark->getInfo()->friendType = 4;
    auto* profile = dynamic_cast<cProfileScene*>(cUtil::SetProfileForFriendInvite(target(), false));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getUserUid(), 555);
    EXPECT_EQ(profile->getBuildCount(), 1) << "built from the bookmark";
}

TEST_F(CharacterTokenTest, ChanceCardNames) {
    loadTexts({{"s1892", "Two"}, {"s1893", "Three"}, {"s1894", "Four"}, {"s1891", "Escape"}});
    // Types 18 and 0 stand for ids without a name and must give an empty string. Type 7 gives the
    // general "Escape" here only because no map rows have been added yet.
    const std::pair<int, const char*> rows[] = {{16, "Two"}, {17, "Three"}, {20, "Four"}, {7, "Escape"}, {18, ""}, {0, ""}};
    for (const auto& row : rows) EXPECT_EQ(cUtil::getChanceCardName(row.first), row.second) << row.first;

    // Type 7 names the escape-island card of the chosen map, or of the room's map inside a room.
    addMapRow(3, "Rimeva card", "ChanceCard_Rimeva");
    addMapRow(5, "Space card", "ChanceCard_Space");
    cRoom* room = cRoom::sharedClass();
    room->setSelectMapKind(3, false);
    EXPECT_EQ(cUtil::getChanceCardName(7), "Rimeva card");
    // With a room number and key set, the room's own map counts and the selected map 3 is passed
    // over.
    room->getRoomInfo()->RoomNum = 1;
    room->getRoomInfo()->nUniqueKey = 1;
    room->getRoomInfo()->mapKind = 5;
    EXPECT_EQ(cUtil::getChanceCardName(7), "Space card");
    // Map 3 is still selected and still has a row, yet the answer is the general text: a room map
    // without a row does not fall back to the selected map.
    room->getRoomInfo()->mapKind = 4;
    EXPECT_EQ(cUtil::getChanceCardName(7), "Escape") << "a map without a row";
}

TEST_F(CharacterTokenTest, ArrowsPlayOverTheirDelayAndHideAfterwards) {
    Q7SprWriter image;
    image.sheet(32, 16);
    image.multiScene("arrow", 1000).bound(0, {0, 0}, {10, 20});
    ASSERT_TRUE(writeSpr("spr/image.q7spr", image));
    Q7SprWriter w;
    w.sheet(32, 16);
    auto& ui = w.multiScene("screen", 1000);
    ui.bound(0, {0, 0}, {200, 100});
    ui.track("<layer>arrowSlot", 4).setScript("", 0, 40, 40, 0);
    ui.track("<layer>okBtn", 4).setScript("", 100, 40, 140, 0);
    ASSERT_TRUE(writeSpr("spr/screen.q7spr", w));
    CCQ7UILayerEx* screen = CCQ7UILayerEx::simpleUI("spr/screen.q7spr", "screen");
    ASSERT_NE(screen, nullptr);
    lobby()->addChild(screen);

    // The arrow is created hidden under the given tag; updateAniArrow later finds it by slot name
    // and tag, so both calls must use the same pair.
    cUtil::setAniArrow(screen, "<layer>arrowSlot", "arrow", 44);
    auto* arrow = dynamic_cast<CCQ7Sprite*>(screen->getControl("<layer>arrowSlot")->getChildByTag(44));
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->isVisible());
    // The 10 x 20 arrow fills the 40 x 40 slot on each axis: 40 / 10 = 4 and 40 / 20 = 2.
    EXPECT_FLOAT_EQ(arrow->getScaleX(), 4.0f);
    EXPECT_FLOAT_EQ(arrow->getScaleY(), 2.0f);
    cUtil::setAniArrow(target(), "<layer>arrowSlot", "arrow", 45);  // not an extended layer: nothing

    gfx::Node* button = screen->getControl("<layer>okBtn");
    // Starting the arrow also hides the button named in the second argument, so the two are never
    // shown together at this point.
    cUtil::updateAniArrow(screen, "<layer>okBtn", "<layer>arrowSlot", nullptr, 0.5f, 44);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(arrow->isVisible());
    // The speed is the length divided by the delay, less 0.2. With a length of 1 and a delay of
    // 0.5 that is 2 - 0.2 = 1.8, a little slower than needed to finish within the delay.
    EXPECT_FLOAT_EQ(arrow->aniGetSpeed(), arrow->aniGetLength() / 0.5f - 0.2f);
    step(0.3f);
    EXPECT_TRUE(arrow->isVisible());
    // The steps add up to 0.3 + 0.4 = 0.7 s, past the delay of 0.5 s, while the first step alone
    // stayed below it.
    step(0.4f);
    EXPECT_FALSE(arrow->isVisible()) << "hidden after the delay";
}


TEST_F(CharacterTokenTest, TwoDecorativeDiceLandApartAndReportTheEnd) {
    q7spr::AseMesh die;
    die.name = "die";
    die.vertices = {{-10, 0, -10}, {10, 20, 10}};
    ASSERT_TRUE(writeFile("model/Dice_Default.ASE", q7spr::aseText(0, 10, 30, 160, {die})));
    CCQ7ClippingLayer* clip = CCQ7ClippingLayer::create();
    ASSERT_NE(clip, nullptr);
    clip->initClippingRect(gfx::Rect(0, 0, 200, 100));
    lobby()->addChild(clip);
    int done = 0;
    // Landing points and faces vary from throw to throw, so the checks are ranges repeated over
    // twenty throws. Only the first throw gets a callback; the others pass an empty function,
    // which must be accepted.
    for (int round = 0; round < 20; ++round) {
        cUtil::RunThrowDice(clip, 10001, 3, round == 0 ? std::function<void()>([&done] { ++done; }) : nullptr);
        ASSERT_EQ(clip->getChildrenCount(), 1u) << "the last throw replaces the one before";
        gfx::Node* window = clip->getChildByTag(672);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getLocalZOrder(), 2009);
        EXPECT_FLOAT_EQ(window->getContentSize().width, 250.0f);
        EXPECT_FLOAT_EQ(window->getPositionX(), 100.0f);
        EXPECT_FLOAT_EQ(window->getPositionY(), 50.0f);
        ASSERT_EQ(window->getChildrenCount(), 2u);
        auto* behind = dynamic_cast<cDiceObject*>(window->getChildren().at(0));
        auto* front = dynamic_cast<cDiceObject*>(window->getChildren().at(1));
        ASSERT_TRUE(behind && front);
        // Children are drawn in list order, so the die with the higher y has to come first. Equal
        // heights are allowed.
        EXPECT_GE(behind->getLandingPoint().y, front->getLandingPoint().y) << "the higher landing is drawn behind";
        for (cDiceObject* die : {behind, front}) {
            EXPECT_EQ(die->getDiceItem(), 10001);
            EXPECT_EQ(die->getLevel(), 3);
            EXPECT_EQ(die->getMaxLevel(), 9);
            EXPECT_TRUE(die->getEffectOn());
            EXPECT_FLOAT_EQ(die->getScaleX(), 1.25f);
            EXPECT_GE(die->getFace(), 1);
            EXPECT_LE(die->getFace(), 6);
        }
        // Drawing order says nothing about rolling order, so the dice are told apart by duration.
        // The shorter roll belongs to the first die; the second one takes 0.15 s longer.
        cDiceObject* first = behind->getRollDuration() < front->getRollDuration() ? behind : front;
        cDiceObject* second = first == behind ? front : behind;
        EXPECT_FLOAT_EQ(second->getRollDuration() - first->getRollDuration(), 0.15f);
        const gfx::Vec2 a = first->getTarget();
        const gfx::Vec2 b = second->getTarget();
        EXPECT_TRUE(a.x >= 0 && a.x <= 50 && a.y >= -30 && a.y <= -10) << a.x << "," << a.y;
        // The second die is aimed relative to the first, at most 25 across and 10 up or down. With
        // the first at (50, -10), the second may go as far as (75, 0).
        EXPECT_TRUE(b.x - a.x >= -25 && b.x - a.x <= 25 && b.y - a.y >= -10 && b.y - a.y <= 10) << b.x << "," << b.y;
        if (round == 0) {
            // The start position has to be read before any time passes, since the dice move from
            // the first step on.
            EXPECT_FLOAT_EQ(first->getPositionX(), 155.0f) << "the dice start outside the window";
            EXPECT_FLOAT_EQ(first->getPositionY(), -82.5f);
            step(2.9f);  // the second die rolls 0.15 + 0.9 s
            EXPECT_EQ(done, 0);
            // The end is due at 0.15 + 0.9 + 2 = 3.05 s. After 2.9 s it must not have been
            // reported, and after 3.2 s exactly once.
            step(0.3f);
            EXPECT_EQ(done, 1) << "2 s after the second die's roll";
        }
    }
    // Without a layer the call must simply return; reaching the end of the test is the check.
    cUtil::RunThrowDice(nullptr, 10001, 3, nullptr);
}

}  // namespace
