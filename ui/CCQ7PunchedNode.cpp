// @file A node that covers its area with a sprite except for one rectangular hole.
#include "ui/CCQ7PunchedNode.h"
#include "ui/create_func.h"

#include <cmath>
#include <new>

#include "host/engine/Director.h"
#include "host/render/Q7Sprite.h"
#include "ui/CCQ7Sprite.h"

// Covers a rectangle with a sprite but leaves a hole, by drawing the sprite up to four times, each
// time clipped to a strip beside the hole. The factories load it as a hidden child and may select
// a sheet or scene; `setContentSize` then stretches it to the node. On each draw the hole is taken
// from a fixed rectangle or from a followed node, and the strips are queued as renderer commands.
// Those commands run after `draw` has returned, so their data is kept in members.
CCQ7PunchedNode* CCQ7PunchedNode::nodeWithFile(const char* path)
{
    return init_autorelease(new (std::nothrow) CCQ7PunchedNode(), [&](CCQ7PunchedNode* node) {
        return node->init() && node->initWithFile(path);
    });
}

CCQ7PunchedNode* CCQ7PunchedNode::nodeWithSheet(const char* path, int sheet)
{
    CCQ7PunchedNode* node = nodeWithFile(path);
    if (!node) return nullptr;
    // A non-null node from `nodeWithFile` already has its sprite, so no test is needed here or in
    // the two factories below. Choose the sheet or scene before calling `setContentSize`, which
    // measures the current drawing.
    node->m_sprite->setSheet(sheet);
    node->m_sprite->aniMakeContentToCenter();
    return node;
}

CCQ7PunchedNode* CCQ7PunchedNode::nodeWithScene(const char* path, int index)
{
    CCQ7PunchedNode* node = nodeWithFile(path);
    if (!node) return nullptr;
    node->m_sprite->setScene(index, false);
    node->m_sprite->aniMakeContentToCenter();
    return node;
}

CCQ7PunchedNode* CCQ7PunchedNode::nodeWithSceneName(const char* path, const char* name)
{
    CCQ7PunchedNode* node = nodeWithFile(path);
    if (!node) return nullptr;
    node->m_sprite->setSceneWithName(name, false);
    node->m_sprite->aniMakeContentToCenter();
    return node;
}

CCQ7PunchedNode::~CCQ7PunchedNode() = default;

bool CCQ7PunchedNode::initWithFile(const char* path)
{
    if (path == nullptr || m_sprite != nullptr) return false;
    CCQ7Sprite* sprite = CCQ7Sprite::spriteWithFile(path);
    if (sprite == nullptr) return false;
    // Hidden so that the normal child traversal does not draw it whole over the hole; the strips
    // call its `onDraw` directly.
    sprite->setVisible(false);
    addChild(sprite);
    m_sprite = sprite;
    return true;
}

void CCQ7PunchedNode::setPunchedRect(const gfx::Rect& rect)
{
    // A node still being followed would overwrite the rectangle on the next draw.
    m_rectNode = nullptr;
    m_punchedRect = rect;
}

// Takes effect at the next draw. Null ends the following and leaves the hole where it was last.
void CCQ7PunchedNode::setPunchedRectWithNode(gfx::Node* node) { m_rectNode = node; }

void CCQ7PunchedNode::setContentSize(const gfx::Size& size)
{
    CCQ7Node::setContentSize(size);
    if (!m_sprite) return;
    // Reset before measuring, so that repeated calls do not build on the previous scale. Example:
    // a 50 x 100 drawing in a 200 x 100 node gets scale (4, 1) and position (100, 50). An empty
    // bound counts as 1 to avoid a division by zero.
    m_sprite->setNativeScale(gfx::Vec2(1.0f, 1.0f));
    const gfx::Rect bounds =
        m_sprite->getBoundingRect(m_sprite->aniGetDrawingType(), m_sprite->aniGetDrawingNo(), 0.0f, false);
    const float width = bounds.size.width == 0.0f ? 1.0f : bounds.size.width;
    const float height = bounds.size.height == 0.0f ? 1.0f : bounds.size.height;
    m_sprite->setNativeScale(gfx::Vec2(size.width / width, size.height / height));
    m_sprite->aniMakeContentToCenter();
    m_sprite->setPosition(size.width * 0.5f, size.height * 0.5f);
}

// Carries two opposite corners through world space into this node. Example: a box at (100, 50) of
// 40 x 30, seen from a node offset by (20, 10), gives corners (80, 40) and (120, 70), so the hole
// is 40 x 30 at (80, 40). `draw` calls this only when both the followed node and the sprite exist.
void CCQ7PunchedNode::followRectNode()
{
    const gfx::Rect box = m_rectNode->getBoundingBox();  // in its parent's coordinates
    gfx::Vec2 a = box.origin;
    gfx::Vec2 b(box.origin.x + box.size.width, box.origin.y + box.size.height);
    if (const gfx::Node* parent = m_rectNode->getParent()) {
        a = parent->convertToWorldSpace(a);
        b = parent->convertToWorldSpace(b);
    }
    a = convertToNodeSpace(a);
    b = convertToNodeSpace(b);
    m_punchedRect = gfx::Rect(a.x, a.y, std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    // Copied on every draw, so the cover follows the node's fades and tints.
    m_sprite->setOpacity(m_rectNode->getOpacity());
    m_sprite->setColor(m_rectNode->getColor());
}

void CCQ7PunchedNode::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags)
{
    // Cleared before the early return, so the flags describe this draw and not an earlier one.
    for (bool& queued : m_queued) queued = false;
    if (!m_sprite || renderer == nullptr) return;
    if (m_rectNode) followRectNode();

    const float W = getContentSize().width;
    const float H = getContentSize().height;
    const gfx::Size screen = gfx::Director::getInstance()->getLogicalScreenRect().size;
    const float x = m_punchedRect.origin.x;
    const float y = m_punchedRect.origin.y;
    const float w = m_punchedRect.size.width;
    const float h = m_punchedRect.size.height;

    // Example with node and screen both 800 x 600 and a 100 x 50 hole at (300, 200): below is (0,
    // 0)-(800, 200), above (0, 250)-(800, 600), left (0, 200)-(300, 250), right (400, 200)-(800,
    // 250).
    if (y > 0.0f) queueStrip(renderer, kStripBelow, 0.0f, 0.0f, W, y, transform, flags);
    if (y + h < screen.height) queueStrip(renderer, kStripAbove, 0.0f, y + h, W, H, transform, flags);
    // The side strips span only the hole's height, since the other two take the full width.
    // Overlapping strips would show as darker bands on a translucent cover.
    if (x > 0.0f) queueStrip(renderer, kStripLeft, 0.0f, y, x, y + h, transform, flags);
    if (x + w < screen.width) queueStrip(renderer, kStripRight, x + w, y, W, y + h, transform, flags);
}

void CCQ7PunchedNode::queueStrip(gfx::Renderer* renderer, Strip strip, float x0, float y0, float x1, float y1,
                                 const gfx::Mat4& transform, std::uint32_t flags)
{
    // Kept per strip in a member, because the clip is read when the renderer runs the command.
    q7::Vec2* quad = m_quads[strip];
    quad[0] = q7::Vec2(x0, y0);  // lower-left
    quad[1] = q7::Vec2(x1, y0);  // lower-right
    quad[2] = q7::Vec2(x0, y1);  // upper-left
    quad[3] = q7::Vec2(x1, y1);  // upper-right
    m_queued[strip] = true;

    gfx::CustomCommand& command = m_strips[strip];
    command.init(m_sprite->getGlobalZOrder(), transform, flags);
    command.setNode(this);
    // The matrix and flags are captured by value, since the references passed in may no longer be
    // valid when this runs.
    command.func = [this, strip, transform, flags]() {
        if (!m_sprite) return;
        Q7Sprite* resource = m_sprite->getSprite();
        // Push and pop test the same pointer, so they stay balanced; a left-over clip would cut
        // whatever is drawn next.
        if (resource) resource->PushClipper(m_quads[strip]);
        m_sprite->onDraw(transform, flags);
        if (resource) resource->PopClipper();
    };
    renderer->addCommand(&command);
}
