// @file Fixture of the world-map tests: the real world map as scene 22, four episodes of three stages, the
// authored files of the map, its popups and the picker, and helpers for records, messages and commands.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/UserDefault.h"
#include "net/CCommMsg.h"
#include "support/SentRecord.h"
#include "tests/net/WireBytes.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "story/CStoryModeWorldMap.h"
#include "story/CStorySpecialStageMode.h"
#include "story/CWorldMapEpisodeItem.h"
#include "support/Q7SprWriter.h"
#include "tests/story/StoryFixture.h"
#include "tests/text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "tests/ui/FakeFontFolder.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace worldmaptest {

/// The item tables with the rows the map reads open to the test.
class ItemTables : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapItemInfo;
    using TarnelItemManager::m_mapSpecialStageEntryTerms;
    using TarnelItemManager::m_mapStoryModeBase;
    using TarnelItemManager::m_mapStoryModeBox;
    using TarnelItemManager::m_mapStoryModeEpReward;
    using TarnelItemManager::m_mapStoryModeReward;
};

// Adds a track of kind 1 that shows scene 0. Every sprite file below defines its one scene,
// `cell`, before its multi-scenes, so index 0 means that cell. It serves `<scene>` and `<_scene>`
// names as well as `<btn>` ones.
inline void button(q7spr::MultiScene& m, const std::string& name) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
}
// Same track kind as label(), but with an empty script in place of text, so the control exists by
// name without content of its own.
inline void layer(q7spr::MultiScene& m, const std::string& name) { m.track(name, 4).setScript("", 0, 100, 100, 0); }
// `authored` goes to `text2` and stays empty unless the caller passes it, as `<text>win_condition`
// does.
inline void label(q7spr::MultiScene& m, const std::string& name, const std::string& authored = "") {
    auto& t = m.track(name, 4);
    t.hasText = true;
    t.text.size = 20;
    t.text2 = authored;
}

// A test first edits rows through base(), addReward(), progress() and the like, then shows the map
// with arrive(), drives it with press(), receive() and step(), and checks the outcome through
// sent(), popup(), fontText() and visible().
class WorldMapFixture : public storytest::StoryFixture {
protected:
    static constexpr int kRewardItem = 50001;  ///< the stages' reward item (a gold item)
    static constexpr int kCardItem = 60001;    ///< a character card item

    // The order matters: the base fixture supplies `files`, `tables`, `net` and `manager`, then
    // the sprite files and table rows are put in place, and the world map scene is created last so
    // that it finds them all.
    void SetUp() override {
        StoryFixture::SetUp();
        ASSERT_TRUE(fonts.make((files->root() + "font_XXXXXX").c_str()));
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
        // These statics outlive a test, so they are reset here as well as in TearDown(); otherwise
        // one test's arrival would leak into the next.
        CStoryModeWorldMap::s_iMapOpenEffectKind = 0;
        CStoryModeWorldMap::s_iStoryModeRetryStageIndex = 0;
        CStoryModeWorldMap::s_isPrevLastClear = false;
        items = new ItemTables();
        // The same table object goes to the table holder, which owns it, and to the inventory,
        // which only borrows it and is given null again in TearDown().
        tables->setTarnelItem(items);
        global()->getInventory()->setTarnelItemManager(items);
        writeFiles();
        // Stage ids are episode * 1000 + number, so the loops add 1001 to 1003, 2001 to 2003, 3001
        // to 3003 and 4001 to 4003.
        for (int episode = 1; episode <= 4; ++episode)
            for (int n = 1; n <= 3; ++n) addStage(episode * 1000 + n, 0, 0);
        addItem(kRewardItem, 7, 0);
        addItem(kCardItem, 2, 12);
        addReward(1, 1, kRewardItem);
        // Points every stage at reward row 1, added just above. This changes only the in-memory
        // `bases`; rewriteBases() carries it into the item tables.
        for (STORY_MODE_BASEINFO& base : bases) base.RewardIndex = 1;
        rewriteBases();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        // Drops whatever was recorded up to here, so sent() starts from an empty list.
        net->clearSentMessages();
        store()->setBoolForKey(CStoryModeWorldMap::kDontShowNoticeKey, false);
        // Empties the slot before the real map goes in; map() later looks the scene up under this
        // same id.
        manager->_RemoveScene(SCENE_STORYMODE);
        manager->_InsertScene(SCENE_STORYMODE, CStoryModeWorldMap::scene());
    }
    // Undoes the global state before the base fixture tears down, because the inventory, the
    // string table and the user defaults all outlast a single test.
    void TearDown() override {
        store()->deleteValueForKey(CStoryModeWorldMap::kDontShowNoticeKey);
        store()->deleteValueForKey("PHASE_STORYMODE_STAGE");
        // User defaults are persistent storage, so the deletions are flushed rather than left in
        // memory, where a later run could still meet the old values.
        store()->flush();
        global()->getInventory()->setTarnelItemManager(nullptr);
        // Purging the singleton destroys the table that loadTexts() stored in `gStrTable`, so the
        // global pointer is cleared with it to avoid leaving it dangling.
        cSingleton<cStringTable>::purgeSharedClass();
        gStrTable = nullptr;
        CStoryModeWorldMap::s_iMapOpenEffectKind = 0;
        CStoryModeWorldMap::s_iStoryModeRetryStageIndex = 0;
        CStoryModeWorldMap::s_isPrevLastClear = false;
        StoryFixture::TearDown();
        // Restored only after the base teardown, so the test font stays the default while the
        // scenes are being taken down.
        CCQ7UILayer::s_defaultFontName = savedFont;
    }

    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    static gfx::UserDefault* store() { return gfx::UserDefault::getInstance(); }
    static STORYMODE::CStorySpecialStageModeManager* specials() {
        return cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
    }

    /// The string table holds exactly these entries (key, text).
    void loadTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        // Writes the whole file anew on each call, then loads it through the singleton, which also
        // becomes the global `gStrTable`. Call it before showing anything that reads the texts.
        files->WriteBytes("Data/ADD_ALL_EX", fixture::TextsFile(texts));
        gStrTable = cSingleton<cStringTable>::sharedClass();
        ASSERT_TRUE(gStrTable->load("Data/ADD_ALL_EX"));
    }
    /// The world map shown after an arrival of the kind about the stage.
    CStoryModeWorldMap* arrive(int kind, int retryStage) {
        // Both statics are set before showScene() so that the map finds them when it opens;
        // setting them afterwards would be too late for the arrival.
        CStoryModeWorldMap::s_iMapOpenEffectKind = kind;
        CStoryModeWorldMap::s_iStoryModeRetryStageIndex = retryStage;
        showScene(SCENE_STORYMODE);
        return map();
    }
    // Gives null when the slot holds no scene or one of another type. popups() and popup() pass
    // that null on, while press() and receive() dereference the result and so need the map in
    // place.
    CStoryModeWorldMap* map() { return dynamic_cast<CStoryModeWorldMap*>(manager->GetSceneBase(SCENE_STORYMODE)); }
    cUiPopupLayer* popups() { return map() ? map()->getPopupLayer() : nullptr; }
    gfx::Node* popup(int tag) { return popups() ? popups()->getChildByTag(tag) : nullptr; }
    // Runs whole frames of 0.05 s, rounded to the nearest count: 0.35 s gives 7 frames, and 0.02 s
    // gives none. The added 0.5 keeps a quotient such as 6.9999 from being cut to 6.
    static void step(float seconds) { gfx::test::stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    // Call this after every edit of `bases`, since the item tables see those rows only through the
    // file written and loaded here.
    void rewriteBases() {
        items->m_mapStoryModeBase.clear();  // a load keeps the rows it has
        files->Write("Data/StoryMode_BaseInfo.dat", bases);
        ASSERT_TRUE(tables->getTarnelItem()->LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));
    }
    // Finds the row of the stage or appends a zeroed one. An appended row has RewardIndex 0, not
    // the 1 that SetUp() gives the existing rows, so set it if the stage needs a reward. Don't
    // keep the reference across another call that may append.
    STORY_MODE_BASEINFO& base(int stage) {
        for (STORY_MODE_BASEINFO& row : bases)
            if (row.StoryModeIndex == stage) return row;
        bases.push_back(STORY_MODE_BASEINFO{});
        bases.back().StoryModeIndex = stage;
        return bases.back();
    }
    // Puts the row straight into the map, replacing one with the same id; no file is written and
    // no reload is needed. Fields not passed in stay zero.
    void addItem(int id, int type, int characterType) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = type;
        row.characterType = characterType;
        items->m_mapItemInfo[id] = row;
    }
    /// Reward row `index` whose star box `box` holds the item first.
    void addReward(int index, int box, int item) {
        STORY_MODE_REWARD reward{};
        reward.nRewardId = index;
        reward.carried12[1] = item;  // the win reward item
        reward.carried12[2] = box;   // the star box
        items->m_mapStoryModeReward[index] = reward;
        STORY_MODE_BOX_PROBABILITY& group = items->m_mapStoryModeBox[box];
        group.nIndex = box;
        // Replaces the box's rows instead of adding to them. After addReward(1, 1, A) and
        // addReward(2, 1, B), box 1 holds only B, while reward row 1 still names A as its win
        // item.
        group.rows.assign(1, {box, item, 100});
    }
    /// A progress record of the stage with bonus bits and a clear count.
    void progress(int stage, int bonusBits, int clears, int playsToday = 0, long long updated = 0) {
        _stSTORY_STAGE_INFO info = record(stage, bonusBits, clears, updated);
        // record() takes no daily play count, so it is filled in before the record is handed over.
        info.nDayCount = playsToday;
        stories()->SetStageInfo(&info);
    }
    // Writes the row directly into the table holder's map, replacing an earlier one for the same
    // stage.
    void visibleReward(int stage, int shown, int tutorial) {
        _STORYMODE_VISIBLEREWARD row{};
        row.stage = stage;
        row.bVisible = shown;
        row.iInGameTutorialNotice = tutorial;
        tables->m_mapStoryModeVisibleReward[stage] = row;
    }
    /// Ids of the messages sent so far, with their bodies.
    std::vector<std::string> sent(int id) const {
        // Returns only the bodies of messages with this id, in the order they were recorded. The
        // header is cut off, so a message without a body yields an empty string, and the size of
        // the result is the number sent.
        std::vector<std::string> bodies;
        for (const cNet::SentMessage& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    /// Presses a command of the map as its layers do (after the command delay of an earlier press).
    void press(const char* name, gfx::Node* sender = nullptr) {
        // 0.35 s pass before each press, the first one included, so timers and animations advance
        // by 7 frames too. Allow for that when checking anything timed.
        step(0.35f);
        map()->OnCommandStoryModeWorldMap(sender, const_cast<char*>(name));
    }
    void receive(int id, const std::string& body) {
        // Wraps the body in a message with its header and passes the full size, header included.
        // The buffer lives only for this call, and the map gets it directly rather than through
        // `net`.
        std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(body.begin(), body.end()));
        map()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    static std::string fontText(CCQ7UILayer* layer, const char* name) {
        auto* font = layer ? dynamic_cast<CCQ7Font*>(layer->getControl(name)) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
    // A null layer or an unknown name also gives false, so a check for "hidden" passes on a
    // misspelt name; pair it with a check that the control exists.
    static bool visible(CCQ7UILayer* layer, const char* name) {
        gfx::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }

    ItemTables* items = nullptr;  ///< owned by the table holder
    FakeFontFolder fonts;         ///< the default font of the text controls
    std::string savedFont;        ///< the default font before the test

private:
    void writeFiles() {
        const std::string root = files->root() + "spr/";
        std::filesystem::create_directories(root);  // removed with the tables' folder
        Q7SprWriter ui;
        ui.sheet(32, 16);
        ui.scene("cell", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        // The explicit reference return type matters: without it the lambda would return a copy,
        // and tracks added to that would never reach the file. Each result is filled completely
        // before the next `ms` call.
        auto ms = [&ui](const char* name, unsigned length) -> q7spr::MultiScene& {
            auto& m = ui.multiScene(name, length);
            m.bound(0, {0, 0}, {400, 300});
            return m;
        };
        auto& top = ms("WorldMapTop", 1000);
        label(top, "<_text>number");
        label(top, "<_text>touch");
        for (const char* b : {"<btn>box", "<btn>Mapicon_6", "<btn>Mapicon_6_completion", "<btn>Mapicon_8",
                              "<btn>Mapicon_8_completion", "<_scene>box_d", "<_scene>check", "<_scene>new1"})
            button(top, b);
        auto& centre = ms("WorldMap", 1000);
        for (const char* b : {"<btn>arrow_left", "<btn>arrow_right"}) button(centre, b);
        for (const char* l : {"<layer>arrow_left", "<layer>arrow_right"}) layer(centre, l);
        button(ms("WorldMapBottom", 1000), "<scene>textbg");
        auto& node = ms("Character", 1000);
        for (const char* b : {"<scene>star_s01", "<scene>star_s02", "<scene>star_s03", "<scene>star_back",
                              "<scene>lock_level"})
            button(node, b);
        for (const char* l : {"<layer>Touch", "<layer>Character", "<layer>myseat_eft", "<layer>myseat_eft_front",
                              "<layer>balloon"})
            layer(node, l);
        label(node, "<text>OpenLv");
        auto& balloon = ms("card_balloon", 1000);
        button(balloon, "<btn>ballon");
        layer(balloon, "<_layer>card");
        label(balloon, "<_text>number");
        auto& start = ms("start_ui", 1000);
        for (const char* b : {"<btn>start", "<btn>close", "<btn>reward", "<scene>complete_bg", "<scene>complete",
                              "<scene>complete_s01", "<scene>complete_s02", "<scene>complete_s03", "<_scene>star01",
                              "<_scene>star02", "<_scene>star03"})
            button(start, b);
        for (const char* t : {"<text>reward", "<text>reward2", "<text>cardname", "<text>01", "<text>02", "<text>03",
                              "<_text>01_S", "<_text>02_S", "<_text>03_S"})
            label(start, t);
        // The authored text holds two placeholders, for the episode and the stage number, instead
        // of being empty like the other labels.
        label(start, "<text>win_condition", "##EpisodeNum##-##StageNum##");
        for (const char* l : {"<layer>item", "<layer>reward", "<layer>reward_item"}) layer(start, l);
        auto& used = ms("start_popup", 1000);
        for (const char* b : {"<btn>start", "<btn>close"}) button(used, b);
        button(ms("allclear", 1000), "<btn>close");
        auto& icon = ms("SpecialStage_icon", 1000);
        for (const char* b : {"<btn>special", "<_scene>lock", "<_scene>speciallock"}) button(icon, b);
        for (const char* t : {"<_text>icon_txt_s", "<_text>time"}) label(icon, t);
        // These two have bounds but no tracks: they can be found by name, yet offer no controls.
        ms("SpecialStage_ui_reward_item", 1000);
        ms("SpecialStage_ui_reward", 1000);
        ms("magic1", 1000).track("show", 4).setScript("", 0, 0, 0, 0, 500);
        auto& reveal = ms("box_open", 1000);
        for (const char* b : {"<btn>ok", "<scene>bg"}) button(reveal, b);
        layer(reveal, "<_layer>card");
        auto& charge = ms("SpecialCharge_Popup", 1000);
        for (const char* b : {"<btn>close", "<btn>charge"}) button(charge, b);
        label(charge, "<_text>Dia_number");
        label(charge, "<text>text");
        auto& pick = ms("pickcharacter_popup", 1000);
        // Nine slots, named `<layer>pick_1` to `<layer>pick_9` without zero padding.
        for (int i = 1; i <= 9; ++i) layer(pick, "<layer>pick_" + std::to_string(i));
        for (const char* b : {"<btn>start", "<btn>close", "<btn>info", "<btn>lock"}) button(pick, b);
        label(pick, "<text>time_text");
        auto& pickCard = ms("pickcharacter", 1000);
        layer(pickCard, "<layer>item");
        for (const char* b : {"<btn>reward", "<btn>pick", "<scene>equip", "<scene>nothave", "<scene>bg_nothave"})
            button(pickCard, b);
        for (const char* t : {"<text>lv", "<text>picked", "<text>nothave"}) label(pickCard, t);
        auto& picker = ms("SpecialStage_ui", 1000);
        for (const char* b : {"<btn>Start", "<btn>Dia", "<btn>Close", "<btn>guide", "<btn>arrow_left",
                              "<btn>arrow_right", "<btn>reward", "<btn>remaintime", "<btn>none"})
            button(picker, b);
        for (const char* l : {"<layer>roll", "<layer>img_reward", "<layer>balloon", "<layer>arrow_left",
                              "<layer>arrow_right"})
            layer(picker, l);
        for (const char* t : {"<text>Name", "<text>RewardName", "<text>expatiation", "<_text>start", "<_text>Dia_txt",
                              "<_text>remaintime", "<_text>Dia_number"})
            label(picker, t);
        // Both rolls carry the same six layers, so code that looks up a layer by name works for
        // either direction.
        for (const char* roll : {"MapRoll_Left", "MapRoll_Right"}) {
            auto& m = ms(roll, 500);
            for (const char* l : {"<_layer>left", "<_layer>center", "<_layer>right", "<_layer>left_bg",
                                  "<_layer>center_bg", "<_layer>right_bg"})
                layer(m, l);
        }
        auto& card = ms("SpecialStage", 1000);
        for (const char* b : {"<scene>Frame", "<scene>lock_bg", "<scene>lock_icon"}) button(card, b);
        layer(card, "<layer>guide_img");
        for (const char* t : {"<text>level", "<text>Mapname", "<text>episode_txt1"}) label(card, t);
        ASSERT_TRUE(ui.write(root + "Map_ui.q7spr"));

        Q7SprWriter loading;
        loading.sheet(32, 16);
        loading.scene("cell", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        loading.multiScene("loading", 1000).bound(0, {0, 0}, {10, 10});
        loading.multiScene("loading2", 1000).bound(0, {0, 0}, {10, 10});
        ASSERT_TRUE(loading.write(root + "StoryModeWorldMapLoading.q7spr"));

        for (int episode = 1; episode <= 4; ++episode) {
            Q7SprWriter stage;
            stage.sheet(32, 16);
            stage.scene("cell", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
            auto& bg = stage.multiScene("bg", 1000);
            bg.bound(0, {0, 0}, {1280, 720});
            for (int n = 1; n <= 3; ++n) {
                // The padding differs between the names and must stay so: for n = 2 they are
                // `<_layer>Character02`, `<_scene>Stage2` and `<btn>Stage02`. The longest has 19
                // characters, well within the buffer.
                char name[32];
                std::snprintf(name, sizeof name, "<_layer>Character%02d", n);
                layer(bg, name);
                std::snprintf(name, sizeof name, "<_scene>Stage%d", n);
                button(bg, name);
                std::snprintf(name, sizeof name, "<btn>Stage%02d", n);
                button(bg, name);
            }
            // `root` already ends in `spr/`, so the first four characters of the path from
            // fileOf() are dropped to avoid doubling the folder. Asking fileOf() keeps the names
            // in step with the map's own.
            ASSERT_TRUE(stage.write(root + CWorldMapEpisodeItem::fileOf(episode).substr(4)));
        }

        Q7SprWriter common;
        common.sheet(32, 16);
        common.scene("cell", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        auto& notice = common.multiScene("Tutorial_Alarm", 1000);
        notice.bound(0, {0, 0}, {400, 300});
        for (const char* b : {"<btn>yesBtn", "<btn>after", "<btn>closeBtn", "<_scene>check"}) button(notice, b);
        label(notice, "<text>body");
        ASSERT_TRUE(common.write(root + "pop_common.q7spr"));

        // This local hides the fixture's store() for the rest of the function, so the user
        // defaults can't be reached by that name here.
        Q7SprWriter store;
        store.sheet(32, 16);
        store.scene("cell", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
        auto& reward = store.multiScene("reward_pop01", 1000);
        reward.bound(0, {0, 0}, {400, 300});
        for (const char* b : {"<btn>Go", "<btn>Send", "<btn>close"}) button(reward, b);
        for (const char* t : {"<text>title", "<text>explain", "<text>name", "<_text>Go", "<_text>Send"})
            label(reward, t);
        layer(reward, "<layer>Item");
        ASSERT_TRUE(store.write(root + "pop_store.q7spr"));
    }
};

}  // namespace worldmaptest
