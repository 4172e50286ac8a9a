// @file Tests of the content-pack registry: announcement rules and the one-shot installation callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "net/downloadContentManager.h"

namespace {

// A name is taken once and its first force flag stays: the second "space" with false changes
// nothing. "Space" counts as a different name and the null name is dropped, so four inserts leave
// two entries.
TEST(downloadContentManager, FirstAnnouncementOfANameWins) {
    downloadContentManager packs;
    packs.insert("space", true);
    packs.insert("space", false);
    packs.insert("Space", false);
    packs.insert(nullptr, true);
    ASSERT_EQ(2u, packs.getList().size());
    EXPECT_EQ("space", packs.getList()[0].name);
    EXPECT_TRUE(packs.getList()[0].force);
    EXPECT_TRUE(packs.find("space"));
    EXPECT_TRUE(packs.find("Space")) << "names are compared exactly";
    EXPECT_FALSE(packs.find("spac"));
    EXPECT_FALSE(packs.find(nullptr));
}

TEST(downloadContentManager, ConfigListRegistersLowerCasedElementsWithBothKeys) {
    struct Row {
        const char* name;
        const char* json;
        // The value insertFromConfig returns, which can exceed the number of packs listed: the
        // first row takes 3 elements but ends with 2 packs, because "SPACE" is lower-cased to the
        // already announced "space". Its force 0 does not replace the earlier 1. In the second row
        // only "c" has a string name and a numeric force, and 5 counts as true.
        int taken;
        std::vector<std::pair<std::string, bool>> packs;
    };
    const Row rows[] = {
        {"elements in order, lower-cased",
         R"({"info":"x","list":[{"name":"Space","force":1},{"name":"roulette","force":0},{"name":"SPACE","force":0}]})",
         3, {{"space", true}, {"roulette", false}}},
        {"elements missing a key or mistyped are skipped",
         R"({"list":[{"name":"a"},{"force":1},{"name":2,"force":1},{"name":"b","force":"1"},{"name":"c","force":5}]})",
         1, {{"c", true}}},
        {"no list", R"({"info":"x"})", 0, {}},
        {"not JSON", "{list", 0, {}},
        {"list not an array", R"({"list":{"name":"a","force":1}})", 0, {}},
    };
    for (const Row& row : rows) {
        // A fresh registry for each row, since names kept from an earlier row would win over the
        // new ones.
        downloadContentManager packs;
        EXPECT_EQ(row.taken, packs.insertFromConfig(row.json)) << row.name;
        std::vector<std::pair<std::string, bool>> got;
        for (const downloadContentObject& pack : packs.getList()) got.emplace_back(pack.name, pack.force);
        EXPECT_EQ(row.packs, got) << row.name;
    }
}

TEST(downloadContentManager, CallbacksAreOneShot) {
    downloadContentManager packs;
    std::vector<std::string> calls;
    // Nothing is registered yet, so both calls have to cope with unset callbacks.
    packs.onDownloadSate(5);
    packs.onDownloadComplete(0);
    EXPECT_TRUE(calls.empty());

    packs.setCallbackFunc([&](int v) { calls.push_back("progress " + std::to_string(v)); },
                          [&](int v) { calls.push_back("done " + std::to_string(v)); }, true);
    EXPECT_TRUE(packs.getAutoInstall());
    packs.onDownloadSate(40);
    packs.onDownloadSate(80);
    // Completion fires even for the negative result, then drops both callbacks and the
    // auto-install flag. The later completion with 0 therefore adds no entry.
    packs.onDownloadComplete(-1);
    EXPECT_FALSE(packs.getAutoInstall());
    packs.onDownloadComplete(0);
    EXPECT_EQ((std::vector<std::string>{"progress 40", "done -1"}), calls);

    // A completion callback may start the next installation.
    packs.setCallbackFunc(nullptr, [&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Registering from inside the callback only works if the manager clears its stored
        // callbacks before it calls this one. Clearing afterwards would wipe the second
        // registration and its auto-install flag, and "second 0" would never arrive.
        packs.setCallbackFunc(nullptr, [&](int w) { calls.push_back("second " + std::to_string(w)); }, true);
    }, false);
    packs.onDownloadComplete(0);
    EXPECT_TRUE(packs.getAutoInstall());
    packs.onDownloadComplete(0);
    // Indexes 0 and 1 still hold "progress 40" and "done -1" from the first installation.
    EXPECT_EQ("first 0", calls[2]);
    EXPECT_EQ("second 0", calls[3]);
}

// The answer is -1 for a name the registry does not list, null included, and 0 for a listed pack
// that is not installed. Both singletons are purged before and after, so the "space" entry neither
// meets earlier state nor leaks into later tests.
TEST(downloadContentManager, SceneManagerKnowsOnlyListedPacks) {
    cSceneManager::purgeSharedClass();
    cGlobal::purgeSharedClass();
    cGlobal::sharedClass()->getContentManager().insert("space", false);
    EXPECT_EQ(-1, cSceneManager::sharedClass()->isInstalledContents("roulette"));
    EXPECT_EQ(-1, cSceneManager::sharedClass()->isInstalledContents(nullptr));
    EXPECT_EQ(0, cSceneManager::sharedClass()->isInstalledContents("space")) << "listed, never installed";
    cSceneManager::purgeSharedClass();
    cGlobal::purgeSharedClass();
}

}  // namespace
