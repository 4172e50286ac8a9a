// @file The image number.
#include "ui/cImgNumber.h"
#include "ui/create_func.h"

#include <strings.h>

#include <algorithm>
#include <limits>
#include <new>
#include <string>

#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "text/cUtil.h"
#include "ui/CCQ7SpriteACT.h"

// Builds a row of glyph sprites from a text, one per matched character, and animates it by
// rebuilding or replaying that row. SetNumber does the layout: it clears the children, adds a
// sprite per glyph, then scales and shifts the node into the box. SetText repeats that with the
// stored settings, and both animations go through it. The reveal plays the laid-out glyphs by tag
// from a timer, while the count computes a new value per tick and lays it out afresh. m_origin
// holds the position before alignment, so repeated layouts do not drift.
cImgNumber* cImgNumber::ImgNumberWithFile(const char* file, const char* name) {
    return init_autorelease(new (std::nothrow) cImgNumber(), [&](cImgNumber* number) {
        return number->init() && (number->initWithFile(file, name, true) || number->initWithFile(file, name, false));
    });
}

// Members are written after both the file and the scene name have been checked, so a failed
// multi-scene try leaves nothing behind for the plain-scene try that follows it in
// ImgNumberWithFile. The sprite loaded here serves the check alone; SetNumber loads its own.
bool cImgNumber::initWithFile(const char* file, const char* name, bool multiScene) {
    if (!file || !name) return false;
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteWithFile(file);
    if (!sprite) return false;
    gfx::RefPtr<CCQ7SpriteACT> keep(sprite);
    const bool found = multiScene ? sprite->getMultiSceneNo(name) >= 0 : sprite->getSceneNo(name) >= 0;
    if (!found) return false;
    m_defaultSprName = file;
    m_multiSceneName = name;
    m_isMultiScene = multiScene;
    return true;
}

void cImgNumber::setPosition(const gfx::Vec2& position) {
    // The origin is remembered apart from the node's real position. SetNumber calls the base
    // setPosition directly, because going through this override would store the aligned position
    // as the new origin.
    m_origin = position;
    CCQ7Node::setPosition(position);
}

// Replaces the x of the origin and moves the node there at once, keeping its present y. Any
// horizontal alignment offset returns with the next SetNumber.
void cImgNumber::setOriginPositionX(float x) {
    m_origin.x = x;
    CCQ7Node::setPosition(gfx::Vec2(x, getPositionY()));
}

namespace {

// Matches a track or layer whose whole name is this one character, ignoring case: "a" matches 'A',
// but "10" does not match '1'.
bool sameCharacter(const std::string& name, char c) {
    const char text[2] = {c, '\0'};
    return strcasecmp(name.c_str(), text) == 0;
}

}  // namespace

bool cImgNumber::SetNumber(const Q7String& text, float spacing, bool fit, TextAlignment h, VertAlignment v,
                           const gfx::Size* box, bool play) {
    m_glyphCount = 0;
    m_fitScaleX = 1.0f;
    m_fitScaleY = 1.0f;
    // The scale and position of the previous layout are undone first; otherwise an earlier fit or
    // alignment would add to the new one.
    setScale(1.0f);
    CCQ7Node::setPosition(m_origin);
    m_text = text;
    m_spacing = spacing;
    m_fit = fit;
    m_hAlign = h;
    m_vAlign = v;
    if (box) m_box = *box;
    removeAllChildrenWithCleanup(true);

    float cursor = 0.0f;
    m_size = gfx::Size(0.0f, 0.0f);
    // The text is walked byte by byte, so a glyph name can match single-byte characters only.
    for (char c : std::string(text)) {
        CCQ7SpriteACT* sprite = m_defaultSprName.empty() ? nullptr : CCQ7SpriteACT::spriteWithFile(m_defaultSprName.c_str());
        // Each `continue` in this loop drops the character before the cursor moves, which is why
        // it leaves no gap and uses up no tag.
        if (!sprite) continue;
        gfx::RefPtr<CCQ7SpriteACT> keep(sprite);
        gfx::Size glyph;
        bool matched = false;
        if (m_isMultiScene) {
            if (!sprite->setMultiSceneWithName(m_multiSceneName.c_str(), false)) continue;
            const XMSceneData* mscene = sprite->getMultiScene(sprite->aniGetDrawingNo());
            if (!mscene) continue;
            for (int i = 0; i < mscene->GetTrackCount(); ++i) {
                const XTrackData& track = mscene->tracks[static_cast<std::size_t>(i)];
                if (track.name.empty()) continue;
                if (!sameCharacter(track.name, c)) {
                    // The sprite holds the whole glyph set, so tracks named after other characters
                    // are hidden. Unnamed tracks are passed over and stay as they are.
                    if (XOverrideInfo* info = sprite->aniGetOverrideTrackInfo(i)) info->flags |= XOVERRIDE_HIDE;
                    continue;
                }
                matched = true;
                // The glyph size comes from the first layer of the track's scene, or from the
                // scene's bounding rectangle when it has no layers. A matching track without scene
                // data still counts as a glyph, but with zero size, so it advances the cursor by
                // the spacing alone.
                if (const int* sceneNo = track.GetDataAsScene()) {
                    const XSceneData* glyphScene = sprite->getScene(*sceneNo);
                    if (glyphScene && glyphScene->GetLayerCount() > 0) {
                        glyph = ccq7ConvertRECTtoCCRect(glyphScene->layers.front().bound).size;
                    } else {
                        glyph = sprite->getBoundingRect(CCQ7Sprite::kDrawingTypeScene, *sceneNo, 0.0f, false).size;
                    }
                }
            }
        } else {
            if (!sprite->setSceneWithName(m_multiSceneName.c_str(), false)) continue;
            const XSceneData* scene = sprite->getScene(sprite->aniGetDrawingNo());
            if (!scene) continue;
            for (int i = 0; i < scene->GetLayerCount(); ++i) {
                const XLayerData& layer = scene->layers[static_cast<std::size_t>(i)];
                if (layer.name.empty()) continue;
                if (!sameCharacter(layer.name, c)) {
                    if (XOverrideInfo* info = sprite->aniGetOverrideLayerInfo(i)) info->flags |= XOVERRIDE_HIDE;
                    continue;
                }
                matched = true;
                // When several layers carry the same character, the last one decides the size.
                glyph = ccq7ConvertRECTtoCCRect(layer.bound).size;
            }
        }
        if (!matched) continue;
        if (play) sprite->playAnimation();
        sprite->setPosition(cursor, 0.0f);
        m_size.height = std::max(m_size.height, glyph.height);
        cursor += glyph.width + spacing;
        // The width includes the spacing after the last glyph: two glyphs 20 wide with spacing 2
        // give 44, and this is the width that gets fitted and aligned.
        m_size.width = cursor;
        // Tags run from 0 without holes, since skipped characters never reach this line.
        // UpdateAni1 finds the glyphs by these tags.
        addChild(sprite, 0, m_glyphCount);
        ++m_glyphCount;
    }

    if (m_box.width != 0.0f || m_box.height != 0.0f) {
        if (fit) {
            if (m_size.width > 0.0f && m_box.width < m_size.width) m_fitScaleX = m_box.width / m_size.width;
            if (m_size.height > 0.0f && m_box.height < m_size.height) m_fitScaleY = m_box.height / m_size.height;
            // One scale for both axes keeps the proportions, and it never exceeds 1. A 200 x 40
            // text in a 100 x 50 box gives 0.5 and 1, so the scale is 0.5 and the size becomes 100
            // x 20; centred in the middle, the offset is then (0, 15).
            setScale(std::min(m_fitScaleX, m_fitScaleY));
            m_size = gfx::Size(m_size.width * getScale(), m_size.height * getScale());
        }
        gfx::Vec2 offset;
        if (m_hAlign == kAlignCenter) offset.x = (m_box.width - m_size.width) / 2.0f;
        if (m_hAlign == kAlignRight) offset.x = m_box.width - m_size.width;
        if (m_vAlign == kAlignMiddle) offset.y = (m_box.height - m_size.height) / 2.0f;
        if (m_vAlign == kAlignTop) offset.y = m_box.height - m_size.height;
        CCQ7Node::setPosition(m_origin + offset);
    }
    ccq7RecursiveSetOpacity(this, getOpacity(), false, false);
    // Each layout restarts the reveal, because the glyphs counted before have been removed.
    m_revealedCount = 0;
    return true;
}

void cImgNumber::SetText(const Q7String& text, bool play) {
    const bool box = m_box.width != 0.0f || m_box.height != 0.0f;
    SetNumber(text, m_spacing, m_fit, static_cast<TextAlignment>(m_hAlign), static_cast<VertAlignment>(m_vAlign),
              box ? &m_box : nullptr, play);
}

void cImgNumber::SetAnimateNumber1(const Q7String& text, float interval) {
    // The layout comes first, with playback off: it sets the glyph count and zeroes the revealed
    // count that the timer works with.
    SetText(text, false);
    schedule(GFX_SCHEDULE_SELECTOR(cImgNumber::UpdateAni1), interval);
    m_revealing = true;
}

void cImgNumber::UpdateAni1(float) {
    if (m_revealedCount < m_glyphCount) {
        // With three glyphs the ticks play tags 2, 1 and 0, and the third tick also stops the
        // timer. A text without glyphs stops it on the first tick.
        if (CCQ7Sprite* glyph = dynamic_cast<CCQ7Sprite*>(getChildByTag(m_glyphCount - m_revealedCount - 1))) {
            glyph->playAnimation();
        }
        ++m_revealedCount;
    }
    if (m_revealedCount >= m_glyphCount) {
        unschedule(GFX_SCHEDULE_SELECTOR(cImgNumber::UpdateAni1));
        m_revealing = false;
    }
}

void cImgNumber::timeToSayGoodbye(float delay) {
    scheduleOnce(GFX_SCHEDULE_SELECTOR(cImgNumber::callbackSayGoodbye), delay);
}

// The parent may hold the last reference, so the node must not be used after this call.
void cImgNumber::callbackSayGoodbye(float) { removeFromParentAndCleanup(true); }

// --- counting ---

void cImgNumber::startCount(long long from, long long to, float interval, int steps, bool flag, bool towardTarget) {
    m_animateFlag = flag;
    m_current = from;
    m_target = to;
    m_interval = interval;
    m_steps = steps == 0 ? 1 : steps;
    // In 128 bits: the difference of two 64-bit values (and a negative step count) cannot overflow.
    const __int128 step = (static_cast<__int128>(to) - from) / m_steps;
    const __int128 lowest = std::numeric_limits<long long>::min();
    const __int128 highest = std::numeric_limits<long long>::max();
    // The quotient can still exceed 64 bits, so it is clamped: from the lowest to the highest
    // value in one step, the difference is 2^64 - 1 and the step becomes the highest long long.
    m_step = static_cast<long long>(std::min(std::max(step, lowest), highest));
    // From 10 to 8 in 5 steps the division gives 0. With towardTarget the step is -1; without it
    // the step is 1, and the first tick is already past 8 and jumps there.
    if (m_step == 0) m_step = (towardTarget && to < from) ? -1 : 1;
    SetText(cUtil::NumToMoney(from, -1, "_").c_str(), true);
    m_animating = true;
}

void cImgNumber::SetAnimateNumber(long long from, long long to, float interval, int steps, bool flag) {
    startCount(from, to, interval, steps, flag, false);
    schedule(GFX_SCHEDULE_SELECTOR(cImgNumber::UpdateAni), interval);
}

void cImgNumber::SetAnimateNumberEx(long long from, long long to, float interval, int steps, bool flag) {
    startCount(from, to, interval, steps, flag, true);
    schedule(GFX_SCHEDULE_SELECTOR(cImgNumber::UpdateAniEx), interval);
}

bool cImgNumber::stepCount() {
    long long next = 0;
    const bool overflow = __builtin_add_overflow(m_current, m_step, &next);
    bool ended = false;
    // An overflow can only happen in the direction of the step, so it counts as passing the
    // target. Reaching the target exactly does not end the count: from 0 to 10 by 2, the tick
    // after 10 computes 12, shows 10 again and ends.
    if (m_step < 0 && (overflow || next < m_target)) {
        next = m_target;
        ended = true;
    } else if (m_step > 0 && (overflow || next > m_target)) {
        next = m_target;
        ended = true;
    }
    m_current = next;
    if (ended) m_animating = false;
    showCount();
    return ended;
}

void cImgNumber::showCount() {
    SetText(cUtil::NumToMoney(m_current, -1, "_").c_str(), true);
    ccq7RecursiveSetOpacity(this, getOpacity(), false, false);
}

void cImgNumber::UpdateAni(float) {
    if (!m_animating) return;
    if (stepCount()) unschedule(GFX_SCHEDULE_SELECTOR(cImgNumber::UpdateAni));
}

void cImgNumber::UpdateAniEx(float) {
    if (!m_animating) return;
    if (stepCount()) unschedule(GFX_SCHEDULE_SELECTOR(cImgNumber::UpdateAniEx));
}
