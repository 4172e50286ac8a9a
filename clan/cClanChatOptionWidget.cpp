// @file The clan home's settings panel and the clan chat's emoticon picker.
#include "clan/cClanChatOptionWidget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "clan/ClanHomeSupport.h"
#include "clan/ClanScreenSupport.h"
#include "core/cOption.h"
#include "host/engine/Actions.h"
#include "net/RequestRecords.h"
#include "net/cNet.h"
#include "text/cUtil.h"
#include "ui/cLayout.h"

namespace {

using namespace clanui;
using namespace clanhome;

// Drives two separate clan home widgets that slide sideways: a settings panel and an emoticon
// picker. The panel's commands change options, save them and report the change through callbacks,
// or ask the server for another foothold colour. The picker turns a button name into a chat
// message, sends it and removes itself. Both use m_isOpen for the state being moved to and
// m_isAnimating to refuse a new slide until the current one has finished.
constexpr char kRoomFile[] = "spr/clan_room.q7spr";
constexpr char kEmoticonFile[] = "spr/pop_emoticon_base.q7spr";
constexpr char kEmoticonPrefix[] = "<btn>emoticon_";


/// Moves the node by the distance over the slide time, fading in or out, eased in at rate 2.
void Slide(gfx::Node* node, float by, bool in, float seconds) {
    if (!node) return;
    // The cast gives both branches of the conditional one common type, which the two fade pointers
    // lack; the final nullptr ends the argument list.
    node->runAction(gfx::Spawn::create(gfx::EaseIn::create(gfx::MoveBy::create(seconds, gfx::Vec2(by, 0.0f)), 2.0f),
                                       in ? static_cast<gfx::FiniteTimeAction*>(gfx::FadeIn::create(seconds))
                                          : gfx::FadeOut::create(seconds),
                                       nullptr));
}

}  // namespace

// --- settings panel ---

cClanChatOptionWidget* cClanChatOptionWidget::node() {
    return gfx::init_autorelease(new cClanChatOptionWidget(), [](cClanChatOptionWidget* made) { return made->init(); });
}

bool cClanChatOptionWidget::init() {
    // Sends a nested init() made during scene loading to the base class, so the scene is not
    // loaded a second time from within itself.
    if (m_building) return CCQ7UILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kRoomFile, "chat_setting1");
    m_building = false;
    if (!built) return false;
    setTouchEnabled(true);
    setCommandTarget(this, &cClanChatOptionWidget::onSettingCommand);
    cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Top);
    cOption* option = Options();
    SetVisible(this, "<_scene>check_1", option && option->getClanHomeActiveOtherPlayerName());
    SetVisible(this, "<_scene>check_2", option && option->getClanHomeActivePlayerName());
    // The panel starts hidden, which matches m_isOpen being false until openWithAnimation().
    SetVisible(this, "<layer>bg", false);
    for (int color = 1; color <= 6; ++color) {
        char name[32];
        std::snprintf(name, sizeof name, "<_btn>color%d", color);
        // The tag carries the colour number: onSettingCommand() reads it back from the pressed
        // node instead of parsing the name.
        if (gfx::Node* button = getControl(name)) button->setTag(color);
    }
    // Marks colour 1 until setData() brings the player's own.
    changeFootHoldColor(1);
    return true;
}

void cClanChatOptionWidget::setData(const stFAM_HOME_PLAYER_INFO& homePlayer) { changeFootHoldColor(homePlayer.ColorIndex); }

void cClanChatOptionWidget::changeFootHoldColor(int color) {
    // Values below 1 become 1, so 0 marks the first colour. A value above 6 is stored as it is and
    // marks none of the six.
    m_footholdColor = std::max(color, 1);
    for (int c = 1; c <= 6; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "<_scene>color_check_%d", c);
        SetVisible(this, name, c == m_footholdColor);
    }
}

// Movement is relative: with a width of 300, opening shifts the panel by -300 and closing by +300,
// back to where it began. Opens and closes must therefore alternate, or the panel drifts.
void cClanChatOptionWidget::slide(bool in) {
    gfx::Node* panel = getControl("<layer>bg");
    if (!panel) return;
    m_isAnimating = true;
    // Needed before opening, since onAnimationFinished() hides the panel after a close and a fade
    // on a hidden node would not be seen.
    panel->setVisible(true);
    const float width = panel->getContentSize().width;
    Slide(panel, in ? -width : width, in, kSlide);
    // The end is timed on the widget itself, with the same duration as the panel's slide, so the
    // flag clears when the movement is over.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kSlide),
                                    gfx::CallFunc::create([this]() { onAnimationFinished(); }), nullptr));
}

void cClanChatOptionWidget::openWithAnimation() {
    if (m_isAnimating) return;
    // Set before the slide starts, because onAnimationFinished() uses it to decide what remains
    // visible.
    m_isOpen = true;
    setTouchEnabled(true);
    slide(true);
}

void cClanChatOptionWidget::closeWithAnimation() {
    if (m_isAnimating) return;
    m_isOpen = false;
    slide(false);
}

// The open button changes only here, so it stays on screen during the opening slide and returns
// once the closing slide is done.
void cClanChatOptionWidget::onAnimationFinished() {
    m_isAnimating = false;
    SetVisible(this, "<layer>bg", m_isOpen);
    SetVisible(this, "<btn>btn_open", !m_isOpen);
}

bool cClanChatOptionWidget::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    // A touch that arrives here starts closing an open panel before the base class handles it. If
    // that touch also triggers the fold button, closeWithAnimation() ignores the second request
    // because the slide is already running.
    if (m_isOpen && !m_isAnimating) closeWithAnimation();
    return CCQ7UILayerEx::onTouchBegan(touch, event);
}

void cClanChatOptionWidget::onSettingCommand(gfx::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    const std::string cmd = name;
    // The blank_none command is dropped before Prologue() runs, so it has no effect at all here.
    if (cmd == "<_btn>blank_none" || !Prologue(name, 0.0f)) return;
    cOption* option = Options();
    if (cmd == "<btn>btn_open") {
        openWithAnimation();
    } else if (cmd == "<_btn>btn_fold") {
        closeWithAnimation();
    } else if (cmd == "<_btn>blank_1" && option) {
        // The new value is the opposite of the stored option, not of the check mark. It is saved
        // before the mark and the callback follow.
        const bool show = !option->getClanHomeActiveOtherPlayerName();
        option->setClanHomeActiveOtherPlayerName(show);
        option->SaveData();
        SetVisible(this, "<_scene>check_1", show);
        if (m_onActiveOtherPlayerName) m_onActiveOtherPlayerName(show);
    } else if (cmd == "<_btn>blank_2" && option) {
        const bool show = !option->getClanHomeActivePlayerName();
        option->setClanHomeActivePlayerName(show);
        option->SaveData();
        SetVisible(this, "<_scene>check_2", show);
        if (m_onActivePlayerName) m_onActivePlayerName(show);
    } else if (cmd.find("<_btn>color") != std::string::npos && node) {
        const int color = node->getTag();
        cNet* net = cSingleton<cNet>::getInstance();
        // This only sends the request and skips the colour already in use. The check mark does not
        // move here; it changes when setData() is called with the new ColorIndex.
        if (color != m_footholdColor && net) net->SendCS_FAM_MEMBER_COLOR(color);
    }
}

// --- emoticon picker ---

cClanEmoticonWidget* cClanEmoticonWidget::node() {
    return gfx::init_autorelease(new cClanEmoticonWidget(), [](cClanEmoticonWidget* made) { return made->init(); });
}

bool cClanEmoticonWidget::init() {
    if (m_building) return CCQ7UILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kEmoticonFile, "emoticon_club");
    m_building = false;
    if (!built) return false;
    setTouchEnabled(true);
    setCommandTarget(this, &cClanEmoticonWidget::onEmoticonCommand);
    return true;
}

void cClanEmoticonWidget::open(bool animated) {
    // Refusing a repeated open keeps the relative moves paired: from x 800 with a width of 300,
    // open goes to 500 and close returns to 800.
    if (m_isAnimating || m_isOpen) return;
    m_isOpen = true;
    gfx::Node* bg = getControl("<scene>bg");
    const float width = bg ? bg->getBoundingBox().size.width : 0.0f;
    if (!animated) {
        // The direct move is complete at once, so m_isAnimating stays false and close() can follow
        // immediately.
        setPositionX(getPositionX() - width);
        return;
    }
    m_isAnimating = true;
    runAction(gfx::Sequence::create(gfx::EaseBackIn::create(gfx::MoveBy::create(kSlide, gfx::Vec2(-width, 0.0f))),
                                    gfx::CallFunc::create([this]() { onAnimationFinished(); }), nullptr));
}

// Mirrors open() and leaves the widget attached to its parent; removal is done by removeSafely().
void cClanEmoticonWidget::close(bool animated) {
    if (m_isAnimating || !m_isOpen) return;
    m_isOpen = false;
    gfx::Node* bg = getControl("<scene>bg");
    const float width = bg ? bg->getBoundingBox().size.width : 0.0f;
    if (!animated) {
        setPositionX(getPositionX() + width);
        return;
    }
    m_isAnimating = true;
    runAction(gfx::Sequence::create(gfx::EaseBackOut::create(gfx::MoveBy::create(kSlide, gfx::Vec2(width, 0.0f))),
                                    gfx::CallFunc::create([this]() { onAnimationFinished(); }), nullptr));
}

bool cClanEmoticonWidget::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    // A button's touch goes to the button first; any other touch removes the picker.
    if (CCQ7UILayerEx::onTouchBegan(touch, event)) return true;
    removeSafely();
    // The touch is claimed even though the picker is going away, so the press that dismisses it
    // does not also act on what lies beneath.
    return true;
}

void cClanEmoticonWidget::onEmoticonCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // sizeof counts the terminating zero, hence the minus one.
    const size_t prefix = sizeof kEmoticonPrefix - 1;
    // The length must exceed the prefix, so at least one character follows it. Other commands
    // leave before Prologue() and do not start its delay.
    if (!name || std::strlen(name) <= prefix || strncasecmp(name, kEmoticonPrefix, prefix) != 0) return;
    if (!Prologue(name, kCommandDelay)) return;
    const int number = cUtil::GetCheckedInt(name + prefix, 0);
    stCS_FAM_CHAT chat;
    std::memset(&chat, 0, sizeof chat);
    chat.ChatKind = 0;
    std::snprintf(chat.ChatData, sizeof chat.ChatData, "emoji://%d", number);
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_FAM_CHAT(chat);
    removeSafely();
}

void cClanEmoticonWidget::removeSafely() {
    // The caller (a touch or a button of this widget) still runs: the widget lives until the frame ends.
    retain();
    // Balances the retain, handing that extra reference to the pool, so the parent's release
    // during removal is not the last one.
    autorelease();
    removeFromParentAndCleanup(true);
}
