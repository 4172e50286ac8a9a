// @file The chat abuse report: the popup of targets and reasons, its slots and the 10024 log text.
#pragma once

#include <list>
#include <string>

#include "data/GlobalClientRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

class CCQ7ScrollLayer;
class cChatUiLayer;

/// The report popup ("pop_112" of "spr/ChatUI.q7spr"): first the users who wrote in the log,
/// then the eight reasons. Made by `node()` (autoreleased), filled by `makeTargetUserList` and
/// added to the chat window with tag 1001.
///
/// Points of attention:
/// - The choice is kept by the window (target id, nickname, reason); the popup only leads to it.
/// - Main thread only.
class cChatReportPopup : public CCQ7PopupEx {
public:
    /// The string-table numbers of the reason texts, in list order.
    enum reportReason {
        eReason_2350 = 2350, eReason_2351 = 2351, eReason_2352 = 2352, eReason_2353 = 2353,
        eReason_2354 = 2354, eReason_2362 = 2362, eReason_2363 = 2363, eReason_2364 = 2364,
    };
    static constexpr int kReasonCount = 8;
    static const reportReason kReasons[kReasonCount];
    /// The log text is cut before the entry that would take it past this many bytes.
    static constexpr int kMaxLogCount = 7199;

    static cChatReportPopup* node();

    virtual cChatUiLayer* getRoomChatPopup() { return m_window; }
    virtual void setRoomChatPopup(cChatUiLayer* window) { m_window = window; }
    virtual CCQ7ScrollLayer* getTargetScrollLayer() { return m_targetLayer; }
    virtual void setTargetScrollLayer(CCQ7ScrollLayer* layer) { m_targetLayer = layer; }
    virtual CCQ7ScrollLayer* getReasonScrollLayer() { return m_reasonLayer; }
    virtual void setReasonScrollLayer(CCQ7ScrollLayer* layer) { m_reasonLayer = layer; }

    /// "<text>title": "s2239" while choosing the target, "s2349" while choosing the reason.
    void refreshTitle(bool chooseTarget);
    /// Fills both columns from the global report targets.
    void makeTargetUserList(cChatUiLayer* window);
    /// "<btn>close" closes the popup.
    void OnCommand(gfx::Node* sender, void* command);
    /// A target was picked: the reason column follows.
    void showReasons();

    /// The code sent for a reason number; 0 for a number that is not a reason.
    static int codeOfReason(int reasonNumber);
    /// "id:[text[:" per entry, oldest first, while the running count stays at or below 7,199.
    static std::string buildReportLog(const std::list<_ChatInfo>& log);

protected:
    cChatReportPopup() = default;
    /// The popup from its multi-scene (`init` itself runs inside the file load).
    bool build();

private:
    cChatUiLayer* m_window = nullptr;          ///< the chat window (the popup's parent)
    CCQ7ScrollLayer* m_targetLayer = nullptr;  ///< child, tag 1
    CCQ7ScrollLayer* m_reasonLayer = nullptr;  ///< child, tag 1, hidden at first
};

/// One target row ("pop_112slot"), sized to its rectangle.
class cChatReportTargetSlot : public CCQ7UILayerEx {
public:
    static cChatReportTargetSlot* node();
    bool InitChatReportTargetSlot(const std::string& name, const std::string& idText, cChatUiLayer* window,
                                  cChatReportPopup* popup);
    void OnCommand(gfx::Node* sender, void* command);
    virtual cChatUiLayer* getRoomChatPopup() { return m_window; }
    virtual void setRoomChatPopup(cChatUiLayer* window) { m_window = window; }
    virtual cChatReportPopup* getReportPopup() { return m_popup; }
    virtual void setReportPopup(cChatReportPopup* popup) { m_popup = popup; }

protected:
    cChatReportTargetSlot() = default;

private:
    cChatUiLayer* m_window = nullptr;
    cChatReportPopup* m_popup = nullptr;
    std::string m_idText;  ///< the target's decimal user id
};

/// One reason row ("pop_112slot"), sized to its rectangle.
class cChatReportReasonSlot : public CCQ7UILayerEx {
public:
    static cChatReportReasonSlot* node();
    bool InitChatReportReasonSlot(cChatReportPopup::reportReason reason, cChatUiLayer* window, cChatReportPopup* popup);
    void OnCommand(gfx::Node* sender, void* command);
    virtual cChatUiLayer* getRoomChatPopup() { return m_window; }
    virtual void setRoomChatPopup(cChatUiLayer* window) { m_window = window; }
    virtual cChatReportPopup* getReportPopup() { return m_popup; }
    virtual void setReportPopup(cChatReportPopup* popup) { m_popup = popup; }
    virtual cChatReportPopup::reportReason getReason() { return m_reason; }
    virtual void setReason(cChatReportPopup::reportReason reason) { m_reason = reason; }

protected:
    cChatReportReasonSlot() = default;

private:
    cChatUiLayer* m_window = nullptr;
    cChatReportPopup* m_popup = nullptr;
    cChatReportPopup::reportReason m_reason = cChatReportPopup::eReason_2350;
};
