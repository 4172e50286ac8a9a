// @file The mission popup, its cards and the mission detail and move popups.
#include <algorithm>
#include <string>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "net/cNet.h"
#include "progress/MISSION.h"
#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "script/CScriptMgr.h"
#include "story/StoryPopupSupport.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/JSONCREATOR.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace MISSION {
namespace {

// Draws the mission list for two tabs, the all-clear mission with its gauge and claim button, and
// the popups that lead to a mission or claim its reward. `UpdateInfo` selects a tab, has
// `UpdateList` sort the inventory's records into cards, and starts the clock that writes the
// remaining time. A card keeps the event sequence and looks its record up again for each action,
// so it works on the inventory's present state. Card taps open the detail popup, whose buttons
// change scene or send the claim. After a record changes, `UpdateState` refreshes the matching
// card or the all-clear area in place.
constexpr int kSoundClick = 7;
constexpr int kSoundTab = 10;
constexpr int kSoundSystem = 52;
constexpr float kClockInterval = 0.1f;

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

// Returns a pointer into the inventory's own entry, or null when the sequence is unknown. Callers
// look it up again by sequence for later actions and do not store the pointer.
const _EVENT_USER_INFO_CL* RecordOf(int64_t seq) {
    cInventory* inventory = Inventory();
    const cEventUserInfo* info = inventory ? inventory->GetEventUserInfo(seq) : nullptr;
    return info ? &info->getEventUserInfo() : nullptr;
}

// Gives null for a missing record, missing tables or mission id 0, so callers can chain it onto
// `RecordOf` with a single check at the end.
const _MissionInfo* DescriptionOf(const _EVENT_USER_INFO_CL* record) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return record && tables && MissionId(*record) != 0 ? tables->GetMissionInfo(MissionId(*record)) : nullptr;
}

// Falls back to the key when there is no string table, so a label is not left blank.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

/// The effect of a mission popup command: tabs 10, the all-clear claim 52, any other 7.
int PopupSound(const std::string& name) {
    if (name == "<btn>tab01" || name == "<btn>tab02") return kSoundTab;
    return name == "<btn>recieve" ? kSoundSystem : kSoundClick;
}

/// The effect of a detail popup command: go and send 52, close 7, others none.
int DetailSound(const std::string& name) {
    if (name == "<btn>Go" || name == "<btn>Send") return kSoundSystem;
    return name == "<btn>close" ? kSoundClick : -1;
}

// A null layout or a missing control is skipped, which lets the callers name controls without
// checking each one.
void Show(CCQ7UILayer* ui, const char* name, bool visible) {
    if (gfx::Node* node = ui ? ui->getControl(name) : nullptr) node->setVisible(visible);
}

void SetText(CCQ7UILayer* ui, const char* name, const std::string& text) {
    if (CCQ7Font* font = ui ? ui->getControlAsCCQ7Font(name) : nullptr) font->setText(text.c_str());
}

// The text is taken by value, so the caller's string stays unchanged and calls can be nested to
// fill several markers.
std::string Replace(std::string text, const char* marker, const std::string& value) {
    STRINGUTIL::replace(text, marker, value);
    return text;
}

// The looked-up string goes in as the pattern, and `GetTimeStr_DISPLAYTIME` writes the time into
// the same string.
std::string TimeText(const char* key, int64_t seconds) {
    Q7String text(Text(key));
    cUtil::GetTimeStr_DISPLAYTIME(seconds, &text);
    return text;
}

/// Replaces the child of the popup layer with the tag by the popup.
template <class T>
T* ShowOnPopupLayer(T* popup, int tag) {
    // The layer and the new popup are checked before the old child is removed, so a failed call
    // leaves the open popup in place. The detail and the move popup use the same tag and therefore
    // replace one another.
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer || !popup) return nullptr;
    if (gfx::Node* old = layer->getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    layer->addChild(popup, 0, tag);
    return popup;
}

/// "Store the claimed sequence" rule of the all-clear claim: diamond or gold reward.
bool StoresLastComplete(const MissionReward& reward) {
    if (reward.currencyKind == 2 || reward.currencyKind == 5) return true;
    const int look = reward.look();
    // By this point the kind is neither 2 nor 5, so the result rests on whether the reward has a
    // gold or diamond look.
    return reward.currencyKind != 2 && reward.currencyKind != 5 && look != kLookNone;
}

}  // namespace

bool cMissionPopup::s_bRecvRewardFlag = false;

// Gives null when the layout does not load, so a caller does not get a half-built popup.
cMissionPopup* cMissionPopup::node() {
    cMissionPopup* popup = createSceneLayer<cMissionPopup>();
    return popup && popup->initMissionPopup() ? popup : nullptr;
}

// Loads the frame with the tabs and then the mission content as a separate layout inside it. Both
// send their commands to the same `OnCommand`. Missing content does not fail the call: the list
// and text helpers then find no control and do nothing.
bool cMissionPopup::initMissionPopup() {
    if (!initWithMultiSceneOfFile("spr/lobby_tabbg.q7spr", "lobbyBg_tab2", true, 1)) return false;
    setCommandTarget(this, &cMissionPopup::OnCommand);
    m_content = CCQ7UILayerEx::simpleUI("spr/lobby_mission.q7spr", "bg");
    if (m_content) {
        m_content->setCommandTarget(this, &cMissionPopup::OnCommand);
        if (gfx::Node* host = getControl("<layer>contents")) host->addChild(m_content);
        else addChild(m_content);
    }
    m_endTime = 0;
    // Zero stands for "not measured yet" in `UpdateAllClearMissionReward`, so these are reset
    // before `UpdateInfo` first draws the reward.
    m_goldX = m_textX = m_textDX = 0;
    const int daily = cUtil::getNewItemCount(1);
    const int weekly = cUtil::getNewItemCount(2);
    // Opens the second tab when the first has nothing new and the second has: counts 0 and 3 give
    // tab 2, while 1 and 3 or 0 and 0 give tab 1.
    UpdateInfo(daily == 0 && weekly > 0 ? 2 : 1);
    // The lobby's queued reward popup is dropped, since the mission popup is now open itself.
    if (cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance()) queue->removeBySequenceAndScene(popup_sequence_lobby_mission_reward_pop, SCENE_LOBBY);
    return true;
}

void cMissionPopup::onEnterTransitionDidFinish() {
    CCQ7PopupEx::onEnterTransitionDidFinish();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The script check runs once the popup has finished entering, and in the lobby alone.
    if (scenes && scenes->getCurSceneID() == SCENE_LOBBY)
        if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->checkStartOutGameScript();
}

CCQ7ScrollLayer* cMissionPopup::getList() const {
    return m_content ? m_content->getControlAsCCQ7ScrollLayer("<scroll>list") : nullptr;
}

// Collects the list's items that are cards and skips other item types. Without a list the result
// is empty.
std::vector<cMissionInfoScene*> cMissionPopup::getCards() const {
    std::vector<cMissionInfoScene*> cards;
    CCQ7ScrollLayer* list = getList();
    for (int i = 0; list && i < list->getItemCount(); ++i)
        if (auto* card = dynamic_cast<cMissionInfoScene*>(list->getItemByIndex(i))) cards.push_back(card);
    return cards;
}

void cMissionPopup::UpdateInfo(int tab) {
    m_tab = tab;
    // Zero lets `UpdateList` take the end time from the new tab's missions; otherwise the clock
    // would go on with the old tab's.
    m_endTime = 0;
    UpdateList();
    // The button of the open tab is disabled, so tapping it does not rebuild the list.
    if (auto* t1 = getControlAsCCQ7MenuItemSprite("<btn>tab01")) t1->setEnabled(tab != 1);
    if (auto* t2 = getControlAsCCQ7MenuItemSprite("<btn>tab02")) t2->setEnabled(tab != 2);
    // Switching tabs comes through here again, so the old clock is removed before one with the
    // same name is added.
    unschedule("mission_clock");
    schedule([this](float dt) { UpdateTime(dt); }, kClockInterval, "mission_clock");
    // Closing stops the clock, which uses this popup, and then tells the JSON popup side that
    // "mission" is done.
    setOnClosePopupTarget(this, [this](gfx::Node*) {
        unschedule("mission_clock");
        JSONCREATOR::jsonpopupInterface::sendMessage("mission");
    });
}

// Rebuilds the cards of the current tab from the inventory. The early return comes before
// `lockUpdateItem`, so the lock and its unlock at the end stay paired.
void cMissionPopup::UpdateList() {
    CCQ7ScrollLayer* list = getList();
    cInventory* inventory = Inventory();
    if (!list || !inventory) return;
    list->removeAllItems();
    list->setGapOffSet(0);
    list->lockUpdateItem();
    // The three groups set the order on screen: claimable first, then playing, then the rest.
    // Within a group the cards keep the inventory's order.
    std::vector<const _EVENT_USER_INFO_CL*> claimable, playing, received;
    for (const auto& entry : inventory->getEventUserInfo()) {
        if (!entry.second) continue;
        const _EVENT_USER_INFO_CL& record = entry.second->getEventUserInfo();
        if (MissionId(record) == 0 || GetMissionType(EventSeq(record)) != m_tab) continue;
        const _MissionInfo* description = DescriptionOf(&record);
        if (!description) continue;
        // A `sortnum` other than 0 marks the tab's all-clear mission, which is drawn in its own
        // area and gets no card.
        if (description->sortnum != 0) {
            UpdateAllClearMission(&record);
        } else {
            const int state = GetMissionState(&record);
            (state == MISSION_STATE_CLAIMABLE ? claimable : state == MISSION_STATE_PLAYING ? playing : received)
                .push_back(&record);
        }
        // The first mission with a known event supplies the clock's end time; later ones are
        // passed over once it is set.
        if (m_endTime == 0)
            if (cEventInfo* event = inventory->GetEventInfoByMission(MissionId(record)))
                m_endTime = EventEndTime(event->getEventInfo());
    }
    float total = 0;
    int count = 0;
    for (const auto* group : {&claimable, &playing, &received})
        for (const _EVENT_USER_INFO_CL* record : *group)
            if (cMissionInfoScene* card = create_func<cMissionInfoScene>::create(this, record)) {
                list->addItem(card);
                total += card->getContentSize().width;
                ++count;
            }
    const float visible = list->getContentSize().width;
    // Centres a short row. Three cards 250 wide in a list 900 wide leave 900 - 750 = 150, so the
    // offset is 75. With four or more cards, or no spare width, the offset stays 0.
    if (count > 0 && count <= 3 && visible > total) list->setGapOffSet(static_cast<int>((visible - total) / 2));
    list->unlockUpdateItem();
    CheckNewIcon();
}

// Refreshes one mission in place and returns true when it is shown in the current tab. The card
// keeps its position even if its state now belongs to another group; the order changes at the next
// `UpdateList`.
bool cMissionPopup::UpdateState(const _EVENT_USER_INFO_CL* record) {
    if (!Inventory() || !record || !m_content || GetMissionType(EventSeq(*record)) != m_tab) return false;
    const _MissionInfo* description = DescriptionOf(record);
    if (!description) return false;
    if (description->sortnum != 0) {
        UpdateAllClearMission(record);
        CheckNewIcon();
        return true;
    }
    for (cMissionInfoScene* card : getCards()) {
        if (card->getEventSeq() != EventSeq(*record)) continue;
        card->UpdateMissionInfo(record, false);
        CheckNewIcon();
        return true;
    }
    CheckNewIcon();
    return false;
}

void cMissionPopup::UpdateAllClearMission(const _EVENT_USER_INFO_CL* record) {
    if (!record || !m_content) return;
    // The sequence serves the claim button and the copied record serves `GetMissionEndTime`, so
    // neither depends on this pointer later.
    m_allClearSeq = EventSeq(*record);
    m_allClear = *record;
    const int goal = Goal(*record);
    // Progress past the goal is capped for the display: 12 of 10 is written as (10/10) and fills
    // the gauge to 1.0.
    const int value = std::min(Progress(*record), goal);
    if (gfx::Node* gauge = m_content->getControl("<_layer>gauge")) {
        gauge->setVisible(true);
        // A goal of 0 would divide by zero, so the ratio is then 0.
        const float ratio = goal != 0 ? static_cast<float>(value) / static_cast<float>(goal) : 0.0f;
        if (ratio > 0) {
            // The bar is made at the first progress above 0 and found again by tag 1 on later
            // updates.
            auto* bar = dynamic_cast<CCQ7Sprite*>(gauge->getChildByTag(1));
            if (!bar) {
                bar = CCQ7Sprite::spriteMultiSceneWithFile("spr/gauge01.q7spr", "gauge_Long_big");
                if (bar) gauge->addChild(bar, 0, 1);
            }
            if (bar) cUtil::UpdateGaugeWithLayer(gauge, bar, ratio);
        }
    }
    SetText(m_content, "<_text>gauge_txt", STRINGUTIL::printed("%s(%d/%d)", Text("mg5632").c_str(), value, goal));
    const int state = GetMissionState(record);
    // Runs before the received text is set below, because for an unreceived mission it writes the
    // reward amount into the same `<_text>recieve_D` label.
    UpdateAllClearMissionReward(record);
    Show(m_content, "<btn>recieve", state == MISSION_STATE_CLAIMABLE);
    Show(m_content, "<btn>recieve_D", state != MISSION_STATE_CLAIMABLE);
    if (state == MISSION_STATE_RECEIVED) {
        SetText(m_content, "<_text>recieve_D", Text("mg5321"));
        // Puts the label back at its authored x, since centring with the icon may have moved it.
        // Zero means it was not measured, so the layout's own position stands.
        if (m_textDX != 0)
            if (gfx::Node* text = m_content->getControl("<_text>recieve_D")) text->setPositionX(m_textDX);
    }
}

void cMissionPopup::UpdateAllClearMissionReward(const _EVENT_USER_INFO_CL* record) {
    if (!record || !m_content || !DescriptionOf(record)) return;
    const MissionReward reward = GetMissionReward(*record);
    if (!reward.found) return;
    static const char* const kLooks[] = {"<_scene>gold", "<_scene>gold_D", "<_scene>dia", "<_scene>dia_D"};
    gfx::Node* text = m_content->getControl("<_text>recieve");
    gfx::Node* textD = m_content->getControl("<_text>recieve_D");
    // A received reward has no icon, so the labels go back to their authored places. The x was
    // stored as a whole number of hundredths: 123.45 is kept as 12345 and divided by 100 here, and
    // 0 means nothing was stored.
    if (IsMissionCompleteAcceptReward(record)) {
        for (const char* look : kLooks) Show(m_content, look, false);
        if (text && text->getUserValue() != 0) text->setPositionX(static_cast<float>(text->getUserValue()) / 100.0f);
        if (textD && textD->getUserValue() != 0)
            textD->setPositionX(static_cast<float>(textD->getUserValue()) / 100.0f);
        return;
    }
    const std::string rewardText = reward.text();
    SetText(m_content, "<_text>recieve", rewardText);
    SetText(m_content, "<_text>recieve_D", rewardText);
    const int look = reward.look();
    Show(m_content, "<_scene>gold", look == kLookGold);
    Show(m_content, "<_scene>gold_D", look == kLookGold);
    Show(m_content, "<_scene>dia", look == kLookDiamond);
    Show(m_content, "<_scene>dia_D", look == kLookDiamond);
    gfx::Node* gold = m_content->getControl("<_scene>gold");
    gfx::Node* button = m_content->getControl("<btn>recieve");
    if (!gold || !text || !button) return;
    // Authored positions are measured once. Later updates shift from these values and not from the
    // moved nodes, so repeated calls do not let the pair drift.
    if (m_goldX == 0) {
        m_goldX = gold->getPositionX();
        m_textX = text->getPositionX();
        m_textDX = textD ? textD->getPositionX() : 0;
        text->setUserValue(static_cast<int64_t>(m_textX * 100));
        if (textD) textD->setUserValue(static_cast<int64_t>(m_textDX * 100));
    }
    // Centre the pair (icon, then text) on the claim button.
    const float iconWidth = look == kLookNone ? 0.0f : gold->getContentSize().width;
    const float textWidth = text->getContentSize().width;
    const float left = button->getPositionX() - (iconWidth + textWidth) / 2;
    // With the button at 500, an icon 40 wide and text 60 wide, the pair should start at 500 - 50
    // = 450. An icon authored at 460 starts at 440, so the shift is 10. Icon and text move by the
    // same amount, which keeps the authored distance between them.
    const float shift = left - (m_goldX - iconWidth / 2);
    for (const char* name : kLooks)
        if (gfx::Node* node = m_content->getControl(name)) node->setPositionX(m_goldX + shift);
    text->setPositionX(m_textX + shift);
    if (textD) textD->setPositionX(m_textDX + shift);
}

// Uses the stored copy of the all-clear record, and returns 0 when none has been drawn or its
// event is unknown.
int64_t cMissionPopup::GetMissionEndTime() const {
    cInventory* inventory = Inventory();
    if (!inventory || m_allClearSeq == 0) return 0;
    cEventInfo* event = inventory->GetEventInfoByMission(MissionId(m_allClear));
    return event ? EventEndTime(event->getEventInfo()) : 0;
}

void cMissionPopup::UpdateTime(float) {
    const int64_t now = ServerTimeNow();
    int64_t remaining = SecondsUntil(m_endTime, now);
    // Once the tab's end has passed, the all-clear mission's event is asked for its end time,
    // which picks up a changed date. The display stops at 0 and does not go negative.
    if (remaining < 0) {
        const int64_t end = GetMissionEndTime();
        if (end != 0) {
            m_endTime = end;
            remaining = std::max<int64_t>(SecondsUntil(end, now), 0);
        } else {
            remaining = 0;
        }
    }
    SetText(m_content, "<text>AllMission", TimeText("mg5319", remaining));
}

void cMissionPopup::CheckNewIcon() {
    gfx::Node* new1 = getControl("<_scene>new1");
    gfx::Node* new2 = getControl("<_scene>new2");
    // The two badges change only when both tab buttons and both badges exist in the layout; the
    // count badges are cleared in either case.
    if (getControl("<btn>tab01") && getControl("<btn>tab02") && new1 && new2) {
        new1->setVisible(cUtil::getNewItemCount(1) >= 1);
        new2->setVisible(cUtil::getNewItemCount(2) >= 1);
    }
    ClearNewCountIcon();
}

void cMissionPopup::ClearNewCountIcon() {
    for (const char* name : {"<_layer>new1_1", "<_layer>new2_1", "<_layer>new3_1"})
        if (gfx::Node* layer = getControl(name))
            if (gfx::Node* badge = layer->getChildByTag(5)) badge->removeFromParentAndCleanup(true);
}

void cMissionPopup::setGiftViewScrollbarLock(bool lock) {
    if (CCQ7ScrollLayer* list = getList()) list->setIsScrollLock(lock);
}

void cMissionPopup::OnCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    // A null command becomes an empty name, so building the string is valid and none of the
    // branches below match.
    const std::string name = text ? text : "";
    if (!STORYMODE::popups::takeCommand(text, PopupSound(name))) return;
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>tab01" || name == "<btn>tab02") {
        UpdateInfo(name == "<btn>tab01" ? 1 : 2);
    } else if (name == "<btn>recieve") {
        const _EVENT_USER_INFO_CL* record = m_allClearSeq != 0 ? RecordOf(m_allClearSeq) : nullptr;
        // The state is read again from the inventory at the tap, so a button drawn earlier does
        // not send a claim for a mission that is no longer claimable.
        if (record && GetMissionState(record) == MISSION_STATE_CLAIMABLE) {
            cGlobal* global = cSingleton<cGlobal>::getInstance();
            // The sequence is stored before the request goes out, so it is in place when the
            // answer arrives. This is done for gold and diamond rewards alone.
            if (global && StoresLastComplete(GetMissionReward(*record))) global->setLastCompleteMissionSeq(m_allClearSeq);
            if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_EVENT_REWARD_SELF(m_allClearSeq);
        }
    } else if (name == "<btn>recieve_D") {
        const _EVENT_USER_INFO_CL* record = m_allClearSeq != 0 ? RecordOf(m_allClearSeq) : nullptr;
        // The balloon explains why the claim is not possible yet, so it is left out once the
        // reward has been received.
        if (record && !IsMissionCompleteAcceptReward(record))
            if (gfx::Node* anchor = m_content ? m_content->getControl("<_layer>balloon") : nullptr)
                cSimpleBalloon::showWithNodeCustom(anchor, Text("mg5671").c_str(), 49, "spr/lobby_mission.q7spr",
                                                   "help_balloon", 4, 3, nullptr);
    }
}

// --- card ---

bool cMissionInfoScene::init(gfx::Node* popup, const _EVENT_USER_INFO_CL* record) {
    if (!record || !initWithMultiSceneOfFile("spr/lobby_mission.q7spr", "list")) return false;
    // `UpdateList` adds up the cards' content widths to centre the row, so the size has to match
    // the layout's real area.
    setContentSize(getUIRect().size);
    setCommandTarget(this, &cMissionInfoScene::OnCommand);
    UpdateMissionInfo(record, true);
    m_popup = popup;
    return true;
}

const _EVENT_USER_INFO_CL* cMissionInfoScene::record() const { return RecordOf(m_eventSeq); }

const _MissionInfo* cMissionInfoScene::description() const { return DescriptionOf(record()); }

// State and sequence are set before the description is checked, so a card without a description
// still has its buttons and can be found by `UpdateState`.
void cMissionInfoScene::UpdateMissionInfo(const _EVENT_USER_INFO_CL* r, bool) {
    if (!r) return;
    UpdateMissionState(r);
    m_eventSeq = EventSeq(*r);
    const _MissionInfo* d = DescriptionOf(r);
    if (!Inventory() || !d) return;
    gfx::Node* image = getControl("<_layer>missionImage");
    if (image) {
        image->removeAllChildrenWithCleanup(true);
        const std::string scene = FieldText(d->iconName, sizeof(d->iconName));
        if (CCQ7Sprite* picture = CCQ7Sprite::spriteMultiSceneWithFile("spr/lobby_mission_img.q7spr", scene.c_str())) {
            const gfx::Size size = picture->getContentSize();
            const gfx::Size box = image->getContentSize();
            if (size.width > 0 && size.height > 0)
                picture->setScale(std::min(box.width / size.width, box.height / size.height));
            image->addChild(picture);
        }
    }
    SetText(this, "<_text>MissionName", Text(FieldText(d->content2, sizeof(d->content2)).c_str()));
    const std::string condition = FieldText(d->content1, sizeof(d->content1));
    // The text "-1" in the table means the mission has no condition line, so the label is hidden.
    Show(this, "<_text>MissionName2", condition != "-1");
    if (condition != "-1") SetText(this, "<_text>MissionName2", MissionText(condition.c_str(), *r));
    const std::string min = std::to_string(std::min(Progress(*r), Goal(*r)));
    const std::string max = std::to_string(Goal(*r));
    // Both the normal and the locked label get the progress; `UpdateMissionBtn` decides which of
    // them is visible.
    for (const auto& pair : {std::make_pair("<_text>Mission", "mgi2259"), std::make_pair("<_text>Lock_Lv", "mgi2473")})
        SetText(this, pair.first,
                Replace(Replace(Text(pair.second), "##AchievementRateMIN##", min), "##AchievementRateMAX##", max));
}

// The state is stored first because `UpdateMissionBtn` reads it from the member.
void cMissionInfoScene::UpdateMissionState(const _EVENT_USER_INFO_CL* r) {
    m_missionState = GetMissionState(r);
    UpdateMissionBtn(r);
}

// Shows one of four control groups. A lock overrides the state, and a null record counts as
// locked; otherwise state 0 shows the mission button, 1 the claim button and 2 the finished look.
void cMissionInfoScene::UpdateMissionBtn(const _EVENT_USER_INFO_CL* r) {
    const bool locked = !r || !IsMissionRequiredLevel(MissionId(*r));
    const int s = m_missionState;
    for (const char* name : {"<_btn>Mission", "<_text>Mission"}) Show(this, name, !locked && s == 0);
    for (const char* name : {"<_btn>MissionRecieve", "<_text>MissionRecieve", "<_scene>new"})
        Show(this, name, !locked && s == 1);
    for (const char* name : {"<_scene>Mission_d", "<_scene>dark", "<_text>Mission_d"}) Show(this, name, !locked && s == 2);
    for (const char* name : {"<_btn>Lock_Lv", "<_text>Lock_Lv", "<_scene>icon_lock"}) Show(this, name, locked);
}

// Returns -1 when the record is gone, which `CheckReciveItem` treats as having no limit to check.
int cMissionInfoScene::GetItemCategory() const {
    const _EVENT_USER_INFO_CL* r = record();
    return r ? GetMissionReward(*r).category() : -1;
}

int64_t cMissionInfoScene::GetItemQuantity() const {
    const _EVENT_USER_INFO_CL* r = record();
    return r ? GetMissionReward(*r).quantity() : -1;
}

// Tells whether the reward can be taken in now. Categories 0, 1, 2 and 9 are checked as currency
// kinds 2, 5, 4 and 10. Category 8 needs fewer than 4 cubes in the inventory: with 3 it passes,
// with 4 a message opens and the answer is false.
bool cMissionInfoScene::CheckReciveItem() const {
    const int64_t q = GetItemQuantity();
    switch (GetItemCategory()) {
        case 0: return cUtil::checkMaxCurrency(2, q, false, false);
        case 1: return cUtil::checkMaxCurrency(5, q, false, false);
        case 2: return cUtil::checkMaxCurrency(4, q, false, false);
        case 9: return cUtil::checkMaxCurrency(10, q, false, false);
        case 8: {
            std::vector<cCubeItem*> cubes;
            if (cInventory* inventory = Inventory()) inventory->GetHasMagicBean(&cubes);
            if (cubes.size() < 4) return true;
            cMessageBox::ShowMoveCubeInventory();
            if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setShowCubeInventoryFull(false);
            return false;
        }
        default: return true;
    }
}

void cMissionInfoScene::OnCommandMission() {
    const _EVENT_USER_INFO_CL* r = record();
    const _MissionInfo* d = description();
    if (!r || !d) return;
    if (IsMissionRequiredLevel(MissionId(*r))) {
        // A `movetype` of 0 or less names no place to go, so the detail popup is not opened.
        if (d->movetype > 0) cMissionCommonPopup::show(MISSION_STATE_PLAYING, m_eventSeq);
        return;
    }
    const std::string body = Replace(Text("mg3239"), "##MISSION_LIMITED_LEVEL##", std::to_string(d->limitlevel));
    if (cMessageBox* box = cMessageBox::ShowMessageBox(0, body.c_str(), "mg3238")) box->SetBtnText("mg3240", nullptr);
}

void cMissionInfoScene::OnCommandRecive() {
    const _EVENT_USER_INFO_CL* r = record();
    // `CheckReciveItem` stands last because it can open a message box, which should not happen for
    // a reward already received.
    if (r && !IsMissionCompleteAcceptReward(r) && CheckReciveItem())
        cMissionCommonPopup::show(MISSION_STATE_CLAIMABLE, m_eventSeq);
}

// A tap on the card's free area acts like the button that fits its state: the mission while
// incomplete, the claim while unreceived, and nothing when received or locked by level.
void cMissionInfoScene::OnCommandBlankBtn() {
    const _EVENT_USER_INFO_CL* r = record();
    if (!r || !IsMissionRequiredLevel(MissionId(*r))) return;
    if (!IsMissionComplete(r)) OnCommandMission();
    else if (!IsMissionCompleteAcceptReward(r)) OnCommandRecive();
}

void cMissionInfoScene::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    const std::string name = static_cast<const char*>(command);
    const _EVENT_USER_INFO_CL* r = record();
    if (!r) return;
    if (name == "<_btn>Mission") {
        OnCommandMission();
    } else if (name == "<_btn>MissionRecieve") {
        OnCommandRecive();
    } else if (name == "<_btn>Lock_Lv") {
        const _MissionInfo* d = description();
        gfx::Node* anchor = getControl("<_layer>balloon01");
        if (d && anchor)
            cSimpleBalloon::showWithNodeCustom(
                anchor, Replace(Text("mg5343"), "##GNBLEVEL##", std::to_string(d->limitlevel)).c_str(), 48,
                "spr/lobby_mission.q7spr", "lock01_balloon", 4, 3, nullptr);
    } else if (name == "<btn>info") {
        OnCommandBlankBtn();
    }
}

// --- detail popup ---

cMissionCommonPopup* cMissionCommonPopup::show(int state, int64_t seq) {
    cMissionCommonPopup* popup = createSceneLayer<cMissionCommonPopup>();
    if (!popup || !popup->initDetail(state, seq)) return nullptr;
    // The popup is fully laid out before it goes onto the layer, so a failed layout returns null
    // and leaves an open popup alone.
    return ShowOnPopupLayer(popup, kTagMissionDetail);
}

// Without a record or description the popup still opens, with the authored texts and the buttons
// set by `state`.
bool cMissionCommonPopup::initDetail(int state, int64_t seq) {
    if (!initWithMultiSceneOfFile("spr/pop_store.q7spr", "mission_pop01", true, 1)) return false;
    setCommandTarget(this, &cMissionCommonPopup::OnCommand);
    m_state = state;
    m_eventSeq = seq;
    const _EVENT_USER_INFO_CL* r = RecordOf(seq);
    const _MissionInfo* d = DescriptionOf(r);
    if (r && d) {
        // The authored title holds the marker, so it is read from the label and written back with
        // the mission's name filled in.
        if (CCQ7Font* title = getControlAsCCQ7Font("<text>title"))
            title->setText(Replace(title->getText().c_str(), "##MISSIONTYPE##",
                                   Text(FieldText(d->content2, sizeof(d->content2)).c_str()))
                               .c_str());
        const std::string condition = MissionText(FieldText(d->content1, sizeof(d->content1)).c_str(), *r);
        Show(this, "<text>explain", true);
        SetText(this, "<text>explain", STRINGUTIL::printed("%s (%d/%d)", condition.c_str(), Progress(*r), Goal(*r)));
        const MissionReward reward = GetMissionReward(*r);
        if (gfx::Node* item = getControl("<layer>Item")) {
            // An item id takes precedence over a currency for the icon, and a reward with neither
            // leaves the layer empty.
            if (reward.lastItem() > 0) cUtil::AddIconImage(item, 0, reward.lastItem(), 0, -1, 0, false);
            else if (reward.currencyKind != -1)
                cUtil::AddIconImage(item, 0, 0, 0, reward.currencyKind, reward.currencyAmount, false);
        }
        const int look = reward.look();
        if (look == kLookGold) SetText(this, "<text>item", Replace(Text("mgi2419"), "##COUNT##", reward.text()));
        else if (look == kLookDiamond) SetText(this, "<text>item", Replace(Text("mgi2418"), "##COUNT##", reward.text()));
        else cUtil::SetIconName(getControlAsCCQ7Font("<text>item"), reward.lastItem(), 0, -1, 0);
    }
    // State 0 shows Go, 1 shows Send and 3 the disabled Send. State 2 leaves these controls as the
    // layout has them.
    if (state != 2) {
        Show(this, "<btn>Go", state == 0);
        Show(this, "<btn>Send", state == 1);
        Show(this, "<scene>Send_D", state == 3);
    }
    return true;
}

void cMissionCommonPopup::OnCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    const std::string name = text ? text : "";
    if (!STORYMODE::popups::takeCommand(text, DetailSound(name))) return;
    if (name == "<btn>Go") {
        const _EVENT_USER_INFO_CL* r = RecordOf(m_eventSeq);
        const _MissionInfo* d = DescriptionOf(r);
        if (r && d) {
            // The target is copied out before `closePopup`, so the scene change needs nothing from
            // the popup afterwards.
            const int target = d->movetype;
            closePopup();
            MissionNewMoveToChangeScene(target);
        }
    } else if (name == "<btn>Send") {
        // Unlike the all-clear claim, this stores the sequence for every kind of reward. When a
        // card opened this popup, `OnCommandRecive` has already checked the state and the room for
        // the reward.
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setLastCompleteMissionSeq(m_eventSeq);
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_EVENT_REWARD_SELF(m_eventSeq);
        closePopup();
    } else if (name == "<btn>close") {
        closePopup();
    }
}

// --- move popup ---

cMissionMovePopUp* cMissionMovePopUp::show(const _EVENT_USER_INFO_CL* record) {
    cMissionMovePopUp* popup = createSceneLayer<cMissionMovePopUp>();
    if (!popup || !popup->InitMission(record)) return nullptr;
    return ShowOnPopupLayer(popup, kTagMissionDetail);
}

bool cMissionMovePopUp::InitMission(const _EVENT_USER_INFO_CL* r) {
    if (!r || !initWithMultiSceneOfFile("spr/pop_common.q7spr", "MissionPopup0", true, 1)) return false;
    setCommandTarget(this, &cMissionMovePopUp::OnCommand);
    // The record is copied, so a later tap on Go does not depend on the inventory still holding
    // it.
    m_record = *r;
    const _MissionInfo* d = DescriptionOf(r);
    SetText(this, "<text>title", Text("mg3915"));
    if (d) SetText(this, "<text>body", MissionText(FieldText(d->title, sizeof(d->title)).c_str(), *r));
    SetText(this, "<text>box_text", Text("mg3916"));
    SetText(this, "<_text>noBtnText", Text("mg3917"));
    SetText(this, "<_text>Go", Text("mg3918"));
    const MissionReward reward = GetMissionReward(*r);
    const int look = reward.look();
    const char* boxScene = look == kLookDiamond ? "bg_Dia" : look == kLookGold ? "bg_gold" : "bg_01";
    gfx::Node* item = getControl("<layer>item");
    if (CCQ7UILayerEx* box = item ? CCQ7UILayerEx::simpleUI("spr/lobby_mission.q7spr", boxScene) : nullptr) {
        // Gold and diamond boxes are scaled to the width of the item layer: 200 in 100 gives 0.5.
        // The width test avoids a division by zero.
        if (look != kLookNone && box->getContentSize().width > 0)
            box->setScale(item->getContentSize().width / box->getContentSize().width);
        if (look == kLookNone) {
            gfx::Node* receive = box->getControl("<_layer>receiveitem");
            if (reward.items.size() == 1 && receive) {
                const int id = reward.items[0];
                // Ids above 9999 go in as the third argument and lower ones as the fourth: 10000
                // takes the first branch, 9999 the second.
                if (id > 9999) cUtil::AddIconImage(receive, 0, id, 0, -1, 0, false);
                else cUtil::AddIconImage(receive, 0, 0, id, -1, 0, false);
            } else if (reward.items.size() >= 2 && receive) {
                cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
                const std::string file = tables ? tables->GetFileNameChangeData("spr/Store_Goods.q7spr", "Mission_box_gift")
                                                : std::string("spr/Store_Goods.q7spr");
                if (CCQ7Sprite* gift = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "Mission_box_gift"))
                    receive->addChild(gift);
            }
            Show(box, "<scene>bg", false);
            Show(box, "<_text>recieve", false);
        }
        item->addChild(box);
    }
    const char* unit = "s4044";
    const char* marker = "##VALUE##";
    const int kind = reward.currencyKind;
    int itemKind = -1;
    // The item's type is looked up for rewards without a currency; it stays -1 when there is no
    // item or its row is unknown.
    if (kind == -1) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const _ITEM_INFO* row = global && reward.lastItem() > 0 ? global->getItemInfo(reward.lastItem()) : nullptr;
        itemKind = row ? row->itemType : -1;
    }
    // Unit text and marker have to change together, since the strings use different markers for
    // the amount. A reward of no currency whose item has type 0 is worded like currency kind 2.
    if (kind == 2 || (kind == -1 && itemKind == 0)) unit = "gs1174", marker = "##COMMA_AMOUNT##";
    else if (kind == 5 || (kind == -1 && itemKind == 7)) unit = "gs1175", marker = "##COMMA_AMOUNT##";
    else if (kind == 4 || (kind == -1 && itemKind == 6)) unit = "gs1176", marker = "##COMMA_AMOUNT##";
    // The amount is put into the unit text first, and the finished unit then fills the sentence.
    SetText(this, "<text>body2", Replace(Text("mgi1800"), "##NumberUnit##", Replace(Text(unit), marker, reward.text())));
    return true;
}

void cMissionMovePopUp::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>closeBtn" || name == "<btn>noBtn") {
        closePopup();
    } else if (name == "<btn>Go") {
        // The description is looked up before `closePopup`, because `m_record` belongs to the
        // popup while the row found belongs to the data tables.
        const _MissionInfo* d = DescriptionOf(&m_record);
        closePopup();
        if (d) MissionNewMoveToChangeScene(d->movetype);
    }
}

}  // namespace MISSION
