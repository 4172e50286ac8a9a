// @file The popup that compares the equipped card with another owned card and equips the other one.
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"

class cCardTarnelItem;

/// The card compare popup ("Popup_Cardcomparison" of "spr/My_Item_card.q7spr", tag 605): column 1 the equipped
/// card, column 2 the compared one, with tokens, levels, luck and discount, copy gauges, special abilities and
/// comparison arrows.
///
/// --- Points of attention ---
/// - `create(ownedUid)` does not add the popup anywhere: the caller adds it to its popup layer. Null when the
///   file is missing.
/// - "<btn>Change" sends 9015 only while the compared card is still owned, and closes in any case.
/// - Main thread only.
class cCharacterComparePopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";
    static constexpr int kTag = 605;
    enum eCardColumn { eEquipped = 0, eCompared = 1, eMaxCardCount = 2 };
    enum eAbilityPoint { eAbilityPointEqual = 0, eAbilityPointUp = 1, eAbilityPointDown = 2 };

    static cCharacterComparePopup* node();
    static cCharacterComparePopup* create(long long ownedUid);
    bool InitcCharacterCompare(long long ownedUid);
    using CCQ7PopupEx::init;

    void SetComparePopup();
    void OnCommand(gfx::Node* sender, void* command);

    long long getOwnedUid() const { return m_ownedUid; }
    /// The mark of the compared card's luck (0) or discount (1) against the equipped card's.
    eAbilityPoint getCompareMark(int ability) const { return m_marks[ability == 0 ? 0 : 1]; }

protected:
    cCharacterComparePopup() = default;

private:
    /// Fills column n (1 or 2) with the card; its luck and discount are written to the two outputs.
    void SetColumn(int n, cCardTarnelItem* card, int& luck, int& discount);

    long long m_ownedUid = 0;  ///< the compared card
    eAbilityPoint m_marks[2] = {eAbilityPointEqual, eAbilityPointEqual};
};
