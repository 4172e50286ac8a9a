// @file The queue of popups shown one at a time, in sequence order, each in the scene it was meant for.
#pragma once

#include <map>
#include <vector>

#include "core/cSingleton.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "ui/PopupSequenceTypes.h"

namespace gfx {
class Node;
}

/// What becomes of a queued popup at a scene change.
enum ePopupOption {
    ePopupOption_None = 0,         ///< stays queued until shown or removed
    ePopupOption_SingleScene = 1,  ///< dropped at the next change to any scene but the lobby
};

/// One queued popup (the names the script binding shows).
struct _tagPOPUPINFO {
    gfx::Node* pPopNode = nullptr;  ///< the popup; the queue holds one reference from insertion to removal
    int sceneID = -1;               ///< the scene it may appear in, -1 (`POPUP_ANYWHERE`) any
    int sequence = 0;               ///< priority: lower shows first (also the queue key)
    bool visible = false;           ///< it was added to a scene
    int option = ePopupOption_None;  ///< `ePopupOption`
};

/// Queue of the popups that features want to greet the player with
/// (cSingleton<cPopUpManager>, also reached as gPopMgr).
///
/// A feature hands over a node with a sequence and a scene id and forgets it. While active, a tick
/// every 0.5 s shows the first queued popup of the current scene (ascending sequence, then
/// insertion) on the scene's popup layer at z-order 0 with tag 89, and releases a shown popup once
/// it stopped running (closed and removed). At most one queued popup is on screen.
///
/// A tick is suspended in the lobby while the player is not logged in, a high-priority tutorial
/// script runs or a message box (tag 499) is up; everywhere while the mailbox (tag 124) is open or
/// the scene has no popup layer. The queue never activates in the game scene (10), while a
/// high-priority tutorial script runs, or in a deactivated scene (login 3, loading 9, intro 1,
/// patch 2, reconnect 35, character creation 5).
///
/// Points of attention:
/// - The queue holds one reference per entry; `nodeRelease` drops it (removing a shown popup from
///   the screen).
/// - An empty queue deactivates itself at the next tick.
/// - Main thread only; the tick runs on the engine's scheduler.
class cPopUpManager : public gfx::Ref, public cSingleton<cPopUpManager> {
public:
    /// Child tag of the popup the queue shows on the popup layer.
    static constexpr int kManagedPopupTag = 89;
    /// The scene id of a popup that may appear anywhere.
    static constexpr int POPUP_ANYWHERE = -1;
    /// Seconds between two ticks.
    static constexpr float kTickSeconds = 0.5f;

    /// Sets the deactivated scenes (login, loading, intro, patch, reconnect, character creation).
    cPopUpManager();
    /// Releases every queued popup.
    ~cPopUpManager() override;

    /// Always false.
    static bool isSNSGuest() { return false; }
    /// Drops a queued popup node: removed from its parent with clean-up (without a parent all its
    /// children are removed with clean-up), then one reference released. Null: nothing.
    static void nodeRelease(gfx::Node* node);
    /// False without a current scene or its popup layer; otherwise true exactly when the popup
    /// layer has no child with tag 89 (the queue may show its next popup).
    static bool managedPopupStillAlive();

    /// Queues the popup (retained) after the entries of equal sequence; unless `allowDuplicate`,
    /// the entries of the same sequence and scene go first. Activates the queue. Null: nothing.
    void insertPopup(gfx::Node* node, ePopupSequence sequence, int sceneId, bool allowDuplicate = false,
                     int option = ePopupOption_None);
    /// Releases every queued node and empties the queue (the active flag stays).
    void removeAllPopup();
    /// Removes and releases every entry of the sequence (and scene), shown or not.
    void removeBySequence(ePopupSequence sequence);
    void removeBySequenceAndScene(ePopupSequence sequence, int sceneId);
    /// Removes and releases the entries of option 1.
    void clearSingleScenePopup();
    /// Starts the ticks (one at once, then every 0.5 s) unless in the game scene, a high-priority
    /// tutorial runs, the scene is deactivated, the queue is empty or already active.
    void activatePopupManager();
    /// When active: the shown queued popup leaves the popup layer, a finished one is released,
    /// and the ticks stop.
    void deactivatePopupManager();
    /// Takes scene ids up to and including a terminating -1 as the deactivated scenes; ignored
    /// once the list holds anything.
    void setDeactivateScenes(int sceneId, ...);

    // --- queries, in queue order ---
    gfx::Node* getChildBySequence(ePopupSequence sequence) const;
    gfx::Node* getChildBySequenceAndScene(ePopupSequence sequence, int sceneId) const;
    /// The node of the first entry of the sequence that was already shown.
    gfx::Node* getShowPopupBySequence(ePopupSequence sequence) const;
    /// Entries of the sequence not shown yet and with a node.
    int getInvisibleManagedPopupCount(ePopupSequence sequence) const;
    int getRegisteredPopupCount(int sceneId) const;
    bool checkDuplicationSequenceInScene(ePopupSequence sequence, int sceneId) const;

    // --- steps of the tick ---
    void schedulePopupUpdate(float dt);
    /// Shows the first entry of the current scene that is not shown yet (one per call).
    void showNextPopup();
    /// Releases the first shown entry whose node stopped running; true while the queue is not empty.
    bool checkShowAllPopup();
    /// True when the tick may show a popup (see the class comment).
    bool checkSuspendCondition();

    bool isActive() const { return m_active; }
    /// The tick is scheduled (as `isActive`).
    bool getIsRunningSchedule() const { return m_active; }
    size_t getQueuedCount() const { return m_queue.size(); }
    const std::vector<int>& getDeactivatedScenes() const { return m_deactivatedScenes; }

private:
    using Queue = std::multimap<int, _tagPOPUPINFO>;
    /// Erases the entry after releasing its node; the next entry.
    Queue::iterator eraseEntry(Queue::iterator it);
    void stopTicks();

    Queue m_queue;                        ///< by sequence; equal keys in insertion order
    std::vector<int> m_deactivatedScenes;  ///< scenes the queue never activates in (with the -1 terminator)
    bool m_active = false;                ///< the tick is scheduled
};

/// The popup queue, set at start-up together with cSingleton<cPopUpManager>.
extern cPopUpManager* gPopMgr;
