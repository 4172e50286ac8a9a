// @file Tests of the lock files of cards, dice and skill items: names, golden bytes and damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/cGlobal.h"
#include "core/cLockManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItem.h"
#include "text/CLocalizeManager.h"

namespace {

// An empty result can mean a missing file or a file of zero bytes. Callers that must tell them
// apart pass exists, which is set before the early return and so is valid in both cases.
std::string ReadFile(const std::string& path, bool* exists = nullptr) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (exists) *exists = file != nullptr;
    if (!file) return std::string();
    std::string data;
    char chunk[256];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) data.append(chunk, got);
    std::fclose(file);
    return data;
}

// ASSERT_NE returns only from this helper, so a failed open marks the test as failed but the
// caller carries on. Mode "wb" cuts an existing file to zero length first, so no old tail is left
// behind shorter data.
void WriteFile(const std::string& path, const std::string& data) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(data.data(), 1, data.size(), file);
    std::fclose(file);
}

// Builds a string that may hold zero bytes, which a plain C string literal would end at. Values up
// to 0xFF are narrowed to one char each.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(char(v));
    return out;
}

// Writes the lowest byte first, so 10 becomes 0A followed by seven zero bytes. The cast to
// uint64_t makes the shift well defined for negative uids too: -9 gives F7 and then seven FF
// bytes.
std::string Int64Bytes(int64_t v) {
    std::string out;
    for (int i = 0; i < 8; ++i) out.push_back(char(uint64_t(v) >> (8 * i)));
    return out;
}

class cLockManagerTest : public ::testing::Test {
protected:
    // Each test gets a folder of its own. mkdtemp replaces the six X characters in place, so it
    // needs a writable buffer and not the result of c_str(). m_dir ends in a slash because the
    // file names are appended to it directly.
    void SetUp() override {
        std::string patternText = ::testing::TempDir() + "orvith_lock_XXXXXX";
        char* pattern = &patternText[0];
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = std::string(pattern) + "/";
        CLocalizeManager::sharedClass()->SetWritableRootPath(m_dir);
        cGlobal::sharedClass()->setloginUUID("1001");
        m_locks = cLockManager::sharedClass();
    }
    // The singletons outlive a single test, so they are purged here to keep locks, items and the
    // user id from reaching the next one. m_locks must not be used after this point.
    void TearDown() override {
        cLockManager::purgeSharedClass();
        cGlobal::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        std::filesystem::remove_all(m_dir);
    }
    // Type 2 is a card and type 3 a dice in these tests. The item is used through the returned
    // pointer after it was added, and the tests never delete it themselves.
    cTarnelItem* AddItem(int64_t uid, int type, bool locked = false) {
        cTarnelItem* item = new cTarnelItem(uid, type);
        item->setIsLock(locked);
        EXPECT_TRUE(cGlobal::sharedClass()->getInventory()->AddHaveItem(item));
        return item;
    }

    std::string m_dir;
    cLockManager* m_locks = nullptr;
};

}  // namespace

// The transform is its own inverse, which is why the same function is applied in both directions.
// For 0 the result is just the mask, -2479188505; for -1 all bits are flipped against that, giving
// 2479188504.
TEST_F(cLockManagerTest, ScrambleTransformXorsLowWordAndInvertsHighWord) {
    struct Row {
        int64_t value, scrambled;
    } rows[] = {
        {0, -2479188505LL}, {1001, -2479188466LL}, {78187493530LL, -80120844931LL}, {-1, 2479188504LL},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(cLockManager::ScrambleUid(row.value), row.scrambled) << row.value;
        EXPECT_EQ(cLockManager::ScrambleUid(row.scrambled), row.value) << row.value << " back";
    }
}

TEST_F(cLockManagerTest, FileNamesCarryTheScrambledUserId) {
    EXPECT_EQ(m_locks->GetLockSkilItemLockFileName(), m_dir + "-2479188466.skl");
    EXPECT_EQ(m_locks->getLockCardListFile(), m_dir + "-2479188466.crd");

    // A second user on the same device keeps a file of their own.
    m_locks->DotoLockSkillItem(5);
    cGlobal::sharedClass()->setloginUUID("1002");
    EXPECT_EQ(m_locks->GetLockSkilItemLockFileName(), m_dir + "-2479188467.skl");
    // The set has to be emptied before loading, because a load with locks still in memory does not
    // read the file. Only then does the missing uid 5 show that the second user has a separate
    // file.
    m_locks->ClearSkillItemLocks();
    m_locks->LoadLockSkillItem();
    EXPECT_FALSE(m_locks->IsSkillItemLock(5));

    cGlobal::sharedClass()->setloginUUID("not a number");
    EXPECT_EQ(m_locks->getLockCardListFile(), m_dir + "-2479188505.crd") << "unreadable id counts as 0";
}

// The file is a 4-byte little-endian count followed by one 8-byte record per uid, unscrambled.
// Three locks give 4 + 3 * 8 = 28 bytes. The uid 0x123456789A needs more than 32 bits, so a record
// cut to an int would show up here.
TEST_F(cLockManagerTest, SkillLocksAreSavedAscendingAtEveryChange) {
    const std::string path = m_locks->GetLockSkilItemLockFileName();
    m_locks->DotoLockSkillItem(30);
    m_locks->DotoLockSkillItem(0x123456789ALL);
    m_locks->DotoLockSkillItem(10);
    const std::string golden = Bytes({3, 0, 0, 0}) + Int64Bytes(10) + Int64Bytes(30) + Int64Bytes(0x123456789ALL);
    EXPECT_EQ(ReadFile(path), golden);

    // Locking again rewrites the same content.
    std::remove(path.c_str());
    // The file was deleted just before, so finding the golden bytes again proves a new write even
    // though the set did not change.
    m_locks->DotoLockSkillItem(30);
    EXPECT_EQ(ReadFile(path), golden);

    // Unlocking an unknown uid writes nothing; a known one rewrites the file.
    std::remove(path.c_str());
    m_locks->DotoUnLockSkillItem(99);
    // Starts as true so that the expectation below can only pass if ReadFile really found no file.
    bool exists = true;
    ReadFile(path, &exists);
    EXPECT_FALSE(exists);
    m_locks->DotoUnLockSkillItem(30);
    EXPECT_EQ(ReadFile(path), Bytes({2, 0, 0, 0}) + Int64Bytes(10) + Int64Bytes(0x123456789ALL));
    EXPECT_TRUE(m_locks->IsSkillItemLock(10));
    EXPECT_FALSE(m_locks->IsSkillItemLock(30));
}

// The count is an upper limit and the end of the file is the other one. With a count of 5, two
// whole records and 3 stray bytes, uids 7 and 8 are locked and the partial record is dropped. A
// count of 0x7FFFFFFF still yields the single record present, while a count of -2 yields none.
TEST_F(cLockManagerTest, LoadSkillLocksSurvivesDamagedFiles) {
    const std::string path = m_locks->GetLockSkilItemLockFileName();
    struct Row {
        const char* name;
        std::string data;
        std::vector<int64_t> locked;
    } rows[] = {
        {"complete", Bytes({2, 0, 0, 0}) + Int64Bytes(7) + Int64Bytes(-9), {7, -9}},
        {"count above records", Bytes({5, 0, 0, 0}) + Int64Bytes(7) + Int64Bytes(8) + Bytes({1, 2, 3}), {7, 8}},
        {"huge count", Bytes({0xFF, 0xFF, 0xFF, 0x7F}) + Int64Bytes(4), {4}},
        {"negative count", Bytes({0xFE, 0xFF, 0xFF, 0xFF}) + Int64Bytes(4), {}},
        {"zero count", Bytes({0, 0, 0, 0}) + Int64Bytes(4), {}},
        {"short count", Bytes({1, 0}), {}},
        {"empty", "", {}},
    };
    for (const Row& row : rows) {
        m_locks->ClearSkillItemLocks();
        WriteFile(path, row.data);
        m_locks->LoadLockSkillItem();
        // These four uids are all that occur in the rows, so each row also checks that no lock of
        // an earlier row is left.
        for (int64_t uid : {int64_t(4), int64_t(7), int64_t(8), int64_t(-9)}) {
            const bool expected = std::find(row.locked.begin(), row.locked.end(), uid) != row.locked.end();
            EXPECT_EQ(m_locks->IsSkillItemLock(uid), expected) << row.name << " uid " << uid;
        }
    }

    // A missing file leaves the set empty; a non-empty set is not reloaded.
    m_locks->ClearSkillItemLocks();
    std::remove(path.c_str());
    m_locks->LoadLockSkillItem();
    EXPECT_FALSE(m_locks->IsSkillItemLock(7));
    WriteFile(path, Bytes({1, 0, 0, 0}) + Int64Bytes(7));
    m_locks->DotoLockSkillItem(3);  // rewrites the file as {3}
    // Locking uid 3 replaced the file, so uid 7 is put back on disk. After that, only the skipped
    // read can explain why 7 stays unlocked.
    WriteFile(path, Bytes({1, 0, 0, 0}) + Int64Bytes(7));
    m_locks->LoadLockSkillItem();
    EXPECT_FALSE(m_locks->IsSkillItemLock(7)) << "the set was not empty, so the file is not read";
}

// Items are added out of order to show the sorting: cards by ascending uid first, then dice. The
// expected text is the scrambled form of 5, 1001 and 900, so dice 900 comes last although its uid
// is below 1001.
TEST_F(cLockManagerTest, CardListTextHoldsLockedCardsThenDice) {
    AddItem(900, 3, true);  // dice
    AddItem(5, 2, true);    // card
    AddItem(6, 2, false);   // card, not locked
    AddItem(1001, 2, true); // card
    AddItem(7, 9, true);    // another type: not saved here
    EXPECT_EQ(m_locks->getLockCardListString(), "-2479188510,-2479188466,-2479188381");

    m_locks->saveLockCardList();
    EXPECT_EQ(ReadFile(m_locks->getLockCardListFile()), "-2479188510,-2479188466,-2479188381") << "no terminator";
}

// The scrambled texts stand for card 5 (-2479188510) and dice 900 (-2479188381). Entries that are
// empty, not a number, too large or without a matching item are skipped, and the entries after
// them still count.
TEST_F(cLockManagerTest, LoadCardListLocksOnlyKnownItems) {
    cTarnelItem* card = AddItem(5, 2);
    cTarnelItem* dice = AddItem(900, 3);
    cTarnelItem* other = AddItem(6, 2);
    struct Row {
        const char* name;
        std::string text;
        bool card, dice;
    } rows[] = {
        {"one known, one unknown", "-2479188510,12345", true, false},
        {"both, trailing comma", "-2479188381,-2479188510,", true, true},
        {"garbage and empty entries", "x,,  -2479188381,99999999999999999999", false, true},
        {"empty", "", false, false},
    };
    for (const Row& row : rows) {
        // Loading never clears a lock, so without this reset the locks of one row would carry over
        // to the next.
        for (cTarnelItem* item : {card, dice, other}) item->setIsLock(false);
        WriteFile(m_locks->getLockCardListFile(), row.text);
        m_locks->loadLockCardList();
        EXPECT_EQ(card->getIsLock(), row.card) << row.name;
        EXPECT_EQ(dice->getIsLock(), row.dice) << row.name;
        EXPECT_FALSE(other->getIsLock()) << row.name;
    }

    // Locks are only ever set by the text, never cleared.
    card->setIsLock(true);
    m_locks->setLockCardListString("-2479188381");
    EXPECT_TRUE(card->getIsLock());
    EXPECT_TRUE(dice->getIsLock());

    // A missing file changes nothing.
    std::remove(m_locks->getLockCardListFile().c_str());
    // Cleared only after the file is gone, so a lock seen below could come from nothing but the
    // load.
    dice->setIsLock(false);
    m_locks->loadLockCardList();
    EXPECT_FALSE(dice->getIsLock());
}

// The folder is never created, so opening a file in it for writing fails. Neither save reports an
// error, and the lock remains in memory for the running session.
TEST_F(cLockManagerTest, UnwritableFolderLosesChangesSilently) {
    CLocalizeManager::sharedClass()->SetWritableRootPath(m_dir + "missing/");
    AddItem(5, 2, true);
    m_locks->DotoLockSkillItem(1);
    m_locks->saveLockCardList();
    EXPECT_TRUE(m_locks->IsSkillItemLock(1));
    bool exists = true;
    ReadFile(m_locks->GetLockSkilItemLockFileName(), &exists);
    EXPECT_FALSE(exists);
}
