// @file The character token: an animated UI layer showing a player's token, prop and emblem sprites in named slots.
#pragma once

#include "host/engine/Ref.h"
#include "ui/CCQ7AnimationUILayerEx.h"

namespace gfx {
class Action;
}
class CCQ7Sprite;
class CCQ7SpriteACT;

/// A player's token: an animated UI layer whose multi-scene has slots for the token effect sprite
/// ("<layer>token", child tag 200), a prop sprite ("<layer>prop", tag 201) and an emblem sprite
/// ("<layer>emblem", tag 202); with the child-slot flag the token and prop slots are the
/// "<_layer>" controls.
///
/// Made by `simpleUI` / `createGameUI` (autoreleased, null on failure); owned by its parent. The
/// three sprites are children of their slots (retained here until `ClearChild`).
///
/// Points of attention:
/// - A missing slot makes the matching `add...Spr` do nothing.
/// - Main thread only.
class CCQ7CharacterToken : public CCQ7AnimationUILayerEx {
public:
    /// Bits of `ACTIONTO`: 1 prop, 2 token, 4 emblem.
    enum ACTIONTO { kActionToProp = 1, kActionToToken = 2, kActionToEmblem = 4, kActionToAll = 7 };
    static constexpr int kTokenTag = 200;
    static constexpr int kPropTag = 201;
    static constexpr int kEmblemTag = 202;

    static CCQ7CharacterToken* simpleUI(const char* file, const char* multiScene);
    /// `simpleUI` of the preload file of a game file name.
    static CCQ7CharacterToken* createGameUI(const char* name, const char* multiScene);

    /// Puts the token sprite in its slot (fitted to the slot when `fit`), looping when `repeat`.
    void addTokenSpr(CCQ7SpriteACT* sprite, bool repeat, bool fit);
    /// Puts the prop sprite at its slot's centre.
    void addPropSpr(CCQ7Sprite* sprite);
    /// Puts the emblem fitted at its slot's centre, playing in a loop.
    void addEmblemSpr(CCQ7Sprite* sprite);
    /// Removes the three sprites (with clean-up) and forgets them.
    void ClearChild();
    void setOpacityChild(unsigned char opacity);
    /// Stops every action of the sprites chosen by the `ACTIONTO` bits.
    void allStopActionChild(int set);
    /// Runs a copy of the action on each sprite chosen by the bits.
    void runActionChild(gfx::Action* action, int set);

    void setChildSlot(bool on) { m_childSlot = on; }
    bool getChildSlot() const { return m_childSlot; }
    /// Marks a token shown in the lobby (kept for its owner, no effect here).
    void setIsLobbyCharacter(bool lobby) { m_bIsLobbyCharacter = lobby; }
    bool getIsLobbyCharacter() const { return m_bIsLobbyCharacter; }
    CCQ7SpriteACT* getTokenSpr() const { return m_token.get(); }
    CCQ7Sprite* getPropSpr() const { return m_prop.get(); }
    CCQ7Sprite* getEmblemSpr() const { return m_emblem.get(); }

protected:
    CCQ7CharacterToken() = default;

    gfx::RefPtr<CCQ7SpriteACT> m_token;  ///< in the token slot, or null
    gfx::RefPtr<CCQ7Sprite> m_prop;      ///< in the prop slot, or null
    gfx::RefPtr<CCQ7Sprite> m_emblem;    ///< in the emblem slot, or null
    bool m_childSlot = false;            ///< token and prop slots are the "<_layer>" controls
    bool m_bIsLobbyCharacter = false;    ///< shown in the lobby
};
