// @file The global state's map and channel rules: enabled maps, channel and map gates, team parity, the lock
// popups, the simple text balloon, phase content and the map texts.
#include <cstring>
#include <string>

#include "core/ILobbyServices.h"
#include "core/IRoomServices.h"
#include "core/IScriptServices.h"
#include "core/IStoryModeServices.h"
#include "core/SceneTypes.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "data/cSkillManager.h"
#include "host/engine/UserDefault.h"
#include "rules/CRgnInfo.h"
#include "rules/SkillRecords.h"
#include "text/CLocalizeManager.h"
#include "text/GeometryUtil.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cBalloonInterface.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// The map kinds a channel may offer, in the order of the list, and the range the first-enabled search walks.
constexpr int kOfferedMapKinds[] = {0, 1, 2, 4, 5, 8};
// The upper end is inclusive, so GetEnableMapKind also tries kinds 3, 6 and 7, which the offered
// list leaves out.
constexpr int kLastMapKind = 8;

/// Seeds gated by a regional function: the professional channel and the sixth channel.
constexpr int kProfessionalSeed = 2;
// Handed to cUtil::isLockWithFuncID by IsEnableChannel; the same function id also appears in the
// phase table below.
constexpr int kProfessionalFunc = 23;
constexpr int kSixthSeed = 6;
constexpr int kSixthSeedFunc = 52;
/// The seed whose first board sets the single-game player counts, and the new marks cleared on entry.
constexpr int kNormalSeed = 1;
constexpr int kNormalSeedNewIcon = 4;
// The same mark that SetPhaseContent sets through the PHASE_PROFESSIONAL row; EnterChannelRoom
// clears it.
constexpr int kProfessionalNewIcon = 5;

/// The balance option (room's seed) of the highest accessory grade of a rookie start, and its answer.
constexpr int kRookieGradeOption = 134;
constexpr int kRookieStart = 2;

/// The lock popup: its file, scene, body, tag and time on screen.
const char kLockPopupFile[] = "spr/pop_common.q7spr";
const char kLockPopupScene[] = "server_alert_ingame";
const char kLockPopupBody[] = "<text>body";
// The tag is how ShowLockPopup finds the popup it put up earlier, so it must not be shared with
// another child of that layer.
constexpr int kLockPopupTag = 536;
constexpr float kLockPopupSeconds = 2.0f;

/// The simple text balloon of a button: its tag and look.
constexpr int kTextBalloonTag = 606;
const char kTextBalloonFile[] = "spr/lobby.q7spr";
const char kTextBalloonScene[] = "gift_balloon";

/// Phase content: regional function, settings key, new-icon type.
struct PhaseRow {
    int funcId;
    const char* key;
    int newIconType;
};
// Rows are matched by the level limit of their function, not by position, so several rows may
// apply at one level.
const PhaseRow kPhaseRows[] = {
    {25, "PHASE_LUCKYITEM", 0},  {26, "PHASE_LUCKYITEM_ENHANCE", 1}, {31, "PHASE_LUCKYITEM_MIX", 2},
    {23, "PHASE_PROFESSIONAL", 5}, {32, "PHASE_SPACEMAP", 6},         {33, "PHASE_RIMEVAMAP", 13},
};
/// The level at which the lobby's left menu opens.
constexpr int kLeftMenuOpenLevel = 2;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
int SelectedSeed() { return cRoom::sharedClass()->getSelectSeedType(); }
std::string TableText(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

/// A NUL-padded text field of a table row.
template <size_t N>
std::string Field(const char (&text)[N]) {
    // Stops at the first NUL or at the array's end, so a completely filled field is read correctly
    // too.
    return std::string(text, strnlen(text, N));
}

/// Shows the lock popup with the text on the current scene's popup layer, replacing the one shown.
void ShowLockPopup(const std::string& text) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    // The old popup goes first, so repeated presses on locked buttons do not stack popups. It is
    // gone even if the new one cannot be built.
    layer->removeChildByTag(kLockPopupTag, true);
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kLockPopupFile, kLockPopupScene, false, 0);
    if (!popup) return;
    if (CCQ7Font* body = popup->getControlAsCCQ7Font(kLockPopupBody)) body->setText(text.c_str());
    popup->timeToSayGoodbye(kLockPopupSeconds);
    layer->addChild(popup, 0, kLockPopupTag);
}

}  // namespace

// ---- Enabled maps ----

void cGlobal::CEnableMapInfo::Reload() {
    // Rebuilds the list for the room's selected seed, so it has to run again after the seed
    // changes. It asks with level 0, which skips the level limits: maps the player is still too
    // low for stay listed, and only those switched off or without a channel row drop out.
    m_vecMapKind.clear();
    // Forgets the recommendation, so getRecommendMAP draws again from the new list.
    m_nRecommendMapKind = -1;
    cGlobal* global = Global();
    const int seed = SelectedSeed();
    for (int kind : kOfferedMapKinds)
        if (global->IsEnableMapKind(seed, kind, 0)) m_vecMapKind.push_back(kind);
    // A random choice is offered only if there are at least two real maps. Kinds 0 and 2 give 0,
    // 2, Random, while kind 0 alone stays alone.
    if (m_vecMapKind.size() >= 2) m_vecMapKind.push_back(MapKind_Random);
}

void cGlobal::CEnableMapInfo::_add(int mapKind) {
    // Random skips the gate because it is a choice and not a map. Duplicates are not filtered
    // here.
    if (mapKind == MapKind_Random || Global()->IsEnableMapKind(SelectedSeed(), mapKind, 0)) m_vecMapKind.push_back(mapKind);
}

int cGlobal::CEnableMapInfo::GetMapByIndex(int index) const {
    // An index outside the list gives -1 and is not clamped.
    if (index < 0 || index >= GetMapCount()) return -1;
    return m_vecMapKind[static_cast<size_t>(index)];
}

int cGlobal::CEnableMapInfo::FindIdx(int mapKind) const {
    for (int i = 0; i < GetMapCount(); ++i)
        if (m_vecMapKind[static_cast<size_t>(i)] == mapKind) return i;
    return -1;
}

int cGlobal::CEnableMapInfo::GetMapIndex(int mapKind) const {
    const int index = FindIdx(mapKind);
    // An absent kind gives the list's size, one past the last entry, which GetMapByIndex answers
    // with -1.
    return index < 0 ? GetMapCount() : index;
}

int cGlobal::CEnableMapInfo::GetNextMapKind(int mapKind, int step) const {
    const int index = FindIdx(mapKind);
    // A kind that is not in the list gives 0 as the map kind. Going on from here also means that
    // the list has at least one entry.
    if (index < 0) return 0;
    // The step is a script's number too: reduced by the ring's size in 64 bits.
    const int count = GetMapCount();
    // The remainder keeps the step's sign. With three entries, index 2 and step 1 give 0, while
    // index 0 and step -1 give -1, which is why the result still goes through GetRingArrayIdx
    // before it is used as an index.
    const int moved = static_cast<int>((static_cast<int64_t>(index) + step) % (count > 0 ? count : 1));
    return m_vecMapKind[static_cast<size_t>(GetRingArrayIdx(moved, count))];
}

int cGlobal::CEnableMapInfo::GetRandomMapKind() const {
    cGlobal* global = Global();
    const int seed = SelectedSeed();
    const int level = global->GetMyLevel();
    std::vector<int> playable;
    for (int kind : m_vecMapKind)
        if (kind != MapKind_Random && global->IsEnableMapKind(seed, kind, level)) playable.push_back(kind);
    if (playable.empty()) return 0;
    const int64_t pick = RANDOM_VALUE::generate(0, static_cast<int64_t>(playable.size()) - 1);
    return playable[static_cast<size_t>(pick)];
}

int cGlobal::CEnableMapInfo::getRecommendMAP() {
    // The draw is made once and kept, so repeated calls agree. A value of -1 or Random counts as
    // not chosen yet.
    if (m_nRecommendMapKind == -1 || m_nRecommendMapKind == MapKind_Random) m_nRecommendMapKind = GetRandomMapKind();
    return m_nRecommendMapKind;
}

// ---- Map and channel gates ----

bool cGlobal::IsEnableMapKind(int seedType, int mapKind, int level, int* outLevel) {
    // Cleared first, so after a refusal 0 means that no level would help (switched off or no row),
    // and a positive value is the level to reach.
    if (outLevel) *outLevel = 0;
    const CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    const int funcId = CLocalizeManager::GetLocalizeFuncIDWithMapKind(mapKind);
    // The START id is treated as "no regional function for this map", so only the channel row
    // below decides.
    if (localize && funcId != LOCALIZE_SARN_FUNCID_START) {
        const _FuncData func = localize->getFuncData(funcId);
        if (localize->getFuncState(funcId) == cFunctionOnOff::STATE_OFF) return false;
        // A level of 0 or less asks only whether the map is offered and skips both level checks.
        // Only the first limit that fails is reported: with a function limit of 10 and a channel
        // limit of 15, level 5 reports 10 and level 12 reports 15.
        if (level > 0 && func.limitLevel > 0 && level < func.limitLevel) {
            if (outLevel) *outLevel = func.limitLevel;
            return false;
        }
    }
    if (const CRgnInfo* rules = m_RgnInfo) {
        const stChannelGuideInfo* row = rules->GetChannelGuideInfo(seedType, mapKind);
        // While the rules are loaded, a missing row closes the map just as a switched-off match
        // mode does. Without rules this gate is skipped.
        if (!row || row->iMatchModeOnOff == 0) return false;
        if (level > 0 && level < row->iNeedLevel) {
            if (outLevel && row->iNeedLevel > *outLevel) *outLevel = row->iNeedLevel;
            return false;
        }
    }
    return true;
}

int cGlobal::GetEnableMapKind(int seedType, int level) {
    for (int kind = 0; kind <= kLastMapKind; ++kind)
        if (IsEnableMapKind(seedType, kind, level)) return kind;
    // No map is open; EnterChannelRoom uses this to refuse a seed.
    return -1;
}

bool cGlobal::CheckMapLock(int mapKind, int* outLevel, int level) {
    // A level of -1 stands for the player's own. Passing 0 would skip the level checks in
    // IsEnableMapKind.
    if (level == -1) level = GetMyLevel();
    return !IsEnableMapKind(SelectedSeed(), mapKind, level, outLevel);
}

bool cGlobal::IsEnableChannel(int seedType, bool /*flag*/) {
    // The result is the lock state: true makes EnterChannelRoom refuse the seed. Seeds other than
    // these two have no regional gate and give false.
    if (seedType == kProfessionalSeed) return cUtil::isLockWithFuncID(kProfessionalFunc);
    if (seedType == kSixthSeed) return cUtil::isLockWithFuncID(kSixthSeedFunc);
    return false;
}

bool cGlobal::EnterChannelRoom(int seedType, uint32_t enterType, bool setRoom, float delay) {
    // The lock, the open-map test and the ticket check all come before this method changes
    // anything, so on false it has left the selected seed, the enter type and the new marks as
    // they were.
    if (IsEnableChannel(seedType, true)) return false;
    if (GetEnableMapKind(seedType, GetMyLevel()) == -1) return false;
    if (!CheckTicket(seedType)) return false;
    cRoom* room = cRoom::sharedClass();
    room->setSelectSeedType(seedType);
    if (setRoom) {
        room->setRoomInfo(0, 2);
        room->setSelectMapKind(0, true);
    }
    m_eEnterRoomType = enterType;
    if (seedType == kNormalSeed) SetIsNewToType(kNormalSeedNewIcon, false);
    if (seedType == kProfessionalSeed) SetIsNewToType(kProfessionalNewIcon, false);
    cSingleton<cSceneManager>::sharedClass()->ReserveChangeScene(SCENE_LOBBY, delay);
    return true;
}

namespace {

/// The single-game level of seed 1's first board (three or four players); 0 without the row.
int SingleGameLevel(const CRgnInfo* rules, bool fourPlayers) {
    const stChannelGuideInfo* row = rules ? rules->GetChannelGuideInfo(kNormalSeed, 0) : nullptr;
    if (!row) return 0;
    return fourPlayers ? row->iFourPlayerLevel : row->iThreePlayerLevel;
}

}  // namespace

bool cGlobal::canSingle3pPlay() {
    const int level = SingleGameLevel(m_RgnInfo, false);
    // The level must be positive, so a missing row or a level of 0 in the table means that the
    // mode is closed, not open to everyone.
    return level > 0 && GetMyLevel() >= level;
}

bool cGlobal::canSingle4pPlay() {
    const int level = SingleGameLevel(m_RgnInfo, true);
    return level > 0 && GetMyLevel() >= level;
}

bool cGlobal::canTeamMatch() {
    // A player alone may start whatever the team, since the parity test below would refuse a
    // single member.
    if (getTotalUserNum() == 1) return true;
    cRoom* room = cRoom::sharedClass();
    int team1 = 0;
    int team2 = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (!room->checkPlayerInfo(seat)) continue;
        const cPlayer* who = room->GetPlayerInfo(seat);
        if (!who) continue;
        if (who->Ps.Team == 1) ++team1;
        // Only teams 1 and 2 are counted; other values do not affect the result.
        if (who->Ps.Team == 2) ++team2;
    }
    // Each team must have an even number of members but not all four. Two against two passes and
    // so does two against none; three against one or four against none fails.
    if (team1 == 4 || team1 % 2 != 0 || team2 == 4) return false;
    return team2 % 2 == 0;
}

int cGlobal::checkRookieStart(int value) {
    // The skill check applies only to value 0; for others the answer is 0 at once.
    if (value != 0) return 0;
    const cSkillManager* skills = m_Inventory ? m_Inventory->getSkillManager() : nullptr;
    if (!skills) return 0;
    const int64_t limit = GetOptionData(kRookieGradeOption);
    for (const OWNED_SKILL_INFO& slot : m_MyPlayer.UI.skillSlotinfo) {
        const SKILL_UID_INFO* skill = skills->GetSkillUIDInfo(slot.SkillUID);
        // One skill above the limit decides: with a limit of 3, a slot of grade 4 gives 2, while
        // grade 3 is still within it. Slots whose skill is not found are passed over.
        if (skill && skill->itemGrade > limit) return kRookieStart;
    }
    return 0;
}

// ---- Locked buttons and the simple text balloon ----

void cGlobal::OnCommandLockButtonTargetLevel(int level) {
    std::string text = TableText("mg3049");
    STRINGUTIL::replace(text, "##LEVEL##", level);
    ShowLockPopup(text);
}

void cGlobal::OnCommandLockButtonTarget(gfx::Ref* sender) {
    if (auto* item = dynamic_cast<CCQ7MenuItemSpriteEx*>(sender))
        OnCommandLockButtonTargetLevel(static_cast<int>(item->getUserValue()));
}

void cGlobal::OnCommandRookieLockButtonTarget(gfx::Ref* /*sender*/) {
    std::string text = TableText("mg5780");
    // The limit belongs to the seed selected at the moment of the press and is formatted as money
    // before it goes into the text.
    STRINGUTIL::replace(text, "##RPLimite##", cUtil::NumToMoney(GetRPEnterLimitValue(SelectedSeed()), 0, nullptr));
    ShowLockPopup(text);
}

void cGlobal::OnCommandSimpleTextBalloon(gfx::Ref* sender) {
    auto* item = dynamic_cast<CCQ7MenuItemSprite*>(sender);
    // The cast is unchecked, so a button using this handler must have its CCQ7UILayer, or null, as
    // user data.
    auto* layer = item ? static_cast<CCQ7UILayer*>(item->getUserData()) : nullptr;
    if (!layer) return;
    // The balloon is a child of the button under a fixed tag, which makes the handler a toggle:
    // the first press opens it and the next one closes it.
    if (auto* open = dynamic_cast<cResizableBalloon*>(item->getChildByTag(kTextBalloonTag))) {
        open->closePopup(nullptr);
        return;
    }
    const CCQ7UILayer::ControlProperty* control = layer->getControlProperty(item);
    if (!control) return;
    Q7String fontName = control->controlName;
    // The text is found by naming convention: a button <_btn>gift takes the text of the control
    // <text>gift in the same layer. Renaming one without the other leaves the button without a
    // balloon.
    fontName.Replace("<_btn>", "<text>");
    gfx::Node* font = layer->getControl(fontName.c_str());
    if (!font) return;
    // The text control's user data must be its string-table record. If there is none, the balloon
    // opens with an empty text.
    const auto* data = static_cast<const _stringTableData*>(font->getUserData());
    const char* text = data && data->text ? data->text : "";
    cSimpleBalloon::showInNodeCustom(item, text, kTextBalloonTag, kTextBalloonFile, kTextBalloonScene,
                                     DirectionRightMiddle, eDirection4_Down, nullptr);
}

// ---- Phase content ----

void cGlobal::SetPhaseContent(int level) {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // Without the settings store nothing below runs, including the lobby updates.
    if (!store) return;
    if (const CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance()) {
        for (const PhaseRow& row : kPhaseRows) {
            // The match is exact, so content is marked only by a call with its own level: a
            // function limited to level 5 is not marked by a call with level 6.
            if (level != localize->getFuncData(row.funcId).limitLevel) continue;
            store->setBoolForKey(row.key, true);
            SetIsNewToType(row.newIconType, true);
        }
    }
    StoryModeServices().checkNewIcon(level, false);
    ScriptServices().resetLobbyButtonControlState(level);
    // Written out once after the loop, so that all flags set for this level are saved together.
    store->flush();
    if (level == kLeftMenuOpenLevel) LobbyServices().setLeftMenuOpen(true);
}

// ---- Map texts ----

namespace {

const _MAPINFO_DATA* MapRow(int mapKind) {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // Null without tables or without a row; the four getters below then answer with their default.
    return tables ? tables->GetMapInfoData(mapKind) : nullptr;
}

}  // namespace

std::string cGlobal::getMapName(int mapKind) {
    const _MAPINFO_DATA* row = MapRow(mapKind);
    return row ? Field(row->strMapName) : std::string("Pippet&Friend");
}

std::string cGlobal::getMapScrollIconSceneName(int mapKind) {
    const _MAPINFO_DATA* row = MapRow(mapKind);
    return row ? Field(row->strScrollMapSceneName) : std::string("Map_00_Pippet&Friends");
}

std::string cGlobal::getEscapeIslandCardScanaName(int mapKind) {
    const _MAPINFO_DATA* row = MapRow(mapKind);
    return row ? Field(row->strEscapeIslandCardScanaName) : std::string("ChanceCard_1");
}

std::string cGlobal::getMapEscapeIslandCardString(int mapKind) {
    const _MAPINFO_DATA* row = MapRow(mapKind);
    // Unlike the other three getters, the default here is a string-table key, so it follows the
    // table's text.
    return row ? Field(row->strEscapeIslandCard) : TableText("s1891");
}

void cGlobal::InitMapInfoString() {
    // Cleared first, so that a repeated call does not add the two scene names twice.
    m_vecResultInvisbleSceneName.clear();
    m_vecResultInvisbleSceneName.push_back(Q7String("<scene>Single_conquer"));
    m_vecResultInvisbleSceneName.push_back(Q7String("<scene>Single_human"));
}

// ---- Entering a room with a friend ----

void cGlobal::ClearEnterRoomFriendInfo() {
    // The enter type, the friend and the invite type describe one request, so they are reset
    // together.
    m_eEnterRoomType = 0;
    m_iEnterRoomFriendUID = 0;
    m_eEnterRoomInviteType = 0;
}

bool cGlobal::EnterRoomForSelectFriend(int64_t uid, int inviteType, int gameType, int maxUser) {
    // A uid of 0 means that no friend was chosen and acts like the play button, whether or not the
    // player is the master.
    if (uid == 0) {
        LobbyServices().pressPlay();
        return true;
    }
    if (isMaster()) {
        RoomServices().OnCommandWithFriend(uid, inviteType, gameType, maxUser);
        return true;
    }
    // Only the room master may bring a friend in; others see a notice and get false, so the caller
    // knows that nothing was started.
    cUtil::ShowCenterBarPopupWithStringKey("s6373");
    return false;
}
