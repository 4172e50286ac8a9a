// @file The clan home's item-support state button and the donation-point balloon.
#include "clan/cClanDonateStateUi.h"

#include <cstring>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanRequestItemListPopup.h"
#include "core/ServerClock.h"
#include "core/cSceneManager.h"
#include "net/cNet.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "data/cInventory.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "ui/CCQ7Font.h"
#include <cstdio>
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

using namespace clanui;

// Shared by the state button, its effect and the donation-point balloon; the request guide balloon
// loads from a different layout.
constexpr char kRoomFile[] = "spr/clan_room.q7spr";
constexpr char kUpdateKey[] = "clanDonatePoint";
constexpr int64_t kDay = 86400;

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

/// The text of the key with its "##DISPLAYTIME##"-style placeholders filled by the time left.
std::string TimeText(const char* key, int64_t seconds) {
    Q7String text(Text(key).c_str());
    cUtil::GetTimeStr_DISPLAYTIME_LEFT(seconds, &text);
    // The characters are copied into the returned std::string, because the Q7String dies with this
    // call.
    return text.c_str();
}

}  // namespace

// Before C++17 a static constexpr array used by address, as the schedule and unschedule calls do,
// needs this definition outside the class to link.
constexpr char cClanDonateStateUi::kEventKey[];
constexpr char cClanDonateStateUi::kRequestKey[];

cClanDonateStateUi* cClanDonateStateUi::node() {
    return gfx::init_autorelease(new cClanDonateStateUi(), [](cClanDonateStateUi* made) { return made->init(); });
}

bool cClanDonateStateUi::init() {
    // The layout build calls init again on the same object; the flag sends that inner call to the
    // base, where otherwise the two would recurse without end.
    if (m_building) return CCQ7UILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kRoomFile, "Btn_request");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cClanDonateStateUi::onStateCommand);
    updateStatus();
    return true;
}

// Redraws the whole button from the clan manager's current state; the two timers come back here
// when their condition ends. With the event on, nothing waiting and the cool time running,
// "<btn>request_D" and the countdown show. With a copy waiting, "<btn>receive" shows beside
// "<btn>request", or beside the two weekend controls at the weekend.
void cClanDonateStateUi::updateStatus() {
    cClanManager* clans = Clans();
    const FAMILY_ITEM_SUPPORT_INFO own = clans->getItemSupportInfo();
    const bool event = clans->isItemSupportEventRunning();
    const bool hold = own.HoldCount > 0;
    const bool cool = clans->isCooltimeRunning();
    const bool weekend = cUtil::IsWeekendAtServerLocalStandardTime();
    bool available = hold;
    if (event) {
        // Returns at once while the event still runs; the tick scheduled next watches for its end.
        onUpdateEvent(0);
        schedule([this](float dt) { onUpdateEvent(dt); }, kTick, kEventKey);
        SetVisible(this, "<btn>receive", hold);
        if (hold) setReceiveButtonStae(own.ItemType, own.ItemIndex);
        // A waiting copy outweighs the cool time: hold and cool both true still give available
        // true.
        available = hold || !cool;
        if (!hold && cool) {
            // Writes the countdown now, so that the text is not left unfilled until the first
            // tick. It does not lead back into updateStatus while the cool time runs.
            onUpdateRequest(0);
            schedule([this](float dt) { onUpdateRequest(dt); }, kTick, kRequestKey);
            available = false;
        }
        SetVisible(this, "<btn>event_weekend", available && weekend);
        SetVisible(this, "<scene>time_bg", !available && !hold && cool);
        SetVisible(this, "<btn>request", available && !weekend);
        SetVisible(this, "<btn>request_weekend", available && weekend);
        SetVisible(this, "<btn>request_D", !available);
    } else {
        // Without the event every request control is hidden, yet a copy already waiting can still
        // be received, so "<btn>receive" and the effect depend on hold alone. No timer is started
        // in this branch.
        for (const char* name : {"<btn>event_weekend", "<btn>request_weekend", "<scene>time_bg", "<btn>request",
                                 "<btn>request_D"})
            SetVisible(this, name, false);
        SetVisible(this, "<btn>receive", hold);
        if (hold) setReceiveButtonStae(own.ItemType, own.ItemIndex);
    }
    m_available = available;
    // The old effect goes first, so repeated updates keep at most one and none remains once the
    // button is unavailable.
    removeChildByTag(tagClanSupportBtnEffect, true);
    if (available) {
        if (CCQ7AnimationUILayer* effect = CCQ7AnimationUILayer::simpleUI(kRoomFile, "request_eft", true)) {
            effect->aniSetPlayLoop(true);
            addChild(effect, 1, tagClanSupportBtnEffect);
        }
    }
}

void cClanDonateStateUi::setReceiveButtonStae(int type, int index) {
    gfx::Node* icon = getControl("<_layer>card_icon");
    if (!icon) return;
    // Cleared before the grade is known, so another type or a grade below 1 leaves the layer empty
    // instead of showing the previous icon.
    icon->removeAllChildren();
    int grade = 0;
    if (type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER)
        grade = cUtil::GetCardGradeBy(index);
    else if (type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM)
        grade = cUtil::GetSkillGradeBy(index);
    if (grade <= 0) return;
    char scene[32];
    // Other types keep grade 0 and have already returned, so the second format stands for skill
    // items only. A character of grade 3 gives "card_3".
    std::snprintf(scene, sizeof scene, type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER ? "card_%d" : "item_%d", grade);
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile("spr/image.q7spr", scene);
    if (!sprite) return;
    const gfx::Size size = icon->getContentSize();
    sprite->setPosition(gfx::Vec2(size.width / 2.0f, size.height / 2.0f));
    icon->addChild(sprite);
}

void cClanDonateStateUi::onUpdateEvent(float) {
    if (Clans()->isItemSupportEventRunning()) return;
    // Must come before updateStatus, which may schedule the same key again; in the other order the
    // new timer would be cancelled.
    unschedule(kEventKey);
    updateStatus();
}

void cClanDonateStateUi::onUpdateRequest(float) {
    cClanManager* clans = Clans();
    const int64_t left = SecondsUntil(clans->getItemSupportInfo().EndDT, ServerTimeNow());
    // Written before the cool-time check, with a passed end counted as 0, so the last tick leaves
    // no negative time on screen.
    SetText(this, "<_text>time", TimeText("mgi11113", left > 0 ? left : 0));
    if (clans->isCooltimeRunning()) return;
    unschedule(kRequestKey);
    updateStatus();
}

void cClanDonateStateUi::onStateCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, kCommandDelay)) return;
    // Comparing the raw pointers would compare addresses, so the name is put in a string first.
    const std::string cmd = name;
    if (cmd == "<btn>request" || cmd == "<btn>request_weekend") {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        cUiPopupLayer* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        // The new list is made before the open one is removed: if it cannot be made, the open one
        // stays and only the button is redrawn.
        cClanRequestItemListPopup* list = popups ? cClanRequestItemListPopup::node() : nullptr;
        if (!list) {
            updateStatus();
            return;
        }
        popups->removeChildByTag(tagClanSupportItemListPopup, true);
        popups->addChild(list, 0, tagClanSupportItemListPopup);
    } else if (cmd == "<btn>request_D") {
        cFamilyMessageBox::showNotice("mg11347");
    } else if (cmd == "<btn>receive") {
        // Read again at the press, so the request carries the current support entry and not the
        // one last drawn. A SupportID of 0 sends nothing, and the button itself is not changed
        // here.
        const FAMILY_ITEM_SUPPORT_INFO own = Clans()->getItemSupportInfo();
        cNet* net = cSingleton<cNet>::getInstance();
        if (own.SupportID != 0 && net)
            net->SendCS_ASK_FAM_ITEM_SUPPORT_RECEIVE(own.SupportID, own.ItemType, own.ItemIndex, 0);
    }
}

// --- donation-point balloon ---

cClanDonatePointWidget* cClanDonatePointWidget::create() {
    return gfx::init_autorelease(new cClanDonatePointWidget(), [](cClanDonatePointWidget* made) { return made->init(); });
}

bool cClanDonatePointWidget::init() {
    if (m_building) return cResizableBalloon::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kRoomFile, "item_balloon", false, 2);
    m_building = false;
    if (!built) return false;
    cClanManager* clans = Clans();
    // The two counts are written only here. The timer renews just the time, so an open balloon
    // keeps the points it was made with.
    std::string count = Text("mg12056");
    STRINGUTIL::replace(count, "##MYCOUNT##", std::to_string(clans->getDonateDayPoint()));
    STRINGUTIL::replace(count, "##MAXCOUNT##", std::to_string(clans->getDonateMaxDayPoint()));
    SetText(this, "<_text>count", count);
    updateDonateDayPointResetTime();
    return true;
}

int64_t cClanDonatePointWidget::secondsToDayEnd(int64_t endDT, int64_t now) {
    // The stored end itself belongs to this branch, so the division below only sees a now that is
    // later.
    if (now <= endDT) return SecondsUntil(endDT, now);
    // Past the stored end the days repeat every 86400 s from it.
    const uint64_t since = static_cast<uint64_t>(now) - static_cast<uint64_t>(endDT);
    // With an end of 1000 and now at 91000, since is 90000, the remainder 3600 and the result
    // 82800. Exactly one day past the end gives 86400, not 0, so this branch returns 1 to 86400.
    // The unsigned subtraction avoids signed overflow for far-apart values.
    return kDay - static_cast<int64_t>(since % static_cast<uint64_t>(kDay));
}

void cClanDonatePointWidget::updateDonateDayPointResetTime() {
    SetText(this, "<_text>time", TimeText("mg12057", secondsToDayEnd(Clans()->getDonateDayPointEndDT(), ServerTimeNow())));
}

void cClanDonatePointWidget::onUpdate(float) { updateDonateDayPointResetTime(); }

void cClanDonatePointWidget::onEnter() {
    cResizableBalloon::onEnter();
    // The timer runs only between onEnter and onExit; init has already written the first time, so
    // the text is filled before the first tick.
    schedule([this](float dt) { onUpdate(dt); }, 1.0f, kUpdateKey);
}

void cClanDonatePointWidget::onExit() {
    // Stopped before the base leaves the scene, as the mirror of the order in onEnter.
    unschedule(kUpdateKey);
    cResizableBalloon::onExit();
}

bool cClanDonatePointWidget::onTouchBegan(gfx::Touch*, gfx::Event*) {
    doClose();
    return true;
}

// --- request guide balloon ---

cClanRequestItemInfoWidget* cClanRequestItemInfoWidget::create() {
    return gfx::init_autorelease(new cClanRequestItemInfoWidget(), [](cClanRequestItemInfoWidget* made) { return made->init(); });
}

bool cClanRequestItemInfoWidget::init() {
    if (m_building) return cResizableBalloon::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/Popup.q7spr", "balloon_request", false, 0);
    m_building = false;
    if (!built) return false;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    TarnelItemManager* rules = global ? global->GetTarnelItemManager() : nullptr;
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cTarnelItemManager* items = inventory ? inventory->getTarnelItemManager() : nullptr;
    // Each lookup depends on the one before, so a single missing object ends in a null tier or
    // null items and the balloon is not made. The tier comes from the player's weekly rank score
    // and selects the rows counted below.
    const _RANK_TIER_INFO* tier = me && rules ? rules->GetRankTierInfoByScore(me->UI.weekRankScore) : nullptr;
    if (!tier || !items) return false;
    const int group = Clans()->getItemSupportGroupID();
    const bool weekend = cUtil::IsWeekendAtServerLocalStandardTime();
    struct Kind {
        int type;
        const char* control;  // "<control><grade>"
    };
    const Kind kinds[] = {{TYPE_FAMILY_ITEM_SUPPORT_CHARACTER, "<text>card"},
                          {TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM, "<text>item"}};
    for (const Kind& kind : kinds) {
        // Slot 0 is unused, so a grade serves directly as the index.
        int counts[5] = {0, 0, 0, 0, 0};
        for (const stFAMILY_REQUEST_ITEM_LIST* row :
             items->GetClanRequestObjectList(kind.type, group, tier->nRankKind, tier->nTier, weekend)) {
            const int grade = kind.type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER ? cUtil::GetCardGradeBy(row->nSecondKey)
                                                                              : cUtil::GetSkillGradeBy(row->nSecondKey);
            // Keeps the index inside the array; rows with a grade outside 1 to 4 are left out of
            // the counts.
            if (grade >= 1 && grade <= 4) ++counts[grade];
        }
        for (int grade = 1; grade <= 4; ++grade) {
            char name[24], placeholder[24];
            // For cards of grade 3 the control is "<text>card3" and the placeholder
            // "##GRADE3CNT##"; both fit the 24 bytes with their terminator.
            std::snprintf(name, sizeof name, "%s%d", kind.control, grade);
            std::snprintf(placeholder, sizeof placeholder, "##GRADE%dCNT##", grade);
            CCQ7Font* font = getControlAsCCQ7Font(name);
            if (!font) continue;
            // The control's own text is the template, and writing the result back uses up the
            // placeholder. A grade with no rows still gets its count of 0.
            std::string text = font->getText().c_str();
            STRINGUTIL::replace(text, placeholder, cUtil::NumToMoney(counts[grade], -1, "_"));
            font->setText(text.c_str());
        }
    }
    if (CCQ7Font* body = getControlAsCCQ7Font("<text>body")) {
        Q7String text(body->getText().c_str());
        // global needs no check here: a null one would have left tier null and returned earlier.
        // The option is in minutes and the formatter is given seconds, so 90 becomes 5400.
        const int64_t minutes = global->GetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Request_Item_Cooltime);
        cUtil::GetTimeStr_DISPLAYTIME_LEFT2(minutes * 60, &text);
        body->setText(text.c_str());
    }
    return true;
}

bool cClanRequestItemInfoWidget::onTouchBegan(gfx::Touch*, gfx::Event*) {
    doClose();
    return true;
}
