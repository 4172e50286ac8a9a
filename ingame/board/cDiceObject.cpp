// @file The 3D die of the board (placeholder node).
#include "ingame/board/cDiceObject.h"

#include <new>

#include "host/engine/Actions.h"

cDiceObject* cDiceObject::newDice(int64_t diceItem, int level, int maxLevel) {
    cDiceObject* die = new (std::nothrow) cDiceObject();
    if (!die || !die->init()) {
        delete die;
        return nullptr;
    }
    die->autorelease();
    die->m_diceItem = diceItem;
    die->m_level = level;
    die->m_maxLevel = maxLevel;
    return die;
}

void cDiceObject::addDiceEffect() { m_effectOn = true; }

void cDiceObject::rollDice(const gfx::Vec2& target, float delay, int face, cDiceObject* partner, bool sound) {
    (void)partner;
    (void)sound;
    m_face = face;
    m_landingPoint = target;
    m_rollDuration = delay + kRollSeconds;
    runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::MoveTo::create(kRollSeconds, target)));
}
