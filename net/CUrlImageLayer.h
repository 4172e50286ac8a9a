// @file The profile picture layer: a picture from a URL (through the picture cache) or a default picture.
#pragma once

#include <string>

#include "host/engine/Layer.h"
#include "host/engine/Types.h"

namespace gfx {
class Sprite;
}
struct URL_IMAGE_INFO;

/// Shows the picture of a URL at a target size: the default picture at once when there is no URL, else
/// the cached picture when it is ready (polled from the scheduler), faded in over 0.2 s as child tag 1.
/// A freshly downloaded picture is written to the picture store; a failed one shows "DefaultPicture.png".
///
/// Always holds: the layer holds no entry; it looks the URL up on every poll and reads an entry's data only
/// once the entry is finished (state 2 or 3).
///
/// Points of attention:
/// - Waiting ends after 201 polls (about 20 s): the default picture shows and the entry is left to the
///   worker (only the worker finishes a download).
/// - Formats: PNG and JPEG only (a GIF ends in the default picture).
/// - Main thread only.
class CUrlImageLayer : public gfx::Layer {
public:
    static constexpr int kPictureTag = 1;
    static constexpr int kMaxPolls = 200;  ///< polls before waiting ends (the 201st gives up)
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kReadyInterval = 0.02f;   ///< poll interval when the entry came back at once
    static constexpr float kQueuedInterval = 0.1f;   ///< poll interval when the picture was queued

    GFX_CREATE_FUNC(CUrlImageLayer)
    bool init() override;

    /// Sets the visibility, then rebuilds the picture from the cache.
    void setVisible(bool visible) override;

    /// Stores the size and makes it the content size.
    void setTargetSize(float width, float height);
    const gfx::Size& getTargetSize() const { return m_targetSize; }
    /// 0 "DefaultPicture.png", 1 "DefaultPictureBlue.png".
    void setDefaultPictureColor(int color) { m_defaultColor = color; }
    int getDefaultPictureColor() const { return m_defaultColor; }

    /// Owner text and picture URL: true when a picture is on its way; with no URL (2 characters or fewer)
    /// the default picture shows and the answer is false.
    bool setImageUrl(std::string owner, std::string url);
    /// Places the default picture of the colour.
    void SetDefaultPicture();
    /// Builds the picture from the finished entry's data; false without one or for undecodable data.
    bool CreateUrlImage();
    /// One poll of the cache.
    void updateFrame(float dt);
    /// Rebuilds the picture from the cache (after the GL context came back).
    void restoreContext(gfx::Ref* sender);

    int getFormat() const { return m_format; }
    int getPollCount() const { return m_pollCount; }
    const std::string& getImageUrl() const { return m_url; }
    const std::string& getOwner() const { return m_owner; }

    // --- shared with the banner layer ---
    /// 2 PNG (8-byte signature, at least 9 bytes), 1 JPEG (FF D8, at least 5 bytes), else 0.
    static int detectFormat(const unsigned char* data, int length);
    static bool isPng(const unsigned char* data, int length);
    static bool isJpg(const unsigned char* data, int length);
    /// From the URL's last three characters: "png" 2, "gif" 3, else 1.
    static int guessFormat(const std::string& url);
    /// Replaces child tag 1 of `layer` by the sprite scaled to the target (when both sides are positive),
    /// anchored at (0, 0), faded in from opacity 0.
    static void placePicture(gfx::Node* layer, gfx::Sprite* sprite, const gfx::Size& target);
    /// A sprite of an encoded PNG or JPEG; null when it cannot be decoded.
    static gfx::Sprite* spriteFromData(const unsigned char* data, int length);
    /// A sprite of a picture file found through the renderer's search paths; null when missing or undecodable.
    static gfx::Sprite* spriteFromFile(const std::string& path);
    /// The finished entry of the URL (state 2 or 3 and data), or null.
    static URL_IMAGE_INFO* finishedEntry(const std::string& url);

protected:
    CUrlImageLayer() = default;

private:
    void schedulePolls(float interval);
    void showFailed();

    int m_format = 0;            ///< format guess, replaced by the entry's
    std::string m_owner;         ///< owner text
    std::string m_url;           ///< picture URL
    int m_pollCount = 0;         ///< polls while waiting
    gfx::Size m_targetSize;      ///< 0 x 0: the picture's own size
    int m_defaultColor = 0;      ///< default-picture colour
};
