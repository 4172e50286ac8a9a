// @file The lobby's left menu (so far only the cumulative login-time mark).
#pragma once

/// The lobby's left menu; get() answers the shown menu or null.
class cLobbyLeftMenu {
public:
    // Not wired yet: will answer the left menu shown in the lobby; the registered instance, null when none.
    static cLobbyLeftMenu* get() { return s_instance; }
    /// Registers or clears the shown menu (the lobby, tests).
    static void setInstance(cLobbyLeftMenu* menu) { s_instance = menu; }
    /// The menu opens expanded (set when the player reaches level 2).
    static bool s_isOpen;

    cLobbyLeftMenu() = default;
    virtual ~cLobbyLeftMenu();

    // Not wired yet: will show or hide the new mark of the cumulative login-time reward; keeps the flag.
    void checkCommandNewLoginTime(bool hasReward) { m_newLoginTimeMark = hasReward; ++m_newLoginTimeCalls; }
    bool getNewLoginTimeMark() const { return m_newLoginTimeMark; }
    int getNewLoginTimeCalls() const { return m_newLoginTimeCalls; }

private:
    static cLobbyLeftMenu* s_instance; ///< the shown menu, not owned
    bool m_newLoginTimeMark = false;   ///< last flag given
    int m_newLoginTimeCalls = 0;       ///< checkCommandNewLoginTime calls
};
