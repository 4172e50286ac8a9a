// @file The common message box: typed layouts filled from string-table keys, shown above every popup of the scene.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/CCQ7ResizablePopupEx.h"

class CCQ7PopupEx;
class cFriendInfo;

/// Kinds of the messenger send confirmations (kept in `resultType` of the send boxes).
enum ePlokaSendType {
    PLOKA_SEND_TYPE_NONE = 0,
    PLOKA_SEND_TYPE_SPOINT = 1,
    PLOKA_SEND_TYPE_SPOINT_ALL = 2,
    PLOKA_SEND_TYPE_SPOINT_QUIESCENCE = 3,
    PLOKA_SEND_TYPE_PESTER = 4,
    PLOKA_SEND_TYPE_BOAST = 5,
    PLOKA_SEND_TYPE_SNS_INVITE = 6,
    PLOKA_SEND_TYPE_GAME_INVITE = 7,
    PLOKA_SEND_TYPE_MESSAGE_BLOCKED = 8,
    PLOKA_SEND_TYPE_GIFT = 9,
    PLOKA_SEND_TYPE_REVIVE_GIFT = 10,
    PLOKA_SEND_TYPE_FRIEND_RP_SHEILD_INVITE = 11,
};

/// The message box of the whole game: a title, a body and one or two buttons, sized to the text.
///
/// Box types (layout, all loaded with the dim on and open action 3): 0 "CommonPopup0" (the
/// "<btn>okBtn" box), 1 "CommonPopup1" ("<btn>yesBtn" / "<btn>noBtn"), 2 "CommonPopup13",
/// 3 "CommonPopup2", 4 "CommonPopup3" of "spr/pop_common.q7spr"; 5 "TutorialPopup" and
/// 6 "TutorialPopup_1" of "spr/tutorial.q7spr"; a type above 6 loads nothing. Any layout may carry
/// "<btn>closeBtn", which the Back key presses.
///
/// The show operations create a box, fill it from string-table keys (a missing key shows as it
/// is), choose who receives its button commands (the control's full track name, such as
/// "<btn>yesBtn"; without a receiver the box closes on any command) and add it "on top": to the
/// current scene's popup layer at z-order 0x40000000 with tag 499. Boxes stack in the order they
/// were added; there is no queue.
///
/// Made by `node()` (autoreleased, null when the init fails; no file is loaded until
/// `InitMessageBox`); owned by the node it is added to.
///
/// Points of attention:
/// - Where the current scene has no popup layer the show operations log and answer null; the
///   created box is then freed at the end of the frame.
/// - At most one leave-the-application box exists (`pTerminateMessageBox`, cleared by its
///   destructor).
/// - Every handler plays sound effect 7 before it acts.
/// - Main thread only.
class cMessageBox : public CCQ7ResizablePopupEx {
public:
    using CommandFunc = CCQ7UILayer::CommandFunc;

    /// Tag and z-order of boxes added on top.
    static constexpr int kMessageBoxTag = 499;
    static constexpr int kMessageBoxZOrder = 0x40000000;
    /// Tag of the leave-the-application box.
    static constexpr int kTerminateTag = 507;
    /// Sound effect of every button handler.
    static constexpr int kButtonSound = 7;

    /// The one leave-the-application box that exists, or null.
    static cMessageBox* pTerminateMessageBox;

    /// Uninitialised: the layer init follows (`node` does both), then `InitMessageBox`.
    cMessageBox() = default;
    /// New box with the plain layer init, autoreleased; null on failure.
    static cMessageBox* node();
    ~cMessageBox() override;

    // --- virtual operations added, in slot order ---
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual int64_t getTargetID() const { return m_targetID; }
    virtual void setTargetID(int64_t id) { m_targetID = id; }
    virtual int getResultType() const { return m_resultType; }
    virtual void setResultType(int type) { m_resultType = type; }
    virtual int64_t getScore() const { return m_score; }
    virtual void setScore(int64_t score) { m_score = score; }
    virtual bool getisMatchsceneChange() const { return m_matchSceneChange; }
    virtual void setisMatchsceneChange(bool change) { m_matchSceneChange = change; }
    /// Stores the type and loads its layout (a failed load is not reported), then: maximum size
    /// 0.75 of the window width by its height, touches outside swallowed, the box its own command
    /// target (`OnCommand`), tag 499, the gift name emptied, the base Back-key closing off.
    virtual void InitMessageBox(int type);

    /// Back key only, while the scene manager lets it through: the resizable popup's handling,
    /// then the box presses its "<btn>closeBtn" (nothing without one).
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// The captions "<_text>yesBtnText" and "<_text>noBtnText" from keys, for types 0, 1 and 3 to
    /// 6; a null key or a missing caption control keeps the authored caption.
    void SetBtnText(const char* yesKey, const char* noKey);

    /// Text of the four-argument send box.
    const std::string& getImagePath() const { return m_imagePath; }
    void setImagePath(const std::string& text) { m_imagePath = text; }
    /// Text of the three-argument send box.
    const std::string& getGiftName() const { return m_giftName; }
    void setGiftName(const std::string& text) { m_giftName = text; }

    // --- show operations ---
    /// A filled box not added anywhere (null when the factory fails).
    static cMessageBox* CreateMessageBox(int type, const char* textKey, const char* titleKey, void* target = nullptr,
                                         CommandFunc func = CommandFunc());
    static cMessageBox* ShowMessageBoxNotAddChild(int type, const char* textKey, const char* titleKey,
                                                  void* target = nullptr, CommandFunc func = CommandFunc());
    /// `CreateMessageBox`, then added on top.
    static cMessageBox* ShowMessageBox(int type, const char* textKey, const char* titleKey, void* target = nullptr,
                                       CommandFunc func = CommandFunc());
    /// The same added to the parent at z-order 0x40000000 (null parent: null).
    static cMessageBox* ShowMessageBox(int type, const char* textKey, const char* titleKey, gfx::Node* parent,
                                       void* target, CommandFunc func);
    template <class T>
    static cMessageBox* ShowMessageBox(int type, const char* textKey, const char* titleKey, T* target,
                                       void (T::*member)(gfx::Node*, void*)) {
        return ShowMessageBox(type, textKey, titleKey, static_cast<void*>(target), bind(target, member));
    }
    /// A box with a second body text under the first.
    static cMessageBox* CreateMultiMessageBox(int type, const char* textKey, const char* tailKey, const char* titleKey,
                                              void* target = nullptr, CommandFunc func = CommandFunc());
    static cMessageBox* ShowMultiMessageBox(int type, const char* textKey, const char* tailKey, const char* titleKey,
                                            void* target = nullptr, CommandFunc func = CommandFunc());
    /// Type 0 with the default handler, title "Error" for a null title key; on top.
    static cMessageBox* ShowMessageBoxError(const char* textKey, const char* titleKey);
    static cMessageBox* ShowMessageBoxErrorNotAddChild(const char* textKey, const char* titleKey);
    /// Type 0, the result-code text under title "mg1305", on the current scene's popup layer at
    /// its default z-order (not on top); null without a current scene or popup layer.
    static cMessageBox* ShowMessageBoxError(int resultCode);
    /// The store's contents-open popup ("CommonPopup_Store3" of "spr/pop_store.q7spr", no dim,
    /// open action 1): "<text>text1" shows `firstText`, "<text>text2" `secondText`, both as they
    /// stand; commands close it and then reach the target; tag 499; not added (null when the file
    /// does not load).
    static CCQ7PopupEx* ShowMessageBoxContentsOpen(const char* secondText, const char* firstText, void* target,
                                                   CommandFunc func);
    /// The leave-the-application box (tag 507, on top); null while one exists.
    static cMessageBox* ShowMessageBoxTerminate();
    static cMessageBox* ShowMessageBoxInGameTerminate();
    /// The yes/no box that leads to the item inventory.
    static cMessageBox* ShowMoveInventory();
    static cMessageBox* ShowMoveCubeInventoryNotAddChild();
    static cMessageBox* ShowMoveCubeInventory();
    /// The box that ends the application after a failed archive extraction.
    static cMessageBox* ShowMessageBoxZipExtractFail();
    /// Only with a pending timeline request (cleared here): the post result; else null.
    static cMessageBox* ShowMessageBoxTimeLineResult(bool success);
    /// `ShowMessageBox(0, "mg1089", "mg3822")`.
    static cMessageBox* showMessageDeveloping();
    /// The messenger send confirmation for a game friend (a bookmarked messenger friend without
    /// one); null for anybody else or a user id of 0 or below.
    static cMessageBox* ShowPlokaSendMessageBox(int sendKind, int64_t userId, int64_t value, const std::string& text);
    /// The revive-gift confirmation (kind 10 only) for a game friend who accepts messages; else null.
    static cMessageBox* ShowPlokaSendMessageBox(int sendKind, int64_t userId, const std::string& text);
    /// Hearts to every friend at once ("##USERCOUNT##" in "s5370").
    static cMessageBox* ShowAllAutoSendClover(int userCount);
    /// One heart to a friend ("##USERNAME##" in "s5369"); null without a friend.
    static cMessageBox* ShowAutoSendClover(cFriendInfo* friendInfo);

    // --- command handlers (each plays sound effect 7 first) ---
    /// Tells the tutorial manager, then closes.
    void OnCommand(gfx::Node* sender, void* command);
    /// "<btn>yesBtn": the UI goes and the application ends; "<btn>noBtn" / "<btn>closeBtn" close.
    void OnCommandTerminate(gfx::Node* sender, void* command);
    void OnCommandInGameTerminate(gfx::Node* sender, void* command);
    /// "<btn>yesBtn": to the item inventory (the scene change takes the box); no / close: close.
    void OnCommandMoveInventory(gfx::Node* sender, void* command);
    /// The same for the cube-inventory notice: "<btn>okBtn" / "<btn>yesBtn" to the item inventory (the scene
    /// change takes the box); no / close: close.
    void OnCommandMoveCubeInventory(gfx::Node* sender, void* command);
    /// "<btn>okBtn" / "<btn>closeBtn": the UI goes and the application ends.
    void OnCommandZipExtractFail(gfx::Node* sender, void* command);
    /// "<btn>yesBtn": performs the send kind; then closes on any command.
    void OnCommandPlokaSendMessageBox(gfx::Node* sender, void* command);
    /// Sends the automatic hearts, then closes.
    void OnCommandAutoSendClover(gfx::Node* sender, void* command);
    /// Closes, then leaves story mode.
    void OnCommandStoryModeExit(gfx::Node* sender, void* command);

    // --- confirmations with an answer ---
    /// A yes/no box (type 1) that calls `answer` once: true for "<btn>yesBtn", false for any other
    /// command; on top.
    static cMessageBox* ShowConfirmMessageBox(const char* textKey, const char* titleKey, std::function<void(bool)> answer);

protected:
    /// A member handler of a receiver as a command function (a null member gives none).
    template <class T>
    static CommandFunc bind(T* target, void (T::*member)(gfx::Node*, void*)) {
        if (!target || !member) return CommandFunc();
        return [target, member](gfx::Node* node, void* command) { (target->*member)(node, command); };
    }
    /// This box's own handler as its command target.
    template <class T>
    void useHandler(void (T::*member)(gfx::Node*, void*)) {
        T* self = static_cast<T*>(this);
        setCommandTarget(self, bind(self, member));
    }
    /// A new box of the type (counted) with the receiver, before its texts; null when the factory fails.
    static cMessageBox* prepareBox(int type, const char* textKey, const char* titleKey, void* target,
                                   CommandFunc func);
    /// Adds the box on top with the tag; null (and a log) without a popup layer.
    static cMessageBox* addOnTop(cMessageBox* box, int tag);
    /// Sound effect 7.
    static void playButtonSound();
    /// Closes the box without a close action.
    void closeBox() { closePopup(nullptr); }
    /// Fills a send box's texts for its kind; false for kinds without texts.
    void setSendTexts(int kind, const std::string& nickname);
    /// Sends one heart to the target (flag 1 for a bookmarked friend, `gameFriendFlag` for a game friend);
    /// nothing when the target is neither a game friend nor a mutual bookmarked friend.
    void sendHeart(bool gameFriendFlag);
    /// Sends the ranking boast, then counts the join of a running term event 23.
    void sendBoast();

private:
    /// The sound; with `move` to the item inventory, else no / close close the box.
    void answerMoveInventory(void* command, bool move);

    int m_type = 0;                   ///< layout and buttons chosen at set-up
    int64_t m_targetID = 0;           ///< what the answer refers to
    int m_resultType = 0;             ///< kind of question (the send kind of the send boxes)
    int64_t m_score = 0;              ///< value kept for the caller
    std::string m_imagePath;          ///< text of the four-argument send box
    std::string m_giftName;           ///< text of the three-argument send box
    bool m_matchSceneChange = false;  ///< kept for the caller
};
