// @file Native functions of the tutorial module that draw on the tutorial overlay through the runtime.
#include "script/LuaScriptLib.h"

#include <algorithm>
#include <cstdint>

#include "script/CScriptMgr.h"
#include "script/LuaScriptArgs.h"
#include "script/cScriptLayer.h"
#include "script/cScriptSystem.h"

using luaargs::given;
using luaargs::optionalInt;
using luaargs::optionalNumber;
using luaargs::optionalFileName;
using luaargs::optionalText;
using luaargs::position;
using luaargs::truth;
using luaargs::yieldOne;

namespace {

// Narrows to float in one place, so the result can go straight into the gfx vectors, sizes and
// rectangles built below.
float number(lua_State* L, int index) { return static_cast<float>(optionalNumber(L, index)); }

/// A colour channel taken modulo 256.
uint8_t channel(int value) { return static_cast<uint8_t>(((value % 256) + 256) % 256); }

/// The talk box of "CHARMSG" and "CHARTHINK": the hint delay counts tenths of a second, 0.2 to 5.0 s.
int charMessage(lua_State* L, bool think) {
    const int side = optionalInt(L, 1);
    const char* file = optionalFileName(L, 2);
    const char* scene = optionalText(L, 3);
    const bool dim = optionalInt(L, 4) != 0;
    const char* key = optionalText(L, 5);
    // Dividing by 10.0f keeps the fraction: 15 gives 1.5 s, while 0 is raised to 0.2 s and 80 is
    // cut to 5.0 s. The fallback of 2 lands exactly on the lower bound.
    const float delay = std::min(5.0f, std::max(0.2f, optionalInt(L, 6, 2) / 10.0f));
    // Leaving here returns no values and does not yield, so the script runs straight on with no
    // talk box to wait for.
    if (!given(file) || !given(scene) || !given(key) || !g_pScriptSystem) return 0;
    luaargs::requireYieldable(L);  // before the work: a call that cannot wait does none of it
    g_pScriptSystem->showCharMessage(side, file, scene, dim, key, think, delay);
    // The box must be requested before this line, because nothing in a C function runs after it
    // has yielded. The yield therefore has to stay the return expression.
    return yieldOne(L);
}

}  // namespace

int LuaMessage(lua_State* L) {
    // The coordinates take arguments 1 and 2, and the last index passed is one past the arguments
    // read below (3 to 7, hence 8). The other position calls keep the same spacing, so adding a
    // trailing argument means moving that index too.
    const gfx::Vec2 at = position(L, 1, 8);
    const bool dim = optionalInt(L, 3) != 0;
    const char* key = optionalText(L, 4);
    const int anchor = optionalInt(L, 5);
    const char* effectFile = optionalFileName(L, 6);
    const char* effectScene = optionalText(L, 7);
    // Only the text key is required. The effect file and scene are handed on as read, so a message
    // without an effect is still shown.
    if (!given(key) || !g_pScriptSystem) return 0;
    luaargs::requireYieldable(L);  // before the work: a call that cannot wait does none of it
    g_pScriptSystem->showMessage(at, dim, key, anchor, effectFile, effectScene);
    return yieldOne(L);
}

// Shares charMessage with LuaCharThinking. The two differ only in the think flag, so a change to
// the argument order there affects both script commands.
int LuaCharMessage(lua_State* L) { return charMessage(L, false); }

int LuaCharThinking(lua_State* L) { return charMessage(L, true); }

int LuaHideTalkChar(lua_State* L) {
    (void)L;
    // A static call that needs no runtime object here, unlike showMessage or HudScale, which go
    // through g_pScriptSystem and are guarded against null.
    cScriptSystem::hideTalkChar();
    return 0;
}

int LuaSetTouchScreen(lua_State* L) {
    (void)L;
    cScriptSystem::startTouchScreen();
    return 0;
}

int LuaSetTouch(lua_State* L) {
    const gfx::Vec2 at = position(L, 1, 6);
    // Arguments 1 to 4 fill the rectangle in order, the first two by way of position, which leaves
    // argument 5 as the first one free for other use.
    const gfx::Rect rect(at.x, at.y, number(L, 3), number(L, 4));
    cScriptSystem::startTouchRect(rect, optionalInt(L, 5));
    return 0;
}

int LuaSetTouchLock(lua_State* L) {
    (void)L;
    cScriptSystem::startTouchLock();
    return 0;
}

int LuaClearTouch(lua_State* L) {
    (void)L;
    cScriptSystem::endTouchRect();
    return 0;
}

int LuaSetTouchRemain(lua_State* L) {
    const gfx::Vec2 at = position(L, 1, 7);
    const gfx::Rect rect(at.x, at.y, number(L, 3), number(L, 4));
    // The sixth argument is read as an integer and only then widened, so setRemainTouchRect
    // receives whole values even though it is passed a float.
    cScriptSystem::setRemainTouchRect(rect, optionalInt(L, 5), static_cast<float>(optionalInt(L, 6)));
    return 0;
}

int LuaShowBGBlack(lua_State* L) {
    cScriptSystem::showBlackBG(optionalInt(L, 1));
    return 0;
}

int LuaShowBG(lua_State* L) {
    // Channels wrap instead of clamping: 256 becomes 0, and -1 becomes 255 (-1 + 256, then modulo
    // 256). Scripts must stay within 0 to 255 to get the colour they name.
    const gfx::Color4B colour(channel(optionalInt(L, 1)), channel(optionalInt(L, 2)), channel(optionalInt(L, 3)),
                              channel(optionalInt(L, 4)));
    cScriptSystem::showColorBG(colour, optionalInt(L, 5));
    return 0;
}

int LuaHideBG(lua_State* L) {
    (void)L;
    cScriptSystem::hideColorBG();
    return 0;
}

int LuaLoadQ7Spr(lua_State* L) {
    const char* file = optionalFileName(L, 1);
    if (given(file)) cScriptSystem::loadQ7Sprite(file);
    return 0;
}

int LuaShowExit(lua_State* L) {
    const int enabled = optionalInt(L, 1);
    const char* key = optionalText(L, 2);
    const int raise = optionalInt(L, 3);
    // Without a key the call is dropped silently and the script continues, since these functions
    // report nothing back to Lua.
    if (given(key)) cScriptSystem::showExitButton(enabled, key, static_cast<float>(raise));
    return 0;
}

int LuaHideExit(lua_State* L) {
    (void)L;
    cScriptSystem::hideExitButton();
    return 0;
}

int LuaShowLanguage(lua_State* L) {
    (void)L;
    cScriptSystem::showLanguageButton();
    return 0;
}

int LuaHideLanguage(lua_State* L) {
    (void)L;
    cScriptSystem::hideLanguageButton();
    return 0;
}

int LuaSetSkipWindowString(lua_State* L) {
    const char* title = optionalText(L, 1);
    const char* reward = optionalText(L, 2);
    const char* noReward = optionalText(L, 3);
    const bool skip = optionalInt(L, 4) != 0;
    // Tests for null only, so an empty string counts as a value. One missing text drops the whole
    // call, including the skip flag, and whatever was set before stays in place.
    if (title && reward && noReward) cScriptSystem::setSkipMessageBoxString(title, reward, noReward, skip);
    return 0;
}

int LuaShowTutorialRewardUI(lua_State* L) {
    const bool show = truth(L, 1);
    const bool flag = truth(L, 2);
    const char* first = optionalText(L, 3);
    const char* second = optionalText(L, 4);
    // Missing texts become empty strings here, so the call goes ahead even when only the two flags
    // are given and never passes on a null pointer.
    cScriptSystem::setTutorialRewardPopup(show, flag, first ? first : "", second ? second : "");
    return 0;
}

int LuaShowTutorialRewardPopup(lua_State* L) {
    (void)L;
    cScriptSystem::showTutorialRewardPopup();
    return 0;
}

int LuaShowImagePopup(lua_State* L) {
    const int id = optionalInt(L, 1);
    // Ids start at 1; zero and negative values end the call before the manager is consulted.
    if (id < 1) return 0;
    CScriptMgr* manager = CScriptMgr::getInstance();
    // Without a manager the popup is still requested, with 0 in place of the playing tutorial's
    // UID.
    cScriptSystem::ShowImagePopup(id, manager ? manager->getPlayingTutorialUID() : 0);
    return 0;
}

int LuaDisableIngameDrag(lua_State* L) {
    if (g_pScriptSystem) g_pScriptSystem->setIngameDragLock(truth(L, 1));
    return 0;
}

// --- UI scenes, sprites, masks, texts and touch hints (through the runtime's overlay lookup) ---

namespace {

// Looks the overlay up afresh on each call and skips the action when there is none, so scripts may
// run without an overlay. The action runs before this function returns, which is why callers can
// capture their locals by reference. The constant 0 lets them return the result directly as "no
// Lua values".
template <class Call>
int onOverlay(Call call) {
    if (cScriptLayer* layer = cScriptSystem::getScriptLayer()) call(layer);
    return 0;
}

/// "SHOW_MASK" and "SHOW_MASKEX" after their first argument.
int showMask(lua_State* L, const char* scene) {
    // Starts at argument 2 because both callers have already used argument 1 to choose the scene.
    const gfx::Vec2 at = position(L, 2, 9);
    const gfx::Vec2 size(number(L, 4), number(L, 5));
    const float fade = number(L, 6);
    const int anchor = optionalInt(L, 7);
    const bool onBoard = optionalInt(L, 8) != 0;
    return onOverlay([&](cScriptLayer* l) { l->showMask(scene, at, size, fade, anchor, onBoard); });
}

}  // namespace

int LuaShowUIPopup(lua_State* L) {
    const char* file = optionalFileName(L, 1);
    const char* scene = optionalText(L, 2);
    const gfx::Vec2 at = position(L, 3, 5);
    if (!given(file) || !given(scene)) return 0;
    return onOverlay([&](cScriptLayer* l) { l->showUIPopup(file, scene, at); });
}

int LuaShowUI(lua_State* L) {
    const char* file = optionalFileName(L, 1);
    const char* scene = optionalText(L, 2);
    const gfx::Vec2 at = position(L, 3, 8);
    const int anchor = optionalInt(L, 5);
    const bool resizable = optionalInt(L, 6) != 0;
    // LuaHideUI hands a slot number of the same kind to hideUI, so a script should keep the one it
    // used here.
    const int slot = optionalInt(L, 7);
    if (!given(file) || !given(scene)) return 0;
    return onOverlay([&](cScriptLayer* l) { l->showUI(file, scene, at, anchor, resizable, slot); });
}

int LuaHideUI(lua_State* L) {
    const int slot = optionalInt(L, 1);
    return onOverlay([slot](cScriptLayer* l) { l->hideUI(slot); });
}

int LuaShowSprite(lua_State* L) {
    const char* file = optionalFileName(L, 1);
    const char* scene = optionalText(L, 2);
    const bool loop = optionalInt(L, 3) != 0;
    // Position takes arguments 4 and 5 and the size takes 6 and 7, so the slot comes only at 8.
    const gfx::Vec2 at = position(L, 4, 12);
    const gfx::Size size(number(L, 6), number(L, 7));
    const int slot = optionalInt(L, 8);
    const int anchor = optionalInt(L, 9);
    const int zOffset = optionalInt(L, 10);
    const bool onBoard = optionalInt(L, 11) != 0;
    if (!given(file) || !given(scene)) return 0;
    return onOverlay(
        [&](cScriptLayer* l) { l->showSprite(file, scene, loop, at, size, slot, anchor, zOffset, onBoard); });
}

/// The first "HIDE_UIPOPUP" entry: the module's later entry of the same name replaces it, so scripts never reach it.
int LuaHideUIPopup(lua_State* L) {
    (void)L;
    return onOverlay([](cScriptLayer* l) { l->hideUIPopup(); });
}

int LuaHideSprite(lua_State* L) {
    const int slot = optionalInt(L, 1);
    const bool onBoard = optionalInt(L, 2) != 0;
    // Takes the board flag as well as the slot, matching the pair that LuaShowSprite passes to
    // showSprite.
    return onOverlay([&](cScriptLayer* l) { l->hideSprite(slot, onBoard); });
}

int LuaShowMask(lua_State* L) {
    const int shape = optionalInt(L, 1);
    // Shape 1 gives "square_mask" and 2 gives "circle_mask". Any other number, 0 included, still
    // reaches the overlay, with an empty scene name.
    return showMask(L, shape == 1 ? "square_mask" : shape == 2 ? "circle_mask" : "");
}

int LuaShowMaskEX(lua_State* L) {
    const char* scene = optionalText(L, 1);
    // The scene name comes from the script itself. A missing one becomes an empty string, so both
    // mask commands always pass a valid pointer.
    return showMask(L, scene ? scene : "");
}

int LuaHideMask(lua_State* L) {
    const float fade = number(L, 1);
    const bool onBoard = optionalInt(L, 2) != 0;
    return onOverlay([&](cScriptLayer* l) { l->hideMask(fade, onBoard); });
}

int LuaShowText(lua_State* L) {
    const char* file = optionalFileName(L, 1);
    const char* scene = optionalText(L, 2);
    const char* control = optionalText(L, 3);
    const char* key = optionalText(L, 4);
    const gfx::Vec2 at = position(L, 5, 8);
    const int anchor = optionalInt(L, 7);
    // All four texts are needed. The check follows the reads, so a refused call has touched
    // neither the overlay nor the text already on it.
    if (!given(file) || !given(scene) || !given(control) || !given(key)) return 0;
    return onOverlay([&](cScriptLayer* l) { l->showText(file, scene, control, key, at, anchor); });
}

int LuaHideText(lua_State* L) {
    (void)L;
    return onOverlay([](cScriptLayer* l) { l->hideText(); });
}

int LuaShowTouch(lua_State* L) {
    const gfx::Vec2 at = position(L, 1, 6);
    const int flag = optionalInt(L, 3);
    const bool caption = optionalInt(L, 4) != 0;
    const int anchor = optionalInt(L, 5);
    return onOverlay([&](cScriptLayer* l) { l->showTouch(at, flag, caption, anchor); });
}

int LuaHideTouch(lua_State* L) {
    (void)L;
    return onOverlay([](cScriptLayer* l) { l->hideTouch(); });
}

int LuaHudScale(lua_State* L) {
    // Only exactly 1 switches this on; a 2 counts as off, whereas the other integer flags here
    // accept any non-zero value.
    const bool on = optionalInt(L, 1) == 1;
    // The scale falls back to 0.25, and arguments 5 and 6 fall back to 1.0, so a script can leave
    // them out.
    const float scale = static_cast<float>(optionalNumber(L, 2, 0.25));
    const float x = number(L, 3);
    const float y = number(L, 4);
    const float a = static_cast<float>(optionalNumber(L, 5, 1.0));
    const float b = static_cast<float>(optionalNumber(L, 6, 1.0));
    const int option = optionalInt(L, 7);
    // Goes to the runtime object rather than through onOverlay, so it depends on g_pScriptSystem
    // and not on an overlay being present.
    if (g_pScriptSystem) g_pScriptSystem->HudScale(on, scale, x, y, a, b, option);
    return 0;
}
