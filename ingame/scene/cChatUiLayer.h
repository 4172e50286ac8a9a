// @file The chat window of the room and of the game board: log, input, quick chat, cut-off and channel modes.
#pragma once

#include <string>

#include "data/GlobalClientRecords.h"
#include "host/engine/Types.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/CTextField.h"

namespace gfx {
class Ref;
}

class CTextFieldTTFExt;
class cChatReportPopup;
class cMessageBox;

/// The chat window (a scene's `getChatLayerUI()`). Made by `node()` (autoreleased), built by
/// `InitChatUiLayer` and owned by the layer it is added to.
///
/// The log and the report targets live in `cGlobal` (`m_chatList`, `m_ReportTargetList`) so
/// they survive scene changes and are shared by every window; the window only draws them.
///
/// Points of attention:
/// - The own line is never added here on send: it comes back from the server.
/// - Every control that the authored file lacks is skipped.
/// - Main thread only.
class cChatUiLayer : public CCQ7UILayerEx, public CustomIMEDelegate, public ITextFieldOwner {
public:
    enum roomChatMode { eChatMode = 0, eMacroEditMode = 1 };
    enum userMacro { eUserMacroCount = 6 };
    enum { kChatKindRoom = 1, kChatKindFriend = 3, kChatKindClan = 4 };
    enum { kMaxChatLog = 100, kMaxChatChars = 30, kReportPopupTag = 1001, kReportConfirmTag = 1002 };

    static cChatUiLayer* node();
    ~cChatUiLayer() override;

    // --- members, in slot order ---
    CTextField* getTextField() override { return m_textField; }
    /// Retains the field (null clears).
    virtual void setTextField(CTextField* field);
    virtual cMessageBox* getErrorPopup() { return m_errorPopup; }
    virtual void setErrorPopup(cMessageBox* box) { m_errorPopup = box; }
    virtual cChatReportPopup* getChatReportPopup() { return m_reportPopup; }
    virtual void setChatReportPopup(cChatReportPopup* popup) { m_reportPopup = popup; }
    virtual CCQ7UILayerEx* getChatInput() { return m_chatInput; }
    virtual void setChatInput(CCQ7UILayerEx* layer) { m_chatInput = layer; }
    virtual CCQ7UILayerEx* getChatList() { return m_chatList; }
    virtual void setChatList(CCQ7UILayerEx* layer) { m_chatList = layer; }
    virtual CCQ7UILayerEx* getChatTipUI() { return m_chatTip; }
    virtual void setChatTipUI(CCQ7UILayerEx* layer) { m_chatTip = layer; }
    virtual cMessageBox* getDelMacroMsg() { return m_delMacroMsg; }
    virtual void setDelMacroMsg(cMessageBox* box) { m_delMacroMsg = box; }
    virtual roomChatMode getRoomChatMode() { return m_roomChatMode; }
    virtual void setRoomChatMode(roomChatMode mode) { m_roomChatMode = mode; }
    virtual userMacro getCurrentEditField() { return m_currentEditField; }
    virtual void setCurrentEditField(userMacro field) { m_currentEditField = field; }
    virtual gfx::Node* getDeleateMacroNode() { return m_deleteMacroNode; }
    virtual void setDeleateMacroNode(gfx::Node* node) { m_deleteMacroNode = node; }
    virtual bool getShowChatTip() { return m_showChatTip; }
    virtual void setShowChatTip(bool on) { m_showChatTip = on; }
    virtual bool getShowUserMacroTip() { return m_showUserMacroTip; }
    virtual void setShowUserMacroTip(bool on) { m_showUserMacroTip = on; }
    virtual float getChatAreaPosY() { return m_chatAreaPosY; }
    virtual void setChatAreaPosY(float y) { m_chatAreaPosY = y; }
    virtual float getChatAreaHeight() { return m_chatAreaHeight; }
    virtual void setChatAreaHeight(float h) { m_chatAreaHeight = h; }
    virtual bool getCancelChatInput() { return m_cancelChatInput; }
    virtual void setCancelChatInput(bool on) { m_cancelChatInput = on; }
    /// Server time (64-bit seconds) of the last accepted report.
    virtual int64_t getLastChatReportTime() { return m_lastChatReportTime; }
    virtual void setLastChatReportTime(int64_t seconds) { m_lastChatReportTime = seconds; }
    /// Clears CancelChatInput, then the button states.
    void TextFieldAttachWithIME() override;
    void TextFieldDetachWithIME() override;

    // --- building and showing ---
    /// Builds the window from "spr/ChatUI.q7spr" (see the class comment).
    void InitChatUiLayer();
    /// Shows or hides; showing closes a report popup and rebuilds the lists.
    void ShowChat(bool show);

    // --- log ---
    /// Appends a line to the global log (at most 100) and its speaker to the report targets, then `UpdateChat`.
    void AddChat(bool mine, const char* name, const char* text, int64_t userId, int kind, bool system);
    /// The global-log half of `AddChat`: cap and unique report targets (no window needed).
    static void AppendToGlobalLog(const _ChatInfo& entry);
    /// The text and colour a log row shows; `colored` false keeps the control's colour.
    struct RowLook {
        std::string text;
        gfx::Color3B color;
        bool colored = false;
    };
    static RowLook rowLookOf(const _ChatInfo& entry, int64_t ownUserId);
    void UpdateChat();
    void makeChatLog();
    void makeMacroButtons();

    // --- modes and sending ---
    void setChatMode(int mode);
    int getChatMode() const { return m_chatMode; }
    /// Whether the user may send in `mode` (1 seated, 3 a friend present, 4 a clan member present).
    bool IsEnableModeToSendChat(int mode);
    /// Sends the input; true when the window may close.
    bool sendChat();
    void callbackSendChat();
    virtual void OnCommand(gfx::Ref* sender, const char* command);

    void SetChatCutoff(bool on);
    void ClearInput();
    void switchMultiScene(int mode);
    void resizeChatArea(RESIZE_INFO info);
    void refreshButton();
    void UpdateButton();
    void clearUserMacro();
    void showUserMacroTips();
    void showChatTips() { m_showChatTip = false; }
    void hideKeyboard();
    void OnRetry(gfx::Node* sender, void* data);
    void addMacro();
    void editMacro() {}
    void saveMacro() {}
    void deleteMacro() {}
    /// Puts a picked quick-chat text into the input.
    void pickMacroText(const std::string& text);
    /// The report button: the checks, then the report popup.
    void openReportPopup();
    /// The confirm box of a report: "<btn>yesBtn" sends 10024.
    void callbackChatReport(gfx::Node* sender, void* data);

    // --- the report choice ---
    const std::string& getReportTargetId() const { return m_reportTargetId; }
    void setReportTargetId(const std::string& id) { m_reportTargetId = id; }
    const std::string& getReportTargetNickname() const { return m_reportTargetNickname; }
    void setReportTargetNickname(const std::string& name) { m_reportTargetNickname = name; }
    int getReportReason() const { return m_reportReason; }
    void setReportReason(int code) { m_reportReason = code; }
    const std::string& getUserMacro(int i) const { return m_userMacros[i]; }

protected:
    cChatUiLayer() = default;
    bool init() override;

private:
    void onUiCommand(gfx::Node* sender, void* data);
    void show(CCQ7UILayerEx* layer, const char* name, bool visible);
    void enable(CCQ7UILayerEx* layer, const char* name, bool enabled);
    void updateButtonOnce(float dt);
    void setTitle(const char* text);
    void endTrackMode();

    CTextField* m_textField = nullptr;  ///< retained; null when none
    CTextFieldTTFExt* m_textInput = nullptr;  ///< the field's track node
    cMessageBox* m_errorPopup = nullptr;
    cChatReportPopup* m_reportPopup = nullptr;
    CCQ7UILayerEx* m_chatInput = nullptr;
    CCQ7UILayerEx* m_chatList = nullptr;
    CCQ7UILayerEx* m_chatTip = nullptr;
    cMessageBox* m_delMacroMsg = nullptr;
    gfx::Node* m_deleteMacroNode = nullptr;
    roomChatMode m_roomChatMode = eChatMode;
    userMacro m_currentEditField = eUserMacroCount;
    bool m_showChatTip = true;
    bool m_showUserMacroTip = true;
    float m_chatAreaPosY = 0;
    float m_chatAreaHeight = 0;
    bool m_cancelChatInput = false;
    int64_t m_lastChatReportTime = 0;
    int m_chatMode = kChatKindRoom;
    gfx::Rect m_baseChatArea;
    float m_inputHeight = 0;
    std::string m_userMacros[eUserMacroCount];
    std::string m_reportTargetId;
    std::string m_reportTargetNickname;
    int m_reportReason = 0;
    bool m_resizing = false;  ///< inside the keyboard-hidden branch of resizeChatArea
};

/// One row of the chat log ("chat_field" of the chat file).
class cChatField : public CCQ7UILayerEx {
public:
    static cChatField* node();
    /// Builds the row and shows the entry's text and colour; false when the file lacks the row.
    bool InitChatField(const _ChatInfo& entry);

protected:
    cChatField() = default;
};

/// One quick-chat row ("autokey" of the chat file); keeps its window (not retained: the window owns the row).
class cChatMacroField : public CCQ7UILayerEx {
public:
    static cChatMacroField* node();
    /// Standard row `index` (0..7) of the current scene.
    void InitChatMacroField(int index, cChatUiLayer* window);
    /// A row of the user's own macro text.
    void InitChatUserMacroField(const std::string& text, cChatUiLayer* window);
    /// The row with the add button.
    void InitBtnField(cChatUiLayer* window);
    void OnCommand(gfx::Node* sender, void* command);
    cChatUiLayer* getRoomChatPopup() const { return m_window; }
    void setRoomChatPopup(cChatUiLayer* window) { m_window = window; }

protected:
    cChatMacroField() = default;

private:
    bool build(cChatUiLayer* window);
    void setTexts(const std::string& label, const std::string& message);

    cChatUiLayer* m_window = nullptr;  ///< the window of the row
};
