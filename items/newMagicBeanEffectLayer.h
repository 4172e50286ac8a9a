// @file The arrival of a won cube: it flies from the game result's chest into its queue slot.
#pragma once

#include "host/engine/Layer.h"
#include "host/engine/Types.h"
#include "ui/create_func.h"

struct _CUBE_DATA_INFO;
class CCQ7Sprite;
class CCQ7UILayer;

/// A full-screen layer (tag 69, z -1 on the popup layer) playing the arrival of a won cube: the cube's "fly"
/// icon jumps from the start point to its slot, shrinks to the slot's picture size, the arrival sprite plays
/// and the slot re-evaluates; then the layer removes itself. Made by `create`, owned by the popup layer.
///
/// Points of attention:
/// - The timings come from the effect's tracks "fly", "end" and "jumpheight", with defaults when missing.
class newMagicBeanEffectLayer : public gfx::Layer, public create_func<newMagicBeanEffectLayer> {
public:
    static constexpr int kTag = 69;
    static constexpr const char* kFile = "spr/Inventory_Cube.q7spr";
    static constexpr float kDefaultFly = 0.64f;
    static constexpr float kDefaultEnd = 0.65f;

    static newMagicBeanEffectLayer* create(int slot, const _CUBE_DATA_INFO* cube, const gfx::Vec2& start,
                                           const gfx::Vec2& end, const gfx::Size& size) {
        return create_func<newMagicBeanEffectLayer>::create(slot, cube, start, end, size);
    }

    virtual bool init(int slot, const _CUBE_DATA_INFO* cube, const gfx::Vec2& start, const gfx::Vec2& end,
                      const gfx::Size& size);
    using gfx::Layer::init;
    void onEnter() override;

    void OnPlay();
    /// The slot's view re-evaluates.
    void updateSlot();
    void selfKill();

    float getFlyTime() const { return m_flyTime; }
    float getEndTime() const { return m_endTime; }

protected:
    newMagicBeanEffectLayer() = default;

private:
    int m_slot = 0;
    gfx::Vec2 m_start;
    gfx::Vec2 m_end;  ///< world point of the slot's picture
    gfx::Size m_size;
    const _CUBE_DATA_INFO* m_cube = nullptr;  ///< a row of the cube table (not owned)
    bool m_played = false;
    float m_flyTime = kDefaultFly;
    float m_endTime = kDefaultEnd;

    template <class U>
    friend struct create_func;
};
