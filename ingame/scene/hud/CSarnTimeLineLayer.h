// @file The base layer of the result ceremonies that can offer a timeline-post bonus.
#pragma once

#include <cstdint>
#include <string>

#include "host/engine/Layer.h"

class CCQ7PopupX;

/// Keeps which timeline event applies to a ceremony, whether it is open and its reward, and switches the
/// ceremony popup's bonus buttons and reward icon to match.
///
/// Points of attention:
/// - A successful `CheckEvent` raises the stored event's join count (the daily limit is reached after that
///   many checks).
/// - The popup is not owned; the destructor releases nothing of its own. Main thread only.
class CSarnTimeLineLayer : public gfx::Layer {
public:
    /// Whether an event of the timeline kind is open now; also applies the state to the popup.
    bool CheckEvent(int kind);
    /// Shows the On or Off bonus button and the reward item of the popup (nothing without a popup).
    void SetControls();
    /// Posts the text of `key` with `placeholder` replaced by `value` and "##DATE##" by today's date to the
    /// social network, and logs a boast.
    static void PostBoast(const char* key, const char* placeholder, const std::string& value);

    bool getEventActive() const { return m_eventActive; }
    void setEventActive(bool value) { m_eventActive = value; }
    int getEventType() const { return m_eventType; }
    void setEventType(int value) { m_eventType = value; }
    int64_t getEventSeq() const { return m_eventSeq; }
    void setEventSeq(int64_t value) { m_eventSeq = value; }
    int getRewardType() const { return m_rewardType; }
    void setRewardType(int value) { m_rewardType = value; }
    int getRewardCount() const { return m_rewardCount; }
    void setRewardCount(int value) { m_rewardCount = value; }
    CCQ7PopupX* getPopup() const { return m_popup; }
    void setPopup(CCQ7PopupX* popup) { m_popup = popup; }

protected:
    bool m_eventActive = false;     ///< an event applies
    int m_eventType = 0;            ///< timeline kind
    int64_t m_eventSeq = 0;         ///< the event's sequence
    int m_rewardType = 0;           ///< reward item id
    int m_rewardCount = 0;          ///< reward count
    CCQ7PopupX* m_popup = nullptr;  ///< the ceremony popup whose controls are switched (not owned)
};
