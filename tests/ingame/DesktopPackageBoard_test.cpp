// @file The desktop package's game-scene art read by the real classes: blocks that stand where their tiles are,
// tokens on their pedestal, bought cities' structures that stay on their tiles, HUDs with the controls the HUD
// fills, and the won and lost banners.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "ControllerFixture.h"
#include "data/cDataFileManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/scene/CGameEndPopup.h"
#include "support/TestPaths.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cImgNumber.h"

using namespace ingame_test;

namespace {

class DesktopPackageBoardTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        Q7FileUtils::addSearchPath((std::string(testsupport::sourceDir()) + "/host/package/").c_str(), 0, 0);
        // The start-up's default UI font (which the package holds) and text encoding.
        fontName = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = "font/tovi.ttf";
        utf8 = CCQ7Font::getDefaultTextEncoding();
        CCQ7Font::setDefaultTextEncoding(true);
        strings = gStrTable;
        ASSERT_TRUE(table.load("Data/ADD_ALL_EX"));
        gStrTable = &table;
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
    }
    void TearDown() override {
        gStrTable = strings;
        CCQ7UILayer::s_defaultFontName = fontName;
        CCQ7Font::setDefaultTextEncoding(utf8);
        Q7FileUtils::ClearSearchPath();
        ControllerFixture::TearDown();
    }

    cStringTable table;
    cStringTable* strings = nullptr;
    std::string fontName;
    bool utf8 = false;
};

// A block's tile multi-scene measures its tile alone: the block is placed at the tile's corner, and the
// tokens stand on its centre. Measured by the design size, every block stood at the board's origin.
TEST_F(DesktopPackageBoardTest, EveryBlockTileMeasuresItsOwnPlaceOnTheRing) {
    std::set<std::pair<float, float>> corners;
    for (int block = 0; block < 32; ++block) {
        char name[16];
        std::snprintf(name, sizeof name, "block_%02d", block);
        gfx::RefPtr<CCQ7SpriteACT> tile(CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameBoardBlockBase.q7spr", name));
        ASSERT_TRUE(tile) << name;
        gfx::Rect rect;
        ASSERT_TRUE(tile->aniGetBoundingRect(rect, false)) << name;
        EXPECT_EQ(76.0f, rect.size.width) << name;
        EXPECT_EQ(46.0f, rect.size.height) << name;
        corners.insert({rect.origin.x, rect.origin.y});
    }
    EXPECT_EQ(32u, corners.size());
}

// The game token is a frame with the token's and the pedestal's slots; the pedestal's scene comes from the
// pedestal table by level. Without the frame file there was no token; with an empty scene name, no pedestal.
TEST_F(DesktopPackageBoardTest, AGameTokenStandsOnItsPedestal) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    ASSERT_TRUE(tables->LoadCharacterBoardResource("Data/CharacterBoard.dat"));
    gfx::RefPtr<CCQ7CharacterToken> token(cUtil::getCharacterToken(0, 0, 0, 0, 1, 2, "token_idle", true));
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->getTokenSpr());
    EXPECT_TRUE(token->getPropSpr());
}

// A bought city's structures stand on its tile, in the owner's colour, and stay there when the block is lifted
// (a token arriving) and set down again: their place on the block comes from each structure's build entry.
// Without it the lift moved them to the board's corner, and a city with land only showed no mark.
TEST_F(DesktopPackageBoardTest, AStructureStaysOnItsTileWhenTheBlockIsLiftedAndSetDown) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    ASSERT_TRUE(tables->LoadRgnInfoClient(0));
    using Build = void (CObjectBlock::*)(int, CMessengerObject*, int, int);
    const struct {
        const char* name;
        int tag;  // above the block's lower depth
        Build build;
    } cases[] = {{"land", 4, nullptr}, {"villa", 7, &CObjectBlock::BLOCK_BUILD_VILLA},
                 {"building", 6, &CObjectBlock::BLOCK_BUILD_BUILDING}, {"hotel", 5, &CObjectBlock::BLOCK_BUILD_HOTEL}};
    constexpr int kColour = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A board in the running scene, so that the lift's actions run.
        gfx::RefPtr<gfx::Node> board(gfx::Node::create());
        gfx::Director::getInstance()->getRunningScene()->addChild(board.get());
        gfx::RefPtr<CObjectBlock> block(CObjectBlock::createBlock(0, 7));
        ASSERT_TRUE(block);
        block->setDepths(1067, 1097, 1067, 1085);  // the depths the board gives block 7
        board->addChild(block.get(), 34);
        block->BLOCK_INIT(0, nullptr);
        if (c.build)
            (block.get()->*c.build)(0, nullptr, kColour, 4);
        else
            block->BLOCK_BUILD_LAND(0, nullptr, kColour, 4, 0);
        auto* built = dynamic_cast<CCQ7SpriteACT*>(board->getChildByTag(1067 + c.tag));
        ASSERT_TRUE(built);
        EXPECT_EQ(kColour, block->getOwnerColor());
        // On the tile: the block's corner is its position, the tile 76 x 46.
        const gfx::Vec2 corner = block->getPosition();
        const gfx::Vec2 placed = built->getPosition();
        EXPECT_GT(placed.x, corner.x);
        EXPECT_LT(placed.x, corner.x + 76.0f);
        EXPECT_GT(placed.y, corner.y);
        EXPECT_LT(placed.y, corner.y + 46.0f);
        block->BLOCK_UP(0, nullptr, false, 0.1f, true);
        advance(400);
        // Lifted with the block: straight up from its place.
        EXPECT_FLOAT_EQ(placed.x, built->getPosition().x);
        EXPECT_GT(built->getPosition().y, placed.y);
        EXPECT_LT(built->getPosition().y, placed.y + 46.0f);
        block->BLOCK_POS_ORIGIN(0, nullptr, 0.1f);
        advance(400);
        EXPECT_FLOAT_EQ(placed.x, built->getPosition().x);
        EXPECT_FLOAT_EQ(placed.y, built->getPosition().y);
        board->removeFromParent();
    }
}

// Each seat's HUD holds the controls the HUD writes: the name text and the two money numbers (their
// digits from the package's digit file).
TEST_F(DesktopPackageBoardTest, EachHudHoldsTheNameAndMoneyControlsTheHudFills) {
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string scene = "hud_" + std::to_string(slot);
        gfx::RefPtr<CCQ7PopupX> hud(CCQ7PopupX::simplePopup("spr/hud.q7spr", scene.c_str(), false, 1));
        ASSERT_TRUE(hud) << scene;
        EXPECT_TRUE(dynamic_cast<CCQ7Font*>(hud->getControl("<_text>playerName"))) << scene;
        for (const char* money : {"<_imgNum>asset", "<_imgNum>totalAsset"}) {
            cImgNumber* number = hud->getControlAsImgNumber(money);
            ASSERT_TRUE(number) << scene << " " << money;
            ASSERT_TRUE(number->SetNumber(Q7String("1,250_000"), 1.0f, true, cImgNumber::kAlignLeft,
                                          cImgNumber::kAlignMiddle, nullptr, false));
            EXPECT_EQ(9u, number->getChildrenCount()) << scene << " " << money;
        }
    }
}

// The game-end banner of a game ended by its last turn, won and lost: built from the package, with the text
// control for the finish's text, and long enough that the result follows after it (a one-second banner was
// cut at once by the result).
TEST_F(DesktopPackageBoardTest, TheWonAndLostBannersShowTheFinishBeforeTheResult) {
    for (bool won : {true, false}) {
        gfx::RefPtr<CGameEndPopup> banner(CGameEndPopup::simplePopup(static_cast<EFinishType>(7), won));
        ASSERT_TRUE(banner) << won;
        EXPECT_GE(banner->aniGetLength(), 2.0f) << won;
        EXPECT_TRUE(dynamic_cast<CCQ7Font*>(banner->getControl("<text>Tourism"))) << won;
    }
    // The finish's text the banner writes there.
    EXPECT_NE("mg4800", std::string(table.getText("mg4800").c_str()));
}

}  // namespace
