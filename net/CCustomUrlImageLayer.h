// @file The banner picture layer: a picture from a URL (PNG, JPEG or a GIF's first frame) or a placeholder.
#pragma once

#include <string>

#include "host/engine/Layer.h"
#include "host/engine/Types.h"

namespace gfx {
class Sprite;
}

/// Shows the picture of a URL at a target size, with a caller-given placeholder picture until it is ready
/// or when it fails; polled from the scheduler and faded in over 0.2 s as child tag 1. Nothing is written
/// to the picture store.
///
/// Points of attention:
/// - Only a downloaded entry (state 2) is shown at once; one read from the picture store (state 3) is shown
///   after the wait limit (201 polls) marked it 2.
/// - A download still running at the wait limit keeps the placeholder and is left to the worker.
/// - The format is the URL's guess, or the entry's once known; 3 decodes the first GIF frame.
/// - Main thread only.
class CCustomUrlImageLayer : public gfx::Layer {
public:
    GFX_CREATE_FUNC(CCustomUrlImageLayer)
    bool init() override;

    /// Sets the visibility, then rebuilds the picture from the cache.
    void setVisible(bool visible) override;
    /// Stores the size and makes it the content size.
    void setTargetSize(float width, float height);
    const gfx::Size& getTargetSize() const { return m_targetSize; }
    /// Picture URL and placeholder path.
    void setImageUrl(std::string url, std::string placeholder);
    /// Places the sprite as the picture.
    void UpdateImage(gfx::Sprite* sprite);
    /// Builds the picture from the finished entry by the layer's format; false when that fails.
    bool CreateUrlImage();
    /// One poll of the cache.
    void updateFrame(float dt);

    int getFormat() const { return m_format; }
    int getPollCount() const { return m_pollCount; }

protected:
    CCustomUrlImageLayer() = default;

private:
    void showPlaceholder();

    int m_format = 0;          ///< format guess, replaced by the entry's
    std::string m_url;         ///< picture URL (also the owner text)
    std::string m_placeholder; ///< placeholder picture path
    int m_pollCount = 0;       ///< polls while waiting
    gfx::Size m_targetSize;    ///< 0 x 0: the picture's own size
};
