// @file The My Items scene: the info panel of the equipped card, dice and accessories, the inventory area and the
// item results it receives in every scene.
#pragma once

#include <cstdint>
#include <string>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "data/cDataFileManager.h"

class CCQ7UILayerEx;
class cGamePacketReader;

/// Scene SCENE_MYITEMMAIN (the My Items scene): the layer of the engine scene that `scene()` makes, child tag 6.
/// Its main UI ("new_main_select" of "spr/My_Item_main.q7spr", tag 582) holds the info panel in "<layer>info" and
/// exactly one inventory (cards 585, dice 587, accessories 584) in "<layer>popup".
///
/// Made once by the scene manager's registry and owned by its engine scene; it receives every broadcast message
/// whether shown or not and is the one receiver of the item results (17009, 17010, 18023, 18024, 18025, 24009,
/// 25021, 25117, 25118, 25123, 25188).
///
/// Points of attention:
/// - Handlers update the model (inventory, user record, mileage records) in any scene; only the redraw needs the
///   scene's UI. 18024 and 18025 update the model in any scene too; their panel redraw runs only in scene 26.
/// - A short or malformed body is dropped with no change; every count is bounded by the body; 25123 entries past
///   the fourth slot are ignored.
/// - Drawing operations do nothing while their UI layer or control is missing.
/// - Main thread only.
class cMyItemMain : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cMyItemMain, SCENE_MYITEMMAIN);

    static constexpr const char* kFile = "spr/My_Item_main.q7spr";
    static constexpr const char* kAccFile = "spr/My_Item_acc.q7spr";
    static constexpr int kTagMainUI = 582;
    static constexpr int kTagAccInventory = 584;
    static constexpr int kTagCardInventory = 585;
    static constexpr int kTagStatusBalloon = 586;
    static constexpr int kTagDiceInventory = 587;
    static constexpr int kTagDiceMenuIcon = 589;
    static constexpr int kTagMenuIcon = 590;
    static constexpr int kTagMileageShop = 595;
    static constexpr int kTagMileageBuy = 596;
    static constexpr int kTagCardInfo = 601;
    static constexpr int kTagTooltip = 606;
    static constexpr int kTagSlotView = 619;
    static constexpr int kTagSlotEffect = 622;
    static constexpr int kTagDiceDetail = 668;
    static constexpr int kTagDiceCollectionDetail = 670;
    static constexpr int kTagDiceIcon = 103;
    /// Seconds between two mileage checks.
    static constexpr float kMileageCheckInterval = 1.0f;
    /// Seconds of the duplicate-effect notice after an equip.
    static constexpr float kDuplicateNoticeSeconds = 10.0f;
    /// Seconds of the locked-slot notice.
    static constexpr float kLockedSlotNoticeSeconds = 4.5f;
    /// Delay before a long press (or an empty slot) opens an inventory.
    static constexpr float kOpenInventoryDelay = 0.01f;

    // --- lifecycle ---
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void StartScene() override;
    void EndScene() override;
    void ReconnectAfterProcess() override;
    CCQ7UILayer* getUILayer() override;
    /// The info panel; null while not built.
    CCQ7UILayerEx* getInfoUILayer() const { return m_infoUI; }
    CCQ7UILayerEx* getMainUILayer() const { return m_mainUI; }
    /// Regional function 25 is on and the player's level reached its level (accessory slots shown).
    bool getInfoMode() const { return m_infoMode; }

    // --- refresh entries of other scenes and popups ---
    /// Type 28: the dice views; type 48: the card or accessory inventory of a received gift; then the accessory
    /// inventory's own refresh.
    void refresh(eVantorDataType type, void* data) override;
    /// The tutorial queries "tab" and "whattab": 1 or 0.
    int onscriptCommandMessage(const char* name, int type, int extra) override;
    /// Re-reads the character row of the equipped card, then name, token (animated when asked), abilities,
    /// special abilities and level.
    void ChangeEquippedCard(bool playAnimation);
    /// The open card info popup (601) re-read; the open card inventory's list rebuilt for the card item id.
    void RefreshCardPopup(int cardItemId);
    /// The panel's dice, the open dice detail (668) and collection detail (670) popups, the open dice inventory.
    void RefreshDicePopup();
    /// After a change of the equipped dice: abilities, special abilities and the dice views.
    void RefreshDiceAbilities();
    /// The open accessory inventory rebuilt.
    void UpdateMyItemAccInventory();

    // --- the info panel ---
    void SetInfoUI();
    void SetCharacterName();
    void SetCharacter(bool playAnimation);
    void SetAbillity();
    void SetSpecialAbility();
    /// Slot index 0..4 of the special abilities; other indexes do nothing.
    void setAbilitySlot(int index, int kind, int value, bool effect);
    void SetLevel();
    void SetDice();
    void SetMagicItem();
    void SetQuestClearAfter();

    /// Sorts the three stat kinds (8, 10, 9 at start) by value, largest first, with three passes of neighbour
    /// swaps that swap only on a strictly smaller left value (equal values keep their order).
    static void SortStatKinds(int kinds[3], int values[3]);

    // --- the inventory area ---
    /// The My Items scene while it is the current scene, else null.
    static cMyItemMain* shown();
    /// Runs the scene operation after the inventories' opening delay (an inventory may ask for its own removal).
    static void later(void (cMyItemMain::*operation)());
    void OpenInventoryPopup();
    void CloseAllInventoryPopup();
    void ShowCharacterInventory();
    void ShowMyItemDiceInventory();
    void ShowMyItemAccInventory();
    void ToturialLockScroll(bool lock);
    /// The mileage shop's availability applied to the card inventory, its popups and the top bar.
    void CheckMileageShopEvent(float dt = 0);
    /// Whether the mileage shop is open now (event 11 running, level and regional function 54).
    static bool IsMileageShopAvailable();

    // --- commands ---
    void OnCommand(gfx::Node* sender, void* command);
    void OnCommandMyInfo(gfx::Node* sender, void* command);
    /// A press of an accessory slot view's "<btn>slot" (the view's button target).
    void OnSlotPressed(gfx::Ref* sender);
    /// The accessory-slot tooltip's own command: sound and the tutorial manager only.
    void OnCommandMagicToolTip(gfx::Node* sender, void* command);
    /// The tooltip of an equipped accessory (owned uid above 0) or of a locked slot's reward (skill uid).
    void _showMagicItemToolTip(gfx::Node* button, int64_t ownedUid, int skillUid, int openLevel);
    /// The accessory detail popup of an owned uid, or of a skill as a preview.
    void _showMagicItemInfoFromToolTip(int64_t ownedUid, int skillUid, bool preview);

    // --- messages ---
    void OnReceive(char* message, int id, int length) override;
    void OnSC_ENCHANT_CARD(cGamePacketReader& in);
    void OnSC_TARNEL_ITEM_DICE_ENCHANT(cGamePacketReader& in);
    void OnReceiveBuyMagicItem(cGamePacketReader& in);
    void OnSC_EQUIP_SKILL_SLOT(cGamePacketReader& in);
    void OnSC_SKILL_ITEM_ENHANCE(cGamePacketReader& in);
    void OnSC_RESELLING(cGamePacketReader& in);
    void OnSC_USER_MILEAGE_SHOP_INFO(cGamePacketReader& in);
    void OnSC_RESULT_MILEAGE_SHOP(cGamePacketReader& in);
    void OnSC_EQUIP_SKILL_ALL_SLOT(cGamePacketReader& in);
    void OnSC_CARD_LEVEL_RESET(cGamePacketReader& in);

protected:
    cMyItemMain() = default;

private:
    /// The main UI's "<layer>popup" / "<layer>icon"; null without the main UI.
    gfx::Node* popupArea() const;
    gfx::Node* iconArea() const;
    /// An inventory of the area by tag, or null.
    gfx::Node* inventoryByTag(int tag) const;
    /// Runs the action after the inventory-open delay.
    void openLater(void (cMyItemMain::*show)());
    /// The slot command of an accessory view ("<btn>slot").
    void onSlotCommand(gfx::Node* sender);
    /// The redraw after the accessory slots changed: slots, own profile cache, the accessory inventory.
    void afterSlotsChanged();

    CCQ7UILayerEx* m_mainUI = nullptr;  ///< child 582 while built (owned by the scene)
    CCQ7UILayerEx* m_infoUI = nullptr;  ///< inside the main UI's "<layer>info" while built
    bool m_infoMode = false;            ///< accessories open to the player
    _CharacterData m_characterData{};   ///< the equipped card's character row
};
