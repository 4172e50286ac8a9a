// @file The level reward balloon.
#include "progress/cLevelupRewardBalloon.h"

#include <cmath>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "rules/CRgnInfo.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows a balloon about levelling up over a given node, either "games left" or "level reached".
// show is the entry: it checks whether the type may appear, replaces a balloon of the same or a
// lower type on the popup layer, and keeps the new one hidden until its delay has passed. The type
// is kept as the node's user value, which show compares and onExit reads, and RegistAnimationType
// is the shared lower limit for types.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

int CurrentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? static_cast<int>(scenes->getCurSceneID()) : 0;
}

}  // namespace

int cLevelupRewardBalloon::getRemainPlayCount() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    if (!me) return 0;
    const int level = global->GetMyLevel();
    int64_t perGame = 0;
    // Levels above option 36 use the experience per game of option 38, the others, including that
    // level itself, option 37. A value of 0, or no tables, becomes 1 so that the division below is
    // defined.
    if (tables) perGame = tables->getClientOption(level > tables->getClientOption(36) ? 38 : 37);
    if (perGame == 0) perGame = 1;
    const int64_t missing = me->getLevelupRemainExp();
    // Rounds up, since a part of a game still has to be played: 250 missing at 100 per game is
    // 2.5, so 3 games.
    return static_cast<int>(std::ceil(static_cast<double>(missing) / static_cast<double>(perGame)));
}

bool cLevelupRewardBalloon::shouldShow() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global) return false;
    const int level = global->GetMyLevel();
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    // Without the localize manager the maximum is 0, which no level is below, so the balloon stays
    // away.
    const int maxLevel = localize ? localize->GetFuncMaxLV() : 0;
    CRgnInfo* rgn = global->getRgnInfo();
    stLevelTableInfo row{};
    if (level < 2 || level >= maxLevel || !rgn || !rgn->GetLevelTableInfo(level, row)) return false;
    // With 100 per game, 80 missing means 1 game and shows the balloon; 150 missing means 2 and
    // does not.
    return getRemainPlayCount() < 2;
}

bool cLevelupRewardBalloon::init(int type) {
    setUserValue(type);
    if (type == kLevelUp) return initWithMultiSceneOfFile("spr/gnb.q7spr", "levelup", true);
    const bool room = CurrentScene() == SCENE_ROOM;
    if (!initWithMultiSceneOfFile("spr/lobby_bg_infor.q7spr", room ? "levelup_hand_watingroom" : "levelup_hand", true))
        return false;
    aniSetCurrentTime(0.1f);
    if (CCQ7Font* text = getControlAsCCQ7Font("<_text>levelup")) {
        std::string shown = Text(room ? "mg3559" : "mg3558");
        STRINGUTIL::replace(shown, "##REMAIN##", getRemainPlayCount());
        text->setText(shown.c_str());
    }
    return true;
}

void cLevelupRewardBalloon::onExit() {
    // Gives the limit back only if this balloon's type holds it; a limit set for another type
    // stays.
    if (RegistAnimationType == static_cast<unsigned>(getUserValue())) RegistAnimationType = 0;
    CCQ7AnimationUILayerEx::onExit();
}

void cLevelupRewardBalloon::show(gfx::Node* anchor, int type, float delaySeconds) {
    if (!anchor) return;
    cCallTrace::recordCall("cLevelupRewardBalloon::show", std::to_string(type) + "," +
                                                              std::to_string(std::lround(delaySeconds * 1000.0f)));
    if (type == kGamesLeft && !shouldShow()) return;
    // The negative test has to come first, because -1 cast to unsigned would be a huge number and
    // pass the limit. With the limit at 2, type 1 is refused and type 2 goes on.
    if (type < 0 || static_cast<unsigned>(type) < RegistAnimationType) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    if (gfx::Node* old = layer->getChildByTag(kTag)) {
        // A higher type already on the layer stays; an equal or lower one is removed, so that the
        // tag stays unique.
        if (old->getUserValue() > type) return;
        old->removeFromParentAndCleanup(true);
    }
    cLevelupRewardBalloon* balloon = create_func<cLevelupRewardBalloon>::create(type);
    if (!balloon) return;
    // The anchor's origin goes through world space, as the anchor and the popup layer may have
    // different parents.
    balloon->setPosition(layer->convertToNodeSpace(anchor->convertToWorldSpace(gfx::Vec2(0, 0))));
    layer->addChild(balloon, 0, kTag);
    balloon->stopAnimation();
    balloon->setVisible(false);
    // The action runs on the balloon itself, so removing it with cleanup during the delay also
    // drops the callback that points to it.
    balloon->runAction(gfx::Sequence::create(gfx::DelayTime::create(delaySeconds),
                                             gfx::CallFunc::create([balloon] { balloon->showAndPlay(); })));
}

void cLevelupRewardBalloon::showAndPlay() {
    setVisible(true);
    playAnimation();
    setVolatilize(true);
}
