// @file The clan lobby and its clan list: tabs, sorts, rows, refresh, invitation poll and their commands.
#include "clan/cClanLobby.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanCreatePopup.h"
#include "clan/cClanManager.h"
#include "clan/cClanSearchPopup.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "lobby/cGNBManager.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cFamilyMessageBox.h"

namespace {

using namespace clanui;

// Index under which the client options hold the sort type that the recommendation tab starts with.
constexpr int kClientOptionRecommendSort = 63;
constexpr float kUpdateInterval = 1.0f;
constexpr char kUpdateKey[] = "updateClanListLayer";

// The entries follow the sort types 1 to 3 used when the lists are built: clan ID, member count
// and clan RP here, start time, clan ID and member count for invitations. Reordering either array
// means changing the matching switch too.
const char* const kRecommendSortKeys[3] = {"mg11128", "mg11129", "mg11130"};
const char* const kInviteSortKeys[3] = {"mg11217", "mg11128", "mg11129"};

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }
cNet* Net() { return cSingleton<cNet>::getInstance(); }

/// Sorts by the key of the type, descending unless ascending; an unknown type leaves the order.
template <class T, class Key>
void SortBy(std::vector<T>& rows, bool ascending, Key key) {
    // Descending order swaps the operands instead of negating the result, since std::sort needs
    // equal keys to compare false both ways. The sort is not stable, so rows with equal keys may
    // change places.
    std::sort(rows.begin(), rows.end(), [&](const T& a, const T& b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
}

}  // namespace

// Both stamps are static and so outlive a single list layer: closing and reopening the lobby does
// not shorten the wait of the refresh buttons. Each tab has its own stamp.
int64_t cClanListLayer::s_refreshRecommandTime = 0;
int64_t cClanListLayer::s_refreshInviteTime = 0;

// --- list layer ---

bool cClanListLayer::init() {
    // The layout's build runs init again: that inner call is the base's.
    if (m_building) return cQ7UiLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "Clan_List");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cClanListLayer::onListCommand);
    setTouchEnabled(true);
    static const char* const kTabs[2][3] = {{"<btn>tab_recommend", "<_text>recommend", "<_text>recommend_s"},
                                            {"<btn>tab_invite", "<_text>invite", "<_text>invite_s"}};
    for (const auto& tab : kTabs) {
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl(tab[0]));
        // A missing button or font is skipped, leaving that tab with what the layout gave it.
        if (!button) continue;
        if (CCQ7Font* normal = getControlAsCCQ7Font(tab[1])) button->setNormalText(normal);
        if (CCQ7Font* pressed = getControlAsCCQ7Font(tab[2])) button->setSelectText(pressed);
    }
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int64_t expiry = global ? global->GetOptionGroupValue(OG_FAMILY, OPT_FAMILY_Invite_Exprie_Time) : 0;
    std::string notice = Text("mg11127");
    // The option is in seconds and the text wants days; the integer division drops a partial day.
    // 259200 gives 3 and 100000 gives 1.
    STRINGUTIL::replace(notice, "##DELETETIME##", cUtil::NumToMoney(expiry / 86400, -1, nullptr));
    SetText(this, "<_text>notice", notice);
    SetInviteNewMark(false);
    SetTab(kTabRecommend);
    showDropDown(false);
    updateClanListLayer();
    return true;
}

void cClanListLayer::onEnter() {
    cQ7UiLayer::onEnter();
    // Scheduled on entering and removed on leaving, so the cooldown check and the invitation poll
    // run only while the layer is on stage.
    schedule([this](float dt) { updateClanListLayer(dt); }, kUpdateInterval, kUpdateKey);
}

void cClanListLayer::onExit() {
    unschedule(kUpdateKey);
    cQ7UiLayer::onExit();
}

// A touch reaching the layer closes the sort list. The base sees the touch too, but its answer is
// discarded and false is returned in every case.
bool cClanListLayer::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    showDropDown(false);
    cQ7UiLayer::onTouchBegan(touch, event);
    return false;
}

void cClanListLayer::showDropDown(bool show) { SetVisible(this, "<scene>list_bg", show); }

void cClanListLayer::SetInviteNewMark(bool show) { SetVisible(this, "<_scene>new", show); }

// Switches the tab in a fixed order: reset the controls, set the sort, fill the list, then write
// the count. The tab's own button is disabled so that it reads as selected and cannot be pressed
// again.
void cClanListLayer::SetTab(int tab) {
    m_tab = tab;
    showDropDown(false);
    SetEnabled(this, "<btn>tab_recommend", true);
    SetEnabled(this, "<btn>tab_invite", true);
    SetVisible(this, "<scene>bg_notice", false);
    SetVisible(this, "<btn>sort", true);
    cClanManager* clans = Clans();
    if (tab == kTabInvite) {
        // Forced, so that opening the tab sets the sort without flipping the direction. The
        // direction is shared by both tabs and carries over from the other one.
        SetInviteListSort(1, true);
        SetClanInviteList();
        SetEnabled(this, "<btn>tab_invite", false);
        const bool empty = clans->getFamilyRecvInviteList().empty();
        SetVisible(this, "<scene>bg_notice", empty);
        SetVisible(this, "<btn>sort", !empty);
        // The expiry time is recorded before the bubble is refreshed and before the bars are
        // updated at the end of the method.
        clans->RecordLastInviteExpireTime();
        clans->RefreshFamilyInviteBubble();
    } else {
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        // The recommendation tab starts with the stored sort type. Without the data tables it is
        // 0, which leaves the clans in the manager's order.
        SetRecommandListSort(tables ? static_cast<int>(tables->getClientOption(kClientOptionRecommendSort)) : 0, true);
        SetClanRecommandList();
        SetEnabled(this, "<btn>tab_recommend", false);
        // Starts the poll interval anew, so opening this tab does not itself cause an invitation
        // request on the next update.
        m_lastInvitePollTime = ServerTimeNow();
    }
    // The count must follow the list build, which is where the number for each tab is worked out.
    updateCountText();
    updateClanListLayer();
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
}

void cClanListLayer::showSortTexts(int type, const char* const keys[3]) { ShowSortTexts(this, type, m_ascending, keys); }

void cClanListLayer::SetRecommandListSort(int type, bool force) {
    // Choosing the current type again flips the direction, while another type keeps it. From type
    // 2 descending, choosing 2 gives 2 ascending, and choosing 3 then gives 3 ascending. The
    // caller rebuilds the list afterwards.
    if (type == m_recommendSort && !force) m_ascending = !m_ascending;
    m_recommendSort = type;
    showSortTexts(type, kRecommendSortKeys);
}

void cClanListLayer::SetInviteListSort(int type, bool force) {
    // The same rule as for recommendations, on the same direction flag but with a type of its own.
    if (type == m_inviteSort && !force) m_ascending = !m_ascending;
    m_inviteSort = type;
    showSortTexts(type, kInviteSortKeys);
}

// Creates a row whose buttons report to onListCommand of this layer. The handler learns which clan
// is meant from the user value of the sender, so the caller must store the clan ID on each button.
// Returns null if the scene cannot be created.
CCQ7UILayerEx* cClanListLayer::makeRow(const char* scene) {
    CCQ7UILayerEx* row = CCQ7UILayerEx::simpleUI(kFile, scene);
    if (row) row->setCommandTarget(this, [this](gfx::Node* sender, void* command) { onListCommand(sender, command); });
    return row;
}

void cClanListLayer::SetClanRecommandList() {
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>List");
    if (scroll) scroll->removeAllItems();
    // This is a reference to the manager's own list, so the sort below reorders it in place. Type
    // 0 therefore keeps whatever order an earlier sort left there.
    std::vector<stFAMILY_INFO>& clans = Clans()->getRecommandFamilyListRef();
    switch (m_recommendSort) {
        case 1: SortBy(clans, m_ascending, [](const stFAMILY_INFO& c) { return int64_t{c.FamID}; }); break;
        case 2: SortBy(clans, m_ascending, [](const stFAMILY_INFO& c) { return int32_t{c.MemberCount}; }); break;
        case 3: SortBy(clans, m_ascending, [](const stFAMILY_INFO& c) { return int64_t{c.Family_RP}; }); break;
        default: break;
    }
    m_recommendCount = 0;
    for (const stFAMILY_INFO& clan : clans) {
        // Clans without members are neither shown nor counted. The count is raised before the row
        // is created, so it does not depend on the layout.
        if (clan.MemberCount <= 0) continue;
        ++m_recommendCount;
        CCQ7UILayerEx* row = makeRow("List_recommend");
        if (!row) continue;
        SetValue(row, "<btn>bg", clan.FamID);
        AddEmblem(row, "<layer>clan", clan.FamID, clan.EmblemInfo);
        SetText(row, "<text>member", Members(clan.MemberCount, clan.MaxMemberCount));
        SetText(row, "<text>ranking_P", cUtil::NumToMoney(clan.Family_RP, -1, nullptr));
        // The icon is placed relative to the score, so this must come after the score text is set.
        if (auto* score = dynamic_cast<CCQ7FontEx*>(row->getControl("<text>ranking_P")))
            cUtil::repostionWithFontEx(row, score, "<scene>icon_Ranking", cUtil::SCENEREPOSION_RIGHT);
        // The size of the name field is passed along with it, as the name is a fixed-size array in
        // the record.
        SetText(row, "<text>num_clan", Name(clan.FamName, sizeof clan.FamName));
        if (scroll) scroll->addItem(row);
    }
}

void cClanListLayer::SetClanInviteList() {
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>List");
    if (scroll) scroll->removeAllItems();
    m_shownInvites.clear();
    // The invitations are copied out of the manager's container, so sorting and removing here
    // leave the original untouched.
    for (const auto& entry : Clans()->getFamilyRecvInviteList()) m_shownInvites.push_back(entry.second);
    switch (m_inviteSort) {
        case 1:
            SortBy(m_shownInvites, m_ascending, [](const stFamInviteInfo& i) { return int64_t{i.StartDateTime}; });
            break;
        case 2: SortBy(m_shownInvites, m_ascending, [](const stFamInviteInfo& i) { return int64_t{i.FamID}; }); break;
        case 3:
            SortBy(m_shownInvites, m_ascending, [](const stFamInviteInfo& i) { return int32_t{i.MemberCount}; });
            break;
        default: break;
    }
    // Invitations of clans without members are dropped before counting, so the count matches the
    // entries the loop below goes through.
    m_shownInvites.erase(std::remove_if(m_shownInvites.begin(), m_shownInvites.end(),
                                        [](const stFamInviteInfo& i) { return i.MemberCount <= 0; }),
                         m_shownInvites.end());
    m_inviteCount = static_cast<int>(m_shownInvites.size());
    // One time is taken for the whole list, so all rows measure their age from the same moment.
    const int64_t now = ServerTimeNow();
    for (const stFamInviteInfo& invite : m_shownInvites) {
        CCQ7UILayerEx* row = makeRow("List_invite");
        if (!row) continue;
        // Each of the three buttons needs the clan ID, because the handler reads it from the
        // button that was pressed.
        for (const char* button : {"<btn>list", "<btn>del", "<btn>accept"}) SetValue(row, button, invite.FamID);
        AddEmblem(row, "<_layer>clan", invite.FamID, invite.FamEmblem);
        SetText(row, "<_text>member", Members(invite.MemberCount, invite.MaxMemberCount));
        SetText(row, "<_text>num_clan", Name(invite.FamName, sizeof invite.FamName));
        // A start time ahead of the server clock would give a negative age; it is raised to 0.
        // Start 1000 at time 990 yields 0, at time 1060 it yields 60.
        const int64_t since = std::max<int64_t>(0, SecondsSince(int64_t{invite.StartDateTime}, now));
        SetText(row, "<_text>time", cClanManager::timeLeftText("mgi11022", since));
        if (scroll) scroll->addItem(row);
    }
}

void cClanListLayer::updateCountText() {
    // Both counts are kept from the last build of each list, so the text can be rewritten without
    // building the list again.
    const int count = m_tab == kTabInvite ? m_inviteCount : m_recommendCount;
    SetText(this, "<text>num_clan", cUtil::NumToMoney(count, -1, nullptr));
}

// Runs every second and after a refresh or tab change. It enables the refresh button once more
// than kRefreshSeconds have passed since the tab's stamp; at exactly that age the button is still
// disabled.
void cClanListLayer::updateClanListLayer(float) {
    const int64_t now = ServerTimeNow();
    if (m_tab == kTabInvite) {
        SetEnabled(this, "<btn>refresh", SecondsSince(s_refreshInviteTime, now) > kRefreshSeconds);
        return;
    }
    SetEnabled(this, "<btn>refresh", SecondsSince(s_refreshRecommandTime, now) > kRefreshSeconds);
    // The recommendation tab also polls for invitations; the invitation tab has returned above and
    // relies on its refresh button. Clan members send no request, but the time is stamped for them
    // too, so the check waits a full interval again.
    if (SecondsSince(m_lastInvitePollTime, now) > kRefreshSeconds) {
        if (!Clans()->isFamilyMember())
            if (cNet* net = Net()) net->SendCS_FAMILY_INVITE_OFFER_LIST();
        m_lastInvitePollTime = now;
    }
}

void cClanListLayer::onListCommand(gfx::Node* sender, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    cClanManager* clans = Clans();
    // The clan ID that the row builders stored on the button. Commands without a sender get 0.
    const int64_t famID = sender ? sender->getUserValue() : 0;
    if (name == "<btn>Search") {
        cClanSearchPopup::show();
    } else if (name == "<btn>tab_recommend") {
        SetTab(kTabRecommend);
    } else if (name == "<btn>tab_invite") {
        SetTab(kTabInvite);
    } else if (name == "<btn>sort") {
        gfx::Node* box = getControl("<scene>list_bg");
        // The sort button toggles the list: it opens when hidden and closes when visible.
        showDropDown(box && !box->isVisible());
    } else if (name.compare(0, 11, "<_btn>list0") == 0 && name.size() == 12 && name[11] >= '1' && name[11] <= '3') {
        // The condition above admits exactly twelve characters ending in 1 to 3, so "<_btn>list02"
        // gives type 2.
        const int type = name[11] - '0';
        showDropDown(false);
        if (m_tab == kTabInvite) {
            // The type and direction must be set before the list is built, since the build reads
            // both. Not forcing here is what lets a second choice of the same type reverse the
            // order.
            SetInviteListSort(type, false);
            SetClanInviteList();
        } else {
            SetRecommandListSort(type, false);
            SetClanRecommandList();
        }
        updateCountText();
    } else if (name == "<btn>refresh") {
        if (m_tab == kTabInvite) {
            // Stamped before the update at the end of this branch, so the button is disabled at
            // once instead of on the next tick.
            s_refreshInviteTime = ServerTimeNow();
            if (cNet* net = Net()) net->SendCS_FAMILY_INVITE_OFFER_LIST();
        } else {
            s_refreshRecommandTime = ServerTimeNow();
            // Goes through the lobby rather than straight to the network, because the lobby also
            // notes that it is waiting for the recommendations.
            if (cClanLobby* lobby = ShownLobby()) lobby->SendRecommandFamList();
        }
        updateClanListLayer();
    } else if (name == "<btn>bg" || name == "<btn>list") {
        showDropDown(false);
        if (cNet* net = Net()) net->SendCS_FAM_INFO(famID, eFAM_INFO_REQUEST_TYPE_POPUP);
    } else if (name == "<btn>del") {
        showDropDown(false);
        const auto& invites = clans->getFamilyRecvInviteList();
        auto found = invites.find(famID);
        // The invitation may have left the manager's list since the row was built; the press is
        // then ignored.
        if (found == invites.end()) return;
        // The box is answered later, when the sender of this command is gone, so the clan ID is
        // kept in a member for onRefusalCommand.
        m_refusalFamID = famID;
        std::string body = Text("mg11068");
        STRINGUTIL::replace(body, "##CLANNAME##", Name(found->second.FamName, sizeof found->second.FamName));
        cFamilyMessageBox::showYesNo(
            body.c_str(), "mg11067", cFamilyMessageBox::kFamilyTag, this,
            m_life.guard([this](gfx::Node* node, void* data) { onRefusalCommand(node, data); }));
    } else if (name == "<btn>accept") {
        showDropDown(false);
        const auto& invites = clans->getFamilyRecvInviteList();
        auto found = invites.find(famID);
        if (found == invites.end()) return;
        // A copy is passed on, so the record stays intact even if the call changes the manager's
        // invitation list.
        const stFamInviteInfo invite = found->second;
        clans->sendFamilyJoinForInvite(FM_JOIN_REQUEST_TYPE_INVITE, &invite);
    }
}

void cClanListLayer::onRefusalCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, 0)) return;
    // Only a yes sends the refusal, using the ID stored when the box was opened. The box is closed
    // after either answer.
    if (std::strcmp(name, "<btn>yesBtn") == 0)
        if (cNet* net = Net()) net->SendCS_FAMILY_INVITE_REFUSAL(m_refusalFamID);
    cFamilyMessageBox::closeFamilMessageBox();
}

// --- lobby ---

bool cClanLobby::init() {
    // Loading the layout calls init again; the flag sends that inner call to the base, where it
    // would otherwise recurse.
    if (m_building) return cQ7UiLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "Clan_Lobby");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cClanLobby::onLobbyCommand);
    // The list fills itself during creation, before the requests below are sent, so its first rows
    // come from what the manager already holds.
    m_listLayer = create_func<cClanListLayer>::create();
    if (m_listLayer) {
        // If the layout has no host for the list, the lobby itself becomes its parent.
        gfx::Node* host = getControl("<layer>Clan_List");
        (host ? host : this)->addChild(m_listLayer);
    }
    buildClanLobby();
    SendRecommandFamList();
    if (cNet* net = Net()) net->SendCS_FAMILY_INVITE_OFFER_LIST();
    updateItemSupportStatus();
    return true;
}

void cClanLobby::SendRecommandFamList() {
    // Raised before the search is sent, so the flag is already set whenever the answer comes.
    m_waitRecommendList = true;
    Clans()->sendFamilySearch("", 0, FAM_SEARCH_TYPE_RECOMMEND, 0, 0, 0, 0, true, false);
}

void cClanLobby::buildClanLobby() {
    // The create button and the lock are opposites: exactly one of them is meant to be visible at
    // a time. The lock text is filled in either case.
    const bool canCreate = Clans()->checkCreateLimitLv();
    SetVisible(this, "<btn>make_clan", canCreate);
    SetVisible(this, "<scene>Lock_clan", !canCreate);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int64_t level = global ? global->GetOptionGroupValue(OG_FAMILY, OPT_FAMILY_CreateLimitLv) : 0;
    std::string lock = Text("mg11122");
    STRINGUTIL::replace(lock, "##CLANOPENLV##", std::to_string(level));
    SetText(this, "<_text>Lock_clan", lock);
}

void cClanLobby::updateItemSupportStatus() {
    const FAMILY_ITEM_SUPPORT_INFO request = Clans()->getItemSupportInfo();
    // The reward button depends on the held count alone, while the icons depend on the item type.
    // A type that is neither of the two below hides both the item and the card controls.
    SetVisible(this, "<btn>request_reward", request.HoldCount > 0);
    const bool accessory = request.ItemType == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM;
    const bool card = request.ItemType == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER;
    SetVisible(this, "<_scene>Item", accessory);
    SetVisible(this, "<_layer>item", accessory);
    SetVisible(this, "<_scene>Card", card);
    SetVisible(this, "<_layer>card", card);
}

void cClanLobby::onLobbyCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, 0)) return;
    const std::string name = text;
    cClanManager* clans = Clans();
    if (name == "<btn>make_clan") {
        // A true result lets the player go on: a clan member is taken to the clan home, anyone
        // else gets the create popup. Otherwise a box tells how long the wait still lasts.
        if (clans->checkReJoinLimitTime()) {
            if (clans->isFamilyMember()) {
                if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
                    scenes->ChangeScene(SCENE_CLANHOME, false);
            } else {
                cClanCreatePopup::show();
            }
            return;
        }
        // The time left of the leave penalty (the whole penalty only right after leaving).
        const std::string body = cClanManager::timeLeftText("mg11066", clans->getReJoinLimitTimeLeft());
        cFamilyMessageBox::showOk(body.c_str(), "mg11065", cFamilyMessageBox::kFamilyTag);
    } else if (name == "<btn>request_reward") {
        // The support data is read again at the press, so the request carries the current ID, type
        // and index rather than those from when the button was shown.
        const FAMILY_ITEM_SUPPORT_INFO request = clans->getItemSupportInfo();
        if (cNet* net = Net())
            net->SendCS_ASK_FAM_ITEM_SUPPORT_RECEIVE(request.SupportID, request.ItemType, request.ItemIndex, 0);
    }
}
