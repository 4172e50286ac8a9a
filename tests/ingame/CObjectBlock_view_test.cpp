// Tests of the block's look from its authored scene: tile, printed name, anchors, labels, centre queries, the
// lift and return of its parts, the owner frame, the status marks and the structure sprites (resorts, UFO,
// recolouring, carrot, night look).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "data/cDataFileManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Sprite.h"
#include "host/render/Q7XSprAni.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/BoardReceipt.h"
#include "ingame/board/CObjectBomb.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/board/INGAME_DATA.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7UILayer.h"

namespace {

using namespace ingame_test;

/// Client block rows set directly.
class BlockRows : public cDataFileManager {
public:
    // The row is value-initialised and copied with one byte less than the buffer, so a longer name
    // is cut but stays zero-terminated. The threshold is both the map key and a field of the row,
    // and the two must agree. A second call with the same threshold replaces the first row.
    void multipleRow(int threshold, const char* file, const char* scene) {
        _MULTIPLE_EFFECT_DATA row{};
        row.iMultiple = threshold;
        std::strncpy(row.strFileName, file, sizeof(row.strFileName) - 1);
        std::strncpy(row.strMultiSceneName, scene, sizeof(row.strMultiSceneName) - 1);
        m_mapMultipleEffect[threshold] = row;
    }
    // Fields that have no parameter here stay zero. In the style columns the text "0" means that
    // there is no style, which is how the tests switch off a printed name or a multiplier label.
    void add(int block, const char* activity, const char* scene, const char* label, int landmark,
             const char* toll, const char* multiple) {
        _RGNINFO_CLIENT row{};
        row.iRgnNo = block;
        std::strncpy(row.strActivityMultiScene, activity, sizeof(row.strActivityMultiScene) - 1);
        std::strncpy(row.strBlockMultiScene, scene, sizeof(row.strBlockMultiScene) - 1);
        std::strncpy(row.strBlockNameScene, label, sizeof(row.strBlockNameScene) - 1);
        row.iLandMarkIndex = landmark;
        std::strncpy(row.toll, toll, sizeof(row.toll) - 1);
        std::strncpy(row.multiple, multiple, sizeof(row.multiple) - 1);
        m_mapRgnInfoClient[block] = row;
    }
};

/// A block that records its alarms and multiplier effects.
class ViewBlock : public CObjectBlock {
public:
    // Index and map kind are set before init() so that init() already sees them. The block comes
    // back autoreleased, so the caller has to take a reference; makeBlock does this with a RefPtr.
    static ViewBlock* make(int mapKind, int index) {
        auto* block = new ViewBlock();
        block->m_nBlockIndex = index;
        block->m_nMapKind = mapKind;
        block->init();
        block->autorelease();
        return block;
    }
    // Records the alarm without calling the base, so no real alarm is raised and the log holds
    // just delay, alarm number and duration. The status mark test reads "alarm 0,37,4000" from it.
    void BLOCK_ALARM(int delayMs, CMessengerObject*, int alarm, int ms) override {
        log.push_back("alarm " + std::to_string(delayMs) + "," + std::to_string(alarm) + "," + std::to_string(ms));
    }
    // The call is logged in either case, but the real effect runs only when realMultiple is set.
    // Label tests can therefore count the calls without effect sprites appearing on the block. The
    // delay is not part of the log text.
    void BLOCK_MULTIPLE_EFFECT(int delayMs, CMessengerObject* sender, int pending, int multiple) override {
        log.push_back("multiple " + std::to_string(pending) + "," + std::to_string(multiple));
        if (realMultiple) CObjectBlock::BLOCK_MULTIPLE_EFFECT(delayMs, sender, pending, multiple);
    }
    // Logs first and then runs the real method, so the festival mark is still handled as usual.
    // The logged delay is what the Olympic delete test checks.
    void BLOCK_OPEN_FESTIVAL(int delayMs, CMessengerObject* sender) override {
        log.push_back("festival " + std::to_string(delayMs));
        CObjectBlock::BLOCK_OPEN_FESTIVAL(delayMs, sender);
    }
    // Off by default. The multiplier effect test turns it on, and turns it off again while frames
    // pass, so that the periodic refresh cannot replace the effect under test.
    bool realMultiple = false;
    std::vector<std::string> log;
};

// The rectangle is given as left, top, right, bottom with y pointing up, so top is the larger
// value. For "5, 30, 25, 20" the lower left corner is (5, 20), and that corner is what the land
// anchor is checked against.
q7spr::Track& viewScript(q7spr::MultiScene& m, const std::string& name, const std::string& text, int l = 0, int t = 0,
                     int r = 0, int b = 0) {
    return m.track(name, 4).setScript(text, l, t, r, b);
}

// Each test gets a fresh temporary folder with small sprite files, its own client rows and a
// running scene that holds the board. Tests send block telegrams with delay 0 to act at once, or
// with a delay followed by frames() to check the posted path, then inspect the children of the
// board and the block.
class BlockViewTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        // The board must hang in a running scene, otherwise its actions and sprite animations
        // would not move on when the tests advance time.
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running.get());
        running->addChild(board.get());
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        // The search path has to be in place before a block is made, because blocks ask for their
        // files by relative names such as "spr/GameEffectReceipt.q7spr".
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        // Needs the map tables that the base SetUp loaded, since the name of one raise scene is
        // worked out from the position type of block 5.
        writeFiles();
        {
            std::ofstream font(dir.path() + "/tovi.ttf");
            font << "font";
        }
        // The default font is a static shared by the whole program, so the old value is kept for
        // TearDown. The file written above holds the word "font" and no glyph data.
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        // Block 5 (side 0) and the corner block 8 have rows; block 6's styles are no scene names.
        rows.add(5, "Act", "Block_05", "Name_05", 1, "TollStyle", "MultiStyle");
        // The corner has a printed name in its row and "0" as its multiplier style. This lets one
        // test show that a corner ignores the name and that "0" gives no label.
        rows.add(8, "Act", "Block_05", "Name_05", 1, "TollStyle", "0");
        rows.add(10, "Act", "Block_05", "0", 1, "TollStyle", "MultiStyle");
        // The global is pointed at a member of this fixture. It has to be put back before the
        // fixture is destroyed, or later code would read through a dangling pointer.
        saved = gDataFileMan;
        gDataFileMan = &rows;
    }
    void TearDown() override {
        // Blocks leave the board and drop their references while the test rows are still
        // installed, so anything a block does on removal still finds the rows it was built from.
        for (auto& block : made) block->removeFromParent();
        made.clear();
        gDataFileMan = saved;
        CCQ7UILayer::s_defaultFontName = savedFont;
        board->removeFromParent();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }

    // Builds the smallest scenes that still have the names, tracks and lengths the blocks look
    // for. The lengths matter: the frame counts in the tests are chosen to fall just before or
    // just after them.
    void writeFiles() {
        Q7SprWriter base;
        base.sheet(8, 8).sheet(8, 8).sheet(8, 8);
        // Tracks refer to scenes by their zero-based position in the file, not by name. In this
        // file "dot" is 0, "tower" is 1 and "tower2" is 2, so adding a scene in front of them
        // would shift the numbers used below.
        base.scene("dot", 500).cell(0, 0, 8, 8, -1, 0);
        auto& act = base.multiScene("Act", 1000);
        // A "<linkBound>" applies to the effect tracks that follow it until the next one. This
        // first one, in front of the activity, gives the activity its origin at (10, 0), which the
        // centre test adds.
        viewScript(act, "<linkBound>", "", 10, 40, 70, 0);
        viewScript(act, "<activity>", "activity_Idle,*,ms,Idle");
        viewScript(act, "<linkBound>", "", 5, 30, 25, 20);
        viewScript(act, "<effect>Land", "effectStart,*,ms,Fx\nKeepEffect,*,ms,Fx");
        viewScript(act, "<linkBound>", "", 30, 35, 40, 25);
        // Villa has start, keep and end lines, Land has no end and Hotel has just the keep line.
        // Hotel also has no bound of its own and stands after the Villa bound.
        viewScript(act, "<effect>Villa", "effectStart,*,ms,Fx\nKeepEffect,*,ms,Fx\nEffectEnd,*,ms,Fx");
        viewScript(act, "<effect>Hotel", "KeepEffect,*,ms,Fx");
        viewScript(act, "<linkBound>", "", 12, 14, 16, 8);
        viewScript(act, "<effect>Character", "effectStart,*,ms,Fx");
        viewScript(act, "<linkBound>", "", 20, 10, 60, 2);
        // The line names no scene. The track is here for its rectangle (20, 10, 60, 2), whose
        // centre is ((20 + 60) / 2, (10 + 2) / 2) = (40, 6), the place of the toll label.
        viewScript(act, "<effect>Money", "effectStart,0");
        viewScript(act, "<effect>Multi", "effectStart,0");
        viewScript(act, "<linkBound>", "", 0, 50, 60, 0);
        viewScript(act, "<effect>Select", "KeepEffect,*,ms,Fx");
        viewScript(act, "<effect>LandMark", "KeepEffect,*,ms,Base\nEffectStart,*,ms,Fx");
        // The mark is built from "Mark" and its digit from "Fx". The digit is placed by the "num"
        // rectangle that "Mark" carries, so the two scenes have to be changed together.
        viewScript(act, "<effect>Buff_Sickness", "KeepEffect,*,ms,Mark\nNumber,*,ms,Fx");
        viewScript(act, "<effect>Buff_BlackOut", "KeepEffect,*,ms,Mark");
        viewScript(act, "<effect>Olympic", "effectStart,*,ms,Fx\nKeepEffect,*,ms,Fx");
        viewScript(act, "<effect>BigFestival", "effectStart,*,ms,Fx");
        auto& idle = base.multiScene("Idle", 1000);
        idle.bound(0, {0, 0}, {60, 40});
        idle.track("t", 1).scene = 0;
        auto& tile = base.multiScene("Block_05", 1000);
        // The tile's bound starts at (100, 200) and not at zero, so code that forgot to take the
        // origin off would put the tile far away from the block. Its size is 60 by 40, the same as
        // the idle activity.
        tile.bound(0, {100, 200}, {160, 240});
        tile.track("t", 1).scene = 0;
        base.multiScene("Block_05_after", 1000).track("t", 1).scene = 0;
        base.multiScene("Fx", 100).track("t", 1).scene = 0;
        auto& mark = base.multiScene("Mark", 100);
        mark.track("t", 1).scene = 0;
        // Lower left corner (4, 5), the position expected for the countdown number in the status
        // mark test.
        viewScript(mark, "num", "", 4, 9, 8, 5);
        base.multiScene("Base", 100).track("base tower", 1).scene = 1;
        base.multiScene("Base_1", 100).track("base tower", 1).scene = 1;  // the next sheet
        // The last value, 2, is the frame of the roof layer. The recolouring test expects this
        // frame moved on by 32 for each colour step, so colour 2 gives 2 + 2 * 32 = 66.
        base.scene("tower", 500).layer("base roof").keys.push_back(q7spr::Key{0, 0, 0, 0, 1, 0, 1, 1, 2});
        base.scene("tower2", 500);
        ASSERT_TRUE(base.write(dir.path() + "/spr/GameBoardBlockBase.q7spr"));

        Q7SprWriter names;
        names.sheet(8, 8);
        names.scene("Name_05", 500).cell(0, 0, 8, 8, -1, 0);
        ASSERT_TRUE(names.write(dir.path() + "/spr/img_font_ingame.q7spr"));

        Q7SprWriter status;
        status.sheet(8, 8);
        // The tracks can name scene 0 before that scene is added below, because the index is a
        // plain number and the file is written at the end.
        for (const char* name : {"sickness_1_a", "sickness_1_b", "sickness_1_c", "UFO_1"})
            status.multiScene(name, 200).track("t", 1).scene = 0;
        status.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        ASSERT_TRUE(status.write(dir.path() + "/spr/GameEffectBlackOut.q7spr"));

        Q7SprWriter resort;
        resort.sheet(8, 8);
        resort.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // The "tcv" track is what makes a resort scene recolourable. "2_b_1" below has a plain
        // track instead, so the recolouring lookup has to give up on it and the sprite must come
        // from a file made for the colour.
        for (const char* name : {"2_a_3", "2_b_3", "2_c_3"}) resort.multiScene(name, 200).track("tcv", 1).scene = 0;
        resort.multiScene("2_b_1", 200).track("plain", 1).scene = 0;  // no colour track
        ASSERT_TRUE(resort.write(dir.path() + "/spr/GameStructResort.q7spr"));
        Q7SprWriter resort4;
        resort4.sheet(8, 8);
        resort4.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // The same scene name as in the shared resort file. The test therefore tells the two apart
        // by file name and not by scene name.
        resort4.multiScene("2_b_1", 200).track("t", 1).scene = 0;
        ASSERT_TRUE(resort4.write(dir.path() + "/spr/GameStructResort4.q7spr"));

        Q7SprWriter tower;
        tower.sheet(8, 8);
        tower.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        for (const char* name : {"1_a_2", "1_b", "1_c", "carrot_idle1", "chan_t_carrot1"})
            tower.multiScene(name, 200).track("tcv", 1).scene = 0;
        auto& document = tower.multiScene("document_1", 200);
        document.track("<scene>document", 1).scene = 0;
        // Three stamps, so that with two of them filled one is left visible and both outcomes are
        // seen in a single document.
        for (const char* stamp : {"<scene>stamp1", "<scene>stamp2", "<scene>stamp3"}) document.track(stamp, 1).scene = 0;
        ASSERT_TRUE(tower.write(dir.path() + "/spr/GameStructSealTower.q7spr"));

        Q7SprWriter night;
        night.sheet(8, 8);
        night.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // These scenes last 300 ms. The night look test waits 20 frames, 400 ms, for the layers to
        // end and the landmark to be rebuilt.
        for (const char* name : {"Block_1_B", "Block_1_T", "01_Start_Text"}) night.multiScene(name, 300).track("t", 1).scene = 0;
        ASSERT_TRUE(night.write(dir.path() + "/spr/GameStructLandMark.q7spr"));

        Q7SprWriter sell;
        sell.sheet(8, 8);
        sell.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        for (const char* name : {"Select", "SelectComplete"}) {
            auto& marker = sell.multiScene(name, 300);
            marker.bound(0, {0, 0}, {80, 40});
            marker.track("<scene>bg", 1).scene = 0;
            // The price is a text track with its own rectangle, so that the marker can find it as
            // a font control under "<_text>money" and fade it on its own.
            marker.track("<_text>money", 4).setScript("0", 0, 30, 80, 10);
            marker.track("<_text>SelectComplete", 4).setScript("done", 0, 40, 80, 30);
        }
        ASSERT_TRUE(sell.write(dir.path() + "/spr/GameWinMustSellEffect.q7spr"));

        Q7SprWriter box;
        box.sheet(8, 8);
        box.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // This is scene 1, lasting 200 ms, and the four tracks below use it. The first bankruptcy
        // warning thus ends after 200 ms, and the test looks for the loop after 300 ms.
        box.scene("long", 200).cell(0, 0, 8, 8, -1, 0);
        auto& line = box.multiScene("Line0", 300);
        for (const char* name : {"<scene>bg", "<scene>bigwin", "<scene>Bankrupt", "<scene>Bankrupt_loop"})
            line.track(name, 1).scene = 1;
        viewScript(line, "<layer>homeskill", "", 0, 20, 20, 0);
        ASSERT_TRUE(box.write(dir.path() + "/spr/GameEffectbigwin.q7spr"));

        Q7SprWriter receipt;
        receipt.sheet(8, 8);
        receipt.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        auto& card = receipt.multiScene("Block", 300);
        for (const char* name : {"<scene>shadow_1", "<scene>shadow_2", "<scene>shadow_3", "<scene>shadow_4"})
            card.track(name, 1).scene = 0;
        // "1_1" is the slot for a single structure, "2_1" and "2_2" are the slots for a pair, and
        // a resort has its own. The receipt test checks that a pair leaves "1_1" empty.
        for (const char* name : {"<_layer>1_1", "<_layer>2_1", "<_layer>2_2", "<_layer>resort"})
            viewScript(card, name, "", 0, 20, 20, 0);
        ASSERT_TRUE(receipt.write(dir.path() + "/spr/GameEffectReceipt.q7spr"));

        // The corners: arrival 0.2 s, leaving 0.3 s, occupied and idle loops.
        const char* corners[][2] = {{"GameEffectIsland", "island_"}, {"GameEffectOlympic", "Olympic_"},
                                    {"GameEffectWorldTour", "spaceship_"}};
        for (auto& corner : corners) {
            Q7SprWriter fx;
            fx.sheet(8, 8);
            fx.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
            // Indexed by state, in the order of the letters: 0 is "a" arrival, 1 is "b" occupied,
            // 2 is "c" leaving and 3 is "d" idle. GetSpecialBlockEffectState() answers with the
            // same numbers.
            const unsigned lengths[] = {200, 400, 300, 400};
            for (int state = 0; state < 4; ++state)
                for (const char* part : {"_front", "_back"})
                    fx.multiScene(std::string(corner[1]) + char('a' + state) + part, lengths[state]).track("t", 1).scene = 0;
            ASSERT_TRUE(fx.write(dir.path() + "/spr/" + corner[0] + ".q7spr"));
        }
        Q7SprWriter warning;
        warning.sheet(8, 8);
        warning.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        for (const char* name : {"Eft_Arrow_01", "Eft_Laser_01", "Eft_Block_Red_01", "Tolls", "Money"})
            warning.multiScene(name, 600).track("t", 1).scene = 0;
        ASSERT_TRUE(warning.write(dir.path() + "/spr/GameEffectBlockWarning.q7spr"));
        // The same content is written under a second name, because the warning sprites and the
        // toll sprites are looked up in different files. Their 600 ms length sets the waiting
        // times in both tests.
        ASSERT_TRUE(warning.write(dir.path() + "/spr/GameEffectPassMoney.q7spr"));

        Q7SprWriter bomb;
        bomb.sheet(8, 8);
        bomb.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        auto& obj = bomb.multiScene("bombObj", 100);
        // The bomb's script names its three phases. With the lengths below, entry takes 300 ms,
        // one idle loop 200 ms and the exit 400 ms.
        viewScript(obj, "<activity>", "activity_In,*,ms,In\nactivity_Idle,*,ms,Idle\nactivity_Out,*,ms,Out");
        bomb.multiScene("In", 300).track("t", 1).scene = 0;
        bomb.multiScene("Idle", 200).track("t", 1).scene = 0;
        bomb.multiScene("Out", 400).track("t", 1).scene = 0;
        bomb.multiScene("In_msg", 100).track("t", 1).scene = 0;
        ASSERT_TRUE(bomb.write(dir.path() + "/spr/specialstage_bomb.q7spr"));

        Q7SprWriter raise;
        raise.sheet(8, 8);
        raise.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        auto& upBack = raise.multiScene("LB_up_back", 100);
        // The last argument is a time in milliseconds. The block starts to rise at 200 and is up
        // at 700, so the rise takes 500 ms; "land_down" gives the 300 ms of the return.
        upBack.track("land_start", 4).setScript("", 0, 0, 0, 0, 200);
        upBack.track("land_up", 4).setScript("", 0, 0, 0, 0, 700);
        raise.multiScene("LB_end", 100).track("land_down", 4).setScript("", 0, 0, 0, 0, 300);
        std::string letter;
        // The scenes of the raise are named by a letter that depends on the block's position type.
        // Asking the real function keeps the file in step with the map data for block 5.
        GetRaiseEffectAlphabetWithPosType(INGAME::DATA::GetMapRgnInfo()->GetPosType(5), 0, letter);
        for (const char* suffix : {"_up_back", "_idle", "_up_top", "_end"})
            raise.multiScene(letter + suffix, 400).track("t", 1).scene = 0;
        ASSERT_TRUE(raise.write(dir.path() + "/spr/GameRaiseBlock.q7spr"));

        Q7SprWriter multi;
        multi.sheet(8, 8);
        multi.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        for (const char* name : {"Multi_1", "Block_Monopoly1", "Block_Start1"}) multi.multiScene(name, 500).track("t", 1).scene = 0;
        ASSERT_TRUE(multi.write(dir.path() + "/spr/GameEffectMonopoly.q7spr"));
    }

    // Depths are 230 for the lower layer, 200 for the upper, 400 for the raise sprites and 218 for
    // the warnings. Structure tags are 230 plus a small number: 4 land or resort, 7 villa, 8
    // landmark, 9 carrot or tower. The board order is twice the index, so block 5 has local order
    // 10.
    ViewBlock* makeBlock(int index, int mapKind = MapKind_World_8) {
        gfx::RefPtr<ViewBlock> block = ViewBlock::make(mapKind, index);
        block->setDepths(230, 200, 400, 218);
        board->addChild(block.get(), 2 * index);
        // Delay 0 runs the init in this call, so the tile, the anchors and the labels can be read
        // as soon as makeBlock returns.
        block->BLOCK_INIT(0, board.get());
        made.push_back(block);
        return block.get();
    }
    /// Block 5 with the toll label shown, and the player's land on it in `owned`.
    ViewBlock* makeOwnedLand(stSTRUCT_INFO& owned) {
        const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
        // The flag sits in map data that is handed out as const, hence the cast. It is set before
        // the block is made so that the block is built with it.
        const_cast<stRgnBlockInfo*>(map->GetBlock(5))->reserved25 = 1;
        ViewBlock* block = makeBlock(5);
        owned = stSTRUCT_INFO{};
        // The info is filled but not given to the block. The caller adds its own fields and then
        // calls setStructInfo, which keeps the moment of the change in the test's hands.
        owned.bOwnerFlag = 1;
        owned.OwnerServPNum = kMe;
        SetStructBuild(&owned, PROPERTY_KIND_LAND);
        return block;
    }
    // One frame is 20 ms, so frames(6) is 120 ms and frames(30) is 600 ms. Stepping frame by frame
    // lets actions and telegrams run in between, as they would not in one long advance.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) advance(20);
    }
    // Returns every match, while getChildByTag answers with a single node. Tests use the count to
    // prove that an old sprite was really replaced and not just covered by a new one.
    std::vector<gfx::Node*> childrenTagged(int tag) const {
        std::vector<gfx::Node*> out;
        for (gfx::Node* child : board->getChildren())
            if (child->getTag() == tag) out.push_back(child);
        return out;
    }

    gfx::RefPtr<gfx::Scene> running;
    testsupport::ScopedTempDir dir{"blockview"};
    BlockRows rows;
    cDataFileManager* saved = nullptr;
    std::string savedFont;
    // Holds a reference to each block for the length of the test. The raw pointers that makeBlock
    // returns stay valid through this list, even if a block leaves the board.
    std::vector<gfx::RefPtr<ViewBlock>> made;
};

TEST_F(BlockViewTest, TheRowGivesTheTileNameAnchorsAndLabels) {
    ViewBlock* block = makeBlock(5);
    ASSERT_NE(nullptr, block->getTile());
    EXPECT_EQ(block, block->getTile()->getParent());
    EXPECT_EQ(1, block->getTile()->getLocalZOrder());
    EXPECT_EQ(1u, block->getTile()->getChildrenCount()) << "the printed name";
    const gfx::Vec2 base = block->getPosition();
    const CObjectBlock::Anchors& a = block->getAnchors();
    // Anchors are in board coordinates: the block's position plus the lower left corner of the
    // effect's rectangle. An effect that the activity lacks falls back to the block's own
    // position, as the festival and the third resort show below.
    EXPECT_EQ(base + gfx::Vec2(5, 20), a.land);
    EXPECT_EQ(base + gfx::Vec2(30, 25), a.villa);
    EXPECT_EQ(base, a.festival) << "no festival effect: the base";
    EXPECT_EQ(base, a.resort[2]);
    // Unlike the other anchors this one has no base added, because it is compared directly with
    // the position of the money label.
    EXPECT_EQ(gfx::Vec2(40, 6), a.money) << "the centre of the rectangle, inside the block";
    EXPECT_EQ(base + gfx::Vec2(12, 8), a.tokenStand);
    ASSERT_NE(nullptr, block->getMoneyLabel());
    ASSERT_NE(nullptr, block->getMultipleLabel());
    EXPECT_EQ(a.money, block->getMoneyLabel()->getPosition());
    EXPECT_EQ(1, block->getLandmarkNumber());

    ViewBlock* corner = makeBlock(8);
    ASSERT_NE(nullptr, corner->getTile());
    EXPECT_EQ(0u, corner->getTile()->getChildrenCount()) << "a corner has no printed name";
    EXPECT_EQ(nullptr, corner->getMultipleLabel()) << "\"0\" is no style";

    ViewBlock* plain = makeBlock(3);  // no row: no tile, no labels, still answers
    EXPECT_EQ(nullptr, plain->getTile());
    EXPECT_EQ(nullptr, plain->getMoneyLabel());
    EXPECT_EQ(1, plain->getState());
}

TEST_F(BlockViewTest, CentresOfCornerAndSideBlocks) {
    ViewBlock* block = makeBlock(5);
    const gfx::Vec2 at = block->getPosition();
    // The activity's origin (10, 0) plus the tile's centre, less the activity origin again.
    const gfx::Size size = block->getTile()->getContentSize();
    EXPECT_EQ(at + gfx::Vec2(size.width / 2, size.height / 2), block->getBlockCenterByBoard(false));
    // With true the answer is the Character anchor seen from the activity: block position plus
    // activity origin (10, 0) plus (12, 8), which is (22, 8) from the block.
    EXPECT_EQ(at + gfx::Vec2(10, 0) + gfx::Vec2(12, 8), block->getBlockCenterByBoard(true));
    ViewBlock* corner = makeBlock(8);
    EXPECT_EQ(corner->getBlockCenterByBoard(true), corner->getBlockCenterByBoard(false)) << "the Character anchor";
    EXPECT_EQ(corner->getAnchors().tokenStand, corner->getBlockPositionByPlayer());
    corner->setRaiseBlock(true);
    // The first number is the height and 79 the option that holds it. It counts for the token
    // position once the block is flagged as raised: the stand moves up by 30.
    rows.setClientOption(30, 79);
    EXPECT_EQ(corner->getAnchors().tokenStand + gfx::Vec2(0, 30), corner->getBlockPositionByPlayer());
}

TEST_F(BlockViewTest, LiftMovesThePartsToTheirAnchorsAndReturnIsIdempotent) {
    ViewBlock* block = makeBlock(5);
    // The villa is set in the info as well as built as a sprite. The info names the owner, whose
    // colour the frame must take; the sprite is the part whose lift is measured.
    stSTRUCT_INFO owned{};
    owned.bOwnerFlag = 1;
    owned.OwnerServPNum = kMe;
    SetStructBuild(&owned, PROPERTY_KIND_VILLA);
    block->setStructInfo(owned);
    block->BLOCK_BUILD_VILLA(0, board.get(), 1, 4);
    gfx::Node* villa = board->getChildByTag(230 + 7);
    ASSERT_NE(nullptr, villa);
    EXPECT_EQ(block->getAnchors().villa, villa->getPosition());

    block->BLOCK_SELECT_FREE_BUILD(0, board.get());
    ASSERT_NE(nullptr, block->getOwnerFrame());
    const gfx::Color3B expected = CObjectBlock::GetPlayerColor(cSingleton<cRoom>::sharedClass()->GetColorBySvrPNum(kMe));
    EXPECT_EQ(expected.r, block->getOwnerFrame()->getColor().r);
    EXPECT_EQ(expected.b, block->getOwnerFrame()->getColor().b);
    // 6 frames are 120 ms, so the villa must be on its way but not yet checked for its end. The
    // next 10 frames bring the total to 320 ms, past the lift, where the offset is exactly 10.
    frames(6);  // halfway through the 0.25 s lift
    EXPECT_GT(villa->getPosition().y, block->getAnchors().villa.y);
    frames(10);
    EXPECT_EQ(block->getAnchors().villa + gfx::Vec2(0, 10), villa->getPosition());
    EXPECT_EQ(gfx::Vec2(0, 10), block->getTile()->getPosition());
    EXPECT_EQ(block->getAnchors().money + gfx::Vec2(0, 10), block->getMoneyLabel()->getPosition());

    // The block forgets its frame at once while the node is still fading on the board. The
    // reference keeps the node alive so its parent can be checked after the fade.
    gfx::RefPtr<gfx::Node> frame(block->getOwnerFrame());
    block->BLOCK_IDLE(0, board.get());
    // Sent twice on purpose: the second return must not move the parts again or bring the frame
    // back.
    block->BLOCK_IDLE(0, board.get());
    EXPECT_EQ(nullptr, block->getOwnerFrame());
    frames(30);
    EXPECT_EQ(block->getAnchors().villa, villa->getPosition());
    EXPECT_EQ(gfx::Vec2(0, 0), block->getTile()->getPosition());
    EXPECT_EQ(nullptr, frame->getParent()) << "the frame faded out and was removed";
}

TEST_F(BlockViewTest, StatusMarksCountDownAndEndWithTheirAlarm) {
    ViewBlock* block = makeBlock(5);
    stSTRUCT_INFO info{};
    info.cDiseaseWideCnt = 3;
    block->setStructInfo(info);
    // Status marks are refreshed on the tenth frame, so ten calls of Execute() are needed before a
    // new struct info shows.
    for (int f = 0; f < 10; ++f) block->Execute();
    gfx::Node* mark = block->getStatusMark(0);
    ASSERT_NE(nullptr, mark);
    EXPECT_EQ(mark->getParent(), board.get());
    EXPECT_EQ(5 + 5392, mark->getTag());
    EXPECT_EQ(230 + 15, mark->getLocalZOrder());
    ASSERT_NE(nullptr, block->getStatusNumber(0));
    // Drawing numbers start at 0, so a count of 3 shows drawing 2 and a count of 2 shows drawing
    // 1.
    EXPECT_EQ(2, block->getStatusNumber(0)->aniGetDrawingNo());
    EXPECT_EQ(gfx::Vec2(4, 5), block->getStatusNumber(0)->getPosition()) << "the mark's \"num\" rectangle";
    EXPECT_EQ(1u, childrenTagged(5 + 5351).size()) << "the start animation";
    EXPECT_EQ(nullptr, block->getStatusMark(1)) << "no blackout";
    // The log is emptied here so that the checks below see just what a falling count produces:
    // nothing for 3 to 2, and one alarm for 2 to 0.
    block->log.clear();

    info.cDiseaseWideCnt = 2;
    block->setStructInfo(info);
    for (int f = 0; f < 10; ++f) block->Execute();
    EXPECT_EQ(mark, block->getStatusMark(0)) << "only the number changes";
    EXPECT_EQ(1, block->getStatusNumber(0)->aniGetDrawingNo());
    EXPECT_TRUE(block->log.empty());

    // When the count reaches 0 the block lets go of the mark at once, but the node stays on the
    // board until its fade is over. Without this reference the last check could read a freed node.
    gfx::RefPtr<gfx::Node> kept(mark);
    info.cDiseaseWideCnt = 0;
    block->setStructInfo(info);
    for (int f = 0; f < 10; ++f) block->Execute();
    EXPECT_EQ(nullptr, block->getStatusMark(0));
    EXPECT_EQ(std::vector<std::string>{"alarm 0,37,4000"}, block->log);
    EXPECT_EQ(board.get(), kept->getParent()) << "fading out";
    frames(35);
    EXPECT_EQ(nullptr, kept->getParent());
}

TEST_F(BlockViewTest, TollAndMultiplierLabels) {
    stSTRUCT_INFO owned;
    ViewBlock* block = makeOwnedLand(owned);
    block->setStructInfo(owned);
    for (int f = 0; f < 10; ++f) block->Execute();
    ASSERT_FALSE(block->getMoneyText().empty());
    EXPECT_EQ(block->getMoneyText(), block->getMoneyLabel()->getText());
    // With a multiplier the toll label gives way to "X2": its text stays, but its opacity goes to
    // 0. realMultiple is off, so the effect appears as one log line and adds no sprite.
    owned.bFestivalFlag = 1;
    owned.iFestivalMultiple = 2;
    block->setStructInfo(owned);
    block->log.clear();
    for (int f = 0; f < 10; ++f) block->Execute();
    ASSERT_EQ("X2", block->getMultipleText());
    EXPECT_EQ("X2", block->getMultipleLabel()->getText());
    EXPECT_EQ(0, block->getMoneyLabel()->getOpacity());
    ASSERT_EQ(1u, block->log.size());
    // The factor of 2 stays in the info and only the flag is cleared. The block must then count
    // the multiplier as 1, which shows as an empty text and as the log entry "multiple 0,1".
    owned.bFestivalFlag = 0;
    block->setStructInfo(owned);
    for (int f = 0; f < 10; ++f) block->Execute();
    EXPECT_EQ("", block->getMultipleLabel()->getText());
    EXPECT_EQ("multiple 0,1", block->log.back()) << "a smaller value plays no start effect";
    frames(20);
    EXPECT_EQ(255, block->getMoneyLabel()->getOpacity()) << "the toll fades back in";
}

TEST_F(BlockViewTest, AMultiplierBeyondTheIntRangeShowsTheTopOfTheRange) {
    stSTRUCT_INFO owned;
    ViewBlock* block = makeOwnedLand(owned);
    owned.bFestivalFlag = 1;
    owned.iFestivalMultiple = 2;
    // The product is 2 * 2^64 = 2^65, which fits neither an int nor a 64-bit integer. Label and
    // effect must both stop at 2147483647, the largest 32-bit int, and not wrap to a small or
    // negative number.
    owned.ucPassMoneyMultiCnt = 64;  // 2 x 2^64
    block->setStructInfo(owned);
    block->log.clear();
    for (int f = 0; f < 10; ++f) block->Execute();
    EXPECT_EQ("X2147483647", block->getMultipleText());
    ASSERT_FALSE(block->log.empty());
    EXPECT_NE(std::string::npos, block->log.back().find(",2147483647")) << block->log.back();
    block->log.clear();
    // A rebuild works out the multiplier again by its own path, so the limit has to hold there
    // too. The whole log is searched because the rebuild may record other calls around this one.
    block->RefreshBlock();
    EXPECT_NE(block->log.end(), std::find(block->log.begin(), block->log.end(), "multiple 0,2147483647"))
        << "the rebuild shows the same";
}

TEST_F(BlockViewTest, ActivityChangeSwitchesTheTileToItsAfterScene) {
    ViewBlock* block = makeBlock(5);
    // Posted with 100 ms, so the tile must keep its old scene until time has moved on. 120 ms is
    // enough for the telegram to arrive.
    block->BLOCK_ACTIVITY_CHANGE(100, board.get());
    EXPECT_EQ("Block_05", block->getTile()->getMultiSceneName());
    advance(120);
    EXPECT_TRUE(block->isActivityAfter());
    EXPECT_EQ("Block_05_after", block->getTile()->getMultiSceneName());
}

TEST_F(BlockViewTest, ResortSpritesAreRecolouredOrTakenFromTheColoursFile) {
    ViewBlock* block = makeBlock(10);  // a beach block: side 1
    ASSERT_EQ(PosType_Beach, INGAME::DATA::GetMapRgnInfo()->GetPosType(10));
    // The arguments are phase, colour and resort number: 1 picks the "b" scene, 3 the colour and
    // the second 3 the third resort, which gives "2_b_3". The RefPtr holds the sprite, which has
    // no parent.
    gfx::RefPtr<CCQ7SpriteACT> keep(block->getResortSprTCV(1, 3, 3, -1));
    ASSERT_TRUE(keep);
    EXPECT_EQ("2_b_3", keep->getMultiSceneName());
    EXPECT_TRUE(keep->aniGetPlayLoop());
    EXPECT_EQ(nullptr, block->getResortSprTCV(1, 3, 1, -1)) << "no colour track";
    // Resort 1 cannot be recoloured, so colour 4 is served by the file whose name ends in 4, with
    // the same scene name.
    gfx::RefPtr<CCQ7SpriteACT> fallback(block->getResortSpr(1, 4, 1, -1));
    ASSERT_TRUE(fallback);
    EXPECT_NE(std::string::npos, fallback->getFileName().find("GameStructResort4"));

    block->BLOCK_BUILD_LAND(0, board.get(), 3, 1, 5);  // resort kind 5 is the third resort
    gfx::Node* built = board->getChildByTag(230 + 4);
    ASSERT_NE(nullptr, built);
    EXPECT_EQ("2_a_3", static_cast<CCQ7SpriteACT*>(built)->getMultiSceneName()) << "start, then keep";
    // Mode 1 removes the resort with its end animation. The ending sprite takes over the same tag,
    // which is why a node is still found under 230 + 4 afterwards; mode 4 then clears it at once.
    block->BLOCK_DESTROY_LAND(0, board.get(), 3, 1, 5);
    gfx::Node* end = board->getChildByTag(230 + 4);
    ASSERT_NE(nullptr, end);
    EXPECT_EQ("2_c_3", static_cast<CCQ7SpriteACT*>(end)->getMultiSceneName());
    block->BLOCK_DESTROY_LAND(0, board.get(), 3, 4, 5);
    EXPECT_EQ(nullptr, board->getChildByTag(230 + 4)) << "a silent removal plays no end";
}

TEST_F(BlockViewTest, TheUfoLiftsTheStructureAwayInTwoSeconds) {
    ViewBlock* block = makeBlock(5);
    block->BLOCK_BUILD_VILLA(0, board.get(), 1, 4);
    // The reference is needed because the villa loses its tag as soon as the UFO takes it and can
    // no longer be looked up, yet the test follows it until it leaves the board.
    gfx::RefPtr<gfx::Node> villa(board->getChildByTag(230 + 7));
    ASSERT_TRUE(villa);
    // Mode 2 is the UFO. Times from here: 45 frames are 0.9 s, still at full size; 85 are 1.7 s,
    // shrunk below half; 102 are 2.04 s, just past the end and gone.
    block->BLOCK_DESTROY_VILLA(0, board.get(), 1, 2);
    EXPECT_EQ(board.get(), villa->getParent());
    EXPECT_EQ(nullptr, board->getChildByTag(230 + 7)) << "a new villa does not find it";
    frames(45);
    EXPECT_FLOAT_EQ(1.0f, villa->getScale()) << "the first second waits";
    frames(40);
    EXPECT_EQ(board.get(), villa->getParent());
    EXPECT_LT(villa->getScale(), 0.5f);
    frames(17);
    EXPECT_EQ(nullptr, villa->getParent());
}

TEST_F(BlockViewTest, RecolouringKeepsEachStructureInPlace) {
    ViewBlock* block = makeBlock(5);
    block->BLOCK_BUILD_LANDMARK(0, board.get(), 1, 4);
    gfx::Node* before = board->getChildByTag(230 + 8);
    ASSERT_NE(nullptr, before);
    const gfx::Vec2 at = before->getPosition();
    // The sprite is swapped for a new one under the same tag, so pointers kept from before are
    // stale. Position and tag are what carries over.
    block->BLOCK_UPDATE_STRUCT_COLOR(0, board.get(), 2);
    gfx::Node* after = board->getChildByTag(230 + 8);
    ASSERT_NE(nullptr, after);
    EXPECT_NE(before, after);
    EXPECT_EQ(at, after->getPosition());
    EXPECT_EQ(2, block->getOwnerColor());
    // The landmark has no colour track: its "base" layers draw the colour's frames.
    auto* sprite = static_cast<CCQ7SpriteACT*>(after);
    EXPECT_EQ("Base_1", sprite->getMultiSceneName());
    const XOverrideInfo* info = sprite->getOverrideLayerInfo(sprite->getSceneNo("tower"), 0);
    ASSERT_NE(nullptr, info);
    EXPECT_TRUE(info->flags & XOVERRIDE_FRAME);
    // The layer's own frame 2 plus 32 frames for each step of colour 2: 2 + 64 = 66. The override
    // sits on the scene's layer, so the scene data itself is not changed.
    EXPECT_EQ(2 + 2 * 32, info->frame);
}

TEST_F(BlockViewTest, CarrotChainsByKind) {
    ViewBlock* block = makeBlock(5);
    // Kind 5 plays an entry scene and has its follower queued as the next sprite, so the chain can
    // be checked without letting time pass. Kind 7 below starts directly in its idle scene.
    block->BLOCK_BUILD_CARROT(0, board.get(), 5, 2, -1);
    auto* carrot = dynamic_cast<CCQ7SpriteACT*>(board->getChildByTag(230 + 9));
    ASSERT_NE(nullptr, carrot);
    EXPECT_EQ("1_a_2", carrot->getMultiSceneName());
    ASSERT_NE(nullptr, carrot->getNextSpr());
    EXPECT_EQ("1_b", carrot->getNextSpr()->getMultiSceneName());
    EXPECT_EQ(230 + 9, carrot->getLocalZOrder()) << "a bottom block";
    block->BLOCK_BUILD_CARROT(0, board.get(), 7, -1, -1);
    auto* idle = dynamic_cast<CCQ7SpriteACT*>(board->getChildByTag(230 + 9));
    ASSERT_NE(nullptr, idle);
    EXPECT_EQ("carrot_idle1", idle->getMultiSceneName());
    EXPECT_EQ(1u, childrenTagged(230 + 9).size()) << "the old carrot went";
}

TEST_F(BlockViewTest, TheSealTowerDocumentHidesTheFilledStamps) {
    ViewBlock* block = makeBlock(5, 5);
    stSTRUCT_INFO info{};
    // The count starts at 0 for the first stamp, so 1 means that stamps 1 and 2 are filled. Filled
    // stamps are hidden and the third stays visible.
    info.topCount = 1;  // two stamps filled
    block->setStructInfo(info);
    block->BLOCK_BUILD_TOWER(0, board.get(), 0, -1);
    auto* document = dynamic_cast<CCQ7UILayer*>(board->getChildByTag(230 + 9));
    ASSERT_NE(nullptr, document);
    EXPECT_EQ(230 + 9, document->getLocalZOrder()) << "a bottom block";
    EXPECT_FALSE(document->getControl("<scene>stamp1")->isVisible());
    EXPECT_FALSE(document->getControl("<scene>stamp2")->isVisible());
    EXPECT_TRUE(document->getControl("<scene>stamp3")->isVisible());
    // Building again while the document stands must return without a second one; the same pointer
    // proves it. Mode 4 in the destroy call takes it away without an end animation.
    block->BLOCK_BUILD_TOWER(0, board.get(), 0, -1);
    EXPECT_EQ(document, board->getChildByTag(230 + 9)) << "an existing document is kept";
    block->BLOCK_DESTROY_TOWER(0, board.get(), 4, -1);
    EXPECT_EQ(nullptr, board->getChildByTag(230 + 9));
}

TEST_F(BlockViewTest, TheNightLookPlaysThenRebuildsTheLandmark) {
    ViewBlock* block = makeBlock(5, 4);
    // Called before any landmark is there to show that it does nothing and leaves no node behind.
    block->changeNightOpenLandMark();
    EXPECT_EQ(nullptr, board->getChildByTag(230 + 8)) << "nothing without a landmark";
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = kMe;
    SetStructBuild(&info, PROPERTY_KIND_LANDMARK);
    block->setStructInfo(info);
    block->BLOCK_BUILD_LANDMARK(0, board.get(), 1, 4);
    gfx::Node* day = board->getChildByTag(230 + 8);
    ASSERT_NE(nullptr, day);
    // The number of children is taken just before the telegram, so that the added back layer and
    // its later removal can be seen as +1 and back, whatever else the block holds.
    const size_t children = block->getChildrenCount();
    block->BLOCK_LANDMARK_NIGHTOPEN(0, board.get());
    EXPECT_EQ(children + 1, block->getChildrenCount()) << "the back layer on the block";
    EXPECT_EQ(day, board->getChildByTag(230 + 8));
    // 400 ms, longer than the 300 ms layers. The day landmark stays in place during the play and
    // is replaced at the end of it.
    frames(20);
    gfx::Node* night = board->getChildByTag(230 + 8);
    ASSERT_NE(nullptr, night);
    EXPECT_NE(day, night) << "rebuilt when the front layer ends";
    EXPECT_EQ(children, block->getChildrenCount()) << "the back layer removed itself";
}

TEST_F(BlockViewTest, TheMustSellMarkerShowsTheSalePrice) {
    ViewBlock* block = makeBlock(5);
    stSTRUCT_INFO owned{};
    owned.bOwnerFlag = 1;
    owned.OwnerServPNum = kMe;
    SetStructBuild(&owned, PROPERTY_KIND_LAND);
    SetStructBuild(&owned, PROPERTY_KIND_VILLA);
    block->setStructInfo(owned);
    block->changeState(14);
    CCQ7Popup* marker = nullptr;
    // The marker is searched by type, and the order check below then confirms that it belongs to
    // this block.
    for (gfx::Node* child : board->getChildren())
        if (auto* popup = dynamic_cast<CCQ7Popup*>(child)) marker = popup;
    ASSERT_NE(nullptr, marker);
    EXPECT_EQ(block->getLocalZOrder() + 5048, marker->getLocalZOrder());
    auto* money = marker->getControlAsCCQ7Font("<_text>money");
    ASSERT_NE(nullptr, money);
    // The expected text is built from the block's own sell price with the same formatter, so the
    // check does not depend on the price tables.
    EXPECT_EQ(cUtil::NumToMoney(block->getBlockRealSellPrice(), -1, "_"), std::string(money->getText().c_str()));
    EXPECT_EQ(0, money->getOpacity());
    frames(40);
    EXPECT_EQ(255, money->getOpacity()) << "faded in after 0.2 s";
}

TEST_F(BlockViewTest, TheTollBoxWarnsOfBankruptcyOnAnEnemysBlockOnly) {
    ViewBlock* block = makeBlock(5);
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    // The opponent has seat 0 and only land. Warning and amount depend on what the player could
    // pay after selling, so the test relies on the fixture's player having too little for this
    // toll.
    info.OwnerServPNum = 0;  // an opponent
    SetStructBuild(&info, PROPERTY_KIND_LAND);
    block->setStructInfo(info);
    block->changeState(3);
    // Order and tag share one number. Block 5 sits at order 10, so the box is at 10 + 2015 = 2025.
    const int tag = block->getLocalZOrder() + 2015;
    auto* box = dynamic_cast<CCQ7UILayer*>(board->getChildByTag(tag));
    ASSERT_NE(nullptr, box) << "no sale value covers the toll";
    EXPECT_EQ(tag, box->getLocalZOrder());
    EXPECT_FALSE(box->getControl("<scene>bg")->isVisible());
    EXPECT_FALSE(box->getControl("<scene>bigwin")->isVisible());
    EXPECT_FALSE(box->getControl("<layer>homeskill")->isVisible());
    EXPECT_TRUE(box->getControl("<scene>Bankrupt")->isVisible());
    EXPECT_FALSE(box->getControl("<scene>Bankrupt_loop")->isVisible());
    // 300 ms, past the 200 ms of the first warning. The switch is from one control to the other
    // inside the same box.
    frames(15);
    EXPECT_FALSE(box->getControl("<scene>Bankrupt")->isVisible());
    EXPECT_TRUE(box->getControl("<scene>Bankrupt_loop")->isVisible()) << "the loop follows the first warning";
    block->BLOCK_IDLE(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "a state change removes it";

    info.OwnerServPNum = kMe;
    block->setStructInfo(info);
    block->BLOCK_CHANGE_STATE_DICE_CONTROL(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "nothing on the own block";

    info.OwnerServPNum = 0;
    // With the blackout the toll is not due, so no box may appear. The request is kept as a queued
    // telegram to the block itself, which the last check looks for.
    info.cBlackOutCnt = 2;  // no toll now: asked again after a second
    block->setStructInfo(info);
    // Goes back to idle first so that the dice control telegram is a real change of state and not
    // a repeat of the one sent above.
    block->BLOCK_IDLE(0, board.get());
    block->BLOCK_CHANGE_STATE_DICE_CONTROL(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(tag));
    EXPECT_TRUE(queue->IsValidMessage(BLOCK_TELEGRAM::BLOCK_TOLL_TEXTBOX, nullptr, block));
}

TEST_F(BlockViewTest, TheReceiptShowsTheStructuresTurningToTheTakersColour) {
    ViewBlock* block = makeBlock(5);
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = kMe;
    // Three parts are built, but the land does not count as a structure here. Villa and hotel make
    // two, which selects the second shadow and the "2_1" and "2_2" slots.
    for (int kind : {PROPERTY_KIND_LAND, PROPERTY_KIND_VILLA, PROPERTY_KIND_HOTEL}) SetStructBuild(&info, kind);
    block->setStructInfo(info);
    gfx::RefPtr<CCQ7UILayer> popup(CCQ7UILayer::simpleUI("spr/GameEffectReceipt.q7spr", "Block"));
    ASSERT_TRUE(popup);
    // The popup has to be in the running scene, or the timed switch between the two colours would
    // not advance.
    running->addChild(popup.get());
    SetReceiptBlockSprite(popup.get(), block, 1, 3);
    EXPECT_TRUE(popup->getControl("<scene>shadow_2")->isVisible()) << "two structures";
    EXPECT_FALSE(popup->getControl("<scene>shadow_1")->isVisible());
    gfx::Node* first = popup->getControl("<_layer>2_1");
    ASSERT_EQ(2u, first->getChildrenCount()) << "the villa in both colours";
    EXPECT_EQ(2u, popup->getControl("<_layer>2_2")->getChildrenCount()) << "the hotel";
    EXPECT_EQ(0u, popup->getControl("<_layer>1_1")->getChildrenCount());
    // The slot holds the old colour first and the new one last. At the start just the first is
    // visible, and the new one waits hidden at scale 1.1.
    gfx::Node* from = first->getChildren().front();
    gfx::Node* to = first->getChildren().back();
    EXPECT_TRUE(from->isVisible());
    EXPECT_FALSE(to->isVisible());
    EXPECT_FLOAT_EQ(1.1f, to->getScale());
    // 64 frames are 1.28 s, just past the switch at 1.255 s; 62 frames, 1.24 s, would still show
    // the old colour.
    frames(64);  // receipt time 4: 1.255 s
    EXPECT_FALSE(from->isVisible());
    EXPECT_TRUE(to->isVisible());

    ViewBlock* beach = makeBlock(10);
    stSTRUCT_INFO resort{};
    resort.bOwnerFlag = 1;
    resort.OwnerServPNum = kMe;
    resort.iPayTollCnt = 3;
    SetStructBuild(&resort, PROPERTY_KIND_LAND);
    beach->setStructInfo(resort);
    // The same popup is filled a second time, so the shadow of the first call must be hidden again
    // and not stay beside the new one.
    SetReceiptBlockSprite(popup.get(), beach, 3, 3);
    EXPECT_TRUE(popup->getControl("<scene>shadow_4")->isVisible());
    EXPECT_FALSE(popup->getControl("<scene>shadow_2")->isVisible());
    EXPECT_EQ(2u, popup->getControl("<_layer>resort")->getChildrenCount());
    popup->removeFromParent();
}


// --- special corners, festival marks and the multiplier effect ---

TEST_F(BlockViewTest, TheIslandStaysOccupiedUntilTheLastTokenLeaves) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    ASSERT_NE(nullptr, map);
    ViewBlock* island = makeBlock(map->iIslandBlockNum);
    ASSERT_TRUE(island->isSpecialBlock());
    EXPECT_EQ(11, island->GetSpecialBlockTag());
    EXPECT_FALSE(makeBlock(5)->isSpecialBlock());
    EXPECT_EQ(-1, island->GetSpecialBlockEffectState());
    // Seats 0 and 1 stand on the island, seats 2 and 3 on block 3. The occupied state must then
    // survive the first departure and end with the second.
    for (int seat = 0; seat < 4; ++seat) tokens[seat]->setCurrentBlock(seat < 2 ? map->iIslandBlockNum : 3);

    island->BLOCK_EFFECT_ISLAND(100, board.get());
    EXPECT_EQ(-1, island->GetSpecialBlockEffectState()) << "posted";
    // 120 ms, so the telegram posted with 100 ms has arrived and the 200 ms arrival is still
    // playing. The 12 frames below carry it past its end.
    frames(6);
    EXPECT_EQ(0, island->GetSpecialBlockEffectState());
    EXPECT_NE(nullptr, board->getChildByTag(230 + 11)) << "front at lower depth + tag";
    EXPECT_NE(nullptr, board->getChildByTag(200 + 11)) << "back at upper depth + tag";
    frames(12);  // the 0.2 s arrival ends: two tokens stand there
    EXPECT_EQ(1, island->GetSpecialBlockEffectState());
    tokens[0]->setCurrentBlock(3);
    frames(3);
    EXPECT_EQ(1, island->GetSpecialBlockEffectState()) << "one token is left";
    tokens[1]->setCurrentBlock(3);
    frames(3);
    EXPECT_EQ(2, island->GetSpecialBlockEffectState()) << "nobody: leaving";
    // 320 ms, longer than the 300 ms leaving effect, which then chains to the idle loop without a
    // telegram.
    frames(16);
    EXPECT_EQ(3, island->GetSpecialBlockEffectState()) << "idle after the leaving";
}

TEST_F(BlockViewTest, TheFestivalCornerPlaysOnceAndReturnsToIdle) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    ViewBlock* corner = makeBlock(map->iEventBlockNum);
    ASSERT_EQ(12, corner->GetSpecialBlockTag());
    corner->BLOCK_EFFECT_OLYMPIC_BLOCK(0, board.get());
    ASSERT_EQ(0, corner->GetSpecialBlockEffectState());
    EXPECT_FALSE(corner->GetSpecialBlockEffect()->aniGetPlayLoop()) << "the festival corner does not loop";
    // Twice the length of the arrival. On the other corners it would have moved on by now; here
    // the state must wait for a telegram.
    frames(20);
    EXPECT_EQ(0, corner->GetSpecialBlockEffectState()) << "no chained idle on the festival corner's arrival";
    corner->BLOCK_DELETE_EFFECT_OLYMPIC(0, board.get());
    frames(2);
    EXPECT_EQ(3, corner->GetSpecialBlockEffectState()) << "ended: idle";

    // The arrival is started again and ended by the other telegram, which plays the leaving
    // effect. That one does not chain either, so the idle telegram has to follow.
    corner->BLOCK_EFFECT_OLYMPIC_BLOCK(0, board.get());
    corner->BLOCK_EFFECT_END_OLYMPIC(0, board.get());
    EXPECT_EQ(2, corner->GetSpecialBlockEffectState());
    frames(20);
    EXPECT_EQ(2, corner->GetSpecialBlockEffectState()) << "the end effect does not chain";
    corner->BLOCK_EFFECT_IDLE_OLYMPIC_BLOCK(0, board.get());
    EXPECT_EQ(3, corner->GetSpecialBlockEffectState());
}

TEST_F(BlockViewTest, TheWorldTourCountsOnlyTokensWithTheirTourMark) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    ViewBlock* tour = makeBlock(map->iTravelBlockNum);
    ASSERT_EQ(13, tour->GetSpecialBlockTag());
    // All four tokens stand on the corner, but just seat 2 gets a tour mark. This separates
    // "stands there" from "came by the tour".
    for (int seat = 0; seat < 4; ++seat) tokens[seat]->setCurrentBlock(map->iTravelBlockNum);
    tour->BLOCK_EFFECT_TOUR(0, board.get(), 2);
    EXPECT_TRUE(tour->getTourMark(2));
    EXPECT_FALSE(tour->getTourMark(0));
    frames(12);
    EXPECT_EQ(1, tour->GetSpecialBlockEffectState()) << "seat 2 arrived by the corner";
    // When the marked token goes, the corner drops to idle directly, although three tokens still
    // stand there. The island, in contrast, plays its leaving effect first.
    tokens[2]->setCurrentBlock(5);
    frames(2);
    EXPECT_FALSE(tour->getTourMark(2)) << "a mark of a token that left is cleared";
    EXPECT_EQ(3, tour->GetSpecialBlockEffectState()) << "the others stand there without a mark";

    tokens[2]->setCurrentBlock(map->iTravelBlockNum);
    tour->BLOCK_EFFECT_TOUR(0, board.get(), 2);
    tour->BLOCK_EFFECT_START_TOUR(0, board.get(), 2);
    EXPECT_EQ(2, tour->GetSpecialBlockEffectState());
    frames(18);
    EXPECT_EQ(3, tour->GetSpecialBlockEffectState());
}

TEST_F(BlockViewTest, ACornerWithoutItsEffectFileShowsNothingAndEndsItsIdleCheck) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    ViewBlock* tour = makeBlock(map->iTravelBlockNum);
    const std::string file = dir.path() + "/spr/GameEffectWorldTour.q7spr";
    ASSERT_EQ(0, std::remove(file.c_str()));
    // Sprite files stay in a cache after first use, so removing the file is not enough. The entry
    // is dropped under the full path and under the relative name, since either may be the key.
    Q7Sprite::DropFromCache(file.c_str());
    Q7Sprite::DropFromCache("spr/GameEffectWorldTour.q7spr");
    for (int seat = 0; seat < 4; ++seat) tokens[seat]->setCurrentBlock(5);
    tour->checkSpecialBlockIdle();  // the idle look cannot be made: no endless retry
    EXPECT_EQ(-1, tour->GetSpecialBlockEffectState());
    EXPECT_FALSE(tour->SetSpecialBlockEffect(3, true));
    // The failed arrival hands over to the idle check, whose own look fails too. The test is that
    // this comes back with false and state -1 instead of the two calling each other without end.
    EXPECT_FALSE(tour->SetSpecialBlockEffect(0, true)) << "a chained arrival falls back to the idle check once";
    EXPECT_EQ(-1, tour->GetSpecialBlockEffectState());
}

TEST_F(BlockViewTest, TheMultiplierEffectFollowsItsRowAndPlaysThePendingStartOnce) {
    // The only row starts at 2. A multiplier of 4 therefore uses this row, while 1 lies below it
    // and removes the effect.
    rows.multipleRow(2, "spr/GameEffectMonopoly.q7spr", "Multi_");
    ViewBlock* block = makeBlock(5);
    block->realMultiple = true;
    block->BLOCK_MULTIPLE_EFFECT(0, board.get(), 0, 1);
    EXPECT_EQ(nullptr, block->GetMultipleEffect()) << "no row below 2";
    block->BLOCK_MONOPOLY(100, board.get());
    // -1 marks a start that has been posted but has not arrived; 2 is the monopoly start waiting
    // to be played; 0 means that nothing waits.
    EXPECT_EQ(-1, block->getPendingMultipleEffect()) << "held while the telegram waits";
    frames(6);
    EXPECT_EQ(2, block->getPendingMultipleEffect());
    // Playing the effect uses up the pending start and sets it back to 0. Showing the multiplier
    // again with 0 must therefore not play the start a second time.
    block->BLOCK_MULTIPLE_EFFECT(0, board.get(), block->getPendingMultipleEffect(), 4);
    ASSERT_NE(nullptr, block->GetMultipleEffect());
    EXPECT_TRUE(block->GetMultipleEffect()->aniGetPlayLoop());
    EXPECT_EQ(2, block->GetMultipleEffect()->getLocalZOrder());
    ASSERT_NE(nullptr, block->getChildByTag(1002)) << "the monopoly start";
    EXPECT_EQ(0, block->getPendingMultipleEffect());
    block->realMultiple = false;  // the tenth-frame refresh of the unbuilt block would show its own multiplier
    // 600 ms, longer than the 500 ms start scene, which has to remove itself while the looping
    // effect stays.
    frames(30);
    block->realMultiple = true;
    EXPECT_EQ(nullptr, block->getChildByTag(1002)) << "the start removed itself";
    EXPECT_NE(nullptr, block->GetMultipleEffect());
    block->BLOCK_MULTIPLE_EFFECT(0, board.get(), 0, 4);
    EXPECT_EQ(nullptr, block->getChildByTag(1002)) << "nothing pending: no start";
    block->BLOCK_MULTIPLE_EFFECT(0, board.get(), 0, 1);
    EXPECT_EQ(nullptr, block->GetMultipleEffect());
}

TEST_F(BlockViewTest, FestivalMarksReplaceEachOtherAndTheOlympicDeleteReopensTheFestival) {
    ViewBlock* block = makeBlock(5);
    block->BLOCK_OPEN_OLYMPIC(0, board.get());
    gfx::Node* mark = block->getFestivalMark();
    ASSERT_NE(nullptr, mark);
    EXPECT_EQ(200 + 4, mark->getLocalZOrder());
    block->BLOCK_OPEN_BIGFESTIVAL(0, board.get());
    // One node under the tag shows that the Olympic mark was taken away when the big festival
    // came, and that the two do not lie on top of each other.
    EXPECT_EQ(1u, childrenTagged(200 + 4).size()) << "replaced";
    block->BLOCK_DELETE_ALL_FESTIVAL(0, board.get());
    EXPECT_EQ(nullptr, block->getFestivalMark());

    block->BLOCK_OPEN_OLYMPIC(0, board.get());
    stSTRUCT_INFO info{};
    // The block is still festive, but its Olympic level is 0. Deleting the Olympic mark must then
    // bring the plain festival back, posted with 200 ms; with a level of 1, as set below, nothing
    // is reopened.
    info.bFestivalFlag = 1;  // still festive, olympic level gone
    block->setStructInfo(info);
    block->log.clear();
    block->BLOCK_DELETE_OLYMPIC(0, board.get());
    EXPECT_EQ(nullptr, block->getFestivalMark());
    ASSERT_EQ(1u, block->log.size());
    EXPECT_EQ("festival 200", block->log[0]);
    info.cOlympicCnt = 1;
    block->setStructInfo(info);
    block->log.clear();
    block->BLOCK_DELETE_OLYMPIC(0, board.get());
    EXPECT_TRUE(block->log.empty());
}


// --- tolls, warnings, tints and bombs ---

TEST_F(BlockViewTest, TheTollPopupGoesToTheAlarmBoardAndTheMoneyToTheBoard) {
    ViewBlock* block = makeBlock(5);
    calls().clear();
    block->BLOCK_EFFECT_TOLLS(0, board.get(), 1, 12000);
    bool created = false;
    // Only the start of the recorded call is compared, up to the duration, because the rest of the
    // line is not of interest here.
    for (const std::string& call : calls()) created |= call.find("ALARM_CREATE(kind=4096,number=5,ms=2000") == 0;
    EXPECT_TRUE(created);
    EXPECT_FLOAT_EQ(tokens[1]->GetTokenHeight(), block->getPayerTokenHeight());
    std::vector<gfx::Node*> money;
    // The money sprite is found by its order, 2014. Exactly one is expected, and it removes itself
    // after its 600 ms, well within the 800 ms waited below.
    for (gfx::Node* child : board->getChildren())
        if (child->getLocalZOrder() == 2014) money.push_back(child);
    ASSERT_EQ(1u, money.size());
    gfx::RefPtr<gfx::Node> kept(money[0]);
    EXPECT_EQ(block->getBlockCenterByBoard(false), kept->getPosition());
    frames(40);
    EXPECT_EQ(nullptr, kept->getParent()) << "self-removing";
}

TEST_F(BlockViewTest, TheGameOverWarningPulsesTheTileAndShowsArrowAndLaser) {
    ViewBlock* block = makeBlock(5);
    block->BLOCK_GAMEOVER_WARNING(0, board.get(), 0);
    gfx::Node* arrow = board->getChildByTag(5 + 5129);
    gfx::Node* laser = board->getChildByTag(5 + 5170);
    ASSERT_NE(nullptr, arrow);
    ASSERT_NE(nullptr, laser);
    EXPECT_EQ(218 + 9, arrow->getLocalZOrder());
    EXPECT_EQ(218, laser->getLocalZOrder());
    EXPECT_EQ(0, arrow->getOpacity()) << "fades in";
    // 500 ms after the start. The colour keeps pulsing, so green is compared with a tolerance of
    // 4, while red stays at 255 through this pulse.
    frames(25);  // the first pulse reached its colour
    EXPECT_EQ(255, block->getTile()->getColor().r);
    EXPECT_NEAR(55, block->getTile()->getColor().g, 4);
    EXPECT_EQ(255, arrow->getOpacity());
    // 700 ms in total, past the 600 ms arrow scene.
    frames(10);
    EXPECT_EQ(nullptr, board->getChildByTag(5 + 5129)) << "gone after the arrow's length";
    block->BLOCK_GAMEOVER_WARNING(0, board.get(), 2);
    frames(25);
    EXPECT_NEAR(87, block->getTile()->getColor().r, 4) << "kind 2 pulses green";
    EXPECT_EQ(nullptr, board->getChildByTag(5 + 5129)) << "no arrow for kind 2";
}

TEST_F(BlockViewTest, TintNormalTakesTheStrongestStatusColour) {
    ViewBlock* block = makeBlock(5);
    // Frames passed below would otherwise let the tenth-frame refresh add marks or tints of its
    // own and disturb the colours being measured.
    block->BLOCK_DONT_TOUCH_ME(0, board.get());  // no tenth-frame status marks
    stSTRUCT_INFO info{};
    info.cBlackOutCnt = 2;
    info.cDiseaseWideCnt = 3;
    block->setStructInfo(info);
    block->blockTintNormal(0.1f);
    frames(8);
    EXPECT_EQ(90, block->getTile()->getColor().r) << "blackout wins over sickness";
    // Blackout and sickness are still set, so the new red value of 198 shows that yellow sand
    // ranks above both. 8 frames are 160 ms, enough for the 0.1 s tint.
    info.cYellowSandCnt = 1;
    block->setStructInfo(info);
    block->blockTintNormal(0.1f);
    frames(8);
    EXPECT_EQ(198, block->getTile()->getColor().r);
    block->setStructInfo(stSTRUCT_INFO{});
    block->blockTintNormal(0.1f);
    frames(8);
    EXPECT_EQ(255, block->getTile()->getColor().g);
}

TEST_F(BlockViewTest, TollUpTypeAnswersOneOnlyForARise) {
    ViewBlock* block = makeBlock(5);
    // The starting point is already festive in part: Olympic level 1, factor 2 and land. A rise
    // can thus be told from a mere presence, as the "same" and "level down" cases show with -1.
    stSTRUCT_INFO now{};
    now.cOlympicCnt = 1;
    now.iFestivalMultiple = 2;
    SetStructBuild(&now, PROPERTY_KIND_LAND);
    block->setStructInfo(now);
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // needs no std::function.
        void (*change)(stSTRUCT_INFO&);
        int expected;
    };
    const Case cases[] = {
        {"same", [](stSTRUCT_INFO&) {}, -1},
        {"festival set", [](stSTRUCT_INFO& s) { s.bFestivalFlag = 1; }, 1},
        {"olympic level up", [](stSTRUCT_INFO& s) { s.cOlympicCnt = 2; }, 1},
        {"olympic level down", [](stSTRUCT_INFO& s) { s.cOlympicCnt = 0; }, -1},
        {"villa built", [](stSTRUCT_INFO& s) { SetStructBuild(&s, PROPERTY_KIND_VILLA); }, 1},
        {"factor grew", [](stSTRUCT_INFO& s) { s.iFestivalMultiple = 4; }, 1},
        {"monopoly", [](stSTRUCT_INFO& s) { s.bMonopolyFlag = 1; }, 1},
        {"doubling", [](stSTRUCT_INFO& s) { s.ucPassMoneyMultiCnt = 1; }, 1},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy of the block's state, so the changes do not add up from
        // one case to the next.
        stSTRUCT_INFO next = now;
        c.change(next);
        EXPECT_EQ(c.expected, block->checkTollUpEffectType(next)) << c.what;
    }
}

TEST_F(BlockViewTest, ABombFallsIntoItsIdleLoopAndLeavesAfterItsOutAnimation) {
    ViewBlock* block = makeBlock(5);
    block->BLOCK_CREATE_BOMB(0, board.get());
    // The block gives up its bomb at the end of the exit, and the test still asks the bomb for its
    // parent after that. The reference keeps it alive.
    gfx::RefPtr<CObjectBomb> bomb(block->getBomb());
    ASSERT_NE(nullptr, bomb.get());
    EXPECT_EQ(5, bomb->getBlockIndex());
    ASSERT_NE(nullptr, bomb->getCurrentSprite());
    EXPECT_FALSE(bomb->getCurrentSprite()->aniGetPlayLoop()) << "the entry plays once";
    const size_t messages = g_pAlarmBoard->getChildrenCount();
    EXPECT_GE(messages, 1u) << "the entry's message";
    frames(18);  // the 0.3 s entry is over
    EXPECT_TRUE(bomb->getCurrentSprite()->aniGetPlayLoop()) << "idle loop";
    EXPECT_EQ(1u, bomb->getChildrenCount()) << "the entry sprite was replaced";

    bomb->UpdateBombOpacity(true);
    // The second call repeats the same state and must not restart or deepen the fade; the opacity
    // still ends at 64.
    bomb->UpdateBombOpacity(true);
    frames(15);
    EXPECT_EQ(64, bomb->getOpacity());
    bomb->UpdateBombOpacity(false);
    frames(15);
    EXPECT_EQ(255, bomb->getOpacity());

    block->BLOCK_BOMB_IS_GOT(0, board.get());
    EXPECT_FALSE(bomb->getCurrentSprite()->aniGetPlayLoop());
    // The exit scene lasts 0.4 s and the bomb stays 0.1 s longer. 22 frames fall between the two,
    // and 27 frames lie past both.
    frames(22);  // 0.44 s: still there
    EXPECT_EQ(board.get(), bomb->getParent());
    frames(5);  // 0.54 s > 0.4 + 0.1
    EXPECT_EQ(nullptr, bomb->getParent());
    EXPECT_EQ(nullptr, block->getBomb());
}


TEST_F(BlockViewTest, TheRaiseIsForcedAndTheControllerHearsAtTheEndOfTheRise) {
    gfx::RefPtr<cKitbrookMap> kit(cKitbrookMap::node());
    // The block finds the controller through its tag in the game scene, so the node has to be
    // added with that tag before the raise is sent.
    scene->addChild(kit.get(), CSceneGame::kMapProcessTag, CSceneGame::kMapProcessTag);
    ViewBlock* block = makeBlock(5);
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    block->setRaiseBlock(true);  // as the controller does first
    block->BLOCK_RAISE_EFFECT(0, board.get());
    EXPECT_TRUE(block->isZOrderRaised());
    EXPECT_NE(nullptr, board->getChildByTag(400 + 1)) << "the back sprite";
    // Two telegrams run side by side: the block's own lift after 200 ms and the notice to the
    // controller after 200 + 500 = 700 ms. Both times come from the tracks in "LB_up_back".
    EXPECT_EQ(700, queue->GetMessageRemainTime(TELEGRAM::NET_KITBROOK_LAND_UP_DOWN_EFFECT, nullptr, kit.get()))
        << "start 200 ms + rise 0.5 s";
    EXPECT_EQ(200, queue->GetMessageRemainTime(BLOCK_TELEGRAM::BLOCK_UP, nullptr, block));
    // 800 ms, so the rise is complete and the notice to the controller has been delivered.
    frames(40);
    EXPECT_GT(block->getUpCounter(), 0) << "raised although the raised flag is set";
    block->BLOCK_POS_ORIGIN(0, board.get(), 0.1f);
    EXPECT_GT(block->getUpCounter(), 0) << "an ordinary return is ignored while raised";

    // The flag has to fall before the release. While it is set the block ignores a return to its
    // origin, as the check above shows.
    block->setRaiseBlock(false);  // as the controller does first
    block->BLOCK_RAISE_RELEASE(0, board.get());
    EXPECT_EQ(300, queue->GetMessageRemainTime(TELEGRAM::NET_KITBROOK_LAND_UP_DOWN_EFFECT, nullptr, kit.get()));
    EXPECT_EQ(300, queue->GetMessageRemainTime(BLOCK_TELEGRAM::BLOCK_ZORDER_ORIGIN, nullptr, block));
    EXPECT_EQ(0, block->getUpCounter()) << "the release returns it";
    // The notice of the release is still waiting with the controller as its receiver. It is taken
    // out of the queue before the node goes, so that it cannot reach a removed object.
    queue->RemoveMessagesOfObject(kit.get());
    kit->removeFromParent();
}

}  // namespace
