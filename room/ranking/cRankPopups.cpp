// @file The ranking popups.
#include "room/ranking/cRankPopups.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/render/Q7Log.h"
#include "net/cNet.h"
#include "room/cRankScene.h"
#include "room/ranking/RankingRules.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "script/CScriptMgr.h"
#include "text/UtilTableAccess.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Actions.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/cProfileScene.h"
#include "room/ranking/RankGraph.h"
#include "data/cTarnelItemManager.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/cSimpleBalloon.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"

namespace {
constexpr const char* kRankingFile = "spr/ranking.q7spr";
// The function id that askLastWeekNation passes to IsEnableFuncID; with the function disabled, the
// last-week nation request is not sent.
constexpr int kNationRankFunc = 14;
// SetHallOfFame turns the left arrow off at this year, so the year buttons cannot page below 2016.
constexpr int kFirstHallOfFameYear = 2016;
constexpr int kBackKey = 6;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

// Shared tail of the node() factories. The lambda is compiled per popup type, so it calls that
// type's own initPopup. Callers must still test the result for null, as openFromAnswer and
// createForQueue do.
template <class T>
T* Finish(T* popup) {
    return gfx::init_autorelease(popup, [](T* made) { return made->initPopup(); });
}

constexpr int kEffectTap = 7;
// Used twice in initNationGain: as the layout to load and as the scene name in the getScriptDelay
// lookup. Both uses must keep the same value.
constexpr const char* kGainScene = "nationalPerks";
constexpr int kCurrencyGold = 5;
constexpr int kTagResetBalloon = 248;
// Tag base for the bars of cNationInfoPopup; BuildGraphBars and StepGraphBars must be given the
// same one. cLastWeekNationRank uses cRankScene::kTagGraphBar for its own bars.
constexpr int kTagGraphBar = 565;
// Schedule key of the bar animation in both graph popups. stopGraph unschedules by this key, so
// schedule and unschedule have to agree on it.
constexpr const char* kGraphKey = "graph";

void PlayEffect(int id) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(id, false);
}

using utiltables::Field;

/// The percentage grade whose score bracket holds the score, or null.
const _ALLRANK_REWARD_INFO* GradeOfScore(int64_t score) {
    // The lookup takes two steps: the score gives a grade number, and the grade number gives the
    // row. Missing tables or a score outside every bracket end in null, which callers treat as "no
    // grade".
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    int grade = -1;
    return items && items->GetGrade_AllRankRewardInfoPro(score, grade) ? items->GetAllRankRewardInfoPro(grade, 0) : nullptr;
}

// The text is copied into a std::string, so callers can run STRINGUTIL::replace on it without
// touching the string table.
std::string TableText(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

/// The font control's own text ("" without the control).
std::string OwnText(CCQ7UILayer* layer, const char* name) {
    auto* font = layer ? dynamic_cast<CCQ7Font*>(layer->getControl(name)) : nullptr;
    return font ? font->getText().c_str() : std::string();
}

/// The control's own text with `token` replaced.
std::string OwnTextReplaced(CCQ7UILayer* layer, const char* name, const char* token, const std::string& value) {
    // Starts from what the control shows now, so the token is found only while the layout's text
    // is still in place. Once the result is written back the token is gone, and a second call on
    // the same control would change nothing. The callers here use it on freshly built layouts.
    std::string text = OwnText(layer, name);
    STRINGUTIL::replace(text, token, value);
    return text;
}

// Returns 0 when the clock gives no broken-down time. tm_year counts from 1900, so 124 becomes
// 2024. SetHallOfFame compares the result with m_year, and a 0 therefore leaves the right arrow
// enabled.
int CurrentUtcYear() {
    std::tm fields{};
    if (!gfx::Clock::utcTime(gfx::Clock::wallSeconds(), &fields)) return 0;
    return fields.tm_year + 1900;
}
}  // namespace

namespace ranking {

// A null layer, a missing control and a control that is not a font are all skipped quietly. This
// lets the popups fill their texts even when InitRankingPopup found no layout.
void SetControlText(CCQ7UILayer* layer, const char* name, const std::string& text) {
    if (!layer) return;
    if (auto* font = dynamic_cast<CCQ7Font*>(layer->getControl(name))) font->setText(text.c_str());
}

void SetControlVisible(CCQ7UILayer* layer, const char* name, bool visible) {
    if (!layer) return;
    if (gfx::Node* node = layer->getControl(name)) node->setVisible(visible);
}

// Passes the button name to the script manager, if there is one. The popups call it before acting
// on the command themselves, so scripts hear of a tap before the popup closes.
void Hook(const std::string& name) {
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
}

// Finds a region by code regardless of letter case. Null means the code is empty or has no row of
// its own, and callers use that to leave a nation out instead of showing a wrong one.
const _RegionInfo* RegionOf(const std::string& code) {
    if (code.empty()) return nullptr;
    std::string lower = code;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The table lookup falls back to the player's own region: only an exact row counts here.
    const _RegionInfo* region = cSingleton<cDataFileManager>::sharedClass()->getRegionInfo(lower);
    if (!region) return nullptr;
    // strnlen bounds the read to the field's size, so a code that fills the whole array without a
    // terminator is still read correctly.
    std::string found(region->countryCode, strnlen(region->countryCode, sizeof(region->countryCode)));
    std::transform(found.begin(), found.end(), found.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Example: for "KR" the search key is "kr". If the lookup falls back to a row whose code is
    // "US", found is "us", the two differ and the result is null.
    return found == lower ? region : nullptr;
}

// Loads a popup layout from the ranking sprite file. When the layout is missing, the qualified
// call runs the base layer's plain init, so the popup can still be created with no controls. For
// that reason every getControl result in these popups is tested before use.
bool InitRankingPopup(CCQ7PopupEx* popup, const char* multiScene) {
    if (popup->initWithMultiSceneOfFile(kRankingFile, multiScene, true, 1)) return true;
    // Missing layouts are skipped: the popup keeps its state without controls.
    return popup->CCQ7UILayer::init();
}

}  // namespace ranking

// --- nation information ---

cNationInfoPopup* cNationInfoPopup::node() { return Finish(new (std::nothrow) cNationInfoPopup()); }

bool cNationInfoPopup::initPopup() {
    if (!ranking::InitRankingPopup(this, "info_0_N")) return false;
    setCommandTarget(this, &cNationInfoPopup::OnCommand);
    return true;
}

// Looks the popup up by its tag in the current scene's popup layer, the tag openFromAnswer adds it
// under. Null when the scene has no popup layer, when nothing carries the tag or when the child is
// of another type.
cNationInfoPopup* cNationInfoPopup::find() {
    cUiPopupLayer* popups = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    return popups ? dynamic_cast<cNationInfoPopup*>(popups->getChildByTag(cRankScene::kTagNationInfo)) : nullptr;
}

// Builds the whole popup off screen and attaches it last. An unknown nation or a scene without a
// popup layer returns null before anything is removed, so a nation popup already on screen stays
// as it was.
cNationInfoPopup* cNationInfoPopup::openFromAnswer(const std::string& code, const std::vector<strNationPlayerInfo>& players) {
    cNationInfoPopup* popup = node();
    if (!popup) return nullptr;
    for (const strNationPlayerInfo& player : players) {
        _stNationMember member;
        member.userUID = player.userUID;
        member.itemInfoUID = player.itemInfoUID;
        member.itemLevel = player.ItemUpgradeLevel;
        // The name is read up to 64 characters or the first terminator, whichever comes first, so
        // a full field needs no terminator.
        member.nickName.assign(player.nickName, strnlen(player.nickName, 64));
        member.rank = player.rank;
        member.totalUsers = player.totalRankUserCount;
        member.score = player.score;
        member.likeCount = player.likeCount;
        // Members are keyed by rank - 1: a rank outside 1..INT32_MAX has no key.
        if (player.rank < 1 || player.rank > INT32_MAX) {
            Q7Log("cNationInfoPopup: member %lld with rank %lld left out", static_cast<long long>(player.userUID),
                  static_cast<long long>(player.rank));
            continue;
        }
        // Rank 1 goes to key 0, rank 2 to key 1. Two members with the same rank share a key, and
        // the later one in the answer replaces the earlier.
        popup->m_members[static_cast<int>(player.rank - 1)] = member;
    }
    cNationRankCache* cache = cSingleton<cNationRankCache>::sharedClass();
    // The nation's own rank and score come from the cached nation list, not from the answer. A
    // nation that is not in the list keeps the popup's initial m_rank and m_score.
    if (cNationRankCache::NationListMap* list = cache->getmapNationList()) {
        for (const auto& entry : *list) {
            if (code == std::string(entry.second.nationCode, strnlen(entry.second.nationCode, 5))) {
                popup->m_rank = entry.second.rank;
                popup->m_score = entry.second.score;
                break;
            }
        }
    }
    // Row 0 of this block carries the best score and the win count, rows 1 to 5 the previous ranks
    // for the five bars. The block must therefore hold at least six rows.
    const strNationRankInfo* graph = cache->getPrevNationBlock();
    for (int i = 0; i < 5; ++i) popup->m_prevRanks[static_cast<size_t>(i)] = graph[i + 1].rank;
    popup->m_maxScore = graph[0].maxScore;
    popup->m_winCount = graph[0].winCount;
    popup->m_code = code;
    popup->m_region = ranking::RegionOf(code);
    // SetNationInfoUI needs m_region for the nation's name, so a code without a region row ends
    // here and no popup is shown.
    if (!popup->m_region) return nullptr;
    popup->SetNationInfoUI();
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return nullptr;
    layer->removeChildByTag(cRankScene::kTagNationInfo, true);
    layer->addChild(popup, 0, cRankScene::kTagNationInfo);
    return popup;
}

// Redraws the whole popup from its stored state: flag, texts, bars and member rows. It runs once
// on opening and again from addLike, so it has to clear what the previous run added. Each run also
// builds the bars anew and starts their animation.
void cNationInfoPopup::SetNationInfoUI() {
    if (!m_region) return;
    for (const char* name : {"<scene>bg10", "<scene>line"})
        if (CCQ7Sprite* sprite = getControlAsCCQ7Sprite(name)) cUtil::playSpriteAnimationToLoop(nullptr, sprite);
    if (gfx::Node* flag = getControl("<layer>nation")) cUtil::SetNationFlag(flag, m_code.c_str(), false, false);
    std::string rank = TableText("mgi1667");
    // Without a table entry the layout's own text serves as the template for the rank.
    if (rank.empty()) rank = OwnText(this, "<text>rank");
    STRINGUTIL::replace(rank, "##RANKING##", std::to_string(m_rank));
    ranking::SetControlText(this, "<text>rank", rank);
    ranking::SetControlText(this, "<text>nation", TableText(m_region->stringIndex));
    ranking::SetControlText(this, "<text>myNationScore", cUtil::NumToMoney(m_score, -1, ","));
    ranking::SetControlText(this, "<text>score2", cUtil::NumToMoney(m_maxScore, -1, ","));
    ranking::SetControlText(this, "<text>best2", std::to_string(m_winCount));
    m_graph = ranking::BuildGraphBars(this, m_prevRanks, kTagGraphBar, true);
    if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>list")) {
        scroll->removeAllItems();
        // The lock spans the whole refill and must be paired with the unlock below. Members for
        // whom GetNationMemberList returns null simply get no row.
        scroll->lockUpdateItem();
        for (const auto& entry : m_members)
            if (CCQ7UILayerEx* row = GetNationMemberList(entry.second)) scroll->addItem(row);
        scroll->unlockUpdateItem();
    }
    ranking::SetControlVisible(this, "<text>player_body2", m_members.empty());
    m_graphRunning = true;
    // Scheduled after BuildGraphBars, because each tick steps m_graph. The ticks go on until
    // StepGraphBars reports the end or the popup is closed.
    schedule([this](float dt) { ScheduleGaugeAnimation(dt); }, 0.0f, kGraphKey);
}

// Builds one member row and wires its buttons to this popup. Null means the member has no reward
// row for the rank and score, or the row layout is missing; the caller then skips the member.
CCQ7UILayerEx* cNationInfoPopup::GetNationMemberList(const _stNationMember& member) {
    // The member's rank is 64-bit while the reward and emblem calls take an int. Clamping keeps a
    // huge value in range instead of wrapping it: 3,000,000,000 becomes 2,147,483,647.
    const int rank = static_cast<int>(std::clamp<int64_t>(member.rank, INT32_MIN, INT32_MAX));
    if (!cUtil::GetAllRankRewardInfo(rank, member.score, 0, true)) return nullptr;
    CCQ7UILayerEx* row = CCQ7UILayerEx::simpleUI(kRankingFile, "list2_0");
    if (!row) return nullptr;
    // Ranks 1 to 3 get an emblem in place of the number. Rank 2 loads "rank_02", hides the number
    // text and shows "<_scene>rank_02"; rank 4 shows the text "4" and hides the emblem layer and
    // all three scenes.
    const bool top = rank >= 1 && rank <= 3;
    char name[32];
    ranking::SetControlVisible(row, "<_layer>ranking", top);
    if (gfx::Node* emblem = top ? row->getControl("<_layer>ranking") : nullptr) {
        std::snprintf(name, sizeof name, "rank_%02d", rank);
        cUtil::addEmblem(emblem, name, false, true);
    }
    ranking::SetControlText(row, "<_text>ranking", std::to_string(rank));
    ranking::SetControlVisible(row, "<_text>ranking", !top);
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(name, sizeof name, "<_scene>rank_%02d", i);
        ranking::SetControlVisible(row, name, i == rank);
    }
    if (gfx::Node* emblem = row->getControl("<_layer>emblem")) cUtil::addRankEmblem(emblem, member.score, rank);
    // The picture is sized to the card's layer after its item is set, so one layout serves
    // whatever size the card has.
    if (gfx::Node* card = row->getControl("<_layer>card")) {
        if (cProfileScene* picture = cProfileScene::node()) {
            picture->initWithItemInfo(member.itemInfoUID, member.itemLevel, nullptr, nullptr);
            picture->updateSize(card->getContentSize(), false);
            card->addChild(picture);
        }
    }
    ranking::SetControlText(row, "<_text>name", member.nickName);
    ranking::SetControlText(row, "<_text>score", cUtil::NumToMoney(member.score, -1, ","));
    if (gfx::Node* holder = row->getControl("<_layer>like")) {
        if (CCQ7UILayerEx* like = CCQ7UILayerEx::simpleUI(kRankingFile, "likeButton")) {
            ranking::SetControlText(like, "<_text>recommend", cUtil::NumToMoney(member.likeCount, -1, ","));
            if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(like->getControl("<btn>recommend"))) {
                button->setSelectScale(1.01f);
                // The user uid travels on the button itself: OnCommand reads it back with
                // NodeValue and hands it to runCommand. A button without this value would yield 0,
                // and runCommand sends no like for that.
                ranking::SetNodeValue(button, member.userUID);
            }
            // The like button sits in a layer of its own, so it needs its own command target. Both
            // layers lead to the same OnCommand, which tells the buttons apart by name.
            like->setCommandTarget(this, &cNationInfoPopup::OnCommand);
            holder->addChild(like);
        }
    }
    if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(row->getControl("<btn>list"))) {
        button->setSelectScale(1.0f);
        ranking::SetNodeValue(button, member.userUID);
    }
    row->setCommandTarget(this, &cNationInfoPopup::OnCommand);
    return row;
}

void cNationInfoPopup::ScheduleGaugeAnimation(float dt) {
    if (ranking::StepGraphBars(this, m_graph, kTagGraphBar, dt)) stopGraph();
}

// Ends the animation, either when the bars are done or just before the popup closes. The key must
// be the one given to schedule.
void cNationInfoPopup::stopGraph() {
    unschedule(kGraphKey);
    m_graphRunning = false;
}

// Carries out a tap on close or on a member's like button. `uid` is the value stored on the tapped
// node and matters only for the like. The count on screen does not change here; addLike raises it.
void cNationInfoPopup::runCommand(const std::string& name, int64_t uid) {
    if (name == "<btn>close") {
        stopGraph();
        closePopup();
    } else if (name == "<btn>recommend") {
        cGlobal* g = Global();
        cPlayer* me = g->GetMyPlayerInfo();
        const int64_t cycle = g->getNationWeekData().m_currentHourCycle;
        // A stored like index equal to the current cycle means the like of this cycle is already
        // spent, so a message appears instead of a request. Both sides are narrowed to 32 bits so
        // that they compare at the same width.
        if (me && static_cast<int32_t>(me->UI.nNationLike_index) == static_cast<int32_t>(cycle)) {
            cMessageBox::ShowMessageBox(0, "mg3120", "mg3822");
        } else if (uid > 0) {
            cSingleton<cNet>::sharedClass()->SendCS_ASK_NATIONPLAYER_LIKE(uid);
        }
    }
}

// Commands arrive as C strings, and a null one is dropped before any sound. The order is sound,
// script hook, then the command itself, because the command may close the popup.
void cNationInfoPopup::OnCommand(gfx::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    PlayEffect(kEffectTap);
    ranking::Hook(name);
    runCommand(name, ranking::NodeValue(node));
}

// Raises the stored like count of one member and redraws, which replaces the rows and restarts the
// bars. A uid that is not among the members changes nothing.
void cNationInfoPopup::addLike(int64_t uid) {
    for (auto& entry : m_members) {
        if (entry.second.userUID == uid) {
            ++entry.second.likeCount;
            SetNationInfoUI();
            return;
        }
    }
}

// --- nation player ---

cNationPlayerGainPopup* cNationPlayerGainPopup::node() { return Finish(new (std::nothrow) cNationPlayerGainPopup()); }

// Makes a popup that removes itself once its main animation has played, so whoever queues it need
// not close it.
cNationPlayerGainPopup* cNationPlayerGainPopup::createForQueue() {
    cNationPlayerGainPopup* popup = node();
    if (!popup) return nullptr;
    CCQ7Sprite* main = popup->GetMainSpr();
    // Without a main sprite the delay is 0, and destroyUI follows as soon as the action runs.
    const float length = main ? main->aniGetLength() : 0.0f;
    // The action goes with the popup: a raw pointer keeps no cycle.
    popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::CallFunc::create([popup] { popup->destroyUI(); })));
    return popup;
}

bool cNationPlayerGainPopup::initPopup() { return initNationGain(); }

bool cNationPlayerGainPopup::initNationGain() {
    if (!ranking::InitRankingPopup(this, kGainScene)) return false;
    // No close action is wanted here: createForQueue ends the popup through destroyUI after the
    // animation.
    setPopupCloseActionType(kPopupCloseActionType_None);
    cPlayer* me = Global()->GetMyPlayerInfo();
    const std::string mine = me ? std::string(me->UI.szNation, strnlen(me->UI.szNation, sizeof(me->UI.szNation))) : "";
    if (gfx::Node* icon = getControl("<_layer>rankingicon")) cUtil::SetNationFlag(icon, mine.c_str(), true, false);
    // Both texts start hidden and ViewText reveals them at the moment the layout's script gives
    // for "<text>beatcountry". Without a main sprite the delay is 0. The action runs on the popup
    // itself, which is the object the lambda captures.
    ranking::SetControlVisible(this, "<text>beatcountry", false);
    ranking::SetControlVisible(this, "<text>beatcountry2", false);
    CCQ7Sprite* main = GetMainSpr();
    const float delay = main ? main->getScriptDelay(kGainScene, "<text>beatcountry") : 0.0f;
    runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create([this] { ViewText(); })));
    return true;
}

void cNationPlayerGainPopup::ViewText() {
    ranking::SetControlVisible(this, "<text>beatcountry", true);
    ranking::SetControlVisible(this, "<text>beatcountry2", true);
}

// --- hall of fame ---

cHallOfFame* cHallOfFame::node() { return Finish(new (std::nothrow) cHallOfFame()); }

bool cHallOfFame::initPopup() {
    if (!ranking::InitRankingPopup(this, "pop_competition_N")) return false;
    setCommandTarget(this, &cHallOfFame::OnCommand);
    return true;
}

// Formats a time as a UTC date such as 2024-03-09, independent of the device's time zone. The ten
// characters and the terminator fit the buffer easily; a time the clock cannot break down gives an
// empty string.
std::string cHallOfFame::getTimeToDate(int64_t seconds) {
    std::tm fields{};
    if (!gfx::Clock::utcTime(seconds, &fields)) return std::string();
    char text[24];
    std::strftime(text, sizeof text, "%Y-%m-%d", &fields);
    return text;
}

namespace {
/// Every place of the week is a nation of the region table.
bool IsKnownWeek(const _stHallOfFame& week) {
    // One unknown nation rejects the whole week, and so does an empty code, since RegionOf returns
    // null for it. GetHallOfFameListItem relies on this when it reads each place's region without
    // a further test.
    for (const _stHallOfFame::Place& place : week.places)
        if (!ranking::RegionOf(place.nation)) return false;
    return true;
}
}  // namespace

// Redraws the popup from m_year, m_order and m_list, which must be set beforehand. It also decides
// which year arrows work and records in m_shownWeeks the weeks that pass the region check.
void cHallOfFame::SetHallOfFame() {
    if (CCQ7Font* years = getControlAsCCQ7Font("<_text>years")) {
        years->setText(std::to_string(m_year).c_str());
        years->setTextColor(gfx::Color4B(255, 255, 255, 255));
    }
    ranking::SetControlVisible(this, "<_scene>in_arrow", m_order == 0);
    ranking::SetControlVisible(this, "<_scene>in_arrow_up", m_order == 1);
    // With a first year of 2016, the left arrow works from 2017 on. The right one is off only in
    // the current UTC year. The results are kept as members because runCommand checks them too,
    // even when the buttons are missing from the layout.
    m_leftEnabled = m_year > kFirstHallOfFameYear;
    m_rightEnabled = m_year != CurrentUtcYear();
    if (CCQ7MenuItemSprite* left = getControlAsCCQ7MenuItemSprite("<btn>left")) left->setEnabled(m_leftEnabled);
    if (CCQ7MenuItemSprite* right = getControlAsCCQ7MenuItemSprite("<btn>right")) right->setEnabled(m_rightEnabled);
    ranking::SetControlVisible(this, "<text>text1", m_list.empty());
    ranking::SetControlVisible(this, "<text>text2", m_list.empty());
    m_shownWeeks.clear();
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>list");
    if (scroll) {
        scroll->removeAllItems();
        scroll->lockUpdateItem();
    }
    std::vector<int> keys;
    for (const auto& entry : m_list) keys.push_back(entry.first);
    // Order 0 lists the weeks against m_list's own key order, order 1 follows it: keys 1, 2, 3 are
    // shown as 3, 2, 1 under order 0.
    if (m_order == 0) std::reverse(keys.begin(), keys.end());
    for (int key : keys) {
        const _stHallOfFame& week = m_list[key];
        if (!IsKnownWeek(week)) continue;
        // Recorded before the scroll test, so m_shownWeeks is filled even in a popup without the
        // list control.
        m_shownWeeks.push_back(key);
        if (!scroll) continue;
        if (CCQ7UILayerEx* item = GetHallOfFameListItem(week)) scroll->addItem(item);
    }
    if (scroll) scroll->unlockUpdateItem();
}

CCQ7UILayerEx* cHallOfFame::GetHallOfFameListItem(const _stHallOfFame& week) {
    // A week with a nation missing from the region table is left out.
    if (!IsKnownWeek(week)) return nullptr;
    CCQ7UILayerEx* item = CCQ7UILayerEx::simpleUI(kRankingFile, "pop_competition_lst_N");
    if (!item) return nullptr;
    // Two ten-character dates and the separator take 23 characters, well within the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%s - %s", getTimeToDate(week.periodStart).c_str(), getTimeToDate(week.periodEnd).c_str());
    ranking::SetControlText(item, "<text>date", text);
    char name[32];
    for (int i = 1; i <= 3; ++i) {
        // Places count from 0 while the layout's control names count from 1, so places[0] fills
        // "<layer>img1", "<text>name1" and so on.
        const _stHallOfFame::Place& place = week.places[i - 1];
        const _RegionInfo* region = ranking::RegionOf(place.nation);
        std::snprintf(name, sizeof name, "<layer>img%d", i);
        if (gfx::Node* flag = item->getControl(name)) cUtil::SetNationFlag(flag, place.nation.c_str(), false, false);
        std::snprintf(name, sizeof name, "<text>name%d", i);
        ranking::SetControlText(item, name, TableText(region->stringIndex));
        std::snprintf(name, sizeof name, "<text>wins%d", i);
        // The item was created just above, so the text still holds its "##Count##" token.
        ranking::SetControlText(item, name, OwnTextReplaced(item, name, "##Count##", std::to_string(place.winCount)));
        std::snprintf(name, sizeof name, "<text>rank%d", i);
        ranking::SetControlText(item, name, cUtil::NumToMoney(place.score, -1, ","));
    }
    return item;
}

void cHallOfFame::onClosePopup() { m_list.clear(); }

// Handles close, the sort toggle and the year arrows. A year change does not touch m_year here:
// the new year goes to the scene or to the server request.
void cHallOfFame::runCommand(const std::string& name) {
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>recent") {
        m_order = m_order == 0 ? 1 : 0;
        SetHallOfFame();
    } else if (name == "<btn>left" || name == "<btn>right") {
        // Repeats the limits set by SetHallOfFame, so a command for a disabled arrow has no effect
        // however it arrives.
        if ((name == "<btn>left" && !m_leftEnabled) || (name == "<btn>right" && !m_rightEnabled)) return;
        cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
        auto* scene = dynamic_cast<cRankScene*>(scenes->getCurScene());
        // Paging needs the ranking scene to be the current one, both by type and by scene id,
        // since popToHallOfFame is called on it.
        if (!scene || scenes->getCurSceneID() != SCENE_RANKBASE) return;
        const int year = m_year + (name == "<btn>left" ? -1 : 1);
        cNationRankCache* cache = cSingleton<cNationRankCache>::sharedClass();
        cNationRankCache::HallOfFameMap* fame = cache->getHallOfFameCache();
        // The cache serves the year only when it is fresh and holds that year. One fetch time
        // covers the whole map: a copy 59 seconds old is still used, one 60 seconds old is asked
        // again. A year missing from a fresh cache is requested as well.
        if (!ranking::IsStale(Global()->getServerTime(), cache->getHallOfFameCacheTime(), ranking::kHallOfFameFreshSeconds) &&
            fame && fame->count(year)) {
            scene->popToHallOfFame(year);
        } else {
            cSingleton<cNet>::sharedClass()->SendCS_ASK_HALL_OF_FAME(year);
        }
    }
}

void cHallOfFame::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    PlayEffect(kEffectTap);
    ranking::Hook(name);
    runCommand(name);
}

// --- last week, all users ---

cLastWeekAllRank* cLastWeekAllRank::node() { return Finish(new (std::nothrow) cLastWeekAllRank()); }

bool cLastWeekAllRank::initPopup() {
    if (!ranking::InitRankingPopup(this, "lastweeklyreward_N")) return false;
    setCommandTarget(this, &cLastWeekAllRank::OnCommand);
    // Closing this popup leads on to the nation result: OnCallFuncClose then calls
    // askLastWeekNation. InitLastWeekAllRank removes this target when there is no rank to show.
    setOnClosePopupTarget(this, &cLastWeekAllRank::OnCallFuncClose);
    return true;
}

// Asks for the player's nation result of last week. Returns false without asking when the function
// is disabled, there is no last-week nation data or no player; otherwise it returns the result of
// the send call.
bool cLastWeekAllRank::askLastWeekNation() {
    cGlobal::NationRankMap* map = Global()->getLastWeekNationInfo();
    if (!cSingleton<CLocalizeManager>::sharedClass()->IsEnableFuncID(kNationRankFunc) || !map || map->empty()) return false;
    cPlayer* me = Global()->GetMyPlayerInfo();
    if (!me) return false;
    // The buffer is zeroed and at most four of its five bytes are overwritten, so the code stays
    // terminated even if all four characters are used.
    char code[5] = {};
    std::memcpy(code, me->UI.szNation, 4);
    // Set before the request goes out, so the mark is already in place when the answer is handled.
    cSingleton<cNationRankCache>::sharedClass()->setIsRequestLastWeekPopup(true);
    return cSingleton<cNet>::sharedClass()->SendCS_ASK_NATIONLASTRANK(code);
}

// Fills the popup with last week's rank, grade and rewards. False means the player had no rank:
// nothing is filled and the nation result is requested directly, so the caller should not show
// this popup.
bool cLastWeekAllRank::InitLastWeekAllRank(const RESULT_TOTAL_REWARD_INFO& result) {
    m_totalPlay = result.nTotalPlay;
    cGlobal* g = Global();
    const int rank = g->getMyLastWeekAllRank();
    if (rank <= 0) {
        // The close target goes first, otherwise closing the unused popup could ask for the nation
        // result a second time.
        setOnClosePopupTarget(nullptr, CloseFunc());
        askLastWeekNation();
        return false;
    }
    const int64_t score = g->getMyLastWeekRankScore();
    const _ALLRANK_REWARD_INFO* row = GradeOfScore(score);
    if (gfx::Node* emblem = getControl("<layer>emblem")) cUtil::addRankEmblem(emblem, score, rank);
    std::string shown = "-";
    // Three cases: "-" without a grade row, "0" when the total of ranked users is below 1, and the
    // rank itself otherwise. Rank 57 among 1,000 users in a known grade shows "57".
    if (row) shown = g->getMyLastWeekAllRankTotalUser() < 1 ? "0" : std::to_string(rank);
    std::string grade = TableText("mg3596");
    STRINGUTIL::replace(grade, "##ranking##", shown);
    ranking::SetControlText(this, "<text>grade", grade);
    // szGradeName holds a string table key, not the text. The temporary behind c_str() lives until
    // the whole statement ends, so the pointer stays valid during the lookup.
    ranking::SetControlText(this, "<text>grade02", TableText(row ? Field(row->szGradeName).c_str() : "mg2392"));
    ranking::SetControlText(this, "<text>ranking_num",
                            OwnTextReplaced(this, "<text>ranking_num", "##SCORE##", cUtil::NumToMoney(score, -1, ",")));
    // Runs after the score text is set, so the trophy is placed against the final text and not the
    // layout's placeholder.
    cUtil::repostionWithFontEx(this, cUtil::getFontExToUILayer(this, "<text>ranking_num"), "<scene>trophy",
                               cUtil::SCENEREPOSION_RIGHT);
    SetMyRankReward(getControl("<layer>RewardList"), result);
    if (gfx::Node* gold = getControl("<layer>02")) createItemIconImage(kCurrencyGold, result.nPlayRewardGold, -1, -1, gold);
    ranking::SetControlText(this, "<text>numberofplay_num", cUtil::NumToMoney(result.nTotalPlay, -1, ","));
    ranking::SetControlText(this, "<text>number", cUtil::NumToMoney(result.nPlayRewardGold, -1, ","));
    return true;
}

// Adds the reward block for the player's rank. An item id above 0 selects the layout with an item
// slot next to the currency; otherwise the currency-only layout is used and the item part is
// skipped.
void cLastWeekAllRank::SetMyRankReward(gfx::Node* layer, const RESULT_TOTAL_REWARD_INFO& result) {
    if (!layer) return;
    const int item = result.nRankRewardItem;
    CCQ7UILayerEx* list =
        CCQ7UILayerEx::simpleUI(kRankingFile, item > 0 ? "lastweeklyreward_List2_N" : "lastweeklyreward_List1_N");
    if (!list) return;
    if (gfx::Node* currency = list->getControl("<layer>01"))
        createItemIconImage(result.nCurrencyType, result.nCurrencyValue, -1, -1, currency);
    ranking::SetControlText(list, "<text>reward_text1", cUtil::NumToMoney(result.nCurrencyValue, -1, ","));
    if (item > 0) {
        if (gfx::Node* icon = list->getControl("<layer>03")) cUtil::AddIconImage(icon, -1, item, -1, -1, -1, false);
        cUtil::SetIconName(list->getControlAsCCQ7Font("<text>reward_text2"), item, -1, -1, -1);
    }
    layer->addChild(list);
}

// Explains the score and grade the player restarts from, based on last week's score. Returns null
// when the layout has no balloon anchor.
cSimpleBalloon* cLastWeekAllRank::showBalloon() {
    gfx::Node* anchor = getControl("<layer>balloon");
    if (!anchor) return nullptr;
    const auto reset = resetInfo(Global()->getMyLastWeekRankScore());
    std::string text = TableText("mg5623");
    STRINGUTIL::replace(text, "##RESETRP##", cUtil::NumToMoney(reset.first, -1, ","));
    STRINGUTIL::replace(text, "##GRADE##", TableText(reset.second.c_str()));
    return cSimpleBalloon::showWithNodeCustom(anchor, text.c_str(), kTagResetBalloon, kRankingFile, "help_balloon2", 8, 2,
                                              nullptr);
}

// Gives the score the player restarts from and the string table key of its grade. The caller must
// still look the key up, as showBalloon does. The key is empty when no grade holds the starting
// score.
std::pair<int64_t, std::string> cLastWeekAllRank::resetInfo(int64_t lastWeekScore) {
    int64_t start = lastWeekScore;
    // A default_score of -1 means the score is kept. For example, 5,200 in a grade with
    // default_score 4,000 restarts at 4,000, and the second lookup names the grade that holds
    // 4,000; with -1 it stays at 5,200 in the same grade.
    if (const _ALLRANK_REWARD_INFO* row = GradeOfScore(lastWeekScore))
        if (row->default_score != -1) start = row->default_score;
    const _ALLRANK_REWARD_INFO* next = GradeOfScore(start);
    return {start, next ? Field(next->szGradeName) : std::string()};
}

void cLastWeekAllRank::OnCallFuncClose(gfx::Node*) { askLastWeekNation(); }

void cLastWeekAllRank::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    PlayEffect(kEffectTap);
    ranking::Hook(name);
    if (std::strcmp(name, "<btn>blank") == 0) showBalloon();
    else if (std::strcmp(name, "<btn>close") == 0) closePopup();
}

// --- last week, nation ---

cLastWeekNationRank* cLastWeekNationRank::node() {
    // Filling is a second step because it needs the controls that initPopup loads. Finish has run
    // initPopup by the time it returns.
    cLastWeekNationRank* popup = Finish(new (std::nothrow) cLastWeekNationRank());
    if (popup) popup->initLastWeekNationRank();
    return popup;
}

bool cLastWeekNationRank::initPopup() {
    if (!ranking::InitRankingPopup(this, "info_1_N")) return false;
    setCommandTarget(this, &cLastWeekNationRank::OnCommand);
    return true;
}

// Fills the player's own nation first, then last week's listed nations, and starts the bars last.
// SetMyNationPreData builds m_graph, so it must come before the schedule call.
void cLastWeekNationRank::initLastWeekNationRank() {
    m_graph = ranking::GraphBars();
    SetMyNationPreData();
    m_listed.clear();
    if (cGlobal::NationRankMap* map = Global()->getLastWeekNationInfo()) {
        char name[32];
        for (const auto& entry : *map) {
            const std::string code(entry.second.nation, strnlen(entry.second.nation, 5));
            const _RegionInfo* region = ranking::RegionOf(code);
            if (!region) continue;
            m_listed.push_back(code);
            // The slot number comes from the nations accepted so far, not from the position in the
            // map, so a skipped nation leaves no gap. With a known, an unknown and another known
            // nation, the two known ones take slots 01 and 02. Slots the layout lacks are passed
            // over.
            const int n = static_cast<int>(m_listed.size());
            std::snprintf(name, sizeof name, "<layer>nation_%02d", n);
            if (gfx::Node* flag = getControl(name)) cUtil::SetNationFlag(flag, code.c_str(), false, false);
            std::snprintf(name, sizeof name, "<text>nation_%02d", n);
            ranking::SetControlText(this, name, TableText(region->stringIndex));
            std::snprintf(name, sizeof name, "<text>score_%02d", n);
            ranking::SetControlText(this, name, cUtil::NumToMoney(entry.second.score, -1, ","));
            for (const char* prefix : {"<scene>bg", "<scene>line"}) {
                std::snprintf(name, sizeof name, "%s%02d", prefix, n);
                if (CCQ7Sprite* sprite = getControlAsCCQ7Sprite(name)) cUtil::playSpriteAnimationToLoop(nullptr, sprite);
            }
        }
    }
    m_graphRunning = true;
    schedule([this](float dt) { ScheduleGaugeAnimation(dt); }, 0.0f, kGraphKey);
}

// Shows the own nation's result from the current nation block. Row 1 supplies the labels, and rows
// 1 to 5 the ranks of the five bars, so the block must reach at least row 5.
void cLastWeekNationRank::SetMyNationPreData() {
    const strNationRankInfo* rows = cSingleton<cNationRankCache>::sharedClass()->getCurrentNationBlock();
    // A rank of 0 or below counts as unranked. Rank and score are then shown as "-", while the
    // best score and the wins fall back to 0.
    const bool ranked = rows[1].rank > 0;
    const int rank = ranked ? rows[1].rank : 0;
    const int64_t score = ranked ? rows[1].score : 0;
    const int wins = ranked ? rows[1].winCount : 0;
    const int64_t best = ranked ? rows[1].maxScore : 0;
    for (const char* name : {"<scene>bg10", "<scene>line"})
        if (CCQ7Sprite* sprite = getControlAsCCQ7Sprite(name)) cUtil::playSpriteAnimationToLoop(nullptr, sprite);
    cPlayer* me = Global()->GetMyPlayerInfo();
    const std::string mine = me ? std::string(me->UI.szNation, strnlen(me->UI.szNation, sizeof(me->UI.szNation))) : "";
    if (gfx::Node* flag = getControl("<layer>nation")) cUtil::SetNationFlag(flag, mine.c_str(), false, false);
    std::string text = "-";
    if (rank > 0) {
        text = TableText("mgi1667");
        STRINGUTIL::replace(text, "##RANKING##", std::to_string(rank));
    }
    ranking::SetControlText(this, "<text>rank", text);
    if (const _RegionInfo* region = ranking::RegionOf(mine)) ranking::SetControlText(this, "<text>nation", TableText(region->stringIndex));
    ranking::SetControlText(this, "<text>myNationScore", ranked ? cUtil::NumToMoney(score, -1, ",") : "-");
    ranking::SetControlVisible(this, "<text>thisweek", false);
    ranking::SetControlText(this, "<text>score2", cUtil::NumToMoney(best, -1, ","));
    ranking::SetControlText(this, "<text>best2", OwnTextReplaced(this, "<text>best2", "##Count##", std::to_string(wins)));
    std::array<int, 5> ranks{};
    // Bar 0 takes row 1 and bar 4 takes row 5; row 0 is not used here.
    for (int i = 0; i < 5; ++i) ranks[static_cast<size_t>(i)] = rows[i + 1].rank;
    m_graph = ranking::BuildGraphBars(this, ranks, cRankScene::kTagGraphBar, false);
}

void cLastWeekNationRank::ScheduleGaugeAnimation(float dt) {
    if (ranking::StepGraphBars(this, m_graph, cRankScene::kTagGraphBar, dt)) stopGraph();
}

void cLastWeekNationRank::stopGraph() {
    unschedule(kGraphKey);
    m_graphRunning = false;
}

// Each named command reaches the script hook, but only close plays the tap sound. The bar
// animation is stopped before the popup closes.
void cLastWeekNationRank::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (name) ranking::Hook(name);
    if (name && std::strcmp(name, "<btn>close") == 0) {
        PlayEffect(kEffectTap);
        stopGraph();
        closePopup();
    }
}

// --- reward box ---

cRankRewardBoxOpenEffect* cRankRewardBoxOpenEffect::create(cRankRewardBoxOpenEffectDelegate* delegate, int itemID) {
    // Calls init directly instead of going through Finish, because this popup needs a delegate and
    // an item id that initPopup could not receive.
    return gfx::init_autorelease(new (std::nothrow) cRankRewardBoxOpenEffect(),
                                 [&](cRankRewardBoxOpenEffect* popup) { return popup->init(delegate, itemID); });
}

bool cRankRewardBoxOpenEffect::init(cRankRewardBoxOpenEffectDelegate* delegate, int itemID) {
    // Setting the delegate after the build is early enough: even the variant without an animation
    // reports its end through an action, not from inside this call.
    if (!initRankRewardEffect(itemID)) return false;
    setDelegate(delegate);
    return true;
}

bool cRankRewardBoxOpenEffect::initRankRewardEffect(int itemID) {
    if (!ranking::InitRankingPopup(this, "box_open_layer")) return false;
    // The popup must not be closed by the keypad on its own. onKeyReleased turns the back key into
    // EndEffect instead, so the delegate learns of the end.
    setIsKeypad_closePopupEnabled(false);
    gfx::Node* holder = getControl("<layer>box_open");
    // A missing holder and a missing animation layout are treated alike: box stays null and the
    // effect ends through the action below. The popup still counts as created.
    CCQ7AnimationUILayer* box = holder ? CCQ7AnimationUILayer::simpleUI(kRankingFile, "box_open", true) : nullptr;
    if (!box) {
        // Without the animation the effect ends on its first frame, so the delegate is never left waiting.
        runAction(gfx::CallFunc::create([this] { EndEffect(this); }));
        return true;
    }
    if (gfx::Node* gift = box->getControl("<_layer>gift")) cUtil::AddIconImage(gift, -1, itemID, -1, -1, -1, false);
    cUtil::SetIconName(box->getControlAsCCQ7Font("<_text>text"), itemID, -1, -1, -1);
    // The end callback is registered before the box is attached to the popup.
    box->playEndTarget(this, &cRankRewardBoxOpenEffect::EndEffect);
    holder->addChild(box);
    return true;
}

// Common end for the finished animation, the missing animation and the back key. It informs the
// delegate, if there is one, and does not close the popup itself.
void cRankRewardBoxOpenEffect::EndEffect(gfx::Node*) {
    if (m_delegate) m_delegate->didEndRankEffect();
}

void cRankRewardBoxOpenEffect::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode == kBackKey) EndEffect(this);
    CCQ7PopupEx::onKeyReleased(keyCode, event);
}
