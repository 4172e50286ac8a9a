// @file Small helpers the decision popups share: their controls, money texts, the local player and the answers'
// controller.
#pragma once

#include <cstdint>
#include <string>

#include "rules/stSTRUCT_INFO.h"

class CCQ7PopupX;
class CObjectBlock;
class CRgnInfo;
class cMapBase;
class cPlayer;
namespace gfx {
class Node;
}

namespace popupcommon {

/// The money text of the popups: grouped, no minimum width, fill "_".
std::string money(long long value);
/// The string-table text of a key (the key itself without a table).
std::string text(const char* key);
/// Sets the text of a text control (nothing when it is missing or not a text).
void setText(CCQ7PopupX* popup, const char* control, const std::string& value);
/// The current text of a text control ("" when missing).
std::string getText(CCQ7PopupX* popup, const char* control);
void show(CCQ7PopupX* popup, const char* control, bool visible);
/// Enables or disables a button control.
void setEnabled(CCQ7PopupX* popup, const char* control, bool enabled);
/// The controller of the running game, null without a game scene or map process.
cMapBase* controller();
/// The tutorial's script layer is shown.
bool scriptLayerShown();
/// Tells the tutorial runtime a button was pressed (while its script layer is shown).
void scriptButtonClick();
/// The local player (null without the global state).
cPlayer* me();
/// The local player's money in the game.
int64_t myMoney();
/// The rules tables of the running mode.
CRgnInfo* rules();
int mapKind();
int seed();
/// A block of the running board, or null.
CObjectBlock* block(int index);
/// Ability `kind` of a client seat in thousandths (0 without a board).
int ability(int kind, int seat);
/// The board's easy-build mode.
bool easyBuild();
/// Puts the block's kept-effect sprite of a structure group (scene offset, no colour) in the layer control as a
/// takeover picture in the colour; nothing without the layer, the block or the sprite.
void putKeptSprite(CCQ7PopupX* popup, const char* layer, CObjectBlock* block, const char* group, int sceneOffset,
                   int colour);
/// Case-insensitive equality of a command and a control name.
bool is(const char* command, const char* name);
/// The loan value (percent off the loan fee) of the local player's subscription's ticket-growth row; 0 without
/// a subscription or row.
int subscriptionLoanValue();

}  // namespace popupcommon
