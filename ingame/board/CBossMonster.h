// @file The boss of the boss-raid board: its activities, dimming, HP gauge, weak point and kill guide, hits,
// result skills, hit money and the admission scene.
#pragma once

#include <cstdint>
#include <functional>

#include "ingame/controller/CStateMachine.h"
#include "rules/GamePacketRecords.h"

class CCQ7Sprite;
class CCQ7SpriteACT;
class CCQ7AnimationUILayerEx;

/// The boss standing in the middle of the boss-raid board (`g_pObjBossMonster`). The controller writes its
/// public members from the server's messages and drives it, with the board's boss effects, through the
/// `BOSS_MONSTER_*` operations; it decides no rule.
///
/// What always holds:
/// - Every `BOSS_MONSTER_*` operation takes the delay in ms and the sender first; a delay of 1 ms or more posts
///   its telegram to the boss, 0 or less acts at once.
/// - The gauge value is the damage the gauge shows (max HP - remaining HP); the bar's ratio moves to it over
///   time, it never snaps.
/// - Activity states: 0 after `init`, 1 idle, 2 coming in, 3 going out, 4 encounter, 5 attack, 6 dying.
///
/// Points of attention:
/// - `createBossMonster` makes a working boss; `create` alone only sizes the node (a test stand-in uses it).
/// - The controller's accessor names are kept: the attack-pending flag is `getHasTarget`, the result skill
///   `getRewardId`, the reward's server seat `getRewardKind`, the reward block `getRewardValue`, the buff reward
///   value `getAttackBuffValue`, the pending remaining HP `getHp`, the next HP change delay `getHpChangeDelay`.
/// - Main thread only.
class CBossMonster : public CStateMachine {
public:
    /// Allocated and `init`-ed (autoreleased), or null.
    static CBossMonster* create();
    static CBossMonster* node() { return create(); }
    /// A boss on the block and side with its hit points; it becomes `g_pObjBossMonster`. Null when the
    /// activity table "trainingObj" of "spr/Lirratraining.q7spr" cannot be read.
    static CBossMonster* createBossMonster(int block, int side, int hp, int maxHp);

    /// Tag of the kill guide (also removed by the controller's attack result).
    static constexpr int kAttackChildTag = 10002;
    /// Tag of the weak-point mark.
    static constexpr int kWeakPointTag = 10001;
    /// Board tag of the hit money.
    static constexpr int kMoneyFlyTag = 5265;
    /// Game-scene z-order and tag of the HP gauge and of the admission popup.
    static constexpr int kGaugeTag = 2051;
    static constexpr int kAdmissionTag = 2097157;
    /// Action tag of the gauge bar's warning blink.
    static constexpr int kBlinkActionTag = 10000;

    /// Design size 1280 x 825, activity state 0, position (0, 0), nothing saved of the music volume.
    bool init() override;
    /// Fills the boss for the block, side and hit points; false without the activity table.
    bool initBossMonster(int block, int side, int hp, int maxHp);
    /// Does nothing (the boss is driven by its telegrams).
    void update(float dt) override { (void)dt; }

    /// The activity's sprite with the scene of the current side ("_01".."_04"); null without one.
    CCQ7SpriteACT* getActivitySpr(Q7String name) override;
    /// The boss's telegrams (ids 34..50 and 299); 0 for any other id.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    // --- operations the controller and the board call ---
    virtual void BOSS_MONSTER_SHOW_WEAK_POINT(int delayMs, CMessengerObject* sender, int weakPoint, int seat);
    virtual void BOSS_MONSTER_DEMAGE_EFFECT(int delayMs, CMessengerObject* sender, int seat, int hp, bool doubled);
    virtual void BOSS_MONSTER_DECREASE_HP_GAUGE(int delayMs, CMessengerObject* sender, int value);
    virtual void BOSS_MONSTER_INCREASE_BUFF_GAUGE(int delayMs, CMessengerObject* sender, int amount);
    virtual void BOSS_MONSTER_HP_CHANGE(int delayMs, CMessengerObject* sender, int hp, bool flag, bool show);
    virtual void BOSS_MONSTER_ATTACKED_AFTER_PROCESS(int delayMs, CMessengerObject* sender, int seat, int hp,
                                                     bool doubled);
    virtual void BOSS_MONSTER_ACTIVITY_IDLE(int delayMs, CMessengerObject* sender);
    /// Comes in on the block's side; with `lowerMusic` the music is lowered until the animation ends.
    virtual void BOSS_MONSTER_ACTIVITY_IN(int delayMs, CMessengerObject* sender, int block, bool lowerMusic);
    virtual void BOSS_MONSTER_ACTIVITY_OUT(int delayMs, CMessengerObject* sender);
    virtual void BOSS_MONSTER_ACTIVITY_ENCOUNTER(int delayMs, CMessengerObject* sender, int block);
    virtual void BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(int delayMs, CMessengerObject* sender, int block);
    virtual void BOSS_MONSTER_ACTIVITY_ATTACK(int delayMs, CMessengerObject* sender);
    virtual void BOSS_MONSTER_ACTIVITY_DIE(int delayMs, CMessengerObject* sender);
    virtual void BOSS_MONSTER_DEACTIVE(int delayMs, CMessengerObject* sender);
    virtual void BOSS_MONSTER_ACTIVE(int delayMs, CMessengerObject* sender);
    virtual void BOSS_MONSTER_TRANSPARENT(int delayMs, CMessengerObject* sender);
    /// The hit money: "Boss_money" (first kind) or "Boss_money2".
    virtual void BOSS_MONSTER_MONEY_FLY(int delayMs, CMessengerObject* sender, bool firstKind);
    virtual void BOSS_MONSTER_REFRESH(int delayMs, CMessengerObject* sender);

    // --- immediate operations ---
    /// Back to the middle, idle, lit for a pending attack or dimmed; only stops the actions after game over.
    using CStateMachine::refresh;
    void refresh();
    /// The gauge moves to the damage `value` (texts count, bands, plus mark, blink); the flags have no effect.
    void updateHpGauge(int value, bool flag = false, bool show = false);
    /// The gauge bar's progress ratio; 0 without a bar.
    float getRatioHp() const;
    /// Plays the gauge once (the callback 0.4 s later) or rewinds it; `place` puts it on "<layer>gaugeInactive".
    void updatePosBossHpGauge(bool play, bool place, std::function<void()> callback);
    void updateVisibleBossHpGauge(bool visible);
    /// Enables or disables the gauge's "<_btn>help".
    virtual void EnableGaugeBtn(bool enable);
    bool isGaugeBtnEnabled() const { return m_bGaugeBtnEnabled; }
    /// The admission popup on the game scene; its length in ms (0 when it cannot be shown).
    int showAdmission();
    /// The help balloon at the gauge's "<_layer>gauge_help".
    void showGuideLurraInfo();
    /// The gauge's commands: sound 7; the help button opens the help balloon outside story mode.
    void OnCommand(gfx::Node* sender, void* command);

    // --- state ---
    bool getActive() const { return m_bActive; }
    void setActive(bool active) { m_bActive = active; }
    bool isActive() const { return m_bActive; }
    float getBackUpVolume() const { return m_fBackUpVolume; }
    void setBackUpVolume(float volume) { m_fBackUpVolume = volume; }
    const SScPlayMoneyState& getAttackRewordMoney() const { return m_stRewardMoney; }
    void setAttackRewordMoney(const SScPlayMoneyState& payment) { m_stRewardMoney = payment; }
    /// The money state of a salary-withdraw result skill.
    const SScPlayMoneyState& getWithdrawMoney() const { return m_stWithdrawMoney; }
    void setWithdrawMoney(const SScPlayMoneyState& payment) { m_stWithdrawMoney = payment; }
    int getDiceNum() const { return m_nDiceSum; }
    void setDiceNum(int sum) { m_nDiceSum = sum; }
    int getDiceSum() const { return m_nDiceSum; }
    void setDiceSum(int sum) { m_nDiceSum = sum; }
    int getBlockIndex() const { return m_nBlockIndex; }
    int getStartSide() const { return m_nStartSide; }
    int getCurrentSide() const { return m_nCurrentSide; }
    int getGaugeValue() const { return m_nGaugeValue; }
    int getMaxHp() const { return m_nMaxHp; }
    /// Client seat of the attacker, -1 none.
    int getAttackPNum() const { return m_nAttackPNum; }
    void setAttackPNum(int seat) { m_nAttackPNum = seat; }
    bool isPresent() const { return m_bPresent; }
    void setPresent(bool present) { m_bPresent = present; }
    /// Attack pending: requested and not finished (the boss is then never dimmed).
    bool getHasTarget() const { return m_bHasTarget; }
    void setHasTarget(bool pending) { m_bHasTarget = pending; }
    bool getKeepEncounterPose() const { return m_bKeepEncounterPose; }
    void setKeepEncounterPose(bool keep) { m_bKeepEncounterPose = keep; }
    /// Result skill of the attack (11..15 handled; 20 and -1 none).
    int getRewardId() const { return m_nResultSkill; }
    void setRewardId(int skill) { m_nResultSkill = skill; }
    /// Server seat of the boss reward.
    int getRewardKind() const { return m_nRewardSeat; }
    void setRewardKind(int serverSeat) { m_nRewardSeat = serverSeat; }
    /// Block of the toll reward.
    int getRewardValue() const { return m_nRewardBlock; }
    void setRewardValue(int block) { m_nRewardBlock = block; }
    /// Value of the toll reward.
    float getRewardRatio() const { return m_fTollRewardValue; }
    void setRewardRatio(float value) { m_fTollRewardValue = value; }
    /// Value of the buff reward.
    int getAttackBuffValue() const { return m_nBuffRewardValue; }
    void setAttackBuffValue(int value) { m_nBuffRewardValue = value; }
    /// Remaining HP of a server change the gauge does not show yet (0 none).
    int getHp() const { return m_nPendingHp; }
    void setHp(int hp) { m_nPendingHp = hp; }
    int getHpChangeDelay() const { return m_nHpChangeDelay; }
    void setHpChangeDelay(int ms) { m_nHpChangeDelay = ms; }
    int getShownStart() const { return m_nShownStart; }
    int getShownEnd() const { return m_nShownEnd; }
    int getShownStep() const { return m_nShownStep; }
    CCQ7SpriteACT* getCurrentSprite() const { return m_pActivitySpr; }
    CCQ7AnimationUILayerEx* getGaugeLayer() const { return m_pGaugeLayer; }
    CCQ7Sprite* getGaugeBar() const { return m_pGaugeBar; }

    ~CBossMonster() override;

protected:
    CBossMonster() = default;

    /// The kill guide for the seat; false when it shows nothing (the weak-point mark then shows).
    bool showGuideBossKillControl(int seat, int weakPoint);
    void showWeakPoint(int weakPoint);
    /// Adds the hit's damage to the gauge and shows its number; the wait in ms.
    int playBossDemageEffect(int seat, bool doubled, int hp);
    /// The result skill's alert and effect; the delay after which it is over.
    int attackBossSkill(int seat, int delayMs, bool doubled);
    void createBossHpGauge();
    /// Gives the music its saved volume back (once).
    void bossInAniEnd();
    /// Swaps in the activity's sprite; null (nothing changed) without one.
    CCQ7SpriteACT* changeActivity(const char* activity, int state);
    /// Length of a sprite's animation in whole ms.
    static int lengthMs(const CCQ7Sprite* sprite);
    /// Side of a block (0 for an invalid index).
    static int sideOfBlock(int block);
    /// The damage parts of the hit calculations (the seat's total damage, the weak-hit skill, the dice percent).
    virtual int totalDamage(int seat) const;
    virtual int weakHitSkill(int seat) const;
    virtual int diceDamagePercent(int sum) const;

    bool m_bActive = false;                  ///< lit (full opacity)
    bool m_bGaugeBtnEnabled = true;          ///< the gauge's help button takes presses
    float m_fBackUpVolume = -1.0f;           ///< music volume saved by the appearance, -1 none
    SScPlayMoneyState m_stRewardMoney{};     ///< reward of the last attack
    SScPlayMoneyState m_stWithdrawMoney{};   ///< money state of a withdraw result skill
    int m_nBlockIndex = 0;                   ///< block given at creation
    int m_nStartSide = 0;                    ///< side given at creation
    int m_nCurrentSide = 0;                  ///< side whose scenes the activities use
    int m_nGaugeValue = 0;                   ///< damage the gauge shows
    int m_nMaxHp = 0;                        ///< full hit points
    int m_nAttackPNum = -1;                  ///< attacker's client seat
    bool m_bPresent = false;                 ///< on the board
    bool m_bHasTarget = false;               ///< attack pending
    bool m_bKeepEncounterPose = false;       ///< the encounter does not return to idle
    int m_nResultSkill = -1;                 ///< result skill of the attack
    int m_nRewardSeat = 0;                   ///< reward's server seat
    int m_nRewardBlock = 0;                  ///< toll reward's block
    float m_fTollRewardValue = 0.0f;         ///< toll reward's value
    int m_nBuffRewardValue = 0;              ///< buff reward's value
    CCQ7AnimationUILayerEx* m_pGaugeLayer = nullptr;  ///< "gauge_bg" (retained), or null
    CCQ7Sprite* m_pGaugeBar = nullptr;       ///< "gauge_hp" inside the gauge, or null
    int m_nHpChangeDelay = 0;                ///< delay of the next server HP change
    int m_nPendingHp = 0;                    ///< pending remaining HP
    int m_nShownStart = 0;                   ///< gauge text counts from
    int m_nShownEnd = 0;                     ///< gauge text counts to
    int m_nShownStep = 0;                    ///< change of the last update
    int m_nDiceSum = 0;                      ///< boss dice sum of the attack
    CCQ7SpriteACT* m_pActivitySpr = nullptr; ///< current activity sprite (a child), or null
};
