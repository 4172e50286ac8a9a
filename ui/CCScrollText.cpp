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
#include "host/engine/GLProgramCache.h"
#include "host/render/Q7StringUtil.h"
#include "host/render/Q7Stroke.h"
#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/StringTableData.h"
#include "text/cUtil.h"
#include "ui/CCLocalActions.h"
#include "ui/TimevalClock.h"

namespace {

// Shows a text in a fixed box and scrolls it when it doesn't fit, sideways as a ticker or up and
// down by timer or finger. The factories parse the authored string: one that names a scroll type
// builds this control, another gives a plain font node. Setting the text resets everything,
// measures, decides whether to scroll and fills the scroll data. Timer and drag then move the
// local position together with a trailing copy of the text, and wrap both at the limits. Drawing
// shifts the text by that position between two queued scissor commands.
std::string trimmed(const std::string& text) {
    std::string out = text;
    STRINGUTIL::trim(out, " ");
    return out;
}

bool sameNoCase(const std::string& a, const char* b) { return q7stricmp(a.c_str(), b) == 0; }

gfx::Color4B color4(const Q7ColorB& c) { return gfx::Color4B(c.r, c.g, c.b, c.a); }

/// Outline passes of authored texts.
constexpr int kOutlinePasses = 8;

/// The text of a string-table key (the key itself without a table).
std::string textOf(const char* key) {
    if (!key) return std::string();
    return gStrTable ? std::string(gStrTable->getText(key)) : std::string(key);
}

/// Anchor, position and relative scale of a created text node.
template <class T>
T* placed(T* font, const gfx::Vec2& position, const char* script) {
    if (!font) return nullptr;
    font->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    font->setPosition(position);
    if (script) font->setRelativeScale(CCQ7UILayer::scriptHaveRelativeScale(script));
    return font;
}

}  // namespace

// The alignments are saved before the reset, because the reset writes the saved values back into
// the font.
CCScrollText::CCScrollText() {
    m_savedHAlign = getLayoutAlignment();
    m_savedVAlign = getVertAlignment();
    reset();
}

// The listener's callbacks hold a bare pointer to this object, so it has to leave the dispatcher
// before the object is gone.
CCScrollText::~CCScrollText() {
    removeTouchListener();
    if (m_barStroke) m_barStroke->Release();
}

// The box is stored after the font is set up, and setText compares against it. The text is
// therefore to be set on the returned node, not earlier.
CCScrollText* CCScrollText::scrollTextWithFile(const char* path, float size, int quality, const gfx::Rect& box) {
    CCScrollText* text = gfx::init_autorelease(
        new (std::nothrow) CCScrollText(), [&](CCScrollText* made) { return made->initFontEx(path, size, quality); });
    if (!text) return nullptr;
    text->m_box = box;
    text->setContentSize(box.size);
    return text;
}

// --- creation from authored controls ---

CCScrollText* CCScrollText::scrolling(const gfx::Rect& rect, Option& option, const XTRACK_TEXT* text,
                                      const char* fontName, const char* key) {
    return gfx::init_autorelease(new (std::nothrow) CCScrollText(), [&](CCScrollText* made) {
        return made->init() && made->Setup(rect, option, text, fontName, key);
    });
}

// A script wins over a text track, and a text track with parameters goes through the option parser
// before it is treated as plain text. Without a track, or with a track holding neither kind, the
// result is null. The rectangle and centre are local copies because the creators take them by
// non-const reference, so the record itself stays as it was.
CCQ7FontEx* CCScrollText::Create(CCQ7UILayer::ControlProperty* record) {
    const XTrackData* track = record ? record->getTrackPtr() : nullptr;
    if (!track) return nullptr;
    gfx::Rect rect = record->boundRect;
    gfx::Vec2 centre = record->boundCenter;
    if (const XSCRIPT_DATA* script = track->GetDataAsScript()) return CreateWithScript(script->text.c_str(), rect, centre);
    const XTRACK_TEXT* text = track->GetDataAsText();
    if (!text) return nullptr;
    if (text->hasParams) {
        return CreateWithTextTrackAndScript(text, track->font.c_str(), track->text2.c_str(), track->option.c_str(), rect,
                                            centre);
    }
    return CreateWithTextTrack(text, track->font.c_str(), track->text2.c_str(), rect, centre, 0);
}

CCQ7FontEx* CCScrollText::Create(const char* script, gfx::Rect& rect, gfx::Vec2& position) {
    return CreateWithScript(script, rect, position);
}

CCQ7FontEx* CCScrollText::CreateWithScript(const char* script, gfx::Rect& rect, gfx::Vec2& position) {
    const char* given = script ? script : "";
    Option option;
    // No track text is passed, so Setup looks up font, alignment and text in the string table
    // under the parsed font name.
    if (ParseParam(given, option)) return placed(scrolling(rect, option, nullptr, nullptr, nullptr), position, given);
    Q7String key(given);
    const int vertical = convertScriptVertAlignment(key);
    const int autoSize = convertScriptAutoSizeType(key);
    const bool centred = key.find(";hcenter") != std::string::npos;
    // The suffix is noted first and then cut out, because what remains is the key for the table
    // lookup.
    key.Replace(";hcenter", "");
    CCQ7FontEx* font = gStrTable ? gStrTable->getFont(key.c_str(), rect.size, autoSize) : nullptr;
    if (!font) return nullptr;
    if (centred) font->setTextAlignment(CCQ7Font::kTextAlignment_Center);
    // Zero means the script asked for no vertical alignment, and the one from the table entry
    // stays.
    if (vertical != 0) font->setVerticalAlignment(vertical);
    return placed(font, position, given);
}

// Tries the track's font file first, with an empty name standing for the default font. If that
// can't be opened, the default font shows the key itself, untranslated and without the track's
// colours, so something still appears on screen. Null comes back for a missing track or when the
// default font fails too.
CCQ7FontEx* CCScrollText::CreateWithTextTrack(const XTRACK_TEXT* text, const char* fontName, const char* key,
                                              gfx::Rect& rect, gfx::Vec2& position, int autoSizeType) {
    if (!text) return nullptr;
    const std::string file =
        fontName && *fontName ? std::string("font/") + fontName : CCQ7UILayer::s_defaultFontName;
    if (CCQ7FontEx* font = CCQ7FontEx::fontWithFile(file.c_str(), text->fontSize, 0)) {
        font->setText(textOf(key).c_str());
        placed(font, position, nullptr);
        font->setTextColor(color4(text->textColor));
        if (text->outline) font->setOutline(color4(text->outlineColor), text->outlineWidth, kOutlinePasses);
        if (text->shadow) font->setShadow(color4(text->shadowColor), gfx::Vec2(text->shadowOffsetX, text->shadowOffsetY));
        font->setLayoutContent(rect.size, convertTextTrackHoriz(text->hAlign), convertTextTrackVert(text->vAlign), 1.0f);
        font->setAutoSizeType(autoSizeType);
        return font;
    }
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile(CCQ7UILayer::s_defaultFontName.c_str(), CCQ7UILayer::s_defaultFontSize,
                                                CCQ7UILayer::s_defaultFontQuality);
    if (!font) return nullptr;
    font->setLayoutContent(rect.size, CCQ7Font::kTextAlignment_Left, CCQ7Font::kVertAlignment_Center, 1.0f);
    font->setText(key ? key : "");
    return placed(font, position, nullptr);
}

CCQ7FontEx* CCScrollText::CreateWithTextTrackAndScript(const XTRACK_TEXT* text, const char* fontName, const char* key,
                                                       const char* script, gfx::Rect& rect, gfx::Vec2& position) {
    const char* given = script ? script : "";
    Option option;
    if (ParseParam(given, option)) return placed(scrolling(rect, option, text, fontName, key), position, given);
    Q7String suffixes(given);
    // The node was already placed once without a script. Placing it again repeats anchor and
    // position with the same values and adds the relative scale read from the script.
    return placed(CreateWithTextTrack(text, fontName, key, rect, position, convertScriptAutoSizeType(suffixes)), position,
                  given);
}

void CCScrollText::applyTrackLook(const XTRACK_TEXT& text) {
    setTextColor(color4(text.textColor));
    if (text.outline) setOutline(color4(text.outlineColor), text.outlineWidth, kOutlinePasses);
    if (text.shadow) setShadow(color4(text.shadowColor), gfx::Vec2(text.shadowOffsetX, text.shadowOffsetY));
}

// Tries the authored source first: the track with its font, or the string-table entry named by the
// option. If its font can't be set up, the default font shows the key or the entry name as plain
// text. False means that not even the default font could be loaded, and the factory then has no
// control to return. Box and options are stored before the text is set, since measuring and the
// choice of direction depend on them.
bool CCScrollText::Setup(const gfx::Rect& box, Option& option, const XTRACK_TEXT* text, const char* fontName,
                         const char* key) {
    m_box = box;
    setOption(option);
    setContentSize(box.size);
    setScrollTextMark(true);
    const gfx::Size size = box.size;
    // The alignments set up here are the ones each new text starts from.
    const auto layOut = [this, &size](int horizontal, int vertical) {
        m_savedHAlign = horizontal;
        m_savedVAlign = vertical;
        setLayoutContent(size, horizontal, vertical, 1.0f);
        setAXIS(size.width / 2.0f, size.height / 2.0f, true);
    };
    std::string shown;
    if (text) {
        std::string file = std::string("font/") + (fontName ? fontName : "");
        // A font file the string table doesn't use is replaced by the default font, while the size
        // and look still come from the track.
        if (!gStrTable || !gStrTable->isUsingFont(file.c_str())) file = CCQ7UILayer::s_defaultFontName;
        if (initWithFile(file.c_str(), text->fontSize, 0)) {
            layOut(convertTextTrackHoriz(text->hAlign), convertTextTrackVert(text->vAlign));
            applyTrackLook(*text);
            setText(textOf(key).c_str());
            return true;
        }
        shown = key ? key : "";
    } else {
        const _stringTableData* entry = gStrTable ? gStrTable->getTableData(m_option.font.c_str()) : nullptr;
        if (entry && initWithFile(entry->font, static_cast<float>(entry->size), 0)) {
            layOut(entry->halign, entry->valign);
            gStrTable->cloneFontProperty(m_option.font.c_str(), this);
            setText(entry->text);
            return true;
        }
        shown = m_option.font;
    }
    // The default file is loaded just when the earlier attempts left no font behind.
    if (!getQ7Font() && !initWithFile(CCQ7UILayer::s_defaultFontName.c_str(), CCQ7UILayer::s_defaultFontSize,
                                      CCQ7UILayer::s_defaultFontQuality)) {
        return false;
    }
    layOut(CCQ7Font::kTextAlignment_Left, CCQ7Font::kVertAlignment_Center);
    setText(shown.c_str());
    return true;
}

// --- options ---

bool CCScrollText::ParseParam(Q7String params, Option& option) {
    params.Replace("\r", "");
    params.Replace("\n", "");
    bool typed = false;
    for (const std::string& part : STRINGUTIL::Split(params, ',')) {
        // A part needs exactly one colon. Plain words are skipped, and so is a value that itself
        // contains a colon, such as "font:a:b".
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
            // Text that isn't a number reads as 0 here and for the other float options, replacing
            // the default instead of keeping it.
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
                // Whatever isn't "r", "u" or "d" lands here, so an unknown value scrolls to the
                // left in horizontal mode.
                option.mode = 1;
                option.direction = kDirectionLeft;
            }
        } else if (sameNoCase(key, "AutoScrollLoop")) {
            // Just the word "false" ends the looping; other values, an empty one included, turn it
            // on.
            option.loop = !sameNoCase(value, "false");
        } else if (sameNoCase(key, "noscrollalign")) {
            // The numbers go unchanged to setTextAlignment for a text that fits its box. An
            // unknown letter leaves the earlier value.
            if (sameNoCase(value, "l")) option.noScrollAlign = 0;
            if (sameNoCase(value, "c")) option.noScrollAlign = 1;
            if (sameNoCase(value, "r")) option.noScrollAlign = 2;
        } else if (sameNoCase(key, "bar")) {
            option.bar = cUtil::GetCheckedInt(value, 0) != 0;
        }
    }
    return typed;
}

// The code may be a raw number, a digit or a letter: 0, '0' and 'C' all mean centred. Unknown
// codes fall back to left.
int CCScrollText::convertTextTrackHoriz(char code) {
    if (code == 0 || code == '0' || code == 'C' || code == 'c') return CCQ7Font::kTextAlignment_Center;
    if (code == 2 || code == '2' || code == 'R' || code == 'r') return CCQ7Font::kTextAlignment_Right;
    return CCQ7Font::kTextAlignment_Left;
}

// The numbering differs from the horizontal one: here 1 is top, 2 is bottom, and 0 or an unknown
// code is the centre.
int CCScrollText::convertTextTrackVert(char code) {
    if (code == 1 || code == '1' || code == 'T' || code == 't') return CCQ7Font::kVertAlignment_Top;
    if (code == 2 || code == '2' || code == 'B' || code == 'b') return CCQ7Font::kVertAlignment_Bottom;
    return CCQ7Font::kVertAlignment_Center;
}

void CCScrollText::setOption(const Option& option) {
    m_option = option;
    // -1 stands for "not given" and becomes 0.75 sideways or 0.5 up and down. This has to come
    // before the clamp, which would turn -1 into 0.
    if (m_option.offset == -1.0f) m_option.offset = IsHorizontalMode() ? 0.75f : 0.5f;
    m_option.offset = std::min(std::max(m_option.offset, 0.0f), 1.0f);
    m_fontName = m_option.font;
}

// --- text and reset ---

void CCScrollText::removeTouchListener() {
    if (!m_touchListener) return;
    gfx::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
    // Gives back the reference taken by retain in setText. Clearing the pointer lets reset, onExit
    // and the destructor call this in turn without releasing twice.
    m_touchListener->release();
    m_touchListener = nullptr;
}

// Returns the control to an unscrolled state: no listener, no timer, no scroll data, no trailing
// copy, and the alignments chosen at setup. It runs at the start of setText, so nothing from the
// previous text can go on moving the new one.
void CCScrollText::reset() {
    removeTouchListener();
    unscheduleUpdateScroll();
    m_touchScroll = false;
    m_isScrollable = false;
    // A full layout needs both a font and a box. In the constructor there is no font yet, and just
    // the two alignments are written.
    if (getQ7Font() && m_box.size.width > 0.0f) {
        setLayoutContent(m_box.size, m_savedHAlign, m_savedVAlign, getLayoutLineSpacing());
    } else {
        setTextAlignment(m_savedHAlign);
        setVerticalAlignment(m_savedVAlign);
    }
    m_scrollData.reset();
    removeChildByTag(kSecondFontTag, true);
    // The texture may have been shifted by the old scroll position, which is gone now, so it goes
    // back to its unshifted place.
    if (gfx::Node* cache = getCachedRenderTexture()) cache->setPosition(getRenderTextureOrigin());
}

void CCScrollText::measureText() {
    const gfx::Rect bounds = getTextBounding();
    m_textSize = bounds.size;
}

// Measures the text first, then takes one of three ways: still text in the box, a one-row ticker,
// or a column moving up and down. For the moving kinds it works out the limits where the text is
// out of sight, the distance to the trailing copy and the starting position. The timer starts here
// for automatic scrolling. Null counts as an empty text.
void CCScrollText::setText(const char* text) {
    reset();
    const std::string given = text ? text : "";
    const bool horizontal = IsHorizontalMode();
    // A ticker is measured on one row: wrapped in the box it would never be wider than the box.
    enableLayout(!horizontal);
    // Measuring runs without the render texture. Each of the three ways below switches it on again
    // before the final text is set.
    setUseRenderTexture(false);
    CCQ7FontEx::setText(given.c_str());
    measureText();
    // The comparison is strict: in a box 200 wide, a text of 200 stays still and one of 201
    // scrolls.
    m_isScrollable = getQ7Font() != nullptr &&
                     (horizontal ? m_textSize.width > m_box.size.width : m_textSize.height > m_box.size.height);
    if (!m_isScrollable) {
        // " " first: setting the same text again would change nothing.
        enableLayout(true);
        CCQ7FontEx::setText(" ");
        setUseRenderTexture(true);
        setTextAlignment(m_option.noScrollAlign);
        CCQ7FontEx::setText(given.c_str());
        return;
    }

    m_scrollData.reset(new ScrollData());
    ScrollData& data = *m_scrollData;
    const float fontSize = getFontSize();
    const float bw = m_box.size.width;
    const float bh = m_box.size.height;
    if (horizontal) {
        enableLayout(false);
        const gfx::Rect row = getTextBounding();
        setLayoutContent(row.size, CCQ7Font::kTextAlignment_Center, CCQ7Font::kVertAlignment_Center, 1.0f);
        std::string shown = given;
        // Line breaks are taken out so that the ticker stays on a single row.
        shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
        enableLayout(false);
        CCQ7FontEx::setText(" ");
        setUseRenderTexture(true);
        CCQ7FontEx::setText(shown.c_str());
        measureText();
        const float tw = m_textSize.width;
        const stBoundingInfo& info = getStyleFont().getLayoutInfo();
        const float baseline = (row.size.height - m_textSize.height) / 2.0f + info.followingHeights - info.lastDescent;
        // Positions are offsets of the text's centre from the box's centre. With a box 200 wide, a
        // text of 300 and font size 20, the limits are -260 and 260. At -260 the text spans -410
        // to -110 while the box begins at -100, so it has left by half a font size.
        data.leftLimit = -(bw + tw + fontSize) / 2.0f;
        data.rightLimit = (bw + tw + fontSize) / 2.0f;
        // Distance between the centres of text and copy. With the same numbers it is 100 + 300 =
        // 400, which leaves a blank of half a box between the end of one and the start of the
        // other.
        data.loopGap = bw / 2.0f + tw;
        data.localPosition = gfx::Vec2(0.0f, baseline);
        const bool right = m_option.direction == kDirectionRight;
        if (m_option.automatic) {
            // The offset moves the start from the entry limit into the box. Going left with offset
            // 0.75, the start is 260 - 150 = 110, so the text's left edge is at -40 and the
            // beginning can be read from the first frame.
            data.localPosition.x = right ? data.leftLimit + bw * m_option.offset : data.rightLimit - bw * m_option.offset;
            scheduleAutoScroll();
        }
        if (!CheckAutoScrollOnce()) {
            if (CCQ7Font* copy = makeRepeatCopy(shown.c_str())) {
                copy->setLayoutContent(m_textSize, CCQ7Font::kTextAlignment_Center, CCQ7Font::kVertAlignment_Center, 1.0f);
                copy->enableLayout(false);
                // The copy trails behind the movement: for a text going left from 110 it waits at
                // 510, and for one going right it stands on the other side.
                copy->setPosition(data.localPosition.x + (right ? -data.loopGap : data.loopGap), baseline);
            }
        }
    } else {
        if (m_option.user) {
            m_touchScroll = true;
            m_touchListener = gfx::EventListenerTouchOneByOne::create();
            // The reference kept here is released in removeTouchListener. Without it the stored
            // pointer would depend on the dispatcher keeping the listener alive.
            m_touchListener->retain();
            // A touch accepted in onTouchBegan isn't passed on to listeners below this control.
            m_touchListener->setSwallowTouches(true);
            m_touchListener->onTouchBegan = [this](gfx::Touch* t, gfx::Event* e) { return onTouchBegan(t, e); };
            m_touchListener->onTouchMoved = [this](gfx::Touch* t, gfx::Event* e) { onTouchMoved(t, e); };
            m_touchListener->onTouchEnded = [this](gfx::Touch* t, gfx::Event* e) { onTouchEnded(t, e); };
            m_touchListener->onTouchCancelled = [this](gfx::Touch* t, gfx::Event* e) { onTouchCancelled(t, e); };
            gfx::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                                     this);
        }
        data.bar = m_option.bar;
        // With the text at the top of its box, position 0 shows the beginning, and larger values
        // move the text up towards its end.
        setVerticalAlignment(CCQ7Font::kVertAlignment_Top);
        CCQ7FontEx::setText(" ");
        setUseRenderTexture(true);
        CCQ7FontEx::setText(given.c_str());
        measureText();
        const float th = m_textSize.height;
        // With a box 100 high, a text of 300 and font size 20, the limits are 310 and -110. Moved
        // up by 300 the last row has just left over the top edge, moved down by 100 the first row
        // is just below the bottom, and half a font size is added to both.
        data.upperLimit = th + fontSize / 2.0f;
        data.lowerLimit = -bh - fontSize / 2.0f;
        data.loopGap = bh / 2.0f + th;
        data.localPosition = gfx::Vec2(0.0f, 0.0f);
        const bool up = m_option.direction == kDirectionUp;
        if (m_option.automatic) {
            // Going up with offset 0.5, the start is -110 + 50 = -60, so the first row begins 60
            // below the top of the box. Without automatic scrolling the position stays 0.
            data.localPosition.y = up ? data.lowerLimit + bh * m_option.offset : data.upperLimit - bh * m_option.offset;
            scheduleAutoScroll();
            if (!CheckAutoScrollOnce()) {
                if (CCQ7Font* copy = makeRepeatCopy(given.c_str())) {
                    copy->setLayoutContent(m_box.size, getLayoutAlignment(), getVertAlignment(), 1.0f);
                    copy->setPosition(0.0f, data.localPosition.y + (up ? -data.loopGap : data.loopGap));
                }
            }
        }
    }
    data.bar = m_option.bar;
    updateRenderTexturePos();
}

// Builds the second text that follows the first in a loop, preferably from the string-table entry
// and otherwise from this control's own font file. Colour, outline and shadow are then taken from
// this control so that both look alike. The copy becomes a child under a fixed tag, by which
// getSecondFont finds it and reset removes it. Null means no font could be made, and the text then
// scrolls without a follower.
CCQ7Font* CCScrollText::makeRepeatCopy(const char* shown) {
    CCQ7FontEx* copy = nullptr;
    if (gStrTable) copy = gStrTable->getFont(m_option.font.c_str(), m_box.size, 0);
    if (!copy) copy = CCQ7FontEx::fontWithFile(getFontPath().c_str(), getFontSize(), getFontQuality());
    if (!copy) return nullptr;
    copy->setScrollTextMark(true);
    copy->setTextColor(getTextColor());
    if (isOutlineEnabled()) {
        copy->setOutline(getOutlineColor(), getOutlineWidth(), getOutlineQuality());
    } else {
        // Switched off explicitly, because a font from the string table can bring an outline of
        // its own. The shadow below is treated the same way.
        copy->enableOutline(false);
    }
    if (isShadowEnabled()) {
        copy->setShadow(getShadowColor(), getShadowOffset());
    } else {
        copy->enableShadow(false);
    }
    copy->setText(shown);
    addChild(copy, 0, kSecondFontTag);
    return copy;
}

CCQ7Font* CCScrollText::getSecondFont() const { return dynamic_cast<CCQ7Font*>(getChildByTag(kSecondFontTag)); }

void CCScrollText::setTextColor(const gfx::Color4B& color) {
    CCQ7FontEx::setTextColor(color);
    // The copy takes the colour too; otherwise the text would change colour at the seam of the
    // loop.
    if (CCQ7Font* second = getSecondFont()) second->setTextColor(color);
}

gfx::Vec2 CCScrollText::getLocalPosition() const {
    return m_scrollData ? m_scrollData->localPosition : gfx::Vec2(0.0f, 0.0f);
}

// Moves the text alone: the trailing copy stays and no limit is checked, unlike in
// horizontalScroll and verticalScroll.
void CCScrollText::setLocalPosition(const gfx::Vec2& position) {
    if (!m_scrollData) return;
    m_scrollData->localPosition = position;
    updateRenderTexturePos();
}

void CCScrollText::updateRenderTexturePos() {
    gfx::Node* cache = getCachedRenderTexture();
    if (!isOutlineEnabled() || !cache || !m_scrollData) return;
    // Worked out from the origin each time, so repeated calls with the same position don't add up.
    cache->setPosition(getRenderTextureOrigin() + m_scrollData->localPosition);
}

void CCScrollText::setVisibleScrollBar(bool visible) {
    if (m_scrollData) m_scrollData->barVisible = visible;
}

// --- automatic scroll ---

void CCScrollText::scheduleAutoScroll() { schedule(GFX_SCHEDULE_SELECTOR(CCScrollText::updateAutoScroll)); }

void CCScrollText::unscheduleUpdateScroll() { unschedule(GFX_SCHEDULE_SELECTOR(CCScrollText::updateAutoScroll)); }

void CCScrollText::OnAutoScrollEndCallback() {
    // A looping text has no end, so the callback is held back for it.
    if (CheckAutoScrollOnce() && m_endCallback) m_endCallback(this);
}

void CCScrollText::updateAutoScroll(float dt) {
    // The waiting time is added up tick by tick, and the tick that reaches the delay doesn't
    // scroll yet. With a delay of 1 and ticks of 0.5 seconds, the third tick is the first to move
    // the text.
    if (m_waited < m_option.delay) {
        m_waited += dt;
        return;
    }
    if (!m_scrollData) return;
    if (IsHorizontalMode()) {
        updateAutoHorizontalScroll(dt);
    } else if (IsVerticalMode()) {
        updateAutoVerticalScroll(dt);
    }
}

void CCScrollText::updateAutoHorizontalScroll(float dt) {
    // Speed is in units per second: 40 with a tick of 0.5 seconds gives -20 to the left or 20 to
    // the right.
    horizontalScroll(dt * m_option.speed * (m_option.direction == kDirectionLeft ? -1.0f : 1.0f));
}

void CCScrollText::updateAutoVerticalScroll(float dt) {
    if (!m_scrollData) return;
    m_scrollData->barVisible = false;
    // The timer pauses while a finger holds the text: from touch down until a drag is recognised
    // by the first flag, and during the drag by the state. Otherwise timer and finger would both
    // move it.
    if (!m_scrollData->moveCheck && m_scrollData->dragState != 1) {
        verticalScroll(dt * m_option.speed * (m_option.direction == kDirectionDown ? -1.0f : 1.0f));
    } else {
        m_scrollData->barVisible = true;
    }
}

// Moves text and copy by the same step, which keeps their distance, and then checks the limit on
// the side of the movement. A step of 0 checks nothing.
void CCScrollText::horizontalScroll(float dx) {
    if (!m_scrollData) return;
    m_scrollData->localPosition.x += dx;
    if (CCQ7Font* second = getSecondFont()) second->setPositionX(second->getPositionX() + dx);
    updateRenderTexturePos();
    if (dx > 0.0f) checkPosition(kDirectionRight);
    if (dx < 0.0f) checkPosition(kDirectionLeft);
}

// Shared by the timer and the drag, so a text pulled by hand wraps at the limits just like one
// that moves by itself. Positive steps go up.
void CCScrollText::verticalScroll(float dy) {
    if (!m_scrollData) return;
    m_scrollData->localPosition.y += dy;
    if (CCQ7Font* second = getSecondFont()) second->setPositionY(second->getPositionY() + dy);
    updateRenderTexturePos();
    if (dy > 0.0f) checkPosition(kDirectionUp);
    if (dy < 0.0f) checkPosition(kDirectionDown);
}

// Ends a single run or keeps the loop going once something has passed the limit in the given
// direction. Where text or copy alone is out, it is set behind the other at the loop distance.
// Where both are out, as after a very long step, the text starts again at the entry limit with the
// copy behind it. Text and copy thus change places as leader from round to round.
void CCScrollText::checkPosition(int direction) {
    if (!m_scrollData) return;
    ScrollData& d = *m_scrollData;
    // References into the scroll data: an assignment below moves the text directly, while the
    // copy's position is a local value written back at the end.
    float& x = d.localPosition.x;
    float& y = d.localPosition.y;
    if (CheckAutoScrollOnce()) {
        const bool ended = (direction == kDirectionLeft && x < d.leftLimit) ||
                           (direction == kDirectionRight && x > d.rightLimit) ||
                           (direction == kDirectionUp && y > d.upperLimit) ||
                           (direction == kDirectionDown && y < d.lowerLimit);
        if (ended) {
            // The timer stops before the callback runs, so a callback that sets a new text can
            // start a new run without having it cancelled here. That also replaces the scroll
            // data, which is why nothing reads it after the call.
            unscheduleUpdateScroll();
            OnAutoScrollEndCallback();
        }
        return;
    }
    CCQ7Font* second = getSecondFont();
    // Without a copy nothing wraps, for example in a text scrolled by finger alone.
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
                    // With limit -260 and distance 400, a text at -265 and its copy at 135 put the
                    // text at 535, behind the copy that now leads.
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
                    // Upwards the follower is below, so the distance is subtracted. With limit 310
                    // and distance 350, a text at 311 and its copy at -39 put the text at -389.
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
    // Stops a running slide or return movement so that it doesn't pull against the finger. Other
    // actions running on this node end as well.
    stopAllActions();
    ScrollData& d = *m_scrollData;
    d.lastTouchTime = ccq7TimevalNow();
    d.touchPoint = p;
    // The touch is still undecided here: it becomes a drag in onTouchMoved once the finger has
    // gone far enough.
    d.moveCheck = true;
    d.slidingCancel = false;
    d.dragState = 0;
    return true;
}

void CCScrollText::onTouchMoved(gfx::Touch* touch, gfx::Event*) {
    if (!touch || !m_scrollData) return;
    ScrollData& d = *m_scrollData;
    const gfx::Vec2 p = convertToNodeSpace(touch->getLocation());
    // The weight scales finger distance to text distance: 0.5 moves the text half as far as the
    // finger.
    float step = IsHorizontalMode() ? 0.0f : (p.y - d.touchPoint.y) * m_option.offsetWeight;
    if (d.dragState == 1) {
        const float y = d.localPosition.y;
        if (y + step >= d.upperLimit || y + step <= d.lowerLimit) {
            // Close to a limit the text follows at 30 percent, so a step of 10 becomes 3. The flag
            // also keeps the release from starting a slide.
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
    // The touch point isn't renewed before the drag starts, so small moves add up to the threshold
    // of 5. With weight 1 and a touch at 100, a move to 103 does nothing, 106 starts the drag, and
    // 108 then moves the text by the full 8.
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
        // A drag may go over into a slide. If none starts, or the touch was just a tap,
        // checkScroll brings the text back into its range.
        if (touch && checkSliding(convertToNodeSpace(touch->getLocation()))) return;
    }
    checkScroll();
}

void CCScrollText::onTouchCancelled(gfx::Touch*, gfx::Event*) {
    if (m_scrollData) checkScroll();
}

// Starts a slide after a quick release and tells whether it did. Automatic texts, releases near a
// limit and fingers that rested before lifting give false, and the caller then settles the text
// instead.
bool CCScrollText::checkSliding(const gfx::Vec2& end) {
    if (m_option.automatic || !m_scrollData || m_scrollData->slidingCancel) return false;
    ScrollData& d = *m_scrollData;
    float dt = ccq7TimevalSecondsBetween(d.lastTouchTime, ccq7TimevalNow());
    // The lower bound of one frame keeps the division below away from zero when the last move and
    // the release come together.
    if (dt <= 1.0f / 60.0f) dt = 1.0f / 60.0f;
    if (dt > 0.15f) return false;
    // The shorter the time since the last move, the longer the slide: the factor is 1.7 at 0.15
    // seconds and 15.3 at 1/60. A last stretch of 4 units then carries the text 61.2 further.
    const float factor = std::min(0.15f / dt * 1.7f, 30.0f);
    const float y = d.localPosition.y;
    float target = y + (end.y - d.touchPoint.y) * factor;
    const float allowance = factor * 10.0f;
    // The fling may end a margin beyond either end of the text, not around its top only.
    const float far = std::max(0.0f, m_textSize.height - m_box.size.height);
    // With a text of 300, a box of 100 and factor 15.3, the slide may end between -153 and 353.
    target = std::min(std::max(target, -allowance), far + allowance);
    if (target == y) return false;
    gfx::ActionInterval* move =
        gfx::EaseSineOut::create(CCLocalMoveTo::create(std::fabs(target - y) / 900.0f, gfx::Vec2(d.localPosition.x, target)));
    if (!move) return false;
    runAction(gfx::Sequence::create(move, gfx::CallFunc::create([this]() { endSliding(); }), nullptr));
    return true;
}

// Brings a text scrolled by hand back into its readable range. With a text of 300 and a box of
// 100, the range runs from 0 to 200: -20 returns to 0, 230 returns to 200, or to 202 with an
// outline, and a position in between stays where it is.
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

// Timer and listener go before the base class leaves the scene, so no tick or touch reaches a
// control that is no longer shown.
void CCScrollText::onExit() {
    unscheduleUpdateScroll();
    removeTouchListener();
    CCQ7FontEx::onExit();
}

// --- drawing ---

gfx::Rect CCScrollText::getClipRect() const {
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Node* parent = getParent();
    const gfx::Vec2 far(m_box.origin.x + m_box.size.width, m_box.origin.y + m_box.size.height);
    const gfx::Vec2 low = parent ? parent->convertToWorldSpace(m_box.origin) : m_box.origin;
    const gfx::Vec2 high = parent ? parent->convertToWorldSpace(far) : far;
    const gfx::Rect clip = director->convertRectToScissor(ccq7RectWithTwoPoint(low, high));
    gfx::GLView* view = director->getOpenGLView();
    const gfx::Size frame = view ? view->getFrameSize() : gfx::Size();
    if (!gfx::Rect(0.0f, 0.0f, frame.width, frame.height).intersectsRect(clip)) return gfx::Rect();
    return clip;
}

// Queues a clip, the text and a restore in this order. Both scissor commands take the node's
// global Z order, so that they stay around the text's own commands. Text that fits its box is
// drawn without a clip.
void CCScrollText::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!renderer || !m_isScrollable || !m_scrollData) {
        CCQ7FontEx::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const gfx::Rect clip = getClipRect();
    const int box[4] = {static_cast<int>(clip.origin.x), static_cast<int>(clip.origin.y),
                        static_cast<int>(clip.size.width), static_cast<int>(clip.size.height)};
    m_clipCommand.init(getGlobalZOrder());
    m_clipCommand.setNode(this);
    // The scissor state is read when the commands run: an enclosing clip applies by then.
    m_clipCommand.func = [this, box]() {
        m_scissorWasOn = gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST) != gfx::gl::GL_FALSE;
        gfx::GLint old[4] = {0, 0, 0, 0};
        gfx::gl::glGetIntegerv(gfx::gl::GL_SCISSOR_BOX, old);
        for (int i = 0; i < 4; ++i) m_savedScissor[i] = old[i];
        int x = box[0], y = box[1], w = box[2], h = box[3];
        if (m_scissorWasOn) {
            // Right and top are worked out before x and y are raised, as they need the original
            // corner. A box from 50 to 250 inside a clip from 100 to 200 gives right 200, then x =
            // 100 and width 100.
            const int right = std::min(x + w, old[0] + old[2]);
            const int top = std::min(y + h, old[1] + old[3]);
            x = std::max(x, static_cast<int>(old[0]));
            y = std::max(y, static_cast<int>(old[1]));
            // Boxes that don't overlap would give a negative size, which glScissor refuses; 0
            // draws nothing.
            w = std::max(0, right - x);
            h = std::max(0, top - y);
        } else {
            gfx::gl::glEnable(gfx::gl::GL_SCISSOR_TEST);
        }
        gfx::gl::glScissor(x, y, w, h);
    };
    renderer->addCommand(&m_clipCommand);
    CCQ7FontEx::visit(renderer, parentTransform, parentFlags);
    m_restoreCommand.init(getGlobalZOrder());
    m_restoreCommand.setNode(this);
    m_restoreCommand.func = [this]() {
        if (m_scissorWasOn) {
            gfx::gl::glScissor(m_savedScissor[0], m_savedScissor[1], m_savedScissor[2], m_savedScissor[3]);
        } else {
            gfx::gl::glDisable(gfx::gl::GL_SCISSOR_TEST);
        }
    };
    renderer->addCommand(&m_restoreCommand);
}

void CCScrollText::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    if (!m_scrollData) {
        CCQ7FontEx::draw(renderer, transform, flags);
        return;
    }
    // The text at its offset; a cached texture (a child, placed by the offset) stands for it.
    const gfx::Vec2 offset = m_scrollData->localPosition;
    // Just this copy is shifted by the scroll offset. The bar below gets the unshifted matrix, so
    // it stays in place while the text moves.
    gfx::Mat4 moved = transform;
    moved.translate(offset.x, offset.y, 0.0f);
    CCQ7FontEx::draw(renderer, moved, flags);
    updateRenderTexturePos();
    if (!m_scrollData->bar || !IsVerticalMode() || !renderer) return;
    m_barCommand.init(getGlobalZOrder(), transform, flags);
    m_barCommand.setNode(this);
    m_barCommand.func = [this, transform]() { drawScrollBar(transform); };
    // Queued after the text, so the bar is drawn on top of it.
    renderer->addCommand(&m_barCommand);
}

bool CCScrollText::getScrollBarLine(gfx::Vec2& from, gfx::Vec2& to) const {
    // An empty text gives false, which also keeps its height of 0 out of the division below.
    if (!m_scrollData || m_textSize.height <= 0.0f) return false;
    const float H = m_textSize.height;
    const float h = m_box.size.height;
    const float y = m_scrollData->localPosition.y;
    const float r = h / H;
    const float e = (H - h) / 2.0f;
    const float base = h - (h / 2.0f + r * y) * r;
    // Both ends stay 2.5 units inside the box: with a height of 100 they lie between 2.5 and 97.5.
    const auto clamped = [h](float v) { return std::min(std::max(v, 2.5f), h - 2.5f); };
    const float x = m_box.size.width - 5.0f;
    from = gfx::Vec2(x, clamped(base + r * (h - e) / 2.0f));
    to = gfx::Vec2(x, clamped(base + r * (e - h) / 2.0f));
    return true;
}

void CCScrollText::drawScrollBar(const gfx::Mat4& transform) {
    if (!m_scrollData) return;
    ScrollData& data = *m_scrollData;
    // Updated on each call before the early return, so the fade sees a new position even while the
    // bar is hidden. A negative value means hidden.
    const float fade = data.barFade.update(data.localPosition);
    data.barVisible = fade >= 0.0f;
    gfx::Vec2 from;
    gfx::Vec2 to;
    if (!data.barVisible || !getScrollBarLine(from, to)) return;
    // The stroke is held in a member between frames and released in the destructor.
    ccq7StrokeBar(m_barStroke,
                  gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_COLOR),
                  transform, from, to, 5.0f, gfx::Color4B(255, 255, 255, 100), getColor(), getOpacity(), fade);
}
