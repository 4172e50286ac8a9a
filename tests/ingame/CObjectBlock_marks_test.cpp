// Tests of the block's marks and short effects over stepped time: skill-event layers, the chance-card icon,
// recommendation marks, map-event items, the home-skill box, layer tint and fade, the rule-change raise's camera,
// the toll's ability banner, the salary pop-up, alarm balloons, text banners and the city-exchange receipt flight.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "data/cDataFileManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/BoardReceipt.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/popups/CTakeoverPopUp.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Popup.h"
#include "ui/CCQ7UILayer.h"

namespace {

using namespace ingame_test;
using Strings = std::vector<std::string>;

/// Client rows, map-event rows and alarm rows set directly.
class MarkRows : public cDataFileManager {
public:
    // The zeroed row together with copying at most size - 1 characters keeps each string
    // terminated, even when a name is too long. A second call with the same index replaces the
    // row.
    void block(int index, const char* activity, const char* scene) {
        _RGNINFO_CLIENT row{};
        row.iRgnNo = index;
        std::strncpy(row.strActivityMultiScene, activity, sizeof(row.strActivityMultiScene) - 1);
        std::strncpy(row.strBlockMultiScene, scene, sizeof(row.strBlockMultiScene) - 1);
        std::strncpy(row.strBlockNameScene, "0", sizeof(row.strBlockNameScene) - 1);
        std::strncpy(row.toll, "TollStyle", sizeof(row.toll) - 1);
        std::strncpy(row.multiple, "MultiStyle", sizeof(row.multiple) - 1);
        m_mapRgnInfoClient[index] = row;
    }
    void mapEvent(int serial, const char* coin, int base, int standard, const char* itemBox) {
        _stMapEventInfo_effect row{};
        row.iSerialNum = serial;
        std::strncpy(row.strCurrencyBaseImg1, coin, sizeof(row.strCurrencyBaseImg1) - 1);
        row.iBaseValue1 = base;
        row.iStandardValue1 = standard;
        std::strncpy(row.strItemBox, itemBox, sizeof(row.strItemBox) - 1);
        m_mapMapEventInfoEffect[serial] = row;
    }
};

/// A block whose constructor the tests can reach.
class MarkBlock : public CObjectBlock {
public:
    // The index and the map kind are set before init runs. The block comes back autoreleased, so a
    // caller that keeps it must retain it, as makeBlock does with its RefPtr.
    static MarkBlock* make(int index) {
        auto* block = new MarkBlock();
        block->m_nBlockIndex = index;
        block->m_nMapKind = MapKind_World_8;
        block->init();
        block->autorelease();
        return block;
    }
};

/// Records the skill-event records the board hands to each block.
class SkillProbe : public CObjectBlock {
public:
    static SkillProbe* make(int index) {
        auto* block = new SkillProbe();
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    // The override only records and shows nothing. An entry reads
    // "delay:block:value1,value2,value3:effect:file", and the range test cuts the block number out
    // after the first colon.
    void BLOCK_SHOWEFFECT_SKILLEVENT(int delayMs, CMessengerObject*, stSKILLEVENT_PARAMS* params) override {
        seen.push_back(std::to_string(delayMs) + ":" + std::to_string(m_nBlockIndex) + ":" +
                       std::to_string(params->iValue1) + "," + std::to_string(params->iValue2) + "," +
                       std::to_string(params->iValue3) + ":" + params->strEffectText + ":" + params->strSprFileName);
    }
    // All probes share one log, so it shows the order in which the board visits the blocks. It
    // lives as long as the program, so each check has to clear it first.
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    std::vector<std::string>& seen = log();
};

// The rectangle is given as left, top, right, bottom with y pointing up, so top is the larger
// number: 30, 35, 40, 25 has its lower left corner at (30, 25).
q7spr::Track& script(q7spr::MultiScene& m, const std::string& name, const std::string& text, int l = 0, int t = 0,
                     int r = 0, int b = 0) {
    return m.track(name, 4).setScript(text, l, t, r, b);
}

/// A text control with its own text.
void textTrack(q7spr::MultiScene& m, const std::string& name, const std::string& text, int l, int t, int r, int b) {
    auto& track = m.track(name, 4);
    track.hasText = true;
    track.text.size = 12;
    track.text.rect[0] = l;
    track.text.rect[1] = t;
    track.text.rect[2] = r;
    track.text.rect[3] = b;
    // The shown string goes into text2, while text holds the size and the rectangle. A ##NAME##
    // part in it is a placeholder that the code under test fills in.
    track.text2 = text;
}

class BlockMarksTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        // Actions advance only for nodes in the running scene. Without attaching the board and the
        // game scene to it, no effect would play or remove itself.
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running.get());
        running->addChild(board.get());
        running->addChild(scene.get());
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        // The sprites are looked up by names relative to this directory, such as
        // "spr/GameEffectSkill.q7spr", so the path must be in place before a block loads one.
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        {
            // The font file only has to exist under the default font's name; its content is not a
            // real font.
            std::ofstream font(dir.path() + "/tovi.ttf");
            font << "font";
        }
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = dir.path() + "/tovi.ttf";
        writeFiles();
        // With 8 blocks per side, 5 lies on side 0, 8 is a corner and 13 lies on side 1, so the
        // tests can tell the variants apart.
        for (int index : {5, 8, 13}) rows.block(index, "Act", "Tile");
        rows.mapEvent(7, "Coin", 100, 100, "Box");
        _IngameAlarm alarm{};
        alarm.index = 40;
        std::strcpy(alarm.multiScene, "notice");
        std::strcpy(alarm.message[MapKind_World_8], "mg4007");
        _IngameAlarm dot = alarm;
        dot.index = 41;
        // Row 41 differs from row 40 only in its scene name ".", which the alarm test expects to
        // show nothing.
        std::strcpy(dot.multiScene, ".");
        rows.setIngameAlarmRows({alarm, dot});
        // The global points into this fixture from here on, so TearDown has to put the old manager
        // back before the rows are destroyed.
        saved = gDataFileMan;
        gDataFileMan = &rows;
    }
    void TearDown() override {
        // The blocks leave the board while it is still attached, and clearing the list then drops
        // the fixture's references to them.
        for (auto& block : made) block->removeFromParent();
        made.clear();
        gDataFileMan = saved;
        CCQ7UILayer::s_defaultFontName = savedFont;
        scene->removeFromParent();
        board->removeFromParent();
        // Only the salary test attaches the alarm board to this scene, so it is detached only when
        // this scene really is its parent.
        if (g_pAlarmBoard && g_pAlarmBoard->getParent() == running.get()) g_pAlarmBoard->removeFromParent();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }

    // Writes small sprite files whose scene lengths are chosen per effect, so a test can look
    // shortly before and shortly after the moment an effect should end. Scenes left out on purpose
    // serve the checks that nothing is shown.
    void writeFiles() {
        Q7SprWriter base;
        base.sheet(8, 8);
        base.scene("dot", 500).cell(0, 0, 8, 8, -1, 0);
        auto& act = base.multiScene("Act", 1000);
        script(act, "<linkBound>", "", 10, 40, 70, 0);
        script(act, "<activity>", "activity_Idle,*,ms,Idle");
        script(act, "<linkBound>", "", 20, 10, 60, 2);
        script(act, "<effect>Money", "effectStart,0");
        script(act, "<effect>Multi", "effectStart,0");
        // A link bound applies to the scripts after it, up to the next bound. The chance icon and
        // "OlympicInit" therefore share this one, and both tests expect the block's position plus
        // (30, 25).
        script(act, "<linkBound>", "", 30, 35, 40, 25);
        script(act, "<effect>ChanceIcon", "EffectStart,*,ms,Icon_0");
        script(act, "<effect>OlympicInit", "effectStart,*,ms,Fx");
        script(act, "<linkBound>", "", 44, 18, 50, 12);
        script(act, "<effect>MapEventItem", "effectStart,*,ms,Fx");
        auto& idle = base.multiScene("Idle", 1000);
        idle.bound(0, {0, 0}, {60, 40});
        idle.track("t", 1).scene = 0;
        auto& tile = base.multiScene("Tile", 1000);
        // The bound starts away from zero but has the same 60 by 40 size as the one in "Idle".
        tile.bound(0, {100, 200}, {160, 240});
        tile.track("t", 1).scene = 0;
        base.multiScene("Fx", 100).track("t", 1).scene = 0;
        // The icons last 200, 300 and 400 ms, so the time an icon disappears also tells which one
        // was playing.
        for (int i = 0; i < 3; ++i) base.multiScene("Icon_" + std::to_string(i), 200 + 100 * i).track("t", 1).scene = 0;
        ASSERT_TRUE(base.write(dir.path() + "/spr/GameBoardBlockBase.q7spr"));

        Q7SprWriter skill;
        skill.sheet(8, 8);
        skill.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // With "Fire_1" as the only scene here, the effect name "Fire" finds a picture and "Ice"
        // finds none.
        skill.multiScene("Fire_1", 300).track("<scene>x", 1).scene = 0;
        ASSERT_TRUE(skill.write(dir.path() + "/spr/GameEffectSkill.q7spr"));

        Q7SprWriter recom;
        recom.sheet(8, 8);
        recom.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // Kinds 3 and 4 have a scene; kind 9, used in the test, has none.
        for (const char* name : {"Recom_3", "Recom_4", "Recom_Attack"}) recom.multiScene(name, 300).track("t", 1).scene = 0;
        ASSERT_TRUE(recom.write(dir.path() + "/spr/Block_Recom.q7spr"));
        Q7SprWriter easy;
        easy.sheet(8, 8);
        easy.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        easy.multiScene("RecomEasy_Block2", 300).track("<scene>x", 1).scene = 0;  // the bottom and top rows only
        ASSERT_TRUE(easy.write(dir.path() + "/spr/Block_RecomEasymode.q7spr"));

        Q7SprWriter event;
        event.sheet(8, 8);
        event.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // The block keeps the bare name "Coin_3" and adds "_idle" for the waiting item and "_end"
        // for the taken one. The item box gets no end scene because no test takes it.
        for (const char* name : {"Coin_3_idle", "Box_idle"}) event.multiScene(name, 400).track("t", 1).scene = 0;
        event.multiScene("Coin_3_end", 200).track("t", 1).scene = 0;
        auto& line = event.multiScene("Coinline_1", 500);
        // The authored "0" must be overwritten; a line that still shows it has not received its
        // amount.
        textTrack(line, "<text>gold", "0", 0, 30, 80, 10);
        ASSERT_TRUE(event.write(dir.path() + "/spr/map_event.q7spr"));

        Q7SprWriter box;
        box.sheet(8, 8);
        box.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        auto& row = box.multiScene("Line0", 300);
        // The row carries the big-win and bankrupt scenes too, so the test can check that the home
        // skill hides what belongs to other uses.
        for (const char* name : {"<scene>bg", "<scene>bigwin", "<scene>Bankrupt", "<scene>Bankrupt_loop"})
            row.track(name, 1).scene = 0;
        script(row, "<layer>homeskill", "", 0, 20, 20, 0);
        script(box.multiScene("Chance_2", 300), "<_layer>skill_Icon", "", 0, 10, 10, 0);
        ASSERT_TRUE(box.write(dir.path() + "/spr/GameEffectbigwin.q7spr"));

        Q7SprWriter alarm;
        alarm.sheet(8, 8);
        alarm.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        auto& notice = alarm.multiScene("notice", 1000);
        notice.track("<scene>indicator", 1).scene = 0;
        notice.bound(0, {0, 0}, {200, 60});
        ASSERT_TRUE(alarm.write(dir.path() + "/spr/alarm.q7spr"));

        Q7SprWriter text;
        text.sheet(8, 8);
        text.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        for (const char* name : {"Worldcup", "Festival2", "ColorMonopoly"}) {
            auto& banner = text.multiScene(name, 600);
            banner.bound(0, {0, 0}, {40, 20});
            banner.track("<scene>x", 1).scene = 0;
        }
        ASSERT_TRUE(text.write(dir.path() + "/spr/GameEffectTextBase.q7spr"));

        Q7SprWriter salary;
        salary.sheet(8, 8);
        salary.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        auto& start = salary.multiScene("Start", 700);
        // The plus sign is part of the authored text and only the placeholder is replaced, so the
        // expected string is "+" followed by the formatted amount.
        textTrack(start, "<_text>Money", "+##GETSALARY##", 0, 30, 80, 10);
        ASSERT_TRUE(salary.write(dir.path() + "/spr/GameEffectGetSalary.q7spr"));

        Q7SprWriter receipt;
        receipt.sheet(8, 8);
        receipt.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        auto& card = receipt.multiScene("Block", 300);
        card.bound(0, {0, 0}, {60, 60});
        card.track("<scene>color_block", 1).scene = 0;
        textTrack(card, "<text>blockname", "Deed of ##BLOCKNAME##", 0, 50, 60, 40);
        for (const char* name : {"Color_Block_1", "Color_Block_2", "Eft_Result_2"})
            receipt.multiScene(name, 300).track("t", 1).scene = 0;
        receipt.multiScene("Eft_Arrive", 500).track("t", 1).scene = 0;
        ASSERT_TRUE(receipt.write(dir.path() + "/spr/GameEffectReceipt.q7spr"));

        Q7SprWriter deeds;
        deeds.sheet(8, 8);
        deeds.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // The two layers lie 300 units apart, which gives the notice two distinct block positions
        // as targets for the receipts.
        auto& deed = deeds.multiScene("TakeOver_1", 300);
        deed.bound(0, {0, 0}, {600, 400});
        script(deed, "<layer>borad_block_1", "", 100, 300, 200, 200);
        script(deed, "<layer>borad_block_2", "", 400, 300, 500, 200);
        textTrack(deed, "<text>description", "##USERNAME1## ##USERNAME2##", 0, 380, 600, 340);
        ASSERT_TRUE(deeds.write(dir.path() + "/spr/pop_notice_base.q7spr"));
    }

    // The block gets its depths, then its parent, then BLOCK_INIT, which is given the board. The
    // returned pointer is borrowed: the list made holds the reference until TearDown. A block's
    // z-order is twice its index, so block 5 sits at 10.
    MarkBlock* makeBlock(int index) {
        gfx::RefPtr<MarkBlock> block = MarkBlock::make(index);
        block->setDepths(230, 200, 400, 218);
        board->addChild(block.get(), 2 * index);
        block->BLOCK_INIT(0, board.get());
        made.push_back(block);
        return block.get();
    }
    /// Puts the block into the board's block list (the receipt and the toll read it there).
    void enlist(CObjectBlock* block) { g_pObjBlock[static_cast<size_t>(block->getBlockIndex())] = block; }
    // Finds children by z-order for effects that a test can't look up by tag; the result keeps the
    // board's child order.
    std::vector<gfx::Node*> boardChildrenAt(int z) const {
        std::vector<gfx::Node*> out;
        for (gfx::Node* child : board->getChildren())
            if (child->getLocalZOrder() == z) out.push_back(child);
        return out;
    }
    // A null node or a control of another type yields "<no text>", so a missing control fails the
    // comparison instead of crashing the test.
    static std::string textOf(gfx::Node* node) {
        if (auto* fontEx = dynamic_cast<CCQ7FontEx*>(node)) return fontEx->getText().c_str();
        if (auto* font = dynamic_cast<CCQ7Font*>(node)) return font->getText().c_str();
        return "<no text>";
    }

    gfx::RefPtr<gfx::Scene> running;
    testsupport::ScopedTempDir dir{"blockmarks"};
    MarkRows rows;
    cDataFileManager* saved = nullptr;
    std::string savedFont;
    std::vector<gfx::RefPtr<MarkBlock>> made;
};

// For the board's range effect, first is the mode, count the number of blocks and block the
// centre. Both names are copied without a length check, so they must fit the record's arrays.
stSKILLEVENT_PARAMS skillParams(int first, int count, int block, int subKind, const char* name) {
    stSKILLEVENT_PARAMS params;
    params.iValue1 = first;
    params.iValue2 = count;
    params.iBlock = block;
    params.iValue3 = subKind;
    std::strcpy(params.strSprFileName, "spr/GameEffectSkill.q7spr");
    std::strcpy(params.strEffectText, name);
    return params;
}

// --- skill events on one block ---

TEST_F(BlockMarksTest, ASkillEventPlaysItsSideLayerWhereItsSubKindSaysAndGoes) {
    // Each sub-kind anchors the layer at another point: 0 at the block's origin, 1 at its centre,
    // 2 where a token stands.
    MarkBlock* block = makeBlock(5);
    const struct {
        int subKind;
        gfx::Vec2 at;
    } cases[] = {{0, block->getBlockOriginByBoard()},
                 {1, block->getBlockCenterByBoard(false)},
                 {2, block->getAnchors().tokenStand}};
    for (const auto& c : cases) {
        stSKILLEVENT_PARAMS params = skillParams(7, 1, 5, c.subKind, "Fire");
        const size_t before = board->getChildrenCount();
        block->BLOCK_SHOWEFFECT_SKILLEVENT(0, board.get(), &params);
        ASSERT_EQ(before + 1, board->getChildrenCount()) << c.subKind;
        // The reference keeps the layer alive after it leaves the board, so its parent can still
        // be read; the other tests of vanishing effects do the same.
        gfx::RefPtr<gfx::Node> layer(board->getChildren().back());
        EXPECT_EQ(c.at, layer->getPosition()) << c.subKind;
        // 218 is the last of the depths set in makeBlock, and the effect is drawn 9 above it.
        EXPECT_EQ(218 + 9, layer->getLocalZOrder());
        advance(400);  // "Fire_1" lasts 0.3 s
        EXPECT_EQ(nullptr, layer->getParent()) << "removes itself";
    }
    stSKILLEVENT_PARAMS unknown = skillParams(7, 1, 5, 1, "Ice");
    const size_t before = board->getChildrenCount();
    block->BLOCK_SHOWEFFECT_SKILLEVENT(0, board.get(), &unknown);
    EXPECT_EQ(before, board->getChildrenCount()) << "no scene, nothing shown";

    // Delayed: the record travels as a copy.
    {
        // The record goes out of scope before the telegram is due, so the delayed effect can only
        // work from its own copy.
        stSKILLEVENT_PARAMS later = skillParams(7, 1, 5, 1, "Fire");
        block->BLOCK_SHOWEFFECT_SKILLEVENT(200, board.get(), &later);
    }
    EXPECT_EQ(before, board->getChildrenCount());
    // 220 ms are past the delay of 200 but well short of its end at about 500, so the layer is
    // still on the board.
    advance(220);
    EXPECT_EQ(before + 1, board->getChildrenCount());
}

// --- skill events over block ranges (the board) ---

TEST_F(BlockMarksTest, TheBoardsSkillRangeModesAndCornerNames) {
    // The block list doesn't keep the probes alive; these references do until the original blocks
    // are put back.
    std::vector<gfx::RefPtr<SkillProbe>> probes;
    for (size_t i = 0; i < g_pObjBlock.size(); ++i) {
        probes.emplace_back(SkillProbe::make(static_cast<int>(i)));
        g_pObjBlock[i] = probes.back().get();
    }
    const int last = static_cast<int>(g_pObjBlock.size()) - 1;
    struct Case {
        int mode, count, centre;
        std::vector<int> blocks;
    };
    // The count means something different in each mode. Mode 2 takes that many on either side plus
    // the centre, so count 1 gives three blocks and count 0 gives one. Mode 1 leaves the centre
    // out and still goes in ascending order. Mode 0 counts the centre itself, so count 0 touches
    // nothing.
    const Case cases[] = {
        {2, 1, 0, {last, 0, 1}},          // around block 0: the ring wraps
        {1, 3, 10, {7, 8, 9}},            // the blocks before the centre
        {0, 2, 31, {31, 0}},              // from the centre on, wrapping
        {5, 2, 4, {4, 5}},                // any other mode is "from the centre on"
        {2, 0, 6, {6}},
        {0, 0, 6, {}},
    };
    for (const Case& c : cases) {
        SkillProbe::log().clear();
        stSKILLEVENT_PARAMS params = skillParams(c.mode, c.count, c.centre, 9, "Wave");
        // The qualified name skips the recording override of the test board and runs the real
        // method. The delayed case at the end goes through the override instead, which is why it
        // appears in calls().
        board->CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(0, board.get(), &params);
        std::vector<int> touched;
        for (const std::string& entry : SkillProbe::log())
            touched.push_back(std::stoi(entry.substr(entry.find(':') + 1)));
        EXPECT_EQ(c.blocks, touched) << "mode " << c.mode << " count " << c.count << " centre " << c.centre;
    }
    SkillProbe::log().clear();
    // Mode 1 with count 1 around block 9 picks block 8, and 8 is a multiple of the 8 blocks per
    // side, so it is a corner. Block 9 itself, tried next, gets the plain "_block" name.
    stSKILLEVENT_PARAMS params = skillParams(1, 1, 9, 9, "Wave");
    board->CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(0, board.get(), &params);
    EXPECT_EQ((std::vector<std::string>{"0:8:0,1,9:Wave_block_edge:spr/GameEffectSkill.q7spr"}), SkillProbe::log())
        << "a corner of a board of 8 per side: first field 0, \"_edge\"; the sub-kind and the file pass through";
    SkillProbe::log().clear();
    params = skillParams(0, 1, 9, 9, "Wave");
    board->CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(0, board.get(), &params);
    EXPECT_EQ((std::vector<std::string>{"0:9:2,1,9:Wave_block:spr/GameEffectSkill.q7spr"}), SkillProbe::log());

    // A board of 10 per side names its corners with the count.
    stMapRgnInfo* map = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    const int32_t perSide = map->iSideBlockNum;
    // 20 is a multiple of 10 but not of 8, so block 20 is a corner only while this value is in
    // place.
    map->iSideBlockNum = 10;
    SkillProbe::log().clear();
    params = skillParams(0, 1, 20, 9, "Wave");
    board->CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(0, board.get(), &params);
    // The region info is shared by everything that reads the map, so the real side length goes
    // back before anything else runs.
    map->iSideBlockNum = perSide;
    EXPECT_EQ((std::vector<std::string>{"0:20:1,1,9:Wave_block_edge_10:spr/GameEffectSkill.q7spr"}), SkillProbe::log());

    // Delayed: one telegram, the record copied.
    SkillProbe::log().clear();
    {
        // Again the record dies before delivery, here with the range still unexpanded: the single
        // telegram names block 3 and the board works out the blocks on arrival.
        stSKILLEVENT_PARAMS later = skillParams(0, 2, 3, 9, "Wave");
        board->CObjectBoard::BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(150, board.get(), &later);
    }
    EXPECT_TRUE(SkillProbe::log().empty());
    calls().clear();
    advance(160);
    EXPECT_EQ((Strings{"BOARD_SHOWEFFECT_SKILLEVENT_BLOCKLIST(0,block=3)"}), calls()) << "one telegram, a copy";
    // The original blocks must return to the list before the probes are released at the end of the
    // test.
    for (size_t i = 0; i < g_pObjBlock.size(); ++i) g_pObjBlock[i] = blockObjects[i].get();
}

// --- the chance-card icon ---

TEST_F(BlockMarksTest, TheChanceIconReplacesTheShownOneAndEndsWithItsAnimation) {
    MarkBlock* block = makeBlock(5);
    // The tag contains the block's index, so icons on different blocks don't replace each other.
    const int tag = 6050 + 5;
    block->BLOCK_EFFECT_CHANCECARD_ICON(0, board.get(), 1);  // "Icon_1", 0.3 s
    gfx::RefPtr<gfx::Node> first(board->getChildByTag(tag));
    ASSERT_NE(nullptr, first.get());
    EXPECT_EQ(block->getPosition() + gfx::Vec2(30, 25), first->getPosition()) << "the effect's origin on the board";
    block->BLOCK_EFFECT_CHANCECARD_ICON(0, board.get(), 2);
    EXPECT_EQ(nullptr, first->getParent()) << "replaced";
    gfx::RefPtr<gfx::Node> second(board->getChildByTag(tag));
    ASSERT_NE(nullptr, second.get());
    // Icon 2 lasts 200 + 100 * 2 = 400 ms: after 300 it still shows, after 440 it is gone. Icon 1
    // would already have ended at 300.
    advance(300);
    EXPECT_EQ(board.get(), second->getParent());
    advance(140);
    EXPECT_EQ(nullptr, second->getParent()) << "gone after the 0.4 s of its scene";

    block->BLOCK_EFFECT_CHANCECARD_ICON(0, board.get(), 0);
    EXPECT_NE(nullptr, board->getChildByTag(tag)) << "icon 0 is a picture too";
    // Zero is a valid icon, so only a negative number can mean "remove".
    block->BLOCK_EFFECT_CHANCECARD_ICON(0, board.get(), -1);
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "a negative icon only removes";
    block->BLOCK_EFFECT_CHANCECARD_ICON(400, board.get(), 1);
    EXPECT_EQ(nullptr, board->getChildByTag(tag));
    // 420 ms cover the delay of 400 and leave most of the icon's 300 ms, so it is on the board
    // when checked.
    advance(420);
    EXPECT_NE(nullptr, board->getChildByTag(tag)) << "delayed";
}

// --- recommendation marks ---

TEST_F(BlockMarksTest, RecommendationMarksStayUntilReplacedOrRemoved) {
    MarkBlock* a = makeBlock(5);
    MarkBlock* b = makeBlock(13);
    a->BLOCK_RECOM(0, board.get(), 3, false);
    gfx::RefPtr<gfx::Node> mark(board->getChildByTag(5043));
    ASSERT_NE(nullptr, mark.get());
    EXPECT_EQ(a->getBlockCenterByBoard(false), mark->getPosition());
    // The scene lasts 300 ms, so after a second a mark that played once would be gone.
    advance(1000);
    EXPECT_EQ(board.get(), mark->getParent()) << "it loops";
    // The tag 5043 belongs to the whole board and not to one block, so a mark on another block
    // takes the old one away.
    b->BLOCK_RECOM(0, board.get(), 4, true);
    EXPECT_EQ(nullptr, mark->getParent()) << "one mark on the board";
    ASSERT_NE(nullptr, board->getChildByTag(5043));
    EXPECT_EQ(b->getBlockCenterByBoard(false), board->getChildByTag(5043)->getPosition());
    a->BLOCK_RECOM(0, board.get(), 9, false);
    EXPECT_EQ(nullptr, board->getChildByTag(5043)) << "a kind without a scene removes the old mark only";

    // The attack mark has its own tag, so replacing a recommendation mark doesn't touch it.
    a->BLOCK_ATTACK_RECOM(0, board.get(), 2);
    ASSERT_NE(nullptr, board->getChildByTag(10001)) << "the attack target's mark";
    EXPECT_EQ(a->getBlockCenterByBoard(false), board->getChildByTag(10001)->getPosition());
}

TEST_F(BlockMarksTest, TheEasyModeMarkShowsAfterOneAndAHalfSecondsInTheSidesVariant) {
    MarkBlock* side0 = makeBlock(5);
    side0->BLOCK_EASY_RECOM(0, board.get());
    gfx::RefPtr<gfx::Node> mark(board->getChildByTag(5044));
    ASSERT_NE(nullptr, mark.get());
    EXPECT_EQ(side0->getBlockOriginByBoard() + gfx::Vec2(0, 10), mark->getPosition());
    // The node is on the board from the start and only hidden, so finding it by tag doesn't mean
    // that the player sees it.
    EXPECT_FALSE(mark->isVisible());
    // 1480 ms fall just short of the 1.5 s and 1520 just past them.
    advance(1480);
    EXPECT_FALSE(mark->isVisible());
    advance(40);
    EXPECT_TRUE(mark->isVisible());
    advance(2000);
    EXPECT_EQ(board.get(), mark->getParent()) << "it loops";
    // The mark has to be gone before the next two cases, since they prove their point by finding
    // nothing under the same tag.
    board->CObjectBoard::removeEasyRecom();
    EXPECT_EQ(nullptr, board->getChildByTag(5044));

    // The variant comes from the block's place on the board. Only variant 2 has a scene, so an
    // empty tag shows that a corner and side 1 ask for another one.
    makeBlock(8)->BLOCK_EASY_RECOM(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(5044)) << "a corner takes variant 1 (not authored here)";
    makeBlock(13)->BLOCK_EASY_RECOM(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(5044)) << "side 1 takes variant 3 (not authored here)";
}

// --- map events ---

TEST_F(BlockMarksTest, AMapEventItemIdlesUntilTakenThenPlaysItsEnd) {
    MarkBlock* block = makeBlock(5);
    sMapEventInfo reward{};
    reward.stCurrency_reward.iCurrencyType = 1;
    reward.stCurrency_reward.iCurrencyValue = 250;  // base 100, steps of 100: picture 3
    block->setMapEventInfo(reward);
    // The idle item and its end scene share this tag, so taking the item replaces the node under
    // it.
    const int tag = 6100 + 5;
    block->BLOCK_EFFECT_MAPEVENT_ITEM(0, board.get(), 7, true);
    gfx::RefPtr<gfx::Node> item(board->getChildByTag(tag));
    ASSERT_NE(nullptr, item.get());
    // The stored name has no suffix; taking the item later builds the end scene's name from it.
    EXPECT_EQ("Coin_3", block->getMapEventScene());
    EXPECT_EQ(block->getBlockCenterByBoard(false), item->getPosition());
    advance(1000);
    EXPECT_EQ(board.get(), item->getParent()) << "the idle loops";

    block->BLOCK_EFFECT_MAPEVENT_GET_ITEM(0, board.get());
    EXPECT_EQ(nullptr, item->getParent());
    gfx::RefPtr<gfx::Node> end(board->getChildByTag(tag));
    ASSERT_NE(nullptr, end.get()) << "the end scene in its place";
    // The end scene lasts 200 ms and doesn't loop, unlike the idle one, which was still there
    // after 1000.
    advance(240);
    EXPECT_EQ(nullptr, end->getParent());
    // The emptied name records that the item was taken, and it is what makes a second take do
    // nothing.
    EXPECT_TRUE(block->getMapEventScene().empty());
    block->BLOCK_EFFECT_MAPEVENT_GET_ITEM(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "nothing left to take";

    sMapEventInfo stock{};
    // A reward with a stock item and no currency leads to the row's item box name, used as it
    // stands without a picture number.
    stock.stStock_reward.nItemStockID = 3;
    stock.stStock_reward.nItemnCount = 1;
    block->setMapEventInfo(stock);
    block->BLOCK_EFFECT_MAPEVENT_ITEM(0, board.get(), 7, false);
    EXPECT_EQ("Box", block->getMapEventScene()) << "a stock reward shows the item box";
    // An empty reward also clears the box that the previous call left under the tag, so the call
    // removes even when it has nothing to show.
    block->setMapEventInfo(sMapEventInfo{});
    block->BLOCK_EFFECT_MAPEVENT_ITEM(0, board.get(), 7, false);
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "no reward, no item";
    block->setMapEventInfo(reward);
    // The reward is valid again but serial 8 has no row, so neither a coin nor a box name can be
    // found.
    block->BLOCK_EFFECT_MAPEVENT_ITEM(0, board.get(), 8, true);
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "an unknown event shows nothing";
}

TEST_F(BlockMarksTest, TheCoinLineShowsTheAmountAtTheMapEventAnchor) {
    MarkBlock* block = makeBlock(5);
    const size_t before = board->getChildrenCount();
    block->BLOCK_EFFECT_MAPEVENT_LINEITEM(0, board.get(), 1500);
    ASSERT_EQ(before + 1, board->getChildrenCount());
    gfx::RefPtr<gfx::Node> line(board->getChildren().back());
    EXPECT_EQ(block->getAnchors().mapEvent, line->getPosition());
    auto* layer = dynamic_cast<CCQ7UILayer*>(line.get());
    ASSERT_NE(nullptr, layer);
    // The expected text comes from the same formatter as the game's, so the test checks the amount
    // and the format arguments, not the formatting itself.
    EXPECT_EQ(cUtil::NumToMoney(1500, -1, "_"), textOf(layer->getControl("<text>gold")));
    advance(600);
    EXPECT_EQ(nullptr, line->getParent()) << "removes itself";
}

// --- the home skill, the stop skill ---

TEST_F(BlockMarksTest, TheHomeSkillBoxShowsOnCitiesWithoutLandmarkOnly) {
    MarkBlock* block = makeBlock(5);
    // The tag follows from the z-order: 2 * 5 + 2015 = 2025 for block 5, and 2031 for the corner
    // at 8.
    const int tag = block->getLocalZOrder() + 2015;
    block->BLOCK_HOMESKILL_EFFECT(0, board.get(), 12);
    auto* box = dynamic_cast<CCQ7UILayer*>(board->getChildByTag(tag));
    ASSERT_NE(nullptr, box);
    gfx::Node* holder = box->getControl("<layer>homeskill");
    ASSERT_NE(nullptr, holder);
    EXPECT_TRUE(holder->isVisible());
    ASSERT_EQ(1u, holder->getChildrenCount()) << "the \"Chance_2\" layer";
    EXPECT_FALSE(box->getControl("<scene>bigwin")->isVisible());
    EXPECT_FALSE(box->getControl("<scene>Bankrupt")->isVisible());
    // The box is removed by hand; otherwise it could still be found below and hide whether the
    // landmark was refused.
    board->removeChildByTag(tag);

    stSTRUCT_INFO landmark{};
    landmark.bOwnerFlag = 1;
    landmark.OwnerServPNum = 0;
    // The structure needs both an owner and the landmark kind, since the refusal is meant for a
    // built landmark and not for an empty city.
    SetStructBuild(&landmark, PROPERTY_KIND_LANDMARK);
    block->setStructInfo(landmark);
    block->BLOCK_HOMESKILL_EFFECT(0, board.get(), 12);
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "a landmark takes no home skill";
    MarkBlock* corner = makeBlock(8);
    corner->BLOCK_HOMESKILL_EFFECT(0, board.get(), 12);
    EXPECT_EQ(nullptr, board->getChildByTag(corner->getLocalZOrder() + 2015)) << "not a city";
}

TEST_F(BlockMarksTest, TheStopCheckDropsTheStopEffectOfABlockWithoutTheSkill) {
    MarkBlock* block = makeBlock(5);
    block->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START(0, board.get());
    const int tag = 5900 + 5;
    // No stop effect file here: put a node under its tag as the start would.
    if (!board->getChildByTag(tag)) board->addChild(gfx::Node::create(), 0, tag);
    // A zeroed record has no owner flag, which is how an unowned or sold block looks.
    stSTRUCT_INFO sold{};
    block->setStructInfo(sold);
    block->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "an unowned block shows no stop effect";
    board->addChild(gfx::Node::create(), 0, tag);
    stSTRUCT_INFO owned{};
    owned.bOwnerFlag = 1;
    // The block now has an owner, so this case depends on the missing stop skill alone.
    owned.OwnerServPNum = kMe;
    SetStructBuild(&owned, PROPERTY_KIND_LAND);
    block->setStructInfo(owned);
    block->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(tag)) << "an owner without the stop skill";
}

// --- layer actions ---

TEST_F(BlockMarksTest, LayerTintSetsTheColourThenRunsTheActionAndLayerFadeRestoresOpacity) {
    MarkBlock* block = makeBlock(5);
    ASSERT_NE(nullptr, block->getTile());
    // The tint starts from the given 90 and not from the tile's previous colour, so halfway
    // through the 0.2 s it stands near 90 + 165 / 2 = 172.
    block->LayerTint(gfx::TintTo::create(0.2f, 255, 255, 255), 90, 90, 90);
    EXPECT_EQ(90, block->getTile()->getColor().r) << "at once";
    // The block node is coloured together with its tile; a tint on only one of them would leave
    // the two out of step.
    EXPECT_EQ(90, block->getColor().g);
    advance(100);
    EXPECT_NEAR(172, block->getTile()->getColor().r, 6) << "halfway back";
    advance(120);
    EXPECT_EQ(255, block->getTile()->getColor().r);

    // Brings the tile to full transparency first, so the fade back has its whole range: 255 / 2 is
    // about 128 after half of the 0.4 s.
    block->blockOpacityAction(0.0f, 0);
    advance(20);
    EXPECT_EQ(0, block->getTile()->getOpacity());
    block->LayerOpacityNormal(gfx::FadeTo::create(0.4f, 255));
    advance(200);
    EXPECT_NEAR(128, block->getTile()->getOpacity(), 8);
    advance(220);
    EXPECT_EQ(255, block->getTile()->getOpacity());
    EXPECT_EQ(255, block->getOpacity());
    // A null action is allowed and leaves the start colour in place for good.
    block->LayerTint(nullptr, 10, 20, 30);
    EXPECT_EQ(30, block->getTile()->getColor().b) << "without an action the colour stays";
}

// --- the rule-change raise's camera ---

TEST_F(BlockMarksTest, ThePrecedenceRaiseFocusesTheBlockAndReturnsTheCamera) {
    MarkBlock* block = makeBlock(5);
    calls().clear();
    block->BLOCK_RAISE_PRECEDENCE_EFFECT(0, board.get());
    // Both camera calls are made at once and carry their own delays: focus block 5 after 300 ms,
    // return after 1300.
    EXPECT_EQ((Strings{"BOARD_BLOCK_FOCUS(300,5,500,0.50)", "BOARD_DEFAULT_FOCUS(1300)"}), callsOf({"BOARD_"}));
    // The raise waits for the same 300 ms, so it starts together with the camera's focus. The
    // clock hasn't moved, so the whole delay is still left.
    EXPECT_EQ(300, queue->GetMessageRemainTime(BLOCK_TELEGRAM::BLOCK_RAISE_EFFECT, nullptr, block));
}

// --- tolls, salary, alarms and banners ---

TEST_F(BlockMarksTest, TheTollDiscountBannerComesAt1450msOnlyWhenTheAmountDiffers) {
    MarkBlock* block = makeBlock(5);
    enlist(block);
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = kMe;
    SetStructBuild(&info, PROPERTY_KIND_LAND);
    block->setStructInfo(info);
    tokens[1]->setCurrentBlock(5);
    CRgnInfo* tables = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode();
    // The undiscounted toll is read from the game's own tables, so the test holds for whatever
    // price block 5 has there.
    const long long base = tables->GetRealTollPrice(MapKind_World_8, 1, 5, &info, 0);
    ASSERT_GT(base, 0);
    // The ability is given in thousandths: 200 becomes the 20 in the banner, and the saving is
    // base * 200 / 1000. For a base of 1000 the player pays 800 and the banner shows 200.
    board->setApplyAbility(11, 1, 200);  // 20 % off
    calls().clear();
    block->BLOCK_EFFECT_TOLLS(0, board.get(), 1, base * 8 / 10);
    EXPECT_EQ((Strings{"BOARD_HUD_ABILITYEFFECT(1450,1,11,20," + std::to_string(base * 200 / 1000) + ")"}),
              callsOf({"BOARD_HUD_ABILITYEFFECT"}));
    calls().clear();
    block->BLOCK_EFFECT_TOLLS(0, board.get(), 1, base);
    EXPECT_TRUE(callsOf({"BOARD_HUD_ABILITYEFFECT"}).empty()) << "the full toll: no discount shown";
    board->setApplyAbility(11, 1, 0);
    // The amount differs from the full toll, but that isn't enough: the banner needs both a
    // reduced amount and an ability above zero.
    block->BLOCK_EFFECT_TOLLS(0, board.get(), 1, base / 2);
    EXPECT_TRUE(callsOf({"BOARD_HUD_ABILITYEFFECT"}).empty()) << "no ability, no banner";
    // The list must not keep pointing at this test's block, which TearDown releases.
    g_pObjBlock[5] = blockObjects[5].get();
}

TEST_F(BlockMarksTest, TheSalaryPopupShowsTheAmountOverThePayeesTokenAndLeaves) {
    MarkBlock* block = makeBlock(5);
    if (!g_pAlarmBoard->getParent()) running->addChild(g_pAlarmBoard);  // its actions run on the running scene
    calls().clear();
    const size_t before = g_pAlarmBoard->getChildrenCount();
    block->BLOCK_EFFECT_SALARY(0, board.get(), 250000, 2);
    EXPECT_EQ((Strings{"BOARD_CHANGE_PANNEL_GAINMONEY(0)"}), callsOf({"BOARD_CHANGE_PANNEL_GAINMONEY"}));
    ASSERT_EQ(before + 1, g_pAlarmBoard->getChildrenCount());
    gfx::RefPtr<gfx::Node> popup(g_pAlarmBoard->getChildren().back());
    EXPECT_EQ(1, popup->getLocalZOrder());
    // The token's height is added so that the pop-up appears above the payee's token and doesn't
    // cover it.
    EXPECT_EQ(block->getBlockCenterByBoard(false) + gfx::Vec2(0, tokens[2]->GetTokenHeight()), popup->getPosition());
    auto* layer = dynamic_cast<CCQ7UILayer*>(popup.get());
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ("+" + cUtil::NumToMoney(250000, -1, "_"), textOf(layer->getControl("<_text>Money")));
    // 600 ms are inside the scene's 700 and 740 are past them, so it is the animation's end that
    // closes the pop-up.
    advance(600);
    EXPECT_EQ(g_pAlarmBoard, popup->getParent());
    advance(140);
    EXPECT_EQ(nullptr, popup->getParent()) << "closes after its 0.7 s";
}

TEST_F(BlockMarksTest, AlarmBalloonsOfAKindWithTextGoToTheAlarmBoardAtTheBlock) {
    MarkBlock* block = makeBlock(5);
    calls().clear();
    block->BLOCK_ALARM(0, board.get(), 40, 3000);
    const Strings created = callsOf({"ALARM_CREATE"});
    ASSERT_EQ(1u, created.size());
    // Only the start of the recorded call is compared; the number in it is the block's index.
    EXPECT_EQ(0u, created[0].find("ALARM_CREATE(kind=4096,number=5,ms=3000")) << created[0];
    gfx::Node* balloon = block->alarmMessage(40);
    ASSERT_NE(nullptr, balloon);
    EXPECT_EQ(block->getPosition() + gfx::Vec2(30, 25), balloon->getPosition()) << "the \"OlympicInit\" anchor";
    calls().clear();
    block->BLOCK_ALARM(0, board.get(), 41, 3000);
    // There is no row 42 at all, while row 41 exists and carries the "." scene; neither may create
    // a balloon.
    block->BLOCK_ALARM(0, board.get(), 42, 3000);
    EXPECT_TRUE(callsOf({"ALARM_CREATE"}).empty()) << "a \".\" text or no row shows nothing";
    block->BLOCK_ALARM(500, board.get(), 40, 1000);
    EXPECT_TRUE(callsOf({"ALARM_CREATE"}).empty());
    advance(520);
    EXPECT_EQ(1u, callsOf({"ALARM_CREATE"}).size()) << "delayed";
}

TEST_F(BlockMarksTest, TextBannersRiseOverTheBlockAndEndWithTheirAnimation) {
    MarkBlock* block = makeBlock(5);
    // The table runs four effects through one loop by member pointer. A pending value of 0 means
    // that the row doesn't check it; 3 and 4 tell the normal toll rise from the one caused by the
    // wand, which show the same banner.
    const struct {
        const char* what;
        void (CObjectBlock::*op)(int, CMessengerObject*);
        float raise;
        int pending;
    } cases[] = {
        {"Worldcup", &CObjectBlock::BLOCK_EFFECT_OLYMPIC, 80.0f, 0},
        {"ColorMonopoly", &CObjectBlock::BLOCK_MONOPOLY_TEXT, 100.0f, 0},
        {"Festival2", &CObjectBlock::BLOCK_EFFECT_TOLLS_UP, 80.0f, 3},
        {"Festival2 by the wand", &CObjectBlock::BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND, 80.0f, 4},
    };
    for (const auto& c : cases) {
        // The banner is found by its z-order alone, so the one from the previous case must have
        // gone before the next starts.
        ASSERT_TRUE(boardChildrenAt(2097).empty());
        (block->*c.op)(0, board.get());
        const std::vector<gfx::Node*> banners = boardChildrenAt(2097);
        ASSERT_EQ(1u, banners.size()) << c.what;
        gfx::RefPtr<gfx::Node> banner(banners[0]);
        EXPECT_EQ(block->getBlockCenterByBoard(false) + gfx::Vec2(0, c.raise), banner->getPosition()) << c.what;
        if (c.pending) {
            EXPECT_EQ(c.pending, block->getPendingMultipleEffect()) << c.what;
        }
        // 560 ms are short of the scene's 600 and 640 are past them.
        advance(560);
        EXPECT_EQ(board.get(), banner->getParent()) << c.what;
        advance(80);
        EXPECT_EQ(nullptr, banner->getParent()) << c.what << " leaves after its 0.6 s";
    }
}

// --- the city-exchange receipt ---

TEST_F(BlockMarksTest, TheReceiptFliesToTheNoticeWaitsAndFliesOnToTheTaker) {
    MarkBlock* block = makeBlock(5);
    // SetReceiptBlockEffect is given only a block number and finds the block through the list, so
    // this one has to be in it first.
    enlist(block);
    stMapRgnInfo* map = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    // Eight bytes are copied so that the terminating zero after the seven characters comes along.
    // getBlockNameKey reads the key from this place in the region record.
    std::memcpy(map->stRgn[5].reserved0 + 4, "rgn_005", 8);
    EXPECT_EQ("rgn_005", block->getBlockNameKey());
    const gfx::Vec2 from = board->getHudFaceCenterPosition(1);
    const gfx::Vec2 to = board->getHudFaceCenterPosition(0);
    const gfx::Vec2 target(400, 300);
    // The receipt for block 5 leaves seat 1, stops at the target and goes on to seat 0.
    SetReceiptBlockEffect(5, 1, 0, target);
    auto* popup = dynamic_cast<CCQ7UILayer*>(scene->getChildByTag(4100));
    ASSERT_NE(nullptr, popup);
    gfx::RefPtr<gfx::Node> keep(popup);
    EXPECT_EQ(4100, popup->getLocalZOrder());
    EXPECT_EQ(from, popup->getPosition());
    gfx::Node* inner = popup->getUINode();
    ASSERT_NE(nullptr, inner);
    // The receipt starts half transparent and at half size with its name hidden, and reaches full
    // size and opacity as it arrives at the notice.
    EXPECT_EQ(128, inner->getOpacity());
    EXPECT_FLOAT_EQ(0.5f, inner->getScale());
    gfx::Node* name = popup->getControl("<text>blockname");
    ASSERT_NE(nullptr, name);
    EXPECT_EQ("Deed of " + block->getBlockName(), textOf(name));
    EXPECT_FALSE(name->isVisible());
    gfx::Node* arrive = scene->getChildByTag(4101);
    ASSERT_NE(nullptr, arrive);
    gfx::RefPtr<gfx::Node> keepArrive(arrive);
    EXPECT_EQ(to, arrive->getPosition());
    // The arrival effect is created together with the receipt but stays hidden at the taker's face
    // until the flight is over.
    EXPECT_FALSE(arrive->isVisible());

    advance(560);  // receipt time 0: 0.55 s
    EXPECT_NEAR(target.x, popup->getPosition().x, 0.5f);
    EXPECT_NEAR(target.y, popup->getPosition().y, 0.5f);
    EXPECT_EQ(255, inner->getOpacity());
    EXPECT_NEAR(1.0f, inner->getScale(), 0.01f);
    EXPECT_TRUE(name->isVisible());
    // 560 + 1340 = 1900 ms, which is the 0.55 s of flight plus the 1.35 s of waiting. The name is
    // hidden again as the receipt sets off.
    advance(1340);  // 1.9 s: the wait of 1.35 s is over
    EXPECT_FALSE(name->isVisible());
    // The tolerance is wider than at the arrival because the second flight may already have moved
    // the receipt a little.
    EXPECT_NEAR(target.x, popup->getPosition().x, 3.0f) << "still at the notice";
    // 1900 + 380 = 2280 ms, so the receipt is close to the end of its second flight, which takes
    // the 0.4 s from 1.9 to 2.3.
    advance(380);  // 2.28 s
    EXPECT_EQ(scene.get(), popup->getParent());
    EXPECT_FALSE(arrive->isVisible());
    advance(40);  // past 2.3 s
    EXPECT_EQ(nullptr, popup->getParent()) << "closed after the total time";
    EXPECT_TRUE(arrive->isVisible());
    // The arrival scene lasts 500 ms counted from the moment it becomes visible, not from its
    // creation.
    advance(520);
    EXPECT_EQ(nullptr, arrive->getParent()) << "the arrival plays once and goes";

    // Both blocks of an exchange fly at once.
    SetReceiptBlockEffect(5, 1, 0, target);
    // The second receipt goes the other way, from seat 0 to seat 1, and doesn't replace the first
    // although both have the same tag.
    SetReceiptBlockEffect(5, 0, 1, target);
    int flights = 0;
    // A lookup by tag returns a single child, so the flights have to be counted one by one.
    for (gfx::Node* child : scene->getChildren()) flights += child->getTag() == 4100;
    EXPECT_EQ(2, flights);
    g_pObjBlock[5] = blockObjects[5].get();
    // The list ends at block 31, so number 40 must be ignored without reading past it.
    SetReceiptBlockEffect(40, 1, 0, target);  // no such block
    // 2400 ms exceed the 2.3 s of a whole flight, so anything still under the tag would be a
    // receipt that never closed.
    advance(2400);
    EXPECT_EQ(nullptr, scene->getChildByTag(4100));
}

TEST_F(BlockMarksTest, TheCityExchangeFliesBothReceiptsTowardsTheNoticesBlocks) {
    MarkBlock* a = makeBlock(5);
    MarkBlock* b = makeBlock(13);
    enlist(a);
    enlist(b);
    // Blocks 5 and 13 change hands between seats 0 and 1, and each receipt starts at the seat that
    // gives its block away.
    board->cityDeedPaperEffect(1, 5, 13, 0, 1, 0);
    auto* notice = dynamic_cast<CTakeoverExpansionPopUp*>(board->getChildByTag(5214));
    ASSERT_NE(nullptr, notice);
    std::vector<gfx::RefPtr<gfx::Node>> flights;
    // The receipts are collected in child order, which here is the order of the two blocks; the
    // references keep them readable after they close.
    for (gfx::Node* child : scene->getChildren())
        if (child->getTag() == 4100) flights.emplace_back(child);
    ASSERT_EQ(2u, flights.size()) << "one receipt per block";
    EXPECT_EQ(board->getHudFaceCenterPosition(0), flights[0]->getPosition()) << "block 5 leaves seat 0";
    EXPECT_EQ(board->getHudFaceCenterPosition(1), flights[1]->getPosition()) << "block 13 leaves seat 1";
    // The targets are asked from the notice itself, so the test follows its layout. They must
    // differ, or swapped targets would go unnoticed.
    const gfx::Vec2 first = notice->GetBlockPosition(1), second = notice->GetBlockPosition(2);
    EXPECT_NE(first, second);
    advance(560);
    EXPECT_NEAR(first.x, flights[0]->getPosition().x, 0.5f);
    EXPECT_NEAR(first.y, flights[0]->getPosition().y, 0.5f);
    EXPECT_NEAR(second.x, flights[1]->getPosition().x, 0.5f);
    EXPECT_NEAR(second.y, flights[1]->getPosition().y, 0.5f);
    // 560 + 1800 = 2360 ms, past the 2.3 s after which a receipt closes.
    advance(1800);
    EXPECT_EQ(nullptr, flights[0]->getParent());
    EXPECT_EQ(nullptr, flights[1]->getParent());
    // Both entries go back to the fixture's blocks, since the two made here don't outlive the
    // test.
    g_pObjBlock[5] = blockObjects[5].get();
    g_pObjBlock[13] = blockObjects[13].get();
}

}  // namespace
