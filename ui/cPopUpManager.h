// @file The queue of popups shown one at a time (so far only its singleton and its clearing).
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// Queue of popups shown one at a time per scene (cSingleton<cPopUpManager>, also reached as
/// gPopMgr). Only the singleton and the clearing exist yet.
///
/// Points of attention:
/// - Main thread only.
class cPopUpManager : public gfx::Ref, public cSingleton<cPopUpManager> {
public:
    cPopUpManager();
    // Not wired yet: will release every queued popup.
    ~cPopUpManager() override;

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
    int getClearSingleScenePopupCount() const { return m_clearSingleScenePopupCount; }

private:
    bool m_active = false;                ///< the queue shows its popups
    int m_clearSingleScenePopupCount = 0; ///< clearSingleScenePopup calls
};

/// The popup queue, set at start-up together with cSingleton<cPopUpManager>.
extern cPopUpManager* gPopMgr;
