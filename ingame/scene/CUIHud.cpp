// @file One player's HUD: the panel, counting money, rank, turn timer, marks, the effect queue and commands.
#include "ingame/scene/CUIHud.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>
#include <strings.h>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/CharacterCardView.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/stDiceBtnInfo.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "net/cNet.h"
#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/CRgnInfo.h"
#include "text/STRINGUTIL.h"
#include "text/SkillClientHelpers.h"
#include "data/cSkillManager.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_events.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "host/engine/Menu.h"
#include "script/CScriptMgr.h"
#include "story/STORYMODE.h"
#include "text/LocalizeUtils.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "progress/cGuidePopup.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cImgNumber.h"
#include "ui/cLayout.h"

namespace {

const char* const kHudFile = "spr/hud.q7spr";
const char* const kTimerFile = "spr/Timer.q7spr";
const char* const kSelectFile = "spr/GameSelectUser.q7spr";
const char* const kLuckyFile = "spr/GameEffectLuckyitem.q7spr";

// Three tags share the value 1 without clashing, because they are looked up in different places:
// the actions of the turn colour sprite, the children of the timer layer and the children of the
// panel.
enum : int {
    kShownEffectTag = 950,
    kOldEffectTag = 951,
    kNextEffectActionTag = 10013,
    kTurnColorTag = 1008,
    kFadeActionTag = 1,
    kHurryTimerTag = 1,
    kArrowTag = 1,
    kEmoticonBalloonTag = 1006,
    kChatBalloonTag = 1007,
    kHudBtnLayerTag = 262144,
    kSoundClick = 7,
    kLuckyIconTag = 999,
    kLuckyInfoTag = 100,
    kLuckySlots = 4,
    kAdventureMapKind = 5,
    kTurnStateThrowDice = 5,
};

/// Name colours by player colour.
const gfx::Color4B kNameColours[6] = {{255, 145, 150, 255}, {158, 200, 255, 255}, {255, 230, 148, 255},
                                      {148, 255, 148, 255}, {255, 184, 228, 255}, {144, 230, 255, 255}};

cRoom* theRoom() { return cSingleton<cRoom>::getInstance(); }

ROOMINFO* roomInfo() {
    cRoom* room = theRoom();
    return room ? room->getRoomInfo() : nullptr;
}

// Seats outside 0 to 3, such as the -1 that doHud stores without a room, give null instead of
// reading past the array.
CObjectPlayer* tokenOf(int seat) { return seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr; }

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

/// The board's game runs: started and not ended.
bool gameRunning() { return g_pObjBoard && g_pObjBoard->getGameStart() && !g_pObjBoard->getGameEnd(); }

/// The seat is in the game (the scene's test, or a room player with a user when no scene runs).
bool seatInGame(int seat) {
    if (CSceneGame* scene = gameScene()) return scene->CheckPlayerPNum(seat);
    cRoom* room = theRoom();
    cPlayer* player = room && seat >= 0 && seat < 4 ? room->GetPlayerInfo(seat) : nullptr;
    return player && player->getUserUid() > 0;
}

/// The number as drawn on the panel.
std::string money(long long value) { return cUtil::NumToMoney(value, -1, "_"); }

/// An engine text; the key itself without a string table.
Q7String textOf(const char* key) { return gStrTable ? gStrTable->getText(key) : Q7String(key); }

}  // namespace

CUIHud::CUIHud() = default;

// Both lists hold raw pointers that were retained when the entries were added, so entries still
// waiting here must be released by hand.
CUIHud::~CUIHud() {
    for (HudEffect& effect : m_effects)
        if (effect.layer) effect.layer->release();
    m_effects.clear();
    for (LuckyItem& item : m_luckyItems)
        if (item.layer) item.layer->release();
    m_luckyItems.clear();
    m_pendingMoney.clear();
}

bool CUIHud::init() {
    if (!gfx::Layer::init()) return false;
    // doHud takes the corner positions from this size, so it must be set before doHud runs.
    setContentSize(gfx::Director::getInstance()->getLogicalWindowSize());
    clearState();
    m_nShownRank = -1;
    return true;
}

void CUIHud::clearState() {
    // Each counter is a triple: [0] the target, [1] the value displayed now, [2] the step per
    // update.
    for (long long* counter : {m_llAsset, m_llTotal, m_llBank}) counter[0] = counter[1] = counter[2] = 0;
    m_nRank = 0;
    // -1 differs from m_nRank, which is 0 here, so the next UpdateRankUI draws the grade instead
    // of returning early.
    m_nShownRank = -1;
    m_cAutoPlayer = 0;
    m_bBankruptPending = false;
}

bool CUIHud::onIngamePadKeyState(int, bool) { return false; }

CCQ7PopupX* CUIHud::createHudPopup(int slot) {
    // Slots count from 0 and the scenes from 1: slot 0 loads "hud_1".
    const std::string scene = STRINGUTIL::printed("hud_%d", slot + 1);
    return CCQ7PopupX::simplePopup(kHudFile, scene.c_str(), false, 1);
}

const char* CUIHud::getHudBtnMSceneName() const {
    const ROOMINFO* room = roomInfo();
    return room && room->mapKind == kAdventureMapKind ? "hud_btn_adventure" : "hud_btn";
}

// Gives null without a room or for a seat outside 0 to 3, so callers must test the result.
cPlayer* CUIHud::seatPlayer() const {
    cRoom* room = theRoom();
    return room && m_nSeat >= 0 && m_nSeat < 4 ? room->GetPlayerInfo(m_nSeat) : nullptr;
}

// Gives null without a panel, which lets a HUD built with noPanel pass through the methods that
// use controls.
gfx::Node* CUIHud::control(const char* name) const { return m_pUILayer ? m_pUILayer->getControl(name) : nullptr; }

void CUIHud::showControl(const char* name, bool visible) const {
    if (gfx::Node* node = control(name)) node->setVisible(visible);
}

// --- building ---

void CUIHud::doHud(const void*, int serverSeat, int slot, bool noPanel) {
    // May run again for the same HUD: state is reset and the old panel removed before a new one is
    // built. With noPanel the HUD still gets its seat, colour and position, and the control
    // updates then have no effect.
    m_nServerSeat = serverSeat;
    cRoom* room = theRoom();
    // Messages name server seats, while the room, the tokens and the board's HUDs are indexed by
    // the local seat found here.
    m_nSeat = room ? room->GetPNum_ByServPN(serverSeat) : -1;
    cPlayer* player = seatPlayer();
    m_nColor = player ? player->GetPlayerColor() : 0;
    clearState();
    m_nSlot = slot;
    scheduleUpdate();

    if (m_pUILayer) m_pUILayer->removeFromParentAndCleanup(true);
    m_pUILayer = nullptr;
    // The bar belongs to the panel just removed, so its pointer must be dropped with it.
    m_pTimerBar = nullptr;
    if (m_pAdditionalUILayer) m_pAdditionalUILayer->removeFromParentAndCleanup(true);
    m_pAdditionalUILayer = nullptr;
    if (!noPanel) m_pUILayer = createHudPopup(slot);

    if (m_pUILayer) {
        // Needs m_pUILayer to be set already, as it finds the booster sprites through control().
        clearEffectBooster();
        m_pUILayer->setPosition(gfx::Vec2(0, 0));
        m_pUILayer->adjustUINodeToPivot(false);
        m_pUILayer->setCommandTarget(this, &CUIHud::onCommand);
        showControl("<btn>exit", false);
        m_bExitBtnVisible = false;
        showControl("<_scene>bankruptcy", false);
        showControl("<_text>bankruptcy", false);
    }

    const gfx::Size size = getContentSize();
    // Slots 0 and 3 anchor to the right edge, 1 and 2 to the left; slots 2 and 3 take the full
    // height as y, the others 0. The anchor must match the side, since the layout call below
    // corrects the position by it.
    cLayout::eHorizontalAnchor anchor = cLayout::eHorizontalAnchor_Right;
    switch (slot) {
    case 1: setPosition(0, 0); anchor = cLayout::eHorizontalAnchor_Left; break;
    case 2: setPosition(0, size.height); anchor = cLayout::eHorizontalAnchor_Left; break;
    case 3: setPosition(size.width, size.height); break;
    default: setPosition(size.width, 0); break;
    }
    cLayout::getDesginedHorizontalPosition(anchor, this, true, nullptr);

    if (!m_pUILayer) return;
    setBadNetworkFlag(false);
    addChild(m_pUILayer, 3);
    // The looping icon is added once and stays hidden; setAutoPlayer and SetBankruptImage switch
    // its layer on and off.
    if (gfx::Node* autoIcon = control("<_layer>autoIcon")) {
        if (CCQ7SpriteACT* icon = CCQ7SpriteACT::spriteSceneWithFile(kHudFile, "auto_01")) {
            icon->aniSetPlayLoop(true);
            icon->playAnimation();
            autoIcon->addChild(icon);
        }
        autoIcon->setVisible(false);
    }
    if (isMine()) {
        if (gfx::Node* mine = control("<_layer>myPlayer")) {
            if (CCQ7SpriteACT* mark = CCQ7SpriteACT::spriteSceneWithFile(kHudFile, "myPlayer1")) {
                mark->aniSetPlayLoop(true);
                mark->playAnimation();
                mine->addChild(mark);
                // The mark on the own panel stays 10 seconds, fades for 1 second and then removes
                // itself.
                mark->runAction(gfx::Sequence::create(gfx::DelayTime::create(10.0f), gfx::FadeOut::create(1.0f),
                                                      gfx::RemoveSelf::create()));
            }
        }
    }
    m_pUILayer->setIsTouchEnabled(false);
    m_pTimerBar = m_pUILayer->getControlAsCCQ7Sprite("<_scene>timeBar");
    if (m_pTimerBar) {
        // Transparent until setTurn starts a turn on this seat.
        m_pTimerBar->setOpacity(0);
        m_pTimerBar->aniSetCurrentTime(0.0f);
    }
    if (gfx::Node* turn = control("<_layer>hudTurnColor")) {
        const std::string scene = STRINGUTIL::printed("hud_%d_turn", slot + 1);
        if (CCQ7SpriteACT* colour = CCQ7SpriteACT::spriteSceneWithFile(kHudFile, scene.c_str())) {
            colour->aniSetPlayLoop(true);
            colour->playAnimation();
            // Starts both transparent and hidden, because SetTurnColor fades it in from opacity 0
            // and uses isVisible to tell whether it is already on.
            colour->setOpacity(0);
            colour->setVisible(false);
            turn->addChild(colour, 0, kTurnColorTag);
        }
    }
    showControl("<_scene>dim", false);
    showControl("<_scene>totalasset", false);
    showControl("<_scene>asset", false);
}

// Sets money directly: target and displayed value become equal and the step 0, so no counting
// follows. setAsset, setTotalAsset and setBankMoney are the calls that let the numbers run.
void CUIHud::setHud(cPlayer* player, long long totalAsset, int rank, bool bankrupt) {
    if (!player) return;
    m_llAsset[0] = m_llAsset[1] = player->Ps.tPlayMoney;
    m_llBank[0] = m_llBank[1] = player->UI.tUserMoney;
    m_llTotal[0] = m_llTotal[1] = totalAsset;
    for (long long* counter : {m_llAsset, m_llTotal, m_llBank}) counter[2] = 0;
    m_nRank = rank;
    writeMoney("<_imgNum>asset", m_llAsset[1]);
    writeMoney("<_imgNum>totalAsset", m_llTotal[1]);
    showControl("<_scene>bankruptcy", bankrupt);
    showControl("<_text>bankruptcy", bankrupt);
    // Only the own HUD gets the exit button here, and only when bankrupt.
    if (isMine()) setExitBtnVisible(bankrupt);
    if (bankrupt) setBadNetworkFlag(false);
    UpdateRankUI();
    SetHudExpansion(player);
}

void CUIHud::SetHudExpansion(cPlayer* player) {
    const ROOMINFO* room = roomInfo();
    if (!m_pUILayer || !player || !room) return;
    if (gfx::Node* face = control("<_layer>face")) {
        // The card is added anew on every call, so the old one must go first or cards would pile
        // up.
        face->removeAllChildren();
        addCharacterCard(face, player->UI.stCharInfo);
    }
    if (auto* bar = dynamic_cast<CCQ7Sprite*>(control("<_scene>bar"))) {
        char scene[48];
        // Both numbers count from 1 in the scene names: slot 0 with colour 2 gives
        // "hud_bg_colour_1_3".
        std::snprintf(scene, sizeof scene, "hud_bg_colour_%d_%d", m_nSlot + 1, m_nColor + 1);
        bar->setSceneWithName(scene);
    }
    // Team marks need cTeamFlag 1. Team 1 is then red and every other value blue; without the flag
    // both are hidden.
    const bool team = room->cTeamFlag == 1;
    const bool red = team && player->Ps.Team == 1;
    const bool blue = team && player->Ps.Team != 1;
    showControl("<_scene>team_red", red);
    showControl("<_text>team_red", red);
    showControl("<_scene>team_blue", blue);
    showControl("<_text>team_blue", blue);
    if (auto* house = dynamic_cast<CCQ7Sprite*>(control("<_scene>house")))
        house->setSceneWithName(STRINGUTIL::printed("hud_house_%d", m_nColor + 1).c_str());
    if (auto* name = dynamic_cast<CCQ7Font*>(control("<_text>playerName"))) {
        name->setText(player->UI.nickName().c_str());
        // A colour outside 0 to 5 falls back to the first entry.
        name->setTextColor(kNameColours[m_nColor >= 0 && m_nColor < 6 ? m_nColor : 0]);
    }
    if (gfx::Node* emblem = control("<_layer>emblem")) {
        emblem->removeAllChildren();
        cUtil::addRankEmblem(emblem, player->UI.weekRankScore, player->UI.totUserRankThisWeek);
    }
    if (gfx::Node* flag = control("<_layer>flag"))
        cUtil::SetNationFlag(flag, player->UI.szNation, player->UI.bNationPlayer != 0, false);
}

// --- money ---

void CUIHud::setCountTarget(long long value, long long& target, long long displayed, long long& step) {
    // The same target again is ignored, so the running step is kept.
    if (value == target) return;
    target = value;
    // The step is a sixteenth of the distance: from 1000 to 2600 it is 100, so the count takes 16
    // updates. A short way down such as 5 to 0 shifts to 0, and the next line raises it to 1 so
    // that the count still arrives.
    step = std::llabs((displayed - target) >> 4);
    if (step == 0 && displayed != target) step = 1;
}

void CUIHud::setAsset(long long value) { setCountTarget(value, m_llAsset[0], m_llAsset[1], m_llAsset[2]); }
void CUIHud::setTotalAsset(long long value) { setCountTarget(value, m_llTotal[0], m_llTotal[1], m_llTotal[2]); }
void CUIHud::setBankMoney(long long value) { setCountTarget(value, m_llBank[0], m_llBank[1], m_llBank[2]); }

// The step is added or taken off without passing the target: 95 with step 10 and target 100 gives
// 100. The step must not be negative.
long long CUIHud::calAniMoney(const long long* target, long long* displayed, long long step) {
    if (*displayed < *target) {
        *displayed = std::min(*displayed + step, *target);
    } else if (*displayed > *target) {
        *displayed = std::max(*displayed - step, *target);
    }
    return *displayed;
}

// Holds an amount back from the cash shown on the panel until startEffectMoney begins the effect
// that presents it.
void CUIHud::AddDisplayMoney(long long amount) { m_pendingMoney.push_back(amount); }

// Removes the first entry of this value only, so of two equal amounts one stays pending. An
// unknown amount changes nothing.
void CUIHud::DelMoneyDisplay(long long amount) {
    auto found = std::find(m_pendingMoney.begin(), m_pendingMoney.end(), amount);
    if (found != m_pendingMoney.end()) m_pendingMoney.erase(found);
}

long long CUIHud::getDisplayMoney() const {
    long long sum = 0;
    for (long long amount : m_pendingMoney) sum += amount;
    return sum;
}

void CUIHud::writeMoney(const char* name, long long value) const {
    if (auto* number = m_pUILayer ? m_pUILayer->getControlAsImgNumber(name) : nullptr)
        number->SetText(money(value).c_str(), true);
}

void CUIHud::update(float dt) {
    // Counts down the time that CreateHurryTimer reads; the last step may leave it slightly below
    // zero.
    if (m_fTurnTimeLeft > 0.0f) m_fTurnTimeLeft -= dt;
    const long long pending = getDisplayMoney();
    // The cash counts towards the target less the pending amounts: with a target of 1000 and 300
    // pending the goal is 700, and it becomes 1000 once the 300 is removed from the list.
    const long long goal = m_llAsset[0] - pending;
    if (goal != m_llAsset[1]) {
        calAniMoney(&goal, &m_llAsset[1], m_llAsset[2]);
        writeMoney("<_imgNum>asset", m_llAsset[1]);
    }
    if (m_llTotal[0] != m_llTotal[1]) {
        const long long before = m_llTotal[1];
        calAniMoney(&m_llTotal[0], &m_llTotal[1], m_llTotal[2]);
        writeMoney("<_imgNum>totalAsset", m_llTotal[1]);
        // True in the update in which the displayed total passes zero in either direction, for
        // example from 50 to 0. The bankruptcy image thus changes when the number does, if
        // SetBankrupt has armed it.
        const bool crossed = (before > 0 && m_llTotal[1] <= 0) || (before <= 0 && m_llTotal[1] > 0);
        if (crossed) SetBankruptImage();
    }
    // Cheap to call on every update, as it returns at once while the rank is unchanged.
    UpdateRankUI();
}

// --- rank ---

int CUIHud::getRanking() const {
    // The rank is 1 plus the number of seats ahead. Totals are compared by target, not by
    // displayed value, so running numbers do not shift it. Bankrupt seats count here, while
    // setRanking leaves them out.
    int rank = 1;
    CObjectPlayer* mine = tokenOf(m_nSeat);
    const int myOrder = mine ? mine->getTurnOrder() : 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == m_nSeat || !seatInGame(seat)) continue;
        CUIHud* other = g_pObjBoard ? g_pObjBoard->getHud(seat) : nullptr;
        if (!other) continue;
        CObjectPlayer* token = tokenOf(seat);
        const int order = token ? token->getTurnOrder() : 0;
        const long long theirs = other->getTotalTarget();
        // On equal totals the lower turn order is ahead: with 500 each and orders 0 and 1, the
        // ranks are 1 and 2.
        if (theirs > m_llTotal[0] || (theirs == m_llTotal[0] && order < myOrder)) ++rank;
    }
    return rank;
}

void CUIHud::setRanking() {
    // After the game's end, or with ranking switched off, the last rank stays as it is.
    if (!g_pObjBoard || g_pObjBoard->getGameEnd() || !m_bRankingEnabled) return;
    cPlayer* me = seatPlayer();
    const ROOMINFO* room = roomInfo();
    // A bankrupt seat takes the last place of the starting field, 4 in a game begun by four,
    // whatever its money.
    if (me && me->Ps.bBankruptFlag) {
        m_nRank = room ? room->startUserNum : m_nRank;
        return;
    }
    int rank = 1;
    CObjectPlayer* mine = tokenOf(m_nSeat);
    const int myOrder = mine ? mine->getTurnOrder() : 0;
    cRoom* rooms = theRoom();
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == m_nSeat || !seatInGame(seat)) continue;
        cPlayer* player = rooms ? rooms->GetPlayerInfo(seat) : nullptr;
        // Bankrupt players already hold the last place and must not push this seat down.
        if (player && player->Ps.bBankruptFlag) continue;
        CUIHud* other = g_pObjBoard->getHud(seat);
        if (!other) continue;
        CObjectPlayer* token = tokenOf(seat);
        const int order = token ? token->getTurnOrder() : 0;
        const long long theirs = other->getTotalTarget();
        if (theirs > m_llTotal[0] || (theirs == m_llTotal[0] && order < myOrder)) ++rank;
    }
    m_nRank = rank;
}

int CUIHud::getTurnOrderNum() const {
    // Turns the order value into a place among the seats still in the game: with orders 0, 2 and
    // 3, the seat with order 2 gets number 2.
    int number = 1;
    CObjectPlayer* mine = tokenOf(m_nSeat);
    const int myOrder = mine ? mine->getTurnOrder() : 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == m_nSeat || !seatInGame(seat)) continue;
        CObjectPlayer* token = tokenOf(seat);
        if (token && token->getTurnOrder() < myOrder) ++number;
    }
    return number;
}

void CUIHud::UpdateRankUI() {
    if (m_nRank == m_nShownRank) return;
    auto* grade = dynamic_cast<CCQ7Sprite*>(control("<_scene>grade"));
    if (grade) {
        // Rank 0 means not ranked yet and is drawn with the scene for rank 1.
        const int shown = m_nRank == 0 ? 1 : m_nRank;
        grade->setSceneWithName(STRINGUTIL::printed(isMine() ? "hud_bg_grade_me_%d" : "hud_bg_grade_%d", shown).c_str());
        // The pop plays only on the change from 0 to a real rank. The delay grows by 0.4 seconds
        // per place, so rank 1 starts at once and rank 3 after 0.8 seconds.
        if (m_nShownRank == 0 && m_nRank != 0) {
            grade->runAction(gfx::Sequence::create(gfx::DelayTime::create(static_cast<float>(m_nRank - 1) * 0.4f),
                                                   gfx::EaseElasticOut::create(gfx::ScaleTo::create(0.5f, 1.0f))));
        }
    }
    m_nShownRank = m_nRank;
}

// --- turn ---

void CUIHud::setTurn(int seconds) {
    // Negative values are commands: -1 ends the turn, -2 pauses the timer bar and -3 shows and
    // resumes it. Other values start a turn of that many seconds.
    m_nTurn = seconds;
    if (m_pTimerBar) m_pTimerBar->setOpacity(0);
    // Must come before a new turn starts, because a delayed hurry timer from the turn before would
    // otherwise still fire.
    RemoveHurryTimer();
    if (seconds == -1) {
        SetTurnColor(false);
        return;
    }
    if (seconds == -2) {
        if (m_pTimerBar) m_pTimerBar->pauseAnimation();
        return;
    }
    if (seconds == -3) {
        if (m_pTimerBar) {
            m_pTimerBar->setOpacity(255);
            m_pTimerBar->resumeAnimation();
        }
        return;
    }
    m_fTurnTimeLeft = m_fTurnTime = static_cast<float>(seconds);
    SetTurnColor(true);
    // A turn of 0 seconds lights the turn colour but starts no bar, which also avoids dividing by
    // zero below.
    if (seconds > 0 && m_pTimerBar) {
        m_pTimerBar->setOpacity(255);
        const bool frozen = isMine() && STORYMODE::IsStoryModeMyPlayer(m_nSeat);
        // At speed 1 / seconds a clip of one second lasts the whole turn: 20 seconds give a speed
        // of 0.05. For the own player in story mode the bar stands still at its start.
        m_pTimerBar->aniSetSpeed(frozen ? 0.0f : 1.0f / static_cast<float>(seconds));
        m_pTimerBar->aniSetCurrentTime(0.0f);
        m_pTimerBar->playAnimation();
    }
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // The hurry timer is planned for the own seat in turn state 5 only. It appears after 80
    // percent of the time: at 16 of 20 seconds, with 4 left. The action runs on the timer layer,
    // where RemoveHurryTimer can cancel it.
    if (isMine() && global && global->m_nInGameTurnState == kTurnStateThrowDice) {
        if (gfx::Node* timer = control("<layer>timer")) {
            timer->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.8f * static_cast<float>(seconds)),
                                                   gfx::CallFunc::create([this]() { CreateHurryTimer(); })));
        }
    }
}

void CUIHud::CreateHurryTimer() {
    gfx::Node* timer = isMine() ? control("<layer>timer") : nullptr;
    if (!timer) return;
    CCQ7SpriteACT* hurry = CCQ7SpriteACT::spriteSceneWithFile(kTimerFile, "Timer");
    if (!hurry) return;
    hurry->aniSetPlayLoop(false);
    // Enters the clip so that it ends together with the turn: a clip of 5 seconds with 4 left
    // starts at second 1. If more time is left than the clip is long, it starts at 0.
    hurry->aniSetCurrentTime(std::max(0.0f, hurry->aniGetLength() - m_fTurnTimeLeft));
    hurry->setVolatilize(true);
    hurry->playAnimation();
    timer->addChild(hurry, 0, kHurryTimerTag);
}

void CUIHud::RemoveHurryTimer() {
    gfx::Node* timer = isMine() ? control("<layer>timer") : nullptr;
    if (!timer) return;
    // Covers both stages: a hurry timer still waiting in a delay action, and on the next line one
    // already on screen.
    timer->stopAllActions();
    timer->removeChildByTag(kHurryTimerTag);
}

void CUIHud::SetTurnColor(bool on) {
    // The request is kept even when the game is not running and no fade is started.
    m_bTurnColor = on;
    gfx::Node* layer = control("<_layer>hudTurnColor");
    gfx::Node* colour = layer ? layer->getChildByTag(kTurnColorTag) : nullptr;
    const bool running = gameRunning();
    if (colour) {
        // The two fades share one tag, so a fade in the other direction is stopped before a new
        // one begins.
        colour->stopActionByTag(kFadeActionTag);
        gfx::Action* fade = nullptr;
        if (running && on) {
            // Show comes before the fade-in and Hide after the fade-out, because the next call
            // reads isVisible to decide whether a fade is needed. Asking twice for the colour does
            // not restart it.
            if (!colour->isVisible()) fade = gfx::Sequence::create(gfx::Show::create(), gfx::FadeIn::create(0.3f));
        } else if (colour->isVisible()) {
            fade = gfx::Sequence::create(gfx::FadeOut::create(0.5f), gfx::Hide::create());
        }
        if (fade) {
            fade->setTag(kFadeActionTag);
            colour->runAction(fade);
        }
    }
    // A running game dims the panels of the seats that are not on turn. Before the start and after
    // the end nothing is dimmed.
    showControl("<_scene>dim", running && !on);
}

// --- bankruptcy, marks and switches ---

void CUIHud::SetBankrupt() {
    // Arms SetBankruptImage and sets the new money targets. The image itself waits for the
    // displayed total to cross zero in update.
    m_bBankruptPending = true;
    cPlayer* player = seatPlayer();
    if (!player) return;
    if (player->Ps.bBankruptFlag) {
        setAsset(0);
        setTotalAsset(0);
        setBankMoney(0);
    } else {
        setAsset(player->Ps.tPlayMoney);
        const long long estate = g_pObjBoard ? g_pObjBoard->GetTotEstate(m_nSeat) : 0;
        // The saturating sum stops at the limit of the type instead of wrapping to the other sign.
        setTotalAsset(SaturatingAdd(player->Ps.tPlayMoney, estate));
        setBankMoney(player->UI.tUserMoney);
    }
    // With nothing left to count, update would see no crossing, so the image is set at once.
    if (m_llTotal[1] == m_llTotal[0]) SetBankruptImage();
}

void CUIHud::SetBankruptImage() {
    // Works once for each SetBankrupt call: the flag is consumed here, so later crossings of zero
    // change nothing until it is armed again.
    if (!m_pUILayer || !m_bBankruptPending) return;
    m_bBankruptPending = false;
    cPlayer* player = seatPlayer();
    if (!player) return;
    bool shown = player->Ps.bBankruptFlag != 0;
    const ROOMINFO* room = roomInfo();
    // While no turn has been used, for example 30 of 30 left, the bankruptcy flag is not
    // consulted. The image then depends on the token on turn: it is hidden only if that token
    // exists and stands on block 0.
    if (room && room->shLeftGameTurnCount == room->shMAXGameTurnCount) {
        const cGlobal* global = cSingleton<cGlobal>::getInstance();
        CObjectPlayer* current = global ? tokenOf(global->m_nInGameTurnPNum) : nullptr;
        shown = !current || current->getCurrentBlock() != 0;
    }
    showControl("<_scene>bankruptcy", shown);
    showControl("<_text>bankruptcy", shown);
    // The auto icon gives way to the bankruptcy image and returns only for auto state 2.
    showControl("<_layer>autoIcon", !shown && player->Ps.cAutoPlay == 2);
    if (isMine()) {
        const bool over = g_pObjBoard && g_pObjBoard->getGameEnd();
        setExitBtnVisible(!over && !STORYMODE::IsStoryMode());
    }
}

void CUIHud::setAutoPlayer(char state) {
    // Tests the state passed in, before the AI branch below may replace it.
    if (state == 2) setBadNetworkFlag(false);
    cPlayer* player = seatPlayer();
    // For an AI player the passed state is replaced: it becomes 2 once the change turn lies before
    // the turns played. With 30 turns and 20 left, 10 are played; a change turn of 5 gives 2, and
    // one of 10 still gives 0.
    if (player && player->Ps.bAIPlayer) {
        const ROOMINFO* room = roomInfo();
        const int played = room ? room->shMAXGameTurnCount - room->shLeftGameTurnCount : 0;
        const int turn = player->Ps.nAI_Change_Auto_Turn;
        state = (!STORYMODE::IsStoryMode() && LocalizeUtils::IsEnableFuncID(51) && turn >= 1 && turn < played) ? 2 : 0;
    }
    m_cAutoPlayer = state;
    showControl("<_layer>autoIcon", state == 2);
    if (isMine() && g_pObjBoard) {
        // On the own HUD any state other than 0 opens the board's auto play popup, while the icon
        // above needs exactly 2.
        if (state != 0) {
            g_pObjBoard->BOARD_POP_AUTOPLAY(0, nullptr);
        } else {
            g_pObjBoard->BOARD_POP_DEL_AUTOPLAY(0, nullptr);
        }
    }
}

void CUIHud::setBadNetworkFlag(bool bad) {
    m_bBadNetwork = bad;
    showControl("<scene>network", bad);
}

void CUIHud::setExitBtnVisible(bool visible) {
    m_bExitBtnVisible = visible;
    showControl("<btn>exit", visible);
}

void CUIHud::SetIsHudTouchEnable(bool enabled) {
    // The field keeps the setting even when the panel or its button is absent.
    m_bTouchEnabled = enabled;
    if (auto* back = dynamic_cast<gfx::MenuItem*>(control("<btn>back"))) back->setEnabled(enabled);
}

void CUIHud::setChatButtonVisible(bool visible) {
    m_bChatButtonVisible = visible;
    showControl("<btn>Chat", visible);
}

void CUIHud::TintToWhite(float seconds) {
    if (m_pUILayer) m_pUILayer->runAction(gfx::TintTo::create(seconds, 255, 255, 255));
}

void CUIHud::ResetTintWhite() {
    if (!m_pUILayer) return;
    // Stops every action on the panel node, not just the tint. SetHudScaleEffect moves and scales
    // the same node, so one of its movements in progress is cut off too.
    m_pUILayer->stopAllActions();
    m_pUILayer->setColor(gfx::Color3B(255, 255, 255));
}

// --- effect queue ---

void CUIHud::startEffectMoney(const HudEffect& effect) {
    // Effects without a money part leave the pending list untouched.
    if (!effect.countsMoney || effect.amount == 0 || !effect.layer) return;
    // Taken off the list first, so that the remaining sum holds only the effects still to come.
    DelMoneyDisplay(effect.amount);
    cPlayer* player = seatPlayer();
    const long long cash = player ? player->Ps.tPlayMoney : 0;
    const long long remaining = getDisplayMoney();
    // The number runs over this effect's share alone. With cash 1000, this amount 300 and another
    // 200 pending, it goes from 500 to 800, and the last 200 are left for the other effect.
    if (cImgNumber* number = effect.layer->getControlAsImgNumber("<_imgNum>money"))
        number->SetAnimateNumber(cash - remaining - effect.amount, cash - remaining, 0.05f, 15, true);
}

void CUIHud::scheduleNextEffect(float wait) {
    // A negative wait becomes 0. The callback uses this HUD, so the action runs on the HUD itself.
    gfx::Action* next = gfx::Sequence::create(gfx::DelayTime::create(std::max(0.0f, wait)),
                                              gfx::CallFunc::create([this]() { NextHudEffect(); }));
    // The tag lets SetHudEffect see that a change is already planned and keeps it from planning a
    // second one.
    next->setTag(kNextEffectActionTag);
    runAction(next);
}

// Shows a layer at once if no effect is on screen; otherwise queues it behind the shown one.
// NextHudEffect takes the queue in order of arrival.
void CUIHud::SetHudEffect(CCQ7AnimationUILayerEx* layer, bool countsMoney, long long amount) {
    if (!layer) return;
    if (auto* shown = dynamic_cast<CCQ7AnimationUILayerEx*>(getChildByTag(kShownEffectTag))) {
        // The queue stores a raw pointer, so it takes a reference of its own. NextHudEffect gives
        // it back, or the destructor if the turn never comes.
        layer->retain();
        m_effects.push_back({layer, countsMoney, amount});
        // Already a child, but invisible until NextHudEffect brings it up.
        layer->setVisible(false);
        addChild(layer);
        // The planned change will find the new entry in the queue. Without one, the chain has run
        // out and must be started again below.
        if (getActionByTag(kNextEffectActionTag)) return;
        const float now = shown->aniGetCurrentTime();
        // A layer holds the stage for 2 seconds at most, or until 0.1 seconds before its end if
        // shorter. A clip of 3 seconds, now at 0.5, leaves a wait of 1.5; a clip of 1 second gives
        // way at 0.9.
        const float remaining = std::min(shown->aniGetLength() - 0.1f, 2.0f) - now;
        if (now >= 2.0f || remaining <= 0.0f) {
            NextHudEffect();
        } else {
            scheduleNextEffect(remaining);
        }
        return;
    }
    startEffectMoney({layer, countsMoney, amount});
    layer->playAnimation();
    addChild(layer, 4, kShownEffectTag);
    scheduleNextEffect(std::min(layer->aniGetLength() - 0.1f, 2.0f));
}

void CUIHud::NextHudEffect() {
    // The layer replaced at the previous change has stayed underneath until now, so there is no
    // gap between two effects.
    removeChildByTag(kOldEffectTag);
    while (!m_effects.empty()) {
        HudEffect effect = m_effects.front();
        m_effects.pop_front();
        if (!effect.layer) continue;
        // Takes a reference before the queue's own is released on the next line, so the layer
        // survives to the end of the method.
        gfx::RefPtr<CCQ7AnimationUILayerEx> layer(effect.layer);
        effect.layer->release();
        gfx::Node* shown = getChildByTag(kShownEffectTag);
        int z = 4;
        if (shown) {
            // The retagged layer stays on screen below the new one, which goes one z step higher:
            // 4, then 5, then 6.
            shown->setTag(kOldEffectTag);
            z = shown->getLocalZOrder() + 1;
        }
        // Layers queued by SetHudEffect are already children of this HUD, so they are reordered
        // rather than added a second time.
        if (layer->getParent() == this) {
            reorderChild(layer.get(), z);
        } else {
            addChild(layer.get(), z);
        }
        layer->setVisible(true);
        layer->setTag(kShownEffectTag);
        layer->playAnimation();
        startEffectMoney(effect);
        // Planned even if the queue is now empty: that call then removes the old layer, finds no
        // entry and ends the chain.
        scheduleNextEffect(std::min(layer->aniGetLength() - 0.1f, 2.0f));
        return;
    }
}

// --- boosters and other presentation ---

namespace {

// The row is the kind of booster. The first column is the plain picture, the second belongs to
// ticket 100003 and the third to ticket 100004.
const char* const kBoosterControls[3][3] = {{"<_scene>item_oddeven", "<_scene>item_oddeven1", "<_scene>item_oddeven2"},
                                            {"<_scene>item_salary", "<_scene>item_salary1", "<_scene>item_salary2"},
                                            {"<_scene>item_dubble", "<_scene>item_dubble1", "<_scene>item_dubble2"}};

}  // namespace

void CUIHud::playEffectVipBooster(int kind) {
    // The kind indexes kBoosterControls and the ticket values, so it must be 0 to 2.
    if (kind < 0 || kind > 2 || !m_pUILayer) return;
    cPlayer* player = seatPlayer();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* own = global ? global->GetMyPlayerInfo() : nullptr;
    if (!player || !own) return;
    int count = 0;
    // Kind 0 takes its count from the own player, kinds 1 and 2 from the player of this seat. The
    // ticket below is the own player's in every case.
    if (kind == 0) count = own->Ps.cMaxDiceItemCnt;
    if (kind == 1) count = player->UI.WithDrawBoosterCount;
    if (kind == 2) count = player->UI.DiceBoosterCount;
    const char* name = kBoosterControls[kind][0];
    if (own->hasDiaTicket() && count >= 1) {
        const int ticket = own->getDiaTicketItemUid();
        const TarnelItemManager* items = global->GetTarnelItemManager();
        const uint8_t* grow = items ? reinterpret_cast<const uint8_t*>(items->get_ticket_grow(ticket, 0)) : nullptr;
        int32_t bonus = 0;
        // The three bonuses are consecutive integers at 352, 356 and 360, one for each kind.
        if (grow) std::memcpy(&bonus, grow + 352 + 4 * kind, sizeof bonus);
        // A bonus of at least 1 replaces the plain picture by the ticket's. With kind 1, ticket
        // 100004 gives "<_scene>item_salary2"; an unlisted ticket gives no flash at all.
        if (bonus >= 1) {
            if (ticket == 100003) name = kBoosterControls[kind][1];
            else if (ticket == 100004) name = kBoosterControls[kind][2];
            else name = nullptr;
        }
    }
    auto* flash = name ? dynamic_cast<CCQ7Sprite*>(control(name)) : nullptr;
    if (!flash) return;
    // Ends a flash that is still running. Opacity must be restored as well, since the fade at the
    // end of the last flash left it at 0.
    flash->stopAllActions();
    flash->setVisible(true);
    flash->setOpacity(255);
    flash->aniSetCurrentTime(0.0f);
    flash->playAnimation();
    // Plays the clip to its end, waits 0.2 seconds, fades for 0.2 and hides the sprite for the
    // next use.
    flash->runAction(gfx::Sequence::create(gfx::DelayTime::create(flash->aniGetLength() + 0.2f),
                                           CCQ7RecurseFadeTo::create(0.2f, 0, false), gfx::Hide::create()));
}

void CUIHud::playOddEvenBooster() {
    const stDiceBtnInfo* info = g_pObjBoard ? g_pObjBoard->getCurDiceBtnInfo() : nullptr;
    // A choice of 0 plays nothing.
    if (info && info->choice != 0) playEffectVipBooster(0);
}

// Actions must be stopped along with the animation, or a pending fade and hide would still run on
// a flash started later.
void CUIHud::clearEffectBooster() {
    for (const auto& kind : kBoosterControls) {
        for (const char* name : kind) {
            if (auto* flash = dynamic_cast<CCQ7Sprite*>(control(name))) {
                flash->stopAllActions();
                flash->stopAnimation();
                flash->setVisible(false);
            }
        }
    }
}

void CUIHud::PlayEffectWin() {
    gfx::Node* layer = control("<_layer>hud_winner");
    if (!layer) return;
    if (CCQ7SpriteACT* win = CCQ7SpriteACT::spriteSceneWithFile(kHudFile, STRINGUTIL::printed("%02d", m_nSlot + 1).c_str())) {
        win->aniSetPlayLoop(true);
        win->playAnimation();
        layer->addChild(win);
    }
}

void CUIHud::CloseWinEffect() {
    if (gfx::Node* layer = control("<_layer>hud_winner")) layer->removeAllChildren();
}

void CUIHud::Set1stRecaptureEffect() {
    gfx::Node* layer = control("<layer>firstplace");
    if (!layer) return;
    // Slots 1 and 2 sit on the left side and use their own version of the scene.
    const char* scene = (m_nSlot == 1 || m_nSlot == 2) ? "firstplace_02" : "firstplace_01";
    if (CCQ7SpriteACT* mark = CCQ7SpriteACT::spriteSceneWithFile(kHudFile, scene)) {
        mark->setVolatilize(true);
        mark->playAnimation();
        layer->addChild(mark);
    }
}

void CUIHud::setSelectArrowVisible(bool visible) {
    m_bSelectArrow = visible;
    if (!m_pUILayer) return;
    const int number = m_nSlot + 1;
    if (visible) {
        // Clears what stands under the tag, be it an earlier arrow or the choice mark left by
        // hiding one.
        m_pUILayer->removeChildByTag(kArrowTag);
        CCQ7SpriteACT* arrow = CCQ7SpriteACT::spriteSceneWithFile(kSelectFile, STRINGUTIL::printed("Arrow_%d", number).c_str());
        if (!arrow) return;
        if (CCQ7SpriteACT* inner = CCQ7SpriteACT::spriteSceneWithFile(kSelectFile, STRINGUTIL::printed("ArrowSub_%d", number).c_str())) {
            inner->aniSetPlayLoop(true);
            inner->playAnimation();
            arrow->addChild(inner);
        }
        arrow->playAnimation();
        m_pUILayer->addChild(arrow, 0, kArrowTag);
        return;
    }
    // Without something under the arrow tag there was no selection to end, so no choice mark is
    // played.
    gfx::Node* old = m_pUILayer->getChildByTag(kArrowTag);
    if (!old) return;
    m_pUILayer->removeChild(old);
    if (CCQ7SpriteACT* choice = CCQ7SpriteACT::spriteSceneWithFile(kSelectFile, STRINGUTIL::printed("Choice%d", number).c_str())) {
        choice->setVolatilize(true);
        choice->playAnimation();
        // The choice mark takes over the arrow's tag, so the next call that shows an arrow removes
        // it if it is still there.
        m_pUILayer->addChild(choice, 0, kArrowTag);
    }
}

void CUIHud::SetHudScaleEffect(bool on, float duration, float x, float y, float scaleX, float scaleY, int anchor) {
    if (!m_pUILayer) return;
    if (on) {
        const gfx::Vec2 offset = cLayout::calOffsetForDesignToDevice(cLayout::verticalAnchorOf(anchor));
        // The device offset is scaled together with the panel: with y 100, an offset of 40 and
        // scaleY 0.5, the target is 120.
        const gfx::Vec2 target(x + cLayout::virtualSize.leftOffset + offset.x * scaleX, y + offset.y * scaleY);
        m_pUILayer->runAction(gfx::Spawn::create(gfx::MoveTo::create(duration, target),
                                                 gfx::ScaleTo::create(duration, scaleX, scaleY)));
    } else {
        // Returns to position (0, 0) and scale 1, the place doHud gave the panel.
        m_pUILayer->runAction(gfx::Spawn::create(gfx::MoveTo::create(duration, gfx::Vec2(0, 0)),
                                                 gfx::ScaleTo::create(duration, 1.0f)));
    }
}

// --- balloons ---

void CUIHud::CreateEmoticonBalloon() {
    gfx::Node* layer = control("<layer>balloon");
    if (!layer) return;
    // A second balloon replaces the first, so the 3 seconds start again.
    layer->removeChildByTag(kEmoticonBalloonTag);
    CCQ7ResizablePopupEx* balloon = CCQ7ResizablePopupEx::simplePopup(kHudFile, "emoticon_balloon", false, 3);
    if (!balloon) return;
    if (auto* text = dynamic_cast<CCQ7Font*>(balloon->getControl("<_text>text"))) text->setText(textOf("mg3237").c_str());
    // The tail sits 20 units from the right edge: a width of 180 puts it at 160. The text is set
    // before, so the width read is that of the filled balloon.
    if (gfx::Node* tail = balloon->getControl("<_scene>01"))
        tail->setPositionX(balloon->getUIRect().size.width - 20.0f);
    balloon->runAction(gfx::Sequence::create(gfx::DelayTime::create(3.0f), gfx::RemoveSelf::create()));
    layer->addChild(balloon, 1, kEmoticonBalloonTag);
}

void CUIHud::DeleteEmoticonBalloon() {
    if (gfx::Node* layer = control("<layer>balloon")) layer->removeChildByTag(kEmoticonBalloonTag);
}

namespace {

// The chat balloon hangs on the scene's button layer, not on a HUD panel, so it is the same layer
// whichever HUD asks. Null without a scene or button layer.
gfx::Node* chatBalloonLayer() {
    CSceneGame* scene = gameScene();
    auto* buttons = scene ? dynamic_cast<CCQ7UILayer*>(scene->getChildByTag(kHudBtnLayerTag)) : nullptr;
    return buttons ? buttons->getControl("<layer>Chat_balloon") : nullptr;
}

}  // namespace

void CUIHud::CreateChattingBalloon() {
    gfx::Node* layer = chatBalloonLayer();
    if (!layer) return;
    // Replaces a balloon that is still shown, which restarts its 3 seconds.
    layer->removeChildByTag(kChatBalloonTag);
    CCQ7ResizablePopupEx* balloon = CCQ7ResizablePopupEx::simplePopup(kHudFile, "Chat_balloon", false, 3);
    if (!balloon) return;
    if (auto* text = dynamic_cast<CCQ7Font*>(balloon->getControl("<_text>text"))) text->setText(textOf("mg3557").c_str());
    balloon->runAction(gfx::Sequence::create(gfx::DelayTime::create(3.0f), gfx::RemoveSelf::create()));
    layer->addChild(balloon, 1, kChatBalloonTag);
}

void CUIHud::DeleteChattingBalloon() {
    if (gfx::Node* layer = chatBalloonLayer()) layer->removeChildByTag(kChatBalloonTag);
}

// --- geometry ---

gfx::Vec2 CUIHud::getHudFaceCenterPosition() const {
    // The result is in world coordinates. Without a face control it is (0, 0), which callers
    // cannot tell from a real position.
    gfx::Node* face = control("<_layer>face");
    if (!face) return gfx::Vec2(0, 0);
    const gfx::Size size = face->getContentSize();
    return face->convertToWorldSpace(gfx::Vec2(size.width * 0.5f, size.height * 0.5f));
}

bool CUIHud::checkOverlap(gfx::Node* node, const gfx::Vec2& position, const gfx::Size& size, gfx::Size& overlap) const {
    // Tests the panel against a rectangle given in the space of node, or in that of the HUD's
    // parent when node is null.
    if (!m_pUILayer) return false;
    gfx::Rect panel = m_pUILayer->getUIRect();
    gfx::Vec2 origin = panel.origin + getPosition();
    // The origin goes from the parent's space through world space into that of node, since the two
    // rectangles can only be compared in one space.
    if (node && getParent()) origin = node->convertToNodeSpace(getParent()->convertToWorldSpace(origin));
    panel.origin = origin;
    const gfx::Rect other(position.x, position.y, size.width, size.height);
    if (!panel.intersectsRect(other)) return false;
    // Only the height carries a value: from the panel's lower edge to the top of the other
    // rectangle. With the panel at 100 and the other from 50 to 130 it is 30. Without an
    // intersection the argument is left unchanged.
    overlap = gfx::Size(0.0f, other.getMaxY() - panel.getMinY());
    return true;
}

// --- commands ---

void CUIHud::onCommand(gfx::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    // A click while game touch is off is dropped completely, without the sound at the end.
    if (!command || !INGAME::BOARD::IsGameTouchEnable()) return;
    if (isMine()) {
        // The script manager hears of clicks on the own HUD before they are carried out.
        if (CScriptMgr* script = CScriptMgr::getInstance()) script->onCommand(command);
    }
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Names are compared without regard to case throughout this chain.
    if (strcasecmp(command, "<btn>exit") == 0) {
        cPlayer* own = global ? global->GetMyPlayerInfo() : nullptr;
        const ROOMINFO* info = roomInfo();
        // Sends a request to leave the room; the HUD itself is not changed here.
        if (cNet* net = cSingleton<cNet>::getInstance(); net && own && info)
            net->SendCS_ASK_OUTROOM(info->RoomNum, own->UI.UNum, own->getUserUid(), 0);
        if (global) global->m_cLeftDuringGame = 1;
    } else if (strcasecmp(command, "<btn>Chat") == 0) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHATTING(0, nullptr);
    } else if (strcasecmp(command, "<btn>Chat_OFF") == 0) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHATTING_BALLOON(0, nullptr);
    } else if (strcasecmp(command, "<btn>emoticon") == 0) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_EMOTICON(0, nullptr);
    } else if (strcasecmp(command, "<btn>Guide") == 0) {
        cGuidePopup::ShowGuidePopup(1);
    } else if (strcasecmp(command, "<btn>back") == 0) {
        cPlayer* own = global ? global->GetMyPlayerInfo() : nullptr;
        // On the own HUD in auto play, a click on the back control goes to NET_AUTOPLAY. Otherwise
        // the click goes to the board with both the server seat and the local seat.
        if (isMine() && own && own->Ps.cAutoPlay == 2) {
            CSceneGame* scene = gameScene();
            if (cMapBase* process = scene ? scene->getMapProcess() : nullptr) process->NET_AUTOPLAY(0, nullptr, 0);
        } else if (g_pObjBoard) {
            g_pObjBoard->BOARD_HUD_CLICK(0, nullptr, m_nServerSeat, m_nSeat);
        }
    } else if (strcasecmp(command, "<btn>icon") == 0) {
        PlayMapEventAnimation();
    }
    // Reached by each command that passed the first test, including names the chain does not know.
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kSoundClick, false);
}

// --- ability and card-skill animations ---

void CUIHud::viewAbilityEffect(int kind, int percent, long long gold) {
    if (kind < 0 || kind > 12 || !m_pUILayer) return;
    // These kinds use the discount scene; the others use the luck scene.
    const bool discount = kind == 2 || kind == 4 || kind == 6 || kind == 11;
    char scene[32];
    std::snprintf(scene, sizeof scene, discount ? "ability_Discount%02d" : "ability_luck%02d", m_nSlot + 1);
    CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::simpleUI(kHudFile, scene);
    if (!layer) return;
    Q7String text;
    GetAbilityEffectString(text, kind);
    // A negative percent asks for the value from the board, which is divided by 10 in whole
    // numbers: 155 becomes 15. Without a board it is 0.
    if (percent < 0) percent = g_pObjBoard ? g_pObjBoard->GetApplyAbility(kind, m_nSeat) / 10 : 0;
    text.Replace("##DISCOUNTPER##", std::to_string(percent).c_str());
    text.Replace("##DISCOUNTGOLD##", std::to_string(gold).c_str());
    if (auto* luck = dynamic_cast<CCQ7Font*>(layer->getControl("<_text>luck"))) luck->setText(text.c_str());
    // The layer must not play yet: SetHudEffect starts it when its turn comes. The arguments false
    // and 0 mark it as an effect without money.
    layer->stopAnimation();
    layer->setVolatilize(true);
    SetHudEffect(layer, false, 0);
}

void CUIHud::PlayCardSkillEffect(const CActiveSkillEffect& effect) {
    const int type = effect.GetSkillActiveType();
    // Types 1 and 2 are the ones with a scene; other types are ignored.
    if ((type != 1 && type != 2) || !m_pUILayer) return;
    const std::string scene = STRINGUTIL::printed(type == 1 ? "ability_skill0%d" : "ability_home0%d", m_nSlot + 1);
    CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::simpleUI(kHudFile, scene.c_str());
    if (!layer) return;
    fillLuckyItemInfo(layer, effect);
    layer->stopAnimation();
    layer->setVolatilize(true);
    SetHudEffect(layer, false, 0);
}

// --- lucky items ---

void CUIHud::fillLuckyItemInfo(CCQ7UILayer* layer, const CActiveSkillEffect& effect) {
    SetLuckyItemInfo(layer, 0, effect);
}

CCQ7UILayer* CUIHud::getLuckyItemLayer(std::size_t index) const {
    if (index >= m_luckyItems.size()) return nullptr;
    auto entry = m_luckyItems.begin();
    // The items are in a list, so the index is reached by stepping from the front, oldest first.
    std::advance(entry, static_cast<long>(index));
    return entry->layer;
}

void CUIHud::SetLuckyItemEffectPreview() {
    // Items held and previews not yet turned into items share the four places, so the place is
    // capped at 3. With one item and one open preview it is 2.
    const int n = std::min(static_cast<int>(m_luckyItems.size()) + m_nLuckyPreviews, 3);
    ++m_nLuckyPreviews;
    gfx::Node* layer = control("<layer>luckyitem_C");
    if (!layer) return;
    // Each HUD slot has four scenes in a row: slot 2 with place 1 gives number 10.
    const std::string scene = STRINGUTIL::printed("LuckItem_Hud_%d_N", m_nSlot * 4 + n + 1);
    if (CCQ7SpriteACT* flash = CCQ7SpriteACT::spriteSceneWithFile(kLuckyFile, scene.c_str())) {
        flash->setVolatilize(true);
        flash->playAnimation();
        layer->addChild(flash);
    }
}

// Moves an item's layer to the place that matches its position in the list: index 0 goes to
// "<layer>itemlucky01".
void CUIHud::seatLuckyItem(std::size_t index) {
    CCQ7UILayer* slot = getLuckyItemLayer(index);
    gfx::Node* seat = control(STRINGUTIL::printed("<layer>itemlucky%02d", static_cast<int>(index) + 1).c_str());
    if (!slot) return;
    gfx::RefPtr<CCQ7UILayer> keep(slot);
    // Detached without cleanup, so the actions on the layer, such as the timed fade, go on in the
    // new place. The reference above keeps the layer alive while it has no parent.
    if (slot->getParent()) slot->removeFromParentAndCleanup(false);
    if (seat) seat->addChild(slot);
}

// Gives back the reference taken in SetLuckyItemEffect and erases the entry, so the iterator is no
// longer valid afterwards.
void CUIHud::dropLuckyItem(std::list<LuckyItem>::iterator entry) {
    if (entry->layer) {
        entry->layer->removeFromParentAndCleanup(true);
        entry->layer->release();
    }
    m_luckyItems.erase(entry);
}

void CUIHud::SetLuckyItemEffect(const CActiveSkillEffect& effect) {
    // An item with the same skill and type is replaced: the old entry goes and the new one joins
    // at the end. The loop must stop after the drop, because its iterator is gone.
    for (auto entry = m_luckyItems.begin(); entry != m_luckyItems.end(); ++entry) {
        if (entry->effect.GetSkillUID() == effect.GetSkillUID() &&
            entry->effect.m_stSkill.iSkillType == effect.m_stSkill.iSkillType) {
            dropLuckyItem(entry);
            break;
        }
    }
    // The item now takes the place its preview was holding; the count does not go below 0 if there
    // was no preview.
    m_nLuckyPreviews = std::max(0, m_nLuckyPreviews - 1);
    if (!m_pUILayer) return;
    CCQ7UILayer* slot = CCQ7UILayerEx::simpleUI(kLuckyFile, "LuckItem_Slot");
    if (!slot) return;
    // This reference belongs to the list entry; dropLuckyItem or the destructor releases it.
    slot->retain();
    m_luckyItems.push_back({effect, slot});
    if (gfx::Node* icon = slot->getControl("<_layer>itemlucky")) {
        const bool grown = effect.m_nGrowSkillUID >= 1 && effect.m_nValue1 >= 1;
        cUtil::AddSkillIconButton(icon, effect.GetSkillUID(), kLuckyIconTag, this,
                                  GFX_MENU_SELECTOR(CUIHud::onCommandLuckyItem), grown);
    }
    if (gfx::Node* bg = slot->getControl("<scene>bg")) {
        // Two sequences run side by side: a short pop from a tenth of the size through 1.1 to 1,
        // and a wait of 14.5 seconds with a fade of 0.5, 15 seconds together.
        bg->runAction(gfx::Sequence::create(gfx::ScaleTo::create(0.01f, 0.1f), gfx::ScaleTo::create(0.1f, 1.1f),
                                            gfx::ScaleTo::create(0.05f, 1.0f)));
        bg->runAction(gfx::Sequence::create(gfx::DelayTime::create(14.5f), CCQ7RecurseFadeTo::create(0.5f, 0, false)));
    }
    if (gfx::Node* front = slot->getControl("<_layer>fronteffect")) {
        if (CCQ7SpriteACT* open = CCQ7SpriteACT::spriteSceneWithFile(kLuckyFile, "LuckItem_Slot_Open")) {
            open->setVolatilize(true);
            open->playAnimation();
            front->addChild(open);
        }
    }
    // Up to four items the new one just takes the next place. A fifth pushes out the oldest, and
    // the other four then move up by one.
    if (m_luckyItems.size() <= kLuckySlots) {
        seatLuckyItem(m_luckyItems.size() - 1);
        return;
    }
    dropLuckyItem(m_luckyItems.begin());
    AdvanceLuckyitemEffect();
}

void CUIHud::DeleteLuckyItemEffect(int skillId, int skillType) {
    // An id below 1 names no item: the oldest is dropped, and only when more than four are held.
    if (skillId < 1) {
        if (m_luckyItems.size() >= kLuckySlots + 1) dropLuckyItem(m_luckyItems.begin());
    } else {
        for (auto entry = m_luckyItems.begin(); entry != m_luckyItems.end(); ++entry) {
            if (entry->effect.GetSkillUID() == skillId && entry->effect.m_stSkill.iSkillType == skillType) {
                dropLuckyItem(entry);
                break;
            }
        }
    }
    AdvanceLuckyitemEffect();
}

void CUIHud::AdvanceLuckyitemEffect() {
    // Seats all items again by list position, which closes the gap a dropped item has left.
    for (std::size_t i = 0; i < m_luckyItems.size(); ++i) seatLuckyItem(i);
}

void CUIHud::viewLuckyItemInfo(int skillId, int skillType) {
    gfx::Node* layer = control("<layer>luckyitem_Y4");
    if (!layer) return;
    const LuckyItem* found = nullptr;
    for (const LuckyItem& item : m_luckyItems)
        if (item.effect.GetSkillUID() == skillId && item.effect.m_stSkill.iSkillType == skillType) found = &item;
    layer->removeAllChildren();
    CCQ7AnimationUILayerEx* info = CCQ7AnimationUILayerEx::simpleUI(kLuckyFile, "LuckItem_info");
    if (!info) return;
    if (found) fillLuckyItemInfo(info, found->effect);
    info->playAnimation();
    info->setVolatilize(true);
    layer->addChild(info, 0, kLuckyInfoTag);
}

void CUIHud::viewLuckyItemtoDisappear() {
    gfx::Node* layer = control("<layer>luckyitem_Y4");
    auto* info = layer ? dynamic_cast<CCQ7AnimationUILayerEx*>(layer->getChildByTag(kLuckyInfoTag)) : nullptr;
    // Jumps to the last 0.1 seconds, so the panel leaves through its own ending; a shorter clip
    // goes to 0.
    if (info) info->aniSetCurrentTime(std::max(0.0f, info->aniGetLength() - 0.1f));
}

void CUIHud::SetLuckyItemEffectEnd(const CActiveSkillEffect& effect) {
    DeleteLuckyItemEffect(effect.GetSkillUID(), effect.m_stSkill.iSkillType);
    viewLuckyItemtoDisappear();
}

void CUIHud::onCommandLuckyItem(gfx::Ref* sender) {
    auto* button = dynamic_cast<gfx::Node*>(sender);
    if (!button) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kSoundClick, false);
    for (const LuckyItem& item : m_luckyItems) {
        gfx::Node* holder = item.layer ? item.layer->getControl("<_layer>itemlucky") : nullptr;
        gfx::Node* icon = holder ? holder->getChildByTag(kLuckyIconTag) : nullptr;
        bool owns = false;
        // The sender may be the icon itself or a node inside it, so the search climbs through the
        // parents. A missing icon matches nothing, as node is not null inside the loop.
        for (gfx::Node* node = button; node && !owns; node = node->getParent()) owns = node == icon;
        const std::int64_t data = button->getUserValue();
        // A button without a user value is accepted by its place alone; otherwise the value must
        // be this item's skill id.
        if (owns && (data == 0 || data == item.effect.GetSkillUID())) {
            viewLuckyItemInfo(item.effect.GetSkillUID(), item.effect.m_stSkill.iSkillType);
            return;
        }
    }
}

gfx::Node* CUIHud::setluckyitemEffect(ACTIVE_SKILL_INFO& skill, int, const char* name) {
    gfx::Node* holder = gfx::Node::create();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const cInventory* inventory = global ? global->getInventory() : nullptr;
    const SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    // An unknown skill or a missing name gives back the empty holder, so a caller can still add
    // the result to the scene.
    if (!holder || !name || !skills || !skills->GetSkillUIDInfo(skill.iSkillUID)) return holder;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kLuckyFile, name, false, 1);
    if (!popup) return holder;
    const float length = CCQ7SpriteACT::getAniLengthQ7UILayer(kLuckyFile, name);
    // The fade covers the last 0.2 seconds of the clip, and the parallel action below removes the
    // popup when the clip is over.
    popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(std::max(0.0f, length - 0.2f)),
                                           CCQ7RecurseFadeTo::create(0.2f, 0, false)));
    popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create()));
    popup->setIsTouchEnabled(false);
    if (gfx::Node* inner = popup->getUINode()) {
        inner->setOpacity(255);
        inner->setScale(1.0f);
    }
    // A temporary effect around the skill, so that the text and icon code for held items can be
    // used here too.
    CActiveSkillEffect effect;
    effect.m_stSkill = skill;
    fillLuckyItemInfo(popup, effect);
    holder->addChild(popup);
    return holder;
}

// --- map event ---

void CUIHud::CreateMapEventInfo() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int serial = global ? global->getMapEventInfoSerialNum() : 0;
    gfx::Node* layer = control("<layer>special_time");
    const cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    // Serial numbers start at 1; 0 stands for no map event and builds no panel.
    const _stMapEventInfo_effect* row = data && serial >= 1 ? data->GetMapEventInfoEffect(serial) : nullptr;
    if (!layer || !row) return;
    // The name field has a fixed size and may be filled to the last byte, so the length is limited
    // by the field and not by a terminator alone.
    const std::string name(row->strHudImg, strnlen(row->strHudImg, sizeof row->strHudImg));
    layer->removeAllChildren();
    m_pMapEventPanel = CCQ7UILayerEx::simpleUI(kHudFile, name.c_str());
    // The old animation was a child of the panel just removed, so the pointer must be cleared
    // before the early returns below.
    m_pMapEventAnimation = nullptr;
    if (!m_pMapEventPanel) return;
    // Routes the panel's own buttons to onCommand, where "<btn>icon" plays the animation again.
    m_pMapEventPanel->setCommandTarget(this, &CUIHud::onCommand);
    layer->addChild(m_pMapEventPanel);
    gfx::Node* eft = m_pMapEventPanel->getControl("<layer>eft");
    CCQ7SpriteACT* animation = eft ? CCQ7SpriteACT::spriteSceneWithFile(kHudFile, (name + "_eft").c_str()) : nullptr;
    if (!animation) return;
    animation->stopAnimation();
    // Hidden until PlayMapEventAnimation shows it.
    animation->setVisible(false);
    eft->addChild(animation);
    m_pMapEventAnimation = animation;
    if (auto* reward = dynamic_cast<CCQ7Font*>(m_pMapEventPanel->getControl("<_text>reward"))) reward->setText("0");
}

void CUIHud::PlayMapEventAnimation() {
    auto* animation = dynamic_cast<CCQ7SpriteACT*>(m_pMapEventAnimation);
    if (!animation || animation->getVolatilize()) return;
    // Cancels the sequence of an earlier call, whose Hide would otherwise cut this one short.
    animation->stopAllActions();
    animation->setVisible(true);
    animation->aniSetCurrentTime(0.0f);
    // Stands on its first frame for 2 seconds, then plays for at most 0.5 seconds and is hidden.
    // The callback uses the animation's pointer, and the sequence runs on that same sprite.
    animation->pauseAnimation();
    const float length = animation->aniGetLength();
    animation->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(2.0f), gfx::CallFunc::create([animation]() { animation->playAnimation(); }),
        gfx::DelayTime::create(std::min(0.5f, length)), gfx::Hide::create()));
}

void CUIHud::UpdateMapEventInfo(const sMapEventInfo_CurrencyReward* currency, const sMapEventInfo_StockReward* stock) {
    // Both arguments are arrays of at least two entries, as the loops and the memcpy calls below
    // read two of each.
    if (!currency || !stock) return;
    PlayMapEventAnimation();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    const MAP_EVENT_INFO* event = items ? items->GetMapEventInfo(global->getMapEventInfoSerialNum()) : nullptr;
    bool summed = false;
    if (event) {
        const int32_t first = event->stCurrencyInfo[0].iCurrencyType;
        const int32_t second = event->stCurrencyInfo[1].iCurrencyType;
        // Equal types in the two rows mean that the amounts belong together, so they are shown as
        // one sum.
        summed = first == second;  // one currency given twice
    }
    long long shownValue = -1;
    int icon = -1;
    auto counts = [&](long long value, long long remembered, int index) {
        // Only a value above the remembered one is news, and a later hit replaces an earlier one.
        // If 10 and 5 become 10 and 8, the second currency is shown with 8.
        if (value > 0 && value > remembered) {
            shownValue = value;
            icon = index;
        }
    };
    if (summed) {
        // Widened before the addition, so the sum of two large values does not overflow.
        const long long now = static_cast<long long>(currency[0].iCurrencyValue) + currency[1].iCurrencyValue;
        const long long before = static_cast<long long>(m_lastCurrency[0].iCurrencyValue) + m_lastCurrency[1].iCurrencyValue;
        counts(now, before, currency[0].iCurrencyType);
    } else {
        for (int i = 0; i < 2; ++i) counts(currency[i].iCurrencyValue, m_lastCurrency[i].iCurrencyValue, currency[i].iCurrencyType);
    }
    // Stock is checked after the currencies, so a rise in stock takes the display. Its index 0 or
    // 1 selects the card pack or item box scene below.
    for (int i = 0; i < 2; ++i) counts(stock[i].nItemnCount, m_lastStock[i].nItemnCount, i);
    // Stored even when there is no panel, so the next call compares with these values and not with
    // older ones.
    std::memcpy(m_lastCurrency, currency, sizeof m_lastCurrency);
    std::memcpy(m_lastStock, stock, sizeof m_lastStock);
    m_nMapEventIcon = icon;
    if (!m_pMapEventPanel) return;
    // Without an increase the text keeps its last amount, while the icon below goes back to the
    // logo.
    if (shownValue > 0) {
        if (auto* reward = dynamic_cast<CCQ7Font*>(m_pMapEventPanel->getControl("<_text>reward")))
            reward->setText(money(shownValue).c_str());
    }
    const char* scene = "i_logo";
    switch (icon) {
    case 0: scene = "i_cardpack"; break;
    case 1: scene = "i_itembox"; break;
    case 2: scene = "i_dia"; break;
    case 5: scene = "i_gold"; break;
    case 15: scene = "i_milege"; break;
    default: break;
    }
    if (auto* sprite = dynamic_cast<CCQ7Sprite*>(m_pMapEventPanel->getControl("<_scene>icon")))
        sprite->setSceneWithName(scene);
}
