// @file The character information popup: the card's level, luck and discount, and its upgrade buttons.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7PopupEx.h"

class CCQ7Font;
class CCQ7UILayerEx;
struct _stCharSpecialAbility;

/// The popup that shows a character card's information ("Popup_card_info_N" of "spr/My_Item_card.q7spr",
/// tag 601).
///
/// Points of attention:
/// - Made by `create` (autoreleased, null when the file is missing); owned by the popup layer it is added to.
///   `node()` makes an empty one.
/// - The upgrade buttons carry the owned uid of the first owned card of the item.
/// - Main thread only.
class cCharacterInfoPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/My_Item_card.q7spr";
    static constexpr int kTag = 601;
    static constexpr int MaxBonusAbilityCount = 3;

    /// An empty popup of no item (autoreleased): its setters show nothing until an item is given.
    static cCharacterInfoPopup* node();
    /// Item id, then show maximum, catalogue view, from inventory (upgrade allowed) and quest view.
    static cCharacterInfoPopup* create(int itemInfoUID, bool showMax, bool catalogue, bool fromInventory, bool quest);
    bool InitcCharacterInfo(int itemInfoUID, bool showMax, bool catalogue, bool fromInventory, bool quest);
    using CCQ7PopupEx::init;

    /// Refills the level, the luck and discount texts and icons, and the buttons.
    void SetCharacterInfo();
    void SetAbilityText(CCQ7Font* font, const char* text, bool visible);
    /// Fills the slots "<layer>skill_%d" with the special abilities that open with the level.
    void SetAbilitybyLevel();
    void SetBtn();
    /// The balloon "mg5357" next to the control (18 points, direction 3), closing on a touch and after 2 s.
    void ViewOpenQuestBalloon(gfx::Node* control);
    void OnCommand(gfx::Node* sender, void* command);

    int getItemInfoUID() const { return m_itemInfoUID; }
    bool getShowMax() const { return m_showMax; }
    bool getIsCatalogue() const { return m_catalogue; }
    bool getIsQuestView() const { return m_quest; }
    bool getIsUpgradeAllowed() const { return m_upgradeAllowed; }
    int getShownLevel() const { return m_level; }
    /// Copies owned and copies needed for the next level (0 without a cost row).
    int getCopiesNeeded() const { return m_needed; }
    /// The seconds after which a quest button that can be taken shows its balloon.
    static constexpr float kQuestBalloonDelay = 1.0f;
    /// Values of "<btn>ability_showBalloon" that name a text balloon instead of an ability.
    static constexpr int kBalloonBelowLevel = 1;
    static constexpr int kBalloonQuestOpen = 2;

protected:
    cCharacterInfoPopup() = default;

private:
    /// A help balloon of "spr/My_Item_card.q7spr" with the text by the anchor, closing on a touch and after 2 s.
    void showBalloon(gfx::Node* anchor, const std::string& text, float gap, int direction, float maxWidth);
    /// "<btn>ability_showBalloon": a text balloon by the button's value, else the ability's description.
    void onAbilityBalloon(gfx::Node* button);
    void fillAbilitySlot(CCQ7UILayerEx* line, const _stCharSpecialAbility& entry, int index);
    /// Moves "<_btn>info1" / "<_btn>info2" right by the text widths of "<_text>lucky" / "<_text>discount".
    void moveInfoButtons();

    int m_itemInfoUID = 0;        ///< the shown item
    bool m_showMax = false;       ///< first option: show at the maximum level
    bool m_catalogue = false;     ///< second option: a catalogue entry
    bool m_quest = false;         ///< fourth option: quest view
    bool m_upgradeAllowed = false;///< third option: the upgrade buttons may appear
    int m_characterType = 0;
    int m_level = 0;
    bool m_owned = false;         ///< the player owns a card of the item
    int64_t m_copies = 0;
    int m_needed = 0;
};
