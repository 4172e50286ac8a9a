// @file What the code below the feature folders asks of the running game: its views, its chat and its managers (the
// board that the damage values read: IDamageValueServices.h).
#pragma once

#include <cstdint>
#include <functional>

#include "core/cServiceLink.h"

namespace gfx {
class Node;
}  // namespace gfx

class CCQ7ClippingLayer;
class cSceneBase;
class ITextFieldOwner;
struct stCHARINFO;

class NeutralInGameServices;

/// The in-game controller, board view and game scenes as the application core, the utilities, the data model
/// and the network client reach them (ingame/ links the implementation; `InGameServices()`).
///
/// Points of attention:
/// - Main thread only.
class IInGameServices {
public:
    using Neutral = NeutralInGameServices;  ///< the link's default

    virtual ~IInGameServices() = default;

    // --- game views made elsewhere ---
    /// Adds the character card view of the record's card to the layer (`addCharacterCard`).
    virtual void addCharacterCard(gfx::Node* layer, const stCHARINFO& charInfo) = 0;
    /// Throws two dice of the item and skin in the clipping window (`cUtil::RunThrowDice`).
    virtual void RunThrowDice(CCQ7ClippingLayer* clipLayer, int64_t diceId, int skin, std::function<void()> onDone) = 0;

    // --- the chat layer of a scene (`cSceneBase::getChatLayerUI`) ---
    /// The scene's chat layer as the holder of its text field, or null without one.
    virtual ITextFieldOwner* chatInputOf(cSceneBase* scene) = 0;
    /// The scene's chat layer sends its line ("<btn>send"); nothing without one.
    virtual void sendChatLine(cSceneBase* scene) = 0;

    // --- the game's scenes and managers ---
    /// The game data forgets the layer when it is its game scene layer.
    virtual void forgetGameSceneLayer(gfx::Node* layer) = 0;
    /// The bonus-time reward of the result view (a `cResult`) waits or goes on.
    virtual void setPlayBonusTimeRewardWait(gfx::Node* resultView, bool wait) = 0;
    /// Deletes the telegram queue (`CMessenger`), at the end of the process.
    virtual void releaseMessenger() = 0;
    /// Deletes the game data (`CInGameData`).
    virtual void releaseInGameData() = 0;
    /// Deletes the skill event manager (`CSkillEventManager`).
    virtual void releaseSkillEvents() = 0;
};

/// The answers without ingame/ (the link's default): no board, no chat, nothing done, which is what the game answers
/// outside a game.
class NeutralInGameServices : public IInGameServices {
public:
    void addCharacterCard(gfx::Node* /*layer*/, const stCHARINFO& /*charInfo*/) override {}
    void RunThrowDice(CCQ7ClippingLayer* /*clipLayer*/, int64_t /*diceId*/, int /*skin*/,
                      std::function<void()> /*onDone*/) override {}
    ITextFieldOwner* chatInputOf(cSceneBase* /*scene*/) override { return nullptr; }
    void sendChatLine(cSceneBase* /*scene*/) override {}
    void forgetGameSceneLayer(gfx::Node* /*layer*/) override {}
    void setPlayBonusTimeRewardWait(gfx::Node* /*resultView*/, bool /*wait*/) override {}
    void releaseMessenger() override {}
    void releaseInGameData() override {}
    void releaseSkillEvents() override {}
};

/// The in-game services linked by ingame/ (the neutral ones without it).
inline IInGameServices& InGameServices() { return cServiceLink<IInGameServices>::get(); }
