// @file The daily and term attendance popups.
#include "progress/cAttendanceEvent.h"

#include <ctime>
#include <cstring>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Touch.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_events.h"
#include "script/CScriptMgr.h"
#include "story/StoryPopupSupport.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/Q7String.h"

namespace {

// Shows two popups that fill day slots with rewards and stamps: a daily one driven by a record's
// kind and day count, and a term one driven by a join count and a reward list. The daily popup
// keeps the shown week in m_weekStart; rewards, stamps and tabs are all drawn from it, so it must
// be set before any of them is redrawn. Both draw earlier stamps at once and hold today's back for
// an animation when the first-login flag is set. The helpers here look up rewards and texts and
// tolerate missing singletons, rows or controls.
constexpr const char* kFile = "spr/pop_daily_bonus.q7spr";
constexpr int kSoundTab = 10;
constexpr int kSoundClick = 7;
constexpr int kTipZ = 100;
constexpr float kTipSeconds = 5.0f;

/// The fields of a multi-attendance reward row the popup reads (offsets of the 144-byte row).
struct Reward {
    int32_t currencyType = 0;
    int32_t currencyValue = 0;
    // An empty string or "-1" means there is no picture of its own, and the icon is then built
    // from the ids and currency fields.
    std::string resource;
    // A string table key, with the same "empty or -1" convention as resource.
    std::string rewardName;
    int32_t stockID = 0;
    int32_t skillStoreID = 0;
    int32_t boxType = 0;
};

template <size_t N>
std::string TextOf(const char (&field)[N]) {
    // The row's text fields are fixed arrays that may be filled to the last byte without a
    // terminator, so the length is bounded by the array size.
    return std::string(field, strnlen(field, N));
}

// Day is 1-based. On false, out is left untouched, so callers must not read it. The texts are
// copied, so a Reward doesn't depend on the row afterwards.
bool RewardOf(int attendKind, int day, int eventKind, Reward* out) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    const _MULTI_ATTEND_REWARD_INFO* row = items ? items->GetMultiAttendReward(attendKind, day, eventKind) : nullptr;
    if (!row) return false;
    out->currencyType = row->currencyType;
    out->currencyValue = row->currencyValue;
    out->resource = TextOf(row->resource);
    out->rewardName = TextOf(row->rewardName);
    out->stockID = row->stockID;
    out->skillStoreID = row->skillStoreID;
    out->boxType = row->boxType;
    return true;
}

std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // Without a string table the key itself is shown.
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

void Sound(int effect) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(effect, false);
}

void Show(CCQ7UILayer* ui, const std::string& name, bool visible) {
    // A null layer or an unknown control name is skipped, so callers can name slots that a given
    // layout lacks.
    if (gfx::Node* node = ui ? ui->getControl(name.c_str()) : nullptr) node->setVisible(visible);
}

/// The stamp scene centred in the layer at its last frame.
void PutStamp(gfx::Node* layer, const char* scene) {
    if (!layer) return;
    if (CCQ7AnimationUILayerEx* stamp = CCQ7AnimationUILayerEx::simpleUI(kFile, scene)) {
        stamp->setPosition(gfx::Vec2(layer->getContentSize().width / 2, layer->getContentSize().height / 2));
        layer->addChild(stamp);
    }
}

}  // namespace

// --- daily attendance ---

cAttendanceEvent* cAttendanceEvent::node() { return createSceneLayer<cAttendanceEvent>(); }

// Days are 1-based while the result is 0-based, hence the days - 1. 7 days give 6 / 7 * 7 = 0, 8
// days give 7, and 28 days give 21. Zero or negative counts fall back to the first week.
int cAttendanceEvent::weekStartOf(int days) { return days <= 0 ? 0 : (days - 1) / 7 * 7; }

// The looping week ignores start and uses d % 7, so d = 9 is slot 3. Other kinds count from start,
// and a day outside that week gives a number outside 1 to 7, which stampedSlots filters out.
int cAttendanceEvent::slotOf(int kind, int d, int start) { return kind == kKind7Days ? d % 7 + 1 : d - start + 1; }

// For kind 101, 10 days wrap to a count of 3 and give slots 1, 2, 3. For the 28-day kind, 10 days
// with start 7 run b from 7 to 9 and give the same slots. With start 0 all seven slots come back,
// and with start 21 none do.
std::vector<int> cAttendanceEvent::stampedSlots(int kind, int days, int start, bool first) {
    int count = kind == kKind7Days ? (days <= 0 ? 0 : (days - 1) % 7 + 1) : days;
    // Today's stamp is the last one counted, so dropping one leaves exactly that slot for
    // playStampingEffect. On the first day nothing is left.
    if (first) --count;
    std::vector<int> slots;
    for (int b = kind == kKind7Days ? 0 : start; b < count; ++b) {
        const int slot = slotOf(kind, b, kind == kKind7Days ? 0 : start);
        // An earlier week of the 28-day kind runs past its seven slots: with 10 days and start 0,
        // b = 7 to 9 would give slots 8 to 10.
        if (slot >= 1 && slot <= 7) slots.push_back(slot);
    }
    return slots;
}

// The record and the flag are stored first because the methods called below read them from the
// members. False means the layout did not load, and no timer has been started by then.
bool cAttendanceEvent::initPop(const _stAttendanceEvent& record, bool showFirstLogin) {
    m_record = record;
    m_showFirstLogin = showFirstLogin;
    const int kind = record.kind;
    if (!initWithMultiSceneOfFile(kFile, kind == kKind7Days ? "LoginBonus3" : "LoginBonus", true, 1)) return false;
    setCommandTarget(this, &cAttendanceEvent::OnCommand);
    // Must come before the calls below: updateTab, showRewardItems and showStampedStatus all read
    // m_weekStart.
    m_weekStart = weekStartOf(record.secondValue);
    createMULTI_ATTEND_KINDUI();
    showRewardItems();
    showStampedStatus();
    for (int n = 1; n <= 7; ++n) Show(this, STRINGUTIL::printed("<scene>none%d", n), false);
    if (showFirstLogin) {
        // Set now rather than when the animation starts, so that tabs and slots are already
        // blocked during the one second of delay.
        m_stamping = true;
        scheduleOnce([this](float) { playStampingEffect(); }, 1.0f, "attend_stamp");
    }
    // Fills the time at once instead of leaving the layout's text up for the first second. If the
    // reward time has already passed, this call's unschedule precedes the schedule below, and the
    // timer ends itself on its first tick.
    UpdateNextRewardTime(0);
    schedule([this](float dt) { UpdateNextRewardTime(dt); }, 1.0f, "attend_time");
    return true;
}

void cAttendanceEvent::createMULTI_ATTEND_KINDUI() {
    if (m_record.kind == kKind7Days) {
        const int attend = m_record.firstValue;
        // Attend kinds 2 and 3 have their own heading; every other value takes "mg2488".
        const char* key = attend == 2 ? "mg2489" : attend == 3 ? "mg2490" : "mg2488";
        if (CCQ7Font* heading = getControlAsCCQ7Font("<_text>New")) heading->setText(Text(key).c_str());
        return;
    }
    initTab();
    updateText();
}

// Puts day's picture or icon on the layer and, if an owner and control name are given, writes its
// name there. A null layer or a day without a reward row changes nothing, so callers that redraw
// must empty the layer themselves.
void cAttendanceEvent::putReward(gfx::Node* layer, CCQ7UILayer* owner, const char* nameControl, int day) {
    Reward r;
    if (!layer || !RewardOf(m_record.firstValue, day, m_record.kind, &r)) return;
    if (!r.resource.empty() && r.resource != "-1") {
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        // The table may redirect the scene to another sprite file; without the table the default
        // goods file is used.
        const std::string file = tables ? tables->GetFileNameChangeData("spr/Store_Goods.q7spr", r.resource)
                                        : std::string("spr/Store_Goods.q7spr");
        if (CCQ7Sprite* picture = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), r.resource.c_str())) {
            picture->setPosition(gfx::Vec2(layer->getContentSize().width / 2, layer->getContentSize().height / 2));
            layer->addChild(picture);
        }
    } else {
        cUtil::AddIconImage(layer, r.boxType, r.stockID, r.skillStoreID, r.currencyType, r.currencyValue, false);
    }
    // initTab passes null for both, so the week tabs get a picture but no name.
    CCQ7Font* name = owner && nameControl ? owner->getControlAsCCQ7Font(nameControl) : nullptr;
    if (!name) return;
    // An explicit reward name wins. Otherwise the looping week shows the item's name, while the
    // 28-day kind shows its value.
    if (!r.rewardName.empty() && r.rewardName != "-1") name->setText(Text(r.rewardName.c_str()).c_str());
    else if (m_record.kind == kKind7Days)
        cUtil::SetIconName(name, r.stockID, r.skillStoreID, r.currencyType, r.currencyValue);
    else cUtil::SetVauleNum(name, r.stockID, r.skillStoreID, r.currencyType, 1, r.currencyValue);
}

void cAttendanceEvent::showRewardItems() {
    const int kind = m_record.kind;
    // A tab switch calls this again on the same layers, so old pictures are removed first or they
    // would pile up under the new ones.
    for (int n = 1; n <= 7; ++n)
        if (gfx::Node* layer = getControl(STRINGUTIL::printed("<layer>item%d", n).c_str())) layer->removeAllChildrenWithCleanup(true);
    // d is 0-based, while labels and reward rows are 1-based. With m_weekStart = 7, d = 9 fills
    // slot 3 with the label 10 and the reward of day 10.
    for (int d = m_weekStart; d < m_weekStart + 7; ++d) {
        const int slot = slotOf(kind, d, m_weekStart);
        if (CCQ7Font* num = getControlAsCCQ7Font(STRINGUTIL::printed("<text>num%d", slot).c_str()))
            num->setText(STRINGUTIL::printed("%d", d + 1).c_str());
        putReward(getControl(STRINGUTIL::printed("<layer>item%d", slot).c_str()), this, STRINGUTIL::printed("<text>item%d", slot).c_str(), d + 1);
    }
}

void cAttendanceEvent::showStampedStatus() {
    const int kind = m_record.kind;
    const char* scene = kind == kKind7Days ? "LoginBonus1Effect" : "LoginBonusEffect1";
    // The 28-day popup runs this at every tab switch, so stamps of the week shown before must be
    // taken off first.
    if (kind != kKind7Days)
        for (int n = 1; n <= 7; ++n)
            if (gfx::Node* layer = getControl(STRINGUTIL::printed("<layer>stamp%d", n).c_str()))
                layer->removeAllChildrenWithCleanup(true);
    // While m_showFirstLogin is set, today's slot is missing from the list and keeps its
    // background until the animation ends.
    for (int slot : stampedSlots(kind, m_record.secondValue, m_weekStart, m_showFirstLogin)) {
        Show(this, STRINGUTIL::printed("<scene>bg_%dday_C", slot), false);
        PutStamp(getControl(STRINGUTIL::printed("<layer>stamp%d", slot).c_str()), scene);
    }
}

// Adds the stamp that showStampedStatus left out. The slot follows from the day count alone, 10
// days giving (10 - 1) % 7 + 1 = 3, which fits the opening week; m_stamping keeps the tabs from
// changing it meanwhile.
void cAttendanceEvent::playStampingEffect() {
    const int slot = todaySlot(m_record.secondValue);
    gfx::Node* layer = getControl(STRINGUTIL::printed("<layer>stamp%d", slot).c_str());
    const char* scene = m_record.kind == kKind7Days ? "LoginBonus1Effect" : "LoginBonusEffect1";
    // Stays 0 when the layer or the stamp is missing. The end step is scheduled all the same,
    // because only it clears m_stamping; without it the tabs and slots would stay blocked.
    float wait = 0;
    if (CCQ7AnimationUILayerEx* stamp = layer ? CCQ7AnimationUILayerEx::simpleUI(kFile, scene) : nullptr) {
        stamp->setPosition(gfx::Vec2(layer->getContentSize().width / 2, layer->getContentSize().height / 2));
        stamp->setUserValue(slot);
        layer->addChild(stamp);
        wait = stamp->aniGetLength();
    }
    scheduleOnce([this](float) { EndPlayStampingEffect(); }, wait, "attend_stamp_end");
}

void cAttendanceEvent::EndPlayStampingEffect() {
    Show(this, STRINGUTIL::printed("<scene>bg_%dday_C", todaySlot(m_record.secondValue)), false);
    // Once cleared, later redraws treat today's stamp as an ordinary one, so it is still there
    // after switching to another week and back.
    m_showFirstLogin = false;
    m_stamping = false;
}

// Meant to run once per popup: the replacement uses up "##WEEK##", so a second run would find no
// marker in the texts.
void cAttendanceEvent::initTab() {
    if (m_record.kind == kKind7Days) return;
    for (int n = 1; n <= 4; ++n) {
        for (const std::string& name : {STRINGUTIL::printed("<_text>tab0%d", n), STRINGUTIL::printed("<_text>tab0%d_s", n)})
            if (CCQ7Font* text = getControlAsCCQ7Font(name.c_str())) {
                std::string shown = text->getText().c_str();
                STRINGUTIL::replace(shown, "##WEEK##", n);
                text->setText(shown.c_str());
            }
        gfx::Node* tabReward = getControl(STRINGUTIL::printed("<_layer>item%d_tab", n).c_str());
        if (tabReward) tabReward->removeAllChildrenWithCleanup(true);
        // Each tab shows the reward of its week's last day: 7, 14, 21 and 28.
        putReward(tabReward, nullptr, nullptr, n * 7);
    }
    updateTab();
}

void cAttendanceEvent::updateTab() {
    for (int n = 1; n <= 4; ++n)
        if (auto* tab = getControlAsCCQ7MenuItemSprite(STRINGUTIL::printed("<btn>tab0%d", n).c_str()))
            tab->setEnabled(n - 1 != m_weekStart / 7);
}

// Reads each text from its control and writes it back with the marker filled. For 10 days attended
// the title gets 28 - 10 = 18 and the second title gets 10. The reward marker stays as it is when
// day 28 has no row.
void cAttendanceEvent::updateText() {
    const int days = m_record.secondValue;
    auto fill = [this](const char* name, const char* marker, const std::string& value) {
        if (CCQ7Font* text = getControlAsCCQ7Font(name)) {
            std::string shown = text->getText().c_str();
            STRINGUTIL::replace(shown, marker, value);
            text->setText(shown.c_str());
        }
    };
    fill("<text>title", "##DAY##", std::to_string(28 - days));
    fill("<text>title2", "##TODAY##", std::to_string(days));
    Reward r;
    if (RewardOf(m_record.firstValue, 28, m_record.kind, &r))
        fill("<text>28reward", "##REWARD##", cUtil::SetIconName(nullptr, r.stockID, r.skillStoreID, r.currencyType,
                                                                 r.currencyValue));
}

void cAttendanceEvent::UpdateNextRewardTime(float) {
    CCQ7Font* time = getControlAsCCQ7Font("<text>time");
    // The reward counts as reachable one second after finalValue: with finalValue 1000 there is
    // still 1 second left at 1000, and the text switches at 1001. The saturating add keeps a huge
    // finalValue from wrapping to a negative time.
    const int64_t left = SecondsUntil(SaturatingAdd(m_record.finalValue, 1), ServerTimeNow());
    if (left > 0) {
        // The template is fetched afresh on each tick because GetTimeStr_DISPLAYTIME writes into
        // the string it is given.
        Q7String text(Text("mg4222"));
        cUtil::GetTimeStr_DISPLAYTIME(left, &text);
        if (time) time->setText(text.c_str());
        return;
    }
    // The ready text is final for this popup, so the timer stops here.
    unschedule("attend_time");
    if (time) time->setText(Text("mg5814").c_str());
}

// The tip is sized by how many of stock item, currency and skill store item the reward holds,
// placed beside or above the slot, and removed by its own action.
void cAttendanceEvent::showRewardTip(gfx::Node* slot, int day) {
    Reward r;
    if (!slot || !RewardOf(m_record.firstValue, day, m_record.kind, &r)) return;
    // Each comparison counts as 0 or 1, so parts runs from 0 to 3 and picks "tooltip1" to
    // "tooltip3" for the looping week. The 28-day kind has a single layout whatever the count.
    const int parts = (r.stockID > 0) + (r.currencyType > 0) + (r.skillStoreID > 0);
    if (parts == 0) return;
    const bool week = m_record.kind == kKind7Days;
    CCQ7UILayerEx* tip = CCQ7UILayerEx::simpleUI(kFile, week ? STRINGUTIL::printed("tooltip%d", parts).c_str() : "tooltip_28days");
    if (!tip) return;
    // The slot sits in another node's coordinates, so its centre goes through world space into
    // this popup's space, where the tip is added.
    const gfx::Vec2 centre = slot->convertToWorldSpace(
        gfx::Vec2(slot->getContentSize().width / 2, slot->getContentSize().height / 2));
    gfx::Vec2 at = convertToNodeSpace(centre);
    gfx::Node* size = tip->getControl("<layer>size");
    const gfx::Size box = size ? size->getContentSize() : tip->getContentSize();
    if (week) {
        // Slots 1 to 4 open the tip to the right, 5 to 7 to the left. Days below 15 move it down,
        // later ones up. Day 10 gives 9 % 7 = 2, so right and down with arrow 1; day 19 gives 4,
        // so left and up with arrow 4.
        const bool leftHalf = (day - 1) % 7 < 4;
        const bool early = day < 15;
        at.x += leftHalf ? box.width / 2 : -box.width / 2;
        at.y += early ? -box.height / 3 : box.height / 3;
        const int arrow = leftHalf ? (early ? 1 : 2) : (early ? 3 : 4);
        for (int n = 1; n <= 4; ++n) Show(tip, STRINGUTIL::printed("<scene>arrow%d", n), n == arrow);
    } else {
        at.y += box.height / 2 + slot->getContentSize().height / 2;
    }
    tip->setPosition(at);
    int entry = 1;
    // Each call passes one id and zeros for the rest, so every entry shows a single part. As entry
    // only advances per part, a reward with currency and a skill store item but no stock item
    // fills entries 1 and 2 without a gap.
    auto part = [&](int id, int store, int currency, int64_t amount) {
        cUtil::AddIconImage(tip->getControl(STRINGUTIL::printed("<layer>item%d", entry).c_str()), r.boxType, id, store, currency,
                            amount, false);
        cUtil::SetIconName(tip->getControlAsCCQ7Font(STRINGUTIL::printed("<text>item%d", entry).c_str()), id, store, currency, amount);
        ++entry;
    };
    if (r.stockID > 0) part(r.stockID, 0, 0, 0);
    if (r.currencyType > 0) part(0, 0, r.currencyType, r.currencyValue);
    if (r.skillStoreID > 0) part(0, r.skillStoreID, 0, 0);
    addChild(tip, kTipZ);
    tip->runAction(gfx::Sequence::create(gfx::DelayTime::create(kTipSeconds), gfx::RemoveSelf::create()));
}

void cAttendanceEvent::OnCommand(gfx::Node*, void* command) {
    // A command within the delay of the previous one is dropped before the script manager hears of
    // it.
    if (!command || cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009)) return;
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    // Comes before the m_stamping check, so the popup can be closed while the stamp is playing.
    if (name == "<btn>close") closePopup();
    if (m_stamping) return;
    for (int n = 1; n <= 4; ++n)
        if (name == STRINGUTIL::printed("<btn>tab0%d", n)) {
            Sound(kSoundTab);
            // Set before the three redraws, which all read it. Tab 3 gives 14, so days 15 to 21
            // are shown.
            m_weekStart = (n - 1) * 7;
            showRewardItems();
            showStampedStatus();
            updateTab();
            return;
        }
    for (int n = 1; n <= 7; ++n)
        if (name == STRINGUTIL::printed("<btn>item%d", n)) {
            // Turns the slot into a 1-based day: slot 3 in the week starting at 7 is day 10.
            showRewardTip(getControl(STRINGUTIL::printed("<layer>item%d", n).c_str()), m_weekStart + n);
            Sound(kSoundClick);
            return;
        }
}

// --- term attendance ---

void _stTermAttendanceEvent::Clear() {
    endDate = startDate = resetDate = nextJoinDate = -1;
    joinCount = -1;
    totalCount = 0;
    title.clear();
    rewardTable.clear();
    // Layout 1 rather than 0, so a cleared record still names the "LoginTermEvent1" scene.
    multiscene = 1;
}

cTermAttendanceEvent* cTermAttendanceEvent::node() { return createSceneLayer<cTermAttendanceEvent>(); }

std::string cTermAttendanceEvent::termDatesText(std::string text, int64_t start, int64_t end) {
    auto fill = [&text](const char* month, const char* day, int64_t when) {
        const time_t t = static_cast<time_t>(when);
        struct tm local {};
        // If the time can't be converted, both of its markers stay in the text.
        if (!localtime_r(&t, &local)) return;
        // tm_mon counts from 0, so January needs the + 1; tm_mday already starts at 1.
        STRINGUTIL::replace(text, month, local.tm_mon + 1);
        STRINGUTIL::replace(text, day, local.tm_mday);
    };
    fill("##START_MONTH##", "##START_DAY##", start);
    fill("##END_MONTH##", "##END_DAY##", end);
    return text;
}

// Builds everything except the animation, which waits for onEnter. There is no result: if the
// layout or the days layer fails to load, m_days stays null and the later methods skip their slot
// work.
void cTermAttendanceEvent::InitPop(const _stTermAttendanceEvent& record, bool showFirstLogin) {
    // Stored first because setDaySlot reads the total and the first-login flag from the members.
    m_record = record;
    m_showFirstLogin = showFirstLogin;
    if (!initWithMultiSceneOfFile(kFile, STRINGUTIL::printed("LoginTermEvent%d", record.multiscene).c_str(), true, 1)) return;
    if (gfx::Node* bg = getControl("<layer>bg_eft"))
        if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "LoginTermEvent1_BgEft"))
            bg->addChild(effect);
    if (CCQ7Font* heading = getControlAsCCQ7Font("<text>New")) {
        std::string text = heading->getText().c_str();
        // A layout whose heading is empty takes the default template, which then has its date
        // markers filled the same way.
        if (text.empty()) text = Text("mgi1645");
        heading->setText(termDatesText(text, record.startDate, record.endDate).c_str());
    }
    const int dayCount = record.totalCount;
    gfx::Node* daily = getControl("<layer>daily");
    m_days = daily ? CCQ7UILayerEx::simpleUI(kFile, STRINGUTIL::printed("event%d", dayCount).c_str()) : nullptr;
    if (!m_days) return;
    daily->addChild(m_days);
    for (int day = 1; day <= dayCount; ++day) {
        // A reward list shorter than the event gives id 0 for the days it doesn't cover.
        const int reward = day - 1 < static_cast<int>(record.rewardTable.size()) ? record.rewardTable[day - 1] : 0;
        // m_iItemIDList has seven entries, so later days must not be stored; setDaySlot ignores
        // those days too.
        if (day <= 7) m_iItemIDList[day - 1] = reward;
        setDaySlot(m_days, day, record.joinCount, true, reward);
    }
}

// Fills one slot and decides whether its stamp shows now or waits. With joinCount 3 and the
// first-login flag set, days 1 and 2 are stamped at once, day 3 gets a hidden stamp, and later
// days get none.
void cTermAttendanceEvent::setDaySlot(CCQ7UILayerEx* days, int day, int joinCount, bool visible, int rewardId) {
    if (!days || day > 7) return;
    bool stamped = joinCount >= day;
    for (const std::string& name :
         {STRINGUTIL::printed("<layer>item%d", day), STRINGUTIL::printed("<text>item%d", day),
          STRINGUTIL::printed("<layer>stamp%d", day), STRINGUTIL::printed("<scene>bg_%dday_C", day),
          STRINGUTIL::printed("<scene>bg_%dday_", day), STRINGUTIL::printed("<text>%dday", day)})
        Show(days, name, visible);
    cUtil::AddIconImage(days->getControl(STRINGUTIL::printed("<layer>item%d", day).c_str()), 0, rewardId, 0, -1, 0, false);
    CCQ7Font* name = days->getControlAsCCQ7Font(STRINGUTIL::printed("<text>item%d", day).c_str());
    // In a 5-day event only day 5 shows the item's name and days 1 to 4 show a value; in a 3-day
    // event all three show names.
    if (namesItem(day, m_record.totalCount)) cUtil::SetIconName(name, rewardId, 0, -1, 0);
    else cUtil::SetVauleNum(name, rewardId, 0, -1, 1, 0);
    gfx::Node* stampLayer = days->getControl(STRINGUTIL::printed("<layer>stamp%d", day).c_str());
    if (stamped && stampLayer) {
        CCQ7AnimationUILayerEx* stamp = CCQ7AnimationUILayerEx::simpleUI(kFile, "LoginBonus1Effect");
        if (stamp) {
            stamp->setPosition(
                gfx::Vec2(stampLayer->getContentSize().width / 2, stampLayer->getContentSize().height / 2));
            stampLayer->addChild(stamp);
            // Today's stamp is created but hidden and remembered for playStampingEffect. Clearing
            // stamped keeps the "_C" background up until endplayStampEffect. If the stamp can't be
            // created, stamped stays true and the background changes straight away.
            if (day == joinCount && m_showFirstLogin) {
                stamp->setVisible(false);
                stamp->setUserValue(day);
                m_stamp = stamp;
                m_stampDay = day;
                stamped = false;
            }
        }
    }
    if (stamped) Show(days, STRINGUTIL::printed("<scene>bg_%dday_C", day), false);
}

void cTermAttendanceEvent::onEnter() {
    CCQ7PopupEx::onEnter();
    setCommandTarget(this, &cTermAttendanceEvent::OnCommand);
    // InitPop must have run before this, since it creates the waiting stamp; without one the call
    // does nothing.
    playStampingEffect();
    UpdateTermNextRewardTime(0);
    schedule([this](float dt) { UpdateTermNextRewardTime(dt); }, 1.0f, "term_time");
}

void cTermAttendanceEvent::playStampingEffect() {
    // The flag keeps a second onEnter from playing the animation again.
    if (!m_stamp || m_stampPlayed) return;
    m_stampPlayed = true;
    float wait = 0.96f;
    // Ends slightly before the animation's full length: a 2 second stamp gives 0.2 + 1.92 = 2.12
    // seconds from now. The cast is needed because m_stamp is held as a plain node; if it fails,
    // 0.96 seconds is used.
    if (auto* stamp = dynamic_cast<CCQ7AnimationUILayerEx*>(m_stamp)) wait = 0.96f * stamp->aniGetLength();
    scheduleOnce([this](float) { if (m_stamp) m_stamp->setVisible(true); }, 0.2f, "term_stamp");
    scheduleOnce([this](float) { endplayStampEffect(); }, 0.2f + wait, "term_stamp_end");
}

void cTermAttendanceEvent::endplayStampEffect() {
    // Day 0 means no stamp was waiting, so no background is touched.
    if (m_stampDay <= 0) return;
    Show(m_days, STRINGUTIL::printed("<scene>bg_%dday_C", m_stampDay), false);
    Show(m_days, STRINGUTIL::printed("<scene>bg_%dday_", m_stampDay), true);
}

void cTermAttendanceEvent::onExit() {
    // Pairs with the schedule in onEnter, which starts the timer again if the popup re-enters.
    unschedule("term_time");
    stopAllActions();
    CCQ7PopupEx::onExit();
}

void cTermAttendanceEvent::UpdateTermNextRewardTime(float) {
    int64_t left = SecondsUntil(SaturatingAdd(m_record.nextJoinDate, 1), ServerTimeNow());
    // Unlike the daily popup, this one has no ready text: the countdown rests at zero and the
    // timer runs on until onExit. A cleared record, with nextJoinDate -1, also shows zero.
    if (left < 0) left = 0;
    Q7String text(Text("mg4221"));
    cUtil::GetTimeStr_DISPLAYTIME(left, &text);
    if (CCQ7Font* time = getControlAsCCQ7Font("<text>time")) time->setText(text.c_str());
}

bool cTermAttendanceEvent::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (touch && m_days) {
        const int count = m_record.totalCount < 7 ? m_record.totalCount : 7;
        for (int day = 1; day <= count; ++day) {
            gfx::Node* item = m_days->getControl(STRINGUTIL::printed("<layer>item%d", day).c_str());
            if (!item || !item->getParent()) continue;
            // A bounding box is given in the parent's coordinates, so the touch is converted to
            // the parent's space and not the item's own.
            const gfx::Vec2 local = item->getParent()->convertToNodeSpace(touch->getLocation());
            if (!item->getBoundingBox().containsPoint(local)) continue;
            showRewardTip(touch->getLocation(), day);
            break;
        }
    }
    // The touch goes on to the base class whether or not a slot was hit, and the base's answer is
    // returned.
    return CCQ7PopupEx::onTouchBegan(touch, event);
}

void cTermAttendanceEvent::showRewardTip(const gfx::Vec2& worldPoint, int day) {
    const int count = m_record.totalCount < 7 ? m_record.totalCount : 7;
    // Also guards the m_iItemIDList index below, which is only valid for days 1 to 7.
    if (!m_days || day < 1 || day > count) return;
    CCQ7UILayerEx* tip = CCQ7UILayerEx::simpleUI(kFile, "tooltip1");
    if (!tip) return;
    gfx::Node* size = tip->getControl("<layer>size");
    const gfx::Size box = size ? size->getContentSize() : tip->getContentSize();
    // A touch at x = 300 moves the tip right by half its width and shows arrow 2; at 700 or more
    // it moves left and shows arrow 4. The test uses the world point, while the position is set in
    // the space of m_days, which owns the tip.
    const bool left = worldPoint.x < 700;
    gfx::Vec2 at = m_days->convertToNodeSpace(worldPoint);
    at.x += left ? box.width / 2 : -box.width / 2;
    at.y += box.height / 3;
    tip->setPosition(at);
    for (int n = 1; n <= 4; ++n) Show(tip, STRINGUTIL::printed("<scene>arrow%d", n), n == (left ? 2 : 4));
    cUtil::AddIconImage(tip->getControl("<layer>item1"), 0, m_iItemIDList[day - 1], 0, -1, 0, false);
    cUtil::SetIconName(tip->getControlAsCCQ7Font("<text>item1"), m_iItemIDList[day - 1], 0, -1, 0);
    m_days->addChild(tip, kTipZ);
    tip->runAction(gfx::Sequence::create(gfx::DelayTime::create(kTipSeconds), gfx::RemoveSelf::create()));
}

void cTermAttendanceEvent::OnCommand(gfx::Node*, void* command) {
    // A refused command goes no further. The click sound is handed over here, so it isn't played
    // separately below.
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>ok" || name == "<btn>close") {
        stopAllActions();
        closePopup();
    }
}
