// @file What the code below the feature folders asks of items and characters: item views, cubes, chests, the
// collection exchange and a few item screens (the utilities' icons: IUtilIconServices.h; the rolling notice
// box's exchange reward: IRollNoticeBoxServices.h; the card upgrade popup's tutorial: ITutorialSelectionServices.h).
#pragma once

#include <cstdint>

#include "core/cServiceLink.h"
#include "host/engine/Types.h"

namespace gfx {
class Node;
}  // namespace gfx

class CCQ7UILayer;
class cMailBoxInfo;
struct _EVENT_INFO_CL;
struct _ITEM_INFO;
struct SKILL_UID_INFO;

class NeutralItemServices;

/// Items and characters as the application core, the utilities, the UI framework, the data model and the
/// network client reach them (items/ links the implementation; `ItemServices()`). Each operation is the call of
/// the same name on the item class it names.
///
/// Points of attention:
/// - The exchange operations read the collection exchange only when it exists, except
///   `getStateRewardCountWithGroup` and `AutoCompleteEventShowPopup` (made when missing).
/// - Main thread only.
class IItemServices {
public:
    using Neutral = NeutralItemServices;  ///< the link's default

    virtual ~IItemServices() = default;

    // --- item views that other screens show ---
    /// A new card picture of the catalogue row at a level (or at its highest enchantment), sized to `size`
    /// (fitted); null when it cannot be made.
    virtual gfx::Node* newCardPicture(const _ITEM_INFO* row, int level, bool enchantMax, const gfx::Size& size) = 0;
    /// A new card view of the catalogue row at `level` (a view's own level is 1), sized to `size` (fitted); null
    /// when the row does not make one.
    virtual gfx::Node* newCardView(const _ITEM_INFO* row, int level, const gfx::Size& size) = 0;
    /// A new lucky-item view of the skill row at `level`, sized to `size` (fitted); null when the row does not
    /// make one.
    virtual gfx::Node* newLuckyItemView(const SKILL_UID_INFO* row, int level, const gfx::Size& size) = 0;
    /// A new character information popup of the card item as the collection book opens it, or null.
    virtual gfx::Node* newCharacterInfoPopup(int itemId, bool showMax) = 0;
    /// A new row of the card and dice ability list (`cCardInfoItem`), or null.
    virtual CCQ7UILayer* newAbilityListRow() = 0;

    // --- cubes (the cube message handler the scene manager holds) ---
    virtual void DirectGetEffectForGoodsCubeRewardPopup() = 0;
    virtual void DirectGetProcCubeRewardPopup() = 0;
    /// The cube queue layer on screen is revealing a cube (its action 71 runs).
    virtual bool isMagicBeanRevealing() = 0;
    /// The cube queue layer on screen redraws every slot.
    virtual void refreshMagicBeanLayer() = 0;

    // --- the chest reveal (`V49ChestOpenPopup::isAlive`) ---
    virtual bool isChestRevealShown() = 0;
    virtual void chestRevealOnReconnect(bool reconnected) = 0;
    virtual void chestRevealOnDisconnect() = 0;

    // --- the collection exchange (`cExchangeSystem`) and its popups ---
    virtual const _EVENT_INFO_CL* getExchangeEvent(int64_t id) = 0;
    virtual void checkNewUID() = 0;
    virtual bool checkExchangeMaterial(int kind, int value) = 0;
    virtual int getStateRewardCountWithGroup(int group) = 0;
    virtual void SetChestOpenAfterShowReward(int id) = 0;
    virtual void AutoCompleteEventShowPopup() = 0;
    virtual void showExchangePopup(int tab, int id) = 0;
    /// The exchange holds an item not seen yet.
    virtual bool exchangeHasNewItem() = 0;

    // --- other item screens ---
    /// A new choice-card list popup of the mail's choice card, or null.
    virtual gfx::Node* createChoiceCardListPopup(int itemId, cMailBoxInfo* mail) = 0;
    /// The mileage shop's sort key (0 price, 1 luck, else discount) and order (non-zero: ascending).
    virtual int getMileageSortType() = 0;
    virtual int getMileageSortOrder() = 0;
    /// The mileage item purchase popup left over from before a reconnect goes.
    virtual void releaseMileageItemBuyPopupAfterReconnect() = 0;

    /// Deletes the collection exchange at the end of the process.
    virtual void Release() = 0;
};

/// The answers without items/ (the link's default): nothing made or shown, false, 0, null.
class NeutralItemServices : public IItemServices {
public:
    gfx::Node* newCardPicture(const _ITEM_INFO* /*row*/, int /*level*/, bool /*enchantMax*/,
                              const gfx::Size& /*size*/) override {
        return nullptr;
    }
    gfx::Node* newCardView(const _ITEM_INFO* /*row*/, int /*level*/, const gfx::Size& /*size*/) override {
        return nullptr;
    }
    gfx::Node* newLuckyItemView(const SKILL_UID_INFO* /*row*/, int /*level*/, const gfx::Size& /*size*/) override {
        return nullptr;
    }
    gfx::Node* newCharacterInfoPopup(int /*itemId*/, bool /*showMax*/) override { return nullptr; }
    CCQ7UILayer* newAbilityListRow() override { return nullptr; }
    void DirectGetEffectForGoodsCubeRewardPopup() override {}
    void DirectGetProcCubeRewardPopup() override {}
    bool isMagicBeanRevealing() override { return false; }
    void refreshMagicBeanLayer() override {}
    bool isChestRevealShown() override { return false; }
    void chestRevealOnReconnect(bool /*reconnected*/) override {}
    void chestRevealOnDisconnect() override {}
    const _EVENT_INFO_CL* getExchangeEvent(int64_t /*id*/) override { return nullptr; }
    void checkNewUID() override {}
    bool checkExchangeMaterial(int /*kind*/, int /*value*/) override { return false; }
    int getStateRewardCountWithGroup(int /*group*/) override { return 0; }
    void SetChestOpenAfterShowReward(int /*id*/) override {}
    void AutoCompleteEventShowPopup() override {}
    void showExchangePopup(int /*tab*/, int /*id*/) override {}
    bool exchangeHasNewItem() override { return false; }
    gfx::Node* createChoiceCardListPopup(int /*itemId*/, cMailBoxInfo* /*mail*/) override { return nullptr; }
    int getMileageSortType() override { return 0; }
    int getMileageSortOrder() override { return 0; }
    void releaseMileageItemBuyPopupAfterReconnect() override {}
    void Release() override {}
};

/// The item services linked by items/ (the neutral ones without it).
inline IItemServices& ItemServices() { return cServiceLink<IItemServices>::get(); }
