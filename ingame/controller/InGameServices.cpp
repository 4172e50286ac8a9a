// @file The running game's answers to the code below the feature folders, linked while the program loads.
#include "core/IInGameServices.h"

#include <utility>

#include "core/IDamageValueServices.h"
#include "core/cSceneBase.h"
#include "host/engine/Actions.h"
#include "host/engine/Layer.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/CharacterCardView.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/cDiceObject.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/scene/cChatUiLayer.h"
#include "ingame/scene/cResult.h"
#include "text/RandomValue.h"
#include "ui/CCQ7ClippingLayer.h"

namespace {

// The two thrown dice of `RunThrowDice`.
const int kThrowTag = 672;
const int kThrowZOrder = 2009;
const int kDiceMaxLevel = 9;
// Enlarges both the dice and the window's content size, so the two keep the same proportion to the
// clip rectangle.
const float kDiceScale = 1.25f;

int Random(int low, int high) { return static_cast<int>(RANDOM_VALUE::generate(low, high)); }

// The sign is tested before the cast to size_t, which would turn -1 into a huge index. A stored
// entry can itself be null, so callers test the result either way.
const CObjectBlock* blockView(int block) {
    if (block < 0 || block >= static_cast<int>(g_pObjBlock.size())) return nullptr;
    return g_pObjBlock[static_cast<size_t>(block)];
}

class cInGameServices final : public IInGameServices {
public:

    // The leading :: picks the free function; without it the name would find this member.
    void addCharacterCard(gfx::Node* layer, const stCHARINFO& charInfo) override {
        ::addCharacterCard(layer, charInfo);
    }
    void RunThrowDice(CCQ7ClippingLayer* clipLayer, int64_t diceId, int skin, std::function<void()> onDone) override;

    ITextFieldOwner* chatInputOf(cSceneBase* scene) override { return scene ? scene->getChatLayerUI() : nullptr; }
    // Sends by handing the chat layer its own button command, with no sender node. Without a scene
    // or a chat layer nothing happens.
    void sendChatLine(cSceneBase* scene) override {
        if (cChatUiLayer* chat = scene ? scene->getChatLayerUI() : nullptr) chat->OnCommand(nullptr, "<btn>send");
    }

    // Clears the pointer only while it still names this layer, so a layer that goes away late
    // cannot unregister its successor.
    void forgetGameSceneLayer(gfx::Node* layer) override {
        CInGameData* data = cSingleton<CInGameData>::getInstance();
        if (data && data->getGameSceneLayer() == layer) data->setGameSceneLayer(nullptr);
    }
    // A null node or a view of another type fails the cast and is ignored.
    void setPlayBonusTimeRewardWait(gfx::Node* resultView, bool wait) override {
        if (auto* view = dynamic_cast<cResult*>(resultView)) view->setPlayBonusTimeRewardWait(wait);
    }
    void releaseMessenger() override { CMessenger::purgeSharedClass(); }
    void releaseInGameData() override { CInGameData::purgeSharedClass(); }
    void releaseSkillEvents() override { CSkillEventManager::purgeSharedClass(); }
};

class cDamageValueServices final : public IDamageValueServices {
public:
    const stMapRgnInfo* GetMapRgnInfo() override { return INGAME::DATA::GetMapRgnInfo(); }
    int GetBlockViewCount() override { return static_cast<int>(g_pObjBlock.size()); }
    bool IsOlympicBlockOf(int block, int serverSeat) override {
        const CObjectBlock* view = blockView(block);
        return view && view->isSrvPNumProperty(serverSeat) && view->getOlympic();
    }
    bool IsTowerOfTeam(int block, int serverSeat) override {
        const CObjectBlock* view = blockView(block);
        return view && view->isPNumPropertyTower_IncludeTeam(serverSeat);
    }
    // Seats outside 0..3 and seats without a player object answer 0.
    int GetAdventureLevel(int seat) override {
        return seat >= 0 && seat < 4 && g_pObjPlayer[seat] ? g_pObjPlayer[seat]->getAdventureLevel() : 0;
    }
};

// Rolls two dice in a window centred on the clip rectangle, then schedules onDone. Every early
// return leaves onDone uncalled.
void cInGameServices::RunThrowDice(CCQ7ClippingLayer* clipLayer, int64_t diceId, int skin,
                                   std::function<void()> onDone) {
    if (!clipLayer) return;
    // The new window takes the same tag, so a repeated call replaces the previous throw.
    clipLayer->removeChildByTag(kThrowTag, true);
    const gfx::Rect& clip = clipLayer->getClippingRect();
    const float width = clip.size.width * kDiceScale;
    const float height = clip.size.height * kDiceScale;
    cDiceObject* dice[2] = {cDiceObject::newDice(diceId, skin, kDiceMaxLevel), cDiceObject::newDice(diceId, skin, kDiceMaxLevel)};
    if (!dice[0] || !dice[1]) return;
    // Declared outside the loop, so the offsets add up and the second die lands relative to the
    // first. Draws of 40 and 5 give (40, -25); draws of 10 and 20 then give (25, -15).
    gfx::Vec2 target(25.0f, -20.0f);
    for (int i = 0; i < 2; ++i) {
        // Relative to the clip's middle. A 400 by 200 clip gives a 500 by 250 window and a start
        // at (280, -145), outside the clip.
        dice[i]->setPosition(width / 2.0f + 30.0f, -(height / 2.0f + 20.0f));
        dice[i]->setScale(kDiceScale);
        dice[i]->addDiceEffect();
        target.x += static_cast<float>(Random(0, 50) - 25);
        target.y += static_cast<float>(Random(0, 20) - 10);
        // The face is drawn here; the caller passes none in.
        const int face = Random(1, 6);
        // Die 0 has to roll first, because the second roll receives it as an argument.
        if (i == 0) dice[0]->rollDice(target, 0.0f, face, nullptr, true);
        else dice[1]->rollDice(target, 0.15f, face, dice[0], false);
    }
    gfx::Layer* window = gfx::Layer::create();
    if (!window) return;
    window->setContentSize(gfx::Size(width, height));
    window->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    window->setPosition(clip.origin.x + clip.size.width / 2.0f, clip.origin.y + clip.size.height / 2.0f);
    // The die landing higher up is drawn behind the other.
    const bool firstBehind = dice[0]->getLandingPoint().y >= dice[1]->getLandingPoint().y;
    // Both get the same z order, so the one added first is drawn first. Equal heights put die 0
    // behind.
    window->addChild(firstBehind ? dice[0] : dice[1]);
    window->addChild(firstBehind ? dice[1] : dice[0]);
    clipLayer->addChild(window, kThrowZOrder, kThrowTag);
    // The wait follows the second die: a roll of 1.5 s calls back after 3.5 s. The window stays in
    // the layer afterwards.
    if (onDone)
        window->runAction(gfx::Sequence::create(gfx::DelayTime::create(dice[1]->getRollDuration() + 2.0f),
                                                gfx::CallFunc::create(std::move(onDone))));
}

// Namespace-scope objects, so their constructors run during static initialisation; no other code
// here refers to them.
cServiceLink<IInGameServices>::Registration<cInGameServices> g_link;
cServiceLink<IDamageValueServices>::Registration<cDamageValueServices> g_damageValueLink;

}  // namespace
