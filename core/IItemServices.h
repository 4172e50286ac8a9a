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

class NeutralItemServices;

/// Items and characters as the application core, the utilities, the UI framework, the data model and the
/// network client reach them (items/ links the implementation; `ItemServices()`). Each operation is the call of
/// the same name on the item class it names, or the `cUtil` builder of the same name.
///
/// Points of attention:
/// - The exchange operations read the collection exchange only when it exists, except
///   `getStateRewardCountWithGroup` and `AutoCompleteEventShowPopup` (made when missing).
/// - Main thread only.
class IItemServices {
public:
    using Neutral = NeutralItemServices;  ///< the link's default

    virtual ~IItemServices() = default;

    // --- the item pictures of the utilities (`cUtil`) ---
    virtual cLuckyItemInfoScene* AddSkillIcon(gfx::Node* layer, int storeId, int tag, bool dimmed, bool fit,
                                              bool grow) = 0;
    virtual cLuckyItemInfoScene* AddBigSkillIcon(gfx::Node* layer, int storeId) = 0;
    virtual cLuckyItemInfoScene* AddSkillIconButton(gfx::Node* layer, int storeId, int tag, gfx::Ref* target,
                                                    gfx::SEL_MenuHandler selector, bool grow) = 0;
    virtual cLuckyItemInfoScene* AddSkillIconScaleH(gfx::Node* layer, int storeId, int tag) = 0;
    virtual cLuckyItemInfoScene* AddSkillItemInfo(gfx::Node* layer, int64_t ownedUid, gfx::Ref* target,
                                                  gfx::SEL_MenuHandler selector) = 0;
    virtual cCardInfoScene* AddCardInfo(CCQ7ScrollLayer* scroll, cCardTarnelItem* card, float scale, gfx::Ref* target,
                                        gfx::SEL_MenuHandler selector) = 0;
    virtual void RemoveCardInfo(CCQ7ScrollLayer* scroll, int64_t ownedUid) = 0;
    virtual cCardInfoScene* renderCardWithLayerScale(gfx::Node* layer, int itemId) = 0;
    virtual cCardInfoScene* createItemCardImage(int itemId, int level, gfx::Node* layer) = 0;
    /// A new accessory info node of the accessory id, sized to `size` (fitted); null when it cannot be made.
    virtual gfx::Node* newAccessoryInfo(int accessory, const gfx::Size& size) = 0;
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
    /// The collection row of the exchange's last reward notice, or null.
    virtual const NEW_COLLECTION_INFO* exchangeLastRewardRow() = 0;
    /// Opens the collection at the exchange's last reward.
    virtual void exchangeGotoLastReward() = 0;
    /// The reveal popup on screen (when there is one) shows the exchange reward and closes.
    virtual void closeChestRevealWithExchangeReward() = 0;

    // --- other item screens ---
    /// A new choice-card list popup of the mail's choice card, or null.
    virtual gfx::Node* createChoiceCardListPopup(int itemId, cMailBoxInfo* mail) = 0;
    /// The mileage shop's sort key (0 price, 1 luck, else discount) and order (non-zero: ascending).
    virtual int getMileageSortType() = 0;
    virtual int getMileageSortOrder() = 0;
    /// The mileage item purchase popup left over from before a reconnect goes.
    virtual void releaseMileageItemBuyPopupAfterReconnect() = 0;
    /// A card upgrade result popup of a level-3 card is open (the tutorial of that popup may start).
    virtual bool isCardUpgradeTutorialWaiting() = 0;

    /// Deletes the collection exchange at the end of the process.
    virtual void Release() = 0;
};

/// The answers without items/ (the link's default): nothing made or shown, false, 0, null.
class NeutralItemServices : public IItemServices {
public:
    cLuckyItemInfoScene* AddSkillIcon(gfx::Node* /*layer*/, int /*storeId*/, int /*tag*/, bool /*dimmed*/, bool /*fit*/,
                                      bool /*grow*/) override {
        return nullptr;
    }
    cLuckyItemInfoScene* AddBigSkillIcon(gfx::Node* /*layer*/, int /*storeId*/) override { return nullptr; }
    cLuckyItemInfoScene* AddSkillIconButton(gfx::Node* /*layer*/, int /*storeId*/, int /*tag*/, gfx::Ref* /*target*/,
                                            gfx::SEL_MenuHandler /*selector*/, bool /*grow*/) override {
        return nullptr;
    }
    cLuckyItemInfoScene* AddSkillIconScaleH(gfx::Node* /*layer*/, int /*storeId*/, int /*tag*/) override {
        return nullptr;
    }
    cLuckyItemInfoScene* AddSkillItemInfo(gfx::Node* /*layer*/, int64_t /*ownedUid*/, gfx::Ref* /*target*/,
                                          gfx::SEL_MenuHandler /*selector*/) override {
        return nullptr;
    }
    cCardInfoScene* AddCardInfo(CCQ7ScrollLayer* /*scroll*/, cCardTarnelItem* /*card*/, float /*scale*/,
                                gfx::Ref* /*target*/, gfx::SEL_MenuHandler /*selector*/) override {
        return nullptr;
    }
    void RemoveCardInfo(CCQ7ScrollLayer* /*scroll*/, int64_t /*ownedUid*/) override {}
    cCardInfoScene* renderCardWithLayerScale(gfx::Node* /*layer*/, int /*itemId*/) override { return nullptr; }
    cCardInfoScene* createItemCardImage(int /*itemId*/, int /*level*/, gfx::Node* /*layer*/) override {
        return nullptr;
    }
    gfx::Node* newAccessoryInfo(int /*accessory*/, const gfx::Size& /*size*/) override { return nullptr; }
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
    const NEW_COLLECTION_INFO* exchangeLastRewardRow() override { return nullptr; }
    void exchangeGotoLastReward() override {}
    void closeChestRevealWithExchangeReward() override {}
    gfx::Node* createChoiceCardListPopup(int /*itemId*/, cMailBoxInfo* /*mail*/) override { return nullptr; }
    int getMileageSortType() override { return 0; }
    int getMileageSortOrder() override { return 0; }
    void releaseMileageItemBuyPopupAfterReconnect() override {}
    bool isCardUpgradeTutorialWaiting() override { return false; }
    void Release() override {}
};

/// The item services linked by items/ (the neutral ones without it).
inline IItemServices& ItemServices() { return cServiceLink<IItemServices>::get(); }
