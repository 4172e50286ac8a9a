// @file The game-controller navigation of a scene: groups of buttons read from a D-pad configuration file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/engine/Node.h"
#include "host/engine/Types.h"
#include "ui/DPAD_interfaceGetControName.h"

struct cJSON;

/// One key binding of a group: kind 2 steps back ("prev"), kind 3 forward ("next").
struct _DPADControlCommand {
    int32_t kind = 0;      ///< 2 previous, 3 next
    int32_t keyCode = -1;  ///< controller key code
};

namespace DPAD_UTIL {

/// Kinds of `_DPADControlCommand`.
constexpr int32_t kCommandPrev = 2;
constexpr int32_t kCommandNext = 3;

/// The key code of a configuration key name: "A" 1004, "B" 1005, "X" 1007, "Y" 1008, "U" 1010,
/// "D" 1011, "L" 1012, "R" 1013, "!L1" 1015, "!R1" 1016, "!L2" 1017, "!R2" 1018 (exact, with case).
/// Any other name sets the code to -1 and answers false; the kind is left as it is.
bool convertStringToControlCommand(const char* name, _DPADControlCommand& command);

/// Presses at a world point as a finger would: a synthetic touch begins and ends there.
void pressAt(const gfx::Vec2& world);

/// The world position of the node's centre.
gfx::Vec2 worldCentreOf(const gfx::Node* node);

}  // namespace DPAD_UTIL

/// Base of a D-pad group: a name, an enabled flag and the control names of its buttons.
///
/// Points of attention:
/// - The base operations do nothing (`onDPADCommand` answers false).
class DPADCommandInterface {
public:
    DPADCommandInterface() = default;
    DPADCommandInterface(const DPADCommandInterface&) = delete;
    DPADCommandInterface& operator=(const DPADCommandInterface&) = delete;
    virtual ~DPADCommandInterface() = default;

    // --- virtual operations, in slot order ---
    virtual void updateButtonListWithName(const char* /*name*/, DPAD_interfaceGetControName* /*source*/) {}
    virtual void updateButtonList(DPAD_interfaceGetControName* /*source*/) {}
    /// The enabled flag.
    virtual bool isDPADCommandEnable() { return m_enabled; }
    /// Whether the key was handled.
    virtual bool onDPADCommand(int /*key*/, float /*dt*/) { return false; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    const std::vector<std::string>& getControlNames() const { return m_controlNames; }
    void addControlName(const std::string& name) { m_controlNames.push_back(name); }

protected:
    std::string m_name;                       ///< the group's name ("" when the file gives none)
    bool m_enabled = false;                   ///< the group reacts to keys
    std::vector<std::string> m_controlNames;  ///< control names of the buttons, in file order
};

/// A group of buttons stepped through by its key bindings.
///
/// Holds its resolved buttons (one reference each, so a button removed from its screen is never
/// used after it is freed).
///
/// Stepping: the first binding of the key moves the selection by -1 (kind 2) or +1 (kind 3),
/// wrapping at both ends (from nothing selected "prev" takes the last button and "next" the first),
/// and skips buttons that are not enabled and visible menu items, for at most one full pass; the
/// chosen button's centre becomes the pending press point of `DPADController_JSON`.
class DPADGroup : public DPADCommandInterface {
public:
    DPADGroup() = default;

    /// Nothing for a null source; otherwise the buttons become the nodes the source finds for the
    /// control names, in order (names it does not find are left out).
    void updateButtonList(DPAD_interfaceGetControName* source) override;
    /// False when disabled, without buttons or without a binding of the key; otherwise steps (see
    /// the class comment) and answers true, whether or not a button was taken.
    bool onDPADCommand(int key, float dt) override;

    void addCommand(const _DPADControlCommand& command) { m_commands.push_back(command); }
    const std::vector<_DPADControlCommand>& getCommands() const { return m_commands; }
    size_t getButtonCount() const { return m_buttons.size(); }
    gfx::Node* getButton(size_t index) const { return index < m_buttons.size() ? m_buttons[index].get() : nullptr; }
    int getSelectedIndex() const { return m_selected; }

private:
    int m_selected = -1;                              ///< -1 until a step selects a button
    std::vector<gfx::RefPtr<gfx::Node>> m_buttons;    ///< resolved from the control names
    std::vector<_DPADControlCommand> m_commands;      ///< "prev" bindings first, then "next"
};

/// Turns pad keys into button presses over groups of buttons named by a D-pad configuration
/// file; a base of every scene layer.
///
/// Owned by the scene layer it is a base of; owns its groups. A scene starts with no groups.
///
/// The file (`load_DPADConfig`): at most 8,191 bytes, an optional UTF-8 byte-order mark, the text
/// scrambled with the program's text scrambler; once unscrambled a JSON object whose "groups"
/// array lists group objects: "item" (control names, at least one), "button" (arrays "prev" and
/// "next" of key names, at least one of them), "name", "enable" (non-zero number or true).
/// Control names starting with "@TOPGNB" or "@BOTTOMGNB" (and one separator character) name
/// controls of the top or bottom navigation bar; others the scene's own UI.
///
/// Points of attention:
/// - Every failure to load is silent (no popup, no log); invalid groups and unknown key names are
///   skipped.
/// - `OnDPADCommand`: the A key presses the pending press point once (it is then cleared);
///   other keys go to the groups in file order, the first that handles the key wins and shows a
///   mark at the press point.
/// - The pending press point is one for all scenes.
/// - `clear_DPADEnableInterface` disables every group; the scene base calls it when a scene ends.
/// - Main thread only.
class DPADController_JSON : public DPAD_interfaceGetControName {
public:
    /// The button a step selected last, pressed by the next A key.
    struct LastTouch {
        bool valid = false;  ///< a press point is pending
        float x = 0.0f;      ///< world x of the button's centre
        float y = 0.0f;      ///< world y of the button's centre
    };
    static LastTouch lastTouch;

    /// Longest configuration file read (bytes).
    static constexpr unsigned long kMaxConfigBytes = 8191;

    DPADController_JSON() = default;
    DPADController_JSON(const DPADController_JSON&) = delete;
    DPADController_JSON& operator=(const DPADController_JSON&) = delete;

    // --- virtual operations, in slot order ---
    /// "@TOPGNB" names from their ninth character to the top bar, "@BOTTOMGNB" names from their
    /// twelfth to the bottom bar, other names to `_getMainUIButtonNode`.
    gfx::Node* GetControlNodeByDPADJSON(const char* name) override;
    virtual ~DPADController_JSON();
    /// See the class comment; false when nothing handled the key.
    virtual bool OnDPADCommand(int key, float dt);
    /// The scene's own button of that name; null in the base (scenes override it).
    virtual gfx::Node* _getMainUIButtonNode(const char* name);
    /// The control of that name of the top navigation bar, null without a top bar.
    virtual gfx::Node* _getTOPGNBUIButtonNode(const char* name);
    /// The control of that name of the bottom navigation bar, null without a bottom bar.
    virtual gfx::Node* _getBottomGNBUIButtonNode(const char* name);
    /// A 12 x 12 colour layer (255, 0, 255, 128) at the press point on the current scene's popup
    /// layer (z-order 100), untouchable, removed after 1 s; nothing without a press point or layer.
    virtual void onDPADSelectedMark();

    // --- configuration ---
    /// Reads the file (see the class comment) and appends its groups; false when it is missing,
    /// longer than 8,191 bytes, empty after the byte-order mark or no JSON once unscrambled.
    bool load_DPADConfig(const char* path);
    /// Appends one group per valid element of the JSON array (null or no array: nothing).
    void DPADInterface_makeGroup(const cJSON* groups);
    /// Deletes every group.
    void clear_DPADConfig();
    /// Every group disabled.
    void clear_DPADEnableInterface();
    /// The first group of that name, or null.
    DPADGroup* getDPADInterfaceByName(const char* name) const;
    /// `updateButtonList(this)` of every group.
    void updateDPADButtonList();
    const std::vector<DPADGroup*>& getDPADGroups() const { return m_groups; }

private:
    std::vector<DPADGroup*> m_groups;  ///< owned, in file order
};
