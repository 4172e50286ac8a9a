// @file Fixture of the collection exchange tests: exchange rows, their progress, switch 47 and the writable root.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "data/cTarnelItemManager.h"
#include "items/cExchangeSystem.h"
#include "progress/cRollNoticeBox.h"
#include "rules/TarnelItemRecords_clan.h"
#include "support/ScopedTempDir.h"
#include "text/CLocalizeManager.h"
#include "text/UtilTablesFixture.h"
#include "tests/items/ExchangeRows.h"
#include "ui/cNavigationSystem.h"

namespace itemstest {

/// The user whose seen-entries file the tests read.
constexpr int64_t kUser = 123456789012LL;
// Also passed to ExchangeRows, which gives every row a window from 0 to this plus 100,000, so a
// row is within its time while the server clock stands here.
constexpr int64_t kServerNow = 2000000000;

class ExchangeFixture : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        CLocalizeManager::purgeSharedClass();
        cSingleton<cExchangeSystem>::purgeSharedClass();
        cRollNoticeBox::s_deqRollNoticeDataList.clear();
        // Has to follow the CLocalizeManager purge, because the constructor stores the writable
        // root and switch 47 in that shared object.
        rows = std::make_unique<ExchangeRows>(kServerNow);
        global()->GetMyPlayerInfo()->UI.userUID = kUser;
        global()->setServerTime(kServerNow);
    }
    void TearDown() override {
        cSingleton<cExchangeSystem>::purgeSharedClass();
        // Goes before the CLocalizeManager purge: the destructor blanks the writable root there
        // before its temporary folder is deleted.
        rows.reset();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cRollNoticeBox::s_deqRollNoticeDataList.clear();
        CLocalizeManager::purgeSharedClass();
        // A global that tests may raise; left as it is, the value would carry over into the next
        // test.
        CONTENTS_NOTICE_LIMIT_LEVEL = 0;
        UtilTablesFixture::TearDown();
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    static cExchangeSystem* exchange() { return cSingleton<cExchangeSystem>::sharedClass(); }

    static void setExchangeSwitch(bool on) { ExchangeRows::setSwitch(on); }
    void addRow(const ExchangeRow& r) { rows->add(r); }
    static void setCollected(int id, int count) { ExchangeRows::setCollected(id, count); }
    std::vector<int> onList() const {
        std::vector<int> ids;
        exchange()->getOnUIDList(ids);
        return ids;
    }
    // The key is cut to a signed 32-bit value and widened again before the XOR, so a key with its
    // top bit set also flips the upper half and gives a negative name. A key of 1 would give
    // 123456789013.ini.
    std::string seenFile() const {
        return rows->root() + "/" + std::to_string(kUser ^ static_cast<int64_t>(static_cast<int32_t>(cExchangeSystem::kFileKey))) +
               ".ini";
    }

    std::unique_ptr<ExchangeRows> rows;
};

}  // namespace itemstest
