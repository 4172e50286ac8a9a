// @file The invitation choice popups of the room (plain and event) and the one-shot nodes of the room entry.
#include "social/cInviteSelectPopup.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "data/cTermEventInfo.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cMyItemAccDetailPopup.h"
#include "lobby/PromptText.h"
#include "net/cNet.h"
#include "room/cRoomScene.h"
#include "room/cUserSlotDelegate.h"
#include "rules/TarnelItemRecords.h"
#include "social/SocialCommand.h"
#include "social/cRoomFriendListPopup.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Offers two ways to fill a room, a quick match or playing with friends, in a plain popup and in
// an event popup with three reward steps and a clock. Both load their screen through loadScene,
// and both turn a button into CommandQuickMatch or CommandPlaywithFriend, which set or clear the
// quick-match flag of cRoom, before closing. The event popup copies its times and progress once
// while building, and a timer compares them with the server time every second. The two nodes at
// the end act once on entering the room scene and then remove themselves.
const char kPopupFile[] = "spr/Popup.q7spr";
const char kClockKey[] = "cInviteSelectEventPopup::updateInviteSelectEventPopup";
constexpr int kRecommendedMapKind = 3;
constexpr int kCardItemCategory = 1;
constexpr float kRemoveDelay = 0.001f;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

bool InRoomScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes && scenes->getCurSceneID() == SCENE_ROOM;
}

/// A looping multi-scene of the popup file added to the control; null without either.
CCQ7UILayerEx* AddLoop(CCQ7UILayer* layer, const char* control, const char* multiScene) {
    gfx::Node* holder = layer ? layer->getControl(control) : nullptr;
    CCQ7UILayerEx* loop = holder ? CCQ7UILayerEx::simpleUI(kPopupFile, multiScene) : nullptr;
    if (loop) holder->addChild(loop);
    return loop;
}

/// Removes the node from its parent a moment later (after the current walk of the parent's children).
void RemoveSoon(gfx::Node* node) {
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(kRemoveDelay), gfx::RemoveSelf::create()));
}

/// "key" followed by the time left (never below 0).
std::string ClockText(const char* key, int64_t seconds) {
    Q7String left;
    cUtil::GetTimeStr_DISPLAYTIME(std::max<int64_t>(0, seconds), &left);
    return prompttext::of(key) + left.c_str();
}

}  // namespace

// --- the plain choice ---

bool cInviteSelectPopup::loadScene(const char* multiScene) {
    // The flag covers the load because loading can call the virtual init again; such a nested call
    // must do only the base init, or it would start loading once more.
    m_building = true;
    const bool loaded = initWithMultiSceneOfFile(kPopupFile, multiScene, true, 1);
    m_building = false;
    return loaded;
}

bool cInviteSelectPopup::init() {
    // True only inside loadScene, so this branch serves the nested call, and the outer call goes
    // on to load and build.
    if (m_building) return CCQ7PopupEx::init();
    if (!loadScene("TeamMatch")) return false;
    setCommandTarget(this, &cInviteSelectPopup::OnCommand);
    buildInviteSelectPopup();
    return true;
}

void cInviteSelectPopup::buildInviteSelectPopup() { AddLoop(this, "<layer>icon_fx", "icon_fx"); }

void cInviteSelectPopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    // closePopup may release the last other reference while this handler is still running.
    gfx::RefPtr<cInviteSelectPopup> keep(this);
    if (strcasecmp(name, "<btn>close") == 0) {
        closePopup();
    } else if (strcasecmp(name, "<btn>01") == 0) {
        CommandQuickMatch();
        closePopup();
    } else if (strcasecmp(name, "<btn>02") == 0) {
        CommandPlaywithFriend();
        closePopup();
    }
}

void cInviteSelectPopup::CommandQuickMatch() {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    cGlobal* g = Global();
    if (const ROOMINFO* info = g->getRoomInfo()) {
        // Inside a room the room's own map kind counts; outside it, the kind the player has
        // selected.
        int mapKind = room->isInRoom() ? info->mapKind : room->getSelectMapKind();
        // Kind 3 stands for the recommended map and is swapped for a real one, with a final 1 in
        // the request to say so. If the recommended map is 7, kind 3 sends 7 and 1, while kind 5
        // sends 5 and 0.
        const bool replaced = mapKind == kRecommendedMapKind;
        if (replaced) mapKind = g->m_EnableMapInfo.getRecommendMAP();
        // Earlier friend invitations are reset before the request, so they do not carry over into
        // the match.
        g->ResetFriendInviteInfo();
        if (cNet* net = cSingleton<cNet>::getInstance())
            net->SendCS_INSERT_AUTO_MATCH_ROOM(info->RoomNum, mapKind, info->MaxUserNum, replaced ? 1 : 0);
    }
    room->setQuickMatch(true);
}

void cInviteSelectPopup::CommandPlaywithFriend() {
    inviteFriendList();
    cSingleton<cRoom>::sharedClass()->setQuickMatch(false);
}

void cInviteSelectPopup::inviteFriendList() {
    if (cRoomScene* scene = cRoomScene::get()) scene->showFriendListPopup();
}

void cInviteSelectPopup::inviteBluetooth() { cRoomFriendListPopup::startNearbySearch(); }

// --- the event choice ---

bool cInviteSelectEventPopup::init() {
    // The same nested-call rule as in the plain popup; this override needs its own test because it
    // does not call the parent's init.
    if (m_building) return CCQ7PopupEx::init();
    // The fields start at 0 so that a build that finds no event leaves defined values for the
    // clock to read.
    m_endTime = 0;
    m_progress = 0;
    m_goal = 0;
    m_resetTime = 0;
    if (!loadScene("InviteSelectPop_Event")) return false;
    setCommandTarget(this, &cInviteSelectEventPopup::OnCommand);
    buildInviteSelectEventPopup();
    return true;
}

void cInviteSelectEventPopup::buildInviteSelectEventPopup() {
    cInventory* inventory = Global()->getInventory();
    cTermEventInfo* term = inventory ? inventory->GetTermEventInfoByKind(kEventKind) : nullptr;
    // The event is found through the running term event, so a missing inventory, term or event
    // ends the build here with the fields still 0.
    cEventInfo* event = term ? inventory->GetEventInfo(term->GetTermEventInfo()->eventSeq) : nullptr;
    if (!event) return;
    TERM_EVENT_INFO* record = term->GetTermEventInfo();
    // When the reset time is over, the count restarts at 0 and the next reset is put at the
    // event's end. This writes to the inventory's own record, so it outlasts the popup, and it
    // must come before the values are copied below.
    if (term->getResetRemainTime() <= 0) {
        record->joinCount = 0;
        record->resetDate = event->getRecordEndTime();
    }
    m_endTime = event->getRecordEndTime();
    m_progress = record->joinCount;
    m_goal = event->getCondition(1);
    m_resetTime = record->resetDate;
    // The timer first fires after a second, so the texts are filled once by hand.
    updateInviteSelectEventPopup(0.0f);
    if (gfx::Node* done = getControl("<scene>bg_rewared")) done->setVisible(m_progress >= m_goal);
    for (int step = 1; step <= 3; ++step) {
        // Steps count from 1 but the reward array from 0.
        const int32_t reward = event->getEventInfo().REWARD_ITEM[step - 1];
        char control[32];
        std::snprintf(control, sizeof(control), "<_layer>play%d", step);
        gfx::Node* holder = getControl(control);
        // The current step is the one right after the finished ones. With a progress of 1, step 1
        // gets the plain panel plus the rewarded overlay, step 2 the highlighted panel with its
        // effect, and step 3 the plain panel alone.
        const bool current = m_progress == step - 1;
        CCQ7UILayerEx* info = holder ? CCQ7UILayerEx::simpleUI(kPopupFile, current ? "rewardinfo_ing" : "rewardinfo_before")
                                     : nullptr;
        if (info) {
            holder->addChild(info);
            if (current) AddLoop(info, "<layer>eft", "rewardinfo_ing_eft");
            if (m_progress >= step) {
                if (CCQ7UILayerEx* got = CCQ7UILayerEx::simpleUI(kPopupFile, "rewardinfo_rewarded")) holder->addChild(got, 1);
            }
            char font[16];
            // Gives the scene name of the step's digits: step 2 becomes "2play_1" when current and
            // "2play" otherwise.
            std::snprintf(font, sizeof(font), current ? "%dplay_1" : "%dplay", step);
            if (gfx::Node* image = info->getControl("<layer>img_font")) {
                if (CCQ7UILayerEx* digits = CCQ7UILayerEx::simpleUI(kPopupFile, font)) image->addChild(digits);
            }
            if (gfx::Node* icon = info->getControl("<layer>reward")) cUtil::AddIconImage(icon, 0, reward, 0, 0, 0, false);
            cUtil::SetIconName(info->getControlAsCCQ7Font("<text>reward"), reward, 0, 0, 0);
        }
        std::snprintf(control, sizeof(control), "<btn>play%d", step);
        // The reward id is kept on the button, where OnCommand picks it up on a tap.
        if (gfx::Node* button = getControl(control)) button->setUserValue(reward);
    }
}

void cInviteSelectEventPopup::updateInviteSelectEventPopup(float) {
    const int64_t now = Global()->getServerTime();
    gfx::RefPtr<cInviteSelectEventPopup> keep(this);
    if (CCQ7Font* time = getControlAsCCQ7Font("<text>time")) time->setText(ClockText("mg11020", SecondsUntil(m_endTime, now)).c_str());
    if (SecondsUntil(m_endTime, now) <= 0) {
        // Stopping the clock before closing keeps another tick from showing the notice twice.
        unschedule(kClockKey);
        cUtil::ShowNoticeMessage("mg4645");
        closePopup();
        return;
    }
    // The reset countdown matters only once the goal is reached; before that the method ends here
    // and only the event's end can close the popup.
    if (m_progress < m_goal) return;
    if (CCQ7Font* reset = getControlAsCCQ7Font("<_text>event_time02"))
        reset->setText(ClockText("mg11022", SecondsUntil(m_resetTime, now)).c_str());
    // After the reset the copied progress is out of date, so the popup closes, this time without a
    // notice.
    if (SecondsUntil(m_resetTime, now) <= 0) {
        unschedule(kClockKey);
        closePopup();
    }
}

void cInviteSelectEventPopup::onEnter() {
    cInviteSelectPopup::onEnter();
    // The timer's function holds a plain pointer to the popup, so it must not outlast it; onExit
    // takes it off under the same key.
    schedule([this](float dt) { updateInviteSelectEventPopup(dt); }, 1.0f, kClockKey);
}

void cInviteSelectEventPopup::onExit() {
    unschedule(kClockKey);
    cInviteSelectPopup::onExit();
}

void cInviteSelectEventPopup::OnCommand(gfx::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    gfx::RefPtr<cInviteSelectEventPopup> keep(this);
    if (strcasecmp(name, "<btn>close") == 0) {
        closePopup();
    } else if (strcasecmp(name, "<btn>inviteFriend") == 0) {
        CommandQuickMatch();
        closePopup();
    } else if (strcasecmp(name, "<btn>nearby") == 0) {
        CommandPlaywithFriend();
        closePopup();
    } else if (strncasecmp(name, "<btn>play", 9) == 0) {
        // The nine compared characters cover every play button, and the full name then finds the
        // one pressed. Its stored reward id is used; the sender's value serves only when no such
        // control exists.
        gfx::Node* button = getControl(name);
        OpenItemDetailPopup(button ? button->getUserValue() : (sender ? sender->getUserValue() : 0));
    }
}

void cInviteSelectEventPopup::OpenItemDetailPopup(int64_t itemId) {
    // The range check makes the narrowing below lossless, and it also turns a step with reward 0
    // into a tap that opens nothing.
    if (itemId <= 0 || itemId > INT32_MAX) return;
    const int id = static_cast<int>(itemId);
    // Skill items have their own detail popup and must be sorted out before the item lookup, which
    // accepts only category 1.
    if (cGlobal::isSkillItem(id)) {
        OpenItemDetailSubForSkillItem(id);
        return;
    }
    const _ITEM_INFO* item = Global()->GetItemInfo(id);
    if (!item || item->category != kCardItemCategory) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    if (cCharacterInfoPopup* detail = cCharacterInfoPopup::create(id, true, true, false, false))
        layer->addChild(detail, 0, cCharacterInfoPopup::kTag);
}

void cInviteSelectEventPopup::OpenItemDetailSubForSkillItem(int skillItemId) {
    if (skillItemId <= 0) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    if (auto* detail = create_func<cMyItemAccDetailPopup>::create(0LL, skillItemId, false, false))
        layer->addChild(detail);
}

// --- the one-shot nodes ---

cEnterRoomUnitForSelectFriend* cEnterRoomUnitForSelectFriend::show(cUserSlotDelegate* delegate) {
    cCallTrace::record("cEnterRoomUnitForSelectFriend::show");
    cEnterRoomUnitForSelectFriend* unit = gfx::init_autorelease(new (std::nothrow) cEnterRoomUnitForSelectFriend(),
                                                                [](cEnterRoomUnitForSelectFriend* made) { return made->init(); });
    // The delegate is set before the caller can add the node, because onEnter reads it. This
    // method only makes the node; nothing happens until it is added to a running scene.
    if (unit) unit->m_delegate = delegate;
    return unit;
}

void cEnterRoomUnitForSelectFriend::onEnter() {
    gfx::Node::onEnter();
    if (InRoomScene()) {
        const uint32_t kind = Global()->m_eEnterRoomType;
        // A selected friend is invited through the room scene, while entering together with a
        // friend goes through the delegate and is skipped without one. Other entry kinds do
        // nothing.
        if (kind == ENTER_ROOM_FRIEND_SELECT) {
            if (cRoomScene* scene = cRoomScene::get()) scene->friendInviteForSelectFriend();
        } else if (kind == ENTER_ROOM_WITH_FRIEND && m_delegate) {
            m_delegate->inviteFriend();
        }
    }
    // Runs outside the room scene as well, so the node never waits for a later chance.
    RemoveSoon(this);
}

cInviteSelectEventBalloon* cInviteSelectEventBalloon::show() {
    cCallTrace::record("cInviteSelectEventBalloon::show");
    return gfx::init_autorelease(new (std::nothrow) cInviteSelectEventBalloon(),
                                 [](cInviteSelectEventBalloon* made) { return made->init(); });
}

void cInviteSelectEventBalloon::onEnter() {
    gfx::Node::onEnter();
    if (InRoomScene()) {
        // The room scene is asked for separately, since the scene id alone does not give its
        // object; if get answers null, the balloon is skipped.
        if (cRoomScene* scene = cRoomScene::get()) scene->SetInviteFriendEventBalloon();
    }
    // The removal is delayed because onEnter can run while the parent is still going through its
    // children.
    RemoveSoon(this);
}
