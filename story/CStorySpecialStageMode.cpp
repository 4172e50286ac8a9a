// @file The special-stage picker of story mode.
#include "story/CStorySpecialStageMode.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/IScriptServices.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "lobby/PatchConfig.h"
#include "progress/cMapGuidePopupnew.h"
#include "rules/TarnelItemRecords.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "story/WorldMapPopups.h"
#include "story/WorldMapRows.h"
#include "text/DataFileName.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Draws a picker of the weekday's special stages and starts the chosen one. SetPopInfo collects
// the stages, creates two roll strips and draws the selection; arrow buttons and swipes then move
// m_curIndex through goLeft and goRight. Each move redraws in a fixed order, because
// UpdateStageInRoll sets both m_curIndex and m_remainPlays, which the reward, description and
// button code then read. The special stage manager supplies the weekday, the day's end and the
// play counts. DotoStart ends the path by opening the charge popup, opening the character pick or
// starting the stage.
constexpr const char* kFile = "spr/Map_ui.q7spr";
// Names the scheduled callback: startCountdown and stopCountdown must use the same key, or the
// timer would not be found when it is to be stopped.
constexpr const char* kCountdownKey = "special_picker_countdown";
constexpr int kBackKey = 6;
constexpr int kCurrencyDiamond = 2;
constexpr int kGuideSpecialStage = 105;
constexpr float kArrowDelay = 0.45f;
constexpr float kSwipeDelay = 0.1f;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
STORYMODE::CStorySpecialStageModeManager* specials() {
    return cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass();
}
// Without a string table the key itself is returned, so a label shows the key rather than staying
// blank.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }
// Reads at most 16 characters, so a key that fills its field without a terminating zero is not
// read past its end.
std::string key16(const char* field) { return std::string(field, strnlen(field, 16)); }

void show(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A null layer or a missing control is skipped, so callers need not check that the scene contains
// the label.
void setLabel(const CCQ7UILayer* layer, const char* control, const std::string& value) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(value.c_str());
}

/// The mode row of a stage (through its sub-info row's ModeIndex), null when either is missing.
const _STORYMODE_MODEINFO* modeOf(int stage) {
    // Two lookups: the stage number finds the sub-info row, and that row's ModeIndex finds the
    // mode row.
    const _STORYMODE_SUBINFO* sub = STORYMODE::GetStoryModeSubInfo(stage);
    return sub ? STORYMODE::GetStorySpecialModeInfo(sub->ModeIndex) : nullptr;
}

// A difficulty outside 1 to 3 gives null, and fillPosition then leaves the card's level label as
// the scene has it.
const char* difficultyKey(int difficulty) {
    switch (difficulty) {
        case 1: return "mg5553";
        case 2: return "mg5554";
        case 3: return "mg5555";
        default: return nullptr;
    }
}

}  // namespace

CStorySpecialStageMode* CStorySpecialStageMode::node() {
    return gfx::init_autorelease(new (std::nothrow) CStorySpecialStageMode(),
                                 [](CStorySpecialStageMode* picker) { return picker->init(); });
}

bool CStorySpecialStageMode::init() {
    return m_once.run([this] { return initWithMultiSceneOfFile(kFile, "SpecialStage_ui", true, 2) && build(); },
                      [this] { return CCQ7PopupEx::init(); });
}

// Runs once the scene is loaded, since SetPopInfo looks its controls up by name. It answers true
// even when there are no stages today; the picker then opens with nothing selected.
bool CStorySpecialStageMode::build() {
    setCommandTarget(this, &CStorySpecialStageMode::OnCommand);
    SetPopInfo();
    if (auto* none = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>none"))) none->setEnabled(false);
    return true;
}

// The order matters: the list gives the selection that SetUI checks, and SetRollLayer must add the
// strips before UpdateStageInRoll looks them up by tag. UpdateDescription comes after the roll is
// filled because the buttons depend on m_remainPlays.
void CStorySpecialStageMode::SetPopInfo() {
    SetStageList();
    SetUI();
    SetRollLayer();
    UpdateStageInRoll(kRollLeftTag, SpecialStageModeValue_NoneMove, true);
    UpdateReward();
    UpdateDescription();
    cUtil::setAniArrow(this, "<layer>arrow_right", "icon_arrow1_2_1", kArrowTag);
    cUtil::setAniArrow(this, "<layer>arrow_left", "icon_arrow1_3_2", kArrowTag);
}

// --- the list ---

int CStorySpecialStageMode::remainPlaysOf(int stage) {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
    if (!base) return 0;
    // The play record is kept per NeedWeekGroup, not per stage, so stages with the same group
    // share their counts. No record means nothing played and nothing bought.
    const _stSTORY_STAGE_INFO_SPECIAL* record = specials()->GetSpecialStageInfo(base->NeedWeekGroup);
    const int64_t tickets = record ? record->nAddDayTicket : 0;
    const int64_t played = record ? record->nDayCount : 0;
    // Summed in 64 bits so large table or server values cannot overflow, then clamped to
    // 0..INT32_MAX. With 3 plays a day, 1 ticket and 2 played, 2 are left; with 5 played the sum
    // is -1 and the answer is 0.
    const int64_t left = static_cast<int64_t>(base->nTodayPlayCount) + tickets - played;
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(left, INT32_MAX)));
}

// Compares the required stage with the last one cleared in that stage's own episode. If stage 12
// is needed, a last clear of 11 locks and 12 or more unlocks. A missing base row or no clear
// record in the episode counts as locked.
bool CStorySpecialStageMode::isLocked(int stage) {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
    if (!base) return true;
    const int need = base->NeedClearStoryMode;
    const _stSTORY_STAGE_INFO* last =
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->GetLastClearStageInfo(
            STORYMODE::GetEpisodeNumChangeViewID(need));
    if (!last) return true;
    const int reached = last->nStage;
    return reached < need;
}

// Rebuilds the list from the tables and picks the selection. Without a data manager the list stays
// empty and m_curIndex keeps its value.
void CStorySpecialStageMode::SetStageList() {
    m_stageList.clear();
    if (!gDataFileMan) return;
    const int week = specials()->getNeedWeek();
    std::vector<_STORYMODE_SUBINFO*> rows;
    gDataFileMan->GetStorySpecialModeSubInfo(rows);
    for (const _STORYMODE_SUBINFO* row : rows) {
        if (!row) continue;
        const int stage = row->StoryModeIndex;
        const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
        if (base && base->nSpecialGroup == week) m_stageList.push_back(stage);
    }
    // Starts below every expected difficulty, so the first unlocked stage is taken; the strict
    // comparison keeps the earlier of two equals. For unlocked difficulties 1, 3, 3 the index
    // becomes 1.
    int best = -1;
    for (size_t i = 0; i < m_stageList.size(); ++i) {
        const int stage = m_stageList[i];
        if (isLocked(stage)) continue;
        // The base row can be used without a null check because isLocked answers true for a stage
        // that has none, and such a stage was skipped above.
        const int difficulty = STORYMODE::GetStoryModeBaseInfo(stage)->Difficulty;
        if (difficulty > best) {
            best = difficulty;
            m_curIndex = static_cast<int>(i);
        }
    }
    // Needed when every stage is locked and the old index remains from a longer list. For an empty
    // list last is -1, and the outer max brings the index back to 0.
    const int last = static_cast<int>(m_stageList.size()) - 1;
    m_curIndex = std::max(0, std::min(m_curIndex, last));
}

int CStorySpecialStageMode::GetSpecialStageIndex(int i) const {
    // The 0 for a bad index works as "no stage": callers pass it to GetStoryModeBaseInfo and stop
    // when no row comes back.
    return i >= 0 && i < static_cast<int>(m_stageList.size()) ? m_stageList[i] : 0;
}

// The neighbours wrap for drawing only, since the arrows and swipes stop at the ends. With four
// stages and index 0 the result is stages 3, 0 and 1 of the list; with a single stage all three
// entries are that stage.
void CStorySpecialStageMode::SetStageIndex(int out[3]) const {
    const int size = static_cast<int>(m_stageList.size());
    const int prev = m_curIndex - 1 < 0 ? size - 1 : m_curIndex - 1;
    const int next = m_curIndex + 1 >= size ? 0 : m_curIndex + 1;
    out[0] = GetSpecialStageIndex(prev);
    out[1] = GetSpecialStageIndex(m_curIndex);
    out[2] = GetSpecialStageIndex(next);
}

void CStorySpecialStageMode::UpdatePrevMode() {
    ++m_prevModeCount;
    const int played = cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getStoryModePlayStage();
    const auto found = std::find(m_stageList.begin(), m_stageList.end(), played);
    // A played stage that is not in today's list leaves the selection where it was.
    if (found != m_stageList.end()) m_curIndex = static_cast<int>(found - m_stageList.begin());
    const int last = static_cast<int>(m_stageList.size()) - 1;
    m_curIndex = std::max(0, std::min(m_curIndex, last));
    UpdateStageInRoll(kRollLeftTag, SpecialStageModeValue_NoneMove, true);
    UpdateReward();
    UpdateDescription();
}

void CStorySpecialStageMode::UpdateAfterCharge() {
    ++m_afterChargeCount;
    // The user value holds the tag of the strip drawn last, so the purchase is shown on the strip
    // already in use. A delta of 0 keeps the selection, and the backgrounds are left alone.
    // Filling the centre also recomputes m_remainPlays with the new ticket.
    UpdateStageInRoll(static_cast<int>(getUserValue()), SpecialStageModeValue_NoneMove, false);
    UpdateReward();
    UpdateDescription();
}

// Moving to the previous stage plays the right strip, and goRight plays the left one. The roll
// must be updated first, as the two calls after it read the new selection.
void CStorySpecialStageMode::goLeft() {
    UpdateStageInRoll(kRollRightTag, SpecialStageModeValue_LeftBtn, true);
    UpdateReward();
    UpdateDescription();
}

void CStorySpecialStageMode::goRight() {
    UpdateStageInRoll(kRollLeftTag, SpecialStageModeValue_RightBtn, true);
    UpdateReward();
    UpdateDescription();
}

// --- drawing ---

void CStorySpecialStageMode::SetUI() {
    // With no valid selection the labels and the start effect are not set up.
    if (!STORYMODE::GetStoryModeBaseInfo(GetSpecialStageIndex())) return;
    setLabel(this, "<text>Name", text("mg5126"));
    setLabel(this, "<text>RewardName", text("mg5129"));
    if (gfx::Node* start = getControl("<_layer>start")) {
        if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "SpecialStage_ui_start")) {
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            start->addChild(effect);
        }
    }
    if (auto* arrow = dynamic_cast<CCQ7Sprite*>(getControl("<scene>arr"))) {
        arrow->aniSetPlayLoop(true);
        arrow->playAnimation();
    }
}

// Finds a strip by its tag under the roll layer. Null means the layer is missing, the strip could
// not be made, or the child is of another type.
CCQ7AnimationUILayerEx* CStorySpecialStageMode::getRollLayer(int tag) {
    gfx::Node* roll = getControl("<layer>roll");
    return roll ? dynamic_cast<CCQ7AnimationUILayerEx*>(roll->getChildByTag(tag)) : nullptr;
}

// Creates both strips once; later moves only refill and replay them. The tag doubles as the
// z-order, so the right strip lies above the left.
void CStorySpecialStageMode::SetRollLayer() {
    gfx::Node* roll = getControl("<layer>roll");
    if (!roll) return;
    if (CCQ7AnimationUILayerEx* left = CCQ7AnimationUILayerEx::simpleUI(kFile, "MapRoll_Left")) {
        roll->addChild(left, kRollLeftTag, kRollLeftTag);
        left->setVisible(true);
        left->stopAnimation();
        // Places the left strip close to its end, so the picker opens on a settled carousel
        // instead of one rolling in. A strip of 0.47 s starts at 0.45 s; the max guards against a
        // length below 0.02 s.
        left->aniSetCurrentTime(std::max(0.0f, left->aniGetLength() - 0.02f));
        left->SetSectionLoop(true, 0.44f, 0.45f);
        left->playAnimation();
    }
    if (CCQ7AnimationUILayerEx* right = CCQ7AnimationUILayerEx::simpleUI(kFile, "MapRoll_Right")) {
        roll->addChild(right, kRollRightTag, kRollRightTag);
        right->setVisible(false);
        right->stopAnimation();
    }
}

// Draws one stage card into one of a strip's three positions. Nothing is touched when the position
// or the stage's sub-info row is missing; a missing mode or base row only leaves out the parts
// that depend on it.
void CStorySpecialStageMode::fillPosition(CCQ7AnimationUILayerEx* roll, const char* position, int stage, bool centre,
                                          bool withBg) {
    gfx::Node* layer = roll->getControl(position);
    const _STORYMODE_SUBINFO* sub = STORYMODE::GetStoryModeSubInfo(stage);
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
    if (!layer || !sub) return;
    // The previous card has to go first, or each redraw would stack another card on the position.
    layer->removeAllChildren();
    CCQ7AnimationUILayerEx* card = CCQ7AnimationUILayerEx::simpleUI(kFile, "SpecialStage");
    if (!card) return;
    layer->addChild(card);
    const _STORYMODE_MODEINFO* mode = modeOf(stage);
    if (gfx::Node* guide = card->getControl("<layer>guide_img")) {
        guide->removeAllChildren();
        if (mode) {
            const std::string file = DataFileName(mode->StrFileNamePopup);
            // Bounded by the field's size because the scene name may fill it with no terminating
            // zero.
            const std::string scene(mode->StrMultiScenePopup,
                                    strnlen(mode->StrMultiScenePopup, sizeof mode->StrMultiScenePopup));
            if (CCQ7AnimationUILayerEx* picture = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), scene.c_str()))
                guide->addChild(picture);
        }
    }
    const int difficulty = base ? base->Difficulty : 0;
    if (auto* frame = dynamic_cast<CCQ7Sprite*>(card->getControl("<scene>Frame")))
        frame->setMultiSceneWithName(("specialStage_" + std::to_string(difficulty)).c_str());
    if (const char* key = difficultyKey(difficulty)) setLabel(card, "<text>level", text(key));
    // Only the centre card is the selection, so only it may set m_remainPlays; the side cards
    // would overwrite it with a neighbour's count. UpdateBtn, setStartButtonText and DotoStart
    // work from this value.
    if (centre) m_remainPlays = remainPlaysOf(stage);
    if (mode) setLabel(card, "<text>Mapname", text(key16(mode->strTitlePopup).c_str()));
    if (base && isLocked(stage)) {
        const int need = base->NeedClearStoryMode;
        // The required stage is shown as two converted numbers, episode and stage within it,
        // rather than as the raw index.
        std::string lock = PatchConfig::replaceAll(text("mg5141"), "##NUM1##",
                                                   std::to_string(STORYMODE::GetEpisodeNumChangeViewID(need)));
        lock = PatchConfig::replaceAll(lock, "##NUM2##", std::to_string(STORYMODE::GetStoryModeIndexChangeViewID(need)));
        setLabel(card, "<text>episode_txt1", lock);
    } else {
        show(card->getControl("<scene>lock_bg"), false);
        show(card->getControl("<scene>lock_icon"), false);
        show(card->getControl("<text>episode_txt1"), false);
    }
    if (withBg) {
        // The background control is named after the position, so "<_layer>left" uses
        // "<_layer>left_bg".
        if (gfx::Node* bg = roll->getControl(std::string(position) + "_bg")) {
            bg->removeAllChildren();
            if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "Special_bg")) bg->addChild(effect);
        }
    }
}

// Moves the selection by delta and fills the strip given by tag, hiding the other one. The index
// and the arrows are updated even if the strip does not exist.
void CStorySpecialStageMode::UpdateStageInRoll(int tag, int delta, bool withBg) {
    m_curIndex += delta;
    const int size = static_cast<int>(m_stageList.size());
    // Each arrow is hidden at its end of the list, which keeps button presses inside the range.
    // With three stages, index 0 shows only the right arrow, 1 shows both and 2 only the left.
    show(getControl("<btn>arrow_left"), m_curIndex >= 1);
    show(getControl("<btn>arrow_right"), m_curIndex + 1 < size);
    const int other = tag == kRollLeftTag ? kRollRightTag : kRollLeftTag;
    show(getRollLayer(other), false);
    // Remembered for UpdateAfterCharge, which has to redraw this same strip.
    setUserValue(tag);
    CCQ7AnimationUILayerEx* roll = getRollLayer(tag);
    if (!roll) return;
    int stages[3] = {};
    SetStageIndex(stages);
    fillPosition(roll, "<_layer>left", stages[0], false, withBg);
    fillPosition(roll, "<_layer>center", stages[1], true, withBg);
    fillPosition(roll, "<_layer>right", stages[2], false, withBg);
    // Only an actual move restarts the roll animation; a redraw in place, as after a charge,
    // changes the cards without rolling.
    if (delta != 0) {
        roll->setVisible(true);
        roll->stopAnimation();
        roll->aniSetCurrentTime(0.01f);
        roll->playAnimation();
    }
}

void CStorySpecialStageMode::UpdateReward() {
    gfx::Node* layer = getControl("<layer>img_reward");
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(GetSpecialStageIndex());
    if (!layer || !base) return;
    layer->removeAllChildren();
    const cTarnelItemManager* items = gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr;
    // -1 stands for no reward item, used when the item tables are not loaded.
    const int item = items ? worldmaprows::winRewardItem(items->get_story_mode_Reward(base->RewardIndex)) : -1;
    worldmaprows::showRewardIcon(layer, item, true);
}

// Shows the name of the reward item in a balloon at its anchor. Nothing opens when the stage, the
// tables or the anchor is missing, or when there is no item above 0.
void CStorySpecialStageMode::SetRewardBallon() {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(GetSpecialStageIndex());
    const cTarnelItemManager* items = gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr;
    gfx::Node* anchor = getControl("<layer>balloon");
    const int item = base && items ? worldmaprows::winRewardItem(items->get_story_mode_Reward(base->RewardIndex)) : -1;
    if (!anchor || item <= 0) return;
    const std::string name = cUtil::SetIconName(nullptr, item, 0, 0, 0);
    cSimpleBalloon* balloon =
        cSimpleBalloon::showWithNodeCustom(anchor, name.c_str(), kBalloonTag, kFile, "help_balloon1", 7, 3, nullptr);
    if (!balloon) return;
    const gfx::Size size = anchor->getContentSize();
    const gfx::Vec2 at = balloon->getPosition();
    // Shifts the balloon by half the anchor's size, plus 8 to the right. For a 40 by 20 anchor, a
    // balloon at (100, 50) moves to (88, 60).
    balloon->setPosition(gfx::Vec2(at.x - size.width / 2 + 8, at.y + size.height / 2));
}

void CStorySpecialStageMode::UpdateDescription() {
    const int stage = GetSpecialStageIndex();
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
    if (!base) return;
    if (const _STORYMODE_MODEINFO* mode = modeOf(stage))
        setLabel(this, "<text>expatiation", text(key16(mode->strDescPopup).c_str()));
    // Both button calls rely on m_remainPlays, so the centre card must have been filled for this
    // stage already.
    UpdateBtn(isLocked(stage));
    setStartButtonText();
}

// Chooses between the diamond button, the remaining-time button and neither. Unlocked with 0 plays
// and a price shows the diamond button; 0 plays without a price, or a locked stage, shows the
// remaining time; unlocked with plays left hides both.
void CStorySpecialStageMode::UpdateBtn(bool locked) {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(GetSpecialStageIndex());
    const _stSTORY_STAGE_INFO_SPECIAL* record = base ? specials()->GetSpecialStageInfo(base->NeedWeekGroup) : nullptr;
    const int tickets = record ? record->nAddDayTicket : 0;
    // The price row depends on the tickets already bought for the group, so each further play can
    // cost a different amount. Null means there is no price for another one.
    const _STORYMODE_CHARGENUMBER* price = gDataFileMan ? gDataFileMan->GetStorySpecialModeChargeNumber(tickets) : nullptr;
    const bool dia = m_remainPlays == 0 && price && !locked;
    gfx::Node* buy = getControl("<btn>Dia");
    show(buy, dia);
    if (price)
        cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>Dia_number"), kCurrencyDiamond,
                                                   price->nValue, true, "mgi1992", "mgi1990", true, true);
    show(getControl("<btn>remaintime"), locked || (m_remainPlays == 0 && !price));
    if (price) {
        setLabel(this, "<_text>remaintime", text("mg5463"));
        stopCountdown();
    } else {
        // Fills the label at once; the scheduled callback would leave it unset for the first
        // second.
        updateLeftTime(0);
        startCountdown();
    }
}

void CStorySpecialStageMode::setStartButtonText() {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(GetSpecialStageIndex());
    const int max = base ? base->nTodayPlayCount : 0;
    // The plain start button and the diamond button carry the same two numbers, so both texts are
    // filled whichever is visible. With 1 play left of 3 a day, ##COUNT## becomes 1 and
    // ##MAXCOUNT## 3.
    for (const auto& entry : {std::make_pair("<_text>start", "mg2894"), std::make_pair("<_text>Dia_txt", "mg5183")}) {
        std::string value = PatchConfig::replaceAll(text(entry.second), "##COUNT##", cUtil::NumToString(m_remainPlays, 0, ""));
        value = PatchConfig::replaceAll(value, "##MAXCOUNT##", cUtil::NumToString(max, 0, ""));
        setLabel(this, entry.first, value);
    }
}

void CStorySpecialStageMode::startCountdown() {
    // The flag mirrors the schedule, so the repeated UpdateBtn calls of each move neither add a
    // second timer nor restart the running one.
    if (m_countdownOn) return;
    m_countdownOn = true;
    schedule([this](float dt) { updateLeftTime(dt); }, 1.0f, kCountdownKey);
}

void CStorySpecialStageMode::stopCountdown() {
    if (!m_countdownOn) return;
    m_countdownOn = false;
    unschedule(kCountdownKey);
}

void CStorySpecialStageMode::updateLeftTime(float) {
    // The end time is kept on the server's clock, so the device's clock plays no part. At exactly
    // 0 seconds the label is still drawn; only a negative value ends the day.
    const int64_t left = SecondsUntil(specials()->getEndTime(), global()->getServerTime());
    if (left < 0) {
        stopCountdown();
        // Moves the manager on to the new weekday and end time before closing. The list held here
        // belongs to the old day, so the picker closes instead of redrawing.
        specials()->MakeSpecialStageInfolist();
        closePopup();
        return;
    }
    Q7String time;
    cUtil::GetTimeStr_DISPLAYTIME2(left, &time);
    setLabel(this, "<_text>remaintime", text("mg5298") + time.c_str());
}

// --- starting ---

void CStorySpecialStageMode::DotoStart() {
    const int stage = GetSpecialStageIndex();
    if (!STORYMODE::GetStoryModeBaseInfo(stage)) return;
    cUiPopupLayer* popups = scenes() ? scenes()->getCurScenePopupLayer() : nullptr;
    if (m_remainPlays < 1) {
        cChargeCntPopup* charge = popups ? cChargeCntPopup::node(stage) : nullptr;
        if (!charge) return;
        // The new popup is created before the old one is removed, so a failed creation leaves the
        // popup layer unchanged. Removing by tag keeps it to one charge popup.
        popups->removeChildByTag(cChargeCntPopup::kTag, true);
        popups->addChild(charge, 0, cChargeCntPopup::kTag);
        return;
    }
    DotoPickCard();
}

void CStorySpecialStageMode::DotoPickCard() {
    const int stage = GetSpecialStageIndex();
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
    if (!base) return;
    // An index of 0 or below means the stage has no entry terms, so no character has to be picked.
    if (base->nEntryTermsindex <= 0) {
        STORYMODE::DotoStart(stage);
        return;
    }
    cUiPopupLayer* popups = scenes() ? scenes()->getCurScenePopupLayer() : nullptr;
    cPickCharacterPopup* pick = popups ? create_func<cPickCharacterPopup>::create(stage) : nullptr;
    if (!pick) return;
    popups->removeChildByTag(cPickCharacterPopup::kTag, true);
    popups->addChild(pick, 0, cPickCharacterPopup::kTag);
    // Hidden, not closed, while the character is picked, so the selection survives and the close
    // callback can show it again. The life token guards that callback, because the pick popup may
    // close after this picker is gone.
    setVisible(false);
    pick->setOnClosePopupTarget(this, m_life.guard([this](gfx::Node*) { setVisible(true); }));
}

// The stage is read when the call is made, so it is whichever one is selected at that moment.
void CStorySpecialStageMode::_sendGameStartMessage(bool ok) { STORYMODE::_sendGameStartMessage(GetSpecialStageIndex(), ok); }

void CStorySpecialStageMode::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>Start" || name == "<btn>Dia") {
        // Tested before the sound, the script call and the start, so a repeated press during the
        // delay has no effect at all.
        if (cUtil::CheckCommandDelay(nullptr, 10009, true)) return;
        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
        ScriptServices().onCommand(name.c_str());
        DotoStart();
        return;
    }
    std::string taken;
    if (!worldmaprows::takeCommand(command, taken)) return;
    if (name == "<btn>Close") {
        closePopup();
    } else if (name == "<btn>guide") {
        cMapGuidePopupnew::show(kGuideSpecialStage, false);
    } else if (name == "<btn>arrow_right" || name == "<btn>arrow_left") {
        const bool right = name == "<btn>arrow_right";
        gfx::Node* button = getControl(name);
        if (right) {
            goRight();
        } else {
            goLeft();
        }
        // Read after the move, because the move may hide the arrow. Going right from index 1 of
        // three stages reaches the last one, and the arrow must then stay hidden when its
        // animation ends.
        const bool nowVisible = button && button->isVisible();  // restored when the arrow's animation ends
        cUtil::updateAniArrow(this, name.c_str(), right ? "<layer>arrow_right" : "<layer>arrow_left",
                              gfx::CallFunc::create([button, nowVisible] {
                                  if (button) button->setVisible(nowVisible);
                              }),
                              kArrowDelay, kArrowTag);
    } else if (name == "<btn>reward") {
        SetRewardBallon();
    }
}

// Back is sent as the close button's command, so both ways of closing run through OnCommand. Other
// keys go to the base class.
void CStorySpecialStageMode::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kBackKey) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    sendCommand("<btn>Close");
}

void CStorySpecialStageMode::onExit() {
    // The balloon is looked up on the scene, not under this popup, so it would stay on screen if
    // it were not removed here.
    if (cSceneBase* scene = scenes() ? scenes()->getCurScene() : nullptr) scene->removeChildByTag(kBalloonTag, true);
    stopCountdown();
    CCQ7PopupEx::onExit();
}

// --- touch ---

bool CStorySpecialStageMode::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (!touch) return false;
    m_touchStart = touch->getLocation();
    gfx::Node* roll = getControl("<layer>roll");
    m_isRollTouch = false;
    if (roll) {
        // The touch is converted into the roll layer's own space, so the test holds wherever the
        // layer is placed. The edges count as inside.
        const gfx::Vec2 local = roll->convertToNodeSpace(m_touchStart);
        const gfx::Size size = roll->getContentSize();
        m_isRollTouch = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    }
    CCQ7PopupEx::onTouchBegan(touch, event);
    return true;  // touches are swallowed
}

// Turns a drag of more than 32 units into one step: dragging right goes to the previous stage,
// left to the next. A touch starting at x 200 steps back at 233 but not at 232. At either end of
// the list the drag does nothing.
void CStorySpecialStageMode::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    if (!touch) return;
    if (m_isRollTouch) {
        const float dx = touch->getLocation().x - m_touchStart.x;
        const int size = static_cast<int>(m_stageList.size());
        if (dx > kSwipeDistance && m_curIndex >= 1) {
            runAction(gfx::Sequence::create(gfx::DelayTime::create(kSwipeDelay), gfx::CallFunc::create([this] { goLeft(); })));
            // Ends the swipe, so one touch moves one stage however far it travels. It also leads
            // into the cancel below, so the same touch no longer counts as a press.
            m_isRollTouch = false;
        } else if (dx < -kSwipeDistance && m_curIndex + 1 < size) {
            runAction(gfx::Sequence::create(gfx::DelayTime::create(kSwipeDelay), gfx::CallFunc::create([this] { goRight(); })));
            m_isRollTouch = false;
        }
    }
    // Also reached by a touch that began outside the carousel: its first movement cancels it.
    if (!m_isRollTouch) {
        setTouchCancelled(touch, event);
        return;
    }
    CCQ7PopupEx::onTouchMoved(touch, event);
}

void CStorySpecialStageMode::onTouchEnded(gfx::Touch* touch, gfx::Event* event) { CCQ7PopupEx::onTouchEnded(touch, event); }
