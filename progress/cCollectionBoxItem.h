// @file The base of the collection boxes: a glass case fitted into its host that slides out and in on a page turn.
#pragma once

#include <cstdint>

#include "progress/cCollectionObserver.h"
#include "ui/CCQ7UILayerEx.h"

class CCQ7Layer;

/// A collection box: the case of one collection group, fitted into its host layer (the book view's or the zoom
/// view's box host). Abstract: its kinds are the landmark box and the character box.
///
/// Made by a kind's `create_func<...>::create(host, group)`, which adds it to the host. Owned by the host; it
/// leaves the observer list when it leaves the screen.
///
/// Points of attention:
/// - The group is also the node's user data.
/// - A page turn slides the old box out and removes it 0.5 s after its slide (1.0 s in all).
class cCollectionBoxItem : public CCQ7UILayerEx, public cObserverInterface {
public:
    static constexpr float kSlideSeconds = 0.5f;

    // --- virtual operations added, in slot order ---
    /// Remembers host and group (also as user data), base scale 1.0, the host's width; true.
    virtual bool init(CCQ7Layer* host, int group);
    using CCQ7UILayerEx::init;
    /// Anchor (0, 0) at the host's centre, scaled to fit the host; that scale becomes the base scale.
    virtual void updateSize(CCQ7Layer* host);
    /// Slides this box out by -direction x host width (0.5 s, half the base scale, fading), removed 0.5 s later;
    /// the kinds also make the next box and answer it.
    virtual cCollectionBoxItem* MoveToRemoveAndGetNewBoxitem(int direction, int explicitGroup);

    /// Applies the cover opacity to the layer (recursively).
    void onCallbackCoverAlpha(gfx::Node* layer);
    void onExit() override;

    /// The box of a collection type (0 character, 1 landmark) for the group in the host; null when it cannot be
    /// made. Each kind adds itself to the host in its init.
    static cCollectionBoxItem* createBox(int type, CCQ7Layer* host, int group);

    int getGroupIndex() const { return m_iGroupIndex; }
    uint8_t getCoverAlpha() const { return m_byCoverAlpha; }

protected:
    cCollectionBoxItem() = default;
    /// The new box's entry: from this box's position shifted by direction x host width, transparent and at half
    /// the base scale, to this box's place, base scale and full opacity in 0.5 s.
    void slideIn(cCollectionBoxItem* fresh, int direction) const;

    CCQ7Layer* m_pHostLayer = nullptr;  ///< the layer the box sits in (not retained: it owns the box)
    float m_fBaseScale = 1.0f;          ///< the scale that fits the box into the host
    float m_fHostWidth = 0.0f;          ///< the host's content width, the slide distance
    int m_iGroupIndex = 0;              ///< the group shown
    uint8_t m_byCoverAlpha = 255;       ///< the glass cover's opacity
};
