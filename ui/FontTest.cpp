// @file The developer's font popup.
#include "ui/FontTest.h"

#include <new>

#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7FontEx.h"

// Shows one sample text over a full-screen background. init builds both as children, and makeText
// produces the styled, centred text for init and SetTestText alike. Once a touch has been claimed
// in onTouchBegan, its end point becomes the text's new position. m_font refers to the text
// currently attached, so it changes whenever the text is rebuilt.
FontTest* FontTest::create() {
    return gfx::init_autorelease(new (std::nothrow) FontTest(), [&](FontTest* popup) { return popup->init(); });
}

bool FontTest::init() {
    if (!CCQ7PopupEx::init()) return false;
    // Starts fully transparent so that the fade to 255 below has something to show.
    m_background = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0));
    if (!m_background) return false;
    addChild(m_background, -1);
    m_background->runAction(gfx::FadeTo::create(0.1f, 255));
    m_font = makeText("TEST TEXT", getFontSize());
    if (!m_font) return false;
    addChild(m_font);
    setIsTouchEnabled(true);
    return true;
}

CCQ7FontEx* FontTest::makeText(const char* text, float size) {
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile(getFontName().c_str(), size, getFontQuality());
    if (!font) return nullptr;
    font->setText(text);
    font->setTextColor(gfx::Color4B(255, 255, 255, 255));
    // The width shrinks as the size grows: size 18 gives about 0.056. A size of zero or less gets
    // width 0, which avoids the division.
    font->setOutline(gfx::Color4B(255, 255, 255, 255), size > 0.0f ? 1.0f / size : 0.0f, 8);
    const gfx::Rect bounds = font->getTextBounding();
    font->setContentSize(bounds.size);
    font->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    font->setPosition(ccq7CenterOfRect(gfx::Rect(gfx::Vec2::ZERO, gfx::Director::getInstance()->getLogicalWindowSize())));
    return font;
}

bool FontTest::onTouchBegan(gfx::Touch* touch, gfx::Event*) { return touch && ccq7GetIsVisibleFromAncestor(this); }

void FontTest::onTouchEnded(gfx::Touch* touch, gfx::Event*) {
    if (touch && m_font) m_font->setPosition(convertToNodeSpace(touch->getLocation()));
}

void FontTest::SetTestText(const char* text, const gfx::Color4B& background) {
    // Built before the old text is removed, so a failure leaves the popup as it was.
    CCQ7FontEx* font = makeText(text ? text : "", m_testSize);
    if (!font) return;
    if (m_font) m_font->removeFromParentAndCleanup(true);
    m_font = font;
    addChild(m_font);
    if (m_background) {
        m_background->setColor(gfx::Color3B(background.r, background.g, background.b));
        m_background->setOpacity(background.a);
    }
}
