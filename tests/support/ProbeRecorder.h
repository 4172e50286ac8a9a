// @file Test support: the probe listener every test program installs, and what it heard.
#pragma once

#include <functional>
#include <string>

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

}  // namespace testprobe
