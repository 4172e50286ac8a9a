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

    utiltest::TestTables* tables = nullptr;
    cGlobal* global = nullptr;
    cClanManager* clans = nullptr;
    GlobalDataManager options;
};

}  // namespace clantest
