// @file Received-goods effects: the fly-in of goods to their counter and the arrival burst.
#pragma once

#include "core/SceneFactory.h"
#include "host/engine/Node.h"
#include "host/engine/Types.h"
#include "social/cMailboxReceiveResultPopup.h"
#include "ui/CCQ7UILayerEx.h"

class CCQ7Sprite;

/// Kinds of received goods a fly-in or burst shows.
enum eMailboxEffectType {
    MailboxEffectReceiveGold = 0,
    MailboxEffectReceiveDia = 1,
    MailboxEffectReceiveHeart = 2,
    MailboxEffectReceiveMenuItem = 3,
    MailboxEffectReceiveCube = 4,
    MailboxEffectReceiveExchange = 5,
    MailboxEffectReceiveCardMileage = 6,
};

/// Told when a fly-in ends.
class cMailboxReceiveEffectDelegate {
public:
    virtual ~cMailboxReceiveEffectDelegate() = default;
    virtual void didFinishMailboxReceiveAnimation(eMailboxEffectType type) = 0;
};

/// One fly-in: its place in a batch, kind, world start and end points, delegate (not owned) and amount.
struct _st_MailBoxReceviEffectInfo {
    int m_index = 0;
    eMailboxEffectType m_type = MailboxEffectReceiveGold;
    gfx::Vec2 m_start;
    gfx::Vec2 m_end;
    cMailboxReceiveEffectDelegate* m_pDelegate = nullptr;
    int m_nCount = 0;

    /// Fills every field of the description.
    void set(int index, eMailboxEffectType type, const gfx::Vec2& start, const gfx::Vec2& end,
             cMailboxReceiveEffectDelegate* delegate, int count) {
        m_index = index;
        m_type = type;
        m_start = start;
        m_end = end;
        m_pDelegate = delegate;
        m_nCount = count;
    }
};

/// The fly-in of received goods ("spr/gift.q7spr", "eft_fly") on the current scene's popup layer (tag 100,
/// z-order 2^28): after index x 0.2 s it flies along a Bezier curve to its end in 1.0 s, leaving a trail,
/// plays the arrival sound of its index and tells the scene (gold, diamonds, card mileage) or bursts (menu
/// item, exchange); it removes itself 2.0 s after the arrival.
///
/// Points of attention:
/// - While a chest reveal is open an unforced show is handed to it, to be played when the reveal ends.
/// - The delegate is kept and never called.
/// - Main thread only.
class cMailboxReceiveEffect : public gfx::Node {
public:
    static constexpr int kTag = 100;
    static constexpr int kZOrder = 1 << 28;
    static constexpr float kStepDelay = 0.2f;
    static constexpr float kFlight = 1.0f;
    static constexpr float kLinger = 2.0f;

    static void show(const _st_MailBoxReceviEffectInfo* info, bool force);
    static void show(int index, eMailboxEffectType type, const gfx::Vec2& start, const gfx::Vec2& end,
                     cMailboxReceiveEffectDelegate* delegate, int count);
    /// A fly-in is on the current popup layer.
    static bool isShowed();
    /// The arrival sound of a batch index (13, 14, 15; -1 for none).
    static int arrivalSound(int index);

    /// Copies the description and starts the flight (false when the fly scene does not load).
    bool initSpr(const _st_MailBoxReceviEffectInfo* info);
    CCQ7Sprite* getFlySprite() const { return m_fly; }
    bool isFlying() const { return m_trailOn; }

protected:
    cMailboxReceiveEffect() = default;

private:
    void start();
    void finish();
    void addTrail(float dt);

    _st_MailBoxReceviEffectInfo m_info;
    CCQ7Sprite* m_fly = nullptr;  ///< the flying sprite (child)
    bool m_trailOn = false;
};

/// The arrival burst of received goods: the amount over the type's scene of "spr/gift.q7spr" on the current
/// popup layer (z-order 2^28), removed after 1.5 s.
class cMailboxReceiveEndEffect : public CCQ7UILayerEx {
public:
    static constexpr float kLife = 1.5f;

    /// Nothing when the scene does not load or there is no popup layer.
    static void show(eMailboxEffectType type, const gfx::Vec2& position, int count);
    /// The burst scene of a type ("eft_arrive" for hearts and any value above 6).
    static const char* sceneOf(int type);
    void initSpr(eMailboxEffectType type, int count);
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMailboxReceiveEndEffect() = default;
};
