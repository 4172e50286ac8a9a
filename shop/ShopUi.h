// @file Small helpers of the shop's tiles, views and popups: texts, controls, sounds and ticket rows.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Q7String.h"

class CCQ7UILayer;
class CCQ7UILayerEx;
struct _TICKET_GROW_DATA;
namespace gfx {
class Node;
}

namespace shopui {

/// The text of a string-table key.
Q7String Text(const char* key);
/// The text of the key with every `mark` replaced by the value.
std::string Replaced(const char* key, const char* mark, const std::string& value);
/// The value grouped in thousands.
std::string Grouped(int64_t value);
/// The key's text with its time placeholders filled from the seconds.
std::string TimeText(const char* key, int64_t seconds);
/// The command name a control press delivers ("" for none).
std::string Name(void* command);
void Sound(int effect);
/// Hands the command name to the tutorial manager.
void ToTutorial(const std::string& name);
/// The shop's 0.3 s command delay (tag 10009 on the current scene): true while it runs (drop the command).
bool CommandDelayed();

/// Shows or hides a control of the layer; nothing when it is missing.
void Show(CCQ7UILayer* layer, const char* control, bool visible);
/// The control exists and is visible.
bool Shown(const CCQ7UILayer* layer, const char* control);
/// The text of a font control; nothing when it is missing.
void SetText(CCQ7UILayer* layer, const char* control, const std::string& text);
/// Enables or disables a button control (white as its disabled colour when asked).
void EnableButton(CCQ7UILayer* layer, const char* control, bool enabled, bool whiteWhenDisabled = false);

/// The diamond ticket's row of the ticket table, or null.
const _TICKET_GROW_DATA* TicketRow(int itemId);
/// Days of a ticket row (0 without a row).
int32_t TicketDays(const _TICKET_GROW_DATA* row);
/// Daily diamonds of a ticket row (0 without a row).
int32_t TicketDailyDiamonds(const _TICKET_GROW_DATA* row);
/// The mystery-shop discount percent of a ticket row (0 without a row).
int32_t TicketMysteryDiscount(const _TICKET_GROW_DATA* row);
/// The subscriber message key of a ticket row, "s4201" without a row or key.
std::string TicketMessageKey(const _TICKET_GROW_DATA* row);

/// The option to ignore the purchase-withdrawal notice is set.
bool IgnoreWithdrawalNotice();
/// Adds a purchase-withdrawal notice (tag 341) at y 0 to the host unless the option ignores it or one is there.
void AddPurchaseGuideView(gfx::Node* host);
/// The text of a font control, "" when missing.
std::string TextOf(CCQ7UILayer* layer, const char* control);

/// Replaces the host's children by a looping animated layer of the file (remapped for the scene) and scene,
/// scaled into the host and centred; null when nothing could be built.
CCQ7UILayerEx* AddFittedAnimation(gfx::Node* host, const std::string& file, const std::string& scene);

}  // namespace shopui
