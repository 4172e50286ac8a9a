// @file The betting mini-game view and its one-button variant.
#include "ingame/controller/CBonusGame.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/cMapBaseView.h"
#include "net/cNet.h"
#include "rules/RulesTypes.h"
#include "story/STORYMODE.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7UILayerEx.h"

namespace BONUSGAME {

namespace {

// Three sprite files supply the scenes: the base file gives the window frame, betting menu, tips
// and result scenes, the game file the playfield layers, reveals and bet buttons, and the timer
// file the turn countdown.
const char* const kBaseFile = "spr/GameWinBonusgameBase.q7spr";
const char* const kGameFile = "spr/GameWinBonusgame.q7spr";
const char* const kTimerFile = "spr/Bg_Timer.q7spr";

// Key codes handled by onPadKeyState: kPadA taps the focused button, while the four directions
// move the focus through the button list.
constexpr int kPadA = 1004;
constexpr int kPadUp = 1010;
constexpr int kPadDown = 1011;
constexpr int kPadLeft = 1012;
constexpr int kPadRight = 1013;

/// The control as a button, or null.
CCQ7MenuItemSprite* asButton(gfx::Node* node) { return dynamic_cast<CCQ7MenuItemSprite*>(node); }

// A null node, or a control that is not a menu button, is skipped, because the dynamic_cast gives
// null for both. Callers can therefore pass the result of getControl straight in.
void setEnabled(gfx::Node* node, bool on) {
    if (CCQ7MenuItemSprite* button = asButton(node)) button->setIsEnabled(on);
}

void showNode(gfx::Node* node, bool on) {
    if (node) node->setVisible(on);
}

/// An animation layer of a file played once or in a loop; null when the file has no such scene.
CCQ7AnimationUILayer* playLayer(const char* file, const char* scene, bool loop) {
    CCQ7AnimationUILayer* layer = CCQ7AnimationUILayer::simpleUI(CCQ7SpriteACT::GetFileNameByPreLoad(file).c_str(), scene, true);
    // The loop mode also decides whether a scene can end: the play-end callbacks in this view are
    // set on layers created with loop false.
    if (layer) layer->aniSetPlayLoop(loop);
    return layer;
}

/// Sets the text of a font control; anything else is left alone.
void setFontText(gfx::Node* node, const char* text) {
    if (auto* font = dynamic_cast<CCQ7Font*>(node)) font->setText(text);
}

/// The map-change row of the betting view.
constexpr int kMapChangeKind = 36;
// Together with the room's map kind, these two values select the row from which GetMapChangeText
// takes the title, tip and name texts.
constexpr int kMapChangeIndex = 0;

/// RGB of the seat colour numbers 0 to 5.
const gfx::Color3B kSeatColours[6] = {{255, 145, 150}, {158, 200, 255}, {255, 230, 148},
                                      {148, 255, 148}, {255, 184, 228}, {144, 230, 255}};

/// The pressed-button scene i of the bet-button layer plays once and hides after its length.
void playOnceAndHide(gfx::Node* node) {
    if (!node) return;
    node->setVisible(true);
    // A node that is not an animation keeps length 0, so the sequence hides it again almost at
    // once instead of leaving it on screen.
    float length = 0.0f;
    if (auto* animated = dynamic_cast<CCQ7AnimationUILayer*>(node)) {
        animated->aniSetPlayLoop(false);
        animated->playAnimation();
        length = animated->aniGetLength();
    }
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::Hide::create()));
}

}  // namespace

// Maps the zero-based coin position to its stake level: 0 gives 22, 1 gives 23 and 2 gives 24. Any
// other index falls back to 22. UpdateBettingType passes coin - 1, since the coin controls are
// numbered from 1.
int GetBettingType(int index) {
    if (index == 1) return 23;
    if (index == 2) return 24;
    return 22;
}

// ---- creation ----

CBonusGame* CBonusGame::node() {
    return gfx::init_autorelease(new (std::nothrow) CBonusGame(), [&](CBonusGame* view) { return view->init(); });
}

bool CBonusGame::init() {
    if (!gfx::Layer::init()) return false;
    // Needed for the game pad: the view handles the keys itself in onPadKeyState, and
    // CreateMiniGame turns the keypad off on the window.
    setKeypadEnabled(true);
    return true;
}

CKitbrokoBonusGame* CKitbrokoBonusGame::node() {
    return gfx::init_autorelease(new (std::nothrow) CKitbrokoBonusGame(),
                                 [&](CKitbrokoBonusGame* view) { return view->init(); });
}

// Picks the view by map kind: the temple map gets the one-button variant, every other kind the
// standard view. Callers work with the base type, and the variant differs through its overridden
// methods.
CBonusGame* CreateBonusGame(int mapKind) {
    if (mapKind == MapKind_TempleMap) return CKitbrokoBonusGame::node();
    return CBonusGame::node();
}

// ---- helpers ----

float CBonusGame::GetBetterTurnTimeLeft() const {
    // Without a HUD for the seat the time left counts as 0, which makes CreateTimer show no
    // countdown.
    const CUIHud* panel = mapbase::hud(m_iPNum);
    return panel ? panel->getTurnTimeLeft() : 0.0f;
}

// The stake level doubles as the key of the option table, so 22, 23 and 24 must stay valid option
// numbers as well as the levels sent to the server.
int64_t CBonusGame::StakeOf(int level) { return cSingleton<cGlobal>::sharedClass()->GetOptionData(level); }

// True when the better is the local player. The seat is checked against 0..3 before the room is
// asked, so an unset or out-of-range seat counts as somebody else's game. This result gates the
// buttons and the tips.
bool CBonusGame::IsMyPlayBonusGame() const {
    return m_iPNum >= 0 && m_iPNum <= 3 && cSingleton<cRoom>::sharedClass()->IsMyPlayerWithPNum(m_iPNum);
}

// Lowers a requested level to one the seat's money covers. If level 23 cost 500 and level 24 cost
// 1000, a player with 700 asking for 24 would get 23, and one with 300 would get 22. Level 22 is
// the floor and is returned without a money check; a seat without a player keeps the requested
// level.
int CBonusGame::GetCheckBettingType(int level, int seat) {
    cPlayer* player = cSingleton<cRoom>::sharedClass()->GetPlayerInfo(seat);
    if (!player) return level;
    const int64_t money = player->Ps.tPlayMoney;
    if (level == 24 && money >= StakeOf(24)) return 24;
    if (level == 24 || level == 23) return money >= StakeOf(23) ? 23 : 22;
    return 22;
}

// Lookup used for the window's named controls. It gives null before CreateMiniGame has made the
// window and when the name is unknown, so callers test the result or use the null-tolerant helpers
// above.
gfx::Node* CBonusGame::windowControl(const char* name) const {
    return m_pPopupLasvegas ? m_pPopupLasvegas->getControl(name) : nullptr;
}

// The layer of bet buttons sits in its holder under a tag set by CreateMiniGame. Null means the
// window, the holder or the layer itself is not there.
CCQ7UILayer* CBonusGame::getSelectLayer() const {
    gfx::Node* holder = windowControl("<layer>Select");
    return holder ? dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(kSelectLayerTag)) : nullptr;
}

// The stake menu exists during state 6 alone: UpdateGameState removes it on every state change and
// state 6 creates it again. Outside that state this returns null.
CCQ7UILayer* CBonusGame::getBettingMenu() const {
    gfx::Node* holder = windowControl("<layer>BettingMenu");
    return holder ? dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(kBettingMenuTag)) : nullptr;
}

// Turns the server's seat number into the local one and remembers the better's user number for the
// bet packets. If the seat has no player, the earlier user number stays.
void CBonusGame::TakeBetter(int serverSeat) {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    m_iPNum = room->GetPNum_ByServPN(serverSeat);
    if (cPlayer* player = room->GetPlayerInfo(m_iPNum)) m_iUserNum = player->UI.iUserNum;
}

void CBonusGame::PopIn() {
    if (!m_pPopupLasvegas) return;
    // Starts from scale 0, grows to 1.2 and settles at 1.0, 0.4 seconds in total. The scale is set
    // before the window becomes visible so that it does not flash at full size.
    m_pPopupLasvegas->setScale(0.0f);
    m_pPopupLasvegas->setVisible(true);
    m_pPopupLasvegas->runAction(
        gfx::Sequence::create(gfx::ScaleTo::create(0.2f, 1.2f), gfx::ScaleTo::create(0.2f, 1.0f)));
}

// ---- the packets ----

void CBonusGame::InitBonusGameBetting(const SScBettingMacauSelect* record) {
    if (!record) return;
    // The better must be known before the state changes, because the states check that seat's
    // money, time left and ownership of the buttons.
    TakeBetter(record->iSvrPNum);
    // State 1 builds the window that state 6 then fills with the stake menu, so the order matters.
    // On a view that already has its window, CreateMiniGame returns early and the window is
    // reused.
    SetGameState(1);
    SetGameState(6);
    PopIn();
}

void CBonusGame::InitBonusGame(const SScBettingMacau* record) {
    if (!record) return;
    TakeBetter(record->iSvrPNum);
    // Fresh means that no stake selection came first, so the window still has to be built and
    // popped in. Coming from state 6 it is already on screen and goes straight on to the bet.
    const bool fresh = m_iGameState == 0;
    if (fresh) SetGameState(1);
    // A stake type of 0 in the record means none was given; level 23 is then taken, lowered to
    // what the better can pay. It is set after state 1, which applies its own default stake, and
    // before state 5, which displays the stake.
    m_iBettingType = record->iBettingMoneyType != 0 ? record->iBettingMoneyType : GetCheckBettingType(23, m_iPNum);
    SetGameState(5);
    if (fresh) PopIn();
}

void CBonusGame::SetBettingResult(const SScBettingMacauResult* record) {
    if (!record || !m_pPopupLasvegas) return;
    // Both pending timed steps belong to the state being left. Left running, they could advance
    // the game or open a countdown in the middle of the new result.
    stopActionByTag(kNextStateActionTag);
    stopActionByTag(kTimerActionTag);
    // Passing through state 0 removes the countdown and the stake menu and makes the next
    // SetGameState take effect even if the view already stood in state 3 or 4, since a change to
    // the current state is ignored.
    SetGameState(0);
    m_stBettingResult = *record;
    m_iBettingType = record->iBettingMoneyType != 0 ? record->iBettingMoneyType : GetCheckBettingType(23, m_iPNum);
    // A non-zero gain from the server overrides the locally computed prize in UpdateGainMoney, so
    // it has to be stored before that call.
    m_tGainMoney = record->tGainMoney;
    UpdateBettingType();
    UpdateGainMoney(m_stBettingResult.cBettingCount, false);
    // A collect has no card to reveal and goes directly to the result in state 4. A bet goes
    // through the reveal of state 3 first, and PlayNextState then moves on to 4.
    SetGameState(m_stBettingResult.bStopFlag ? 4 : 3);
}

void CKitbrokoBonusGame::SetBettingResult(const SScBettingMacauResult* record) {
    if (!record) return;
    // The one button always bets "high" on an eight: the reveal is "left_success" or "right_fail".
    SScBettingMacauResult kept = *record;
    kept.iBettingKind = 1;
    kept.iOpenedCardNum = 8;
    CBonusGame::SetBettingResult(&kept);
}

// ---- states ----

void CBonusGame::SetGameState(int state) {
    // Asking for the current state does nothing, so its layers are not rebuilt and its timed step
    // does not restart.
    if (state == m_iGameState) return;
    m_iGameState = state;
    UpdateGameState();
}

void CBonusGame::UpdateGameState() {
    // Countdown and stake menu are cleared on every change, state 0 included; the states that need
    // them build them anew below. This keeps two of them from piling up in one holder.
    removeTimer();
    removeBettingMenu();
    switch (m_iGameState) {
    case 1:
        // The window comes first, because the stake and win-mark updates that follow write into
        // its controls and silently do nothing without it.
        CreateMiniGame();
        SetBettingType(23);
        UpdateGameCount();
        break;
    case 2:
        CreateTimer();
        // UpdateGameView also measures the scene for m_fStateDelay; state 2 does not use it, as it
        // waits for the player and has no timed step.
        UpdateGameView();
        ShowCenterTip();
        break;
    case 3:
        UpdateGameView();
        HideAllTip();
        if (cSoundManager* sound = cSingleton<cSoundManager>::sharedClass()) sound->PlaySE(58, false);
        break;
    case 4:
        UpdateResult();
        CreateCardBuff();
        HideAllTip();
        // The prize rolls up to the next amount after a win. With a count of 1 this passes 2, so
        // the number starts at twice the stake; the animation needs a value of at least 2.
        if (m_stBettingResult.bSucceedFlag) UpdateGainMoney(m_stBettingResult.cBettingCount + 1, true);
        UpdateGameCount();
        break;
    case 5:
        CreateTimer();
        UpdatePlayerInfo();
        UpdateGameView();
        UpdateGameCount();
        ShowCenterTip();
        UpdateBettingView();
        UpdateGainMoney(1, false);
        break;
    case 6:
        CreateTimer();
        CreateBettingMenu();
        UpdateBettingType();
        UpdatePlayerInfo();
        UpdateBettingView();
        break;
    default:
        return;  // state 0: no buttons and no timed step
    }
    // Runs after the switch because the stake menu must exist before its coins are enabled, and
    // because the timed step reads the m_fStateDelay that states 3 and 4 have just set.
    UpdateEnableBTN();
    SetNextStateAction();
}

void CBonusGame::SetNextStateAction() {
    // States 3 and 4 advance by themselves when their scene is over; the others wait for a player
    // command or a packet. A missing scene leaves the delay at 0, so the game moves on rather than
    // getting stuck.
    if (m_iGameState != 3 && m_iGameState != 4) return;
    stopActionByTag(kNextStateActionTag);
    gfx::Action* step = gfx::Sequence::create(gfx::DelayTime::create(m_fStateDelay),
                                              gfx::CallFunc::create([this]() { PlayNextState(); }));
    step->setTag(kNextStateActionTag);
    runAction(step);
}

void CBonusGame::PlayNextState() {
    if (m_iGameState == 3) {
        SetGameState(4);
    } else if (m_iGameState == 4) {
        // The window closes after a lost bet, after the last possible bet or after a collect. Any
        // other win returns to state 2, where the player may bet again or stop. A win with a count
        // of 1 and a maximum of 3, for instance, leads to state 2.
        if (!m_stBettingResult.bSucceedFlag || m_stBettingResult.cBettingCount >= GetMaxBettingCount() ||
            m_stBettingResult.bStopFlag)
            SetHideAction();
        else
            SetGameState(2);
    }
}

// ---- commands ----

std::string CBonusGame::GetSelectBTNName(int i) const {
    // Control names count from 1 while the index counts from 0: index 0 gives "<btn>BtnSel1".
    // GetSelectBTNSubScene follows the same rule for the matching press scene.
    char name[32];
    std::snprintf(name, sizeof(name), "<btn>BtnSel%d", i + 1);
    return name;
}

std::string CBonusGame::GetSelectBTNSubScene(int i) const {
    char name[32];
    std::snprintf(name, sizeof(name), "<scene>BtnSel%d", i + 1);
    return name;
}

// Receives the presses from the window, the bet-button layer and the stake menu, which all
// register this method as their target. The command is the name of the pressed control; a null one
// is ignored.
void CBonusGame::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    for (int i = 0; i < GetMaxSelect(); ++i) {
        if (name == GetSelectBTNName(i)) {
            // The choice sent counts from 1, leaving 0 for the stop command below.
            SendBettingMacau(i + 1, true);
            return;
        }
    }
    if (name == "<btn>BtnStop") {
        SendBettingMacau(0, false);
    } else if (name == "<btn>coin1") {
        SetBettingType(22);
    } else if (name == "<btn>coin2") {
        SetBettingType(23);
    } else if (name == "<btn>coin3") {
        SetBettingType(24);
    } else if (name == "<btn>ok") {
        cSingleton<cNet>::sharedClass()->SendCS_BETTING_SELECT(cSingleton<cRoom>::sharedClass()->GetServPNum_ByPN(m_iPNum),
                                                              m_iBettingType);
        // Once the stake is sent the coins are locked, so the selection on screen keeps matching
        // the level in the packet while the answer is awaited.
        if (CCQ7UILayer* menu = getBettingMenu())
            for (int coin = 1; coin <= 3; ++coin) setEnabled(menu->getControl(("<btn>coin" + std::to_string(coin)).c_str()), false);
    }
}

void CBonusGame::SendBettingMacau(int choice, bool go) {
    // The buttons are taken away before the packet leaves, so a second press cannot send another
    // bet for the same turn. The next state's UpdateEnableBTN brings them back where they are
    // needed.
    SetEnableSelectBTN(false, -1);
    setEnabled(windowControl("<btn>BtnStop"), false);
    cSingleton<cNet>::sharedClass()->SendCS_BETTING_MACAU(m_iUserNum, choice, m_iBettingType, go);
    removeTimer();
}

// The variant plays the press scene before the bet goes out, whereas the base class plays it
// during the reveal. Without the button nothing is sent at all.
void CKitbrokoBonusGame::SendBettingMacau(int choice, bool go) {
    CCQ7UILayer* select = getSelectLayer();
    gfx::Node* button = select ? select->getControl(GetSelectBTNName(0)) : nullptr;
    if (!button) return;
    cNet* net = cSingleton<cNet>::sharedClass();
    if (go) {
        button->setVisible(false);
        gfx::Node* scene = select->getControl(GetSelectBTNSubScene(0));
        auto* animated = dynamic_cast<CCQ7AnimationUILayer*>(scene);
        if (animated) {
            // The looping game view is frozen so that it does not run on behind the press scene.
            if (gfx::Node* holder = windowControl("<layer>GamePlayer"))
                if (auto* game = dynamic_cast<CCQ7AnimationUILayer*>(holder->getChildByTag(kGameViewTag)))
                    game->stopAnimation();
            animated->setVisible(true);
            animated->aniSetPlayLoop(false);
            animated->playAnimation();
            // User number and stake are copied now, because the packet leaves later and should
            // carry the values of the moment of the press.
            const int userNum = m_iUserNum;
            const int level = m_iBettingType;
            // The reference keeps the layer alive until the callback has run, even if its parent
            // is removed in the meantime.
            gfx::RefPtr<CCQ7AnimationUILayer> keep(animated);
            // The bet is sent at 95 percent of the scene, just before its end: a scene of 2
            // seconds sends after 1.9. The delay runs as an action of this view, so closing the
            // view cancels it.
            runAction(gfx::Sequence::create(gfx::DelayTime::create(0.95f * animated->aniGetLength()),
                                            gfx::CallFunc::create([keep, net, userNum, level]() {
                                                keep->stopAnimation();
                                                net->SendCS_BETTING_MACAU(userNum, 1, level, true);
                                            })));
        } else {
            // With no press scene to wait for, the bet is sent at once.
            net->SendCS_BETTING_MACAU(m_iUserNum, 1, m_iBettingType, true);
        }
    } else {
        setEnabled(button, false);
        net->SendCS_BETTING_MACAU(m_iUserNum, choice, m_iBettingType, false);
    }
    // Applies to both paths, and for a bet it happens immediately, not after the delayed packet.
    // Stop is thus locked while the press scene still plays.
    setEnabled(windowControl("<btn>BtnStop"), false);
    removeTimer();
}

// ---- buttons ----

void CBonusGame::UpdateEnableBTN() {
    // Which buttons each state offers: 2 allows a bet or a stop, 5 is the first bet and has
    // nothing to collect yet, 6 offers only the coins, and 3 plays the press scene of the chosen
    // button. SetEnableSelectBTN and its siblings further limit this to the local better.
    switch (m_iGameState) {
    case 1:
    case 4:
        SetEnableSelectBTN(false, -1);
        SetEnableStopBTN(false);
        break;
    case 2:
        SetEnableSelectBTN(true, -1);
        SetEnableStopBTN(true);
        break;
    case 3:
        SetEnableSelectBTN(false, m_stBettingResult.iBettingKind);
        SetEnableStopBTN(false);
        break;
    case 5:
        SetEnableSelectBTN(true, -1);
        SetEnableStopBTN(false);
        break;
    case 6:
        SetEnableSelectBTN(false, -1);
        SetEnableStopBTN(false);
        SetEnableBetBTN(true);
        break;
    default:
        break;
    }
}

void CKitbrokoBonusGame::UpdateEnableBTN() {
    // The press scene already played in SendBettingMacau, so state 3 passes -1 instead of the
    // chosen button to avoid a replay. State 4 leaves the bet button as state 3 left it.
    if (m_iGameState == 3) {
        SetEnableSelectBTN(false, -1);
        SetEnableStopBTN(false);
    } else if (m_iGameState == 4) {
        SetEnableStopBTN(false);
    } else {
        CBonusGame::UpdateEnableBTN();
    }
}

// Bet buttons are shown or hidden rather than enabled. The pressed value counts from 1 like the
// choice in the packet, and -1 matches no button. The buttons appear for the local better alone,
// but the press scene plays for everyone watching.
void CBonusGame::SetEnableSelectBTN(bool shown, int pressed) {
    CCQ7UILayer* select = getSelectLayer();
    if (!select) return;
    for (int i = 1; i <= GetMaxSelect(); ++i) {
        showNode(select->getControl(GetSelectBTNName(i - 1)), shown && IsMyPlayBonusGame());
        gfx::Node* scene = select->getControl(GetSelectBTNSubScene(i - 1));
        if (i == pressed)
            playOnceAndHide(scene);
        else
            showNode(scene, false);
    }
}

void CBonusGame::SetEnableStopBTN(bool on) { setEnabled(windowControl("<btn>BtnStop"), on && IsMyPlayBonusGame()); }

// Reached from UpdateEnableBTN after the state 6 setup, so the three coins start out enabled for
// the local better. A press on the coin already chosen is then ignored by SetBettingType.
void CBonusGame::SetEnableBetBTN(bool on) {
    CCQ7UILayer* menu = getBettingMenu();
    if (m_iGameState != 6 || !menu) return;
    for (int coin = 1; coin <= 3; ++coin)
        setEnabled(menu->getControl(("<btn>coin" + std::to_string(coin)).c_str()), on && IsMyPlayBonusGame());
}

// ---- stakes and prize ----

void CBonusGame::SetBettingType(int level) {
    if (level == m_iBettingType) return;
    // The stored level can be lower than the requested one when the money falls short, so the
    // refreshes below read m_iBettingType and not the parameter.
    m_iBettingType = GetCheckBettingType(level, m_iPNum);
    UpdateBettingType();
    UpdateBettingView();
    UpdateGainMoney(1, false);
}

// Redraws the stake menu around the current level: the chosen coin is locked, animated and ticked,
// and the other two stay selectable for the local better. It works in state 6 alone, the state
// that has the menu.
void CBonusGame::UpdateBettingType() {
    CCQ7UILayer* menu = getBettingMenu();
    if (m_iGameState != 6 || !menu) return;
    for (int coin = 1; coin <= 3; ++coin) {
        const int level = GetBettingType(coin - 1);
        const std::string index = std::to_string(coin);
        const bool chosen = level == m_iBettingType;
        setEnabled(menu->getControl(("<btn>coin" + index).c_str()), !chosen && IsMyPlayBonusGame());
        gfx::Node* coinScene = menu->getControl(("<_scene>coin" + index).c_str());
        showNode(coinScene, chosen);
        // The animation restarts for the chosen coin; the scenes of the others have just been
        // hidden.
        if (auto* animated = dynamic_cast<CCQ7AnimationUILayer*>(coinScene); animated && chosen) {
            animated->aniSetPlayLoop(true);
            animated->playAnimation();
        }
        showNode(menu->getControl(("<_scene>check" + index).c_str()), chosen);
        if (auto* text = dynamic_cast<CCQ7Font*>(menu->getControl(("<_text>bet" + index).c_str())))
            text->setText(cUtil::NumToMoney(StakeOf(level), -1, "_").c_str());
    }
}

void CBonusGame::UpdateBettingView() {
    gfx::Node* bet = windowControl("<text>bet");
    if (gStrTable) {
        Q7String text = gStrTable->getText("s1501");
        text.Replace("##COST##", std::to_string(StakeOf(m_iBettingType)).c_str());
        setFontText(bet, text.c_str());
    }
    // Hidden during stake selection, where the menu itself lists the amounts.
    showNode(bet, m_iGameState != 6);
}

void CBonusGame::UpdateGainMoney(int n, bool animated) {
    const int64_t stake = StakeOf(m_iBettingType);
    // Each win doubles the prize: a stake of 100 shows 200 for n = 1 and 800 for n = 3, unless the
    // server sent a gain. The exponent is held to 0..20, so the shift stays in range for odd
    // counts.
    const int64_t target = m_tGainMoney != 0 ? m_tGainMoney : stake * (int64_t(1) << (n < 0 ? 0 : (n > 20 ? 20 : n)));
    gfx::Node* prize = windowControl("<imgNum>prize");
    if (!prize) return;
    // Stops a roll still in progress, which would otherwise keep writing its own numbers over the
    // new ones.
    prize->stopAllActions();
    if (n >= 2 && animated) {
        // The roll begins one doubling below n: for a stake of 100 and n = 3 it starts at 400.
        const int64_t from = stake * (int64_t(1) << (n - 1 > 20 ? 20 : n - 1));
        prize->runAction(CCActionNumbering::create(0.5f, from, target));
    } else {
        // Equal start and end with no duration simply sets the number.
        prize->runAction(CCActionNumbering::create(0.0f, target, target));
    }
}

// ---- the window and its parts ----

void CBonusGame::CreateMiniGame() {
    // One window per view: a second pass through state 1 keeps the existing one with its layers.
    if (m_pPopupLasvegas) return;
    CCQ7PopupEx* window = CCQ7PopupEx::createGameUI(kBaseFile, "Gamebg", false, 0);
    if (!window) return;
    const gfx::Size size = gfx::Director::getInstance()->getWinSize();
    window->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
    window->setCommandTarget(this, &CBonusGame::OnCommand);
    window->setIsKeypad_stopEnabled(false);
    window->setKeypadEnabled(false);
    addChild(window, -2);
    // Has to be stored before the lines below, since windowControl reads this member to find the
    // holders.
    m_pPopupLasvegas = window;
    const char* loops[3][2] = {{"<layer>PlayGround", "PlayGround"}, {"<layer>BackGround", "BackGround"},
                               {"<layer>ForeGround", "ForeGround"}};
    for (const auto& loop : loops)
        if (gfx::Node* holder = windowControl(loop[0]))
            if (CCQ7AnimationUILayer* layer = playLayer(kGameFile, loop[1], true)) holder->addChild(layer);
    if (gfx::Node* holder = windowControl("<layer>Select")) {
        if (CCQ7UILayerEx* select = CCQ7UILayerEx::createGameUI(kGameFile, "SelectButton")) {
            select->setCommandTarget(this, &CBonusGame::OnCommand);
            holder->addChild(select, 0, kSelectLayerTag);
        }
    }
    // The title depends on the map kind of the room, so it is filled in from the table and not
    // taken from the sprite file.
    setFontText(windowControl("<text>title"), GetMapChangeText(kTitleText).c_str());
}

Q7String CBonusGame::GetMapChangeText(int entry) {
    const cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    // Missing tables or an entry outside the row give an empty text, so callers can set the result
    // without checking it.
    if (!tables || !gStrTable || entry < 0 || entry >= DEFINE_MAPCHANGE_STRING) return Q7String();
    const int mapKind = cSingleton<cRoom>::sharedClass()->getRoomInfo()->mapKind;
    const _MAPCHANGE_DATA* row = tables->GetMapChangeData(mapKind, kMapChangeKind, kMapChangeIndex);
    if (!row) return Q7String();
    const char* field = row->texts[entry].strTextStringKey;
    // The key lies in a fixed-size field that may be filled to its last byte, so its length is
    // bounded by the field size instead of relying on a terminator.
    const std::string key(field, strnlen(field, sizeof(row->texts[entry].strTextStringKey)));
    return gStrTable->getText(key.c_str());
}

void CBonusGame::CreateBettingMenu() {
    gfx::Node* holder = windowControl("<layer>BettingMenu");
    if (!holder) return;
    CCQ7UILayerEx* menu = CCQ7UILayerEx::createGameUI(kBaseFile, "BettingMenu");
    if (!menu) return;
    menu->setCommandTarget(this, &CBonusGame::OnCommand);
    holder->addChild(menu, 0, kBettingMenuTag);
    for (int coin = 1; coin <= 3; ++coin) {
        gfx::Node* button = menu->getControl(("<btn>coin" + std::to_string(coin)).c_str());
        // Coins start disabled; UpdateBettingType and UpdateEnableBTN open them for the local
        // better, so spectators see the menu but cannot use it.
        setEnabled(button, false);
        if (button) button->setColor(gfx::Color3B(255, 255, 255));
    }
}

void CBonusGame::removeBettingMenu() {
    if (gfx::Node* holder = windowControl("<layer>BettingMenu")) holder->removeChildByTag(kBettingMenuTag);
}

void CBonusGame::UpdateGameView() {
    // Reset before the early return, so that a missing holder or scene yields a delay of 0 and not
    // the length of an earlier scene.
    m_fStateDelay = 0.0f;
    gfx::Node* holder = windowControl("<layer>GamePlayer");
    if (!holder) return;
    holder->removeAllChildren();
    // The reveal of state 3 plays once, because its length times the step to state 4. The waiting
    // scene loops until the player acts.
    if (CCQ7AnimationUILayer* game = playLayer(kGameFile, GetGameViewMultiSceneName().c_str(), m_iGameState != 3)) {
        holder->addChild(game, 0, kGameViewTag);
        m_fStateDelay = game->aniGetLength();
    }
    // A further round gets a short restart scene above the waiting scene; it removes itself when
    // it ends.
    if (m_iGameState == 2) {
        if (CCQ7AnimationUILayer* ready = playLayer(kGameFile, "ready_restart", false)) {
            holder->addChild(ready, 1);
            ready->playEndTarget([](gfx::Node* node) { node->removeFromParent(); });
        }
    }
}

std::string CBonusGame::GetGameViewMultiSceneName() const {
    if (m_iGameState != 3) return "ready";
    const bool won = m_stBettingResult.bSucceedFlag != 0;
    // The card's remainder by 13 selects the high or low reveal: 20 leaves 7 and counts as high,
    // 19 leaves 6 and counts as low. A high card was won on the left or lost on the right, and a
    // low card the other way round.
    if (m_stBettingResult.iOpenedCardNum % 13 > 6) return won ? "left_success" : "right_fail";
    return won ? "right_success" : "left_fail";
}

void CBonusGame::UpdatePlayerInfo() {
    cPlayer* player = cSingleton<cRoom>::sharedClass()->GetPlayerInfo(m_iPNum);
    if (!player) return;
    gfx::Node* caption = windowControl("<scene>BG_UserName");
    // The local better needs no caption with their own name, so the method hides it and leaves;
    // name and token are filled in for spectators.
    if (IsMyPlayBonusGame()) {
        showNode(caption, false);
        return;
    }
    showNode(caption, true);
    if (auto* name = dynamic_cast<CCQ7Font*>(windowControl("<_text>UserName"))) {
        Q7String caption = GetMapChangeText(kNameCaptionText);
        caption.Replace("##USERNAME##", player->UI.nickName().c_str());
        name->setText(caption.c_str());
        const int colour = cSingleton<cRoom>::sharedClass()->GetColorByPNum(m_iPNum);
        // A colour number outside the table keeps the font's existing colour and avoids reading
        // past the array.
        if (colour >= 0 && colour < 6) {
            const gfx::Color3B& rgb = kSeatColours[colour];
            name->setTextColor(gfx::Color4B(rgb.r, rgb.g, rgb.b, 255));
        }
    }
    if (gfx::Node* token = windowControl("<_layer>token")) {
        token->removeAllChildren();
        addCharacterCard(token, player->UI.stCharInfo);
    }
}

// Marks the bets won so far. With a count of 2, marks 1 and 2 show "Win" and mark 3 shows "Game",
// and mark 2 cross-fades from one to the other in half a second. A count of 0 fades nothing.
void CBonusGame::UpdateGameCount() {
    const int n = m_stBettingResult.cBettingCount;
    for (int i = 1; i <= 3; ++i) {
        char win[32];
        char game[32];
        std::snprintf(win, sizeof(win), "<scene>%dWin", i);
        std::snprintf(game, sizeof(game), "<scene>%dGame", i);
        gfx::Node* winMark = windowControl(win);
        gfx::Node* gameMark = windowControl(game);
        showNode(winMark, i <= n);
        showNode(gameMark, i > n);
        if (i == n) {
            if (winMark) {
                winMark->setOpacity(0);
                winMark->runAction(gfx::FadeIn::create(0.5f));
            }
            if (gameMark) {
                // Shown again although the line above has just hidden it, since it must be visible
                // to fade out under the win mark.
                gameMark->setVisible(true);
                gameMark->setOpacity(255);
                gameMark->runAction(gfx::FadeOut::create(0.5f));
            }
        }
    }
}

void CBonusGame::UpdateResult() {
    // As in UpdateGameView, the delay falls back to 0 when there is no result scene, and state 4
    // then ends without a wait.
    m_fStateDelay = 0.0f;
    gfx::Node* holder = windowControl("<layer>result");
    if (!holder) return;
    holder->removeAllChildren();
    CCQ7AnimationUILayer* result = playLayer(kBaseFile, GetResultMultiSceneName().c_str(), false);
    if (!result) return;
    m_fStateDelay = result->aniGetLength();
    // A win with more bets to come fades its result after 0.5 seconds and removes it at the end,
    // clearing the view for the next round. A loss, a collect or the third win keeps its result
    // until the window closes.
    if (m_stBettingResult.bSucceedFlag && m_stBettingResult.cBettingCount < 3 && !m_stBettingResult.bStopFlag) {
        result->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f), gfx::FadeOut::create(0.2f)));
        result->playEndTarget([](gfx::Node* node) { node->removeFromParent(); });
    }
    // A skill of the better that fired with the result shows its lucky-item effect.
    if (CSkillEventManager* events = cSingleton<CSkillEventManager>::getInstance())
        if (ACTIVE_SKILL_INFO* skill = events->GetEventActiveSkillInfo(SKILL_POINT_OF_TIME_4, m_iPNum))
            if (skill->iSkillUID > 0)
                if (CUIHud* panel = mapbase::hud(m_iPNum))
                    if (gfx::Node* lucky = panel->setluckyitemEffect(*skill, m_iPNum, "LuckyItem_Bonusgame"))
                        if (gfx::Node* layer = result->getControl("<layer>luckyitem")) layer->addChild(lucky, 52);
    holder->addChild(result, 50);
    if (gfx::Node* money = result->getControl("<_imgNum>MoneyWin"))
        money->runAction(CCActionNumbering::create(0.0f, m_tGainMoney, m_tGainMoney));
}

std::string CBonusGame::GetResultMultiSceneName() const {
    // Success is tested first, so the stop flag matters only for a record without it; there it
    // separates a collect from a lost bet.
    if (m_stBettingResult.bSucceedFlag)
        return m_stBettingResult.cBettingCount == GetMaxBettingCount() ? "Result_WinYou" : "Result_WinMini";
    return m_stBettingResult.bStopFlag ? "Result_StopWin" : "Result_Lose";
}

void CBonusGame::CreateCardBuff() {
    // The luck ability shows on the better's HUD when it helped the bet.
    if (m_stBettingResult.applyAbilityMacauWin && g_pObjBoard)
        g_pObjBoard->BOARD_HUD_ABILITYEFFECT(0, nullptr, m_iPNum, 1, -1, 0);
}

// ---- countdown ----

void CBonusGame::CreateTimer() {
    // No countdown for the own story game, after the last bet, a collect or a lost bet.
    if (STORYMODE::IsStoryModeMyPlayer(m_iPNum)) return;
    // These conditions read the last stored result. Before the first bet the count is 0, so a
    // cleared success flag alone does not suppress the countdown.
    if (m_stBettingResult.cBettingCount >= 3 || m_stBettingResult.bStopFlag ||
        (m_stBettingResult.cBettingCount > 0 && !m_stBettingResult.bSucceedFlag))
        return;
    if (!windowControl("<layer>dTimer")) return;
    const float left = GetBetterTurnTimeLeft();
    if (left <= 0.0f) return;
    // The countdown is meant for the last 9 seconds. With 20 seconds left it starts after 11; with
    // 4 left the value is -5, and it starts at once, 5 seconds into its scene.
    m_fTimerDelay = left - 9.0f;
    if (m_fTimerDelay > 0.0f) {
        gfx::Action* start = gfx::Sequence::create(gfx::DelayTime::create(m_fTimerDelay),
                                                   gfx::CallFunc::create([this]() { approchTimer(0.0f); }));
        // The tag lets SetBettingResult cancel a countdown that has not started yet; removeTimer
        // clears just the layers already shown.
        start->setTag(kTimerActionTag);
        runAction(start);
    } else if (m_fTimerDelay > -10.0f) {
        approchTimer(0.0f);
    }
}

void CBonusGame::approchTimer(float) {
    // Empties the holder first, so that one countdown at most is displayed.
    removeTimer();
    AddTurnCountdown(windowControl("<layer>dTimer"), m_fTimerDelay, 0, kTimerTag);
}

// Adds the countdown scene to a holder and returns it, or null without a holder or when 9 or more
// seconds have already passed. A negative delay is the part already missed, a positive one starts
// the scene at its beginning. The holder owns the layer.
CCQ7AnimationUILayer* AddTurnCountdown(gfx::Node* holder, float delay, int zOrder, int tag) {
    if (!holder || !(delay > 0.0f || (delay > -9.0f && delay < 0.0f))) return nullptr;
    CCQ7AnimationUILayer* timer = playLayer(kTimerFile, "BgTimer", false);
    if (!timer) return nullptr;
    const gfx::Size box = holder->getContentSize();
    const gfx::Size own = timer->getUIRect().size;
    // Stretches the scene to fill the holder, each axis on its own: a holder 200 wide and a scene
    // 100 wide give a scale of 2. The size test prevents a division by zero.
    if (own.width > 0 && own.height > 0) {
        timer->setScaleX(box.width / own.width);
        timer->setScaleY(box.height / own.height);
    }
    if (delay < 0.0f) timer->aniSetCurrentTime(-delay);
    holder->addChild(timer, zOrder, tag);
    return timer;
}

void CBonusGame::removeTimer() {
    if (gfx::Node* holder = windowControl("<layer>dTimer")) holder->removeAllChildren();
}

// ---- tips ----

void CBonusGame::ShowCenterTip() {
    // The two tips take turns: the bottom one is hidden while the centre one plays and returns
    // after its length. Spectators get neither.
    showNode(windowControl("<layer>BottomTip"), false);
    if (!IsMyPlayBonusGame()) return;
    gfx::Node* holder = windowControl("<layer>CenterTip");
    CCQ7AnimationUILayer* tip = holder ? playLayer(kBaseFile, "CenterTip", false) : nullptr;
    if (!tip) {
        // Without the centre scene the player still gets the lasting bottom tip right away.
        ShowBottomGameTip();
        return;
    }
    setFontText(tip->getControl("<_text>text"), GetMapChangeText(kCenterTipText).c_str());
    holder->removeChildByTag(kCenterTipTag);
    holder->addChild(tip, 0, kCenterTipTag);
    tip->playEndTarget([](gfx::Node* node) { node->removeFromParent(); });
    runAction(gfx::Sequence::create(gfx::DelayTime::create(tip->aniGetLength()),
                                    gfx::CallFunc::create([this]() { ShowBottomGameTip(); })));
}

void CBonusGame::ShowBottomGameTip() {
    gfx::Node* holder = windowControl("<layer>BottomTip");
    if (!holder) return;
    holder->setVisible(true);
    // Built once and reused afterwards, since HideAllTip merely hides its holder. The centre tip,
    // in contrast, is created anew each time.
    if (!holder->getChildByTag(kBottomTipTag))
        if (CCQ7AnimationUILayer* tip = playLayer(kBaseFile, "BottomTip", true)) {
            setFontText(tip->getControl("<_text>gametip"), GetMapChangeText(kBottomTipText).c_str());
            holder->addChild(tip, 0, kBottomTipTag);
        }
}

void CBonusGame::HideAllTip() {
    if (gfx::Node* holder = windowControl("<layer>CenterTip")) holder->removeChildByTag(kCenterTipTag);
    showNode(windowControl("<layer>BottomTip"), false);
}

// ---- game pad ----

void CBonusGame::UpdateButtonList() {
    // Rebuilt from scratch because the usable buttons change with the state. The order of
    // insertion is the order in which the direction keys travel.
    m_vecPadList.clear();
    if (!m_pPopupLasvegas) return;
    auto add = [this](CCQ7UILayer* layer, const std::string& name) {
        CCQ7MenuItemSprite* button = layer ? asButton(layer->getControl(name)) : nullptr;
        // Hidden or disabled buttons are left out, so the focus cannot land on something a tap
        // would not reach.
        if (button && button->isVisible() && button->getIsEnabled()) m_vecPadList.push_back({Q7String(name.c_str()), button});
    };
    if (m_iGameState == 6) {
        CCQ7UILayer* menu = getBettingMenu();
        for (int coin = 1; coin <= 3; ++coin) add(menu, "<btn>coin" + std::to_string(coin));
        add(menu, "<btn>ok");
        return;
    }
    CCQ7UILayer* select = getSelectLayer();
    // Bet buttons go in from the last to the first, with stop at the end of the list.
    for (int i = GetMaxSelect() - 1; i >= 0; --i) add(select, GetSelectBTNName(i));
    add(m_pPopupLasvegas, "<btn>BtnStop");
}

bool CBonusGame::onPadKeyState(int key, bool pressed, float) {
    if (!m_pPopupLasvegas || !pressed) return false;
    const bool direction = key == kPadUp || key == kPadDown || key == kPadLeft || key == kPadRight;
    if (!direction && key != kPadA) return false;
    // Directions refresh the list, while confirm works on the list of the last direction. A
    // confirm before any direction therefore finds it empty and returns false.
    if (direction) UpdateButtonList();
    if (m_vecPadList.empty()) return false;
    const int count = static_cast<int>(m_vecPadList.size());
    // A focus outside the range, such as one not set yet, begins at the first button; the key
    // press then selects without moving.
    if (m_iPadFocus < 0 || m_iPadFocus > GetMaxSelect()) {
        m_iPadFocus = 0;
    } else if (key == kPadUp || key == kPadLeft) {
        // The focus wraps at both ends: with 3 buttons, up from 0 leads to 2 and down from 2 leads
        // back to 0.
        m_iPadFocus = m_iPadFocus == 0 ? count - 1 : m_iPadFocus - 1;
    } else if (key == kPadDown || key == kPadRight) {
        m_iPadFocus = m_iPadFocus >= count - 1 ? 0 : m_iPadFocus + 1;
    }
    // The list may have become shorter since the last key: a focus of 2 in a list of 1 falls back
    // to 0, which keeps the index below valid.
    if (m_iPadFocus >= count) m_iPadFocus = 0;
    CCQ7MenuItemSprite* button = m_vecPadList[static_cast<size_t>(m_iPadFocus)].button;
    if (direction) {
        // A short blink on the button the key selected.
        button->runAction(gfx::Sequence::create(gfx::FadeOut::create(0.1f), gfx::FadeIn::create(0.1f)));
    } else {
        const gfx::Size size = button->getContentSize();
        const gfx::Vec2 centre = button->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2));
        // Confirm simulates a touch at the button's centre in world coordinates, so the press
        // takes the same route as a finger and ends in OnCommand.
        cUtil::MakeFakeTouchMessage(centre.x, centre.y, 0);
    }
    return true;
}

// ---- closing ----

void CBonusGame::SetHideAction() {
    if (m_pPopupLasvegas)
        m_pPopupLasvegas->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.0f), gfx::ScaleTo::create(0.2f, 1.2f),
                                                          gfx::ScaleTo::create(0.1f, 0.0f), gfx::Hide::create()));
    // The 0.3 seconds equal the window's 0.2 of growing plus 0.1 of shrinking. Change both
    // together, or the view disappears before the animation ends or lingers after it.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.3f),
                                    gfx::CallFunc::create([this]() { CloseRemoveFromParent(); })));
}

void CBonusGame::CloseRemoveFromParent() {
    // Pending steps of this view hold a plain pointer to it, so they are stopped before it leaves
    // its parent, which may release it. Nothing may touch the members after the removal.
    stopAllActions();
    m_vecPadList.clear();
    removeFromParentAndCleanup(true);
}

}  // namespace BONUSGAME
