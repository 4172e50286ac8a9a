// @file The tutorial runtime: the step coroutine and its waits, control values, player actions, the overlay
// forwarders and the scripted board server of the in-game tutorial.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/Node.h"
#include "host/engine/Types.h"
#include "rules/stSTRUCT_INFO.h"
#include "script/cLuaManager.h"

struct defaulTel;
class CMessengerObject;
class cScriptLayer;

/// The chance card being acted out on the scripted board.
struct stChanceCard {
    int32_t player = -1;   ///< -1 none
    int32_t kind = -1;     ///< -1 none
    int32_t step = 0;      ///< 5 while the end of the player's move is awaited
    int64_t amount = -1;   ///< -1 none (a tax, or the block taken over)
    bool done = false;     ///< the awaited move ended
    void clear() { *this = stChanceCard(); }
};

/// The runtime of the running tutorial, reached through `g_pScriptSystem` (set by its constructor, cleared by
/// its destructor; a view, not an owner). The tutorial manager owns the one it made and ticks it every 0.033 s.
///
/// Wait states (`getState`): 0 idle, 1 running, 2 message box, 3 talk box, 4 delay, 5 board process. A step
/// coroutine that called a waiting module function is resumed (with 0) on the first tick whose check ends the
/// wait; `SetState(1)` resumes it at once.
///
/// Points of attention:
/// - It owns the step coroutine; a replaced one that is running the call that replaced it goes when that call
///   returns.
/// - Step names are relative names inside "Script/" (no leading '/', no "..", no ':'): another is refused with a
///   log line.
/// - The calls tests observe are reported through the test probe (`cProbe::tutorial`).
/// - `DELAY` counts ticks; `FIXED_DELAY` sums the ticks' times (seconds).
/// - The operations marked "wrapped" pause the tutorial manager's node while they work.
/// - Main thread only.
class cScriptSystem : public gfx::Node {
public:
    static const int kCtrlCount = 350;
    /// The control value that `setProcessRun` stores.
    static const int kCtrlProcessRun = 250;
    /// Set to 1 when a structure was placed for free.
    static const int kCtrlFreeStructure = 200;
    /// Cleared when dice are thrown.
    static const int kCtrlDiceThrown = 300;
    static const int kPathSize = 260;
    /// Step registrations that may run inside one another (a step registering before its first wait).
    static constexpr int kMaxNestedSteps = 8;
    /// Step registrations that one outermost registration may start in all (steps registering several).
    static constexpr int kMaxStepsPerRegistration = 64;
    enum { kStateIdle = 0, kStateRun = 1, kStateMessage = 2, kStateTalk = 3, kStateDelay = 4, kStateProcess = 5 };
    static constexpr const char* kUserNameMark = "##TUTORIAL_USER_NAME##";

    cScriptSystem();
    ~cScriptSystem() override;

    // --- virtual operations added, in slot order ---
    virtual int getUserNum() { return m_iUserNum; }
    virtual void setUserNum(int userNum) { m_iUserNum = userNum; }
    virtual stSTRUCT_CELL getChangeStructCell() { return m_stChangeStructCell; }
    /// The structures the player chose in the build popup while the overlay is shown.
    virtual void setChangeStructCell(stSTRUCT_CELL cell) { m_stChangeStructCell = cell; }
    /// Empties the runtime between tutorials (steps, controls, actions, chance card, delays).
    virtual void Init();

    // --- lifecycle and step scripts ---
    /// State 0, drag enabled, the step coroutines destroyed, the timed delay off.
    void ScriptClear();
    /// Drops the current step coroutine and runs "Script/<name>" in a new one; false when it is missing, does not
    /// compile or the name is refused (no step coroutine then).
    bool RegisterCore(const char* name);
    /// `Init`, then `RegisterCore`.
    bool RegisterIS(const char* name);
    /// Called when the game scene pauses: the step coroutine already waits between ticks, so only a running one
    /// would be suspended; counted.
    void ScriptWait();
    /// Nothing to do: the coroutine goes on by its own next step.
    void ScriptResume() {}
    /// The step script's "OnChangeScene" with the shown scene's id (wrapped).
    void callOnChangeScene(int sceneId);
    /// The main script's "NetResult" (1) while a tutorial script runs (wrapped).
    void NET_RESULT_OK();
    /// The tick: checks the wait of the state and resumes the step when it ended.
    void Update(int step, float dt);
    cLuaScript* getStepScript() const { return m_pRegScript.get(); }
    const char* getStepScriptPath() const { return m_szRegScriptPath; }

    // --- waits ---
    /// Stores the state; state 1 also resumes the step coroutine and clears the process flag.
    void SetState(int state);
    int getState() const { return m_iState; }
    void SetDelay(int ticks);
    void SetFixedDelay(float seconds);
    /// True when the counted delay has run out (1 or less left); counts one tick down.
    bool UpdateDelay();
    /// True when the timed delay has run out after taking dt off.
    bool UpdateFixedDelay(float dt);
    bool ProcessUpdate() const { return m_bProcessUpdate; }
    /// The board finished the awaited process: ends a state-5 wait.
    void StopProcess();

    // --- control values and player actions ---
    /// Value n for 0 <= n < 350, else 0.
    int GetCtrl(int n) const { return n >= 0 && n < kCtrlCount ? m_arrCtrl[n] : 0; }
    /// Stores the value for 0 <= n < 350; other n are ignored.
    void SetCtrl(int n, int value) {
        if (n >= 0 && n < kCtrlCount) m_arrCtrl[n] = value;
    }
    void setProcessRun(int value);
    int getProcessRun() const { return GetCtrl(kCtrlProcessRun); }
    void SetActionFlag(unsigned int mask) { m_uActionFlag |= mask; }
    void ClearActionFlag() { m_uActionFlag = 0; }
    /// k modulo 256; below 32 clears bit k; 32 to 255 clear nothing.
    void CompleteActionType(int k);
    void completeAction(int k) { CompleteActionType(k); }
    /// k modulo 256; 1 when bit k (bit 31 for 32 to 255) is clear, else 0.
    int CheckActionType(int k) const;
    unsigned int getActionFlag() const { return m_uActionFlag; }
    /// Records the button (or board answer) for the script (wrapped).
    void setButtonClick(int button);
    int getButtonClick() const { return m_iButtonClick; }
    /// Stores the touch of a message or talk box only while one is awaited (states 2 and 3; wrapped).
    void setTouch(bool touched);
    bool getTouch() const { return m_bTouch; }
    void setSAuto(bool on) { m_bSAuto = on; }
    bool getSAuto() const { return m_bSAuto; }
    void InGameTurnStateUp(int kind);
    int GetGameTurnState(int kind) const { return kind == 0 || kind == 1 ? m_iTurnCount[kind] : 0; }
    int getTurnPlayer() const { return m_iTurnPlayer; }
    const stChanceCard& GetChanceCardInfo() const { return m_stChanceCard; }
    stChanceCard& chanceCard() { return m_stChanceCard; }
    /// base plus a uniform random integer from 0 to count - 1 (base for a count of 1 or less).
    int GetRand(int base, int count) const;
    bool getEnableDice() const { return m_bEnableDice; }
    void setEnableDice(bool enable) { m_bEnableDice = enable; }
    void SetCheckOutGameKind(int kind) { m_iCheckOutGameKind = kind; }
    bool GetCheckOutGameKind(int kind) const { return m_iCheckOutGameKind == kind; }
    int getArriveRgn() const { return m_iArriveRgn; }
    void setArriveRgn(int block) { m_iArriveRgn = block; }
    int getTargetRgn() const { return m_iTargetRgn; }
    void setTargetRgn(int block) { m_iTargetRgn = block; }
    bool getIngameDragLock() const { return m_bDisableDrag; }
    void setIngameDragLock(bool locked) { m_bDisableDrag = locked; }
    /// The script gates the board's dice buttons: the same flag as `getEnableDice` ("ENABLE_DICE" sets it, a
    /// thrown dice clears it).
    bool getControlMode() const { return m_bEnableDice; }
    void setControlMode(bool on) { m_bEnableDice = on; }
    /// The name written in place of "##TUTORIAL_USER_NAME##".
    static void setTutorialUserName(const std::string& name) { s_strTutorialUserName = name; }
    /// Every "##TUTORIAL_USER_NAME##" of the text replaced by the tutorial user name.
    static std::string replaceUserName(std::string text);

    // --- messages and talk boxes ---
    void showMessage(const gfx::Vec2& position, bool dim, const char* textKey, int anchor, const char* spriteFile,
                     const char* sceneName);
    void showCharMessage(int side, const char* spriteFile, const char* sceneName, bool dim, const char* textKey,
                         bool think, float delay);
    /// Ends a box wait once the box was touched (hides it, plays its sound); true without an overlay.
    bool updateMessage();
    const std::string& getMessage() const { return m_strMessage; }

    // --- the overlay ---
    /// The overlay of the running tutorial: the game scene's in game, the current scene's tag 4 out of game.
    static cScriptLayer* getScriptLayer();
    static cScriptLayer* getOutGameScriptLayer();
    static void CreateOutGameLayer();
    static void ReleaseOutGameLayer();
    static void ReleaseScriptLayer();
    /// The overlay exists (the scripted server answers instead of the game server).
    bool IsScriptLayer() const;

    // --- overlay forwarders (nothing without an overlay) ---
    static void startTouchScreen();
    static void startTouchRect(const gfx::Rect& rect, int anchor);
    /// Every touch is swallowed.
    static void startTouchLock();
    /// Every touch passes.
    static void endTouchRect();
    static void showBlackBG(int fadeMs);
    static void showColorBG(const gfx::Color4B& color, int fadeMs);
    static void hideColorBG();
    static void hideTalkChar();
    static void showExitButton(int flag, const char* captionKey, float raise);
    static void hideExitButton();
    static void showLanguageButton();
    static void hideLanguageButton();
    static void loadQ7Sprite(const char* file);
    static void setTutorialRewardPopup(bool show, bool withReward, const char* textKey, const char* secondText);
    static void showTutorialRewardPopup();
    static void setSkipMessageBoxString(const char* titleKey, const char* rewardKey, const char* noRewardKey, bool skip);

    // --- other scene operations ---
    /// A layer on the current scene's popup layer that lets touches through the rectangle only, for `seconds`.
    static void setRemainTouchRect(const gfx::Rect& rect, int anchor, float seconds);
    /// The image popup of the id at tag 534 of the current scene's popup layer (nothing when it cannot be built).
    static void ShowImagePopup(int imageId, int tutorialUID);
    /// The board's HUD scale effect while the overlay exists.
    void HudScale(bool on, float duration, float x, float y, float scaleX, float scaleY, int anchor) const;
    /// Closes the board's background window.
    static void WindowClose();
    /// The story world map moves to the episode when it is shown; otherwise a change to it is asked for.
    static void StoryModeWorldMapMoveEsp(int episode);

    // --- the scripted board server (in-game tutorial) ---
    // The answers are built as the game server's records and handed at once, on the caller's stack, to the game
    // scene's receive handler; nothing is queued or sent. "player" is 0 for the user, 1 for the scripted opponent.
    /// Hands `length` bytes of body to the game scene's receive handler as message `id`, with its header;
    /// nothing without a game scene.
    static void feedGameScene(int id, const void* body, int length);
    template <class Record>
    static void feedGameScene(int id, const Record& record) {
        feedGameScene(id, &record, static_cast<int>(sizeof(Record)));
    }
    /// The player's requests (telegrams 1000 to 1023); always 1.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender, CMessengerObject* receiver);
    /// A block tap with the board's selection mode.
    void clickBlock(CMessengerObject* block, int mode, int blockIndex);
    /// The server's reaction to a token stopping on a block, by the block's kind.
    void ProcessBoardBlock(int player, int block);
    /// Ends the scripted game: the telegram queue, the scene's popup groups and the overlay go; `Init`.
    void GAME_OVER();
    /// The dice gauge from the dice button's animation progress (0 to 1).
    static int dicePercent(float progress);

    void DECISION_PLAY_TURN(int player);
    void TURN_CHANGED(int player, int timeLeft, int turnsLeft);
    void DICE_THROW(int ignored, int firstDie, int secondDie, int player, int gauge);
    void PLAYER_MOVE(int player, int destination, int moveType, int gate, bool reverse);
    void BOKBULBOK_CARD_OPEN(int player, int card, int target, int position);
    void ISLAND_PAYKIND(int player, int kind, int value, int block);
    void ISLAND_CHARGE_CHOOSE(int player, int paidKind, int ignored);
    void FINISH_WARNNING(int player, int block);
    void TAKE_OVER_ASK(int player);
    bool IS_STRUCT(int owner, int block, int position) const;
    /// A negative block means the block held in the chance card's amount (nothing while it is unset).
    void START_STRUCT(int player, int block);
    void CHANGE_STRUCT_BUILD(int owner, int block, int upTo);
    void RGN_CHANGED(int player, int block, int tollCount, bool owned);
    void CREATE_FESTIVAL(int a, int b, int c);
    void CHANGE_STRUCT_ASK(int player, int block, int upTo);
    void DOTOTAX(int player);
    /// One 22022: the payer's money is never taken below 0.
    void MONEY_STATE(int payer, int reason, int64_t amount, int ignored, int receiver);
    void SCRIPT_MONEY_STATE(int payer, int block, int reason, int receiver);
    void WITHDRAW_MONEY(int player, int64_t amount, int kind);
    void WITHDRAW(int player);
    void RETURN_CHANCECARD(int player, int kind, int ignored);
    void TAKE_OVER_OK(int player, int block);
    void Bankruptcy(int player);
    /// The price of the structure's built positions in the column (0 building, 1 money state 6, 2 toll, 3 take-over),
    /// each less its rate; the saved amounts added to the discount.
    int64_t GetRealConPrice(int seatNum, int block, const stSTRUCT_INFO* structure, int64_t* discount, double rate,
                            bool firstOnly, int column) const;

    /// The ticks the counted delay lasts (at least one).
    int getDelayTicksForTest() const { return m_iDelayTick < 1 ? 1 : m_iDelayTick; }
    float getFixedDelayForTest() const { return m_fFixedDelay; }

private:
    /// The answer to one of the player's requests, by its telegram id.
    struct Request;

    /// The step coroutine's function with one number (wrapped; nothing without a step).
    void callStep(const char* function, int value);
    /// Posts a copy of a dice telegram again after the running delay.
    void repost(defaulTel* telegram, int messageId, CMessengerObject* sender, CMessengerObject* receiver);
    /// 1005: the chosen structures built on the block and paid.
    void answerBuild(int block);
    /// 1008, 1009, 1010 and 1022: the choice answered when it is the expected block (or any).
    void answerBlockChoice(int messageId, int block, CMessengerObject* sender);
    /// The player's tax: total estate x tax rate (the estate in `estate` when given).
    int64_t taxOf(int player, int64_t* estate) const;

    static std::string s_strTutorialUserName;

    cLuaScriptPtr m_pRegScript;               ///< the current step coroutine, or none
    char m_szRegScriptPath[kPathSize] = {};   ///< "Script/" and the registered name
    int m_iNestedSteps = 0;                   ///< registrations running now, one inside the other
    int m_iNestedStepsStarted = 0;            ///< registrations started inside the outermost one running
    std::string m_strMessage;                 ///< the last message or talk text
    stChanceCard m_stChanceCard;              ///< the chance card being acted out
    int m_iState = kStateIdle;                ///< the wait state
    int m_arrCtrl[kCtrlCount] = {};           ///< control values
    int m_iDelayTick = 0;                     ///< ticks left of a counted delay
    bool m_bFixedDelay = false;               ///< a timed delay is active
    float m_fFixedDelay = 0.0f;               ///< seconds left of the timed delay
    int m_iTurnCount[2] = {0, 0};             ///< turns of player 0 (the user) and 1 (the opponent)
    int m_iTurnPlayer = 0;                    ///< the player whose turn it is
    bool m_bSAuto = false;                    ///< automatic mode
    unsigned int m_uActionFlag = 0;           ///< expected-action bits
    int m_iButtonClick = 0;                   ///< the last button or board answer; -1 none
    bool m_bTouch = false;                    ///< the shown box was touched
    bool m_bProcessUpdate = false;            ///< the awaited board process finished
    bool m_bEnableDice = false;               ///< the script allows the dice button
    int m_iCheckOutGameKind = 0;              ///< stored kind (no caller)
    int m_iArriveRgn = 0;                     ///< the block the player must choose next; 0 any
    int m_iTargetRgn = 0;                     ///< the second expected block (city exchange)
    int m_iUserNum = 0;                       ///< the player an Olympic or travel choice is answered for
    stSTRUCT_CELL m_stChangeStructCell{};     ///< the structures chosen in the build popup
    bool m_bDisableDrag = false;              ///< dragging the board camera is disabled
};

/// The tutorial runtime, or null: a read-only view of the newest live runtime (one that ends gives the place back
/// to the one made before it). It never owns: the tutorial manager owns the runtime it made, a test or an
/// embedder the one it made.
extern cScriptSystem* const& g_pScriptSystem;
