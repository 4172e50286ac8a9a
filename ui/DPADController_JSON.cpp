// @file The game-controller navigation of a scene.
#include "ui/DPADController_JSON.h"

#include <cstring>
#include <string>

#include "core/ILobbyServices.h"
#include "core/cSceneManager.h"
#include "host/engine/Event.h"
#include "host/engine/LayerColor.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Json.h"
#include "text/NodeHelpers.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Item names that start with one of these are looked up in the lobby's top or bottom bar rather
// than among the scene's own controls.
constexpr char kTopBarPrefix[] = "@TOPGNB";
constexpr char kBottomBarPrefix[] = "@BOTTOMGNB";
constexpr int kMarkZOrder = 100;
constexpr float kMarkSide = 12.0f;
constexpr float kMarkSeconds = 1.0f;

/// Touch actions of the synthetic touch.
constexpr int kTouchBegin = 0;
constexpr int kTouchEnd = 1;

/// "@TOPGNB" + one separator + the bar's control name: the control name, or null for another name.
const char* afterPrefix(const char* name, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (std::strncmp(name, prefix, length) != 0) return nullptr;
    return name[length] ? name + length + 1 : name + length;
}

/// A button the stepping may take: an enabled, visible menu item.
bool selectable(gfx::Node* node) {
    auto* item = dynamic_cast<CCQ7MenuItemSprite*>(node);
    return item && item->isEnabled() && item->isVisible();
}

/// The "prev" or "next" key names of a "button" object as commands of the kind.
void addCommands(DPADGroup* group, const cJSON* keys, int32_t kind) {
    // Either list may be null, as a group needs only one of them; the loop then relies on the size
    // call answering 0. Unknown key names are dropped.
    const int count = Q7JSON_GetArraySize(keys);
    for (int i = 0; i < count; ++i) {
        const char* name = Q7JSON_GetString(Q7JSON_GetArrayItem(keys, i));
        _DPADControlCommand command;
        command.kind = kind;
        if (name && DPAD_UTIL::convertStringToControlCommand(name, command)) group->addCommand(command);
    }
}

}  // namespace

// --- helpers ---

bool DPAD_UTIL::convertStringToControlCommand(const char* name, _DPADControlCommand& command) {
    // Matching is exact and case-sensitive: "!L1" gives 1015, while "L1" gives false and -1. The
    // codes are compared directly with the key passed to onDPADCommand, so they must stay equal to
    // the engine's key values.
    static const struct {
        const char* name;
        int32_t code;
    } kKeys[] = {
        {"A", 1004}, {"B", 1005}, {"X", 1007},   {"Y", 1008},   {"U", 1010},   {"D", 1011},
        {"L", 1012}, {"R", 1013}, {"!L1", 1015}, {"!R1", 1016}, {"!L2", 1017}, {"!R2", 1018},
    };
    if (name) {
        for (const auto& key : kKeys) {
            if (std::strcmp(name, key.name) == 0) {
                command.keyCode = key.code;
                return true;
            }
        }
    }
    command.keyCode = -1;
    return false;
}

// A begin and an end at the same point act as one tap.
void DPAD_UTIL::pressAt(const gfx::Vec2& world) {
    cUtil::MakeFakeTouchMessage(world.x, world.y, kTouchBegin);
    cUtil::MakeFakeTouchMessage(world.x, world.y, kTouchEnd);
}

// An 80 x 40 node gives the local point (40, 20), which is then converted to world space. A null
// node gives (0, 0).
gfx::Vec2 DPAD_UTIL::worldCentreOf(const gfx::Node* node) {
    if (!node) return gfx::Vec2();
    const gfx::Size size = node->getContentSize();
    return node->convertToWorldSpace(gfx::Vec2(size.width / 2.0f, size.height / 2.0f));
}

// --- DPADGroup ---

void DPADGroup::updateButtonList(DPAD_interfaceGetControName* source) {
    // Names without a node are left out, so positions in m_buttons need not match those in
    // m_controlNames. A null source keeps the old list, and m_selected is not reset.
    if (!source) return;
    m_buttons.clear();
    for (const std::string& name : m_controlNames) {
        if (gfx::Node* node = source->GetControlNodeByDPADJSON(name.c_str())) m_buttons.emplace_back(node);
    }
}

// Moves the selection to the next usable button and stores its centre in lastTouch; the tap itself
// waits for the controller's A key. With three buttons and 2 selected, "next" steps to 3, wraps to
// 0, and goes on to 1 if 0 is disabled. From a negative selection, "next" starts at 0 and "prev"
// at the last button. A matching key counts as handled even if no button could be taken, and
// lastTouch then keeps its old value.
bool DPADGroup::onDPADCommand(int key, float /*dt*/) {
    if (!isDPADCommandEnable() || m_buttons.empty()) return false;
    const _DPADControlCommand* command = nullptr;
    for (const _DPADControlCommand& candidate : m_commands) {
        if (candidate.keyCode == key) {
            command = &candidate;
            break;
        }
    }
    if (!command) return false;
    const int step = command->kind == DPAD_UTIL::kCommandPrev ? -1 : command->kind == DPAD_UTIL::kCommandNext ? 1 : 0;
    const int count = static_cast<int>(m_buttons.size());
    const int start = m_selected;
    int index = m_selected;
    // One full pass at most: with a selection the start button is tried last.
    for (int tried = 0; tried < count; ++tried) {
        index += step;
        if (index < 0) index = count - 1;
        if (index >= count) index = 0;
        gfx::Node* button = m_buttons[static_cast<size_t>(index)].get();
        if (selectable(button)) {
            const gfx::Vec2 centre = DPAD_UTIL::worldCentreOf(button);
            // Stores a position, not the node: if the button moves before the press, the tap still
            // lands on the old point. lastTouch is static, so all controllers share it.
            DPADController_JSON::lastTouch = {true, centre.x, centre.y};
            break;
        }
        // A command of neither kind has step 0; this ends the loop after one try of the current
        // button.
        if (start >= 0 && index == start) break;
    }
    m_selected = index;
    return true;
}

// --- DPADController_JSON ---

DPADController_JSON::LastTouch DPADController_JSON::lastTouch;

DPADController_JSON::~DPADController_JSON() { clear_DPADConfig(); }

// The prefixes are tested first, so a prefixed name that its bar doesn't know gives the bar's
// answer and is not tried as a scene control.
gfx::Node* DPADController_JSON::GetControlNodeByDPADJSON(const char* name) {
    if (!name) return nullptr;
    if (const char* control = afterPrefix(name, kTopBarPrefix)) return _getTOPGNBUIButtonNode(control);
    if (const char* control = afterPrefix(name, kBottomBarPrefix)) return _getBottomGNBUIButtonNode(control);
    return _getMainUIButtonNode(name);
}

bool DPADController_JSON::OnDPADCommand(int key, float dt) {
    if (key == gfx::KeyCode::ControllerA) {
        if (!lastTouch.valid) return false;
        // Cleared before the tap, so a selection made by whatever the tap triggers is kept. Each
        // selection is good for one press; a second A without a new step returns false.
        lastTouch.valid = false;
        DPAD_UTIL::pressAt(gfx::Vec2(lastTouch.x, lastTouch.y));
        return true;
    }
    // Groups are asked in the order they were loaded, and the first to handle the key ends the
    // search.
    for (DPADGroup* group : m_groups) {
        if (group->onDPADCommand(key, dt)) {
            onDPADSelectedMark();
            return true;
        }
    }
    return false;
}

// Finds nothing, so names that end up here add no button to a group.
gfx::Node* DPADController_JSON::_getMainUIButtonNode(const char* /*name*/) { return nullptr; }

gfx::Node* DPADController_JSON::_getTOPGNBUIButtonNode(const char* name) {
    return LobbyServices().topBarControlForJSON(name);
}

gfx::Node* DPADController_JSON::_getBottomGNBUIButtonNode(const char* name) {
    return LobbyServices().bottomBarControlForJSON(name);
}

// Purely visual: without a popup layer no mark appears, but the selection still holds.
void DPADController_JSON::onDPADSelectedMark() {
    if (!lastTouch.valid) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    gfx::LayerColor* mark = gfx::LayerColor::create(gfx::Color4B(255, 0, 255, 128), kMarkSide, kMarkSide);
    if (!mark) return;
    // World coordinates are used as the layer's own, which fits only while the layer sits at the
    // origin unscaled.
    mark->setPosition(gfx::Vec2(lastTouch.x, lastTouch.y));
    // The mark covers the selected point, so it must not take the tap meant for the button
    // beneath.
    mark->setIsTouchEnabled(false);
    layer->addChild(mark, kMarkZOrder);
    AddActionEndDestoryByDelay(mark, kMarkSeconds);
}

// Adds the file's groups to those already loaded; call clear_DPADConfig first to replace them. The
// new groups have names but no buttons until updateDPADButtonList runs. True means that the text
// was parsed, even if it produced no group.
bool DPADController_JSON::load_DPADConfig(const char* path) {
    if (!path) return false;
    // The notify flag is switched off only for this read and then put back, so a scene without a
    // config file raises no popup.
    const bool notify = Q7FileUtils::GetIsPopupNotify();
    Q7FileUtils::SetIsPopupNotify(false);
    unsigned long size = 0;
    unsigned char* data = Q7FileUtils::GetFileData(path, "rb", &size);
    Q7FileUtils::SetIsPopupNotify(notify);
    if (!data) return false;
    // Must come before the copy. A file of exactly kMaxConfigBytes still fits, as the buffer has
    // one more byte for the closing NUL.
    if (size > kMaxConfigBytes) {
        delete[] data;
        return false;
    }
    // The text ends at the first NUL, as in the zero-filled buffer it is read into.
    char buffer[kMaxConfigBytes + 1] = {};
    std::memcpy(buffer, data, size);
    delete[] data;
    const char* text = buffer;
    // Skips a UTF-8 byte order mark, judged by its first byte alone. A file of 2 bytes skips only
    // 2, landing on the NUL, and is then refused as empty.
    if (static_cast<unsigned char>(text[0]) == 0xEF) text += size >= 3 ? 3 : size;
    if (!*text) return false;

    const std::string plain = cUtil::decryptWithBase64(text);
    cJSON* root = Q7JSON_Parse(plain.c_str());
    if (!root) return false;
    DPADInterface_makeGroup(Q7JSON_GetObjectItem(root, "groups"));
    Q7JSON_Delete(root);
    return true;
}

void DPADController_JSON::DPADInterface_makeGroup(const cJSON* groups) {
    const int count = Q7JSON_GetArraySize(groups);
    for (int i = 0; i < count; ++i) {
        const cJSON* entry = Q7JSON_GetArrayItem(groups, i);
        const cJSON* items = Q7JSON_GetObjectItem(entry, "item");
        const cJSON* buttons = Q7JSON_GetObjectItem(entry, "button");
        // An entry needs a non-empty item list and at least one of "prev" and "next"; others are
        // skipped without stopping the load.
        if (!items || !buttons) continue;
        const cJSON* prev = Q7JSON_GetObjectItem(buttons, "prev");
        const cJSON* next = Q7JSON_GetObjectItem(buttons, "next");
        if (!prev && !next) continue;
        const int itemCount = Q7JSON_GetArraySize(items);
        if (itemCount <= 0) continue;

        auto* group = new DPADGroup();
        const char* name = Q7JSON_GetString(Q7JSON_GetObjectItem(entry, "name"));
        group->setName(name ? name : "");
        const cJSON* enable = Q7JSON_GetObjectItem(entry, "enable");
        const int enableType = Q7JSON_GetType(enable);
        // Type 3 enables the group only with a non-zero value; types other than 1 and 3 leave it
        // disabled.
        group->setEnabled(enableType == 1 || (enableType == 3 && Q7JSON_GetInt(enable) != 0));
        for (int k = 0; k < itemCount; ++k) {
            if (const char* control = Q7JSON_GetString(Q7JSON_GetArrayItem(items, k))) group->addControlName(control);
        }
        // The order matters: onDPADCommand takes the first match, so a key listed under both acts
        // as "prev".
        addCommands(group, prev, DPAD_UTIL::kCommandPrev);
        addCommands(group, next, DPAD_UTIL::kCommandNext);
        m_groups.push_back(group);
    }
}

// The controller owns its groups, so pointers from getDPADInterfaceByName are invalid after this.
void DPADController_JSON::clear_DPADConfig() {
    for (DPADGroup* group : m_groups) delete group;
    m_groups.clear();
}

// Groups keep their buttons and selection, and can be enabled again one by one.
void DPADController_JSON::clear_DPADEnableInterface() {
    for (DPADGroup* group : m_groups) group->setEnabled(false);
}

// With duplicate names, the group loaded first is returned.
DPADGroup* DPADController_JSON::getDPADInterfaceByName(const char* name) const {
    if (!name) return nullptr;
    for (DPADGroup* group : m_groups) {
        if (group->getName() == name) return group;
    }
    return nullptr;
}

// Run this after loading and again whenever the controls are rebuilt, since groups step through
// the nodes found here.
void DPADController_JSON::updateDPADButtonList() {
    for (DPADGroup* group : m_groups) group->updateButtonList(this);
}
