// @file The clan home's people: the avatars (token on a coloured foothold, name, depth scale) and the floor
// that turns taps into move requests.
#pragma once

#include <cstdint>
#include <vector>

#include "data/ClientLobbyRecords.h"
#include "host/engine/Node.h"
#include "net/MsgWireRecords.h"
#include "ui/CCQ7UILayerEx.h"

class CCQ7CharacterToken;

/// One member's avatar in the clan home: the character token (tag 663) and the name layer (tag 664).
/// Made by `createWithData` (autoreleased, null for a null record); owned by the characters layer.
///
/// Points of attention:
/// - An avatar whose card has no catalogue row is an empty node (no token, name or colour).
/// - The depth scale is not clamped.
class cClanPlayer : public gfx::Node {
public:
    static cClanPlayer* createWithData(const stFAM_HOME_PLAYER_INFO* info);
    bool initWithData(const stFAM_HOME_PLAYER_INFO* info);

    /// The foothold colour of a colour index, clamped to 1..6.
    static gfx::Color3B footholdColor(int colorIndex);
    /// Applies the colour when the token exists and it differs from the one applied.
    void changeFootHoldColor(int colorIndex);
    void setActivePlayerName(bool show);
    void updateActivePlayerName();
    void setCharacterScale(float scale);
    void playAnimation(int multiScene);
    /// F - (F - R) x (y - o) / D with the options 39, 40 (percent), 42 and the floor offset o; 1 without a
    /// clan home scene.
    static float getScaleByDistance(float y);
    void adjustScaleByDistance(float y);
    /// Position, z-order by height (window height - y) and depth scale.
    void updatePosition(const gfx::Vec2& p);
    float getCharacterHeight() const;
    void playHomeExitEffectAndRemove() { removeFromParentAndCleanup(true); }

    int64_t getUserUID() const { return m_userUID; }
    int getHomeTag() const { return m_homeTag; }
    void setHomeTag(int tag) { m_homeTag = tag; }
    const gfx::Vec2& getMoveTarget() const { return m_moveTarget; }
    void setMoveTarget(const gfx::Vec2& p) { m_moveTarget = p; }
    CCQ7CharacterToken* getToken() const;
    bool isMine() const;

protected:
    cClanPlayer() = default;

private:
    int64_t m_userUID = 0;
    int m_footholdColor = -1;  ///< the colour last applied
    int m_homeTag = -1;        ///< 2000 + slot
    gfx::Vec2 m_moveTarget;
};

/// The floor of the clan home ("home_bg" of "spr/clan_room.q7spr"): the movement area test, the taps and
/// their effects. Made by `node()` (autoreleased, null when the scene does not load).
///
/// Points of attention:
/// - Move-ready: cleared by the own move request; set again when the own avatar arrived, when a move answer
///   for the own uid arrives, on a reconnect and `cClanHomeScene::kMoveReadyTimeout` after the request.
class cClanHomeBackground : public CCQ7UILayerEx {
public:
    static constexpr int kTapEffectTag = 3001;
    static constexpr int kRefusedEffectTag = 3000;
    /// Closest distance of a tap from the own avatar that asks for a move.
    static constexpr float kMoveDeadZone = 30.0f;

    static cClanHomeBackground* node();
    bool init() override;

    /// World y of the "<layer>area" origin, truncated (0 without the control).
    int getBackgroundPaddingY() const;
    /// Even-odd test of the layer point against the movement area table (floor coordinates + offset).
    bool isPointInMovementArea(const gfx::Vec2& p) const;
    static bool isPointInPolygon(const std::vector<_stFAMILY_MOVE_AREA>& corners, float offset, const gfx::Vec2& p);
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// The tap rules on a point of the scene layer's space; true when the touch is taken.
    bool handleTap(const gfx::Vec2& p);
    /// Clears the move-ready flag and sends 15106 for the layer point (floor offset taken off, truncated).
    void playMoveArrivalEffect(const gfx::Vec2& p, bool unused);
    void playMovementEffect(const gfx::Vec2& p);
    void playBlockMovementEffect(const gfx::Vec2& p);

    bool isMoveReady() const { return m_moveReady; }
    /// Sets the flag; a cleared flag frees itself after the time-out.
    void setMoveReady(bool ready);

protected:
    cClanHomeBackground() = default;

private:
    void playTapEffect(const char* scene, int tag, const gfx::Vec2& p);

    bool m_building = false;
    bool m_moveReady = true;
};
