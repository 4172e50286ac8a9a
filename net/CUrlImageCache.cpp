// @file The cache of pictures loaded from web addresses: entries by URL, the download queue and its worker.
#include "net/CUrlImageCache.h"

#include <curl/curl.h>

#include "core/cCallTrace.h"
#include "host/render/Q7Log.h"
#include "net/HttpTransfer.h"
#include "text/DeviceUtil.h"
#include "text/cUtil.h"

// --- the queue ---

void CUrlImageCache::CQueue::push_back(const char* owner, const char* url) {
    // A local flag that is already true: this push neither claims the worker's role nor touches
    // the cache's shared flag.
    bool taking = true;
    pushAndClaim(owner, url, taking);
}

bool CUrlImageCache::CQueue::pop_front(CQueueData& out) {
    bool taking = true;
    const bool taken = popOrLeave(out, taking);
    return taken;
}

bool CUrlImageCache::CQueue::popOrLeave(CQueueData& out, bool& taking) {
    m_lock.Lock();
    const bool taken = !m_items.empty();
    if (taken) {
        out = m_items.front();
        m_items.pop_front();
    } else {
        // Cleared under the same lock as the test for an empty queue. Otherwise a push between the
        // two would still see a worker, start none, and leave its request waiting.
        taking = false;
    }
    m_lock.Unlock();
    return taken;
}

bool CUrlImageCache::CQueue::pushAndClaim(const char* owner, const char* url, bool& taking) {
    if (!owner || !url || !*owner || !*url) return false;
    m_lock.Lock();
    m_items.push_back(CQueueData{owner, url});
    // True only for the push that finds no worker taking requests. If three pushes arrive before
    // the worker leaves, the first returns true and the other two false, so one worker is started.
    const bool start = !taking;
    taking = true;
    m_lock.Unlock();
    return start;
}

size_t CUrlImageCache::CQueue::size() {
    m_lock.Lock();
    const size_t count = m_items.size();
    m_lock.Unlock();
    return count;
}

// --- the cache ---

CUrlImageCache* CUrlImageCache::sharedManager() {
    // Created on the first call and never deleted, so the destructor does not run for this
    // instance at program exit.
    static CUrlImageCache* instance = new CUrlImageCache();
    return instance;
}

// The worker has to end before the entries go, because runWorker uses the queue, the lock and the
// map of this object.
CUrlImageCache::~CUrlImageCache() {
    m_worker.reset();  // joins a run still going
    clear();
}

URL_IMAGE_INFO* CUrlImageCache::find(const std::string& url) {
    std::lock_guard<std::mutex> guard(m_entriesLock);
    auto found = m_entries.find(url);
    // The pointer is used after the lock is released. Adding other entries does not move the
    // record, but clear destroys it.
    return found == m_entries.end() ? nullptr : found->second.get();
}

URL_IMAGE_INFO* CUrlImageCache::GetUrlImageInfo(std::string owner, std::string url) {
    if (m_worker && !m_worker->IsThreadRunning()) m_worker.reset();
    if (URL_IMAGE_INFO* entry = find(url)) return entry;

    int size = 0;
    int type = 0;
    unsigned char* bytes = nullptr;
    if (cUtil::myDb_SelectDb_Excute(url.c_str(), size, bytes, type)) {
        // Takes over the array, so it is freed on every way out of this block.
        std::unique_ptr<unsigned char[]> stored(bytes);
        std::unique_ptr<URL_IMAGE_INFO> entry(new URL_IMAGE_INFO());
        entry->length = size;
        entry->received = size;
        entry->data.assign(stored.get(), stored.get() + size);
        // Ten zero bytes follow the picture and are not part of length: a 1,000-byte picture has
        // length 1000 and a data size of 1010.
        entry->data.resize(static_cast<size_t>(size) + 10, 0);
        entry->format = type;
        entry->status = 200;
        entry->headerState = 1;
        // A picture from the local store ends in state 3, while a finished download ends in state
        // 2.
        entry->state = 3;
        URL_IMAGE_INFO* result = entry.get();
        std::lock_guard<std::mutex> guard(m_entriesLock);
        m_entries[url] = std::move(entry);
        return result;
    }

    {
        std::lock_guard<std::mutex> guard(m_entriesLock);
        // The entry must exist before the request is queued, since the worker skips an address
        // without one. It also makes later calls return this entry instead of queuing the address
        // again.
        m_entries[url].reset(new URL_IMAGE_INFO());
    }
    if (m_queue.pushAndClaim(owner.c_str(), url.c_str(), m_taking)) {
        m_worker.reset();  // a worker that left the queue is only returning: joined at once
        m_worker.reset(new Q7Thread());
        if (!m_worker->CreateThread(&CUrlImageCache::Worker, this)) {
            Q7Log("CUrlImageCache: no worker for %s", url.c_str());
            CQueueData dropped;
            bool taking = true;
            // With no worker to serve them, all waiting requests are taken out and their entries
            // set to state 2, so none stays pending. The local flag only satisfies the call;
            // m_taking is cleared afterwards so that the next request tries to start a worker
            // again.
            while (m_queue.popOrLeave(dropped, taking)) {
                if (URL_IMAGE_INFO* entry = find(dropped.url)) entry->state = 2;
            }
            m_taking = false;
        }
    }
    return nullptr;
}

// Removes only the stored copy. An entry already in memory stays and is still returned by
// GetUrlImageInfo.
void CUrlImageCache::DeleteCache(std::string url) { cUtil::myDb_DeleteDb_Excute(url.c_str()); }

void CUrlImageCache::clear() {
    cCallTrace::record("CUrlImageCache::clear");
    std::lock_guard<std::mutex> guard(m_entriesLock);
    // Pointers returned earlier by GetUrlImageInfo are invalid after this.
    m_entries.clear();
}

void CUrlImageCache::waitForWorkerForTest() {
    if (m_worker) m_worker->Join();
}

size_t CUrlImageCache::getEntryCount() {
    std::lock_guard<std::mutex> guard(m_entriesLock);
    return m_entries.size();
}

// --- the worker ---

unsigned int CUrlImageCache::Worker(void* self) {
    static_cast<CUrlImageCache*>(self)->runWorker();
    return 0;
}

void CUrlImageCache::runWorker() {
    // One handle serves the whole run. If it cannot be created, the requests are still taken and
    // end in state 2 without data.
    CURL* curl = httptransfer::newHandle();
    CQueueData request;
    while (m_queue.popOrLeave(request, m_taking)) {
        {
            std::lock_guard<std::mutex> guard(m_entriesLock);
            auto found = m_entries.find(request.url);
            if (found == m_entries.end()) continue;  // cleared meanwhile
            found->second->state = 1;
        }
        // The download fills a local record, so the entries lock is not held during network
        // traffic. The address is looked up again afterwards because clear may have removed the
        // entry in the meantime.
        URL_IMAGE_INFO record;
        const bool ok = curl && fetch(curl, request.url, record);
        std::lock_guard<std::mutex> guard(m_entriesLock);
        auto found = m_entries.find(request.url);
        if (found == m_entries.end()) continue;
        URL_IMAGE_INFO& entry = *found->second;
        entry.status = record.status;
        entry.headerState = record.headerState;
        if (record.format != 0) entry.format = record.format;
        if (ok) {
            entry.length = record.length;
            entry.received = record.received;
            entry.data = std::move(record.data);
        }
        // Written last and with release order, so a reader that loads state 2 with acquire order
        // also sees the fields above. State 2 covers failure as well; the data and status tell the
        // two apart.
        entry.state.store(2, std::memory_order_release);
    }
    if (curl) curl_easy_cleanup(curl);
}

bool CUrlImageCache::fetch(void* handle, const std::string& url, URL_IMAGE_INFO& record) {
    CURL* curl = static_cast<CURL*>(handle);
    if (!httptransfer::isAllowedUrl(url, httptransfer::Schemes::HttpsOnly)) {
        Q7Log("CUrlImageCache: refused address %s (https only)", url.c_str());
        return false;
    }
    // Drops the options of the previous request, whose callback pointers refer to a record that no
    // longer exists. libcurl keeps open connections across a reset.
    curl_easy_reset(curl);
    bool ok = curl_easy_setopt(curl, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &write_URLImagedata2_) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HEADERDATA, static_cast<void*>(&record)) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_URLImagedata) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void*>(&record)) == CURLE_OK;
    ok = ok && httptransfer::applyCommonOptions(curl, url, httptransfer::Schemes::HttpsOnly, kMaxRedirects);
    // These limits come after applyCommonOptions, so they win over any value it sets for the same
    // options. A transfer slower than 1 byte per second for the whole low-speed time is ended.
    ok = ok && curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, httptransfer::lowSpeedTime(kLowSpeedTimeSeconds)) ==
                   CURLE_OK;
    const CURLcode result = ok ? httptransfer::perform(curl) : CURLE_FAILED_INIT;
    if (result != CURLE_OK) {
        Q7Log("CUrlImageCache: %s failed (%d)", url.c_str(), static_cast<int>(result));
        return false;
    }
    // A completed transfer still counts as failed if the header callback did not leave headerState
    // at 1 or the body was empty.
    return record.headerState == 1 && !record.data.empty();
}
