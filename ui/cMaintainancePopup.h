// @file The server maintenance notice: countdown to the end of the maintenance, compensation items, restart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// The maintenance notice ("spr/pop_store.q7spr", "checkout" or "checkout_noreward" without
/// rewards): a text counting down to the end of the maintenance, the compensation items in the
/// layers "<layer>item%d" (odd count) or "<layer>item_%d" (even count), a button that copies the
/// player id, a community link, and close, OK and Back, which all restart the application at the
/// intro scene.
///
/// Made by `show` (or `create_func<cMaintainancePopup>::create`); owned by the popup layer.
///
/// Always holds: the end time is on the server clock (UTC seconds); with more than 5 s left the
/// popup ticks every second and restarts the application when at most 1 s is left.
///
/// Points of attention:
/// - The player id is copied only at the first press of "<btn>showPID".
/// - Main thread only.
class cMaintainancePopup : public CCQ7PopupEx {
public:
    friend struct create_func<cMaintainancePopup>;
    using CCQ7PopupEx::init;

    /// A new notice on the current scene's popup layer, or null when it cannot be built.
    static cMaintainancePopup* show(std::string kind, int64_t endTime, std::vector<int>& rewards);

    // --- virtual operations added, in slot order ---
    virtual bool init(std::string kind, int64_t endTime, std::vector<int>& rewards);

    /// Stores the end time and rewards, places the reward items, starts the countdown and picks the text.
    void setMessage(const std::string& kind, int64_t endTime, std::vector<int>& rewards);
    /// The stored text with the remaining time filled in, on "<text>text0".
    void updateMessage();
    /// The one-second tick.
    void update(float dt) override;
    /// Restarts the application at the intro scene.
    void close();
    void onCommand(gfx::Node* sender, void* command);
    /// Back: the popup's handling, then "<btn>closeBtn".
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    using CCQ7PopupEx::onCommand;

    int64_t getEndTime() const { return m_endTime; }
    const std::string& getMessage() const { return m_message; }
    bool getShowPID() const { return m_showPID; }
    const std::vector<int>& getRewards() const { return m_rewards; }

    /// The string-table key of the text by kind and remaining seconds.
    static const char* messageKey(const std::string& kind, int64_t remaining);

protected:
    cMaintainancePopup() = default;

    int64_t remainingSeconds();

private:
    int64_t m_endTime = 0;        ///< server time (s) at which the maintenance ends
    std::string m_message;        ///< the text of the chosen key, with its time placeholders
    bool m_showPID = false;       ///< the player id was copied
    std::vector<int> m_rewards;   ///< compensation item ids
};
