// @file The clan creation popup: inputs and their checks, join type and grade, price, emblem and the creation.
#include "clan/cClanCreatePopup.h"

#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanManager.h"
#include "clan/cClanSelectEmblemPopup.h"
#include "data/cDataFileManager.h"
#include "net/cNet.h"

namespace {

using namespace clanui;

// Collects a clan's name, introduction, join rules and emblem and sends the request to create it.
// buildEditPopup sets the starting values; after that a button command or the end of a text input
// changes a stored value and redraws what depends on it. Both the create button's visibility and
// commandCreate test the stored name and introduction, not the text fields, so a change to either
// must be followed by SetCreateButton.
cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

}  // namespace

void cClanCreatePopup::show() {
    // Tests the layer first, so no popup is created that has nowhere to go.
    if (PopupLayer()) ShowOnPopupLayer(create_func<cClanCreatePopup>::create(), kTag);
}

void cClanCreatePopup::buildEditPopup() {
    setCommandTarget(this, &cClanCreatePopup::onCreateCommand);
    // Hides controls of the layout that are not used here; onCreateCommand has no branch for
    // edit_name or save.
    for (const char* name : {"<text>txt_box1_d", "<scene>txt_box1_d", "<text>txt_box2_d", "<scene>txt_box2_d",
                             "<btn>edit_name", "<btn>save", "<scene>save_D"})
        SetVisible(this, name, false);
    layInputs({"<text>txt_box1", "mg11134", Text("mg11134"), ""}, {"<text>txt_box2", "mg11136", Text("mg11136"), ""},
              [this]() { TextFieldDetachWithIME_name(); }, [this]() { TextFieldDetachWithIME_desc(); });
    SetJoinType(FM_JOIN_TYPE_AUTO);
    // Without grade rows the member keeps its value, and the arrows then do nothing.
    if (!m_joinGradeRows.empty()) m_joinGrade = m_joinGradeRows.front().nGrade;
    SetJoinGrade(m_joinGrade);
    BuildCreateButton();
    SetCreateButton();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // Stays in use when the emblem table is absent or empty; otherwise its first row is the
    // starting emblem.
    stEMBLEM_INFO emblem{1, 1, 1, 0};
    if (tables && !tables->GetFamilyEmblemListData().empty()) {
        const stFAMILY_EMBLEM_LIST_DATA& row = tables->GetFamilyEmblemListData().front();
        emblem = stEMBLEM_INFO{static_cast<int16_t>(row.icon), static_cast<int16_t>(row.BG),
                               static_cast<int16_t>(row.frame), static_cast<int16_t>(row.color)};
    }
    SetEmblemInfo(emblem);
}

void cClanCreatePopup::BuildCreateButton() {
    const int currency = static_cast<int>(FamilyOption(OPT_FAMILY_CreateCurrencyType));
    ShowCurrency(this, currency);
    ShowPrice(this, currency, FamilyOption(OPT_FAMILY_CreateCurrencyValue));
}

void cClanCreatePopup::SetCreateButton() {
    // The size counts bytes, so this asks for at least two bytes, not two characters.
    SetVisible(this, "<btn>create", !m_clanIntroduce.empty() && m_clanName.size() > 1);
}

void cClanCreatePopup::TextFieldDetachWithIME_name() {
    const std::string typed = m_nameField ? m_nameField->getContext() : std::string();
    // A missing field counts as empty text. The check gets m_clanName to write to, so the button
    // is updated after it.
    const NameCheck verdict = CheckClanName(typed, false, &m_clanName);
    ShowNameRefusal(verdict);
    SetCreateButton();
}

void cClanCreatePopup::TextFieldDetachWithIME_desc() {
    const std::string typed = m_introField ? m_introField->getContext() : std::string();
    // A refused text clears the stored introduction, which also hides the create button again.
    m_clanIntroduce = RefuseBadWord(typed) ? std::string() : typed;
    SetCreateButton();
}

void cClanCreatePopup::SetJoinType(int type) {
    m_joinType = type;
    ShowJoinType(this, type);
}

void cClanCreatePopup::SetJoinGrade(int grade) {
    m_joinGrade = grade;
    ShowJoinGrade(this, m_joinGradeRows, grade, "<btn>left", "<btn>right");
}

void cClanCreatePopup::SetEmblemInfo(const stEMBLEM_INFO& emblem) {
    m_emblem = emblem;
    AddEmblem(this, "<layer>emblem", 1, emblem);
}

void cClanCreatePopup::commandCreate() {
    // Only what the create button allows: an accepted name and introduction.
    if (m_clanIntroduce.empty() || m_clanName.size() <= 1) return;
    if (!Clans()->checkCreateLimitLv()) return;
    // Price and currency are read again at the press, and a price of 0 or less skips the currency
    // check.
    const int64_t cost = FamilyOption(OPT_FAMILY_CreateCurrencyValue);
    const int currency = static_cast<int>(FamilyOption(OPT_FAMILY_CreateCurrencyType));
    if (cost > 0 && !cUtil::checkCurrency(currency, cost)) return;
    if (cNet* net = cSingleton<cNet>::getInstance())
        net->SendCS_FAM_CREATE(m_clanName, m_clanIntroduce, m_emblem, m_playTime, m_joinType, m_joinGrade);
}

void cClanCreatePopup::onCreateCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    if (name == "<btn>create") {
        commandCreate();
    } else if (name == "<btn>bg_check1" || name == "<btn>bg_check2") {
        SetJoinType(name == "<btn>bg_check1" ? FM_JOIN_TYPE_AUTO : FM_JOIN_TYPE_MANUAL);
    } else if (name == "<btn>left" || name == "<btn>right") {
        const int index = JoinGradeIndex(m_joinGradeRows, m_joinGrade);
        const int next = index + (name == "<btn>right" ? 1 : -1);
        // The arrows stop at the ends: with three rows, right from index 2 gives 3 and changes
        // nothing. The index is tested too, because -1 plus 1 would otherwise pass as row 0.
        if (index >= 0 && next >= 0 && next < static_cast<int>(m_joinGradeRows.size()))
            SetJoinGrade(m_joinGradeRows[static_cast<size_t>(next)].nGrade);
    } else if (name == "<btn>edit_emblem") {
        cClanSelectEmblemPopup::show(this, cClanSelectEmblemPopup::kStartFromCreate);
    } else if (name == "<btn>help") {
        ShowHelpBalloon(this, "<layer>balloon", "mg11258");
    } else if (name == "<btn>close") {
        closePopup();
    }
}
