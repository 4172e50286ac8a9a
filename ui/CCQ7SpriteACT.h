// @file The effect sprite of the board and the result animations (so far creation, chaining, self-removal and track colours).
#pragma once

#include <string>

#include "ui/CCQ7Sprite.h"

/// The effect sprite: a `CCQ7Sprite` that can be chained to a next effect replacing it when it ends, removes
/// itself when it is volatile and recolours named tracks in a player colour.
///
/// Made by the factories (autoreleased, null when the file or the scene is missing); owned by its parent.
///
/// Points of attention:
/// - A chained next sprite is a hidden, stopped child until this one ends, then a sibling in its place.
/// - A volatile sprite removes itself (with clean-up) on the frame after its animation ended.
/// - Main thread only.
class CCQ7SpriteACT : public CCQ7Sprite {
public:
    /// Number of entries of the player colour table.
    static constexpr int kPlayerColourCount = 6;

    // Not wired yet: will map a game file name to the file of the preload cache; for now answers the
    // name unchanged ("" for null).
    static std::string GetFileNameByPreLoad(const char* file) { return file ? file : ""; }

    // Not wired yet: will answer the current board's variant of the file ("m%d/" folders by map
    // kind); for now answers the name unchanged ("" for null).
    static std::string GetFileNameByMap(const char* file) { return file ? file : ""; }

    /// A sprite of the whole file (through `GetFileNameByMap`, nothing selected), or null.
    static CCQ7SpriteACT* spriteWithFile(const char* file);
    // Not wired yet: will load the board theme's variant or the preloaded file; loads the file as given.
    static CCQ7SpriteACT* spriteSceneWithFile(const char* file, const char* scene);
    // Not wired yet: will load the board theme's variant or the preloaded file; loads the file as given.
    static CCQ7SpriteACT* spriteMultiSceneWithFile(const char* file, const char* multiScene);

    virtual bool getVolatilize() const { return m_bVolatilize; }
    virtual void setVolatilize(bool volatilize) { m_bVolatilize = volatilize; }

    /// Chains `next` (nothing for null): hidden, stopped, at this position, as a child of this sprite. When
    /// this volatile sprite ends, `next` takes its place in its parent and plays; `slot` then receives it.
    void addNextSpr(CCQ7SpriteACT* next, CCQ7SpriteACT** slot);
    CCQ7SpriteACT* getNextSpr() const { return m_pNextSpr; }

    /// Colours the selected multi-scene's track `track` with player colour `colour` (alpha 255); false when
    /// there is no such track or the colour is outside the table.
    bool setTrackColor(const char* track, int colour);

    // Not wired yet: the node that follows this sprite (an effect's own shadow or light); kept, not retained.
    gfx::Node* getLinkedNode() const { return m_pLinkedNode; }
    void setLinkedNode(gfx::Node* node) { m_pLinkedNode = node; }
    /// The tag of the action checked for this sprite (101 after a move back to the origin).
    void setCheckActionTag(int tag) { m_checkActionTag = tag; }
    int getCheckActionTag() const { return m_checkActionTag; }

    /// The play-end step: a volatile sprite hands over to its next sprite and removes itself.
    void OnAniEnd(CCQ7Sprite* sprite);
    void update(float dt) override;

protected:
    CCQ7SpriteACT();

    bool m_bVolatilize = false;              ///< removes itself when its animation ends
    CCQ7SpriteACT** m_ppNextSlot = nullptr;  ///< the caller's slot that receives the next sprite
    CCQ7SpriteACT* m_pNextSpr = nullptr;     ///< the waiting next sprite (a child), not retained beyond that
    bool m_bRemoveNow = false;               ///< remove on the next update
    gfx::Node* m_pLinkedNode = nullptr;      ///< follower node, not owned
    int m_checkActionTag = -1;               ///< tag of the action checked for this sprite
};
