// @file The node toolbox: tree walkers of image numbers, captures, script markers and ready-made action sequences.
#include <cstdint>

#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/Node.h"
#include "host/engine/RenderTexture.h"
#include "text/NodeHelpers.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7Sprite_Data.h"
#include "ui/CSpriteManager.h"
#include "ui/Q7String.h"
#include "ui/cImgNumber.h"

// Helpers that act on scene nodes handed in by the caller: tree walks, drawing a node into a
// texture, reading size and alignment markers out of script text, and building timed action
// sequences. Most sequence helpers set the node's state at once and then queue the rest on it, so
// the effect at the call and the later steps must be read together. Steps that need a callback go
// through the sprite manager, which the action calls with the running node. The last helpers
// repeat an action on the node linked to an ACT sprite, so that both move alike.
void ccq7RecursiveImgNumberPlay(gfx::Node* node, bool play) {
    if (!node) return;
    if (cImgNumber* number = dynamic_cast<cImgNumber*>(node)) number->SetPlayAnimation(play);
    const std::vector<gfx::Node*> children = node->getChildren();
    for (gfx::Node* child : children) ccq7RecursiveImgNumberPlay(child, play);
}

// Adds to *count without resetting it, so the caller sets the start value. The node itself is not
// counted, and the walk also goes below hidden children: one visible child with a visible child of
// its own, plus a hidden child with a visible child, adds 3.
void ccq7RecursiveGetChildrenCount(gfx::Node* node, int* count) {
    if (!node || !count) return;
    for (gfx::Node* child : node->getChildren()) {
        if (child->isVisible()) ++*count;
        ccq7RecursiveGetChildrenCount(child, count);
    }
}

// --- captures ---

gfx::RenderTexture* ccq7CreateCaptureImage(gfx::Node* node, int, int, int width, int height) {
    if (!node) return nullptr;
    const gfx::Size& content = node->getContentSize();
    // Zero means the node's own content size, for each side separately; a fraction is cut off, so
    // 100.7 gives 100.
    if (width == 0) width = static_cast<int>(content.width);
    if (height == 0) height = static_cast<int>(content.height);
    gfx::RenderTexture* texture = gfx::RenderTexture::create(width, height);
    if (!texture) return nullptr;
    texture->getSprite()->setAntiAliasTexParameters(true);
    // The visit has to lie between begin and end, since only what is drawn between them lands in
    // the texture.
    texture->begin();
    texture->visitNode(node);
    texture->end();
    return texture;
}

gfx::RenderTexture* ccq7CreateCaptureImageFromScreen(gfx::Node* node) {
    if (!node) return nullptr;
    const gfx::Rect screen = gfx::Director::getInstance()->getLogicalScreenRect();
    gfx::RenderTexture* texture =
        gfx::RenderTexture::create(static_cast<int>(screen.size.width), static_cast<int>(screen.size.height));
    if (!texture) return nullptr;
    // Unlike the capture above, this one is already placed, on the centre of the logical screen;
    // its size is always that of the screen.
    texture->setPosition(ccq7CenterOfRect(screen));
    texture->begin();
    texture->visitNode(node);
    texture->end();
    return texture;
}

// --- script markers ---

int convertScriptAutoSizeType(Q7String& text) {
    // Position 0 counts as found, hence >= 0. The markers are tried in a fixed order and the first
    // hit returns, so with both ";slink" and ";wlink" present the first decides and the second
    // stays in the text.
    if (text.FindString(";slink", 0) >= 0) {
        text.Replace(";slink", "");
        return kFontAutoSizeSLink;
    }
    if (text.FindString(";wlink", 0) >= 0) {
        text.Replace(";wlink", "");
        return kFontAutoSizeWidth;
    }
    if (text.FindString(";alink", 0) >= 0) {
        text.Replace(";alink", "");
        return kFontAutoSizeALink;
    }
    return kFontAutoSizeNone;
}

// Answers the code beside the first marker of the table found in the text, such as 6 for
// ";vbottom", and takes that marker out; 0 means that none was there and the text is unchanged.
int convertScriptVertAlignment(Q7String& text) {
    const struct {
        const char* marker;
        int code;
    } markers[] = {{";vtop", 4}, {";vbottom", 6}, {";vcenter", 5}};
    for (const auto& m : markers) {
        if (text.FindString(m.marker, 0) >= 0) {
            text.Replace(m.marker, "");
            return m.code;
        }
    }
    return 0;
}

// An exact fit counts as fitting. For a box of 100 x 20 and a text of 120 x 15, the width type
// answers false, the SLink type true because it compares heights only, and the ALink type false
// because it needs both. Other types have no limit to break.
bool IsIncludeSize(int type, const gfx::Size& box, const gfx::Size& text) {
    switch (type) {
        case kFontAutoSizeWidth: return box.width >= text.width;
        case kFontAutoSizeSLink: return box.height >= text.height;
        case kFontAutoSizeALink: return box.width >= text.width && box.height >= text.height;
        default: return true;
    }
}

// --- action sequences ---

void AddActionEndDestoryByDelay(gfx::Node* node, float delay) {
    if (!node) return;
    // The nullptr ends the variable argument list of create and must stay last. Removal is the
    // final step because the node's actions end with it.
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::RemoveSelf::create(), nullptr));
}

void AddActionEndDestory(CCQ7Sprite* sprite) {
    // The length is read now, so the removal time does not follow an animation changed afterwards.
    if (sprite) AddActionEndDestoryByDelay(sprite, sprite->aniGetLength());
}

void AddActionDelayAndVisibleTrue(gfx::Node* node, float delay) {
    if (!node) return;
    // Hidden at once, so the node is not seen during the wait.
    node->setVisible(false);
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::Show::create(), nullptr));
}

void AddActionDelayAndVisibleFalse(gfx::Node* node, float delay) {
    if (!node) return;
    // Shown at once, so a node that was hidden before is seen for the whole delay.
    node->setVisible(true);
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::Hide::create(), nullptr));
}

void AddActionDelayAndPlayAni(CCQ7Sprite* sprite, float delay) {
    if (!sprite) return;
    sprite->stopAnimation();
    sprite->setVisible(false);
    CSpriteManager* manager = GetSpriteManager();
    // The sprite removes itself after delay plus animation length: with 0.5 and 2 seconds it goes
    // at 2.5. The length is measured while the sequence is built, not when the animation starts.
    sprite->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(delay),
        gfx::CallFuncN::create(manager, GFX_CALLFUNCN_SELECTOR(CSpriteManager::DotoPlayAnimation)), gfx::Show::create(),
        gfx::DelayTime::create(sprite->aniGetLength()), gfx::RemoveSelf::create(), nullptr));
}

// The sprite is stopped and hidden by this call already, while the sequence is only returned. The
// caller must run it on this sprite, or it stays hidden. In contrast to the function above, the
// sprite is kept after playing.
gfx::FiniteTimeAction* GetActionDelayAndPlayAni(CCQ7Sprite* sprite, float delay) {
    if (!sprite) return nullptr;
    sprite->stopAnimation();
    sprite->setVisible(false);
    CSpriteManager* manager = GetSpriteManager();
    return gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::Show::create(),
                                 gfx::CallFuncN::create(manager, GFX_CALLFUNCN_SELECTOR(CSpriteManager::DotoPlayAnimation)),
                                 nullptr);
}

// Does not start the animation; it only waits for its length. The data callback comes before the
// removal, while the sprite is still in its parent.
void AddActionPlayAniAndVisibleTrue(CCQ7Sprite_Data<gfx::Node*>* sprite) {
    if (!sprite) return;
    CSpriteManager* manager = GetSpriteManager();
    sprite->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(sprite->aniGetLength()),
        gfx::CallFuncN::create(manager, GFX_CALLFUNCN_SELECTOR(CSpriteManager::DotoSetDataVisibleTrue)),
        gfx::CallFuncN::create(manager, GFX_CALLFUNCN_SELECTOR(CSpriteManager::DotoRemoveFromParent)), nullptr));
}

// The answer is that of the node alone; the result for the linked node is dropped.
bool runCopyActionWithACT(gfx::Action* action, gfx::Node* node, bool stopSameTag) {
    const bool ran = cUtil::runCopyAction(action, node, stopSameTag);
    if (CCQ7SpriteACT* sprite = dynamic_cast<CCQ7SpriteACT*>(node)) {
        if (gfx::Node* linked = sprite->getLinkedNode()) cUtil::runCopyAction(action, linked, stopSameTag);
    }
    return ran;
}

void runActionMoveToOrigin(gfx::Node* node, float duration, const gfx::Vec2& position) {
    if (!node) return;
    constexpr int kMoveTag = 101;
    constexpr int kOtherMoveTag = 104;
    // Running moves under either tag are stopped first, otherwise two moves would set the position
    // in the same frame. The new one carries tag 101, so the next call finds and stops it.
    node->stopActionByTag(kMoveTag);
    node->stopActionByTag(kOtherMoveTag);
    gfx::MoveTo* move = gfx::MoveTo::create(duration, position);
    if (!move) return;
    move->setTag(kMoveTag);
    node->runAction(move);
    if (CCQ7SpriteACT* sprite = dynamic_cast<CCQ7SpriteACT*>(node)) {
        if (gfx::Node* linked = sprite->getLinkedNode()) {
            linked->stopActionByTag(kMoveTag);
            linked->stopActionByTag(kOtherMoveTag);
            // Passes false for stopSameTag, as both tags were stopped by hand just above.
            cUtil::runCopyAction(move, linked, false);
            sprite->setCheckActionTag(kMoveTag);
        }
    }
}

CSpriteManager* GetSpriteManager() { return cSingleton<CSpriteManager>::sharedClass(); }
