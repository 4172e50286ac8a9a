// @file The event log's records and text helpers, the existing-user answer and the store's price parse, without a Java side.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>

#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "platform/MatManager.h"
#include "platform/TovikLogAPI.h"
#include "platform/cIAPManager.h"
#include "platform/cKZLog.h"
#include "support/ScopedTempDir.h"

namespace {

/// A settings store of its own in a temporary folder, dropped (unflushed) at the end.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation(dir_.file("settings.txt"));
    }
    // The store is destroyed before its location is reset, for the same reason as in SetUp.
    // Availability is switched back on because one test turns it off for the whole process, and
    // the log is released so that the next test creates its own from the current account.
    void TearDown() override {
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        gfx::UserDefault::setAvailable(true);
        TovikLogAPI::Release();
        gfx::Clock::clearOverride();
    }
    /// Drops the store and reads its file again, as a restart does.
    static gfx::UserDefault* restartStore() {
        gfx::UserDefault::destroyInstance();
        return gfx::UserDefault::getInstance();
    }
    testsupport::ScopedTempDir dir_{"analytics"};
};

TEST(EventLogText, CommaListsWriteEntriesInKeyOrderAndIgnoreNulls) {
    std::string text = "old";
    // A null map leaves the text as it was, whereas an empty map further down replaces it with an
    // empty text.
    TovikLogAPI::ConvertLogCommaCnt(nullptr, &text);
    EXPECT_EQ(text, "old");
    // Entries are written as key-count, in the map's key order and not in the order given here.
    // The negative key gives "-1-5", and a count of 0 is still written as "3-0".
    const std::map<int, int> counts = {{7, 2}, {-1, 5}, {3, 0}};
    TovikLogAPI::ConvertLogCommaCnt(&counts, nullptr);  // no crash
    TovikLogAPI::ConvertLogCommaCnt(&counts, &text);
    EXPECT_EQ(text, "-1-5,3-0,7-2");
    const std::map<int, int> none;
    TovikLogAPI::ConvertLogCommaCnt(&none, &text);
    EXPECT_EQ(text, "");

    // With value pairs each entry has three parts, key-first-second, so {1, {3, 4}} becomes
    // "1-3-4".
    const std::map<int, std::pair<int, int>> pairs = {{2, {10, 20}}, {1, {3, 4}}};
    TovikLogAPI::ConvertLogCommaCntValue(&pairs, &text);
    EXPECT_EQ(text, "1-3-4,2-10-20");
    TovikLogAPI::ConvertLogCommaCntValue(nullptr, &text);
    EXPECT_EQ(text, "1-3-4,2-10-20");
}

// The expected texts are fixed, so they hold in whatever time zone the test machine is set to. The
// last row is the largest second a signed 32-bit time can hold.
TEST(EventLogText, TimeTextIsUtc) {
    EXPECT_EQ(TovikLogAPI::TimeText(0), "1970-01-01 00:00:00");
    EXPECT_EQ(TovikLogAPI::TimeText(1767229261), "2026-01-01 01:01:01");
    EXPECT_EQ(TovikLogAPI::TimeText(2147483647), "2038-01-19 03:14:07");
}

TEST_F(StoreFixture, OuterRecordCarriesIdsAsNumbersAndTheAccountTexts) {
    cGlobal* global = cGlobal::sharedClass();
    global->setloginUUID("PLAYER-9");
    TovikLogAPI* log = TovikLogAPI::getInstance();
    // This is 2^53 + 1, the first whole number a double cannot hold. It is why the outer record
    // carries the sequence as text, while the two log ids are 64-bit numbers.
    log->setPCSeq(9007199254740993LL);
    TovikLogAPI::Fields fields;
    fields["Quote"] = picojson::value(std::string("a\"b\\c"));
    fields["B"] = picojson::value(static_cast<int64_t>(2));
    const picojson::object record = log->MakeLogRecord(1001, 3, fields);
    // The type is asserted before the value is read, because picojson's get requires the value to
    // hold the type asked for.
    ASSERT_TRUE(record.at("I_LogId").is<int64_t>());
    EXPECT_EQ(record.at("I_LogId").get<int64_t>(), 1001);
    ASSERT_TRUE(record.at("I_LogDetailId").is<int64_t>());
    EXPECT_EQ(record.at("I_LogDetailId").get<int64_t>(), 3);
    EXPECT_EQ(record.at("I_PCSeq").get<std::string>(), "9007199254740993");
    EXPECT_EQ(record.at("I_GameCode").get<std::string>(), TovikLogAPI::kGameCode);
    EXPECT_EQ(record.at("I_ChannelUserId").get<std::string>(), "PLAYER-9");
    // The description is made from the event's own fields. Quote was added first but B is written
    // first, since the keys are sorted, and the quote and backslash inside the value are escaped.
    EXPECT_EQ(cKZLog::DescriptionText(record), "{\"B\":2,\"Quote\":\"a\\\"b\\\\c\"}");
    EXPECT_EQ(cKZLog::DescriptionText(picojson::object()), "{}");
    // The fixture's TearDown doesn't touch the account, so the test clears it itself.
    global->setloginUUID("");
}

TEST_F(StoreFixture, FriendCountWithoutFriendsStillStoresTheSumAndNoJavaSideDropsTheEvent) {
    // The old value 9 shows that the sum is overwritten even when it is 0. Reading it back with
    // the default -1 tells a stored 0 from a missing key.
    gfx::UserDefault::getInstance()->setIntegerForKey("LoggingFriendCount", 9);
    TovikLogAPI::getInstance()->FriendCount();
    EXPECT_EQ(restartStore()->getIntegerForKey("LoggingFriendCount", -1), 0) << "written and flushed";
}

TEST_F(StoreFixture, IntroResetClearsPatchVersionsAndLoggedProgress) {
    TovikLogAPI* log = TovikLogAPI::getInstance();
    // Three different values are used so that a getter returning a neighbour's counter would be
    // noticed. ResetCounters then has to clear all three slots, 0 to 2, in one call.
    TovikLogAPI::setCurrentPatchVersion(10);
    TovikLogAPI::setUpdatePatchVersion(11);
    log->setLastLoggedProgress(12);
    EXPECT_EQ(TovikLogAPI::getCurrentPatchVersion(), 10);
    EXPECT_EQ(TovikLogAPI::getUpdatePatchVersion(), 11);
    EXPECT_EQ(log->getLastLoggedProgress(), 12);
    log->ResetCounters();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(log->getCounter(i), 0) << i;
}

TEST_F(StoreFixture, PatchStartKeepsItsTimeForPatchEnd) {
    gfx::Clock::setWallSeconds(1767229261);
    TovikLogAPI* log = TovikLogAPI::getInstance();
    log->PatchStart(2, true);
    EXPECT_EQ(log->getPatchStartTime(), 1767229261);
}

// The stored answer is 1 for a new user and 2 for an existing one. While it is present, the run
// count is not consulted again: 0 runs stores 1, and raising the count to 5 later changes nothing.
TEST_F(StoreFixture, ExistingUserIsDecidedOnceFromTheRunCount) {
    MatManager* mat = MatManager::getInstance();
    EXPECT_FALSE(mat->checkPreExistingUser()) << "fresh installation, run count 0";
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("MAT_PREEXISTING_USER_CHECKER"), 1);
    restartStore()->setIntegerForKey("MAT_APP_RUNCOUNT", 5);
    EXPECT_FALSE(mat->checkPreExistingUser()) << "the decision is not taken again";

    gfx::UserDefault* store = restartStore();
    // Removing the stored answer is what reopens the decision. With a run count of 3 it now comes
    // out as existing, and 2 is stored.
    store->deleteValueForKey("MAT_PREEXISTING_USER_CHECKER");
    store->setIntegerForKey("MAT_APP_RUNCOUNT", 3);
    EXPECT_TRUE(mat->checkPreExistingUser());
    EXPECT_EQ(restartStore()->getIntegerForKey("MAT_PREEXISTING_USER_CHECKER"), 2) << "flushed";
    EXPECT_TRUE(mat->checkPreExistingUser());

    gfx::UserDefault::setAvailable(false);
    EXPECT_FALSE(mat->checkPreExistingUser());
    EXPECT_FALSE(mat->onPlayMapCount()) << "nothing can be counted without a store";
}

// Adding 1 to the largest int would overflow, which is undefined for a signed type. The count must
// stay where it is, report no milestone, and read back unchanged after a restart.
TEST_F(StoreFixture, APlayCountAtTheLargestIntFromADamagedFileStaysThere) {
    gfx::UserDefault::getInstance()->setIntegerForKey("MAT_FIRST_PLAY_MAP_COUNT", std::numeric_limits<int>::max());
    EXPECT_FALSE(MatManager::getInstance()->onPlayMapCount());
    EXPECT_EQ(restartStore()->getIntegerForKey("MAT_FIRST_PLAY_MAP_COUNT"), std::numeric_limits<int>::max());
}

TEST_F(StoreFixture, OnceFlagsPersistEvenWithoutAJavaSide) {
    MatManager* mat = MatManager::getInstance();
    // The flag is stored although there is no Java side to receive the event, so it records that
    // the report was made, not that it was delivered.
    mat->onRegistration();
    mat->onFirstPlayMap(3);
    EXPECT_FALSE(mat->onFirstPlayMap(3)) << "kind 3 has no event";
    gfx::UserDefault* store = restartStore();
    EXPECT_TRUE(store->getBoolForKey("MAT_REGISTRATION"));
    // Both calls with kind 3 raise the count, giving 2, but no flag key is written for a kind that
    // has no event.
    EXPECT_EQ(store->getIntegerForKey("MAT_FIRST_PLAY_MAP_COUNT"), 2) << "kind 3 still counts";
    EXPECT_FALSE(store->isKeyPresent("MAT_FIRST_PLAY_MAP_3"));
    EXPECT_FALSE(mat->onFirstPlaySeedTicket(0));
    EXPECT_FALSE(mat->onAchieveLevel(4));
    EXPECT_TRUE(mat->onAchieveLevel(30));
}

TEST(StorePrice, PriceTextReadsItsLeadingNumberWithGroupSeparators) {
    // A comma belongs to the number only before a group of exactly three digits: "1,00" and
    // "1,0000" both read as 1, and "1,000,5" style tails end it. After the decimal point no comma
    // is accepted, so "1,000.5,000" gives 1000.5. An exponent counts only with digits, so "7e" is
    // 7. The minus may stand before or after the currency sign, and an overlong code gives 0.
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"0.99", 0.99},         {"1,000.00", 1000.0},   {"12,345,678.5", 12345678.5}, {"1000", 1000.0},
        {"  4.5 USD", 4.5},     {"-2.5", -2.5},         {"+3", 3.0},                  {".5", 0.5},
        {"1,00", 1.0},          {"1,0000", 1.0},        {"1,000,", 1000.0},           {"1,000.5,000", 1000.5},
        {",100", 0.0},          {"", 0.0},              {"abc", 0.0},
        {"3.", 3.0},            {"-", 0.0},             {"1e3", 1000.0},                 {"9,999,999.99", 9999999.99}, {"2.5e-1x", 0.25},  {"7e", 7.0},
        // A leading currency sign or code: the number after it, with its group separators.
        {"$0.99", 0.99},        {"US$ 1,299.00", 1299.0}, {"\xE2\x82\xAC\xC2\xA0" "4.50", 4.5},
        {"\xE2\x82\xA9" "1,200", 1200.0},
        {"USD 12", 12.0},       {"-$5", -5.0},          {"$-5", -5.0},                {"R$ .5", 0.5},
        {"$", 0.0},             {"$ abc", 0.0},         {"TOOLONGCODE1", 0.0},        {"$,100", 0.0},
    };
    for (const auto& row : rows) EXPECT_DOUBLE_EQ(cIAPManager::PriceTextToFloat(row.text), row.value) << row.text;
}

TEST(StorePrice, WithoutAJavaSideGettersAreEmptyAndTheCurrencyCodeIsOneBlank) {
    EXPECT_EQ(cIAPManager::GetPriceWithCurrencyCodeToProductID("gem_1"), "");
    EXPECT_EQ(cIAPManager::GetPriceToProductID(nullptr), "");
    EXPECT_EQ(cIAPManager::GetPriceToProductID_FloatValue("gem_1"), 0.0f);
    // The null entry needs the cast so that the list has one element type. A missing product gives
    // the same single blank as a named one.
    for (const char* product : {"gem_1", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(cIAPManager::GetCurrencyCodeToProductID(product), " ");
    cIAPManager::Purchase(1, "x", "gem_1");  // nothing happens, no crash
    cIAPManager::ConsumeItems(1, nullptr);
    cIAPManager::SetZone(nullptr);
}

}  // namespace
