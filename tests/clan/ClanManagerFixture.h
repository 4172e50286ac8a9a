// @file Fixture of the clan tests: a shown lobby with the box layouts, item tables, a player, options and records.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/cCallTrace.h"
#include "core/cOption.h"
#include "data/GlobalDataManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "net/cNet.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cPopUpManager.h"
#include "text/UtilTablesFixture.h"
#include "ui/MessageBoxFixture.h"

namespace clantest {

// Gives clan tests a world of their own: SetUp swaps in test tables, sends file access to the
// test's folder, fixes the clock at this time and records what the net sends, then fetches the
// clan manager. The free functions build zeroed records to feed the manager and add scenes to
// sprite files. A test usually joins a clan with joinAs, triggers handlers through press and reads
// the outcome from sentIds, the control texts and the two message boxes. TearDown detaches
// borrowed pointers before their targets go.
constexpr int64_t kNow = 1800000000;
// SetUp gives this id to the player and joinAs to the member row, so the manager can match the row
// to the player.
constexpr int64_t kMe = 5005;

template <class T>
std::string Bytes(const T& record, size_t at, size_t length) {
    // Copies the record's memory from offset `at`; `at + length` must not exceed sizeof(T).
    // Together with LE it allows a check of one field inside a sent record.
    return std::string(reinterpret_cast<const char*>(&record) + at, length);
}

template <class V>
std::string LE(V value, size_t size) {
    std::string out(size, '\0');
    // Lowest byte first: LE(0x0102, 4) gives 02 01 00 00. Negative values are sign-extended, so
    // LE(-1, 2) gives ff ff. `size` may be at most 8, as a shift by 64 bits or more is undefined.
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xff);
    return out;
}

inline stSC_FAMILY_RANK_INFO Row(int64_t clan, int rank, const char* name) {
    stSC_FAMILY_RANK_INFO row;
    // Clears the padding as well as the fields, so the record's bytes are the same on every run.
    std::memset(&row, 0, sizeof row);
    row.info.FamID = clan;
    row.info.FamilyRank = rank;
    // Copies at most one byte less than the field holds; the zeroed last byte then ends even a
    // name that was cut.
    std::strncpy(row.FamName, name, sizeof(row.FamName) - 1);
    return row;
}

inline stFAMILY_MEMBER_INFO Member(int64_t uid, int status = FM_STATUS_MEMBER, int grade = FM_GRADE_NORMAL,
                            int64_t clan = 77) {
    stFAMILY_MEMBER_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    // The default clan, 77, is the one joinAs puts the player in, so a member made without a clan
    // argument belongs to the player's clan.
    rec.FamID = clan;
    rec.userUID = uid;
    // Status and grade are stored in one byte each, so arguments must lie within 0 to 255.
    rec.MemberStatus = static_cast<uint8_t>(status);
    rec.MemberGrade = static_cast<uint8_t>(grade);
    return rec;
}

inline stFAMILY_INFO Clan(int64_t id, int members = 1, int max = 30, int joinType = FM_JOIN_TYPE_AUTO) {
    stFAMILY_INFO clan;
    std::memset(&clan, 0, sizeof clan);
    clan.FamID = id;
    clan.MemberCount = members;
    clan.MaxMemberCount = max;
    clan.cJoinType = static_cast<uint8_t>(joinType);
    // Clan 77 is named "clan77", which lets a test work out the expected name from the id. The
    // cast makes the argument fit %lld whatever int64_t is on the platform.
    std::snprintf(clan.FamName, sizeof clan.FamName, "clan%lld", static_cast<long long>(id));
    return clan;
}

/// The golden-key chest widget's scenes of "spr/clan_room.q7spr": "clan_chest" and its effects (the writer has a
/// "button" scene first).
inline void AddChestScenes(Q7SprWriter& w) {
    auto& chest = w.multiScene("clan_chest", 1000);
    // The bounds run from 0 to 300 and 0 to 200, so the buttons placed at (150, 100) sit in the
    // middle.
    chest.bound(0, {0, 0}, {300, 200});
    for (const char* name : {"<text>num1", "<text>gauge_1", "<_text>time", "<_text>open"})
        utiltest::TextTrack(chest, name, 10, 190, 290, 160);
    for (const char* name : {"<scene>gauge_bg", "<scene>icon", "<btn>open", "<btn>chest_blank"})
        utiltest::ButtonTrack(chest, name, 150, 100);
    utiltest::LayerTrack(chest, "<_layer>chest_img", 0, 200, 100, 100);
    utiltest::LayerTrack(chest, "<layer>gauge", 0, 100, 200, 80);
    // These three last 200 against the chest's 1000, so they can run out during a test, unlike the
    // level-up effect below.
    for (const char* name : {"key_appear_eft", "gauge_eft_1", "gauge_eft_2"})
        w.multiScene(name, 200).bound(0, {0, 0}, {10, 10});
    w.multiScene("chest_lvup_eft", 60000).bound(0, {0, 0}, {10, 10});  // stays while a test runs
}

/// "spr/gauge01.q7spr" with the chest's two gauges.
inline Q7SprWriter ChestGauges() {
    Q7SprWriter gauges;
    gauges.sheet(32, 16);
    // Must be the first scene, since the gauge tracks below refer to it by index 0.
    gauges.scene("bar", 500).cell(0, 0, 100, 10, -1, 0).bound(0, {0, 0}, {100, 10});
    for (const char* name : {"Item_gauge_m_1_u", "gauge_large_green"}) {
        auto& bar = gauges.multiScene(name, 1000);
        bar.bound(0, {0, 0}, {100, 10});
        bar.track("bar", 1).scene = 0;
        // The bound covers the same 100 by 10 area as the bar, so the full width of the gauge is
        // 100.
        bar.track("<bound>", 4).setScript("<bound>", 0, 10, 100, 0);
    }
    // Nothing is written here: the caller gets the writer by value and can add scenes before
    // saving the file.
    return gauges;
}

/// The clan home's request/receive button "Btn_request" of "spr/clan_room.q7spr" and its two effects (the writer
/// has a "button" scene first).
inline void AddRequestButtonScenes(Q7SprWriter& w) {
    // Adds to a writer the caller owns and later writes, so these scenes can share one file with
    // the chest scenes.
    auto& button = w.multiScene("Btn_request", 1000);
    button.bound(0, {0, 0}, {200, 100});
    for (const char* name : {"<scene>time_bg", "<btn>event_weekend", "<btn>receive", "<btn>request",
                             "<btn>request_weekend", "<btn>request_D"})
        utiltest::ButtonTrack(button, name, 100, 50);
    utiltest::TextTrack(button, "<_text>time", 10, 90, 190, 60);
    utiltest::LayerTrack(button, "<_layer>card_icon", 0, 100, 50, 50);
    utiltest::LayerTrack(button, "<layer>effect", 0, 100, 200, 0);
    // Each effect has a length of 500, half that of the button scene, and one track of its own.
    for (const char* name : {"request_eft", "receive_item_eft"}) {
        auto& effect = w.multiScene(name, 500);
        effect.bound(0, {0, 0}, {10, 10});
        utiltest::ButtonTrack(effect, "<scene>spark", 5, 5);
    }
}

/// The request guide balloon "balloon_request" of "spr/Popup.q7spr" (the writer has a "button" and a "tail"
/// scene first).
inline void AddRequestGuideScene(Q7SprWriter& w) {
    auto& guide = w.multiScene("balloon_request", 1000);
    guide.bound(0, {0, 0}, {300, 200});
    // The bound covers the whole 300 by 200 scene and is added before the balloon's frame tracks.
    utiltest::TextTrack(guide, "<bound>", 0, 200, 300, 0);
    msgbox_test::balloonFrameTracks(guide);
    // Fixed words surround the placeholders, so a test can compare a whole line and see that only
    // the number was filled in.
    guide.track("<text>card1", 4).setScript("grade 1: ##GRADE1CNT##", 10, 190, 290, 170);
    guide.track("<text>body", 4).setScript("every ##DISPLAYTIME1##", 10, 60, 290, 10);
}

// The pointers below are valid from the end of SetUp until TearDown. Derived fixtures call this
// SetUp before their own steps and this TearDown after them.
class ClanManagerTest : public msgbox_test::MessageBoxFixture {
protected:
    void SetUp() override {
        // Has to come first, because the paths below are built from the inherited root().
        MessageBoxFixture::SetUp();
        // The old instance is purged before the test tables take its place. From setInstance on
        // the singleton holds the new object, which is why TearDown purges it and never deletes
        // `tables`.
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new utiltest::TestTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        tables->clearData();
        // The tables are reachable both through the singleton and through this global pointer;
        // both must name the same object.
        gDataFileMan = tables;
        // The inventory keeps using this manager, which belongs to `tables`, so TearDown takes it
        // away before the tables are purged.
        cSingleton<cGlobal>::sharedClass()->getInventory()->setTarnelItemManager(tables->getTarnelItem());
        cCallTrace::clear();
        // The instance is dropped before the location changes, so the next use starts from the
        // test's own file and not from values already in memory.
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation(root() + "/UserDefault.txt");
        // The path is handed over with a closing slash, so relative names can be put straight
        // after it.
        Q7FileUtils::SetCDNDataPath((root() + "/").c_str());
        // With the clock overridden, times that a test derives from `kNow` can be compared
        // exactly.
        gfx::Clock::setWallSeconds(kNow);
        global = cSingleton<cGlobal>::sharedClass();
        global->GetMyPlayerInfo()->UI.userUID = kMe;
        // `options` is a member of the fixture and only its address is passed on, so it must be
        // withdrawn before the fixture dies.
        global->getInventory()->setGlobalDataManager(&options);
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        // Cleared after recording is switched on, so a test's list begins with its own first
        // message.
        net->clearSentMessages();
        // Fetched last, so a manager created by this call finds the tables, the clock, the player
        // and the net ready.
        clans = cSingleton<cClanManager>::sharedClass();
    }
    void TearDown() override {
        // Goes first, while the tables, options and inventory it may still use are in place.
        cSingleton<cClanManager>::purgeSharedClass();
        // Ends the loan of the fixture's own `options` object.
        global->getInventory()->setGlobalDataManager(nullptr);
        // Same order as in SetUp: first drop the instance, then change the location, so the next
        // instance does not keep this test's file.
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        Q7FileUtils::SetCDNDataPath("");
        gfx::Clock::clearOverride();
        // Must precede the purge below, which would leave the inventory pointing into deleted
        // tables.
        global->getInventory()->setTarnelItemManager(nullptr);
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        MessageBoxFixture::TearDown();
    }
    std::vector<int> sentIds() const {
        std::vector<int> ids;
        // Ids come in sending order with repeats kept, so a test can check both how often and in
        // what order messages went out.
        for (const auto& m : net->getSentMessages()) ids.push_back(m.id);
        return ids;
    }
    // Makes the player a member of clan 77 with the grade and clan permission sets.
    void joinAs(int grade, std::vector<int32_t> sets = {0, 0, 0, 0}) {
        // Membership is spread over three records that must agree on clan 77: the clan itself, the
        // player's own status and the player's row in the member list.
        stFAMILY_INFO clan = Clan(77);
        // One permission set for each of four grades; `sets` must hold at least four values, since
        // the indexing checks no bounds.
        for (int g = 0; g < 4; ++g) clan.Permit[g] = sets[static_cast<size_t>(g)];
        clans->setFamilyInfo(clan);
        USER_FAMILY_INFO me{};
        me.FamID = 77;
        me.FamStatus = FM_STATUS_MEMBER;
        clans->setUserInfo(me);
        // The grade is kept only in the member row; the user record above carries just the clan
        // and the status.
        clans->addMember(Member(kMe, FM_STATUS_MEMBER, grade));
    }

    /// Writes "spr/clan.q7spr" with the clan lobby, its list, the search popups and their rows (every control used).
    bool writeClanLayouts() {
        // Fills three sprite files with their own writers; clan.q7spr also receives the scenes
        // added by writeClanPopupLayouts.
        Q7SprWriter w;
        w.sheet(32, 16);
        // Has to stay the first scene of this writer, because `control` refers to it by index 0.
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        // Places scene 0 at (x, y) under the given name. Buttons and plain scenes are made alike,
        // so only the name tells them apart.
        auto control = [](q7spr::MultiScene& m, const std::string& name, float x, float y) {
            auto& t = m.track(name, 1);
            t.scene = 0;
            t.hasHeader = true;
            t.header.x = x;
            t.header.y = y;
        };
        // A layer is an empty script with a rectangle, given as left, top, right, bottom with y
        // rising upward.
        auto layer = [](q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
            m.track(name, 4).setScript("", l, t, r, b);
        };
        auto& lobby = w.multiScene("Clan_Lobby", 1000);
        lobby.bound(0, {0, 0}, {1280, 720});
        // The area is 900 wide (300 to 1200) and 680 high (20 to 700), exactly the bounds of the
        // "Clan_List" scene; change the two together.
        layer(lobby, "<layer>Clan_List", 300, 700, 1200, 20);
        for (const char* name : {"<btn>make_clan", "<scene>Lock_clan", "<btn>request_reward", "<_scene>Item", "<_scene>Card"})
            control(lobby, name, 100, 100);
        layer(lobby, "<_layer>item", 50, 150, 150, 50);
        layer(lobby, "<_layer>card", 50, 150, 150, 50);
        utiltest::TextTrack(lobby, "<_text>Lock_clan", 20, 300, 280, 260);
        auto& list = w.multiScene("Clan_List", 1000);
        list.bound(0, {0, 0}, {900, 680});
        for (const char* name : {"<btn>tab_recommend", "<btn>tab_invite", "<_scene>new", "<btn>sort", "<_scene>Sortlist",
                                 "<btn>refresh", "<btn>Search", "<scene>bg_notice", "<scene>list_bg", "<_scene>list01",
                                 "<_scene>list02", "<_scene>list03", "<_scene>select01", "<_scene>select02",
                                 "<_scene>select03"})
            control(list, name, 450, 650);
        for (const char* name : {"<_text>recommend", "<_text>recommend_s", "<_text>invite", "<_text>invite_s",
                                 "<_text>notice", "<_text>sort", "<_text>list01", "<_text>list02", "<_text>list03",
                                 "<text>num_clan"})
            utiltest::TextTrack(list, name, 10, 670, 400, 640);
        // The list area is 900 by 600 and its rows are 880 by 80, so a row fits the width and
        // seven whole rows fit the height.
        list.track("<scroll>List", 4).setScript("<scroll>", 0, 600, 900, 0);
        auto& recommended = w.multiScene("List_recommend", 1000);
        recommended.bound(0, {0, 0}, {880, 80});
        control(recommended, "<btn>bg", 440, 40);
        control(recommended, "<scene>icon_Ranking", 600, 40);
        layer(recommended, "<layer>clan", 0, 80, 80, 0);
        for (const char* name : {"<text>member", "<text>ranking_P", "<text>num_clan"})
            utiltest::TextTrack(recommended, name, 100, 70, 400, 40);
        auto& invited = w.multiScene("List_invite", 1000);
        invited.bound(0, {0, 0}, {880, 80});
        for (const char* name : {"<btn>list", "<btn>del", "<btn>accept"}) control(invited, name, 440, 40);
        layer(invited, "<_layer>clan", 0, 80, 80, 0);
        for (const char* name : {"<_text>member", "<_text>num_clan", "<_text>time"})
            utiltest::TextTrack(invited, name, 100, 70, 400, 40);
        auto& search = w.multiScene("Pop_Search_Clan", 1000);
        search.bound(0, {0, 0}, {800, 600});
        utiltest::TextTrack(search, "<text>searchClan", 20, 580, 500, 540);
        for (const char* name : {"<btn>Search", "<btn>Advance_Search", "<btn>close", "<scene>bg_notice"})
            control(search, name, 600, 560);
        // Here 800 by 520 holds rows of 780 by 80, six of them in full.
        search.track("<scroll>list", 4).setScript("<scroll>", 0, 520, 800, 0);
        auto& found = w.multiScene("pop_List_Search", 1000);
        found.bound(0, {0, 0}, {780, 80});
        control(found, "<btn>list", 390, 40);
        layer(found, "<_layer>clan", 0, 80, 80, 0);
        for (const char* name : {"<_text>member", "<_text>ranking_P", "<_text>num_clan"})
            utiltest::TextTrack(found, name, 100, 70, 400, 40);
        auto& advanced = w.multiScene("advanced_search", 1000);
        advanced.bound(0, {0, 0}, {800, 600});
        for (const char* name : {"<btn>minus", "<btn>plus", "<btn>minus_1", "<btn>plus_1", "<btn>bg_check1",
                                 "<btn>bg_check2", "<btn>bg_check3", "<_scene>check1", "<_scene>check2",
                                 "<_scene>check3", "<btn>Left", "<btn>right", "<btn>save", "<btn>close"})
            control(advanced, name, 400, 300);
        for (const char* name : {"<text>txt_ranking", "<text>txt_members", "<text>txt_limit"})
            utiltest::TextTrack(advanced, name, 100, 500, 400, 470);
        // Passes on the same writer and both lambdas, so the popups' controls also refer to the
        // "button" scene at index 0.
        writeClanPopupLayouts(w, control, layer);
        Q7SprWriter tabs;
        tabs.sheet(32, 16);
        // Scene indexes count within one file, so this writer needs its own first scene for
        // `control` to use.
        tabs.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& info = tabs.multiScene("lobby_clan_info", 1000);
        info.bound(0, {0, 0}, {1000, 700});
        layer(info, "<layer>list", 0, 650, 1000, 0);
        layer(info, "<_layer>balloon_item", 800, 690, 900, 650);
        for (const char* name : {"<btn>01", "<btn>02", "<btn>lock_Item", "<scene>lock_bg", "<_scene>lock_item_s",
                                 "<btn>close"})
            control(info, name, 900, 680);
        utiltest::TextTrack(info, "<_text>lockItem", 700, 690, 800, 660);
        Q7SprWriter medals;
        medals.sheet(32, 16);
        // In this file index 0 is the medal, so the `control` calls below place a medal and not a
        // button.
        medals.scene("medal", 500).cell(-20, -20, 20, 20, -1, 0).bound(0, {-20, -20}, {20, 20});
        for (const char* name : {"rank_01", "rank_02", "rank_03"}) {
            auto& medal = medals.multiScene(name, 1000);
            medal.bound(0, {-20, -20}, {20, 20});
            control(medal, "<scene>medal", 0, 0);
        }
        // The && stops at the first file that fails; the caller must check the result, as nothing
        // is asserted here.
        return writeSpr("spr/clan.q7spr", w) && writeSpr("spr/lobby_tabbg.q7spr", tabs) &&
               writeSpr("spr/emblem.q7spr", medals);
    }

    /// The creation, settings, emblem, grade and clan information layouts of "spr/clan.q7spr".
    template <class Control, class Layer>
    static void writeClanPopupLayouts(Q7SprWriter& w, Control control, Layer layer) {
        // The lambdas arrive as template parameters because each has a type of its own. The writer
        // must already hold the scene that `control` uses as index 0.
        auto& create = w.multiScene("Create_clan", 1000);
        create.bound(0, {0, 0}, {800, 600});
        for (const char* name : {"<text>txt_box1", "<text>txt_box2", "<text>txt_box1_d", "<text>txt_box2_d",
                                 "<text>title", "<text>txt_limit", "<_text>price", "<_text>price_d", "<_text>create",
                                 "<_text>create_d"})
            utiltest::TextTrack(create, name, 100, 500, 600, 470);
        for (const char* name : {"<scene>txt_box1", "<scene>txt_box2", "<scene>txt_box1_d", "<scene>txt_box2_d",
                                 "<btn>edit_name", "<btn>bg_check1", "<btn>bg_check2", "<_scene>check1",
                                 "<_scene>check2", "<btn>left", "<btn>right", "<btn>edit_emblem", "<btn>help",
                                 "<btn>create", "<btn>save", "<scene>save_D", "<scene>create_D", "<btn>close"})
            control(create, name, 400, 300);
        for (const char* name : {"<layer>clan_icon", "<layer>emblem", "<layer>balloon", "<_layer>currency",
                                 "<_layer>currency_d"})
            layer(create, name, 10, 90, 90, 10);
        auto& badges = w.multiScene("Select_badge", 1000);
        badges.bound(0, {0, 0}, {600, 500});
        utiltest::TextTrack(badges, "<text>description", 20, 490, 580, 460);
        control(badges, "<btn>close", 550, 480);
        // At 530 wide the area has room for five emblem cells of 100 side by side, with 30 left
        // over.
        badges.track("<scroll>badge_list", 4).setScript("<scroll>", 0, 450, 530, 0);
        auto& cell = w.multiScene("emblem_item", 1000);
        cell.bound(0, {0, 0}, {100, 80});
        // The item layer covers the whole 100 by 80 cell, and the button's centre lies in its
        // middle at (50, 40).
        layer(cell, "<layer>item", 0, 80, 100, 0);
        control(cell, "<btn>blank", 50, 40);
        auto& grade = w.multiScene("clan_membership_pop", 1000);
        grade.bound(0, {0, 0}, {800, 600});
        for (const char* name : {"<text>txt1", "<text>txt2"}) utiltest::TextTrack(grade, name, 100, 500, 600, 470);
        for (const char* name : {"<btn>selected_1", "<btn>selected_2", "<btn>selected_3", "<btn>selected_4",
                                 "<scene>check1", "<scene>check2", "<scene>check3", "<scene>check4",
                                 "<scene>bg_check1", "<scene>bg_check2", "<scene>bg_check3", "<scene>bg_check4",
                                 "<btn>save", "<btn>expel", "<btn>help", "<btn>close"})
            control(grade, name, 400, 300);
        for (const char* name : {"<layer>icon1_1", "<layer>icon1_2", "<layer>tooltip"})
            layer(grade, name, 10, 90, 90, 10);
        // The own clan's page, its rows, the separator and the row balloon; the other clan's page and row.
        for (const char* page : {"Clan_info_me", "Clan_info"}) {
            // Both pages get the same full set of controls, so a test has to look at what is shown
            // or enabled, not at which controls exist.
            auto& m = w.multiScene(page, 1000);
            m.bound(0, {0, 0}, {900, 600});
            for (const char* name : {"<text>Clan_name", "<text>member", "<text>ranking_P", "<text>master1",
                                     "<text>type1", "<text>rankingTier1", "<text>intro", "<_text>sort",
                                     "<_text>list01", "<_text>list02", "<_text>list03"})
                utiltest::TextTrack(m, name, 10, 590, 400, 560);
            for (const char* name : {"<scene>icon_Ranking", "<btn>setting", "<btn>secession", "<btn>refresh",
                                     "<btn>sort", "<scene>list_bg", "<_scene>Sortlist", "<_scene>list01",
                                     "<_scene>list02", "<_scene>list03", "<_scene>select01", "<_scene>select02",
                                     "<_scene>select03", "<btn>ranking", "<btn>join", "<btn>SignUp",
                                     "<scene>levellimit"})
                control(m, name, 450, 550);
            layer(m, "<layer>clan", 0, 600, 80, 520);
            layer(m, "<layer>balloon01", 0, 600, 80, 520);
            // The scroll area ends at 500, below the clan layer that starts at 520, and its 900
            // width takes the 880 wide rows.
            m.track("<scroll>List", 4).setScript("<scroll>", 0, 500, 900, 0);
        }
        for (const char* row : {"List_claninfo_me", "List_claninfo", "List_claninfo_me_join"}) {
            // The three row kinds share one set of controls for the same reason as the pages: the
            // row's state is read from visibility, not from presence.
            auto& m = w.multiScene(row, 1000);
            m.bound(0, {0, 0}, {880, 80});
            for (const char* name : {"<_text>ID", "<_text>Rating", "<_text>ranking", "<_text>ranking_P", "<_text>Time"})
                utiltest::TextTrack(m, name, 100, 70, 400, 40);
            for (const char* name : {"<_scene>bg_me", "<_scene>bg", "<btn>list", "<btn>invite_online",
                                     "<btn>invite_online_hide", "<btn>invite_offline", "<btn>invite_offline_hide",
                                     "<btn>watch", "<btn>watch_D", "<btn>Accept", "<btn>reject"})
                control(m, name, 440, 40);
            for (const char* name : {"<_layer>smallCard", "<_layer>ranking", "<layer>btn_balloon", "<layer>balloon"})
                layer(m, name, 0, 80, 80, 0);
        }
        auto& line = w.multiScene("Line", 1000);
        // As wide as the member rows (880) but only 30 high, so it can stand between them in the
        // same list.
        line.bound(0, {0, 0}, {880, 30});
        for (const char* name : {"<text>join_list", "<text>not_donation"})
            utiltest::TextTrack(line, name, 10, 28, 800, 2);
        // The golden-key reward view, its member row and the help balloon.
        auto& chest = w.multiScene("Clan_chest", 1000);
        // The name differs from the "clan_chest" of AddChestScenes only in its capital C; that one
        // belongs to clan_room.q7spr and this one to clan.q7spr.
        chest.bound(0, {0, 0}, {900, 600});
        for (const char* name : {"<text>chest_level", "<text>total_key", "<_text>gauge", "<text>notification",
                                 "<text>guide", "<_text>time_txt", "<text>event_message", "<text>member"})
            utiltest::TextTrack(chest, name, 10, 590, 400, 560);
        for (const char* name : {"<btn>help", "<scene>gauge_bg", "<scene>icon_key", "<btn>open", "<scene>received",
                                 "<scene>received_dimmed", "<scene>time", "<btn>refresh"})
            control(chest, name, 450, 550);
        for (const char* name : {"<layer>chest", "<_layer>gauge_bar", "<layer>balloon"})
            layer(chest, name, 0, 600, 200, 520);
        // Leaves the top 100 of the 600 high page to the controls above the list.
        chest.track("<scroll>List", 4).setScript("<scroll>", 0, 500, 900, 0);
        auto& keyRow = w.multiScene("Chest_list", 1000);
        // Same 880 by 80 size as the other member rows, so six whole rows fit the 500 high list.
        keyRow.bound(0, {0, 0}, {880, 80});
        for (const char* name : {"<_text>ranking", "<_text>ID", "<_text>Rating", "<_text>txt_key"})
            utiltest::TextTrack(keyRow, name, 100, 70, 400, 40);
        for (const char* name : {"<_scene>bg_me", "<btn>list"}) control(keyRow, name, 440, 40);
        for (const char* name : {"<_layer>ranking", "<_layer>smallCard", "<_layer>arena"})
            layer(keyRow, name, 0, 80, 80, 0);
        auto& help = w.multiScene("balloon", 1000);
        help.bound(0, {0, 0}, {300, 100});
        // The text keeps a margin of 10 on each side of the 300 by 100 balloon.
        utiltest::TextTrack(help, "<text>body", 10, 90, 290, 10);
        auto& balloon = w.multiScene("btn_balloon", 1000);
        balloon.bound(0, {0, 0}, {200, 150});
        // The three buttons share one spot, so a touch position cannot tell them apart; press
        // names the command instead.
        for (const char* name : {"<btn>01", "<btn>02", "<btn>03"}) control(balloon, name, 100, 75);
    }

    /// The text of a font control of the node ("" when either is missing).
    static std::string TextOf(gfx::Node* node, const char* control) {
        // A dynamic_cast of a null pointer gives null, so a node that was not found needs no check
        // by the caller.
        auto* layer = dynamic_cast<CCQ7UILayer*>(node);
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string();
    }
    /// The body of the clan box (tag 641) and of the plain message box (tag 499) on the popup layer.
    std::string clanBox() { return TextOf(popups()->getChildByTag(641), "<text>body"); }
    // Without a box on the popup layer the result is "", so comparing with "" also checks that no
    // message came up.
    std::string messageBox() { return TextOf(popups()->getChildByTag(499), "<text>body"); }
    static bool Shown(CCQ7UILayer* layer, const char* control) {
        // A missing control counts as not shown. A test expecting false therefore also passes on a
        // mistyped name, so it helps to see the same name give true elsewhere.
        gfx::Node* node = layer ? layer->getControl(control) : nullptr;
        return node && node->isVisible();
    }
    static bool Enabled(CCQ7UILayer* layer, const char* control) {
        // False has three causes here: no such control, a control that is not a menu button, or a
        // disabled button.
        auto* button = layer ? dynamic_cast<CCQ7MenuItemSprite*>(layer->getControl(control)) : nullptr;
        return button && button->isEnabled();
    }
    /// Runs a command on the handler with the command delay cleared first.
    template <class T, class Handler>
    void press(T* target, Handler handler, const char* command, gfx::Node* sender = nullptr) {
        // Stops everything queued on the lobby, not only the command delay, so other lobby actions
        // a test relies on must finish before. The handler receives a string literal through the
        // cast and must not write to it.
        lobby()->stopAllActions();
        (target->*handler)(sender, const_cast<char*>(command));
    }
    // The defaults let a row be given by type and order alone: {3, 1} admits player grades 1 to 5.
    struct JoinGrade {
        int type, order;
        int minGrade = 1, maxGrade = 5;  ///< the player grades the row admits
    };
    /// Join-grade rows written and loaded, with grade names "grade<type>".
    void loadJoinGrades(const std::vector<JoinGrade>& rows) {
        std::vector<stFAMILY_JOIN_LIMITED_GRADE> limits;
        for (const JoinGrade& row : rows) {
            // The row {3, 1} becomes grade 3 at display position 1 with the name "grade3"; the
            // player grades go into the fields called nMinLevel and nMaxLevel.
            stFAMILY_JOIN_LIMITED_GRADE limit{};
            limit.nGrade = row.type;
            limit.DisplayOrder = row.order;
            limit.nMinLevel = row.minGrade;
            limit.nMaxLevel = row.maxGrade;
            std::snprintf(limit.GradeString, sizeof limit.GradeString, "grade%d", row.type);
            limits.push_back(limit);
        }
        // The records are written in the order given, which may differ from their display order,
        // so a test can check the sorting.
        ASSERT_TRUE(writeFile("Data/FamilyJoinLimitedGrade.dat",
                              std::string(reinterpret_cast<const char*>(limits.data()), limits.size() * sizeof limits[0])));
        ASSERT_TRUE(tables->getTarnelItem()->LoadFamilyJoinLimitedGrade("Data/FamilyJoinLimitedGrade.dat"));
    }

    /// The player's ranking grade (the grade table's rows all of that grade).
    void loadPlayerGrade(int grade) {
        std::vector<_ALLRANK_REWARD_INFO> rows(6);
        // All six rows carry the same grade, so the result does not depend on which of them the
        // lookup picks.
        for (_ALLRANK_REWARD_INFO& row : rows) row.nIndex = grade;
        ASSERT_TRUE(writeFile("Data/AllRankRewardInfoPro.dat",
                              std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0])));
        // Tests may call this again with another grade: the file is written anew and loaded once
        // more.
        ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
    }

    // Held by the data manager singleton, not by the fixture; the pointer is stale once TearDown
    // has purged it.
    utiltest::TestTables* tables = nullptr;
    cGlobal* global = nullptr;
    // Borrowed from its singleton and stale after TearDown, which purges the manager first.
    cClanManager* clans = nullptr;
    // Lives inside the fixture, so each test starts with fresh options.
    GlobalDataManager options;
};

}  // namespace clantest
