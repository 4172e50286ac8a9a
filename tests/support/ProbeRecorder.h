// @file Test support: the probe listener every test program installs, and what it heard.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <picojson.h>

class cKZResult;
struct _USER_POP_INFO;
struct _st_MailBoxReceviEffectInfo;

/// What the library reported through its probe seam since the program started (counts only grow; the last
/// texts are those of the latest report). Installed before main in every test program.
namespace testprobe {

/// Message boxes made (with or without keys) and the keys of the last one made with keys.
int messageBoxCount();
const char* lastMessageBoxText();
const char* lastMessageBoxTitle();
/// Answers the last waiting confirmation (once) as its buttons would; false when none waits.
bool answerLastConfirm(bool yes);

/// Disconnect boxes that return to the intro scene, and the keys of the last.
int errorDisconnectCount();
const std::string& lastErrorDisconnectText();
const std::string& lastErrorDisconnectTitle();

/// Timed notices (toasts), and the text and seconds of the last.
int noticeBoxCount();
const std::string& lastNoticeBoxText();
float lastNoticeBoxSeconds();

/// Link actions run, and the action of the last (-1 before any).
int actionLinkCount();
int lastActionLink();

/// While set, every new HTTP handle fails (read on the worker threads).
void setHttpHandleCreationFails(bool fails);

/// Observers a test sets for the reports it reads (empty: none; a test clears what it set).
void onEventLogSent(std::function<void(const picojson::object&)> observer);
void onPlatformAnswer(std::function<void(const cKZResult&)> observer);

/// User-info popups asked for, and the record of the last.
int userInfoPopupCount();
const _USER_POP_INFO& lastUserInfoPopup();

/// The description of the last received-goods fly-in asked for.
const _st_MailBoxReceviEffectInfo& lastMailboxEffect();

/// What the tutorial manager was asked since the last one was made.
struct TutorialCalls {
    std::vector<std::string> commands;               ///< UI commands handed to it
    std::vector<int> sentTutorials;                  ///< reports queued (UIDs)...
    std::vector<bool> sentTutorialFlags;             ///< ...and whether each was completed
    std::vector<int> clearedScriptIndexes;           ///< UIDs whose played state the server confirmed
    std::vector<int> loadedInGameScripts;            ///< UIDs of the in-game scripts loaded
    std::vector<int> resetLobbyButtonLevels;         ///< levels the lobby buttons were reset for
    std::vector<int> unlockedLobbyButtons;           ///< UIDs of the lobby buttons unlocked
    std::vector<std::pair<bool, std::string>> sendResults;  ///< results sent: skipped, UID list
    int saveRegSendCount = 0;
    int sendRegListCount = 0;
    int initClearTutorialListCount = 0;
    int releaseScriptLayerCount = 0;
    int resetScriptValuesCount = 0;
    int closeScriptCount = 0;
    int checkPlayOutGameScriptCount = 0;
};
const TutorialCalls& tutorialCalls();

/// What the tutorial runtime did since the last one was made.
struct TutorialRuntimeCalls {
    std::vector<int> receivedMessages;               ///< telegram ids answered
    std::vector<std::pair<int, int>> blockClicks;    ///< selection mode and block of each block tap
    std::vector<std::string> registeredSteps;        ///< step names registered
    int stopProcessCount = 0;
    int scriptWaitCount = 0;
};
const TutorialRuntimeCalls& tutorialRuntimeCalls();

}  // namespace testprobe
