// @file The advanced clan search popup.
#include "clan/cClanAdvancedSearchPopup.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "rules/TarnelItemManager.h"
#include "ui/CCQ7Sprite.h"

namespace {

using namespace clanui;

// Runs the form in which the player sets up an advanced clan search. initAdvancedSearch() loads
// the layout, copies the join-grade rows and draws the controls from the member values. From then
// on onAdvancedSearchCommand() receives the button names: a stepper or check box changes one
// member and calls the matching update method, which redraws from that member. Saving hands the
// members to cClanManager::sendFamilySearch() and closes the popup, while the close button sends
// nothing.
cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// Without a cGlobal the maximum is 0, so the plus button is hidden and no step passes the range
// check: the count stays at its initial 1.
int MaxMemberCount() {
    cGlobal* global = Global();
    return global ? static_cast<int>(global->GetOptionGroupValue(OG_FAMILY, OPT_FAMILY_MaxMemberCount)) : 0;
}

}  // namespace

// When the full init fails, a second, fresh object gets the plain layer init, so nothing
// half-loaded is reused. That fallback has no command handler and no join-grade rows.
cClanAdvancedSearchPopup* cClanAdvancedSearchPopup::node() {
    if (cClanAdvancedSearchPopup* popup = init_autorelease(
            new (std::nothrow) cClanAdvancedSearchPopup(), [](cClanAdvancedSearchPopup* p) { return p->initAdvancedSearch(); }))
        return popup;
    return init_autorelease(new (std::nothrow) cClanAdvancedSearchPopup(),
                            [](cClanAdvancedSearchPopup* p) { return p->CCQ7Layer::init(); });
}

bool cClanAdvancedSearchPopup::initAdvancedSearch() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "advanced_search", true, 1)) return false;
    setCommandTarget(this, &cClanAdvancedSearchPopup::onAdvancedSearchCommand);
    m_joinGradeRows = JoinGradeRows();
    // The default grade 1 need not be in the table, so the first displayed row replaces it; an
    // empty table leaves it at 1.
    if (!m_joinGradeRows.empty()) m_joinGrade = m_joinGradeRows.front().nGrade;
    updateRanking();
    updateMembers();
    updateJoinType();
    updateJoinGrade();
    return true;
}

void cClanAdvancedSearchPopup::updateRanking() {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", GetRankingValue());
    SetText(this, "<text>txt_ranking", text);
    // The buttons vanish at the bounds: step 0 shows 1% without minus, step 10 shows 100% without
    // plus.
    SetVisible(this, "<btn>minus", m_rankingStep >= 1);
    SetVisible(this, "<btn>plus", m_rankingStep < kMaxRankingStep);
}

void cClanAdvancedSearchPopup::updateMembers() {
    SetText(this, "<text>txt_members", cUtil::NumToMoney(m_memberCount, -1, nullptr));
    SetVisible(this, "<btn>minus_1", m_memberCount > 1);
    SetVisible(this, "<btn>plus_1", m_memberCount < MaxMemberCount());
}

void cClanAdvancedSearchPopup::updateJoinType() {
    SetVisible(this, "<_scene>check1", m_joinType == 1);
    SetVisible(this, "<_scene>check2", m_joinType == 2);
    SetVisible(this, "<_scene>check3", m_onlyCanJoin);
}

int cClanAdvancedSearchPopup::joinGradeIndex() const { return JoinGradeIndex(m_joinGradeRows, m_joinGrade); }

void cClanAdvancedSearchPopup::updateJoinGrade() { ShowJoinGrade(this, m_joinGradeRows, m_joinGrade, "<btn>Left", "<btn>right"); }

void cClanAdvancedSearchPopup::onAdvancedSearchCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text) return;
    const std::string name = text;
    const bool closing = name == "<btn>save" || name == "<btn>close";
    // Steppers and check boxes pass a delay of 0, so quick repeated presses all count.
    if (!Prologue(text, closing ? kCommandDelay : 0)) return;
    if (name == "<btn>minus" || name == "<btn>plus") {
        const int step = m_rankingStep + (name == "<btn>plus" ? 1 : -1);
        if (step >= 0 && step <= kMaxRankingStep) m_rankingStep = step;
        updateRanking();
    } else if (name == "<btn>minus_1" || name == "<btn>plus_1") {
        const int count = m_memberCount + (name == "<btn>plus_1" ? 1 : -1);
        if (count > 0 && count <= MaxMemberCount()) m_memberCount = count;
        updateMembers();
    } else if (name == "<btn>bg_check1" || name == "<btn>bg_check2") {
        const int type = name == "<btn>bg_check1" ? 1 : 2;
        // Pressing the checked box again goes back to 0 and clears both marks; pressing the other
        // one switches, for example from 1 to 2.
        m_joinType = m_joinType == type ? 0 : type;
        updateJoinType();
    } else if (name == "<btn>Left" || name == "<btn>right") {
        const int index = joinGradeIndex();
        const int next = index + (name == "<btn>right" ? 1 : -1);
        // The index needs its own test: from -1, a step to the right would give 0 and pass the
        // range check on next.
        if (index >= 0 && next >= 0 && next < static_cast<int>(m_joinGradeRows.size()))
            m_joinGrade = m_joinGradeRows[static_cast<size_t>(next)].nGrade;
        updateJoinGrade();
    } else if (name == "<btn>bg_check3") {
        m_onlyCanJoin = !m_onlyCanJoin;
        updateJoinType();
    } else if (name == "<btn>save") {
        cSingleton<cClanManager>::sharedClass()->sendFamilySearch("", 0, FAM_SEARCH_TYPE_RANDOM, m_memberCount,
                                                                 GetRankingValue(), m_joinType, m_joinGrade, false,
                                                                 m_onlyCanJoin);
        closePopup();
    } else if (name == "<btn>close") {
        closePopup();
    }
}
