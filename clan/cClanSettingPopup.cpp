// @file The clan settings popup: edits, their checks, save enabling, costs and the split save requests.
#include "clan/cClanSettingPopup.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanManager.h"
#include "clan/cClanSelectEmblemPopup.h"
#include "net/cNet.h"

namespace {

using namespace clanui;

// Fills the clan settings popup and turns its edits into requests. buildEditPopup copies the clan
// record twice: one copy stays as built, the other takes what the input fields, join buttons and
// emblem choice change. After an edit SetSaveButton compares the two, recomputes the price and
// picks the free or the paid button. commandSave reads the clan record again and sends just the
// parts that differ from it. A refused text is held as an empty string in the edited copy, and the
// later checks treat empty as no change.
cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

std::string NameOf(const stFAMILY_INFO& clan) { return Name(clan.FamName, sizeof clan.FamName); }
std::string IntroduceOf(const stFAMILY_INFO& clan) { return Name(clan.Introduce, sizeof clan.Introduce); }

/// Writes the text into the NUL-padded field, cut to the field's size less its terminator.
template <size_t N>
void Store(char (&field)[N], const std::string& text) {
    // Clearing the whole field first removes the tail of a longer earlier text. A 10-byte text in
    // a char[8] field keeps 7 bytes and the final NUL.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

bool SameEmblem(const stEMBLEM_INFO& a, const stEMBLEM_INFO& b) {
    return a.Mark == b.Mark && a.BackGround == b.BackGround && a.Frame == b.Frame && a.ColorIndex == b.ColorIndex;
}

}  // namespace

void cClanSettingPopup::show() {
    if (PopupLayer()) ShowOnPopupLayer(create_func<cClanSettingPopup>::create(), kTag);
}

void cClanSettingPopup::buildEditPopup() {
    setCommandTarget(this, &cClanSettingPopup::onSettingCommand);
    for (const char* name : {"<text>txt_box1", "<scene>txt_box1", "<text>txt_box2", "<scene>txt_box2",
                             "<layer>clan_icon"})
        SetVisible(this, name, false);
    SetText(this, "<text>title", Text("mg11275"));
    // The prices must be read before SetEmblemInfo below, because it already calls SetSaveButton,
    // which adds them up.
    m_renameCost = FamilyOption(OPT_FAMILY_RenameCurrencyValue);
    m_emblemCost = FamilyOption(OPT_FAMILY_ReEmblemCurrencyValue);
    m_costCurrency = static_cast<int>(FamilyOption(OPT_FAMILY_ReEmblemCurrencyType));
    const bool costed = m_renameCost > 0 || m_emblemCost > 0;
    if (costed) {
        SetText(this, "<_text>create", Text("mg11150"));
        SetText(this, "<_text>create_d", Text("mg11150"));
    }
    // Both copies start equal, so the popup opens with nothing to save and a total of 0.
    m_initialInfo = m_editedInfo = Clans()->getFamilyInfo();
    const std::string name = NameOf(m_initialInfo), introduce = IntroduceOf(m_initialInfo);
    layInputs({"<text>txt_box1_d", "mgi11027", name, name}, {"<text>txt_box2_d", "mgi11028", introduce, introduce},
              [this]() { onFieldDetached(m_nameField); }, [this]() { onFieldDetached(m_introField); });
    SetJoinType(m_initialInfo.cJoinType);
    SetJoinGrade(m_initialInfo.cJoinGrade);
    SetEmblemInfo(m_initialInfo.EmblemInfo);
    if (costed) ShowCurrency(this, m_costCurrency);
    SetSaveButton();
}

void cClanSettingPopup::TextFieldDetachWithIME() {
    onFieldDetached(m_nameField);
    onFieldDetached(m_introField);
}

void cClanSettingPopup::onFieldDetached(CTextField* field) {
    // TextFieldDetachWithIME passes both fields without checking them, so a null one ends here.
    if (!field) return;
    const std::string typed = field->getContext();
    if (field == m_nameField) {
        if (typed.empty()) {
            // Clearing the field counts as cancelling the edit: the built name goes back into both
            // the record and the visible field.
            const std::string initial = NameOf(m_initialInfo);
            Store(m_editedInfo.FamName, initial);
            field->setTitle(initial.c_str());
        } else {
            std::string name;
            const NameCheck verdict = CheckClanName(typed, true, &name);
            ShowNameRefusal(verdict);
            // On a refusal this stores the emptied name, which isNewName rejects because it needs
            // at least two characters.
            Store(m_editedInfo.FamName, name);
        }
    } else if (field == m_introField) {
        if (typed.empty()) {
            const std::string initial = IntroduceOf(m_initialInfo);
            Store(m_editedInfo.Introduce, initial);
            field->setTitle(initial.c_str());
        } else {
            // A refused introduction becomes empty, and checkEnableSaveButton does not count an
            // empty introduction as a change.
            Store(m_editedInfo.Introduce, RefuseBadWord(typed) ? std::string() : typed);
        }
    }
    SetSaveButton();
}

void cClanSettingPopup::SetJoinType(int type) {
    // Does not refresh the save buttons, nor does SetJoinGrade, so a caller reacting to a click
    // must call SetSaveButton afterwards.
    m_editedInfo.cJoinType = static_cast<uint8_t>(type);
    ShowJoinType(this, type);
}

void cClanSettingPopup::SetJoinGrade(int grade) {
    m_editedInfo.cJoinGrade = static_cast<uint8_t>(grade);
    ShowJoinGrade(this, m_joinGradeRows, grade, "<btn>left", "<btn>right");
}

void cClanSettingPopup::stepJoinGrade(int step) {
    if (m_joinGradeRows.empty()) return;
    // A stored grade outside the table is first brought into the range of its first and last rows.
    const int first = m_joinGradeRows.front().nGrade, last = m_joinGradeRows.back().nGrade;
    // std::clamp needs its lower bound first, hence the min and max. With rows 1, 3, 5 and a
    // stored 9, the grade becomes 5, and a step of -1 then selects 3.
    const int grade = std::clamp<int>(m_editedInfo.cJoinGrade, std::min(first, last), std::max(first, last));
    int index = JoinGradeIndex(m_joinGradeRows, grade);
    if (index < 0) {
        // Missing from the table: the neighbouring row in the direction of the step.
        for (size_t i = 0; i < m_joinGradeRows.size(); ++i) {
            const int type = m_joinGradeRows[i].nGrade;
            // With rows 1, 3, 5 and grade 4, a step up selects 5 and a step down selects 3. This
            // relies on rows in ascending order.
            if (step > 0 ? type > grade : type < grade) {
                index = static_cast<int>(i);
                // Upwards the first larger row is the nearest, so the search stops; downwards it
                // runs on, so the last smaller row wins.
                if (step > 0) break;
            }
        }
        if (index >= 0) SetJoinGrade(m_joinGradeRows[static_cast<size_t>(index)].nGrade);
        return;
    }
    const int next = index + step;
    // Stepping past either end does nothing; the grades do not wrap around.
    if (next >= 0 && next < static_cast<int>(m_joinGradeRows.size()))
        SetJoinGrade(m_joinGradeRows[static_cast<size_t>(next)].nGrade);
}

void cClanSettingPopup::SetEmblemInfo(const stEMBLEM_INFO& emblem) {
    m_editedInfo.EmblemInfo = emblem;
    AddEmblem(this, "<layer>emblem", m_initialInfo.FamID, emblem);
    SetSaveButton();
}

bool cClanSettingPopup::isNewName(const stFAMILY_INFO& clan) const {
    const std::string name = NameOf(m_editedInfo);
    // The clan is a parameter because the price compares with the copy taken at build, while
    // commandSave compares with the current record.
    return name != NameOf(clan) && Utf8Length(name) > 1;
}

bool cClanSettingPopup::checkEnableSaveButton() const {
    if (!SameEmblem(m_editedInfo.EmblemInfo, m_initialInfo.EmblemInfo) ||
        m_editedInfo.cJoinType != m_initialInfo.cJoinType || m_editedInfo.cJoinGrade != m_initialInfo.cJoinGrade)
        return true;
    if (isNewName(m_initialInfo)) return true;
    const std::string introduce = IntroduceOf(m_editedInfo);
    return introduce != IntroduceOf(m_initialInfo) && !introduce.empty();
}

void cClanSettingPopup::SetSaveButton() {
    // Hides both pairs first, since an edit can move the popup from the free look to the paid one
    // or back.
    for (const char* name : {"<btn>save", "<scene>save_D", "<btn>create", "<scene>create_D"})
        SetVisible(this, name, false);
    const bool enabled = checkEnableSaveButton();
    // Rebuilt from zero on each call, so undoing an edit also drops its price. With a rename at
    // 100 and an emblem at 50, changing both gives 150 and restoring the old name leaves 50.
    m_totalCost = 0;
    if (m_renameCost > 0 || m_emblemCost > 0) {
        // A refused (emptied) name is no rename: it is neither sent nor paid for.
        if (isNewName(m_initialInfo)) m_totalCost += m_renameCost;
        if (!SameEmblem(m_editedInfo.EmblemInfo, m_initialInfo.EmblemInfo)) m_totalCost += m_emblemCost;
        ShowPrice(this, m_costCurrency, m_totalCost);
    }
    if (m_totalCost > 0) {
        SetVisible(this, "<btn>create", enabled);
        SetVisible(this, "<scene>create_D", true);
    } else {
        SetVisible(this, "<btn>save", enabled);
        SetVisible(this, "<scene>save_D", true);
    }
}

void cClanSettingPopup::commandSave() {
    // Without enough currency nothing is sent and the popup stays open with its edits.
    if (m_totalCost > 0 && !cUtil::checkCurrency(m_costCurrency, m_totalCost)) return;
    const stFAMILY_INFO current = Clans()->getFamilyInfo();
    cNet* net = cSingleton<cNet>::getInstance();
    if (net) {
        if (isNewName(current)) net->SendCS_FAM_NAME(NameOf(m_editedInfo));
        if (!SameEmblem(m_editedInfo.EmblemInfo, current.EmblemInfo)) net->SendCS_FAM_EMBLEM(m_editedInfo.EmblemInfo);
        const std::string introduce = IntroduceOf(m_editedInfo);
        // A new name or emblem alone does not trigger this request; they have their own above.
        if ((introduce != IntroduceOf(current) && !introduce.empty()) ||
            m_editedInfo.cJoinType != current.cJoinType || m_editedInfo.cJoinGrade != current.cJoinGrade) {
            // A refused (emptied) name or introduction is sent as the clan's own, never as an empty text.
            stFAMILY_INFO record = m_editedInfo;
            // The record goes out whole, so a changed join type also carries the name and
            // introduction. Empty ones must be filled in first.
            if (NameOf(record).empty()) Store(record.FamName, NameOf(current));
            if (introduce.empty()) Store(record.Introduce, IntroduceOf(current));
            net->SendCS_FAM_INFO_CHANGE(&record);
        }
    }
    closePopup();
}

void cClanSettingPopup::onSettingCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    if (name == "<btn>save" || name == "<btn>create") {
        commandSave();
    } else if (name == "<btn>bg_check1" || name == "<btn>bg_check2") {
        SetJoinType(name == "<btn>bg_check1" ? FM_JOIN_TYPE_AUTO : FM_JOIN_TYPE_MANUAL);
        SetSaveButton();
    } else if (name == "<btn>left" || name == "<btn>right") {
        stepJoinGrade(name == "<btn>right" ? 1 : -1);
        SetSaveButton();
    } else if (name == "<btn>edit_emblem") {
        // No SetSaveButton call is needed here, because SetEmblemInfo refreshes the buttons itself
        // when it stores an emblem.
        cClanSelectEmblemPopup::show(this, cClanSelectEmblemPopup::kStartFromSetting);
    } else if (name == "<btn>help") {
        ShowHelpBalloon(this, "<layer>balloon", "mg11258");
    } else if (name == "<btn>close") {
        closePopup();
    }
}
