// @file The tutorial manager's report queue, its stored copy, the running tutorial's report and the lobby buttons.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/cGlobal.h"
#include "core/cProbe.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/engine/Actions.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Base64.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "script/CScriptMgrRecord.h"
#include "script/cLuaManager.h"
#include "script/cScriptSystem.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"

namespace {

// Queues tutorial reports in memory, keeps a per-user copy as base64 text in the settings, and
// hands them to cNet as packed integers. Registering and removing entries changes only the memory,
// so saveRegSendTutorialList must run for a change to outlast the process. At start-up
// initClearTutorialList chains loading, pruning and sending. The lobby button states share the
// same played-tutorial data: they are computed in one step and applied to the controls in another.
constexpr int kMaxLoadedValues = 1024;
// Caps how many decoded values loading looks at; being below kMaxLoadedValues, it also keeps the
// one-past-the-end slot read there inside the array.
constexpr int kMaxExamined = 512;
// Exclusive upper bound of a stored value: the largest one saved is 999 * 2 + 1 = 1999.
constexpr int kReportLimit = 2000;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cDataFileManager* data() { return cSingleton<cDataFileManager>::getInstance(); }



// Gives 0 when there is no global object or player, so saving and loading then share the key
// "reg_ti0".
int64_t myUserUid() {
    cGlobal* g = global();
    const cPlayer* me = g ? g->GetMyPlayerInfo() : nullptr;
    return me ? me->getUserUid() : 0;
}

}  // namespace

std::string CScriptMgr::regSendKey(int64_t userUid) {
    char key[48];
    std::snprintf(key, sizeof key, "reg_ti%lld", static_cast<long long>(userUid));
    return key;
}

// Keeps one entry per UID and ignores negative UIDs, though the probe still sees them.
void CScriptMgr::RegSendTotorial(int uid, bool completed) {
    cProbe::tutorial(cProbe::TutorialCall::ReportQueued, uid, completed ? 1 : 0);
    if (uid < 0) return;
    for (sendTutorialItem& item : m_vecRegSendTutorial)
        if (item.uid == uid) {
            // The flag only ever rises: a later report with completed false cannot undo a
            // completion already queued.
            if (completed) item.completed = true;
            return;
        }
    m_vecRegSendTutorial.push_back({uid, completed});
}

// Erases every entry with this UID, since a loaded list is not checked for duplicates.
void CScriptMgr::onRemoveRegSendTutorial(int uid) {
    m_vecRegSendTutorial.erase(std::remove_if(m_vecRegSendTutorial.begin(), m_vecRegSendTutorial.end(),
                                              [uid](const sendTutorialItem& item) { return item.uid == uid; }),
                               m_vecRegSendTutorial.end());
}

void CScriptMgr::onRemoveAlreadlySendListFromRegSendTutorial() {
    cGlobal* g = global();
    if (!g) return;
    m_vecRegSendTutorial.erase(std::remove_if(m_vecRegSendTutorial.begin(), m_vecRegSendTutorial.end(),
                                              [g](const sendTutorialItem& item) { return g->isPlayedTutorial(item.uid); }),
                               m_vecRegSendTutorial.end());
}

bool CScriptMgr::isPlayedTutorialInRegList(int uid) const {
    return std::any_of(m_vecRegSendTutorial.begin(), m_vecRegSendTutorial.end(),
                       [uid](const sendTutorialItem& item) { return item.uid == uid; });
}

// Writes each entry as four little-endian bytes and stops at 64 entries; later ones stay in memory
// but are not stored.
void CScriptMgr::saveRegSendTutorialList() {
    cProbe::tutorial(cProbe::TutorialCall::ReportListSaved);
    std::vector<unsigned char> bytes;
    for (const sendTutorialItem& item : m_vecRegSendTutorial) {
        if (item.uid < 0 || item.uid > 999) continue;
        if (static_cast<int>(bytes.size()) >= kMaxStoredValues * 4) break;
        // For example, UID 301 completed gives 603, stored as the bytes 5B 02 00 00.
        const uint32_t value = static_cast<uint32_t>(item.uid * 2 + (item.completed ? 1 : 0));
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
    std::string text;
    if (!bytes.empty()) {
        std::vector<char> out(bytes.size() * 2 + 8);
        const int n = base64encode(bytes.data(), static_cast<int>(bytes.size()), out.data(), static_cast<int>(out.size()));
        if (n > 0) text.assign(out.data(), static_cast<size_t>(n));
    }
    // An empty queue is written too, as empty text, so reports stored earlier do not come back at
    // the next load.
    gfx::UserDefault::getInstance()->setStringForKey(regSendKey(myUserUid()).c_str(), text);
}

// Replaces the queue in memory, so entries not saved before this call are dropped, even when
// nothing is stored or decoding fails.
void CScriptMgr::loadRegSendTutorialList() {
    m_vecRegSendTutorial.clear();
    const std::string text = gfx::UserDefault::getInstance()->getStringForKey(regSendKey(myUserUid()).c_str());
    if (text.empty()) return;
    std::vector<int32_t> values(kMaxLoadedValues, -1);
    std::vector<unsigned char> bytes(kMaxLoadedValues * 4);
    const int n = base64decode(text.data(), static_cast<int>(text.size()), bytes.data(), static_cast<int>(bytes.size()));
    if (n <= 0) return;
    for (int i = 0; i + 4 <= n; i += 4)
        values[static_cast<size_t>(i / 4)] = static_cast<int32_t>(
            static_cast<uint32_t>(bytes[i]) | static_cast<uint32_t>(bytes[i + 1]) << 8 |
            static_cast<uint32_t>(bytes[i + 2]) << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24);
    // The extra slot past the decoded values still holds -1 from the fill, as does one left by a
    // trailing partial group, and the range check below discards it.
    const int examined = std::min(n / 4 + 1, kMaxExamined);
    for (int i = 0; i < examined; ++i) {
        const int32_t v = values[static_cast<size_t>(i)];
        // Reverses the packing: 603 becomes UID 301 with completed true.
        if (v >= 0 && v < kReportLimit) m_vecRegSendTutorial.push_back({v / 2, (v & 1) != 0});
    }
}

// Sends at most kBatchSize values from the front of the queue and removes nothing; entries leave
// through the onRemove methods, which lets later ones move into the next batch.
void CScriptMgr::sendRegTutorialList() {
    cProbe::tutorial(cProbe::TutorialCall::ReportListSent);
    if (m_vecRegSendTutorial.empty()) return;
    std::vector<int> values;
    for (const sendTutorialItem& item : m_vecRegSendTutorial) {
        if (static_cast<int>(values.size()) == kBatchSize) break;
        // The flag is the inverse of the stored one: here 1 means not completed, so UID 301
        // completed goes out as 602 although it is stored as 603.
        tutorial_record::appendReported(values, item.uid, item.completed ? 0 : 1);
    }
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_SUCCESS_PLAY_TUTORIAL(values, false);
}

// The order matters: loading overwrites the queue, pruning then drops what the player data already
// counts as played, and only the remainder is sent.
void CScriptMgr::initClearTutorialList() {
    cProbe::tutorial(cProbe::TutorialCall::ClearListInitialised);
    m_iReserveExchangeID = -1;
    m_iReportFailCount = 0;
    checkEnableRetryTutorialList();
    loadRegSendTutorialList();
    onRemoveAlreadlySendListFromRegSendTutorial();
    sendRegTutorialList();
}

void CScriptMgr::onClearScriptIndex(int uid) {
    cProbe::tutorial(cProbe::TutorialCall::ScriptIndexCleared, uid);
    // This runs whether or not a script is active; a UID in the range that has no button state
    // changes nothing.
    if (uid >= 300 && uid <= 399) setLobbyButtonControl(uid, true, true);
    if (m_pMainScript && uid == m_iPlayingTutorialUID) {
        // The runtime is told of the result only when the cleared UID is the one being played, so
        // a result for another queued report does not reach the running script.
        if (cScriptSystem* runtime = getScriptSystem()) runtime->NET_RESULT_OK();
        checkEnableRetryTutorialList();
    }
}

// Sets the flag when at least one type 1 record is still open to the player: not played, not
// negative in UID or display order, and within the player's level. Without table data or the
// global object it stays false.
void CScriptMgr::checkEnableRetryTutorialList() {
    m_bEnableRetryTutorial = false;
    cDataFileManager* files = data();
    cGlobal* g = global();
    if (!files || !g) return;
    std::vector<const TutorialRewardInfo*> records;
    files->getTutorialListWithTypeAll(1, records);
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    const int level = g->GetMyLevel();
    for (const TutorialRewardInfo* r : records) {
        if (!r) continue;
        // With no localize manager, records count as available instead of being filtered out.
        const bool regional = !localize || localize->getFuncStateMapKind(r->mapIndex) != 0;
        if (regional && r->tutorialUID >= 0 && g->getPlayedTutorialFlag(r->tutorialUID) != 1 &&
            r->displayOrder >= 0 && r->nMinLv <= level) {
            m_bEnableRetryTutorial = true;
            return;
        }
    }
}

// Reports the playing tutorial together with others that its outcome settles. Without a record for
// it, only its own value is sent.
void CScriptMgr::sendResult(bool skipped, const char* uidList) {
    cProbe::tutorial(cProbe::TutorialCall::ResultSent, 0, skipped ? 1 : 0, uidList);
    std::vector<int> values;
    cDataFileManager* files = data();
    if (const TutorialRewardInfo* record = files ? files->getTutorialInfo(m_iPlayingTutorialUID) : nullptr) {
        std::vector<int> extra;
        // For a skipped type 16 tutorial the further UIDs come from the record itself: its
        // nickname and scene name fields are read as ";"-separated numbers. The script's uidList
        // is used only when the tutorial was not skipped.
        if (skipped && record->tutorialType == 16) {
            tutorial_record::appendSplit(tutorial_record::npcNickName(*record), extra);
            tutorial_record::appendSplit(tutorial_record::sceneName(*record), extra);
        } else if (!skipped && uidList && std::strlen(uidList) > 1) {
            tutorial_record::appendSplit(uidList, extra);
        }
        // The further UIDs carry flag 1 even when the tutorial was finished: finishing 160 with
        // "161;162" sends 323, 325 and then 320.
        for (int uid : extra) tutorial_record::appendReported(values, uid, 1);
        if (record->tutorialType == 18 && record->mapIndex > 19)
            if (cSceneManager* manager = cSingleton<cSceneManager>::getInstance())
                if (cSceneBase* scene = manager->getCurScene())
                    scene->runAction(gfx::CallFunc::create([] { CScriptMgr::_removeAllPopup(); }));
    }
    tutorial_record::appendReported(values, m_iPlayingTutorialUID, skipped ? 1 : 0);
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_SUCCESS_PLAY_TUTORIAL(values, true);
}

// --- lobby buttons ---

void CScriptMgr::resetLobbyButtonControlState(int level) {
    cProbe::tutorial(cProbe::TutorialCall::LobbyButtonsReset, level);
    cDataFileManager* files = data();
    // The states are built from the type 19 records once, while the list is empty; later calls
    // only recompute the enabled flags. The record's display order serves as the opening level.
    if (m_vecLobbyButtonState.empty() && files) {
        std::vector<const TutorialRewardInfo*> records;
        files->getTutorialListWithTypeAll(19, records);
        for (const TutorialRewardInfo* r : records) {
            if (!r) continue;
            objectLobbyButtonState state;
            state.tutorialUID = r->tutorialUID;
            state.openLevel = r->displayOrder;
            state.controlName = tutorial_record::sceneName(*r);
            state.effectScene = tutorial_record::scriptFile(*r);
            m_vecLobbyButtonState.push_back(state);
        }
    }
    cGlobal* g = global();
    // A negative level asks for the player's own level.
    if (level < 0) level = g ? g->GetMyLevel() : 0;
    // An opening level below 1 never unlocks by level, only by having played the tutorial; with
    // opening level 10, level 12 is enough. Controls are not touched here.
    for (objectLobbyButtonState& state : m_vecLobbyButtonState)
        state.enabled = (g && g->isPlayedTutorialWithRegMessage(state.tutorialUID)) ||
                        (state.openLevel >= 1 && level >= state.openLevel);
}

// Stores the flag in the first state with this UID and applies it at once only while scene 4 is
// current; otherwise it waits for updateLobbyButtonControl.
void CScriptMgr::setLobbyButtonControl(int uid, bool enabled, bool animate) {
    if (enabled) cProbe::tutorial(cProbe::TutorialCall::LobbyButtonUnlocked, uid);
    for (objectLobbyButtonState& state : m_vecLobbyButtonState) {
        if (state.tutorialUID != uid) continue;
        state.enabled = enabled;
        cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
        if (manager && static_cast<int>(manager->getCurSceneID()) == 4)
            if (cSceneBase* lobby = manager->getCurScene()) state.visible(lobby, enabled, animate);
        return;
    }
}

void CScriptMgr::updateLobbyButtonControl(gfx::Node* layer) {
    for (const objectLobbyButtonState& state : m_vecLobbyButtonState) state.visible(layer, state.enabled, true);
}

// Tells whether a state manages this control name, not whether the button is enabled.
bool CScriptMgr::checkLobbyButtonControl(const std::string& controlName) const {
    return std::any_of(m_vecLobbyButtonState.begin(), m_vecLobbyButtonState.end(),
                       [&controlName](const objectLobbyButtonState& s) { return s.controlName == controlName; });
}

void objectLobbyButtonState::visible(gfx::Node* layer, bool show, bool animate) const {
    gfx::Node* control = layer ? layer->getChildByName(controlName) : nullptr;
    if (!control) return;
    if (!show) {
        control->setVisible(false);
        return;
    }
    // A control already showing is left alone, so repeated updates do not start the delayed
    // appearance again.
    if (control->isVisible()) return;
    if (!animate) {
        control->setVisible(true);
        return;
    }
    // The control stays hidden for half a second before Show runs, so isVisible is still false
    // right after this call.
    control->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f), gfx::Show::create()));
}
