// @file What the utilities' icon builders ask of items: the accessory and card info nodes they place.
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
class cCardInfoScene;
class cCardTarnelItem;
class cLuckyItemInfoScene;

class NeutralUtilIconServices;

/// The accessory and card info nodes as the icon builders of the utilities (`cUtil`: AddSkillIcon, AddCardInfo,
/// ...) make them (items/ links the implementation; `UtilIconServices()`). Each operation is the `cUtil` builder
/// of the same name.
///
/// Points of attention:
/// - Main thread only.
class IUtilIconServices {
public:
    using Neutral = NeutralUtilIconServices;  ///< the link's default

    virtual ~IUtilIconServices() = default;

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
};

/// The answers without items/ (the link's default): nothing made or placed, null.
class NeutralUtilIconServices : public IUtilIconServices {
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
};

/// The icon services linked by items/ (the neutral ones without it).
inline IUtilIconServices& UtilIconServices() { return cServiceLink<IUtilIconServices>::get(); }
