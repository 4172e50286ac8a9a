// @file The other clan popup: its clan page, the join rules, the member rows by ranking points and grade.
#include "clan/cClanInfoOtherPopup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanInfoMePopup.h"
#include "clan/cClanInfoRewardLayer.h"
#include "clan/cClanLobby.h"
#include "clan/cClanManager.h"
#include "net/cNet.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cFamilyMessageBox.h"

namespace {

using namespace clanui;

// Shows the page of a clan the player looks up and carries a join from its buttons to the clan
// manager. Building the page fills in the record passed to it and sends a request for the members;
// rows appear only when SetMemberList runs. Rows and their order come from the manager's
// search-member list, which is shared state and not a copy kept here. A press on either join
// button goes through OnCommandJoin, which may put a yes/no box in between, to
// SendFamilyJoinMessage, where the grade rule is applied.
cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

}  // namespace

// --- member row ---

bool cClanInfoOtherItem::init(int rowNumber, int64_t userUID) {
    if (!initWithMultiSceneOfFile(kFile, "List_claninfo")) return false;
    m_rowNumber = rowNumber;
    m_userUID = userUID;
    setCommandTarget(this, &cClanInfoOtherItem::onOtherItemCommand);
    const cFamilyMemberInfo* record = Clans()->getSearchMember(userUID);
    // Without a record the row still succeeds: it keeps the layout's own texts, and its button
    // works from the stored user id.
    if (!record) return true;
    const stFAMILY_MEMBER_INFO& member = *record->getInfo();
    // RPResetDT decides this, not RP: a member with RP 0 and a reset time shows "0", one without a
    // reset time shows "-". SetMemberList splits its groups by the same test, so the two must stay
    // in step.
    const bool ranked = member.RPResetDT > 0;
    const bool medal = AddMedal(this, "<_layer>ranking", ranked ? rowNumber : 0);
    SetVisible(this, "<_text>ranking", !medal);
    SetText(this, "<_text>ranking", ranked ? Grouped(rowNumber) : std::string("-"));
    SetText(this, "<_text>ranking_P", ranked ? Grouped(member.RP) : std::string("-"));
    AddPicture(this, member);
    SetText(this, "<_text>ID", member.nickName());
    SetText(this, "<_text>Rating", Text(cClanManager::getStringMemberGrade(member.MemberGrade)));
    return true;
}

void cClanInfoOtherItem::onOtherItemCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    if (std::strcmp(text, "<btn>list") != 0) return;
    const cFamilyMemberInfo* record = Clans()->getSearchMember(m_userUID);
    cUtil::checkAskFriendInfo(m_userUID, record ? record->getInfo()->DBConnectID : 0);
}

// --- clan page ---

bool cClanInfoOtherLayer::init(const stFAMILY_INFO& clan) {
    if (!initWithMultiSceneOfFile(kFile, "Clan_info")) return false;
    m_clanInfo = clan;
    setCommandTarget(this, &cClanInfoOtherLayer::onInfoOtherCommand);
    ShowClanRecord(this, clan);
    const int joinType = clan.cJoinType;
    SetText(this, "<text>type1", joinType == 0 ? Text("mg11138") : joinType == 1 ? Text("mg11139") : std::string());
    const std::vector<stFAMILY_JOIN_LIMITED_GRADE> grades = JoinGradeRows();
    const int grade = JoinGradeIndex(grades, clan.cJoinGrade);
    // A negative index means no row matches the clan's grade; the test also keeps it from being
    // cast to a huge size_t.
    if (grade >= 0) SetText(this, "<text>rankingTier1", JoinGradeText(grades[static_cast<size_t>(grade)]));
    cClanManager* clans = Clans();
    // All three start hidden and at most one comes back. The level lock is tested before
    // membership, so a player who passes the level but already has a clan sees none of them.
    for (const char* name : {"<btn>join", "<btn>SignUp", "<scene>levellimit"}) SetVisible(this, name, false);
    if (!clans->checkCreateLimitLv())
        SetVisible(this, "<scene>levellimit", true);
    else if (!clans->isFamilyMember())
        SetVisible(this, joinType == 0 ? "<btn>join" : "<btn>SignUp", true);
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_FAM_MEMBER_INFO(clan.FamID);
    return true;
}

CCQ7ScrollLayer* cClanInfoOtherLayer::getList() const { return getControlAsCCQ7ScrollLayer("<scroll>List"); }

void cClanInfoOtherLayer::SetMemberList() {
    CCQ7ScrollLayer* list = getList();
    if (!list) return;
    list->removeAllItems();
    // These hold pointers to the manager's records, so they must not be kept beyond this call.
    std::vector<const stFAMILY_MEMBER_INFO*> ranked, unranked;
    for (cFamilyMemberInfo& member : Clans()->getSearchMemberList())
        (member.getInfo()->RPResetDT > 0 ? ranked : unranked).push_back(member.getInfo());
    // Higher RP first, then the lower grade number: 500 RP with grade 3 precedes 300 RP with grade
    // 1, which precedes 300 RP with grade 2. Full ties have no fixed order, as std::sort is not
    // stable.
    auto order = [](const stFAMILY_MEMBER_INFO* a, const stFAMILY_MEMBER_INFO* b) {
        if (a->RP != b->RP) return a->RP > b->RP;
        return a->MemberGrade < b->MemberGrade;
    };
    std::sort(ranked.begin(), ranked.end(), order);
    std::sort(unranked.begin(), unranked.end(), order);
    // Counts on across both groups and advances only for rows that were made. After three ranked
    // rows the first unranked one gets 4, though it displays "-".
    int number = 1;
    auto addRows = [&](const std::vector<const stFAMILY_MEMBER_INFO*>& group) {
        for (const stFAMILY_MEMBER_INFO* member : group)
            if (cClanInfoOtherItem* row = create_func<cClanInfoOtherItem>::create(number, int64_t{member->userUID})) {
                list->addItem(row);
                ++number;
            }
    };
    addRows(ranked);
    if (!unranked.empty())
        if (CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(kFile, "Line")) {
            SetVisible(line, "<text>join_list", false);
            SetVisible(line, "<text>not_donation", true);
            SetText(line, "<text>not_donation", Text("mg11202"));
            list->addItem(line);
        }
    addRows(unranked);
}

void cClanInfoOtherLayer::OnCommandJoin() {
    if (Clans()->getUserInfo().FamStatus == FM_STATUS_JOIN_REQUEST) {
        // The box may outlive this page, so the callback is tied to m_life.
        cFamilyMessageBox::showYesNo(
            "mg11075", "mg11074", cFamilyMessageBox::kFamilyTag, this,
            m_life.guard([this](gfx::Node* sender, void* command) { onWaitingAnswer(sender, command); }));
        return;
    }
    SendFamilyJoinMessage();
}

void cClanInfoOtherLayer::onWaitingAnswer(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, 0)) return;
    // Closed before the join goes on, because SendFamilyJoinMessage may open the grade box under
    // the same tag.
    cFamilyMessageBox::closeFamilMessageBox();
    if (std::strcmp(name, "<btn>yesBtn") == 0) SendFamilyJoinMessage();
}

void cClanInfoOtherLayer::SendFamilyJoinMessage() {
    cClanManager* clans = Clans();
    // Tests the grade in the record copied when the page was built, not a freshly fetched one.
    if (clans->CanJoinLimitedGrade(m_clanInfo.cJoinGrade)) {
        clans->sendFamilyJoin(FM_JOIN_REQUEST_TYPE_NORMAL, &m_clanInfo);
        return;
    }
    const std::string title = Text(clans->getStringJoinLimitedGrade(m_clanInfo.cJoinGrade).c_str());
    cFamilyMessageBox::showOk("mg11076", title.c_str(), cFamilyMessageBox::kFamilyTag);
}

void cClanInfoOtherLayer::onInfoOtherCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    if (name == "<btn>join" || name == "<btn>SignUp") {
        OnCommandJoin();
    } else if (name == "<btn>ranking") {
        ShowHelpBalloon(this, "<layer>balloon01", "mg11301");
    }
}

// --- popup ---

void cClanInfoOtherPopup::show(const stFAMILY_INFO& clan, int tab) {
    if (clan.MemberCount <= 0) {
        cFamilyMessageBox::showNotice("mg11256");
        if (cClanLobby* lobby = ShownLobby()) lobby->SendRecommandFamList();
        return;
    }
    // The layer is checked first because creating the popup already sends the member request.
    if (PopupLayer()) ShowOnPopupLayer(create_func<cClanInfoOtherPopup>::create(clan, tab), kTag);
}

bool cClanInfoOtherPopup::init(const stFAMILY_INFO& clan, int tab) {
    // Can be null when the page's layout does not load, which is why getFamID falls back to 0 and
    // SetMemberList tests it.
    m_layer = create_func<cClanInfoOtherLayer>::create(clan);
    return initTabs(m_layer, create_func<cClanInfoOtherRewardLayer>::create(clan), tab);
}

int64_t cClanInfoOtherPopup::getFamID() const { return m_layer ? int64_t{m_layer->getClanInfo().FamID} : 0; }

void cClanInfoOtherPopup::SetMemberList() {
    if (m_layer) m_layer->SetMemberList();
    if (m_rewardLayer) m_rewardLayer->SetMemberList();
}
