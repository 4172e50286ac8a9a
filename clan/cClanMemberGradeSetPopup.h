// @file The grade and expulsion popup of a member of the player's own clan.
#pragma once

#include <cstdint>

#include "core/ClientTagCodes.h"
#include "core/cLifeToken.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// Gives another member of the own clan a new grade, hands the master role over or expels the member
/// ("clan_membership_pop" of "spr/clan.q7spr"): popup-layer child 645, dimmed, open action 1.
///
/// Made by `create_func<cClanMemberGradeSetPopup>::create(userUID)` (autoreleased, null when the layout does not
/// load), owned by the current scene's popup layer.
///
/// Points of attention:
/// - Grades: 0 master, 1 vice master, 2 special, 3 normal; a smaller number is a higher grade. Only an officer
///   of a higher grade than the member acts, and never to a grade above the officer's own.
/// - The server applies the change; the clan scene refreshes the rows from its answers.
/// - Main thread only.
class cClanMemberGradeSetPopup : public CCQ7PopupEx {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    static constexpr int kTag = tagClanMemberGradeSetPopup;

    using CCQ7PopupEx::init;
    bool init(int64_t userUID);
    /// On the current scene's popup layer, in place of an open one.
    static void show(int64_t userUID);
    /// UI index 1..4 to grade 3..0; any other index is 3.
    static int GetMemberGradeByUIIndex(int index);

    /// Chooses a grade: its mark shows and "<btn>save" is enabled when it differs from the current one.
    void SetCheckMark(int grade);
    /// Asks to apply the chosen grade (the guard first).
    void OnCommandApply();
    /// Asks to expel the member.
    void OnCommandKick();
    /// The command handler of the popup.
    void onGradeCommand(gfx::Node* sender, void* command);

    int getCurrentGrade() const { return m_currentGrade; }
    int getSelectedGrade() const { return m_selectedGrade; }

protected:
    template <class T>
    friend struct create_func;
    cClanMemberGradeSetPopup() = default;

private:
    void buildIcons();
    void onApplyAnswer(gfx::Node* sender, void* command);
    void onKickAnswer(gfx::Node* sender, void* command);

    int64_t m_userUID = 0;   ///< the member edited
    int m_currentGrade = 3;  ///< the member's grade when built
    int m_selectedGrade = 3; ///< the grade chosen
};
