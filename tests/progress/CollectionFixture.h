// @file Fixture of the collection tests: rules data with three landmark achievements on a board whose blocks carry
// names, the collection screens' ".q7spr" files, texts, and a started collections scene.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "NoticeFixture.h"
#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "ingame/controller/cGamePacketReader.h"
#include "progress/cCollectionAchievementMain.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cCollectionAchievementZoom.h"
#include "progress/cCollectionLandMarkBoxItem.h"
#include "progress/cCollectionLandmarkSlot.h"
#include "rules/CRgnInfo.h"
#include "support/SentRecord.h"
#include "tests/net/WireBytes.h"
#include "tests/rules/RulesDataSet.h"

namespace collectiontest {

/// Achievements 5, 7 and 9 (map kind 1, file "spr/case.q7spr", scene "case", completed scenes "done"; reward item
/// 900, which the item tables lack unless a test loads it): 5 names landmarks 11, 12, 13 in places 1 to 3 (needing 5 each), 7 names 21 and
/// 22, 9 names 31. Block records of seed 2's boards carry the ids 11, 12, 13 at blocks 1 to 3 with the name keys
/// "blk11" ... The collections scene (30) is registered, current and started with landmark type.
class CollectionFixture : public noticetest::NoticeFixture {
protected:
    static constexpr int kRewardItem = 900;  ///< the reward of every achievement (absent unless a test loads it)

    // The steps build on each other: the rules files and sprite files are written first, the
    // scene's statics are cleared, and a new scene is registered last. The scene is only
    // registered here; a test has to call start() to show it. Derived fixtures call this first and
    // then add their own files and tables.
    void SetUp() override {
        NoticeFixture::SetUp();
        writeRules();
        ASSERT_TRUE(writeScreens());
        // The keys tie in with writeRules: "ttl5" and "ttl7" are title keys of the achievement
        // rows, "blk11" and "blk12" are name keys of board blocks 1 and 2. "ttl9" and "blk13" are
        // used there too but get no text in this list. The ##...## markers are placeholders within
        // the texts.
        loadTexts({{"mg5458", "##COUNT## at ##BLOCK_NAME##"}, {"mgi2416", "T:##TITLE##"}, {"ttl5", "Harbour"},
                   {"ttl7", "Hills"}, {"blk11", "Pier"}, {"blk12", "Tower"}, {"mg5457", "##LANDMARK_COUNT##/##LANDMARK_MAXCOUNT## ##BLOCK_NAME##"},
                   {"mg14137", "##TITLE## ##COLLECTEDNUM##/##MAXCOLLECTIONNUM##"}, {"mg14091", "Z ##TITLE##"}});
        // This limit is a global that outlives the test, so its value is kept here and put back in
        // TearDown; a test may change it in between.
        s_savedLimit = CONTENTS_NOTICE_LIMIT_LEVEL;
        // The last seen pages and the enter flag are static members of the scene class. Without
        // this reset a test would start on the page that an earlier test in the same process had
        // reached.
        cCollectionAchievementScene::s_LastSeenCharGroupIndex = 0;
        cCollectionAchievementScene::s_LastSeenLandmarkGroupIndex = 0;
        cCollectionAchievementScene::s_isEnter = false;
        // Whatever is registered under this id is removed first, so the scene inserted next is a
        // newly made one.
        manager->_RemoveScene(SCENE_COLLECTION_ACHIEVEMENT);
        manager->_InsertScene(SCENE_COLLECTION_ACHIEVEMENT, cCollectionAchievementScene::scene());
        net->setServerConnected(true);
    }
    // The order matters: the scene is ended while the rules, texts and data tables still exist,
    // then the base fixture is torn down, and the table holder is purged last. A derived fixture
    // must drop its own pointers into the holder's tables before calling this, as the character
    // fixture does with the inventory.
    void TearDown() override {
        // EndScene runs only for a scene that is both registered and live; a test that never
        // called start() skips it.
        if (scene() && cCollectionAchievementScene::s_pCollectionScene) scene()->EndScene();
        CONTENTS_NOTICE_LIMIT_LEVEL = s_savedLimit;
        cCollectionAchievementScene::s_pCollectionScene = nullptr;
        NoticeFixture::TearDown();
        cSingleton<cDataFileManager>::purgeSharedClass();
    }

    // Gives null when another kind of scene sits under the id. receive() and book() use the result
    // unchecked, so they need the scene to be registered, which SetUp does.
    cCollectionAchievementScene* scene() {
        return dynamic_cast<cCollectionAchievementScene*>(manager->GetSceneBase(SCENE_COLLECTION_ACHIEVEMENT));
    }
    /// Shows the scene, which starts it, with the collection type (1 landmarks).
    void start(int type = 1) {
        // The type goes in before the scene is shown, because showing starts it and a later value
        // would miss that start.
        if (cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass())
            navigation->setSceneOptionData(SCENE_COLLECTION_ACHIEVEMENT, type);
        showScene(SCENE_COLLECTION_ACHIEVEMENT);
    }
    /// Hands a message to the scene as the broadcast does.
    void receive(int id, const nettest::Fields& body) {
        // The id is narrowed to 16 bits inside the message bytes but passed to OnReceive in full,
        // so ids should fit in 16 bits. The message is a local, non-const string because OnReceive
        // takes a writable pointer; it lives only until this call returns.
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        scene()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    // State comes before count in the arguments: Record(5, 11, 1, 3) is landmark 11 of achievement
    // 5 in state 1 with count 3.
    static _USER_ACHIEVEMENT_LANDMARK Record(int achievement, int landmark, int state, int count = 0) {
        _USER_ACHIEVEMENT_LANDMARK record;
        record.nAchievementID = achievement;
        record.nLandmarkID = landmark;
        record.nCount = count;
        record.nState = state;
        return record;
    }
    // Writes straight into the global data without going through a message. Each record is passed
    // under its achievement id, so records for landmarks 11 and 12 both go in under key 5.
    void setRecords(const std::vector<_USER_ACHIEVEMENT_LANDMARK>& records) {
        for (const auto& record : records) global()->SetUserCollectionAchievement(record.nAchievementID, record);
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    // Ids come in the order the net object lists its messages, and repeated ids are kept, so a
    // test can compare both order and number of sends.
    std::vector<int> sentIds() const {
        std::vector<int> ids;
        for (const auto& sent : net->getSentMessages()) ids.push_back(sent.id);
        return ids;
    }
    cCollectionAchievementMain* book() { return scene()->getMain(); }
    /// The landmark slot in book place 1 to 6, or null.
    cCollectionLandmarkSlot* slot(int position) {
        // Two digits are needed to match the layers that writeScreens adds to "achievements_main":
        // position 1 gives "<layer>landmark01". A missing book, layer or tagged child, or a child
        // of another type, ends in null.
        char name[32];
        std::snprintf(name, sizeof name, "<layer>landmark%02d", position);
        gfx::Node* host = book() ? book()->getControl(name) : nullptr;
        return host ? dynamic_cast<cCollectionLandmarkSlot*>(host->getChildByTag(cCollectionAchievementMain::kTagLandmarkSlot))
                    : nullptr;
    }
    // The edges go left, top, right, bottom, with top the larger y: 340, 600, 940, 200 is an area
    // 600 wide and 400 high.
    static void Layer(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
        m.track(name, 4).setScript("", l, t, r, b);
    }
    static void Button(q7spr::MultiScene& m, const std::string& name, float x, float y) { button(m, name, x, y); }
    // The track refers to scene 0. Both files built in writeScreens call scene() once before any
    // track is added, "btn" in one and "pic" in the other, and that call has to stay for these
    // tracks to have something to refer to.
    static void SceneTrack(q7spr::MultiScene& m, const std::string& name) {
        auto& t = m.track(name, 1);
        t.scene = 0;
    }

    // The rules object gets the address of this member in writeRules and stays installed in the
    // global afterwards, so it can't be a local of that method.
    GlobalDataManager options;  ///< balance options of the rules data

private:
    // Replaces the achievement tables of the data set, marks three board blocks, writes the set to
    // files and loads it back, so the tests work on rules that went through the real loaders.
    void writeRules() {
        RulesDataSet set("collections");
        // Drops the data set's own achievements, so that only the three below exist.
        set.achievementInfo.clear();
        set.achievementGroup.clear();
        const struct {
            int id;
            const char* title;
            // Matches the number of rows the achievement has in the groups table below: three for
            // 5, two for 7, one for 9. Change both together.
            int need;
        } infos[] = {{5, "ttl5", 3}, {7, "ttl7", 2}, {9, "ttl9", 1}};
        for (const auto& info : infos) {
            _ACHIEVEMENT_INFO_DATA row;
            // Fields not set below must be zero. The strncpy calls also pad with zeros, but they
            // leave a terminator only while the text is shorter than its field.
            std::memset(&row, 0, sizeof(row));
            row.iMapKind = 1;
            row.iBoxIndex = info.id;
            std::strncpy(row.szTitleKey, info.title, sizeof(row.szTitleKey));
            // The file and scene names must agree with what writeScreens puts in "spr/case.q7spr".
            // For completed looks that file holds "done_front" and "done_back", and no scene
            // called plain "done".
            std::strncpy(row.szSprName, "spr/case.q7spr", sizeof(row.szSprName));
            std::strncpy(row.szSceneName, "case", sizeof(row.szSceneName));
            std::strncpy(row.szCompleteSceneName, "done", sizeof(row.szCompleteSceneName));
            row.iNeedCount = info.need;
            row.nRewardItemID = kRewardItem;
            set.achievementInfo.push_back(row);
        }
        // Each row is achievement id, place, landmark id. The first column joins to iBoxIndex of
        // the info rows, and the third is the id used in user records and in picture names such as
        // "landmark11".
        const int groups[][3] = {{5, 1, 11}, {5, 2, 12}, {5, 3, 13}, {7, 1, 21}, {7, 2, 22}, {9, 1, 31}};
        for (const auto& group : groups) {
            _ACHIEVEMENT_GROUP_DATA row{};
            row.iBoxIndex = group[0];
            row.nPosition = group[1];
            row.nNeedCount = 5;
            row.iAchievementKey = group[2];
            set.achievementGroup.push_back(row);
        }
        // Clears every block first, so no value from the data set's own board can pass for a
        // landmark id.
        for (stRgnBlockInfo& block : set.board) block.iStoryValue = 0;
        for (int block = 1; block <= 3; ++block) {
            set.board[block].iStoryValue = 10 + block;
            const std::string key = "blk" + std::to_string(10 + block);
            // The name key lies 4 bytes into the reserved area. The length takes in the
            // terminator: "blk11" is 5 characters, so 6 bytes are copied, to offsets 4 to 9.
            std::memcpy(set.board[block].reserved0 + 4, key.c_str(), key.size() + 1);
        }
        set.Write();
        // Fills the options from the files just written, so it has to follow Write() and come
        // before the option values set by hand below, which it could otherwise replace.
        ASSERT_TRUE(set.LoadSeedConfig(options));
        auto* rules = new CRgnInfo();
        rules->SetGlobalDataManager(&options);
        for (int seed = 0; seed < 7; ++seed) options.SetOptionData(seed, Type_OptionTollMoney_Limit, 1000);
        // Load returns its error as text and an empty text means success, so comparing with ""
        // prints the reason when it fails. The rules go to the global only after this has passed.
        ASSERT_EQ("", rules->Load(set.OnlineFiles()));
        global()->setRgnInfo(rules);
    }

    // Builds both files in memory and writes them at the end. The result is a bool, so SetUp can
    // assert on it and stop there.
    bool writeScreens() {
        Q7SprWriter a;
        a.sheet(32, 16);
        // The one plain scene of this file, 40 by 20 and centred on the origin. The scene tracks
        // added through SceneTrack refer to it.
        a.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& main = a.multiScene("achievements_main", 1000);
        main.bound(0, {0, 0}, {1280, 720});
        for (const char* name : {"<btn>tab_character", "<btn>tab_landmark", "<btn>btn_list", "<btn>btn_zoomin"})
            Button(main, name, 100, 650);
        // The arrows mirror each other on the 1280 wide screen: 60 and 1220 are both 60 from an
        // edge, 80 and 1200 both 80.
        Button(main, "<btn>arrow_left", 60, 360);
        Button(main, "<btn>Left_arr", 80, 360);
        Button(main, "<btn>arrow_right", 1220, 360);
        Button(main, "<btn>Right_arr", 1200, 360);
        for (const char* name : {"<scene>character", "<scene>landmark", "<scene>newPrev", "<scene>newNext", "<scene>level",
                                 "<scene>level_max"})
            SceneTrack(main, name);
        Layer(main, "<layer>collection_character", 340, 600, 940, 200);
        Layer(main, "<layer>collection", 340, 600, 940, 200);
        // Character and landmark places share the same rectangles, 80 by 80 and 100 apart: place 1
        // spans x 100 to 180, place 6 spans 600 to 680. That is also the size of the "landmark"
        // slot scene below.
        for (int i = 1; i <= 6; ++i) {
            Layer(main, "<layer>character0" + std::to_string(i), 100 * i, 180, 100 * i + 80, 100);
            Layer(main, "<layer>landmark0" + std::to_string(i), 100 * i, 180, 100 * i + 80, 100);
        }
        // Buff and reward take the same 200 by 200 area, the size of the "buff_list" and "reward"
        // scenes.
        Layer(main, "<layer>buff", 1000, 600, 1200, 400);
        Layer(main, "<layer>reward", 1000, 600, 1200, 400);
        Layer(main, "<layer>eft_emphasis", 600, 700, 700, 650);
        for (const char* name : {"<layer>arrow_left", "<layer>arrow_right", "<layer>arrow_left_s", "<layer>arrow_right_s"})
            Layer(main, name, 0, 40, 40, 0);
        utiltest::TextTrack(main, "<text>title", 400, 700, 900, 660);

        // Some track names repeat those of the main screen, but the title here is
        // "<text>character_title", not "<text>title".
        auto& zoom = a.multiScene("achievements_zoomin", 1000);
        zoom.bound(0, {0, 0}, {1280, 720});
        Layer(zoom, "<layer>collection", 340, 600, 940, 200);
        utiltest::TextTrack(zoom, "<text>character_title", 400, 700, 900, 660);
        Button(zoom, "<btn>btn_zoomout", 1200, 650);
        Button(zoom, "<btn>arrow_left", 60, 360);
        Button(zoom, "<btn>arrow_right", 1220, 360);
        Layer(zoom, "<layer>arrow_left", 0, 40, 40, 0);
        Layer(zoom, "<layer>arrow_right", 0, 40, 40, 0);

        auto& slotScene = a.multiScene("landmark", 1000);
        slotScene.bound(0, {0, 0}, {80, 80});
        Layer(slotScene, "<layer>landmark", 0, 80, 80, 0);
        for (const char* name : {"<btn>landmark_bg", "<btn>landmark_bg_d", "<btn>landmark_bg2"}) Button(slotScene, name, 40, 40);
        for (const char* name : {"<scene>landmark_bg_d_1", "<scene>received", "<scene>checkbox_bg"}) SceneTrack(slotScene, name);
        Layer(slotScene, "<layer>eft_on", 0, 80, 80, 0);
        Layer(slotScene, "<layer>balloon", 30, 90, 50, 80);

        auto& object = a.multiScene("btn_blank", 1000);
        object.bound(0, {0, 0}, {60, 60});
        Layer(object, "<layer>landmark", 0, 60, 60, 0);
        Button(object, "<btn>blank", 30, 30);

        auto& reward = a.multiScene("reward", 1000);
        reward.bound(0, {0, 0}, {200, 200});
        Button(reward, "<btn>btn_reward", 100, 60);
        SceneTrack(reward, "<scene>btn_reward_d");
        for (const char* name : {"<_scene>newReward", "<_scene>icon_coin", "<_scene>icon_ruby", "<_scene>icon_coin_dim",
                                 "<_scene>icon_dim"})
            SceneTrack(reward, name);
        for (const char* name : {"<_text>ruby_num", "<_text>ruby_num_dim", "<_text>ruby_num_d"})
            utiltest::TextTrack(reward, name, 20, 40, 180, 20);
        // Sits on the same point as "<btn>btn_reward", so position alone doesn't tell the two
        // apart.
        Button(reward, "<btn>blank", 100, 60);
        Button(reward, "<btn>info", 180, 180);
        Layer(reward, "<layer>tip", 150, 200, 200, 150);

        for (const char* name : {"eft_glass_idle", "achievements_glass_shadow", "eft_glass_BB", "eft_glass_F",
                                 "landmark_eft_on", "landmark_eft_focus", "levelup_ui_emphasis", "levelup_ui_appear_r"}) {
            auto& effect = a.multiScene(name, 1000);
            effect.bound(0, {0, 0}, {20, 20});
            SceneTrack(effect, "<scene>x");
        }
        // Lasts 1.5 s, longer than the 1 s effects above, so a test that waits for its end has to
        // step time further. "eft_landmark" below takes 1.2 s.
        auto& glassB = a.multiScene("eft_glass_B", 1500);
        glassB.bound(0, {0, 0}, {20, 20});
        Layer(glassB, "<_layer>glass_front", 0, 20, 20, 0);
        glassB.track("show_shadow", 4).setScript("", 0, 1, 1, 0, 400);
        auto& appear = a.multiScene("eft_landmark", 1200);
        appear.bound(0, {0, 0}, {20, 20});
        Layer(appear, "<_layer>landmark", 0, 20, 20, 0);
        for (const char* name : {"balloon", "balloon3"}) {
            auto& balloon = a.multiScene(name, 1000);
            balloon.bound(0, {0, 0}, {200, 80});
            // The bound covers the whole 200 by 80 balloon, and the body text is inset by 10 on
            // each side, leaving 180 by 60.
            utiltest::TextTrack(balloon, "<bound>", 0, 80, 200, 0);
            utiltest::TextTrack(balloon, "<_text>body", 10, 70, 190, 10);
        }
        // The character screens: card slot, token object, level popup and their effects.
        auto& card = a.multiScene("character", 1000);
        card.bound(0, {0, 0}, {80, 100});
        for (const char* name : {"<_layer>card", "<layer>eff", "<_layer>gauge"}) Layer(card, name, 0, 100, 80, 0);
        Layer(card, "<layer>balloon", 30, 110, 50, 100);
        for (const char* name : {"<scene>lock", "<scene>checkbox_bg", "<scene>received", "<_scene>arr_up_blue",
                                 "<_scene>arr_up_green", "<scene>gauge"})
            SceneTrack(card, name);
        utiltest::TextTrack(card, "<text>lv", 0, 20, 80, 0);
        utiltest::TextTrack(card, "<_text>txt_guage", 0, 40, 80, 20);
        Button(card, "<btn>card", 40, 50);
        auto& token = a.multiScene("collection_object_btn", 1000);
        token.bound(0, {0, 0}, {40, 40});
        Button(token, "<btn>token", 20, 20);
        auto& level = a.multiScene("new_popup_a01", 1000);
        level.bound(0, {0, 0}, {200, 240});
        // 80 by 100, the size of the "character" card scene above.
        Layer(level, "<layer>card", 60, 200, 140, 100);
        Button(level, "<btn>lv", 100, 40);
        // Unlike the effects above, these carry a body text in place of a scene track.
        for (const char* name : {"eft_character_on", "eft_character_choice", "balloon2"}) {
            auto& effect = a.multiScene(name, 1000);
            effect.bound(0, {0, 0}, {20, 20});
            utiltest::TextTrack(effect, "<_text>body", 0, 20, 20, 0);
        }
        // The buff panel, its entries and the buff list with its rows.
        auto& panel = a.multiScene("buff_list", 1000);
        panel.bound(0, {0, 0}, {200, 200});
        for (int n = 1; n <= 4; ++n) {
            // Each place is 50 by 30, the size of the "buffInfo" entry below. The step of 40
            // leaves a gap of 10: place 1 spans y 40 to 70, place 4 spans 160 to 190, still inside
            // the 200 high panel.
            Layer(panel, "<layer>buff_" + std::to_string(n), 10, 40 * n + 30, 60, 40 * n);
            SceneTrack(panel, "<scene>buff" + std::to_string(n) + "_d");
        }
        // All five buttons lie on one point, so a test has to pick them by name or visibility, not
        // by position.
        for (const char* name : {"<btn>on", "<btn>off", "<btn>lock", "<btn>info", "<btn>buffInfo"}) Button(panel, name, 150, 20);
        utiltest::TextTrack(panel, "<_text>off", 120, 30, 180, 10);
        for (const char* name : {"<layer>eff", "<layer>tip", "<layer>info"}) Layer(panel, name, 0, 200, 200, 0);
        auto& entry = a.multiScene("buffInfo", 1000);
        entry.bound(0, {0, 0}, {50, 30});
        Layer(entry, "<layer>icon_buff", 0, 30, 20, 0);
        for (const char* name : {"<text>buff1", "<text>buff1_d", "<text>buff2", "<text>buff2_d", "<text>buff3", "<text>buff3_d"})
            utiltest::TextTrack(entry, name, 20, 30, 50, 0);
        auto& list = a.multiScene("pop_collection_list", 1000);
        list.bound(0, {0, 0}, {800, 600});
        // The scroll area is 780 by 490 while a "collection_list" row is 760 by 100, so four whole
        // rows fit and a fifth is cut off.
        list.track("<scroll>List", 4).setScript("<scroll>", 10, 550, 790, 60);
        Button(list, "<btn>close", 780, 580);
        auto& row = a.multiScene("collection_list", 1000);
        row.bound(0, {0, 0}, {760, 100});
        for (const char* name : {"<btn>on", "<btn>off", "<btn>lock", "<btn>shortcut", "<btn>buffInfo"}) Button(row, name, 700, 50);
        utiltest::TextTrack(row, "<_text>off", 680, 60, 740, 40);
        utiltest::TextTrack(row, "<text>title", 10, 100, 200, 70);
        utiltest::TextTrack(row, "<text>title_d", 10, 100, 200, 70);
        for (const char* name : {"<scene>new", "<scene>bg_d"}) SceneTrack(row, name);
        Layer(row, "<layer>info", 600, 100, 700, 60);
        Layer(row, "<layer>buffInfo", 600, 60, 700, 20);
        // For i = 1 the card spans x 60 to 110 and y 10 to 60, its balloon sits directly above at
        // y 60 to 80, and its button lies at the card's centre, (85, 35). The buff icons run
        // separately along the top right, from x 420 for the first to 540 at the end of the sixth.
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            Layer(row, "<layer>card" + n, 60 * i, 60, 60 * i + 50, 10);
            Layer(row, "<layer>balloon" + n, 60 * i, 80, 60 * i + 50, 60);
            Layer(row, "<_layer>buff_" + n, 400 + 20 * i, 90, 420 + 20 * i, 70);
            SceneTrack(row, "<scene>card" + n + "_d");
            SceneTrack(row, "<_scene>buff" + n + "_d");
            Button(row, "<btn>card" + n, 60 * i + 25, 35);
        }
        for (const char* name : {"buff_eft", "buff_eft2"}) {
            auto& effect = a.multiScene(name, 1000);
            effect.bound(0, {0, 0}, {20, 20});
            SceneTrack(effect, "<scene>x");
        }
        // The buff balloons' frames and items.
        for (const char* name : {"buff_info_balloon", "buff_info_balloon2", "balloon1"}) {
            // Bound, "00" and body all fill the full 200 by 100 frame, so there is no margin to
            // reckon with in position checks.
            auto& frame = a.multiScene(name, 1000);
            frame.bound(0, {0, 0}, {200, 100});
            frame.track("<bound>", 4).setScript("<bound>", 0, 100, 200, 0);
            Layer(frame, "<layer>00", 0, 100, 200, 0);
            Layer(frame, "<layer>body", 0, 100, 200, 0);
        }
        for (const char* name : {"title_luck", "title_discount", "title_buff_info", "text_luck", "text_discount",
                                 "contents_buff_info", "info_balloon", "info_balloon_description"}) {
            auto& item = a.multiScene(name, 1000);
            item.bound(0, {0, 0}, {200, 20});
            // Every item gets all four texts whichever it is, so one loop serves all eight scenes;
            // a text found here doesn't show that the item uses it.
            for (const char* text : {"<text>title", "<text>count", "<text>info", "<_text>body"})
                utiltest::TextTrack(item, text, 0, 20, 200, 0);
            Layer(item, "<layer>buff_icon", 0, 20, 20, 0);
        }
        auto& popup = a.multiScene("pop_reward", 1000);
        popup.bound(0, {0, 0}, {400, 300});
        Button(popup, "<btn>close", 380, 280);
        Button(popup, "<btn>ok", 200, 40);
        // Built directly and not through Layer, which returns nothing, because the start time has
        // to be set on the track itself.
        auto& itemEffect = popup.track("<layer>eft_item_1", 4);
        itemEffect.setScript("", 150, 200, 250, 100);
        itemEffect.start = 300;  // the item effect starts 0.3 s in

        // A second file with its own scene 0, the 60 by 60 "pic", which the pictures below show.
        Q7SprWriter c;
        c.sheet(32, 16);
        c.scene("pic", 500).cell(-30, -30, 30, 30, -1, 0).bound(0, {-30, -30}, {30, 30});
        auto& box = c.multiScene("case", 1000);
        box.bound(0, {0, 0}, {300, 200});
        // Place names have three digits here, "landmark001", against two in "achievements_main".
        // The places are 30 by 30 and 40 apart, the last ending at x 270 of 300.
        for (int i = 1; i <= 6; ++i) Layer(box, "<layer>landmark00" + std::to_string(i), 40 * i, 120, 40 * i + 30, 90);
        for (const char* name : {"<layer>front", "<layer>back", "<layer>eft_glass_idle", "<layer>shadow",
                                 "<layer>eft_glass_B", "<layer>eft_glass_BB", "<layer>eft_glass_F"})
            Layer(box, name, 0, 200, 300, 0);
        // The numbers are the landmark ids from writeRules, so a landmark added there needs its
        // picture named here too. The bounds are centred on the origin, as "pic" is.
        for (const char* name : {"landmark11", "landmark12", "landmark13", "landmark21", "landmark22", "landmark31",
                                 "done_front", "done_back"}) {
            auto& picture = c.multiScene(name, 1000);
            picture.bound(0, {-30, -30}, {30, 30});
            SceneTrack(picture, "<scene>p");
        }
        // The second file is written only if the first one succeeded.
        return writeSpr("spr/achievements.q7spr", a) && writeSpr("spr/case.q7spr", c);
    }

    // An ordinary member despite its prefix: each test runs on its own fixture object, so the
    // value only carries from SetUp to TearDown of one test.
    int s_savedLimit = 0;  ///< the content-notice level before the test
};

}  // namespace collectiontest
