// @file The navigation-bar manager: puts the top and bottom bars into a scene and reaches those of the shown scene.
#pragma once

#include <map>
#include <string>

#include "core/cSingleton.h"

namespace gfx {
class Node;
}
class CCQ7Layer;
class cGNB_BottomUI;
class cGNB_TopUI;
class cLeftBackUiDelegate;
struct DropDownMenu;

/// One lockable menu button of a bar: menu id (key of "Data/Dropdownmenu.dat"), button and lock mark names.
struct stGnbBtnLockInfo {
    int gnbType = 0;          ///< menu id
    std::string strBtnName;   ///< button control
    std::string strLockName;  ///< lock mark control
};

/// The navigation-bar manager (cSingleton<cGNBManager>): builds the top bar (child tag 8) and the bottom
/// bar (child tag 9, both z 100) of a scene, forwards titles, back button, new marks and visibility to the
/// bars of the scene now shown, keeps the forced new marks that outlive a scene, shows a menu's lock
/// balloon and runs the 2 s change-scene guard.
///
/// Points of attention:
/// - It holds no node: the bars belong to the scene that created them; every forwarding operation finds
///   the bars again through the scene manager's current scene.
/// - Forced new marks survive scene changes and bar re-creation.
/// - Main thread only.
class cGNBManager : public cSingleton<cGNBManager> {
public:
    cGNBManager() = default;
    ~cGNBManager() override;

    static constexpr int kTopUITag = 8;
    static constexpr int kBottomUITag = 9;
    static constexpr int kBarZOrder = 100;
    static constexpr int kChangeSceneGuardTag = 10000009;
    static constexpr float kChangeSceneGuardSeconds = 2.0f;
    /// Balloon group of the bars' lock and promotion balloons.
    static constexpr int kLockBalloonGroup = 11;

    /// Clears the guard; with a scene, adds the asked bars and refreshes them (VantorDataAll).
    void init(gfx::Node* scene, bool top, bool bottom);
    /// Stops and removes the bars (tags 8 and 9) of the scene; null is ignored.
    void clear(gfx::Node* scene);
    /// The bars of the scene now shown, or null.
    cGNB_TopUI* GetTopUI();
    cGNB_BottomUI* GetBottomUI();

    void setTitle(const char* key);
    void setBackButton(bool show, cLeftBackUiDelegate* delegate);
    void updateNew();
    /// Test view: updateNew calls.
    int getUpdateNewCount() const { return m_updateNewCount; }
    void SetVisibleGNB(bool visible);

    void setForceNew(int menuId, bool on);
    bool getForceNew(int menuId) const;
    void forceNewClear() { m_forceNew.clear(); }

    /// The level-lock balloon "mg5343" of a menu on the host layer (group 11).
    void showBalloon(const DropDownMenu* menu, CCQ7Layer* host, const std::string& balloonScene);
    /// True when the menu has a row in the menu table and the player's level is below its opening level.
    static bool isMenuLocked(int menuId);
    /// The row of the menu table, or null.
    static const DropDownMenu* getMenu(int menuId);

    /// Starts the 2 s change-scene guard on the node (once while one runs on it). The guard is on at once and
    /// also ends by engine time, so a bar removed by the scene change it started cannot leave it on.
    void stopChangeSceneAction2Node(gfx::Node* node);
    void stopChangeScene() { m_waitChangeScene = true; }
    void resetWaitChangeScene() {
        m_waitChangeScene = false;
        m_guardEnd = -1.0;
    }
    bool isWaitChangeScene();

    void setWaitMailUpdate(bool wait) { m_waitMailUpdate = wait; }
    bool getsetWaitMailUpdate() const { return m_waitMailUpdate; }

    /// Asks the top bar to refresh its mail new-mark (the flag is the top bar's to read and clear).
    void setMailUpdate(bool update) { m_mailUpdate = update; }
    bool getMailUpdate() const { return m_mailUpdate; }

private:
    bool m_waitChangeScene = false;   ///< the change-scene guard runs
    double m_guardEnd = -1.0;         ///< engine time at which a started guard ends, -1 none
    bool m_waitMailUpdate = false;    ///< the top bar delays its mail new mark by 6 s
    bool m_mailUpdate = false;        ///< a mail new-mark refresh is asked for
    std::map<int, bool> m_forceNew;   ///< forced new marks by menu id
    int m_updateNewCount = 0;         ///< updateNew calls
};
