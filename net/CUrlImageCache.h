// @file The cache of pictures loaded from web addresses: entries by URL, the download queue and its worker.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/render/Q7Thread.h"

namespace gfx {
class Sprite;
}

/// One picture URL's cache entry, which the picture transfer's header and write callbacks fill
/// (write_URLImagedata2_, write_URLImagedata).
///
/// What always holds: `received` <= `data.size()`; `data` is empty until a valid length is known, then
/// holds `length` + 10 bytes.
///
/// Points of attention:
/// - In the cache, an entry in state 0 or 1 belongs to the worker: the main thread reads only `state`
///   until it is 2 (published after everything else) or 3 (read from the picture store on the main thread).
struct URL_IMAGE_INFO {
    std::atomic<int32_t> state{0};  ///< 0 queued, 1 downloading, 2 finished, 3 read from the picture store
    gfx::Sprite* sprite = nullptr;  ///< picture sprite, not owned
    int32_t length = 0;          ///< the announced "Content-Length", 0 while unknown
    int32_t received = 0;        ///< bytes written into `data`
    std::vector<unsigned char> data;  ///< receive buffer: length + 10 bytes, owned
    int32_t status = 0;          ///< HTTP status code
    int32_t headerState = 0;     ///< 0 waiting for the status line, 1 status 200-299, 2 status 400 or more
    int32_t format = 0;          ///< 1 JPEG, 2 PNG, 3 GIF, 0 unknown
};

/// Process-wide cache of pictures from URLs (`sharedManager`, created on first use and kept until the process
/// ends): a lookup answers the URL's entry, takes it from the Java side's picture store (three days), or
/// queues the download and answers null. One worker takes the queue with one transfer handle.
///
/// Always holds: a queued request starts a worker unless one is still taking requests; the worker fetches
/// into its own record and fills the URL's entry (if it still exists) under the entries lock before it
/// publishes state 2; a failed transfer leaves the entry finished without data.
///
/// Points of attention:
/// - Pictures come over https only (also on redirects); a transfer that stalls for 30 s ends.
/// - `clear()` frees every entry; a download running meanwhile finds no entry and is dropped.
/// - Main thread only, except the worker.
class CUrlImageCache {
public:
    static constexpr long kMaxRedirects = 3;
    static constexpr long kConnectTimeoutSeconds = 30;
    static constexpr long kLowSpeedTimeSeconds = 30;

    /// One download request: who asked and for which URL.
    struct CQueueData {
        std::string owner;  ///< owner text
        std::string url;    ///< picture URL
    };

    /// The download queue, guarded by its critical section (the worker takes from it).
    class CQueue {
    public:
        /// Appends a request (both texts non-empty, else nothing) under the lock.
        void push_back(const char* owner, const char* url);
        /// Takes the first request under the lock; false when the queue is empty.
        bool pop_front(CQueueData& out);
        /// Under the lock: takes the first request, or (empty) marks the taker gone and answers false.
        bool popOrLeave(CQueueData& out, bool& taking);
        /// Under the lock: appends the request and answers whether a taker must be started (marks it taking).
        bool pushAndClaim(const char* owner, const char* url, bool& taking);
        size_t size();

    private:
        Q7CriticalSection m_lock;       ///< the only lock of the queue
        std::list<CQueueData> m_items;  ///< requests in order
    };

    static CUrlImageCache* sharedManager();

    /// The URL's entry, a new entry read from the picture store, or null when the picture has just been
    /// queued (owner text, picture URL).
    URL_IMAGE_INFO* GetUrlImageInfo(std::string owner, std::string url);
    /// The URL's entry, or null (no store lookup, nothing queued).
    URL_IMAGE_INFO* findUrlImageInfo(const std::string& url) { return find(url); }
    /// Deletes the URL's picture from the picture store.
    void DeleteCache(std::string url);
    /// Frees the data of every entry and removes all entries.
    void clear();

    /// Test hook: waits until the worker has ended.
    void waitForWorkerForTest();
    /// Number of entries.
    size_t getEntryCount();

    CUrlImageCache(const CUrlImageCache&) = delete;
    CUrlImageCache& operator=(const CUrlImageCache&) = delete;

private:
    CUrlImageCache() = default;
    ~CUrlImageCache();

    static unsigned int Worker(void* self);
    void runWorker();
    /// Fetches one URL into a fresh record; false when the transfer failed.
    static bool fetch(void* curl, const std::string& url, URL_IMAGE_INFO& record);
    /// The URL's entry under the entries lock, or null.
    URL_IMAGE_INFO* find(const std::string& url);

    std::unique_ptr<Q7Thread> m_worker;  ///< at most one; replaced once it finished
    std::mutex m_entriesLock;            ///< guards m_entries (the worker finds, the main thread adds)
    std::map<std::string, std::unique_ptr<URL_IMAGE_INFO>> m_entries;  ///< by picture URL
    CQueue m_queue;                      ///< download requests
    bool m_taking = false;               ///< a worker takes requests (guarded by the queue's lock)
};
