// @file One token of the creation scene's card-in animation and strip.
#pragma once

#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/create_func.h"

/// A first-creation row drawn as its token ("tokenLayer" of "spr/CharacterSelect.q7spr"). Made by `create`
/// (autoreleased, null when the screen does not load); owned by its parent.
///
/// Points of attention:
/// - Its "<btn>token" carries the index; with an index below 0 it is hidden; it is disabled in both cases.
/// - Main thread only.
class rotationCardItem : public gfx::Node, public create_func<rotationCardItem> {
public:
    static rotationCardItem* create(const _FIRST_CREATE_CARD_INFO& row, int index, bool shadow);
    /// The step `create` runs; on a built item it changes nothing and answers true.
    bool initWithRow(const _FIRST_CREATE_CARD_INFO& row, int index, bool shadow);

    const _FIRST_CREATE_CARD_INFO& get() const { return m_row; }
    float getChildScale() const { return m_scale; }
    int getChildAlpha() const { return m_alpha; }
    void setChildAlpha(int alpha);
    void setChildScale(float scale);
    CCQ7AnimationUILayerEx* getLayer() const { return m_layer; }
    /// "<scene>shadow" of a strip item (raised by 62, 0.6 of its size, 114 / 255 of the item's alpha); null else.
    gfx::Node* getShadow() const { return m_shadow; }

    static constexpr int kShadowAlpha = 114;

protected:
    rotationCardItem() = default;

private:
    _FIRST_CREATE_CARD_INFO m_row{};
    CCQ7AnimationUILayerEx* m_layer = nullptr;  ///< child; the token screen
    gfx::Node* m_token = nullptr;                ///< the drawn token, owned by the screen; null without one
    gfx::Node* m_shadow = nullptr;               ///< owned by the screen; null without a shadow
    float m_baseScaleX = 1.0f, m_baseScaleY = 1.0f;
    float m_shadowScaleX = 1.0f, m_shadowScaleY = 1.0f;
    int m_alpha = 255;
    float m_scale = 1.0f;
};
