// @file Tests of the picture cache against the local HTTPS server: one download per URL, failures, the queue.
#include "net/CUrlImageCache.h"

#include <gtest/gtest.h>

#include <string>

#include "host/engine/EngineTestHooks.h"
#include "net/PictureTestFixture.h"
#include "support/PictureBytes.h"

namespace {

// Exercises the picture cache's path from first lookup to finished entry. A first lookup creates
// an entry, queues the address and returns null; a worker then downloads it and moves the entry to
// state 2, whether or not the download succeeded. Later lookups hand back that same entry. Because
// the worker runs on its own, the tests wait for it before they read an entry's results.
class CUrlImageCacheTest : public net_test::PictureFixture {};

TEST_F(CUrlImageCacheTest, OneDownloadPerUrlFinishedByTheWorker) {
    const std::string url = server().url("/files/a.png");
    EXPECT_EQ(cache()->GetUrlImageInfo("owner", url), nullptr) << "queued";
    // A different owner asks for the same address while it is still pending and gets the existing
    // entry, so entries are keyed by address and not by owner.
    URL_IMAGE_INFO* entry = cache()->GetUrlImageInfo("other", url);
    ASSERT_NE(entry, nullptr) << "the entry exists from the first lookup on";
    cache()->waitForWorkerForTest();
    EXPECT_EQ(entry->state.load(), 2);
    EXPECT_EQ(entry->status, 200);
    EXPECT_EQ(entry->format, 2) << "from the Content-Type";
    const std::string png = testsupport::PngBytes(40, 20);
    ASSERT_EQ(entry->length, static_cast<int>(png.size()));
    // The buffer is 10 bytes larger than the picture, so `length` and not `data.size()` bounds the
    // valid bytes.
    EXPECT_EQ(entry->data.size(), png.size() + 10);
    EXPECT_EQ(std::string(entry->data.begin(), entry->data.begin() + entry->length), png);
    EXPECT_EQ(cache()->GetUrlImageInfo("owner", url), entry);
    // Three lookups by two owners led to a single request.
    EXPECT_EQ(server().requestCount("/files/a.png"), 1);

    // A request after the worker left starts a new one.
    EXPECT_EQ(cache()->GetUrlImageInfo("owner", server().url("/files/b.jpg")), nullptr);
    cache()->waitForWorkerForTest();
    URL_IMAGE_INFO* jpeg = cache()->findUrlImageInfo(server().url("/files/b.jpg"));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->state.load(), 2);
    EXPECT_EQ(jpeg->format, 1);
    EXPECT_EQ(cache()->getEntryCount(), 2u);
    cache()->clear();
    EXPECT_EQ(cache()->getEntryCount(), 0u);
}

TEST_F(CUrlImageCacheTest, EveryFailureFinishesWithoutData) {
    const struct {
        const char* name;
        std::string url;
    } rows[] = {
        {"404", server().url("/files/missing.png")},
        {"no Content-Length", server().url("/nolength/a.png")},
        {"a cut body", server().url("/cutbody/a.png")},
        {"plain http", server().httpUrl("/files/a.png")},
        {"a redirect to plain http", server().url("/to-http/files/a.png")},
        {"a certificate for another host", server().wrongNameUrl("/files/a.png")},
    };
    // The server serves the whole suite, so an earlier test may have fetched this file already;
    // only the change from this count means anything.
    const int before = server().requestCount("/files/a.png");
    for (const auto& row : rows) {
        EXPECT_EQ(cache()->GetUrlImageInfo("owner", row.url), nullptr) << row.name;
    }
    // One wait covers the six queued addresses, as the worker empties the queue before it leaves.
    cache()->waitForWorkerForTest();
    for (const auto& row : rows) {
        URL_IMAGE_INFO* entry = cache()->findUrlImageInfo(row.url);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->state.load(), 2) << row.name;
        // State 2 says only that the worker is done with the entry; empty data is what tells a
        // failure from a picture.
        EXPECT_TRUE(entry->data.empty()) << row.name;
    }
    EXPECT_EQ(server().requestCount("/files/a.png"), before) << "nothing over plain http";
    EXPECT_TRUE(logged("refused address"));
}

// A case of its own: it waits the stall time-out.
TEST_F(CUrlImageCacheTest, AStalledBodyFinishesWithoutData) {
    net_test::stallAfter(net_test::kQuickStallMilliseconds);
    const std::string url = server().url("/stallbody/a.png");
    EXPECT_EQ(cache()->GetUrlImageInfo("owner", url), nullptr);
    cache()->waitForWorkerForTest();
    URL_IMAGE_INFO* entry = cache()->findUrlImageInfo(url);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->state.load(), 2);
    EXPECT_TRUE(entry->data.empty());
}

TEST_F(CUrlImageCacheTest, ClearingDuringADownloadDropsIt) {
    const std::string url = server().url("/slow/300/a.png");
    EXPECT_EQ(cache()->GetUrlImageInfo("owner", url), nullptr);
    // Clears while the slow download is still pending. Its result must not bring the entry back,
    // yet the address has to stay usable: the next lookup queues it afresh and that download
    // finishes.
    cache()->clear();
    cache()->waitForWorkerForTest();
    EXPECT_EQ(cache()->getEntryCount(), 0u) << "the worker adds no entry";
    EXPECT_EQ(cache()->GetUrlImageInfo("owner", url), nullptr) << "asked again: queued again";
    cache()->waitForWorkerForTest();
    ASSERT_NE(cache()->findUrlImageInfo(url), nullptr);
    EXPECT_EQ(cache()->findUrlImageInfo(url)->state.load(), 2);
}

TEST_F(CUrlImageCacheTest, TheQueueKeepsOrderAndNeedsBothTexts) {
    CUrlImageCache::CQueue queue;
    // An empty owner, an empty address and a null owner are each dropped without an item being
    // queued.
    queue.push_back("", "https://x/a.png");
    queue.push_back("owner", "");
    queue.push_back(nullptr, "https://x/a.png");
    EXPECT_EQ(queue.size(), 0u);
    queue.push_back("one", "https://x/1.png");
    queue.push_back("two", "https://x/2.png");
    CUrlImageCache::CQueueData item;
    ASSERT_TRUE(queue.pop_front(item));
    EXPECT_EQ(item.owner, "one");
    EXPECT_EQ(item.url, "https://x/1.png");
    ASSERT_TRUE(queue.pop_front(item));
    EXPECT_EQ(item.owner, "two");
    // Popping an empty queue reports false instead of waiting for an item.
    EXPECT_FALSE(queue.pop_front(item));
}

}  // namespace
