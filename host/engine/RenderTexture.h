// @file An off-screen RGBA8888 drawing target with its own render queue and a sprite that shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/engine/Node.h"
#include "host/engine/PictureList.h"
#include "host/engine/Renderer.h"
#include "host/engine/Types.h"

namespace gfx {

/// An off-screen texture of w × h RGBA8888 pixels that nodes are drawn into, shown on screen by
/// its sprite (a child of this node, so visiting the render texture draws the sprite).
///
/// Made by `create` (null when a side is 0 or less); autoreleased and owned by its parent.
///
/// Always holds: the texture has its own render queue; commands queued into it between `begin`
/// and `end` run at `end` and are counted against the texture, never against the screen's queue.
///
/// Points of attention:
/// - Draw a node into the texture with `visitNode` (or by visiting it with `getRenderer()`)
///   between `begin`/`beginWithClear` and `end`; outside that `getRenderer()` is null.
///   A plain `node->visit()` still goes to the director's queue.
/// - Begins do not nest: a second begin before `end` is refused (false).
/// - The pixels are not kept: `saveToFile` writes a valid JPEG of the texture's size whose
///   content is a flat grey.
/// - Main (GL) thread only.
class RenderTexture : public Node {
public:
    /// The node that shows the texture: one textured quad at the sprite's global z.
    class Sprite : public Node {
    public:
        GFX_CREATE_FUNC(Sprite)

        void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
        const BlendFunc& getBlendFunc() const { return blend_; }
        /// Linear (anti-aliased) filtering on, or nearest when off.
        void setAntiAliasTexParameters(bool on) { antiAlias_ = on; }
        bool isAntiAliased() const { return antiAlias_; }
        void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

    private:
        BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;  ///< blend pair of the quad
        bool antiAlias_ = true;                             ///< linear filtering
        CustomCommand command_;                             ///< the quad's draw command
    };

    /// A texture of `width` × `height` pixels, or null when a side is 0 or less.
    static RenderTexture* create(int width, int height);

    /// Starts drawing into the texture after clearing it to the colour (and depth); false while
    /// already begun.
    bool beginWithClear(float r, float g, float b, float a);
    bool beginWithClear(float r, float g, float b, float a, float depth);
    /// Starts drawing into the texture keeping its content; false while already begun.
    bool begin();
    /// Clears the texture to the colour (begins and ends around the clear when not begun).
    void clear(float r, float g, float b, float a);
    /// Runs the commands queued since the begin against the texture and stops drawing into it.
    void end();
    /// Visits `node` (with its parent's transform ignored) into the texture; false when not begun.
    bool visitNode(Node* node);

    bool isBegun() const { return begun_; }
    /// The texture's queue while begun, else null.
    Renderer* getRenderer() { return begun_ ? &renderer_ : nullptr; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Sprite* getSprite() const { return sprite_; }

    /// Commands, draw calls and vertices run into the texture since it was made.
    unsigned int getDrawnCommands() const { return drawnCommands_; }
    unsigned int getDrawnBatches() const { return drawnBatches_; }
    unsigned int getDrawnVertices() const { return drawnVertices_; }
    /// Colour of the last clear (r, g, b, a in 0..1).
    const Color4F& getClearColor() const { return clearColor_; }
    float getClearDepth() const { return clearDepth_; }

    /// Writes a baseline JPEG of the texture's size to `path`; false when it cannot be written.
    bool saveToFile(const std::string& path) const;
    /// The JPEG bytes `saveToFile` writes for a `width` × `height` image (empty for bad sizes).
    static std::string encodeJpeg(int width, int height);

    void setOpacity(GLubyte opacity) override;
    /// What was drawn into the texture while pictures were on (null when nothing was recorded).
    std::shared_ptr<const PictureList> getPictureContent() const { return picture_; }

protected:
    RenderTexture() = default;
    bool initWithSize(int width, int height);
    /// The recorded content starts again from the clear colour.
    void clearPicture();

private:
    int width_ = 0;                      ///< pixels wide
    int height_ = 0;                     ///< pixels high
    bool begun_ = false;                 ///< between begin and end
    Renderer renderer_;                  ///< the texture's own queue
    Sprite* sprite_ = nullptr;           ///< shows the texture; a child, owned by the tree
    unsigned int drawnCommands_ = 0;     ///< commands run into the texture
    unsigned int drawnBatches_ = 0;      ///< draw calls run into the texture
    unsigned int drawnVertices_ = 0;     ///< vertices run into the texture
    Color4F clearColor_;                 ///< last clear colour
    float clearDepth_ = 0.0f;            ///< last clear depth
    std::shared_ptr<PictureList> picture_;  ///< recorded content (pictures on); a new list per begin
};

}  // namespace gfx
