// @file The own clan popup: tabs and the golden-key lock, the clan page with its sorted member groups, separators
// and join requests, the member and join-request rows with their buttons, leave and dissolve.
#include "clan/cClanInfoMePopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanManager.h"
#include "clan/cClanInfoRewardLayer.h"
#include "clan/cClanMemberGradeSetPopup.h"
#include "clan/cClanSettingPopup.h"
#include "core/ServerClock.h"
#include "data/cDataFileManager.h"
#include "net/cNet.h"
#include "social/cFriendBaseScene.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cSimpleBalloon.h"

namespace {

using namespace clanui;

constexpr int kClientOptionMemberSort = 64;
constexpr int kClientOptionInviteLevel = 51;
constexpr char kTabFile[] = "spr/lobby_tabbg.q7spr";
// One tag for the member rows' balloons, so opening one can remove the one left by another row.
constexpr int kTagButtonBalloon = tagClanMainButtonBalloon;
constexpr int kTagLockBalloon = tagClanInfoBalloon;
constexpr int kTagHiddenBalloon = 575;
constexpr float kUpdateInterval = 1.0f;
constexpr char kUpdateKey[] = "updateClanInfoMeLayer";

const char* const kMemberSortKeys[3] = {"mg11183", "mg11184", "mg11185"};
// SetButton hides these six before it shows at most one of them; a button missing from the list
// would stay visible beside the chosen one.
const char* const kActionButtons[] = {"<btn>invite_online", "<btn>invite_online_hide", "<btn>invite_offline",
                                      "<btn>invite_offline_hide", "<btn>watch", "<btn>watch_D"};

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }
cNet* Net() { return cSingleton<cNet>::getInstance(); }

// Gives 0 when there is no global object or no player yet, so callers compare and look up with 0
// instead of testing a pointer.
int64_t MyUserUID() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    return me ? me->UI.userUID : 0;
}

/// The player's own member record (null when none).
const stFAMILY_MEMBER_INFO* MyMember() {
    const cFamilyMemberInfo* mine = Clans()->getMember(MyUserUID());
    return mine ? mine->getInfo() : nullptr;
}

/// Elapsed time since a server-seconds moment (0 when in the future).
std::string Since(int64_t seconds) {
    // The server's moment can lie slightly ahead of the local reckoning; the lower bound keeps a
    // negative time out of the text.
    const int64_t elapsed = std::max<int64_t>(0, SecondsSince(seconds, ServerTimeNow()));
    return cFriendBaseScene::getLateTime(static_cast<long>(elapsed));
}

/// Orders one group of members by the sort type (1 login, 2 ranking points, 3 join time), latest or highest
/// first unless ascending; any other type leaves the order.
void SortMembers(std::vector<const stFAMILY_MEMBER_INFO*>& members, int type, bool ascending) {
    // Tells whether a stands before b in descending order. For type 1 online members come before
    // offline ones, and the login time decides within each of the two groups.
    auto before = [type](const stFAMILY_MEMBER_INFO* a, const stFAMILY_MEMBER_INFO* b) {
        switch (type) {
            case 1:
                if ((a->isOnline != 0) != (b->isOnline != 0)) return a->isOnline != 0;
                return a->LastLoginDT > b->LastLoginDT;
            case 2: return a->RP > b->RP;
            default: return a->JoinResultDT > b->JoinResultDT;
        }
    };
    // Turns other types away before sorting, so the default case above only ever means type 3.
    if (type < 1 || type > 3) return;
    // Ascending swaps the arguments and doesn't negate the result. Negation would make two equal
    // members each precede the other, which std::sort does not allow. The swap also puts offline
    // members ahead of online ones in type 1.
    std::sort(members.begin(), members.end(), [&](const stFAMILY_MEMBER_INFO* a, const stFAMILY_MEMBER_INFO* b) {
        return ascending ? before(b, a) : before(a, b);
    });
}

/// The list's row of the class for the user (null when none).
template <class Row>
Row* FindRow(CCQ7ScrollLayer* list, int64_t uid) {
    // A null list counts as empty, so the loop is skipped and null returned.
    const int count = list ? list->getItemCount() : 0;
    for (int i = 0; i < count; ++i) {
        // The list mixes member rows, request rows and separator lines; the cast passes over those
        // of another class.
        auto* row = dynamic_cast<Row*>(list->getItemByIndex(i));
        if (row && row->getUserUID() == uid) return row;
    }
    return nullptr;
}

}  // namespace

// --- the frame of both clan popups ---

bool cClanInfoTabPopup::initTabs(gfx::Node* infoLayer, cClanRewardLayer* rewardLayer, int tab) {
    // The frame must be built first, because the controls looked up below come from its layout. On
    // failure the layers are not attached.
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kTabFile, "lobby_clan_info", true, 1)) return false;
    setCommandTarget(this, &cClanInfoTabPopup::onTabPopupCommand);
    // When the layout has no such control, the layers are added to the popup itself.
    gfx::Node* host = getControl("<layer>list");
    m_infoLayer = infoLayer;
    m_rewardLayer = rewardLayer;
    // Either layer may be null and is then left out; SetTab makes the same allowance.
    for (gfx::Node* layer : {m_infoLayer, static_cast<gfx::Node*>(m_rewardLayer)})
        if (layer) (host ? host : this)->addChild(layer);
    // Called after both fields are set, since SetTab shows and hides through them.
    SetTab(tab);
    return true;
}

void cClanInfoTabPopup::SetTab(int tab) {
    const bool event = Clans()->isGoldenKeyEvent();
    // The reward tab opens only during the golden-key event. Asking for kTabReward without one, or
    // for an unknown number, lands on kTabInfo.
    if (tab != kTabReward || !event) tab = kTabInfo;
    m_tab = tab;
    if (m_infoLayer) m_infoLayer->setVisible(tab == kTabInfo);
    if (m_rewardLayer) m_rewardLayer->setVisible(tab == kTabReward);
    // The open tab's button is disabled and the other stays usable, so a tap always means a change
    // of tab.
    SetEnabled(this, "<btn>01", tab != kTabInfo);
    SetEnabled(this, "<btn>02", tab != kTabReward);
    // The lock and its background stand over the reward tab exactly as long as there is no event.
    SetVisible(this, "<btn>lock_Item", !event);
    SetVisible(this, "<scene>lock_bg", !event);
    if (!event)
        if (auto* text = dynamic_cast<CCQ7FontEx*>(getControl("<_text>lockItem")))
            cUtil::repostionWithFontEx(this, text, "<_scene>lock_item_s", cUtil::SCENEREPOSION_LEFT);
}

void cClanInfoTabPopup::updateGoldendKeyEvent() {
    // Rebuilds the content of the reward page only; the tab and the lock keep their state until
    // the next SetTab.
    if (m_rewardLayer) m_rewardLayer->buildClanInfoMeRewardLayer();
}

void cClanInfoTabPopup::onTabPopupCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    // A null command, or one that Prologue turns down, ends here. The other command handlers in
    // this file begin in the same way.
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    if (name == "<btn>01" || name == "<btn>02") {
        // Goes through SetTab, so the event rule also holds for taps.
        SetTab(name == "<btn>01" ? kTabInfo : kTabReward);
    } else if (name == "<btn>lock_Item") {
        if (gfx::Node* anchor = getControl("<_layer>balloon_item"))
            cSimpleBalloon::showWithNodeCustom(anchor, Text("mg11254").c_str(), kTagLockBalloon, kTabFile,
                                               "lock01_balloon", 3, 3, nullptr);
    } else if (name == "<btn>close") {
        closePopup();
    }
}

// --- member row ---

bool cClanInfoMeInfoItem::init(cClanInfoMeLayer* layer, int64_t userUID, int sortType, int rowNumber) {
    if (!initWithMultiSceneOfFile(kFile, "List_claninfo_me")) return false;
    m_layer = layer;
    m_userUID = userUID;
    m_sortType = sortType;
    m_rowNumber = rowNumber;
    setCommandTarget(this, &cClanInfoMeInfoItem::onMemberItemCommand);
    // Comes last, because it reads the uid, sort type and row number set above.
    SetInfo();
    return true;
}

void cClanInfoMeInfoItem::SetInfo() {
    // The row keeps only the uid and looks the record up each time, so it holds no pointer to a
    // member who may leave. Without a record the layout's texts stay.
    const cFamilyMemberInfo* record = Clans()->getMember(m_userUID);
    if (!record) return;
    const stFAMILY_MEMBER_INFO& member = *record->getInfo();
    const bool mine = m_userUID == MyUserUID();
    SetVisible(this, "<_scene>bg_me", mine);
    SetVisible(this, "<_scene>bg", !mine);
    AddPicture(this, member);
    SetText(this, "<_text>ID", member.nickName());
    // The same test by which SetMemberList splits the members into its two groups.
    const bool ranked = member.RPResetDT > 0;
    // A medal is asked for only in the ranking sort, with the row number as its place; otherwise 0
    // is passed. The result tells whether the medal stands in for the number.
    const bool top = AddMedal(this, "<_layer>ranking", ranked && m_sortType == 2 ? m_rowNumber : 0);
    // An unranked member shows the dash in each sort. A ranked one shows a number only in sort
    // type 2 and without a medal; in types 1 and 3 the place stays empty.
    SetVisible(this, "<_text>ranking", !ranked || (m_sortType == 2 && !top));
    SetText(this, "<_text>ranking", ranked ? Grouped(m_rowNumber) : std::string("-"));
    std::string rating;
    // The text follows the sort: last login, grade or time since joining. LastLoginDT is used as
    // seconds while JoinResultDT is in milliseconds, so only the latter is divided: 5000 becomes
    // second 5.
    switch (m_sortType) {
        case 1: rating = member.isOnline ? Text("mg2206") : Since(member.LastLoginDT); break;
        case 2: rating = Text(cClanManager::getStringMemberGrade(member.MemberGrade)); break;
        case 3: rating = Since(member.JoinResultDT / 1000); break;
        default: break;
    }
    SetText(this, "<_text>Rating", rating);
    SetText(this, "<_text>ranking_P", ranked ? Grouped(member.RP) : std::string("-"));
    SetButton();
}

void cClanInfoMeInfoItem::SetButton() {
    // Everything is hidden first, so a row whose member changed state does not keep its earlier
    // button.
    for (const char* name : kActionButtons) SetVisible(this, name, false);
    // The own row ends with no button at all.
    if (m_userUID == MyUserUID()) return;
    const cFamilyMemberInfo* record = Clans()->getMember(m_userUID);
    // Stays in force when the manager has no record of the member.
    const char* shown = "<btn>invite_offline";
    if (record) {
        const stFAMILY_MEMBER_INFO& member = *record->getInfo();
        const bool online = member.isOnline != 0;
        const bool canInvite = cUtil::isCanFriendInvite(kClientOptionInviteLevel, false);
        // The order sets the priority: the hide flag beats a running game, and a game beats the
        // online state. A hidden online member in a game gets invite_online_hide, not watch. With
        // three observers the button is watch, with four watch_D.
        if (member.isHideFlag == 1)
            shown = online ? "<btn>invite_online_hide" : "<btn>invite_offline_hide";
        else if (member.ObserveInfo.i64UniqueKey > 0)
            shown = member.ObserveInfo.iCurrentObserveNum <= 3 ? "<btn>watch" : "<btn>watch_D";
        else if (online)
            shown = canInvite ? "<btn>invite_online" : "<btn>invite_online_hide";
        else
            shown = canInvite ? "<btn>invite_offline" : "<btn>invite_offline_hide";
    }
    SetVisible(this, shown, true);
}

// Opens the officer's balloon for this row. Players without the grade or kick permit, a tap on the
// own row, or a missing layer or anchor go straight to the member's info instead.
void cClanInfoMeInfoItem::ShowButtonBalloon() {
    cClanManager* clans = Clans();
    const cFamilyMemberInfo* record = clans->getMember(m_userUID);
    // The connection id is 0 when the member has no record any more.
    const int connection = record ? record->getInfo()->DBConnectID : 0;
    const bool officer = clans->checkPermit(FM_PERMIT_GRADE) || clans->checkPermit(FM_PERMIT_KICK);
    cUiPopupLayer* popups = PopupLayer();
    gfx::Node* anchor = getControl("<layer>btn_balloon");
    if (!officer || m_userUID == MyUserUID() || !popups || !anchor) {
        cUtil::checkAskFriendInfo(m_userUID, connection);
        return;
    }
    CCQ7PopupEx* balloon = CCQ7PopupEx::simplePopup(kFile, "btn_balloon", false, 0);
    if (!balloon) return;
    SetVisible(balloon, "<btn>03", false);
    // The balloon is a child of the popup layer and not of the row, so its commands are led back
    // here explicitly.
    balloon->setCommandTarget(this, [this](gfx::Node* sender, void* command) { onBalloonCommand(sender, command); });
    // The list first scrolls by as much as the balloon would stick out of its visible area.
    CCQ7ScrollLayer* list = m_layer ? m_layer->getList() : nullptr;
    gfx::Node* content = list ? list->getContainer() : nullptr;
    if (content) {
        // In the list's own space (the popup may be scaled by its opening); the balloon is not.
        const gfx::Vec2 origin = anchor->convertToWorldSpace(gfx::Vec2(0, 0));
        const float height = cUtil::itemContentSize(balloon).height;
        const float at = list->convertToNodeSpace(origin).y;
        const float end = list->convertToNodeSpace(gfx::Vec2(origin.x, origin.y + height)).y;
        const float top = cUtil::itemContentSize(list).height;
        // An overhang at the bottom is handled first, then one at the top. With at -30 the content
        // moves up by 30; with a list height of 400 and an end of 460 it moves by -60. If the
        // balloon fits, the shift is 0.
        const float shift = at < 0 ? -at : (end > top ? top - end : 0.0f);
        if (shift != 0.0f) content->setPositionY(content->getPositionY() + shift);
    }
    // The anchor is converted again after the scroll, because the row has moved with the content;
    // the earlier origin would be off by the shift.
    balloon->setPosition(popups->convertToNodeSpace(anchor->convertToWorldSpace(gfx::Vec2(0, 0))));
    // Removes a balloon opened by another row, so one at a time is on the layer.
    popups->removeChildByTag(kTagButtonBalloon, true);
    popups->addChild(balloon, 0, kTagButtonBalloon);
}

void cClanInfoMeInfoItem::onBalloonCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    // Looked up when the button is tapped, since the member may have left while the balloon was
    // open.
    const cFamilyMemberInfo* record = Clans()->getMember(m_userUID);
    if (name == "<btn>01") {
        cUtil::checkAskFriendInfo(m_userUID, record ? record->getInfo()->DBConnectID : 0);
    } else if (name == "<btn>02") {
        const stFAMILY_MEMBER_INFO* mine = MyMember();
        // A smaller MemberGrade number stands higher. Own grade 1 against 3 opens the grade popup;
        // 2 against 2 gives the notice, as does a missing record on either side.
        if (mine && record && mine->MemberGrade < record->getInfo()->MemberGrade)
            cClanMemberGradeSetPopup::show(m_userUID);
        else
            cFamilyMessageBox::showNotice("mg11282");
    }
    // Each command that gets past Prologue closes the balloon, whatever its name.
    if (cUiPopupLayer* popups = PopupLayer()) popups->removeChildByTag(kTagButtonBalloon, true);
}

void cClanInfoMeInfoItem::onMemberItemCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    const cFamilyMemberInfo* record = Clans()->getMember(m_userUID);
    if (name == "<btn>list") {
        ShowButtonBalloon();
    } else if (name == "<btn>watch" || name == "<btn>watch_D") {
        // Both watch buttons send the same request, so the observer count that chose the picture
        // in SetButton does not hold the tap back here.
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
            scenes->EnterObserveGame(m_userUID, eOBSERVE_SEARCH_TYPE_CLUB);
    } else if (name == "<btn>invite_online" || name == "<btn>invite_offline") {
        // Asked again at the tap, this time with true, because the answer may have changed since
        // SetButton chose the button.
        if (!cUtil::isCanFriendInvite(kClientOptionInviteLevel, true)) return;
        // The flag is read afresh too: the member may have set it after this row's button was
        // drawn.
        if (record && record->getInfo()->isHideFlag == 1) {
            cUtil::ShowNoticeMessage("mg11271");
            return;
        }
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->EnterRoomForSelectFriend(m_userUID, 3, 1, 4);
    } else if (name == "<btn>invite_online_hide" || name == "<btn>invite_offline_hide") {
        // SetButton uses these buttons for two reasons: the player can't invite, or the member
        // hides. The first ends here, so the balloon below speaks only of the second.
        if (!cUtil::isCanFriendInvite(kClientOptionInviteLevel, true)) return;
        if (gfx::Node* anchor = getControl("<layer>balloon"))
            cSimpleBalloon::showWithNodeCustom(anchor, Text("mg11270").c_str(), kTagHiddenBalloon, kFile, "balloon", 0,
                                               3, nullptr);
    }
}

// --- join-request row ---

bool cClanInfoMeJoinItem::init(cClanInfoMeLayer* layer, int64_t userUID, int dbConnectID) {
    if (!initWithMultiSceneOfFile(kFile, "List_claninfo_me_join")) return false;
    m_layer = layer;
    m_userUID = userUID;
    // Kept in the row, so the info button still has a connection id after the request has left the
    // waiting list.
    m_dbConnectID = dbConnectID;
    setCommandTarget(this, &cClanInfoMeJoinItem::onJoinItemCommand);
    cClanManager* clans = Clans();
    // A request that is no longer waiting leaves picture, name and time as the layout has them;
    // the buttons are still set below.
    if (const cFamilyMemberInfo* request = clans->getJoinWaitUser(userUID)) {
        const stFAMILY_MEMBER_INFO& info = *request->getInfo();
        AddPicture(this, info);
        SetText(this, "<_text>ID", info.nickName());
        // JoinDT is in milliseconds, Since takes seconds.
        SetText(this, "<_text>Time", Since(info.JoinDT / 1000));
    }
    // Without the permit Accept stays in view but disabled, while reject disappears.
    const bool answers = clans->checkPermit(FM_PERMIT_JOIN_ANSWER);
    SetEnabled(this, "<btn>Accept", answers);
    SetVisible(this, "<btn>reject", answers);
    return true;
}

void cClanInfoMeJoinItem::onJoinItemCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    cClanManager* clans = Clans();
    const cFamilyMemberInfo* request = clans->getJoinWaitUser(m_userUID);
    // Copied out as a string; it is empty when the request is gone, and the question then has no
    // name in it.
    const std::string applicant = request ? request->getInfo()->nickName() : std::string();
    if (name == "<btn>list") {
        cUtil::checkAskFriendInfo(m_userUID, m_dbConnectID);
    } else if (name == "<btn>Accept") {
        const stFAMILY_INFO& clan = clans->getFamilyInfo();
        // A full clan gets a notice with both numbers instead of the question: 30 of 30 stops
        // here, 29 of 30 goes on.
        if (clan.MemberCount >= clan.MaxMemberCount) {
            // Each call fills one placeholder, so the second number needs its own replace.
            std::string notice = TextWith("mg11086", "##CURRENTMEMBERCNT##", Grouped(clan.MemberCount));
            STRINGUTIL::replace(notice, "##MAXMEMBERCNT##", Grouped(clan.MaxMemberCount));
            cFamilyMessageBox::showNotice(notice.c_str());
            return;
        }
        const std::string body = TextWith("mg11088", "##USERNAME##", applicant);
        // The box does not belong to this row, and SetMemberList can remove the row while the box
        // is open; that is why the answer runs through m_life.guard.
        if (cFamilyMessageBox* box = cFamilyMessageBox::showAccept(
                body.c_str(), "mg11087", cFamilyMessageBox::kFamilyTag, this,
                m_life.guard([this](gfx::Node* sender, void* answer) { onAnswerCommand(sender, answer, true); }))) {
            SetText(box, "<text>member_txt1", Grouped(clan.MemberCount));
            // Shows the count after accepting, so 12 becomes 13. Widened to 64 bits before adding,
            // so the sum can't overflow an int.
            SetText(box, "<text>member_txt2", Grouped(int64_t{clan.MemberCount} + 1));
        }
    } else if (name == "<btn>reject") {
        const std::string body = TextWith("mg11097", "##USERNAME##", applicant);
        cFamilyMessageBox::showYesNo(
            body.c_str(), "mg11096", cFamilyMessageBox::kFamilyTag, this,
            m_life.guard([this](gfx::Node* sender, void* answer) { onAnswerCommand(sender, answer, false); }));
    }
}

void cClanInfoMeJoinItem::onAnswerCommand(gfx::Node*, void* command, bool accept) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, 0)) return;
    // The accept box may answer with either name, the reject box only with yesBtn.
    const bool yes = std::strcmp(name, accept ? "<btn>accept" : "<btn>yesBtn") == 0 ||
                     (accept && std::strcmp(name, "<btn>yesBtn") == 0);
    // The box closes for a no as well; the request is sent only for a yes.
    cFamilyMessageBox::closeFamilMessageBox();
    if (yes) Clans()->sendJoinWaitAnswer(m_userUID, accept);
}

// --- clan page ---

int64_t cClanInfoMeLayer::s_refreshMemberTime = 0;

cClanInfoMeLayer::~cClanInfoMeLayer() = default;

bool cClanInfoMeLayer::init() {
    // The layout's build runs init again: that inner call is the base's.
    if (m_building) return CCQ7UILayerEx::init();
    // Set around this one call only, so that the nested init takes the early return above. Left
    // set, it would make a later init stop at the base.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "Clan_info_me");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cClanInfoMeLayer::onInfoMeCommand);
    setTouchEnabled(true);
    SetClanInfo();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // The sort must be set before the list is built, because SetMemberList reads both type and
    // direction. Without the tables the type is 0, which leaves the members unsorted.
    SetMemberListSort(tables ? static_cast<int>(tables->getClientOption(kClientOptionMemberSort)) : 0);
    SetMemberList();
    // Sets the refresh button at once; the timer would do so only after its first interval.
    updateClanInfoMeLayer();
    showDropDown(false);
    return true;
}

void cClanInfoMeLayer::onEnter() {
    CCQ7UILayerEx::onEnter();
    // Scheduled under a key that onExit uses to stop it, so the button is updated only while the
    // page is on screen.
    schedule([this](float dt) { updateClanInfoMeLayer(dt); }, kUpdateInterval, kUpdateKey);
}

void cClanInfoMeLayer::onExit() {
    unschedule(kUpdateKey);
    CCQ7UILayerEx::onExit();
}

// A touch that reaches the page closes the sort list. The base's result is dropped and false
// returned, so the page does not claim the touch.
bool cClanInfoMeLayer::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    showDropDown(false);
    CCQ7UILayerEx::onTouchBegan(touch, event);
    return false;
}

void cClanInfoMeLayer::showDropDown(bool show) { SetVisible(this, "<scene>list_bg", show); }

CCQ7ScrollLayer* cClanInfoMeLayer::getList() const { return getControlAsCCQ7ScrollLayer("<scroll>List"); }

void cClanInfoMeLayer::SetClanInfo() {
    cClanManager* clans = Clans();
    // The page keeps its own copy, and the refresh command takes the clan id from it.
    m_clanInfo = clans->getFamilyInfo();
    const stFAMILY_INFO& clan = m_clanInfo;
    ShowClanRecord(this, clan);
    SetText(this, "<text>type1", Text(cClanManager::getStringJoinType(clan.cJoinType)));
    SetText(this, "<text>rankingTier1", Text(clans->getStringJoinLimitedGrade(clan.cJoinGrade).c_str()));
    // Checked on each call, so a changed grade shows or hides the settings button the next time
    // the clan data is set.
    SetVisible(this, "<btn>setting", clans->checkPermit(FM_PERMIT_INFO));
}

void cClanInfoMeLayer::SetMemberListSort(int type) {
    // Choosing the current type again turns the direction round; a new type keeps the present one.
    // From type 2 descending, 2 gives ascending, and 3 after that is ascending as well.
    if (type == m_memberSort) m_ascending = !m_ascending;
    m_memberSort = type;
    ShowSortTexts(this, type, m_ascending, kMemberSortKeys);
}

// Both separators share one layout with two texts, of which one is shown. The result is null if
// the layout can't be built, and callers then add no line.
gfx::Node* cClanInfoMeLayer::makeLine(bool joinList) {
    CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(kFile, "Line");
    if (!line) return nullptr;
    SetVisible(line, "<text>join_list", joinList);
    SetVisible(line, "<text>not_donation", !joinList);
    SetText(line, joinList ? "<text>join_list" : "<text>not_donation", joinList ? joinListText() : Text("mg11202"));
    return line;
}

std::string cClanInfoMeLayer::joinListText() const {
    // The text has two placeholders, the waiting requests and their limit. makeLine and
    // SetScrollSeparationLine both use it, so a new line and a refreshed one read alike.
    std::string text = TextWith("mg11201", "##JOINREQUESTNUM##",
                                Grouped(static_cast<int64_t>(Clans()->getJoinWaitUserList().size())));
    STRINGUTIL::replace(text, "##MAXREQUESTNUM##", Grouped(FamilyOption(OPT_FAMILY_ReadyMemberMaxCount)));
    return text;
}

// Rebuilds the whole list from the manager: ranked members, a separator, unranked members, then
// the join requests under their own separator.
void cClanInfoMeLayer::SetMemberList() {
    CCQ7ScrollLayer* list = getList();
    if (!list) return;
    list->removeAllItems();
    cClanManager* clans = Clans();
    // These point into the manager's records and serve only during this call; the rows are given
    // the uid instead.
    std::vector<const stFAMILY_MEMBER_INFO*> ranked, unranked;
    for (const auto& entry : clans->getMemberList())
        if (entry.second) (entry.second->getInfo()->RPResetDT > 0 ? ranked : unranked).push_back(entry.second->getInfo());
    // The groups are sorted apart, so unranked members stay below ranked ones in either direction.
    SortMembers(ranked, m_memberSort, m_ascending);
    SortMembers(unranked, m_memberSort, m_ascending);
    const int total = static_cast<int>(ranked.size() + unranked.size());
    // Ascending order counts down from the total, so the best keeps number 1 at the end: with ten
    // ranked members and no others the rows run from 10 to 1.
    int number = m_ascending ? total : 1;
    auto addRows = [&](const std::vector<const stFAMILY_MEMBER_INFO*>& group) {
        for (const stFAMILY_MEMBER_INFO* member : group) {
            cClanInfoMeInfoItem* row = create_func<cClanInfoMeInfoItem>::create(this, int64_t{member->userUID},
                                                                                m_memberSort, number);
            // Moves on even when a row could not be created, so the rows after it keep their
            // numbers.
            number += m_ascending ? -1 : 1;
            if (row) list->addItem(row);
        }
    };
    addRows(ranked);
    // Without unranked members the separator is left out.
    if (!unranked.empty())
        if (gfx::Node* line = makeLine(false)) list->addItem(line);
    addRows(unranked);
    const stFAMILY_INFO& clan = clans->getFamilyInfo();
    // A full clan shows no requests, since none could be accepted; an empty waiting list shows no
    // separator.
    if (clan.MemberCount < clan.MaxMemberCount && !clans->getJoinWaitUserList().empty()) {
        // The tag is how SetScrollSeparationLine finds this line again among the rows.
        if (gfx::Node* line = makeLine(true)) list->addItemWithTag(line, kJoinSeparatorTag);
        for (const auto& entry : clans->getJoinWaitUserList()) {
            const int connection = entry.second ? entry.second->getInfo()->DBConnectID : 0;
            if (cClanInfoMeJoinItem* row = create_func<cClanInfoMeJoinItem>::create(this, entry.first, connection))
                list->addItem(row);
        }
    }
}

// Brings the line above the requests up to date: a new count while requests wait, removal with the
// last one. If SetMemberList made no such line, nothing happens.
void cClanInfoMeLayer::SetScrollSeparationLine() {
    CCQ7ScrollLayer* list = getList();
    gfx::Node* line = list ? list->getItemByTag(kJoinSeparatorTag) : nullptr;
    if (!line) return;
    if (Clans()->getJoinWaitUserList().empty()) {
        list->removeItemByTag(kJoinSeparatorTag);
        return;
    }
    SetText(dynamic_cast<CCQ7UILayer*>(line), "<text>join_list", joinListText());
}

void cClanInfoMeLayer::updateJoinOrRejectMember(int64_t uid, int result) {
    CCQ7ScrollLayer* list = getList();
    if (!list) return;
    // A member row is added only when the answer made the user a member, the manager already holds
    // the record and no row exists, so a repeated answer gives no second row. It goes to the end
    // with number 0 until the next SetMemberList.
    if (result == FM_STATUS_MEMBER && Clans()->getMember(uid) && !GetItemInScroll(uid, true))
        if (cClanInfoMeInfoItem* row = create_func<cClanInfoMeInfoItem>::create(this, uid, m_memberSort, 0))
            list->addItem(row);
    // The request row goes for any result, accepted or not.
    RemoveMemberInScroll(uid, false);
}

cClanInfoMeInfoItem* cClanInfoMeLayer::GetItemInScroll(int64_t uid, bool member) {
    // Finds member rows only and gives null when member is false; request rows have their own
    // lookup below.
    return member ? FindRow<cClanInfoMeInfoItem>(getList(), uid) : nullptr;
}

cClanInfoMeJoinItem* cClanInfoMeLayer::GetJoinItemInScroll(int64_t uid) {
    return FindRow<cClanInfoMeJoinItem>(getList(), uid);
}

void cClanInfoMeLayer::RemoveMemberInScroll(int64_t uid, bool member) {
    CCQ7ScrollLayer* list = getList();
    // The flag picks the class of row, which matters while one uid has both a request row and a
    // new member row, as in updateJoinOrRejectMember.
    gfx::Node* row = member ? static_cast<gfx::Node*>(GetItemInScroll(uid, true)) : GetJoinItemInScroll(uid);
    if (list && row) list->removeItem(row);
}

void cClanInfoMeLayer::updateClanInfoMeLayer(float) {
    // The wait must be exceeded, not just reached. The time is static, so closing and reopening
    // the popup does not shorten it, and its start value of 0 leaves the button enabled before the
    // first refresh.
    SetEnabled(this, "<btn>refresh", SecondsSince(s_refreshMemberTime, ServerTimeNow()) > kRefreshSeconds);
}

// Chooses among three boxes: a member may leave, a master with other members only gets a notice,
// and a master alone may dissolve the clan. The number bound into each callback tells
// onSecessionAnswer what to send.
void cClanInfoMeLayer::OnCommandSecession() {
    cClanManager* clans = Clans();
    const stFAMILY_MEMBER_INFO* mine = MyMember();
    const stFAMILY_INFO& clan = clans->getFamilyInfo();
    const int tag = cFamilyMessageBox::kFamilyTag;
    // A player without a record of their own is treated like an ordinary member.
    if (!mine || mine->MemberGrade != FM_GRADE_MASTER) {
        // Nothing has started yet: the whole waiting time after leaving.
        const int64_t penalty = SaturatingMul(FamilyOption(OPT_FAMILY_LeavePenaltyTime), 60);
        std::string body = cClanManager::timeLeftText("mg11103", penalty);
        STRINGUTIL::replace(body, "##CLANNAME##", Name(clan.FamName, sizeof clan.FamName));
        cFamilyMessageBox::showYesNo(
            body.c_str(), "mg11102", tag, this,
            m_life.guard([this](gfx::Node* sender, void* command) { onSecessionAnswer(sender, command, 15096); }));
    } else if (clan.MemberCount > 1) {
        cFamilyMessageBox::showOk(
            "mg11101", "mg11100", tag, this,
            m_life.guard([this](gfx::Node* sender, void* command) { onSecessionAnswer(sender, command, 0); }));
    } else {
        cFamilyMessageBox::showYesNo(
            "mg11295", "mg11294", tag, this,
            m_life.guard([this](gfx::Node* sender, void* command) { onSecessionAnswer(sender, command, 15102); }));
    }
}

void cClanInfoMeLayer::onSecessionAnswer(gfx::Node*, void* command, int request) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, 0)) return;
    cFamilyMessageBox::closeFamilMessageBox();
    // Any answer but yes ends here, after the box has closed.
    if (std::strcmp(name, "<btn>yesBtn") != 0) return;
    cNet* net = Net();
    if (!net) return;
    if (request == 15096) net->SendCS_FAM_LEAVE();
    if (request == 15102) net->SendCS_FAM_DESTROY();
}

void cClanInfoMeLayer::onInfoMeCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    if (name == "<btn>setting") {
        cClanSettingPopup::show();
    } else if (name == "<btn>refresh") {
        // Stamped before the request goes out, so the call to updateClanInfoMeLayer below finds no
        // time elapsed and disables the button at once.
        s_refreshMemberTime = ServerTimeNow();
        if (cNet* net = Net()) net->SendCS_FAM_MEMBER_INFO(m_clanInfo.FamID);
        updateClanInfoMeLayer();
    } else if (name == "<btn>sort") {
        gfx::Node* box = getControl("<scene>list_bg");
        // Opens or closes the list by its present state; if the control is missing, false is
        // passed.
        showDropDown(box && !box->isVisible());
    } else if (name.compare(0, 11, "<_btn>list0") == 0 && name.size() == 12 && name[11] >= '1' && name[11] <= '3') {
        showDropDown(false);
        // The last character is the sort type: "<_btn>list02" has twelve characters and ends in
        // '2', which gives 2. The test above admits only 1 to 3, the types SortMembers knows.
        SetMemberListSort(name[11] - '0');
        // Needed after the change of sort, which by itself only alters the stored type and
        // direction and the texts.
        SetMemberList();
    } else if (name == "<btn>ranking") {
        ShowHelpBalloon(this, "<layer>balloon01", "mg11301");
    } else if (name == "<btn>secession") {
        OnCommandSecession();
    }
}

// --- popup ---

bool cClanInfoMePopup::init(int tab) {
    // Kept under its own type as well, because initTabs stores it as a plain node and the calls
    // below need the page's methods.
    m_layer = create_func<cClanInfoMeLayer>::create();
    return initTabs(m_layer, create_func<cClanInfoMeRewardLayer>::create(), tab);
}

void cClanInfoMePopup::show() { show(kTabInfo); }

void cClanInfoMePopup::show(int tab) {
    // The layer is checked before the popup is created, so none is built without a place to go.
    if (PopupLayer()) ShowOnPopupLayer(create_func<cClanInfoMePopup>::create(tab), kTag);
}

void cClanInfoMePopup::SetMemberList() {
    // Both pages list the members, so both are rebuilt; either may be null if its creation failed.
    if (m_layer) m_layer->SetMemberList();
    if (m_rewardLayer) m_rewardLayer->SetMemberList();
}

void cClanInfoMePopup::SetClanInfo() {
    if (m_layer) m_layer->SetClanInfo();
}
