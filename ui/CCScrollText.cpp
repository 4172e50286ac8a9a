// @file The scrolling text control.
#include "ui/CCScrollText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Director.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/EventListener.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLView.h"
#include "host/engine/Touch.h"
#include "host/render/Q7StringUtil.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/CCLocalActions.h"
#include "ui/TimevalClock.h"

namespace {

std::string trimmed(const std::string& text) {
    std::string out = text;
    STRINGUTIL::trim(out, " ");
    return out;
}

bool sameNoCase(const std::string& a, const char* b) { return q7stricmp(a.c_str(), b) == 0; }

}  // namespace

CCScrollText::CCScrollText() {
    m_savedHAlign = getLayoutAlignment();
    m_savedVAlign = getVertAlignment();
    reset();
}

CCScrollText::~CCScrollText() { removeTouchListener(); }

CCScrollText* CCScrollText::scrollTextWithFile(const char* path, float size, int quality, const gfx::Rect& box) {
    CCScrollText* text = new (std::nothrow) CCScrollText();
    if (!text || !text->initFontEx(path, size, quality)) {
        delete text;
        return nullptr;
    }
    text->m_box = box;
    text->setContentSize(box.size);
    text->autorelease();
    return text;
}

// --- options ---

bool CCScrollText::ParseParam(Q7String params, Option& option) {
    params.Replace("\r", "");
    params.Replace("\n", "");
    bool typed = false;
    for (const std::string& part : STRINGUTIL::Split(params, ',')) {
        if (std::count(part.begin(), part.end(), ':') != 1) continue;
        const std::size_t colon = part.find(':');
        const std::string key = trimmed(part.substr(0, colon));
        const std::string value = trimmed(part.substr(colon + 1));
        if (sameNoCase(key, "font")) {
            option.font = value;
        } else if (sameNoCase(key, "scrolltype")) {
            if (sameNoCase(value, "auto")) {
                option.automatic = 1;
                option.user = false;
                typed = true;
            } else if (sameNoCase(value, "user")) {
                option.automatic = 0;
                option.user = true;
                typed = true;
            } else if (sameNoCase(value, "auto_user")) {
                option.automatic = 1;
                option.user = true;
                typed = true;
            }
        } else if (sameNoCase(key, "speed")) {
            option.speed = std::strtof(value.c_str(), nullptr);
        } else if (sameNoCase(key, "delay")) {
            option.delay = std::strtof(value.c_str(), nullptr);
        } else if (sameNoCase(key, "offset")) {
            option.offset = std::strtof(value.c_str(), nullptr);
        } else if (sameNoCase(key, "ScrollOffsetWeight")) {
            option.offsetWeight = std::strtof(value.c_str(), nullptr);
        } else if (sameNoCase(key, "dir")) {
            if (sameNoCase(value, "r")) {
                option.mode = 1;
                option.direction = kDirectionRight;
            } else if (sameNoCase(value, "u")) {
                option.mode = 0;
                option.direction = kDirectionUp;
            } else if (sameNoCase(value, "d")) {
                option.mode = 0;
                option.direction = kDirectionDown;
            } else {
                option.mode = 1;
                option.direction = kDirectionLeft;
            }
        } else if (sameNoCase(key, "AutoScrollLoop")) {
            option.loop = !sameNoCase(value, "false");
        } else if (sameNoCase(key, "noscrollalign")) {
            if (sameNoCase(value, "l")) option.noScrollAlign = 0;
            if (sameNoCase(value, "c")) option.noScrollAlign = 1;
            if (sameNoCase(value, "r")) option.noScrollAlign = 2;
        } else if (sameNoCase(key, "bar")) {
            option.bar = std::atoi(value.c_str()) != 0;
        }
    }
    return typed;
}

int CCScrollText::convertTextTrackHoriz(char code) {
    if (code == 0) return 1;
    if (code == 2) return 2;
    return 0;
}

int CCScrollText::convertTextTrackVert(char code) {
    if (code == 1) return 4;
    if (code == 2) return 6;
    return 5;
}

void CCScrollText::setOption(const Option& option) {
    m_option = option;
    if (m_option.offset == -1.0f) m_option.offset = IsHorizontalMode() ? 0.75f : 0.5f;
    m_option.offset = std::min(std::max(m_option.offset, 0.0f), 1.0f);
    m_fontName = m_option.font;
}

// --- text and reset ---

void CCScrollText::removeTouchListener() {
    if (!m_touchListener) return;
    gfx::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener->release();
    m_touchListener = nullptr;
}

void CCScrollText::reset() {
    removeTouchListener();
    unscheduleUpdateScroll();
    m_touchScroll = false;
    m_isScrollable = false;
    if (getQ7Font() && m_box.size.width > 0.0f) {
        setLayoutContent(m_box.size, m_savedHAlign, m_savedVAlign, getLayoutLineSpacing());
    } else {
        setTextAlignment(m_savedHAlign);
        setVerticalAlignment(m_savedVAlign);
    }
    m_scrollData.reset();
    removeChildByTag(kSecondFontTag, true);
    if (gfx::Node* cache = getCachedRenderTexture()) {
        const gfx::Size& content = getContentSize();
        const float cacheHeight = cache->getContentSize().height;
        cache->setPosition(content.width / 2.0f, content.height / 2.0f - cacheHeight / 2.0f);
    }
}

void CCScrollText::measureText() {
    const gfx::Rect bounds = getTextBounding();
    m_textSize = bounds.size;
}

void CCScrollText::setText(const char* text) {
    reset();
    const bool horizontal = IsHorizontalMode();
    std::string shown = text ? text : "";
    if (horizontal) {
        // A ticker runs on one row.
        shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
        enableLayout(false);
    } else if (getQ7Font()) {
        setLayoutContent(m_box.size, m_savedHAlign, m_savedVAlign, getLayoutLineSpacing());
    }
    CCQ7FontEx::setText(shown.c_str());
    measureText();
    const float boxAlong = horizontal ? m_box.size.width : m_box.size.height;
    const float textAlong = horizontal ? m_textSize.width : m_textSize.height;
    if (textAlong <= boxAlong || getQ7Font() == nullptr) {
        setTextAlignment(m_option.noScrollAlign);
        if (!horizontal) setLayoutContent(m_box.size, m_option.noScrollAlign, m_savedVAlign, getLayoutLineSpacing());
        return;
    }

    m_isScrollable = true;
    m_scrollData.reset(new ScrollData());
    ScrollData& data = *m_scrollData;
    const float fontSize = getFontSize();
    const float bw = m_box.size.width;
    const float bh = m_box.size.height;
    const float tw = m_textSize.width;
    const float th = m_textSize.height;
    bool copy = false;
    float copyAt = 0.0f;
    if (horizontal) {
        data.leftLimit = -(bw + tw + fontSize) / 2.0f;
        data.rightLimit = (bw + tw + fontSize) / 2.0f;
        data.loopGap = bw / 2.0f + tw;
        data.localPosition = gfx::Vec2(0.0f, 0.0f);
        if (m_option.automatic) {
            data.localPosition.x = m_option.direction == kDirectionRight ? data.leftLimit + bw * m_option.offset
                                                                         : data.rightLimit - bw * m_option.offset;
            scheduleAutoScroll();
        }
        if (!CheckAutoScrollOnce() && m_option.automatic) {
            copy = true;
            copyAt = m_option.direction == kDirectionRight ? data.localPosition.x - data.loopGap
                                                           : data.localPosition.x + data.loopGap;
        }
    } else {
        if (m_option.user) {
            m_touchScroll = true;
            m_touchListener = gfx::EventListenerTouchOneByOne::create();
            m_touchListener->retain();
            m_touchListener->setSwallowTouches(true);
            m_touchListener->onTouchBegan = [this](gfx::Touch* t, gfx::Event* e) { return onTouchBegan(t, e); };
            m_touchListener->onTouchMoved = [this](gfx::Touch* t, gfx::Event* e) { onTouchMoved(t, e); };
            m_touchListener->onTouchEnded = [this](gfx::Touch* t, gfx::Event* e) { onTouchEnded(t, e); };
            m_touchListener->onTouchCancelled = [this](gfx::Touch* t, gfx::Event* e) { onTouchCancelled(t, e); };
            gfx::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                                     this);
        }
        setVerticalAlignment(4);
        data.upperLimit = th + fontSize / 2.0f;
        data.lowerLimit = -bh - fontSize / 2.0f;
        data.loopGap = bh / 2.0f + th;
        data.localPosition = gfx::Vec2(0.0f, 0.0f);
        if (m_option.automatic) {
            data.localPosition.y = m_option.direction == kDirectionUp ? data.lowerLimit + bh * m_option.offset
                                                                      : data.upperLimit - bh * m_option.offset;
            scheduleAutoScroll();
            if (!CheckAutoScrollOnce()) {
                copy = true;
                copyAt = m_option.direction == kDirectionUp ? data.localPosition.y - data.loopGap
                                                            : data.localPosition.y + data.loopGap;
            }
        }
    }
    if (copy) {
        CCQ7Font* second = nullptr;
        if (!m_option.font.empty() && gStrTable) second = gStrTable->getFont(m_option.font.c_str());
        if (!second) second = CCQ7Font::fontWithFile(getFontPath().c_str(), getFontSize(), getFontQuality());
        if (second) {
            second->setText(shown.c_str());
            second->setTextColor(getTextColor());
            if (isOutlineEnabled()) second->setOutline(getOutlineColor(), getOutlineWidth(), getOutlineQuality());
            second->setPosition(horizontal ? gfx::Vec2(copyAt, data.localPosition.y)
                                           : gfx::Vec2(data.localPosition.x, copyAt));
            addChild(second, 0, kSecondFontTag);
        }
    }
    data.barVisible = m_option.bar;
    updateRenderTexturePos();
}

CCQ7Font* CCScrollText::getSecondFont() const { return dynamic_cast<CCQ7Font*>(getChildByTag(kSecondFontTag)); }

void CCScrollText::setTextColor(const gfx::Color4B& color) {
    CCQ7FontEx::setTextColor(color);
    if (CCQ7Font* second = getSecondFont()) second->setTextColor(color);
}

gfx::Vec2 CCScrollText::getLocalPosition() const {
    return m_scrollData ? m_scrollData->localPosition : gfx::Vec2(0.0f, 0.0f);
}

void CCScrollText::setLocalPosition(const gfx::Vec2& position) {
    if (!m_scrollData) return;
    m_scrollData->localPosition = position;
    updateRenderTexturePos();
}

void CCScrollText::updateRenderTexturePos() {
    gfx::Node* cache = getCachedRenderTexture();
    if (!isOutlineEnabled() || !cache || !m_scrollData) return;
    const gfx::Size& content = getContentSize();
    const gfx::Vec2& p = m_scrollData->localPosition;
    cache->setPosition(content.width / 2.0f + p.x, content.height / 2.0f - cache->getContentSize().height / 2.0f + p.y);
}

void CCScrollText::setVisibleScrollBar(bool visible) {
    if (m_scrollData) m_scrollData->barVisible = visible;
}

// --- automatic scroll ---

void CCScrollText::scheduleAutoScroll() { schedule(GFX_SCHEDULE_SELECTOR(CCScrollText::updateAutoScroll)); }

void CCScrollText::unscheduleUpdateScroll() { unschedule(GFX_SCHEDULE_SELECTOR(CCScrollText::updateAutoScroll)); }

void CCScrollText::OnAutoScrollEndCallback() {
    if (CheckAutoScrollOnce() && m_endCallback) m_endCallback(this);
}

void CCScrollText::updateAutoScroll(float dt) {
    if (m_waited < m_option.delay) {
        m_waited += dt;
        return;
    }
    if (!m_scrollData) return;
    if (IsHorizontalMode()) {
        horizontalScroll(dt * m_option.speed * (m_option.direction == kDirectionLeft ? -1.0f : 1.0f));
    } else if (IsVerticalMode()) {
        m_scrollData->barVisible = false;
        if (!m_scrollData->moveCheck && m_scrollData->dragState != 1) {
            verticalScroll(dt * m_option.speed * (m_option.direction == kDirectionDown ? -1.0f : 1.0f));
        } else {
            m_scrollData->barVisible = true;
        }
    }
}

void CCScrollText::horizontalScroll(float dx) {
    if (!m_scrollData) return;
    m_scrollData->localPosition.x += dx;
    if (CCQ7Font* second = getSecondFont()) second->setPositionX(second->getPositionX() + dx);
    updateRenderTexturePos();
    if (dx > 0.0f) checkPosition(kDirectionRight);
    if (dx < 0.0f) checkPosition(kDirectionLeft);
}

void CCScrollText::verticalScroll(float dy) {
    if (!m_scrollData) return;
    m_scrollData->localPosition.y += dy;
    if (CCQ7Font* second = getSecondFont()) second->setPositionY(second->getPositionY() + dy);
    updateRenderTexturePos();
    if (dy > 0.0f) checkPosition(kDirectionUp);
    if (dy < 0.0f) checkPosition(kDirectionDown);
}

void CCScrollText::checkPosition(int direction) {
    if (!m_scrollData) return;
    ScrollData& d = *m_scrollData;
    float& x = d.localPosition.x;
    float& y = d.localPosition.y;
    if (CheckAutoScrollOnce()) {
        const bool ended = (direction == kDirectionLeft && x < d.leftLimit) ||
                           (direction == kDirectionRight && x > d.rightLimit) ||
                           (direction == kDirectionUp && y > d.upperLimit) ||
                           (direction == kDirectionDown && y < d.lowerLimit);
        if (ended) {
            unscheduleUpdateScroll();
            OnAutoScrollEndCallback();
        }
        return;
    }
    CCQ7Font* second = getSecondFont();
    if (!second) return;
    const bool alongX = direction == kDirectionLeft || direction == kDirectionRight;
    float c = alongX ? second->getPositionX() : second->getPositionY();
    const float gap = d.loopGap;
    switch (direction) {
        case kDirectionLeft:
            if (x < d.leftLimit) {
                if (c < d.leftLimit) {
                    x = d.rightLimit;
                    c = d.rightLimit + gap;
                } else {
                    x = c + gap;
                }
            } else if (c < d.leftLimit) {
                c = x + gap;
            }
            break;
        case kDirectionRight:
            if (x > d.rightLimit) {
                if (c > d.rightLimit) {
                    x = d.leftLimit;
                    c = d.leftLimit - gap;
                } else {
                    x = c - gap;
                }
            } else if (c > d.rightLimit) {
                c = x - gap;
            }
            break;
        case kDirectionUp:
            if (y > d.upperLimit) {
                if (c > d.upperLimit) {
                    y = d.lowerLimit;
                    c = d.lowerLimit - gap;
                } else {
                    y = c - gap;
                }
            } else if (c > d.upperLimit) {
                c = y - gap;
            }
            break;
        case kDirectionDown:
            if (y < d.lowerLimit) {
                if (c < d.lowerLimit) {
                    y = d.upperLimit;
                    c = d.upperLimit + gap;
                } else {
                    y = c + gap;
                }
            } else if (c < d.lowerLimit) {
                c = y + gap;
            }
            break;
        default: return;
    }
    if (alongX) {
        second->setPositionX(c);
    } else {
        second->setPositionY(c);
    }
    updateRenderTexturePos();
}

// --- touch ---

bool CCScrollText::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (!touch || !m_scrollData || !m_touchScroll || !ccq7GetIsVisibleFromAncestor(this) || !IsVerticalMode()) {
        return false;
    }
    const gfx::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (!gfx::Rect(0.0f, 0.0f, m_box.size.width, m_box.size.height).containsPoint(p)) return false;
    stopAllActions();
    ScrollData& d = *m_scrollData;
    d.lastTouchTime = ccq7TimevalNow();
    d.touchPoint = p;
    d.moveCheck = true;
    d.slidingCancel = false;
    d.dragState = 0;
    return true;
}

void CCScrollText::onTouchMoved(gfx::Touch* touch, gfx::Event*) {
    if (!touch || !m_scrollData) return;
    ScrollData& d = *m_scrollData;
    const gfx::Vec2 p = convertToNodeSpace(touch->getLocation());
    float step = IsHorizontalMode() ? 0.0f : (p.y - d.touchPoint.y) * m_option.offsetWeight;
    if (d.dragState == 1) {
        const float y = d.localPosition.y;
        if (y + step >= d.upperLimit || y + step <= d.lowerLimit) {
            step *= 0.3f;
            d.slidingCancel = true;
        } else {
            d.slidingCancel = false;
        }
        verticalScroll(step);
        d.touchPoint = p;
        d.lastTouchTime = ccq7TimevalNow();
        return;
    }
    if (d.moveCheck && std::fabs(step) >= 5.0f) {
        d.moveCheck = false;
        d.dragState = 1;
    }
}

void CCScrollText::onTouchEnded(gfx::Touch* touch, gfx::Event*) {
    if (!m_touchScroll || !m_scrollData) return;
    ScrollData& d = *m_scrollData;
    d.moveCheck = false;
    if (d.dragState == 1) {
        d.dragState = 0;
        if (touch && checkSliding(convertToNodeSpace(touch->getLocation()))) return;
    }
    checkScroll();
}

void CCScrollText::onTouchCancelled(gfx::Touch*, gfx::Event*) {
    if (m_scrollData) checkScroll();
}

bool CCScrollText::checkSliding(const gfx::Vec2& end) {
    if (m_option.automatic || !m_scrollData || m_scrollData->slidingCancel) return false;
    ScrollData& d = *m_scrollData;
    float dt = ccq7TimevalSecondsBetween(d.lastTouchTime, ccq7TimevalNow());
    if (dt <= 1.0f / 60.0f) dt = 1.0f / 60.0f;
    if (dt > 0.15f) return false;
    const float factor = std::min(0.15f / dt * 1.7f, 30.0f);
    const float y = d.localPosition.y;
    float target = y + (end.y - d.touchPoint.y) * factor;
    const float allowance = factor * 10.0f;
    // The fling may end a margin beyond either end of the text, not around its top only.
    const float far = std::max(0.0f, m_textSize.height - m_box.size.height);
    target = std::min(std::max(target, -allowance), far + allowance);
    if (target == y) return false;
    gfx::ActionInterval* move =
        gfx::EaseSineOut::create(CCLocalMoveTo::create(std::fabs(target - y) / 900.0f, gfx::Vec2(d.localPosition.x, target)));
    if (!move) return false;
    runAction(gfx::Sequence::create(move, gfx::CallFunc::create([this]() { endSliding(); }), nullptr));
    return true;
}

void CCScrollText::checkScroll() {
    if (!IsVerticalMode() || m_option.automatic || !m_scrollData) return;
    const float h = m_box.size.height;
    const float t = m_textSize.height;
    const gfx::Vec2& p = m_scrollData->localPosition;
    float target = p.y;
    if (p.y <= 0.0f) {
        target = 0.0f;
    } else if (p.y >= t - h) {
        target = isOutlineEnabled() ? t - h + 2.0f : t - h;
    } else {
        return;
    }
    runAction(gfx::EaseSineOut::create(CCLocalMoveTo::create(0.075f, gfx::Vec2(p.x, target))));
}

void CCScrollText::onExit() {
    unscheduleUpdateScroll();
    removeTouchListener();
    CCQ7FontEx::onExit();
}

// --- drawing ---

void CCScrollText::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!isVisible()) return;
    gfx::Director* director = gfx::Director::getInstance();
    gfx::GLView* view = director->getOpenGLView();
    if (!renderer || !view || !m_scrollData) {
        CCQ7FontEx::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const gfx::Vec2 low = convertToWorldSpace(gfx::Vec2(0.0f, 0.0f));
    const gfx::Vec2 high = convertToWorldSpace(gfx::Vec2(m_box.size.width, m_box.size.height));
    const gfx::Rect clip = director->convertRectToScissor(ccq7RectWithTwoPoint(low, high));
    const bool wasOn = gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST) != gfx::gl::GL_FALSE;
    gfx::GLint old[4] = {0, 0, 0, 0};
    gfx::gl::glGetIntegerv(gfx::gl::GL_SCISSOR_BOX, old);
    const gfx::GLint box[4] = {static_cast<gfx::GLint>(clip.origin.x), static_cast<gfx::GLint>(clip.origin.y),
                               static_cast<gfx::GLint>(clip.size.width), static_cast<gfx::GLint>(clip.size.height)};
    m_clipCommand.init(getGlobalZOrder());
    m_clipCommand.setNode(this);
    m_clipCommand.func = [wasOn, box]() {
        if (!wasOn) gfx::gl::glEnable(gfx::gl::GL_SCISSOR_TEST);
        gfx::gl::glScissor(box[0], box[1], box[2], box[3]);
    };
    renderer->addCommand(&m_clipCommand);
    CCQ7FontEx::visit(renderer, parentTransform, parentFlags);
    const std::vector<gfx::GLint> saved(old, old + 4);
    m_restoreCommand.init(getGlobalZOrder());
    m_restoreCommand.setNode(this);
    m_restoreCommand.func = [wasOn, saved]() {
        if (wasOn) {
            gfx::gl::glScissor(saved[0], saved[1], saved[2], saved[3]);
        } else {
            gfx::gl::glDisable(gfx::gl::GL_SCISSOR_TEST);
        }
    };
    renderer->addCommand(&m_restoreCommand);
}

void CCScrollText::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    const gfx::Vec2 offset = getLocalPosition();
    if (offset.x == 0.0f && offset.y == 0.0f) {
        CCQ7FontEx::draw(renderer, transform, flags);
        return;
    }
    gfx::Mat4 moved = transform;
    moved.translate(offset.x, offset.y, 0.0f);
    CCQ7FontEx::draw(renderer, moved, flags);
}
