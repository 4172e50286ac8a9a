// @file The settings popup of the player's own clan: name, introduction, join type and grade, emblem and costs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clan/cClanEditPopup.h"
#include "core/ClientTagCodes.h"
#include "net/MsgWireRecords.h"
#include "ui/create_func.h"

/// Lets a clan officer change the own clan's properties ("Create_clan" of "spr/clan.q7spr", settings look):
/// popup-layer child 644, dimmed, open action 1.
///
/// Made by `create_func<cClanSettingPopup>::create()` (autoreleased, null when the layout does not load) through
/// `show()`, owned by the current scene's popup layer.
///
/// Points of attention:
/// - Works on two copies of the clan record taken at build; the server's record is compared only at save.
/// - A new name costs the rename price and a new emblem the emblem price, both in one currency; a save sends
///   the name (15100), the emblem (15101) and the other fields (15099) as separate requests, each only when
///   changed.
/// - Main thread only.
class cClanSettingPopup : public cClanEditPopup, public CustomIMEDelegate {
public:
    static constexpr int kTag = tagClanSettingPopup;

    /// On the current scene's popup layer, in place of an open one.
    static void show();
    void TextFieldAttachWithIME() override {}
    /// Both fields are checked into the edited record (each field also tells its own leaving).
    void TextFieldDetachWithIME() override;
    /// Checks one field's typed text (the IME hands over the field that closed).
    void onFieldDetached(CTextField* field);

    void SetEmblemInfo(const stEMBLEM_INFO& emblem);
    void SetJoinGrade(int grade);
    /// Something worth saving changed.
    bool checkEnableSaveButton() const;
    /// The free save, the paid save and their disabled looks, with the price.
    void SetSaveButton();
    /// Pays when needed and sends what changed, then closes.
    void commandSave();
    /// The command handler of the popup.
    void onSettingCommand(gfx::Node* sender, void* command);

    const stFAMILY_INFO& getEditedInfo() const { return m_editedInfo; }
    int64_t getTotalCost() const { return m_totalCost; }

protected:
    template <class T>
    friend struct create_func;
    cClanSettingPopup() = default;

private:
    void buildEditPopup() override;
    void SetJoinType(int type);
    void stepJoinGrade(int step);
    /// The edited name differs from the clan's and has more than one letter (it would be applied).
    bool isNewName(const stFAMILY_INFO& clan) const;

    stFAMILY_INFO m_initialInfo{};  ///< the clan as built
    stFAMILY_INFO m_editedInfo{};   ///< the edits
    int64_t m_renameCost = 0;
    int64_t m_emblemCost = 0;
    int m_costCurrency = 1;
    int64_t m_totalCost = 0;
};
