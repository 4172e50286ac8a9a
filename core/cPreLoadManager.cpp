// @file The preload cache: animated sprites loaded ahead of the scenes that show them.
#include "core/cPreLoadManager.h"

#include <chrono>
#include <new>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7Sprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

std::atomic<int> g_exitWaitForTest{0};  ///< the destructor's bound set by a test, 0 for none

/// Holds the cache's lock for one scope.
class ScopedLock {
public:
    explicit ScopedLock(Q7CriticalSection& lock) : m_lock(lock) { m_lock.Lock(); }
    ~ScopedLock() { m_lock.Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    Q7CriticalSection& m_lock;  ///< the lock held
};

/// The plain animated sprite the cache keeps.
class PreloadedSprite : public CCQ7Sprite {
public:
    PreloadedSprite() = default;
};

/// A sprite of the file that is not autoreleased (its one reference goes to the cache), or null.
CCQ7Sprite* LoadSprite(const std::string& file) {
    // Ask the renderer for the resource first: a file that does not load then never makes a node, so a
    // failed load on the worker touches no engine state.
    Q7Sprite* resource = Q7Sprite::Sprite(file.c_str());
    if (!resource) return nullptr;
    CCQ7Sprite* sprite = new (std::nothrow) PreloadedSprite();
    if (sprite && !sprite->initWithFile(file.c_str())) {
        sprite->release();
        sprite = nullptr;
    }
    resource->Release();
    return sprite;
}

}  // namespace

cPreLoadManager::~cPreLoadManager() {
    m_stop.store(true);
    {
        const int test = g_exitWaitForTest.load();
        const int bound = test > 0 ? test : kExitWaitMilliseconds;
        std::unique_lock<std::mutex> waiting(m_loadingLock);
        const bool cleared =
            m_loadingDone.wait_for(waiting, std::chrono::milliseconds(bound), [this]() { return !m_isLoading.load(); });
        if (!cleared)
            Q7Log("cPreLoadManager: the loading flag is still set after %d ms; the cache goes without it", bound);
    }
    ScopedLock guard(m_lock);
    for (auto& entry : m_listData) ReleaseData(entry.second);
    m_listData.clear();
    for (Pending& pending : m_pending) pending.resource->Release();
    m_pending.clear();
    m_IgnoreList.clear();
}

void cPreLoadManager::setExitWaitForTest(int milliseconds) { g_exitWaitForTest.store(milliseconds); }

void cPreLoadManager::setIsLoading(bool loading) {
    std::lock_guard<std::mutex> guard(m_loadingLock);
    m_isLoading.store(loading);
    if (!loading) m_loadingDone.notify_all();
}

void cPreLoadManager::ReleaseData(PRELOADDATA& data) {
    if (data.object) data.object->release();
    data.object = nullptr;
}

void cPreLoadManager::AddPreLoad(const std::string& key, int type) {
    if (m_stop.load()) return;
    AddPreLoadMapped(key, CCQ7SpriteACT::GetFileNameByMap(key.c_str()), type);
}

void cPreLoadManager::AddPreLoadMapped(const std::string& key, const std::string& mapped, int type) {
    if (m_stop.load()) return;
    if (type == eRESOURCE_CACHE_TYPE_IGNORE) AddIgnoreList(key);
    {
        ScopedLock guard(m_lock);
        auto found = m_listData.find(key);
        if (found != m_listData.end() && found->second.object && found->second.fileName == mapped) return;
    }
    // Parsed outside the lock: the worker's adds and look-ups do not wait for the file.
    if (CCQ7Sprite* sprite = LoadSprite(mapped)) storeLoaded(key, mapped, sprite);
}

void cPreLoadManager::storeLoaded(const std::string& key, const std::string& mapped, gfx::Ref* sprite) {
    ScopedLock guard(m_lock);
    PRELOADDATA& data = m_listData[key];
    if (data.object && data.fileName == mapped) {
        sprite->release();  // filled meanwhile: the entry stays
        return;
    }
    ReleaseData(data);
    data.fileName = mapped;
    data.object = sprite;
}

void cPreLoadManager::AddPreLoadFromWorker(const std::string& key, const std::string& mapped) {
    if (m_stop.load()) return;
    {
        ScopedLock guard(m_lock);
        auto found = m_listData.find(key);
        if (found != m_listData.end() && found->second.object && found->second.fileName == mapped) return;
        for (const Pending& pending : m_pending)
            if (pending.key == key && pending.mapped == mapped) return;
    }
    // The renderer parses and keeps the file; the node is made from it on the main thread.
    Q7Sprite* resource = Q7Sprite::Sprite(mapped.c_str());
    if (!resource) return;
    ScopedLock guard(m_lock);
    if (m_stop.load()) {
        resource->Release();
        return;
    }
    const bool first = m_pending.empty();
    m_pending.push_back(Pending{key, mapped, resource});
    if (!first) return;
    // The finish runs on the main thread and finds the cache alive there (it is destroyed on that thread).
    if (gfx::Director* director = gfx::Director::getInstance()) {
        director->getScheduler()->performOnMainThread([]() {
            if (cPreLoadManager* cache = cSingleton<cPreLoadManager>::getInstance()) cache->finishPending();
        });
    }
}

void cPreLoadManager::finishPending() {
    std::vector<Pending> pending;
    {
        ScopedLock guard(m_lock);
        pending.swap(m_pending);
    }
    for (Pending& file : pending) {
        if (CCQ7Sprite* sprite = LoadSprite(file.mapped)) storeLoaded(file.key, file.mapped, sprite);
        file.resource->Release();
    }
}

int cPreLoadManager::getPendingCount() {
    ScopedLock guard(m_lock);
    return static_cast<int>(m_pending.size());
}

gfx::Ref* cPreLoadManager::GetPreLoad(const std::string& key) { return GetPreLoad(key, nullptr); }

gfx::Ref* cPreLoadManager::GetPreLoad(const std::string& key, std::string* mapped) {
    ScopedLock guard(m_lock);
    auto found = m_listData.find(key);
    if (found == m_listData.end() || !found->second.object) {
        if (mapped) mapped->clear();
        return nullptr;
    }
    if (mapped) *mapped = found->second.fileName;
    return found->second.object;
}

PRELOADDATA* cPreLoadManager::GetPreLoadData(const std::string& key) {
    ScopedLock guard(m_lock);
    auto found = m_listData.find(key);
    return found == m_listData.end() || !found->second.object ? nullptr : &found->second;
}

void cPreLoadManager::RemovePreLoad(const std::string& key) {
    ScopedLock guard(m_lock);
    auto found = m_listData.find(key);
    if (found == m_listData.end()) return;
    ReleaseData(found->second);
    m_listData.erase(found);
}

void cPreLoadManager::RemoveAllPreLoad(bool purge) {
    std::vector<std::string> keys;
    std::vector<Pending> dropped;
    {
        ScopedLock guard(m_lock);
        m_iLoadMapKind.store(-1);
        dropped.swap(m_pending);
        for (auto it = m_listData.begin(); it != m_listData.end();) {
            if (!purge) {
                // Kept when its key, or the file its sprite loaded, is on the ignore list.
                const CCQ7Sprite* sprite = dynamic_cast<const CCQ7Sprite*>(it->second.object);
                if (m_IgnoreList.count(it->first) || (sprite && m_IgnoreList.count(sprite->getFileName()))) {
                    ++it;
                    continue;
                }
            }
            ReleaseData(it->second);
            it = m_listData.erase(it);
        }
        if (purge) {
            m_bIgnoreListErase = true;
        } else if (m_bIgnoreListErase) {
            m_bIgnoreListErase = false;
            for (const auto& entry : m_IgnoreList) keys.push_back(entry.first);
        }
    }
    for (Pending& file : dropped) file.resource->Release();
    for (const std::string& key : keys) AddPreLoad(key, eRESOURCE_CACHE_TYPE_NORMAL);
}

void cPreLoadManager::purgeAllPreLoadData() {
    {
        ScopedLock guard(m_lock);
        m_IgnoreList.clear();
    }
    RemoveAllPreLoad(true);
}

void cPreLoadManager::AddIgnoreList(const std::string& key) {
    ScopedLock guard(m_lock);
    m_IgnoreList[key] = 1;
}

void cPreLoadManager::DelIgnoreList(const std::string& key) {
    ScopedLock guard(m_lock);
    m_IgnoreList.erase(key);
}

bool cPreLoadManager::IsIgnoreList(const std::string& key) {
    ScopedLock guard(m_lock);
    return m_IgnoreList.count(key) != 0;
}

int cPreLoadManager::getCount() {
    ScopedLock guard(m_lock);
    return static_cast<int>(m_listData.size());
}
