// @file The base of the collection boxes.
#include "progress/cCollectionBoxItem.h"

#include <algorithm>

#include "host/engine/Actions.h"
#include "progress/cCollectionCharacterBoxItem.h"
#include "progress/cCollectionLandMarkBoxItem.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Layer.h"
#include "ui/create_func.h"

// Fits a collection box into its host and animates the page turn between two boxes. A kind's own
// init loads its scene, calls this init for the host width and a base scale of 1, then updateSize
// for the scale that really fits. Both slides read these two values, so a page turn needs both
// calls to have run. createBox chooses the kind by type and gives null without a host or for an
// unknown type.
bool cCollectionBoxItem::init(CCQ7Layer* host, int group) {
    m_pHostLayer = host;
    m_iGroupIndex = group;
    setUserValue(group);
    m_fBaseScale = 1.0f;
    m_fHostWidth = host ? host->getContentSize().width : 0.0f;
    return true;
}

void cCollectionBoxItem::updateSize(CCQ7Layer* host) {
    if (!host) return;
    const gfx::Size room = host->getContentSize();
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
    const gfx::Size own = getUIRect().size;
    // The smaller ratio wins so that the whole box stays inside: a 300 x 100 box in a 600 x 400
    // host gets min(2, 4) = 2. An empty rectangle keeps the earlier scale and avoids a division by
    // zero.
    if (own.width > 0.0f && own.height > 0.0f) m_fBaseScale = std::min(room.width / own.width, room.height / own.height);
    setScale(m_fBaseScale);
}

cCollectionBoxItem* cCollectionBoxItem::MoveToRemoveAndGetNewBoxitem(int direction, int) {
    // With direction 1 and a host 600 wide the box moves by -600, while slideIn starts the new one
    // at +600, so both travel the same way.
    const float distance = -static_cast<float>(direction) * m_fHostWidth;
    runAction(gfx::Sequence::create(
        gfx::Spawn::create(gfx::MoveBy::create(kSlideSeconds, gfx::Vec2(distance, 0.0f)),
                           gfx::ScaleTo::create(kSlideSeconds, m_fBaseScale / 2.0f), gfx::FadeOut::create(kSlideSeconds)),
        gfx::DelayTime::create(kSlideSeconds), gfx::RemoveSelf::create(true)));
    return nullptr;
}

void cCollectionBoxItem::slideIn(cCollectionBoxItem* fresh, int direction) const {
    if (!fresh) return;
    const gfx::Vec2 place = getPosition();
    fresh->setPosition(gfx::Vec2(place.x + static_cast<float>(direction) * m_fHostWidth, place.y));
    fresh->setOpacity(0);
    fresh->setScale(fresh->m_fBaseScale / 2.0f);
    fresh->runAction(gfx::Sequence::create(
        gfx::Hide::create(), gfx::FadeTo::create(0.0f, 0), gfx::Show::create(),
        gfx::Spawn::create(gfx::MoveTo::create(kSlideSeconds, place), gfx::ScaleTo::create(kSlideSeconds, fresh->m_fBaseScale),
                           gfx::FadeIn::create(kSlideSeconds))));
}

void cCollectionBoxItem::onCallbackCoverAlpha(gfx::Node* layer) {
    if (layer) ccq7RecursiveSetOpacity(layer, m_byCoverAlpha, false, false);
}

void cCollectionBoxItem::onExit() {
    removeFromSubject();
    CCQ7UILayerEx::onExit();
}

cCollectionBoxItem* cCollectionBoxItem::createBox(int type, CCQ7Layer* host, int group) {
    if (!host) return nullptr;
    if (type == 1) return create_func<cCollectionLandMarkBoxItem>::create(host, group);
    if (type == 0) return create_func<cCollectionCharacterBoxItem>::create(host, group);
    return nullptr;
}
