// @file The boss placeholder.
#include "ingame/board/CBossMonster.h"

#include <new>

CBossMonster* CBossMonster::create() {
    CBossMonster* boss = new (std::nothrow) CBossMonster();
    return gfx::autoreleaseIfOk(boss, boss && boss->init());
}

int CBossMonster::OnMessage(defaulTel*, int, CMessengerObject*) { return 0; }

void CBossMonster::BOSS_MONSTER_TRANSPARENT(int, CMessengerObject*) {}
void CBossMonster::BOSS_MONSTER_ACTIVITY_IN(int, CMessengerObject*, int, bool) { m_bActive = true; }
void CBossMonster::BOSS_MONSTER_SHOW_WEAK_POINT(int, CMessengerObject*, int, int) {}
void CBossMonster::BOSS_MONSTER_HP_CHANGE(int, CMessengerObject*, int, bool, bool) {}
void CBossMonster::BOSS_MONSTER_REFRESH(int, CMessengerObject*) {}
