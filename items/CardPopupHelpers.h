// @file Small helpers shared by the card popups and card lists: texts, controls, the popup layer, card views
// and the equip request.
#pragma once

#include <cstdint>
#include <string>

#include "host/engine/Menu.h"

class CCQ7UILayer;
class cCardInfoScene;
class cCardTarnelItem;
class cInventory;
struct _ITEM_INFO;
struct stCARD_ITEM;
namespace gfx {
class Node;
class Ref;
}

namespace cardpopup {

/// The string-table text of a key (the key itself without a table).
std::string Text(const std::string& key);
/// A fixed-size text field up to its first NUL.
std::string Field(const char* text, size_t size);
cInventory* Inventory();
/// The catalogue row of an item id; null without one.
const _ITEM_INFO* ItemRow(int itemId);

void SetText(CCQ7UILayer* layer, const char* track, const std::string& text);
void SetVisible(CCQ7UILayer* layer, const char* track, bool visible);
bool IsVisible(const CCQ7UILayer* layer, const char* track);
/// Shows the sprite control looping and playing, or hides it.
void ShowLooping(CCQ7UILayer* layer, const char* track, bool shown);
/// The format with one number ("<btn>acc%d" and 3 give "<btn>acc3"); the callers' formats are literals.
std::string Numbered(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The shared opening of a command: the 0.3 s command delay (tag 10009; false while it runs), the sound and the
/// tutorial manager.
bool TakeCommand(const std::string& name, int sound);

/// Replaces the child of the tag on the current scene's popup layer by the popup; false (nothing added) without
/// a popup or a popup layer.
bool AddToPopupLayer(gfx::Node* popup, int tag);
/// Removes the child of the tag from the current scene's popup layer.
void RemoveFromPopupLayer(int tag);

/// A card view of the row (and the owned record) fitted into the host with one uniform scale; the level line is
/// shown when asked. Null (nothing added) without a host or a row.
cCardInfoScene* AddCardView(gfx::Node* host, const _ITEM_INFO* row, const stCARD_ITEM* owned, bool showLevel,
                            gfx::Ref* target = nullptr, gfx::SEL_MenuHandler selector = nullptr);

/// Message 9015 for an owned card: the player's user number, the card row's item type and the owned uid. False
/// (nothing sent) without the player record, the network, the card or its row.
bool SendEquip(cCardTarnelItem* card);

/// True when the sender is a button whose press came from its long-touch callback.
bool IsLongTouch(gfx::Node* sender);

/// The names of one card stack gauge: its layer, text control, bar scene and the two up-arrows with their
/// effect scene.
struct StackGaugeNames {
    const char* layer;
    const char* text;
    const char* scene;
    const char* textKey;
    const char* blueArrow;
    const char* greenArrow;
    const char* effectScene;
};

/// The copies gauge of an owned card: copies owned against copies needed for the next level (the text of
/// "mg4547" at the maximum level; "0/0" and an empty bar when no level cost is known), animated in 0.2 s unless
/// at the maximum level, and its up-arrows. A count of 0 or more stands for the copies owned.
void SetCardStackGauge(CCQ7UILayer* layer, const StackGaugeNames& names, cCardTarnelItem* card, int count = -1);

/// The names of the card list sort types 0 to 3.
const char* SortTypeName(int type);
/// The arrow scene of a sort order flag (true: descending).
const char* SortArrow(bool descending);

/// Fills a character line ("<layer>card", "<text>lucky_num1", "<text>discount_num1", "<btn>blank") with the
/// catalogue card of the character type, not owned, and its maximum luck and discount; "<btn>blank" carries the
/// item id. Answers the item id, 0 (nothing filled) without a catalogue row.
int FillCharacterLine(CCQ7UILayer* line, int characterType);

}  // namespace cardpopup
