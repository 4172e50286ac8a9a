// @file The seam through which the library tells an installed listener about the events tests observe.
#pragma once

#include <picojson.h>

#include <functional>

class cKZResult;
struct _USER_POP_INFO;
struct _st_MailBoxReceviEffectInfo;

/// One process-wide listener that hears the message boxes, notices, disconnect boxes, action links, event logs,
/// platform answers, user-info popups and tutorial calls the library shows, runs or sends, and is asked whether a
/// new HTTP handle is to fail. The library keeps nothing of
/// these itself: with no listener (the default) the reports go nowhere and no handle fails.
///
/// Points of attention:
/// - The listener is not owned; it must outlive every report (tests install one for the whole program).
/// - `failHttpHandleCreation` is asked on the HTTP worker threads; every other report comes from the main
///   thread.
/// - Reports are made inside the reporting call, before it returns.
class cProbe {
public:
    cProbe() = delete;

    /// A call of the tutorial manager or of its runtime (`tutorialCalled`), with what it was given.
    enum class TutorialCall {
        ManagerMade,           ///< a tutorial manager was made
        Command,               ///< text: the UI command handed to the manager
        ReportQueued,          ///< value: the UID, second: 1 when completed
        ScriptIndexCleared,    ///< value: the UID
        InGameScriptLoaded,    ///< value: the UID
        LobbyButtonsReset,     ///< value: the level
        LobbyButtonUnlocked,   ///< value: the UID
        ResultSent,            ///< second: 1 when skipped, text: the UID list
        ReportListSaved,       ///< the report queue was stored
        ReportListSent,        ///< the report queue was sent
        ClearListInitialised,  ///< the played list was set up after the login
        ScriptLayerReleased,   ///< the overlay was released through the manager
        ScriptValuesReset,     ///< the manager's values were reset
        ScriptClosed,          ///< the running script was closed
        OutGameScriptChecked,  ///< the out-game script was checked after a scene change
        RuntimeMade,           ///< a tutorial runtime was made
        MessageReceived,       ///< value: the telegram id the runtime answered
        BlockClicked,          ///< value: the selection mode, second: the block
        StepRegistered,        ///< text: the step name
        ProcessStopped,        ///< the board ended a process
        ScriptWaited,          ///< the game scene paused the step
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        /// A message box was made with these text and title keys (empty for none).
        virtual void messageBoxMade(const char* textKey, const char* titleKey) { (void)textKey, (void)titleKey; }
        /// A message box was made whose texts are filled later (the send boxes).
        virtual void messageBoxMadeWithoutKeys() {}
        /// A yes/no confirmation waits; `answer` answers it as its buttons would, once (false when it already was).
        virtual void confirmationWaiting(std::function<bool(bool)> answer) { (void)answer; }
        /// The disconnect box that returns to the intro scene was asked for.
        virtual void errorDisconnectBoxShown(const char* textKey, const char* titleKey) {
            (void)textKey, (void)titleKey;
        }
        /// A timed notice (toast) was shown.
        virtual void noticeBoxShown(const char* text, float seconds) { (void)text, (void)seconds; }
        /// A link action was run.
        virtual void actionLinkRun(int action) { (void)action; }
        /// An event-log record goes to the Java gateway (reported before the call).
        virtual void eventLogSent(const picojson::object& record) { (void)record; }
        /// A platform answer arrived (reported after the indicator was hidden, before it is routed).
        virtual void platformAnswerReceived(const cKZResult& answer) { (void)answer; }
        /// The user-info popup was asked for with this record.
        virtual void userInfoPopupAsked(const _USER_POP_INFO& info) { (void)info; }
        /// A received-goods fly-in was asked for with this description.
        virtual void mailboxEffectShown(const _st_MailBoxReceviEffectInfo& info) { (void)info; }
        /// A tutorial call was made (`value`, `second` and `text` as its kind says; text "" when it has none).
        virtual void tutorialCalled(TutorialCall call, int value, int second, const char* text) {
            (void)call, (void)value, (void)second, (void)text;
        }
        /// Asked before an HTTP handle is made (any thread); true makes the creation fail.
        virtual bool failHttpHandleCreation() { return false; }
    };

    /// Installs the listener (null removes it).
    static void setListener(Listener* listener);
    /// The installed listener, or null.
    static Listener* listener();
    /// Reports a tutorial call to the listener, when one is installed.
    static void tutorial(TutorialCall call, int value = 0, int second = 0, const char* text = nullptr) {
        if (Listener* probe = listener()) probe->tutorialCalled(call, value, second, text ? text : "");
    }
};
