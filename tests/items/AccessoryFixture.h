// @file Fixture of the accessory inventory and popup tests: the accessory screens, skill rows, slots, level
// costs, ratings, owned accessories and the sent requests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "RevealFiles.h"
#include "core/cGlobal.h"
#include "data/ClientItemRecords.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "support/SentRecord.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace itemstest {

/// The skill tables with the slot table open to the tests.
class AccSkills : public utiltest::TestSkills {
public:
    using SkillManager::m_vecSkillSlot;
};

/// Level-cost table of the accessories: level n costs n copies and n x 100 gold.
constexpr int kCostTable = 90;

// Base of the accessory tests. It builds the screens and tables anew for each test, and offers
// helpers that put rows and owned items straight into the data and read back what the screens show
// and send.
class AccessoryFixture : public utiltest::UtilTablesFixture {
protected:
    // The base SetUp creates the tables and the net object used here. The screen files come next,
    // and the sent messages are cleared last so that each test starts with an empty list.
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeScreens());
        ASSERT_TRUE(writeScenes("spr/gauge01.q7spr", {{"Item_gauge1_s", {100, 10}}, {"Item_gauge1_s_u", {100, 10}},
                                                      {"Item_gauge2_s", {100, 10}}, {"Item_gauge2_s_u", {100, 10}}},
                                true));
        skills = new AccSkills();
        // The tables own the manager from here on; the member and the inventory only hold its
        // address, so nothing in this class deletes it.
        tables->m_pSkillMgr.reset(skills);
        inventory()->setSkillManager(skills);
        // With the player at level 1 this leaves slots 0 and 1 open and slots 2 and 3 locked, for
        // levels 10 and 20.
        setSlotLevels({1, 1, 10, 20});
        addCharacter(9, 5, {{10, 20}});  // writes the level-cost rows of table 90
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    // Resets what lives in the global singleton. Equipped slots, gold and owned accessories would
    // otherwise carry over into the next test.
    void TearDown() override {
        net->setRecordSentBytes(false);
        for (OWNED_SKILL_INFO& slot : user().skillSlotinfo) std::memset(&slot, 0, sizeof(slot));
        user().Gold = user().Gold_P = 0;
        inventory()->ClearSkillItemInven();
        // Detached before the base takes down the tables that own the manager, so the inventory
        // never keeps the address of a freed one.
        inventory()->setSkillManager(nullptr);
        UtilTablesFixture::TearDown();
    }

    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    static USERINFO& user() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI; }

    /// The open level of slots 0 to 3 (the player is at level 1).
    void setSlotLevels(const std::vector<int>& levels) {
        // Replaces the whole list. The position in the vector is the slot number, so the order of
        // the levels matters.
        skills->m_vecSkillSlot.clear();
        for (int level : levels) skills->m_vecSkillSlot.push_back(SKILL_SLOT_INFO{0, 0, level});
    }
    /// The rating table holds these (skill type, rating) rows; reloads the skill tables (rows added later).
    void setRatings(const std::vector<std::pair<int, int>>& rows) {
        std::vector<stSKILL_EQUIP_RATING> records;
        for (const auto& row : rows) records.push_back(stSKILL_EQUIP_RATING{row.first, 0, row.second});
        // The file has to be written before load(), which reads the ratings from it.
        ASSERT_TRUE(writeRecords("Data/SkillEquipRating.dat", records));
        skills->load();
        // Puts the default slot levels back after the reload. A test that wants other levels must
        // therefore call setSlotLevels() after setRatings().
        setSlotLevels({1, 1, 10, 20});
    }
    /// A skill row (main type, second type, grade, group, auto-equip weight 1, maximum level) with its listed
    /// client row (collection order = id).
    SKILL_UID_INFO& addSkill(int id, int grade, int group, int mainType = 1, int secondType = 0, int maxLevel = 5,
                             int display = 1) {
        // The returned reference is the row in the skill tables, so a test can change further
        // fields after the call.
        SKILL_UID_INFO& row = skills->add(id, {mainType, 10, 20}, {secondType, 30, 40});
        row.itemGrade = grade;
        row.itemGroup = group;
        row.possibleEquip = 1;
        row.MaxEnchantNum = maxLevel;
        // All test skills share the same cost rows: reaching level 3, for example, takes 3 copies
        // and 300 gold.
        row.nUpgradeTableIdx = kCostTable;
        // Zeroed first, so fields that are not set below hold no random values.
        stLUCKY_ITEM_CLIENT_INFO client{};
        client.itemUID = id;
        client.display = display;
        client.displayIndex = id;
        // The id is part of each text: skill 7 gets "name7", "ben7" and "det7", which tells a test
        // both which skill and which field a screen has used.
        std::snprintf(client.name, sizeof(client.name), "name%d", id);
        std::snprintf(client.cKeyBenefit, sizeof(client.cKeyBenefit), "ben%d", id);
        std::snprintf(client.descKey, sizeof(client.descKey), "det%d", id);
        // Calling this again with the same id overwrites the client row.
        tables->m_mapLuckyItemClientInfo[id] = client;
        return row;
    }
    // Adds an owned accessory directly to the inventory, without a request or an answer from the
    // server.
    static cSkillItem* own(int64_t uid, int skill, int level = 0, int64_t count = 0) {
        OWNED_SKILL_INFO record{uid, skill, level, count};
        cSkillItem* item = inventory()->AddSkillItem(&record);
        // Clears the new mark, so that an accessory counts as new only when a test sets it.
        item->setIsNew(false);
        return item;
    }
    // Writes the slot in the player's data and sends nothing, so sent() stays free of requests
    // caused by the setup. The slot number is not checked and must lie within the array.
    static void equip(int slot, int64_t uid) { user().skillSlotinfo[slot].ownedSkillUID = uid; }

    /// The bodies of the sent messages of the id.
    std::vector<std::string> sent(int id) const {
        // Keeps the order of sending and cuts off the header, so a body can be compared directly.
        // An empty vector means that no message of this id was sent.
        std::vector<std::string> bodies;
        for (const auto& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        // substr throws std::out_of_range when a message is shorter than its header, so a
        // malformed one fails the test loudly.
        return bodies;
    }
    /// 9018's body: slot, owned uid, little-endian.
    static std::string slotBody(int32_t slot, int64_t uid) {
        // The two values are appended one after the other, as a struct could contain padding
        // between them. Slot 2 with uid 258 gives the 12 bytes 02 00 00 00 02 01 00 00 00 00 00
        // 00.
        std::string body(reinterpret_cast<const char*>(&slot), 4);
        body.append(reinterpret_cast<const char*>(&uid), 8);
        return body;
    }
    static std::string text(CCQ7UILayer* layer, const char* track) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(track) : nullptr;
        return font ? font->getText() : "<none>";
    }
    // False for a hidden track and also for one that does not exist. A misspelt name therefore
    // passes an EXPECT_FALSE unnoticed.
    static bool shown(CCQ7UILayer* layer, const char* track) {
        gfx::Node* node = layer ? layer->getControl(track) : nullptr;
        return node && node->isVisible();
    }
    /// The gauge bar drawn into a layer's "<_layer>gauge" (null when none): its scene name and ratio.
    static CCQ7Sprite* gaugeBar(CCQ7UILayer* layer, const char* track = "<_layer>gauge") {
        // The bar is found as the child with tag 1. The result is null too when that child is not
        // a sprite.
        gfx::Node* gauge = layer ? layer->getControl(track) : nullptr;
        return gauge ? dynamic_cast<CCQ7Sprite*>(gauge->getChildByTag(1)) : nullptr;
    }
    /// Frames past the 0.3 s command delay.
    static void pastDelay() { gfx::test::stepFrames(20, 0.02f); }

    // Valid between SetUp and TearDown; the object belongs to the tables.
    AccSkills* skills = nullptr;

private:
    // Collects all layouts in one writer and saves them as a single file. The names must match the
    // tracks the screens ask for exactly, including spaces and the underscore: "<text>Level1_1"
    // and "<_text>Level1_1" are two different tracks.
    bool writeScreens() {
        Q7SprWriter w = buttonAndPanelWriter();
        RevealLayout(w, "main", {"<layer>popup"});
        RevealLayout(w, "popup_bg",
                     {"<scene>list_bg", "<_text>sort", "<_text>sort_off", "<_text>list01", "<_text>list02",
                      "<_text>list03", "<_scene>select01", "<_scene>select02", "<_scene>select03", "<_scene>list01",
                      "<_scene>list02", "<_scene>list03", "<_scene>Sortlist", "<scroll>list", "<btn>sort",
                      "<text>num_collection", "<btn>btn_auto", "<_scene>new1", "<_scene>new2", "<btn>close"});
        // The tracks of a level gauge, kept once because five of the layouts below append them:
        // the item cell and the change, detail, upgrade and result popups.
        const std::vector<std::string> gauge = {"<scene>gauge_bg", "<_layer>gauge", "<_text>gauge_txt",
                                                "<_scene>arr_blue", "<_scene>arr_green"};
        std::vector<std::string> cell = {"<scene>lock2", "<scene>select",  "<text>equipped_txt", "<scene>equip",
                                         "<scene>new",   "<layer>acc01",   "<scene>acc_bg",      "<scene>blank",
                                         "<scene>upgrade"};
        // Appended at the end, so the gauge tracks come after the cell's own ones.
        cell.insert(cell.end(), gauge.begin(), gauge.end());
        RevealLayout(w, "item", cell);
        RevealLayout(w, "Line", {"<text>NOTFOUND", "<text>MyItem"});
        RevealLayout(w, "new_popup_a02",
                     {"<_text>Equip", "<btn>Info", "<btn>levelup", "<scene>bg", "<_text>Do", "<layer>accesary",
                      "<layer>popupsize"});
        std::vector<std::string> select;
        // Builds 4 x 4 = 16 names; n = 1 gives "<scene>acc01", "<scene>on1", "<btn>01" and
        // "<layer>acc01".
        for (int n = 1; n <= 4; ++n)
            for (const char* prefix : {"<scene>acc0", "<scene>on", "<btn>0", "<layer>acc0"}) {
                // Room enough: the longest name, such as "<layer>acc04", has 12 characters.
                char name[32];
                std::snprintf(name, sizeof(name), "%s%d", prefix, n);
                select.push_back(name);
            }
        RevealLayout(w, "Info_acc", select);
        RevealLayout(w, "tooltip", {"<text>title", "<text>body", "<layer>skill_icon"});
        RevealLayout(w, "tooltip2", {"<scene>01", "<scene>02", "<scene>03", "<scene>04", "<_layer>skill_icon"});
        // This popup shows two accessories. The second one's tracks are listed here with a 2 in
        // their names, while the gauge of the first comes from the shared list added below.
        std::vector<std::string> change = {"<text>name", "<text>ItemExplanation", "<text>ItemExplanation02",
                                           "<layer>acc01", "<layer>icon", "<text>name2", "<text>ItemExplanation2",
                                           "<text>ItemExplanation02_2", "<layer>acc02", "<layer>icon2",
                                           "<_layer>gauge2", "<_text>gauge_txt2", "<_scene>arr_blue2",
                                           "<_scene>arr_green2", "<btn>OK", "<btn>Cancel"};
        change.insert(change.end(), gauge.begin(), gauge.end());
        RevealLayout(w, "Popup_change", change);
        std::vector<std::string> detail = {"<text>title", "<layer>magicItem", "<_layer>icon", "<text>keyBenefit_info",
                                           "<text>skillMax", "<text>skillInfo", "<text>guide_txt", "<text>common",
                                           "<text>uncommon", "<text>rare", "<text>epic", "<text>legend",
                                           "<text>not_fount", "<text>Equipped", "<scene>howtoget", "<_text>howtoget02",
                                           "<btn>upgrade_d", "<btn>upgrade", "<text>MaxLv", "<_text>gold_d",
                                           "<_text>gold", "<btn>Close", "<btn>go", "<btn>icon"};
        detail.insert(detail.end(), gauge.begin(), gauge.end());
        RevealLayout(w, "Popup_acc_info_1", detail);
        std::vector<std::string> upgrade = {"<text>title", "<layer>acc", "<text>ItemExplanation", "<_imgNum>level1",
                                            "<_imgNum>level2", "<text>num1", "<text>num2", "<text>num3", "<text>num4",
                                            "<scene>arr01", "<_text>upgrade txt2", "<_text>upgrade txt2_D",
                                            "<btn>Upgrade", "<btn>Upgrade_D", "<_scene>btn_upgrade_eft",
                                            "<text>YouHave txt", "<btn>close"};
        upgrade.insert(upgrade.end(), gauge.begin(), gauge.end());
        RevealLayout(w, "Popup_Upgrade", upgrade);
        // Holds pairs of tracks that differ only in the underscore, such as "Explanation"; both
        // must be there because they are looked up separately.
        std::vector<std::string> result = {"<text>fuse notice", "<btn>OK2", "<btn>Fuse", "<btn>OK", "<_layer>acc",
                                           "<_text>Explanation", "<_layer>icon", "<_text>Level1_1", "<_text>num_level",
                                           "<text>Explanation", "<text>Level1_1", "<text>complete",
                                           "<_scene>eft_item_loop_B", "<_scene>eft_item_loop_F", "<_layer>eft_item_B",
                                           "<_layer>eft_item_F", "<_imgNum>level1", "<_imgNum>level2"};
        result.insert(result.end(), gauge.begin(), gauge.end());
        RevealLayout(w, "Upgrade_Complete_effect", result);
        RevealLayout(w, "Upgrade_Complete_eft_gauge", {}, 500);
        // The arrows need to exist as scenes only, so they get no tracks.
        for (const char* arrow : {"arrow_up", "arrow_down"}) RevealLayout(w, arrow, {});
        // Must stay last, since only layouts added to the writer before this call reach the file.
        // A failed write returns false and stops SetUp at its ASSERT_TRUE.
        return writeSpr("spr/My_Item_acc.q7spr", w);
    }
};

}  // namespace itemstest
