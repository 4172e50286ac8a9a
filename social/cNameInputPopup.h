// @file The nickname input popup (creation and change) and its confirmation popup.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/CTextField.h"
#include "ui/InitOnce.h"

struct _ITEM_INFO;
class CCQ7FontEx;

namespace NS_LOCALIZECONST {
constexpr int cMINWORDLEN_NICKNAME = 2;
constexpr int cMAXWORDLEN_NICKNAME = 12;
constexpr int cMINWORDLEN_NICKNAME_WIDTH = 217;
constexpr int cMAXWORDLEN_GREETINGMSG = 20;
}  // namespace NS_LOCALIZECONST

/// The nickname input ("nickname" of "spr/nickname.q7spr", tag 125): checks a typed nickname and hands it to
/// the confirmation (tag 126) on the same parent. Made by `node()` (autoreleased); owned by its parent.
///
/// Points of attention:
/// - The text is measured on a hidden label in the input font; the field is retained by the popup.
/// - Without the authored screen `node()` answers a bare popup with no field.
/// - Main thread only.
class cNameInputPopup : public CCQ7PopupEx, public CustomIMEDelegate, public ITextFieldOwner {
public:
    static cNameInputPopup* node();
    /// Creation: on the current popup layer at z 0, tag 125, for the chosen character's row.
    static cNameInputPopup* show(const _ITEM_INFO* item);
    ~cNameInputPopup() override;

    static constexpr int kTag = 125;

    /// Stores the flow and builds the input field in place of "<text>id".
    void InitNameInput(bool change, int userNum, int itemInfoUID);
    /// Checks the field's text; a passing one opens the confirmation and closes this popup.
    bool CheckInputNickName();
    /// True refuses: the text drawn in the input font is wider than 217 points.
    bool onInputText(const char* text, int length);
    /// The refusal text key of a nickname ("" passes; nullptr: an empty text, refused without a message).
    /// `tooWide` is the width test's answer, `current` the player's nickname.
    static const char* refusalOf(const std::string& text, bool change, const std::string& current, bool tooWide,
                                 int badChat);
    void OnCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Nothing: the keyboard opening changes nothing.
    void TextFieldAttachWithIME() override {}
    void TextFieldDetachWithIME() override;
    /// The factory's build (the layout, the command target, the numbers -1, the Back key), once; a later call
    /// answers the first's result.
    bool init() override;

    bool getIsNameChange() const { return m_change; }
    void setIsNameChange(bool change) { m_change = change; }
    int getUserNum() const { return m_userNum; }
    void setUserNum(int userNum) { m_userNum = userNum; }
    int getItemInfoUID() const { return m_itemInfoUID; }
    void setItemInfoUID(int itemInfoUID) { m_itemInfoUID = itemInfoUID; }
    /// A player name kept for the popup's owner (the field's text is what is checked).
    const std::string& getPlayerName() const { return m_playerName; }
    void setPlayerName(const std::string& name) { m_playerName = name; }
    CTextField* getTextField() override { return m_textField; }
    /// Retains the field (null clears).
    void setTextField(CTextField* field);
    CCQ7FontEx* getDummyFont() const { return m_dummyFont; }

protected:
    cNameInputPopup() = default;
    bool initInput();

private:
    InitOnce m_init;
    bool isButtonPressed(const char* name) const;

    bool m_change = false;
    int m_userNum = -1;
    int m_itemInfoUID = -1;
    std::string m_playerName;            ///< kept for the owner
    CTextField* m_textField = nullptr;   ///< the input field, retained; null when none
    CCQ7FontEx* m_dummyFont = nullptr;   ///< hidden measuring label, owned by the layer
};

/// The confirmation ("nickname_2" creation / "nickname_3" change, tag 126): sends 9008 or 11015.
///
/// Points of attention:
/// - Main thread only.
class cNameInputConfirmPopup : public CCQ7PopupEx {
public:
    static cNameInputConfirmPopup* node();
    static constexpr int kTag = 126;
    static constexpr int kChangeItem = 70009;

    bool InitNameInputConfirm(bool change, const std::string& nickname, int userNum, int itemInfoUID);
    void OnCommand(gfx::Node* sender, void* command);

    bool getIsNameChange() const { return m_change; }
    void setIsNameChange(bool change) { m_change = change; }
    const std::string& getNickname() const { return m_nickname; }
    /// The nickname the confirmation sends.
    const std::string& getPlayerName() const { return m_nickname; }
    void setPlayerName(const std::string& name) { m_nickname = name; }
    int getUserNum() const { return m_userNum; }
    void setUserNum(int userNum) { m_userNum = userNum; }
    int getItemInfoUID() const { return m_itemInfoUID; }
    void setItemInfoUID(int itemInfoUID) { m_itemInfoUID = itemInfoUID; }

protected:
    cNameInputConfirmPopup() = default;

private:
    bool m_change = false;
    std::string m_nickname;
    int m_userNum = -1;
    int m_itemInfoUID = -1;
};
