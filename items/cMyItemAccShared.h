// @file Helpers shared by the accessory inventory and its popups: texts, controls, the command opening, the
// accessory's effect texts and its stack gauge.
#pragma once

#include <cstdint>
#include <string>

#include "net/GlobalWireRecords.h"
#include "rules/SkillRecords.h"

class CCQ7UILayer;
namespace gfx {
class Node;
}
class cInventory;
class cSkillItem;
class cUiPopupLayer;
struct stLUCKY_ITEM_CLIENT_INFO;

namespace accshared {

constexpr const char* kFile = "spr/My_Item_acc.q7spr";
constexpr const char* kIconFile = "spr/My_Item_acc_SkillIcon.q7spr";
constexpr int kCommandDelayTag = 10009;
constexpr int kViewTag = 619;

/// The string-table text of a key (the key while no table is loaded).
std::string Text(const std::string& key);
/// A fixed-size text field up to its first zero byte.
std::string Field(const char* text, size_t size);
template <size_t N>
std::string Field(const char (&text)[N]) {
    return Field(text, N);
}

/// The user's inventory, null before login.
cInventory* Inventory();
/// The current scene's popup layer, null without a scene.
cUiPopupLayer* PopupLayer();
/// A skill type that names a second effect (1 to 711).
bool ValidType(int type);

/// Shows or hides a control; a missing control is skipped.
void Show(CCQ7UILayer* layer, const char* track, bool visible);
/// Sets a font control's text; a missing control is skipped.
void SetText(CCQ7UILayer* layer, const char* track, const std::string& text);
/// Plays a sprite control in a loop and shows it.
void Loop(CCQ7UILayer* layer, const char* track);

/// The command opening of these screens: false while the 0.3 s delay runs; otherwise the sound (0: none) and
/// the name to the tutorial manager.
bool TakeCommand(const std::string& name, int sound);
/// Plays a sound effect.
void Sound(int sound);
/// The command opening without the delay (the delay was taken by a caller).
void PassCommand(const std::string& name, int sound);
/// The text of the key as a 4.5 s centred notice.
void Notice(const std::string& key);

/// The lucky-item client row of a skill, false when missing.
bool ClientInfo(int skillUid, stLUCKY_ITEM_CLIENT_INFO& out);
/// The accessory's icon (of its client row) in the host, replacing what the host held.
void PutIcon(gfx::Node* host, const stLUCKY_ITEM_CLIENT_INFO& client);
/// The text of the key with "##VALUE##" (and "##VALUE2##" when the second type is valid) filled: the values
/// at the level when `owned`, else the row's base values.
std::string ValueText(const std::string& key, int skillUid, int level, bool owned, const SKILL_UID_INFO& row);
/// The detail text: values as ValueText, with "##LIMITTIME##" and "##GROWUP##".
std::string DetailText(const std::string& key, int skillUid, int level, bool owned, const SKILL_UID_INFO& row);

/// The stack gauge of an owned record: "mgi2444" with both counts below the maximum level, else "mgi2445";
/// the bar of `scene` in the gauge layer (full when no copies are needed) and the up arrows.
struct GaugeTracks {
    const char* layer = "<_layer>gauge";
    const char* text = "<_text>gauge_txt";
    const char* blue = "<_scene>arr_blue";
    const char* green = "<_scene>arr_green";
};
void DrawStackGauge(CCQ7UILayer* layer, const OWNED_SKILL_INFO& record, int needed, int maxLevel, const char* scene,
                    const GaugeTracks& tracks = GaugeTracks());
/// The gauge ratio: held / needed, 1 when nothing is needed.
float GaugeRatio(int64_t held, int needed);
/// The gauge text of an owned record.
std::string GaugeText(int64_t held, int needed, bool belowMax);

}  // namespace accshared
