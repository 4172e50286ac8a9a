// @file The queue of popups shown one at a time (its base parts: node release and the liveness test).
#pragma once

#include <vector>

#include "core/cSingleton.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"

namespace gfx {
class Node;
}

/// Queue of popups shown one at a time per scene (cSingleton<cPopUpManager>, also reached as
/// gPopMgr). Built so far: releasing a dropped popup node and the test whether the popup the
/// queue shows is still open; the queue itself comes with the popup queue's scheduling.
///
/// Points of attention:
/// - The queue shows its popups on the current scene's popup layer under tag 89
///   (`kManagedPopupTag`); other popups on that layer do not hold the queue up.
/// - Main thread only.
class cPopUpManager : public gfx::Ref, public cSingleton<cPopUpManager> {
public:
    /// Child tag of the popup the queue shows on the popup layer.
    static constexpr int kManagedPopupTag = 89;

    cPopUpManager();
    // Not wired yet: will release every queued popup.
    ~cPopUpManager() override;

    /// Always false.
    static bool isSNSGuest() { return false; }
    /// Drops a queued popup node: removed from its parent with clean-up (without a parent all its
    /// children are removed with clean-up), then one reference released. Null: nothing.
    static void nodeRelease(gfx::Node* node);
    /// False without a current scene or its popup layer; otherwise true exactly when the popup
    /// layer has no child with tag 89 (the queue may show its next popup).
    static bool managedPopupStillAlive();

    // Not wired yet: will release every queued popup node (removed from its parent with clean-up)
    // and empty the queue.
    void removeAllPopup();
    // Not wired yet: will show the queued popups of the current scene every 0.5 s; for now marks it active.
    void activatePopupManager() { m_active = true; }
    // Not wired yet: will remove the shown queued popup and stop the updates; for now marks it inactive.
    void deactivatePopupManager() { m_active = false; }
    // Not wired yet: will drop the queued popups that belong to a single scene; counts for now.
    void clearSingleScenePopup() { ++m_clearSingleScenePopupCount; }
    bool isActive() const { return m_active; }
    // Not wired yet: will queue the popup under the sequence for the scene (-1 any) with the queue's
    // options; keeps (retains) it in insertion order for now.
    void insertPopup(gfx::Node* popup, int sequence, int sceneId);
    // Not wired yet: will answer the queued popup of the sequence; the first one queued under it for now.
    gfx::Node* getChildBySequence(int sequence) const;
    int getClearSingleScenePopupCount() const { return m_clearSingleScenePopupCount; }

private:
    /// One queued popup.
    struct Entry {
        gfx::RefPtr<gfx::Node> popup;  ///< the popup, retained
        int sequence = 0;              ///< its sequence
        int sceneId = -1;              ///< the scene it belongs to, -1 any
    };
    std::vector<Entry> m_queue;           ///< queued popups in insertion order
    bool m_active = false;                ///< the queue shows its popups
    int m_clearSingleScenePopupCount = 0; ///< clearSingleScenePopup calls
};

/// The popup queue, set at start-up together with cSingleton<cPopUpManager>.
extern cPopUpManager* gPopMgr;
