// @file What the code below the feature folders asks of items and characters: pictures, cubes, chests, the
// collection exchange.
#pragma once

#include <cstdint>

#include "core/cServiceLink.h"
#include "host/engine/Types.h"

namespace gfx {
class Node;
class Ref;
/// A menu tap handler (the same alias as host/engine/Menu.h).
using SEL_MenuHandler = void (Ref::*)(Ref*);
}  // namespace gfx

class CCQ7ScrollLayer;
class CCQ7UILayer;
class cCardInfoScene;
class cCardTarnelItem;
class cLuckyItemInfoScene;
class cMailBoxInfo;
struct _EVENT_INFO_CL;
struct _ITEM_INFO;
struct NEW_COLLECTION_INFO;
struct SKILL_UID_INFO;

/// Items and characters as the application core, the utilities, the UI framework, the data model and the
/// network client reach them (items/ links the implementation; `ItemServices()`). Each operation is the call of
/// the same name on the item class it names, or the `cUtil` builder of the same name.
///
/// What always holds: these answers are the neutral ones (nothing made or shown, false, 0, null).
///
/// Points of attention:
/// - The exchange operations read the collection exchange only when it exists, except
///   `getStateRewardCountWithGroup` and `AutoCompleteEventShowPopup` (made when missing).
/// - Main thread only.
class IItemServices {
public:
    virtual ~IItemServices() = default;

    // --- the item pictures of the utilities (`cUtil`) ---
    virtual cLuckyItemInfoScene* AddSkillIcon(gfx::Node* /*layer*/, int /*storeId*/, int /*tag*/, bool /*dimmed*/,
                                              bool /*fit*/, bool /*grow*/) {
        return nullptr;
    }
    virtual cLuckyItemInfoScene* AddBigSkillIcon(gfx::Node* /*layer*/, int /*storeId*/) { return nullptr; }
    virtual cLuckyItemInfoScene* AddSkillIconButton(gfx::Node* /*layer*/, int /*storeId*/, int /*tag*/,
                                                    gfx::Ref* /*target*/, gfx::SEL_MenuHandler /*selector*/,
                                                    bool /*grow*/) {
        return nullptr;
    }
    virtual cLuckyItemInfoScene* AddSkillIconScaleH(gfx::Node* /*layer*/, int /*storeId*/, int /*tag*/) {
        return nullptr;
    }
    virtual cLuckyItemInfoScene* AddSkillItemInfo(gfx::Node* /*layer*/, int64_t /*ownedUid*/, gfx::Ref* /*target*/,
                                                  gfx::SEL_MenuHandler /*selector*/) {
        return nullptr;
    }
    virtual cCardInfoScene* AddCardInfo(CCQ7ScrollLayer* /*scroll*/, cCardTarnelItem* /*card*/, float /*scale*/,
                                        gfx::Ref* /*target*/, gfx::SEL_MenuHandler /*selector*/) {
        return nullptr;
    }
    virtual void RemoveCardInfo(CCQ7ScrollLayer* /*scroll*/, int64_t /*ownedUid*/) {}
    virtual cCardInfoScene* renderCardWithLayerScale(gfx::Node* /*layer*/, int /*itemId*/) { return nullptr; }
    virtual cCardInfoScene* createItemCardImage(int /*itemId*/, int /*level*/, gfx::Node* /*layer*/) {
        return nullptr;
    }
    /// A new accessory info node of the accessory id, sized to `size` (fitted); null when it cannot be made.
    virtual gfx::Node* newAccessoryInfo(int /*accessory*/, const gfx::Size& /*size*/) { return nullptr; }
    /// A new card picture of the catalogue row at a level (or at its highest enchantment), sized to `size`
    /// (fitted); null when it cannot be made.
    virtual gfx::Node* newCardPicture(const _ITEM_INFO* /*row*/, int /*level*/, bool /*enchantMax*/,
                                      const gfx::Size& /*size*/) {
        return nullptr;
    }
    /// A new card view of the catalogue row at `level` (a view's own level is 1), sized to `size` (fitted); null
    /// when the row does not make one.
    virtual gfx::Node* newCardView(const _ITEM_INFO* /*row*/, int /*level*/, const gfx::Size& /*size*/) {
        return nullptr;
    }
    /// A new lucky-item view of the skill row at `level`, sized to `size` (fitted); null when the row does not
    /// make one.
    virtual gfx::Node* newLuckyItemView(const SKILL_UID_INFO* /*row*/, int /*level*/, const gfx::Size& /*size*/) {
        return nullptr;
    }
    /// A new character information popup of the card item as the collection book opens it, or null.
    virtual gfx::Node* newCharacterInfoPopup(int /*itemId*/, bool /*showMax*/) { return nullptr; }
    /// A new row of the card and dice ability list (`cCardInfoItem`), or null.
    virtual CCQ7UILayer* newAbilityListRow() { return nullptr; }

    // --- cubes (the cube message handler the scene manager holds) ---
    virtual void DirectGetEffectForGoodsCubeRewardPopup() {}
    virtual void DirectGetProcCubeRewardPopup() {}
    /// The cube queue layer on screen is revealing a cube (its action 71 runs).
    virtual bool isMagicBeanRevealing() { return false; }
    /// The cube queue layer on screen redraws every slot.
    virtual void refreshMagicBeanLayer() {}

    // --- the chest reveal (`V49ChestOpenPopup::isAlive`) ---
    virtual bool isChestRevealShown() { return false; }
    virtual void chestRevealOnReconnect(bool /*reconnected*/) {}
    virtual void chestRevealOnDisconnect() {}

    // --- the collection exchange (`cExchangeSystem`) and its popups ---
    virtual const _EVENT_INFO_CL* getExchangeEvent(int64_t /*id*/) { return nullptr; }
    virtual void checkNewUID() {}
    virtual bool checkExchangeMaterial(int /*kind*/, int /*value*/) { return false; }
    virtual int getStateRewardCountWithGroup(int /*group*/) { return 0; }
    virtual void SetChestOpenAfterShowReward(int /*id*/) {}
    virtual void AutoCompleteEventShowPopup() {}
    virtual void showExchangePopup(int /*tab*/, int /*id*/) {}
    /// The exchange holds an item not seen yet.
    virtual bool exchangeHasNewItem() { return false; }
    /// The collection row of the exchange's last reward notice, or null.
    virtual const NEW_COLLECTION_INFO* exchangeLastRewardRow() { return nullptr; }
    /// Opens the collection at the exchange's last reward.
    virtual void exchangeGotoLastReward() {}
    /// The reveal popup on screen (when there is one) shows the exchange reward and closes.
    virtual void closeChestRevealWithExchangeReward() {}

    // --- other item screens ---
    /// A new choice-card list popup of the mail's choice card, or null.
    virtual gfx::Node* createChoiceCardListPopup(int /*itemId*/, cMailBoxInfo* /*mail*/) { return nullptr; }
    /// The mileage shop's sort key (0 price, 1 luck, else discount) and order (non-zero: ascending).
    virtual int getMileageSortType() { return 0; }
    virtual int getMileageSortOrder() { return 0; }
    /// The mileage item purchase popup left over from before a reconnect goes.
    virtual void releaseMileageItemBuyPopupAfterReconnect() {}
    /// A card upgrade result popup of a level-3 card is open (the tutorial of that popup may start).
    virtual bool isCardUpgradeTutorialWaiting() { return false; }

    /// Deletes the collection exchange at the end of the process.
    virtual void Release() {}
};

/// The item services linked by items/ (the neutral ones without it).
inline IItemServices& ItemServices() { return cServiceLink<IItemServices>::get(); }
