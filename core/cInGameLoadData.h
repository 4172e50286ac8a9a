// @file The preload worker of the loading scene: the board's animation files into the preload cache.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/Ref.h"
#include "host/render/Q7Thread.h"

class cPreLoadManager;

/// What the file list of one preload depends on, read on the main thread.
struct PreloadListFacts {
    int mapKind = 0;             ///< the room's map kind
    bool storyMode = false;      ///< a story game runs
    bool specialStage = false;   ///< the story stage is a special stage
    bool mapEvent = false;       ///< event 147 is valid
};

/// Loads the board's animation files into the preload cache on one worker thread while the loading scene
/// shows the matching screen, and publishes a state the scene polls.
///
/// What always holds: at most one worker runs per object; the object never goes away under it (a new start
/// waits for the old worker to finish its list; the destructor stops it before its next file and joins it).
///
/// Points of attention:
/// - Construction, `StartLoad`, `PreLoadFileAllPush`, `publishFacts` and destruction are main thread only.
/// - State, current count and reserve stop are atomics; the worker reads the connection and tutorial facts
///   only from the copies `publishFacts` stores, never from the main thread's objects.
/// - Each file name carries its mapped name, fixed on the main thread when the list is filled.
/// - Setting the state to 0 stops the worker before its next file; the file in hand is finished first.
class cInGameLoadData : public gfx::Ref {
public:
    cInGameLoadData();
    ~cInGameLoadData() override;
    cInGameLoadData(const cInGameLoadData&) = delete;
    cInGameLoadData& operator=(const cInGameLoadData&) = delete;

    virtual int getState() const { return m_state.load(); }
    virtual void setState(int state) { m_state.store(state); }
    virtual int getMaxCount() const { return m_maxCount.load(); }
    virtual void setMaxCount(int count) { m_maxCount.store(count); }
    virtual int getCurCount() const { return m_curCount.load(); }
    virtual void setCurCount(int count) { m_curCount.store(count); }
    virtual Q7Thread* getQ7thread() const { return m_thread.get(); }
    /// Takes ownership of `thread`; a worker of the thread replaced is joined first.
    virtual void setQ7thread(Q7Thread* thread) { m_thread.reset(thread); }
    virtual bool getReserveStop() const { return m_reserveStop.load(); }
    virtual void setReserveStop(bool stop) { m_reserveStop.store(stop); }

    /// Nothing to prepare.
    void Init() {}
    /// Waits for an earlier worker, empties the cache, fills the list and starts the worker; stores the map
    /// kind under "LastPlayMapKind". The facts the worker checks are the last ones published (connected and no
    /// tutorial before any).
    void StartLoad();
    /// Empties the cache, purging the ignore-listed entries too, then fills the list.
    void PreLoadProcess();
    /// Fills the list from the current game (room map kind, story mode, special stage, event 147).
    void PreLoadFileAllPush();
    /// The same from given facts.
    void PreLoadFileAllPush(const PreloadListFacts& facts);
    void EndLoad() { setState(0); }
    int GetCurCount() const { return getCurCount(); }

    /// Main thread: stores the facts the worker checks before each file.
    void publishFacts(bool connected, bool inGameTutorial);
    /// Main thread: publishes the game-server connection and the in-game tutorial as they are now.
    void refreshFacts();

    /// The names of the list (a copy), as filled; empty once the worker took them.
    std::vector<std::string> getFileList() const;
    /// The facts of the current game, read on the main thread.
    static PreloadListFacts currentFacts();

    /// The worker body: `arg` is the object.
    static unsigned int PreLoadThread(void* arg);

private:
    /// Joins the worker of the last start and deletes its thread.
    void joinThread();

    std::atomic<int> m_state{0};           ///< 1 while the worker loads
    std::atomic<int> m_maxCount{0};        ///< names put in the list by the last fill
    std::atomic<int> m_curCount{0};        ///< names not yet handed to the cache
    std::atomic<bool> m_reserveStop{false};  ///< a restart waits for the end of loading
    std::atomic<bool> m_connected{true};   ///< the game-server connection, as published
    std::atomic<bool> m_inGameTutorial{false};  ///< an in-game tutorial runs, as published
    std::unique_ptr<Q7Thread> m_thread;    ///< the worker of the last start
    std::atomic<bool> m_stop{false};       ///< destruction began: the worker ends before its next file
    cPreLoadManager* m_cache = nullptr;    ///< the cache the worker fills, taken before it starts
    /// Key and mapped file name of each file still to hand over; moved to the worker at its start.
    std::vector<std::pair<std::string, std::string>> m_fileList;
};
