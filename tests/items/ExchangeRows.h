// @file Exchange rows, their progress and switch 47 for the tests of the collection exchange and its callers.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "items/cExchangeSystem.h"
#include "rules/TarnelItemRecords_clan.h"
#include "support/ScopedTempDir.h"
#include "tests/data/TutorialRows.h"
#include "text/CLocalizeManager.h"

namespace itemstest {

/// One exchange row: type 3 entries count the server's accomplishment of slot 0 (material 20001) against `need`.
struct ExchangeRow {
    int id;
    int sortNumber;
    int group = 1;
    int need = 2;
    int type = 3;
    int isPart = 0;
    int reward = 0;          ///< reward id: an item above 10000, an accessory store id, else currency
    int rewardCurrency = 0;  ///< currency type of a currency reward
};

/// Switch 47 on, a temporary writable root for the seen-entries file and rows in the program's table holder
/// (made when missing), loaded through the exchange table's loader: every add reloads the table with the rows
/// added so far. The folder goes with the object. The window of every row holds `now`.
class ExchangeRows {
public:
    explicit ExchangeRows(int64_t now) : m_now(now) {
        CLocalizeManager::sharedClass()->SetWritableRootPath(m_root.path() + "/");
        setSwitch(true);
    }
    ~ExchangeRows() {
        if (CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance()) localize->SetWritableRootPath("");
    }
    const std::string& root() const { return m_root.path(); }

    static void setSwitch(bool on) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        const std::string key = localize->getFuncData(cExchangeSystem::kFuncExchange).jsonKey;
        ASSERT_FALSE(key.empty());
        const std::string json = "{\"" + key + "\":{\"Enable\":" + (on ? "1" : "0") + ",\"limitlevel\":0}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str()));
    }
    void add(const ExchangeRow& r) {
        NEW_COLLECTION_INFO row{};
        uint8_t* bytes = reinterpret_cast<uint8_t*>(&row);
        const int32_t on = 1;
        const int64_t start = 0;
        const int64_t end = m_now + 100000;
        const int32_t subType = 1;
        const int32_t material = 20001;
        std::memcpy(bytes + 0, &r.id, 4);
        std::memcpy(bytes + 4, &on, 4);
        std::memcpy(bytes + 12, &r.type, 4);
        std::memcpy(bytes + 16, &subType, 4);
        std::memcpy(bytes + 20, &start, 8);
        std::memcpy(bytes + 28, &end, 8);
        std::memcpy(bytes + 40, &r.sortNumber, 4);
        std::memcpy(bytes + 64, &r.group, 4);
        std::memcpy(bytes + 600, &r.isPart, 4);
        std::memcpy(bytes + 60, &r.reward, 4);
        std::memcpy(bytes + 80, &r.rewardCurrency, 4);
        std::memcpy(bytes + 120, &material, 4);
        std::memcpy(bytes + 128, &r.need, 4);
        m_rows.push_back(row);
        cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
        if (!tables->getTarnelItem()) tables->clearData();
        cTarnelItemManager* items = tables->getTarnelItem();
        ASSERT_TRUE(tablerows::LoadThroughFile(m_rows, "Data/exchange_rows.dat",
                                               [items](const char* path) { return items->LoadNewCollection(path); }))
            << "exchange " << r.id;
    }
    /// The server's accomplishment of slot 0 (what a type 3 entry counts).
    static void setCollected(int id, int count) {
        stNewCollection record;
        record.collectUID = id;
        record.accomplish[0] = count;
        cSingleton<cGlobal>::sharedClass()->AddExchangeAccomplish(record);
    }

private:
    testsupport::ScopedTempDir m_root{"exchange"};
    int64_t m_now;
    std::vector<NEW_COLLECTION_INFO> m_rows; ///< the rows added, in order
};

}  // namespace itemstest
