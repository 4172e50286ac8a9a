// @file The tutorial runtime: step coroutines, waits, control values, player actions and the overlay lookup.
#include "script/cScriptSystem.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/cProbe.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Director.h"
#include "host/render/Q7Log.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "script/CScriptMgr.h"
#include "script/LiveInstances.h"
#include "script/cLuaManager.h"
#include "script/cScriptLayer.h"
#include "script/cTutorialImagePopup.h"
#include "story/CStoryModeWorldMap.h"
#include "text/NodeHelpers.h"
#include "ui/cLayout.h"
#include "ui/cUiPopupLayer.h"
#include "text/RandomValue.h"
#include "text/cStringTable.h"

// Shared by all runtimes and left alone by Init; it is read when a box is shown, so a change
// affects only boxes shown afterwards.
std::string cScriptSystem::s_strTutorialUserName;

namespace {

/// The newest live runtime (not owned).
cScriptSystem* s_currentRuntime = nullptr;
// Passed to LiveInstances as a template argument: s_currentRuntime is assigned only here, so it
// follows the list of live runtimes.
void publishRuntime(cScriptSystem* runtime) { s_currentRuntime = runtime; }
using LiveRuntimes = LiveInstances<cScriptSystem, &publishRuntime>;

// CreateOutGameLayer adds the overlay under this tag, and the lookup and the release find it by
// the same tag.
constexpr int kOutGameLayerTag = 4;
constexpr int kOutGameLayerZOrder = 67108864;
constexpr int kSoundMessageClosed = 52;
constexpr int kSoundTalkClosed = 51;

/// Pauses the tutorial manager's node around the work, so its tick cannot run inside it.
template <class Work>
void wrapped(Work work) {
    // A nested call finds the manager already paused and leaves the resume to the outermost one;
    // otherwise the tick could restart while the outer work is still running. Without a manager
    // the work still runs.
    CScriptMgr* manager = CScriptMgr::getInstance();
    const bool wasPaused = manager && manager->isPaused();
    if (manager) manager->pause();
    work();
    if (manager && !wasPaused) manager->resume();
}

gfx::Node* currentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScene() : nullptr;
}

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

// Without a string table the key itself becomes the text, and a null key an empty text. With a
// table the key is passed on unchecked.
std::string tableText(const char* key) {
    cStringTable* texts = cSingleton<cStringTable>::getInstance();
    return texts ? std::string(texts->getText(key).c_str()) : std::string(key ? key : "");
}

}  // namespace

// A read-only alias of the file's pointer: other code sees every change of the current runtime but
// cannot assign it. It is null until a runtime has been published.
cScriptSystem* const& g_pScriptSystem = s_currentRuntime;

cScriptSystem::cScriptSystem() {
    LiveRuntimes::add(this);
    cProbe::tutorial(cProbe::TutorialCall::RuntimeMade);
}

// The script goes first, so whatever its teardown runs still finds this runtime in the live list.
cScriptSystem::~cScriptSystem() {
    m_pRegScript.reset();
    LiveRuntimes::remove(this);
}

// Resets everything a tutorial start relies on. The touch flag and the tick count are missing here
// because the calls that begin those waits set them. The nesting counters are missing too: a
// running step may get here through RegisterIS, and its depth must survive.
void cScriptSystem::Init() {
    ScriptClear();
    for (int& value : m_arrCtrl) value = 0;
    m_iTurnCount[0] = m_iTurnCount[1] = 0;
    m_iTurnPlayer = 0;
    m_bSAuto = false;
    m_iButtonClick = -1;
    ClearActionFlag();
    m_bProcessUpdate = false;
    m_stChanceCard.clear();
    m_bEnableDice = false;
    m_iCheckOutGameKind = 0;
    m_iArriveRgn = m_iTargetRgn = 0;
    m_iUserNum = 0;
    m_bFixedDelay = false;
    m_fFixedDelay = 0.0f;
}

// Drops the step and its waits but keeps control values, turn counts and action flags, which only
// Init resets. In the idle state Update does nothing.
void cScriptSystem::ScriptClear() {
    m_iState = kStateIdle;
    m_bDisableDrag = false;
    m_pRegScript.reset();
    m_bFixedDelay = false;
    m_fFixedDelay = 0.0f;
}

// Replaces the current step by the named script and runs it at once up to its first yield, inside
// this call. Returns false when the step is refused, cannot be created or fails to run.
bool cScriptSystem::RegisterCore(const char* name) {
    // Only an outermost registration starts a new budget. If step A registers B and then C, the
    // depth returns to 1 between them while the started count goes 1, 2, 3, so the second limit
    // also stops a long row of siblings.
    if (m_iNestedSteps == 0) m_iNestedStepsStarted = 0;
    if (m_iNestedSteps >= kMaxNestedSteps || m_iNestedStepsStarted >= kMaxStepsPerRegistration) {
        // A step that registers itself, or a ring of steps, before any wait would nest without end (and one
        // that registers several would start steps without number).
        Q7Log("cScriptSystem: step \"%s\" refused: %d registrations already run inside one another",
              name ? name : "", m_iNestedSteps);
        // Leaves before the state or the script is touched, so the step that made the refused call
        // stays registered.
        return false;
    }
    ++m_iNestedStepsStarted;
    cProbe::tutorial(cProbe::TutorialCall::StepRegistered, 0, 0, name);
    // Must come before RunFile: the script's first wait sets its own state while the file runs,
    // and setting kStateRun afterwards would cancel that wait.
    m_iState = kStateRun;
    m_pRegScript.reset();  // when it runs this call (its REG), it goes once the call returns
    cLuaManager* lua = cLuaManager::m_pSelfInstance;
    // By now the old step is released and the state is kStateRun, in which Update does nothing.
    if (!lua || !name) return false;
    std::snprintf(m_szRegScriptPath, sizeof(m_szRegScriptPath), "Script/%s", name);
    m_pRegScript = lua->CreateScript();
    cLuaScript* script = m_pRegScript.get();
    // RunFile checks the path (a refused name is logged there) and runs the chunk to its first yield.
    ++m_iNestedSteps;
    const bool ran = script->RunFile(m_szRegScriptPath, true);
    --m_iNestedSteps;
    if (ran) return true;
    // The failed script may itself have registered another step, which then sits in m_pRegScript.
    // The comparison keeps that newer step; the result is false all the same.
    if (m_pRegScript.get() == script) m_pRegScript.reset();
    return false;
}

// Starts from a cleared runtime, whereas RegisterCore keeps control values from step to step. The
// old step is gone even if the registration then fails.
bool cScriptSystem::RegisterIS(const char* name) {
    Init();
    return RegisterCore(name);
}

// Changes no state here; a waiting script goes on through SetState(kStateRun).
void cScriptSystem::ScriptWait() { cProbe::tutorial(cProbe::TutorialCall::ScriptWaited); }

void cScriptSystem::callOnChangeScene(int sceneId) {
    cLuaScript* script = m_pRegScript.get();
    if (!script) return;
    wrapped([script, sceneId] { script->CallFn("OnChangeScene", sceneId); });
}

// Goes to the manager's main script, not to the registered step that callOnChangeScene calls.
void cScriptSystem::NET_RESULT_OK() {
    CScriptMgr* manager = CScriptMgr::getInstance();
    cLuaScript* script = manager ? manager->getMainScript() : nullptr;
    if (!script) return;
    wrapped([script] { script->CallFn("NetResult", 1); });
}

// Polls the one wait that is active and resumes the script when it is over. A wait the script
// starts while resuming is first polled by the next Update.
void cScriptSystem::Update(int step, float dt) {
    (void)step;
    bool done = false;
    switch (m_iState) {
        case kStateMessage:
        case kStateTalk:
            done = updateMessage();
            break;
        case kStateDelay:
            done = m_bFixedDelay ? UpdateFixedDelay(dt) : UpdateDelay();
            break;
        case kStateProcess:
            done = ProcessUpdate();
            break;
        default:
            break;
    }
    // Kept last because the resumed script can register another step or start a new wait, both of
    // which change the members read above.
    if (done) SetState(kStateRun);
}

// --- waits ---

void cScriptSystem::SetState(int state) {
    // Set before Resume, since the script sets the state of its next wait while it runs. Clearing
    // the process mark first likewise lets the next process wait begin unmarked.
    m_iState = state;
    if (state != kStateRun) return;
    m_bProcessUpdate = false;
    if (m_pRegScript) m_pRegScript->Resume(0);
}

void cScriptSystem::SetDelay(int ticks) {
    m_bFixedDelay = false;
    m_iDelayTick = ticks;
    m_iState = kStateDelay;
}

void cScriptSystem::SetFixedDelay(float seconds) {
    m_bFixedDelay = true;
    m_fFixedDelay = seconds;
    m_iState = kStateDelay;
}

// Counts updates, not time. SetDelay(3) goes 3 to 2, 2 to 1, and ends on the third Update; zero or
// a negative count ends on the first.
bool cScriptSystem::UpdateDelay() {
    const bool over = m_iDelayTick <= 1;
    if (m_iDelayTick > std::numeric_limits<int>::min()) --m_iDelayTick;  // a script may ask for any count
    return over;
}

// Counts seconds down by the frame time: 0.1 with frames of 0.04 leaves 0.06, 0.02 and then -0.02,
// so it ends on the third. The overshoot is not carried into a later delay.
bool cScriptSystem::UpdateFixedDelay(float dt) {
    m_fFixedDelay -= dt;
    return m_fFixedDelay <= 0.0f;
}

void cScriptSystem::StopProcess() {
    cProbe::tutorial(cProbe::TutorialCall::ProcessStopped);
    // A stop outside a process wait is dropped, not kept for the next one. The script is not
    // resumed from inside this call.
    if (m_iState == kStateProcess) m_bProcessUpdate = true;
}

// --- control values and player actions ---

void cScriptSystem::setProcessRun(int value) {
    wrapped([this, value] { SetCtrl(kCtrlProcessRun, value); });
}

void cScriptSystem::CompleteActionType(int k) {
    // Brings any value into 0 to 255, so -1 becomes 255 and 256 becomes 0. Kinds from 32 up have
    // no bit of their own and change nothing, which also keeps the shift within the word.
    k = ((k % 256) + 256) % 256;
    if (k < 32) m_uActionFlag &= ~(1u << k);
}

// Returns 1 when the bit is clear, that is once the action is completed, and 0 while it is set.
// Kinds from 32 up read bit 31, so 40 answers the same as 31.
int cScriptSystem::CheckActionType(int k) const {
    k = ((k % 256) + 256) % 256;
    const int bit = k < 32 ? k : 31;
    return (m_uActionFlag & (1u << bit)) == 0 ? 1 : 0;
}

void cScriptSystem::setButtonClick(int button) {
    wrapped([this, button] { m_iButtonClick = button; });
}

void cScriptSystem::setTouch(bool touched) {
    wrapped([this, touched] {
        // A touch counts only while a box is waiting; one made earlier cannot close the next box.
        if (m_iState == kStateMessage || m_iState == kStateTalk) m_bTouch = touched;
    });
}

// Picks one of count values starting at base: base 5 and count 3 give 5 to 7. A count of 1 or less
// gives base itself.
int cScriptSystem::GetRand(int base, int count) const {
    if (count <= 1) return base;
    // The draw stops at the largest int: a base near the top with a long range stays a number of the range.
    const int64_t room = static_cast<int64_t>(std::numeric_limits<int>::max()) - base;
    // With base one below the largest int and count 10, room is 1, so last is 1 and not 9. The
    // 64-bit type is needed because the largest int minus a negative base does not fit an int.
    const int64_t last = std::min<int64_t>(static_cast<int64_t>(count) - 1, room);
    return static_cast<int>(base + RANDOM_VALUE::generate(0, last));
}

void cScriptSystem::InGameTurnStateUp(int kind) {
    if (kind != 0 && kind != 1) return;
    ++m_iTurnCount[kind];
    // The other index comes next: kind 0 gives 1 and kind 1 gives 0.
    m_iTurnPlayer = 1 - kind;
}

std::string cScriptSystem::replaceUserName(std::string text) {
    const std::string mark = kUserNameMark;
    // The search goes on behind the inserted name. Starting again at the same place would never
    // end if the name contained the mark.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + s_strTutorialUserName.size()))
        text.replace(at, mark.size(), s_strTutorialUserName);
    return text;
}

// --- messages and talk boxes ---

void cScriptSystem::showMessage(const gfx::Vec2& position, bool dim, const char* textKey, int anchor,
                                const char* spriteFile, const char* sceneName) {
    cScriptLayer* layer = getScriptLayer();
    // Without an overlay no wait is started, as there would be no box to touch.
    if (!layer) return;
    m_strMessage = replaceUserName(tableText(textKey));
    layer->showMessage(position, dim, anchor, m_strMessage.c_str(), spriteFile, sceneName);
    m_iState = kStateMessage;
    m_bTouch = false;
}

void cScriptSystem::showCharMessage(int side, const char* spriteFile, const char* sceneName, bool dim,
                                    const char* textKey, bool think, float delay) {
    // Works as showMessage does but waits in kStateTalk, which later selects the closing sound.
    // The delay goes to the overlay, where it holds back the touch hint.
    cScriptLayer* layer = getScriptLayer();
    if (!layer) return;
    m_strMessage = replaceUserName(tableText(textKey));
    layer->showCharTalk(side, spriteFile, sceneName, dim, m_strMessage.c_str(), think, delay);
    m_iState = kStateTalk;
    m_bTouch = false;
}

bool cScriptSystem::updateMessage() {
    // Stays true when the overlay is missing, so a box whose layer has been released ends its wait
    // instead of holding the script for good.
    bool touched = true;
    wrapped([this, &touched] {
        cScriptLayer* layer = getScriptLayer();
        if (!layer) return;
        touched = m_bTouch;
        if (!touched) return;
        m_bTouch = false;
        layer->hideMessage();
        // The state still names the kind of box here; Update moves it to kStateRun only after this
        // returns.
        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance())
            sound->PlaySE(m_iState == kStateMessage ? kSoundMessageClosed : kSoundTalkClosed, false);
    });
    return touched;
}

// --- the overlay ---

cScriptLayer* cScriptSystem::getScriptLayer() {
    // Looked up on every call and not cached, so a released overlay is not kept by pointer. The
    // in-game flag wins: without a game scene the result is null, with no fallback to the other
    // overlay.
    CScriptMgr* manager = CScriptMgr::getInstance();
    if (!manager) return nullptr;
    if (manager->GetUseInGameScript()) {
        CSceneGame* scene = gameScene();
        return scene ? dynamic_cast<cScriptLayer*>(scene->GetScriptLayer()) : nullptr;
    }
    return manager->GetUseOutGameScript() ? getOutGameScriptLayer() : nullptr;
}

cScriptLayer* cScriptSystem::getOutGameScriptLayer() {
    gfx::Node* scene = currentScene();
    return scene ? dynamic_cast<cScriptLayer*>(scene->getChildByTag(kOutGameLayerTag)) : nullptr;
}

void cScriptSystem::CreateOutGameLayer() {
    gfx::Node* scene = currentScene();
    // A child already holding the tag ends the call, so repeated calls do not stack overlays.
    if (!scene || scene->getChildByTag(kOutGameLayerTag)) return;
    if (cScriptLayer* layer = cScriptLayer::node()) scene->addChild(layer, kOutGameLayerZOrder, kOutGameLayerTag);
}

void cScriptSystem::ReleaseOutGameLayer() {
    if (gfx::Node* scene = currentScene()) scene->removeChildByTag(kOutGameLayerTag, true);
}

void cScriptSystem::ReleaseScriptLayer() {
    CScriptMgr* manager = CScriptMgr::getInstance();
    if (manager && manager->GetUseInGameScript()) {
        if (CSceneGame* scene = gameScene()) scene->ReleaseScriptLayer();
        // Returns even without a game scene, so in-game use never removes the overlay of the
        // current scene.
        return;
    }
    if (manager && manager->GetUseOutGameScript()) ReleaseOutGameLayer();
}

bool cScriptSystem::IsScriptLayer() const {
    CScriptMgr* manager = CScriptMgr::getInstance();
    if (!manager) return false;
    if (manager->GetUseInGameScript()) {
        CSceneGame* scene = gameScene();
        // Tests only that the scene holds a layer; getScriptLayer also requires it to be a
        // cScriptLayer.
        return scene && scene->GetScriptLayer();
    }
    return manager->GetUseOutGameScript() && getOutGameScriptLayer();
}


// --- overlay forwarders ---

namespace {

template <class Call>
void onOverlay(Call call) {
    // Without an overlay the command is dropped silently. The call runs before this returns, which
    // is why the forwarders may capture their arguments by reference.
    if (cScriptLayer* layer = cScriptSystem::getScriptLayer()) call(layer);
}

}  // namespace

// Switches the touch window on over the whole window, so touches pass through it.
void cScriptSystem::startTouchScreen() {
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    onOverlay([&window](cScriptLayer* l) { l->setTouchRect(true, gfx::Rect(0, 0, window.width, window.height), 2); });
}
void cScriptSystem::startTouchRect(const gfx::Rect& rect, int anchor) {
    onOverlay([&](cScriptLayer* l) { l->setTouchRect(true, rect, anchor); });
}
// Same switch with a zero-sized rectangle, which leaves no area for touches to pass. endTouchRect
// sends that rectangle too, but with the window off, so touches pass again.
void cScriptSystem::startTouchLock() {
    onOverlay([](cScriptLayer* l) { l->setTouchRect(true, gfx::Rect(0, 0, 0, 0), 2); });
}
void cScriptSystem::endTouchRect() {
    onOverlay([](cScriptLayer* l) { l->setTouchRect(false, gfx::Rect(0, 0, 0, 0), 2); });
}
void cScriptSystem::showBlackBG(int fadeMs) { showColorBG(gfx::Color4B(0, 0, 0, 180), fadeMs); }
void cScriptSystem::showColorBG(const gfx::Color4B& color, int fadeMs) {
    onOverlay([&](cScriptLayer* l) { l->showColorBG(color, fadeMs); });
}
void cScriptSystem::hideColorBG() {
    onOverlay([](cScriptLayer* l) { l->hideColorBG(); });
}
// Any value but kKeepCharacter removes the character along with the box.
void cScriptSystem::hideTalkChar() {
    onOverlay([](cScriptLayer* l) { l->hideCharTalk(0); });
}
void cScriptSystem::showExitButton(int flag, const char* captionKey, float raise) {
    onOverlay([&](cScriptLayer* l) { l->showExitButton(flag, captionKey, raise); });
}
void cScriptSystem::hideExitButton() {
    onOverlay([](cScriptLayer* l) { l->hideExitButton(); });
}
void cScriptSystem::showLanguageButton() {
    onOverlay([](cScriptLayer* l) { l->showLanguageButton(); });
}
void cScriptSystem::hideLanguageButton() {
    onOverlay([](cScriptLayer* l) { l->hideLanguageButton(); });
}
void cScriptSystem::loadQ7Sprite(const char* file) {
    onOverlay([file](cScriptLayer* l) { l->loadQ7Sprite(file); });
}
void cScriptSystem::setTutorialRewardPopup(bool show, bool withReward, const char* textKey, const char* secondText) {
    onOverlay([&](cScriptLayer* l) {
        if (show) l->showTutorialNoticePopup(withReward, textKey, secondText);
        else l->hideTutorialNoticePopup();
    });
}
void cScriptSystem::showTutorialRewardPopup() {
    onOverlay([](cScriptLayer* l) { l->showTutorialRewardPopup(); });
}
void cScriptSystem::setSkipMessageBoxString(const char* titleKey, const char* rewardKey, const char* noRewardKey,
                                            bool skip) {
    onOverlay([&](cScriptLayer* l) { l->setSkipMessageBoxString(titleKey, rewardKey, noRewardKey, skip); });
}

// --- other scene operations ---

void cScriptSystem::setRemainTouchRect(const gfx::Rect& rect, int anchor, float seconds) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!popups) return;
    CScriptRemainTouchLayer* layer = CScriptRemainTouchLayer::node();
    if (!layer) return;
    gfx::Rect moved = rect;
    // Only the origin moves with the anchor; the size stays as given. The caller's rectangle is
    // const, hence the copy.
    moved.origin = moved.origin + cLayout::calOffsetForDesignToDevice(cLayout::verticalAnchorOf(anchor));
    layer->setRect(moved);
    // Added without a tag, so a second call does not replace the first: while both layers live, a
    // touch must lie inside both rectangles to pass.
    popups->addChild(layer);
    AddActionEndDestoryByDelay(layer, seconds);
}

void cScriptSystem::ShowImagePopup(int imageId, int tutorialUID) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* scene = scenes ? scenes->getCurScene() : nullptr;
    gfx::Node* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!scene || !popups) return;
    cTutorialImagePopup* popup = create_func<cTutorialImagePopup>::create(imageId, tutorialUID);
    if (!popup) return;
    // The old popup is removed only once the new one exists, so a failed creation leaves it
    // standing. Both parents are searched, which keeps a single popup under this tag.
    scene->removeChildByTag(cTutorialImagePopup::kTag, true);
    popups->removeChildByTag(cTutorialImagePopup::kTag, true);
    popups->addChild(popup, 0, cTutorialImagePopup::kTag);
}

void cScriptSystem::HudScale(bool on, float duration, float x, float y, float scaleX, float scaleY, int anchor) const {
    // Needs both the overlay and a board; otherwise the call has no effect.
    if (!IsScriptLayer() || !g_pObjBoard) return;
    if (CUIHud* hud = g_pObjBoard->getHud(0)) hud->SetHudScaleEffect(on, duration, x, y, scaleX, scaleY, anchor);
}

void cScriptSystem::WindowClose() {
    if (g_pObjBoard) g_pObjBoard->BOARD_BACKGROUND_DELETE(0, nullptr, 6, true);
}

void cScriptSystem::StoryModeWorldMapMoveEsp(int episode) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes) return;
    // The episode is used only when the world map is already the current scene; from any other
    // scene the call just changes to it.
    if (auto* map = dynamic_cast<CStoryModeWorldMap*>(scenes->getCurScene())) {
        map->DotoMoveTutoEsp(episode);
        return;
    }
    scenes->ChangeScene(SCENE_STORYMODE, false);
}
