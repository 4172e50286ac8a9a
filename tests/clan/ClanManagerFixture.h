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
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "net/cNet.h"
#include "ui/cPopUpManager.h"
#include "text/UtilTablesFixture.h"
#include "ui/MessageBoxFixture.h"

namespace clantest {

constexpr int64_t kNow = 1800000000;
constexpr int64_t kMe = 5005;

template <class T>
std::string Bytes(const T& record, size_t at, size_t length) {
    return std::string(reinterpret_cast<const char*>(&record) + at, length);
}

template <class V>
std::string LE(V value, size_t size) {
    std::string out(size, '\0');
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xff);
    return out;
}

inline stSC_FAMILY_RANK_INFO Row(int64_t clan, int rank, const char* name) {
    stSC_FAMILY_RANK_INFO row;
    std::memset(&row, 0, sizeof row);
    row.info.FamID = clan;
    row.info.FamilyRank = rank;
    std::strncpy(row.FamName, name, sizeof(row.FamName) - 1);
    return row;
}

inline stFAMILY_MEMBER_INFO Member(int64_t uid, int status = FM_STATUS_MEMBER, int grade = FM_GRADE_NORMAL,
                            int64_t clan = 77) {
    stFAMILY_MEMBER_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    rec.FamID = clan;
    rec.userUID = uid;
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
    std::snprintf(clan.FamName, sizeof clan.FamName, "clan%lld", static_cast<long long>(id));
    return clan;
}

class ClanManagerTest : public msgbox_test::MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new utiltest::TestTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        tables->clearData();
        gDataFileMan = tables;
        cSingleton<cGlobal>::sharedClass()->getInventory()->setTarnelItemManager(tables->getTarnelItem());
        cCallTrace::clear();
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation(root() + "/UserDefault.txt");
        Q7FileUtils::SetCDNDataPath((root() + "/").c_str());
        gfx::Clock::setWallSeconds(kNow);
        global = cSingleton<cGlobal>::sharedClass();
        global->GetMyPlayerInfo()->UI.userUID = kMe;
        global->getInventory()->setGlobalDataManager(&options);
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        clans = cSingleton<cClanManager>::sharedClass();
    }
    void TearDown() override {
        cSingleton<cClanManager>::purgeSharedClass();
        global->getInventory()->setGlobalDataManager(nullptr);
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        Q7FileUtils::SetCDNDataPath("");
        gfx::Clock::clearOverride();
        global->getInventory()->setTarnelItemManager(nullptr);
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        MessageBoxFixture::TearDown();
    }
    std::vector<int> sentIds() const {
        std::vector<int> ids;
        for (const auto& m : net->getSentMessages()) ids.push_back(m.id);
        return ids;
    }
    // Makes the player a member of clan 77 with the grade and clan permission sets.
    void joinAs(int grade, std::vector<int32_t> sets = {0, 0, 0, 0}) {
        stFAMILY_INFO clan = Clan(77);
        for (int g = 0; g < 4; ++g) clan.Permit[g] = sets[static_cast<size_t>(g)];
        clans->setFamilyInfo(clan);
        USER_FAMILY_INFO me{};
        me.FamID = 77;
        me.FamStatus = FM_STATUS_MEMBER;
        clans->setUserInfo(me);
        clans->addMember(Member(kMe, FM_STATUS_MEMBER, grade));
    }

    /// Writes "spr/clan.q7spr" with the clan lobby, its list, the search popups and their rows (every control used).
    bool writeClanLayouts() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto control = [](q7spr::MultiScene& m, const std::string& name, float x, float y) {
            auto& t = m.track(name, 1);
            t.scene = 0;
            t.hasHeader = true;
            t.header.x = x;
            t.header.y = y;
        };
        auto layer = [](q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
            m.track(name, 4).setScript("", l, t, r, b);
        };
        auto& lobby = w.multiScene("Clan_Lobby", 1000);
        lobby.bound(0, {0, 0}, {1280, 720});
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
        return writeSpr("spr/clan.q7spr", w);
    }

    utiltest::TestTables* tables = nullptr;
    cGlobal* global = nullptr;
    cClanManager* clans = nullptr;
    GlobalDataManager options;
};

}  // namespace clantest
