// @file The theme park's parade car (story mode's sleigh): a car sprite that drives from block to block.
#pragma once

#include "ingame/controller/CStateMachine.h"

class CCQ7SpriteACT;
class CObjectBlock;

/// One parade car standing on a block of the board.
///
/// What always holds: the car sprite (child tag 0) shows the multi-scene of the side of the car's block:
/// "breath_%d" between drives, "go_%d" while driving, then "stop_%d" (and "change_%d" first on a corner).
///
/// Points of attention:
/// - Telegrams 31..33 are accepted and ignored; every other id is refused.
/// - Main thread only.
class CParadeCar : public CStateMachine {
public:
    /// Animation states.
    enum aniState { kBreath = 0, kCornerTurn = 2, kRequestTurn = 3 };
    static constexpr int kCarSpriteTag = 0;

    /// Autoreleased, or null (no block object at that index).
    static CParadeCar* createParadeCar(int block);
    static CParadeCar* node();

    /// Content size 1280 x 825, state 0, position (0, 0), block 0.
    bool init() override;
    bool initParadeCar(int block);

    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    virtual int getRgnNum() const { return m_nRgnNum; }
    virtual void setRgnNum(int block) { m_nRgnNum = block; }
    virtual int getAniState() const { return m_nAniState; }
    virtual void setAniState(int state) { m_nAniState = state; }

    /// Drives to a block in 2 s (exponential in-out), shifted on the corners of a 32-block board.
    void move(int target);
    /// Re-orders the car to its block's depth base + 4.
    void calcZOrder();
    /// End of a drive: stop (ordinary block) or turn (corner), then `changeAni` at the sprite's end.
    void moveEnd();
    /// End of a car animation: the next of the chain (turn, stop, breathing).
    void changeAni();

    CCQ7SpriteACT* getCarSprite() const;
    /// The point a drive to the block ends at.
    static gfx::Vec2 destinationOf(int block);

protected:
    CParadeCar() = default;
    /// Shows the multi-scene "<prefix><side>" of the car sprite, once (with `changeAni` at its end) or looping.
    void playCar(const char* prefix, int side, bool loop);
    int sideOfBlock() const;

    gfx::Size m_designSize{1280.0f, 825.0f};
    int m_nRgnNum = 0;              ///< block the car stands on (or drives to)
    int m_nAniState = kBreath;      ///< animation state
};
