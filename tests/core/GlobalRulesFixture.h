// @file The utility scene fixture plus rules tables written for the global state's rank, level and map rules:
// the level table, level rewards and channel guide rows, and access to the item and table rows the rules read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemManager.h"
#include "support/ScopedTempDir.h"
#include "text/UtilTablesFixture.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"

namespace globalrules {

/// Rows of the item tables that have no loader the tests can feed directly.
struct ItemRows : TarnelItemManager {
    static std::vector<_RANK_REWARD_INFO>& rankRewards(TarnelItemManager* items) {
        return items->*(&ItemRows::m_vecRankReward);
    }
};
/// Rows of the skill tables.
struct SkillRows : SkillManager {
    static std::map<int, SKILL_STORE_INFO>& store(SkillManager* skills) { return skills->*(&SkillRows::m_mapSkillStore); }
    static std::map<int, SKILL_UID_INFO>& skillsById(SkillManager* skills) {
        return skills->*(&SkillRows::m_mapSkillUID);
    }
};
/// Rows of the client tables.
struct TableRows : cDataFileManager {
    static std::map<int, _MAPINFO_DATA>& mapInfo(cDataFileManager* tables) { return tables->*(&TableRows::m_mapMapInfo); }
};

/// The fixture: an empty table holder (the inventory's item and skill tables), a room singleton, the normal-play
/// rules object built by `loadRules`, the rank caches emptied and the zone put back afterwards.
class GlobalRulesFixture : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        m_savedMaxLevel = MAX_PLAYER_LEVEL;
        global = cSingleton<cGlobal>::sharedClass();
        global->getInventory()->setSkillManager(tables->getSkillItem());
        cUtil::rankingMan.Clear();
        cUtil::lastWeekRankingMan.Clear();
    }
    void TearDown() override {
        if (cGlobal* state = cSingleton<cGlobal>::getInstance()) {
            state->getInventory()->setSkillManager(nullptr);
            state->getInventory()->setGlobalDataManager(nullptr);
            state->setRgnInfo(nullptr);
        }
        cUtil::rankingMan.Clear();
        cUtil::lastWeekRankingMan.Clear();
        cZoneManager::purgeSharedClass();
        MAX_PLAYER_LEVEL = m_savedMaxLevel;
        UtilTablesFixture::TearDown();
    }

    /// The normal-play rules object with these level thresholds (entry i is level i + 1), level reward lists
    /// (list index, item id) and channel guide rows; the global state owns it.
    CRgnInfo* loadRules(const std::vector<stLevelTableInfo>& levels,
                        const std::vector<stLevelRewardTableInfo>& rewards = {},
                        const std::vector<stChannelGuideInfo>& guide = {}) {
        CRgnInfo* rules = new CRgnInfo();
        if (!levels.empty()) {
            write("PlayerLv.dat", levels);
            EXPECT_TRUE(rules->LoadPlayerLv(m_dir.file("PlayerLv.dat").c_str()));
        }
        if (!rewards.empty()) {
            write("PlayerLvReward.dat", rewards);
            EXPECT_TRUE(rules->LoadPlayerLvReward(m_dir.file("PlayerLvReward.dat").c_str()));
        }
        if (!guide.empty()) {
            write("ChannelGuideInfo.dat", guide);
            EXPECT_TRUE(rules->LoadChannelGuideInfo(m_dir.file("ChannelGuideInfo.dat").c_str()));
        }
        global->setRgnInfo(rules);
        return rules;
    }
    static stLevelTableInfo Level(int exp, int rewardList = 0, int currency = 0, int amount = 0) {
        stLevelTableInfo row{};
        row.iExp = exp;
        row.iRewardIndex = rewardList;
        row.iCurrencyId = currency;
        row.iCurrencyAmount = amount;
        return row;
    }
    static stChannelGuideInfo Guide(int seed, int mapKind, int needLevel, int open = 1) {
        stChannelGuideInfo row{};
        row.iChannel = seed;
        row.iMapKind = mapKind;
        row.iNeedLevel = needLevel;
        row.iMatchModeOnOff = open;
        return row;
    }
    /// Balance options held by the fixture (group 0 and the seeds).
    GlobalDataManager* options() {
        global->getInventory()->setGlobalDataManager(&m_options);
        return &m_options;
    }
    /// Makes the room singleton a room of the seed (the seed's balance options apply).
    static void enterRoom(int seed) {
        ROOMINFO* info = cRoom::sharedClass()->getRoomInfo();
        info->RoomNum = 1;
        info->nUniqueKey = 1;
        info->seedType = seed;
    }

    cGlobal* global = nullptr;

private:
    template <class T>
    void write(const std::string& name, const std::vector<T>& rows) {
        ASSERT_TRUE(Q7SprWriter::writeText(
            m_dir.file(name), std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T))));
    }

    testsupport::ScopedTempDir m_dir{"global_rules"};
    GlobalDataManager m_options;
    int m_savedMaxLevel = 1;
};

}  // namespace globalrules
