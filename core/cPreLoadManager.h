// @file The preload cache: animated sprites loaded ahead of the scenes that show them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "host/render/Q7Thread.h"

namespace gfx {
class Ref;
}
class Q7Sprite;

/// How a preloaded file is kept.
enum eRESOURCE_CACHE_TYPE {
    eRESOURCE_CACHE_TYPE_NORMAL = 0, ///< dropped by every clean-up
    eRESOURCE_CACHE_TYPE_IGNORE = 1, ///< on the ignore list: survives a clean-up without purge
};

/// One cached file: the file name after the game's file-name mapping and the loaded object.
struct PRELOADDATA {
    std::string fileName;         ///< the key mapped to the board theme's variant
    gfx::Ref* object = nullptr;   ///< the loaded sprite, one reference owned by the cache
};

/// The preload cache (cSingleton<cPreLoadManager>): sprites loaded ahead of the scenes that show them, by
/// the file name asked for. The loading scene's worker fills it while the main thread reads it.
///
/// What always holds: every entry holds a loaded object; the ignore list names keys whose sprites survive a
/// clean-up without purge.
///
/// Points of attention:
/// - Every operation takes the cache's re-entrant lock (the worker adds while the main thread looks up);
///   a file is parsed outside the lock.
/// - Only `AddPreLoadFromWorker`, `setIsLoading` and `isStopping` may be called off the main thread. The
///   worker only parses the file and queues it; the sprite is made on the main thread when it runs the posted
///   `finishPending` (the next frame), so every sprite is made, replaced and released on the main thread.
/// - Look-ups answer pointers for the main thread, valid until the main thread itself removes the entry
///   (RemovePreLoad, a clean-up, a main-thread add replacing it).
/// - The load map kind is -1 after a reset; the loading scene sets it to the map kind it preloaded.
/// - Destruction stops the loading worker: it raises the stop request (an add then loads nothing and
///   the worker ends before its next file) and waits, without polling, until the loading flag is cleared,
///   at most `kExitWaitMilliseconds` (the file in hand takes far less). A flag still set then is logged and
///   the cache goes all the same: the process end is not held up by a flag nobody clears.
class cPreLoadManager : public cSingleton<cPreLoadManager> {
public:
    /// Longest wait of the destructor for the loading flag.
    static constexpr int kExitWaitMilliseconds = 5000;

    cPreLoadManager() = default;
    ~cPreLoadManager() override;
    cPreLoadManager(const cPreLoadManager&) = delete;
    cPreLoadManager& operator=(const cPreLoadManager&) = delete;

    /// Loads the sprite of the key's mapped file name into the cache (type 1 puts the key on the ignore list
    /// first). An entry of the same key and mapped name stays; another entry of the key is replaced. A file
    /// that does not load leaves no entry.
    void AddPreLoad(const std::string& key, int type);
    /// The same with the mapped file name given.
    void AddPreLoadMapped(const std::string& key, const std::string& mapped, int type);
    /// Worker thread: parses the mapped file (an ordinary entry) and queues it for `finishPending`; nothing when
    /// the key already holds that file or waits for it, or while stopping.
    void AddPreLoadFromWorker(const std::string& key, const std::string& mapped);
    /// The loaded object of the key, or null.
    gfx::Ref* GetPreLoad(const std::string& key);
    /// The same, writing the mapped file name through `mapped` (empty when absent; null is allowed).
    gfx::Ref* GetPreLoad(const std::string& key, std::string* mapped);
    /// The entry of the key, or null.
    PRELOADDATA* GetPreLoadData(const std::string& key);
    /// Releases the key's object and removes the entry.
    void RemovePreLoad(const std::string& key);
    /// Drops every entry (keeping ignore-listed ones unless purging) and resets the load map kind. With purge
    /// the purged flag is set; without it, after a purge, every ignore-listed key is loaded again.
    void RemoveAllPreLoad(bool purge);
    /// Empties the ignore list, then drops everything with purge.
    void purgeAllPreLoadData();
    void AddIgnoreList(const std::string& key);
    void DelIgnoreList(const std::string& key);
    bool IsIgnoreList(const std::string& key);

    bool getIsLoading() const { return m_isLoading.load(); }
    /// Set by the loading scene's worker while it fills the cache; clearing it wakes a waiting destructor.
    void setIsLoading(bool loading);
    /// True once destruction began: the loading worker ends before its next file.
    bool isStopping() const { return m_stop.load(); }
    int getLoadMapKind() const { return m_iLoadMapKind.load(); }
    void setLoadMapKind(int mapKind) { m_iLoadMapKind.store(mapKind); }
    /// The number of cached entries.
    int getCount();
    /// Main thread: makes the sprites of the files the worker parsed and stores them.
    void finishPending();
    /// The number of parsed files waiting for `finishPending`.
    int getPendingCount();

    /// Test hook: the destructor's longest wait (0: `kExitWaitMilliseconds`).
    static void setExitWaitForTest(int milliseconds);

private:
    /// A file the worker parsed: the key, the mapped name and the parsed resource (one share held).
    struct Pending {
        std::string key;
        std::string mapped;
        Q7Sprite* resource = nullptr;
    };
    /// Releases the entry's object (the caller holds the lock).
    static void ReleaseData(PRELOADDATA& data);
    /// Main thread: stores the loaded sprite under the key, releasing an entry of another file.
    void storeLoaded(const std::string& key, const std::string& mapped, gfx::Ref* sprite);

    std::map<std::string, PRELOADDATA> m_listData;  ///< cached files by key
    std::vector<Pending> m_pending;                 ///< parsed by the worker, waiting for the main thread
    std::map<std::string, int> m_IgnoreList;        ///< keys kept by a clean-up without purge (value 1)
    std::atomic<bool> m_isLoading{false};           ///< the loading worker fills the cache
    std::atomic<bool> m_stop{false};                ///< destruction began: nothing more is loaded
    std::mutex m_loadingLock;                       ///< pairs `m_loadingDone` with `m_isLoading`
    std::condition_variable m_loadingDone;          ///< signalled when the loading flag clears
    std::atomic<int> m_iLoadMapKind{-1};            ///< map kind of the last preload, -1 when reset
    bool m_bIgnoreListErase = false;                ///< the last clean-up purged
    Q7CriticalSection m_lock;                       ///< guards the entries and the ignore list
};
