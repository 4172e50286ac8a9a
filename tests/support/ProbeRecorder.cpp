// @file Test support: the probe listener every test program installs before main.
#include "ProbeRecorder.h"

#include <atomic>
#include <functional>
#include <utility>

#include "core/cProbe.h"
#include "data/GlobalClientRecords.h"
#include "social/cMailboxReceiveEffect.h"

namespace {

// Keeps what the code under test reports through cProbe, so that a test can read it back
// afterwards. One Recorder is made and registered as the listener during static initialisation;
// its overrides count the reports and copy their arguments into fields, and the testprobe
// functions read those fields through recorder(). The tutorial records start afresh when a manager
// or runtime is made, but the other counts run on from test to test, so a test should compare a
// count with the one it took before acting.
class Recorder : public cProbe::Listener {
public:
    // The assignments copy the keys into std::string, so the caller's buffers need not outlive the
    // call. Both keys must be non-null.
    void messageBoxMade(const char* textKey, const char* titleKey) override {
        ++boxes;
        boxText = textKey;
        boxTitle = titleKey;
    }
    // Leaves boxText and boxTitle alone: after a box with key A and then one without keys, boxes
    // is 2 and boxText is still A.
    void messageBoxMadeWithoutKeys() override { ++boxes; }
    // One answer is held at a time, so a second confirmation replaces a first that was not yet
    // answered.
    void confirmationWaiting(std::function<bool(bool)> answer) override { confirm = std::move(answer); }
    void errorDisconnectBoxShown(const char* textKey, const char* titleKey) override {
        ++disconnects;
        disconnectText = textKey;
        disconnectTitle = titleKey;
    }
    void noticeBoxShown(const char* text, float seconds) override {
        ++notices;
        noticeText = text;
        noticeSeconds = seconds;
    }
    void actionLinkRun(int action) override {
        ++links;
        lastLink = action;
    }
    bool failHttpHandleCreation() override { return failHandles.load(); }
    void eventLogSent(const picojson::object& record) override {
        // Calling an empty std::function throws std::bad_function_call, hence the test before the
        // call.
        if (eventLogs) eventLogs(record);
    }
    void platformAnswerReceived(const cKZResult& answer) override {
        if (platformAnswers) platformAnswers(answer);
    }
    void userInfoPopupAsked(const _USER_POP_INFO& info) override {
        ++userInfos;
        lastUserInfo = info;
    }
    void mailboxEffectShown(const _st_MailBoxReceviEffectInfo& info) override { lastMailboxEffect = info; }
    void tutorialCalled(cProbe::TutorialCall call, int value, int second, const char* text) override;

    int boxes = 0;
    std::string boxText;
    std::string boxTitle;
    std::function<bool(bool)> confirm;
    int disconnects = 0;
    std::string disconnectText;
    std::string disconnectTitle;
    int notices = 0;
    std::string noticeText;
    float noticeSeconds = 0.0f;
    int links = 0;
    int lastLink = -1;
    // Atomic because a test switches it while worker threads may be reading it.
    std::atomic<bool> failHandles{false};
    std::function<void(const picojson::object&)> eventLogs;
    std::function<void(const cKZResult&)> platformAnswers;
    int userInfos = 0;
    _USER_POP_INFO lastUserInfo{};
    _st_MailBoxReceviEffectInfo lastMailboxEffect;
    testprobe::TutorialCalls tutorials;
    testprobe::TutorialRuntimeCalls runtime;
};

// What value, second and text mean depends on the call, and a case ignores the arguments it has no
// use for. Command, ResultSent and StepRegistered build a std::string from text, so it must be
// non-null for them.
void Recorder::tutorialCalled(cProbe::TutorialCall call, int value, int second, const char* text) {
    using Call = cProbe::TutorialCall;
    switch (call) {
        // Assigning a fresh struct empties the lists and zeroes the counters but keeps the object
        // in place, so a reference taken from tutorialCalls() stays valid and shows the reset. The
        // runtime record is not touched; RuntimeMade resets that one.
        case Call::ManagerMade: tutorials = testprobe::TutorialCalls(); break;
        case Call::Command: tutorials.commands.emplace_back(text); break;
        case Call::ReportQueued:
            // Both lists grow in the same case, so entry i of one belongs to entry i of the other.
            tutorials.sentTutorials.push_back(value);
            tutorials.sentTutorialFlags.push_back(second != 0);
            break;
        case Call::ScriptIndexCleared: tutorials.clearedScriptIndexes.push_back(value); break;
        case Call::InGameScriptLoaded: tutorials.loadedInGameScripts.push_back(value); break;
        case Call::LobbyButtonsReset: tutorials.resetLobbyButtonLevels.push_back(value); break;
        case Call::LobbyButtonUnlocked: tutorials.unlockedLobbyButtons.push_back(value); break;
        case Call::ResultSent: tutorials.sendResults.emplace_back(second != 0, text); break;
        case Call::ReportListSaved: ++tutorials.saveRegSendCount; break;
        case Call::ReportListSent: ++tutorials.sendRegListCount; break;
        case Call::ClearListInitialised: ++tutorials.initClearTutorialListCount; break;
        case Call::ScriptLayerReleased: ++tutorials.releaseScriptLayerCount; break;
        case Call::ScriptValuesReset: ++tutorials.resetScriptValuesCount; break;
        case Call::ScriptClosed: ++tutorials.closeScriptCount; break;
        case Call::OutGameScriptChecked: ++tutorials.checkPlayOutGameScriptCount; break;
        case Call::RuntimeMade: runtime = testprobe::TutorialRuntimeCalls(); break;
        case Call::MessageReceived: runtime.receivedMessages.push_back(value); break;
        case Call::BlockClicked: runtime.blockClicks.emplace_back(value, second); break;
        case Call::StepRegistered: runtime.registeredSteps.emplace_back(text); break;
        case Call::ProcessStopped: ++runtime.stopProcessCount; break;
        case Call::ScriptWaited: ++runtime.scriptWaitCount; break;
    }
}

/// Lives for the whole program (never destroyed, so late reports at exit stay safe).
Recorder& recorder() {
    // The function-local static makes and registers the recorder on the first call, whichever
    // static initialiser or test makes it.
    static Recorder* instance = [] {
        auto* made = new Recorder();
        cProbe::setListener(made);
        return made;
    }();
    return *instance;
}

// The comma expression calls recorder() for its effect, so the listener is registered even if no
// test ever reads a count.
[[maybe_unused]] const bool g_installed = (recorder(), true);

}  // namespace

namespace testprobe {

int messageBoxCount() { return recorder().boxes; }
// Points into the recorder's own string, so the next box made with keys may invalidate it; copy
// the text to keep it.
const char* lastMessageBoxText() { return recorder().boxText.c_str(); }
const char* lastMessageBoxTitle() { return recorder().boxTitle.c_str(); }
bool answerLastConfirm(bool yes) {
    // The answer is taken out and the slot cleared before the call, so a confirmation raised by
    // the answer itself is kept for the next call. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    std::function<bool(bool)> answer = std::move(recorder().confirm);
    recorder().confirm = nullptr;
    // With no answer waiting, the left side is false and nothing is called; otherwise the result
    // is whatever the answer returned, so false can also come from a confirmation that did run.
    return answer && answer(yes);
}

int errorDisconnectCount() { return recorder().disconnects; }
const std::string& lastErrorDisconnectText() { return recorder().disconnectText; }
const std::string& lastErrorDisconnectTitle() { return recorder().disconnectTitle; }

int noticeBoxCount() { return recorder().notices; }
const std::string& lastNoticeBoxText() { return recorder().noticeText; }
float lastNoticeBoxSeconds() { return recorder().noticeSeconds; }

int actionLinkCount() { return recorder().links; }
int lastActionLink() { return recorder().lastLink; }

void setHttpHandleCreationFails(bool fails) { recorder().failHandles.store(fails); }

// Replaces the previous observer. Clear it before the locals it captures by reference go out of
// scope.
void onEventLogSent(std::function<void(const picojson::object&)> observer) {
    recorder().eventLogs = std::move(observer);
}
void onPlatformAnswer(std::function<void(const cKZResult&)> observer) {
    recorder().platformAnswers = std::move(observer);
}

int userInfoPopupCount() { return recorder().userInfos; }
const _USER_POP_INFO& lastUserInfoPopup() { return recorder().lastUserInfo; }
const _st_MailBoxReceviEffectInfo& lastMailboxEffect() { return recorder().lastMailboxEffect; }

const TutorialCalls& tutorialCalls() { return recorder().tutorials; }
const TutorialRuntimeCalls& tutorialRuntimeCalls() { return recorder().runtime; }

}  // namespace testprobe
