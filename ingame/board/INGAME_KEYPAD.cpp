// @file The in-game game-pad registry.
#include "ingame/board/INGAME_KEYPAD.h"

#include <algorithm>
#include <cstdint>

#include "host/engine/Actions.h"
#include "host/engine/Node.h"
#include "ui/CCQ7RecurseActions.h"

namespace {

// Keeps the game-pad delegates in the order they were built, plus the one that receives presses.
// Delegates enter and leave through their constructor and destructor, and the registry holds bare
// pointers without owning them. Registering does not make a delegate current; that takes
// SetCurrentIngamePadKeyState.
struct Registry {
    std::vector<CCIngameKeypadDelegate*> delegates;
    CCIngameKeypadDelegate* current = nullptr;
};

Registry& registry() {
    // Built at first use, so a delegate constructed during static initialisation already finds a
    // working registry.
    static Registry r;
    return r;
}

constexpr int kBlinkTag = 80;

}  // namespace

// Only the pointer is stored: the derived part does not exist yet, so onIngamePadKeyState must not
// be called from here.
CCIngameKeypadDelegate::CCIngameKeypadDelegate() { INGAME::KEYPAD::AddIngamePadKeyState(this); }

CCIngameKeypadDelegate::~CCIngameKeypadDelegate() { INGAME::KEYPAD::DelIngamePadKeyState(this); }

namespace INGAME {
namespace KEYPAD {

void AddIngamePadKeyState(CCIngameKeypadDelegate* delegate) {
    if (delegate) registry().delegates.push_back(delegate);
}

void DelIngamePadKeyState(CCIngameKeypadDelegate* delegate) {
    Registry& r = registry();
    auto found = std::find(r.delegates.begin(), r.delegates.end(), delegate);
    if (found == r.delegates.end()) return;
    // With A, B, C registered, removing the current C makes B current, while removing a current A
    // leaves none. This has to precede the erase, which invalidates the iterator.
    if (r.current == delegate) r.current = found == r.delegates.begin() ? nullptr : *(found - 1);
    r.delegates.erase(found);
}

void SetCurrentIngamePadKeyState(CCIngameKeypadDelegate* delegate) { registry().current = delegate; }

CCIngameKeypadDelegate* GetCurrentIngamePadKeyState() { return registry().current; }

const std::vector<CCIngameKeypadDelegate*>& GetIngamePadKeyStates() { return registry().delegates; }

bool ProcessIngamePadKeyState(int key, bool pressed) {
    CCIngameKeypadDelegate* current = registry().current;
    if (!pressed || !current) return false;
    const bool handled = current->onIngamePadKeyState(key, true);
    if (!handled) current->setFocusIndex(-1);
    return handled;
}

void IActionDisplayTargetBtn(gfx::Node* button) {
    // A second blink started halfway would read the faded opacity as the full one and leave the
    // button dimmed; normally it runs 255, 127, 255.
    if (!button || button->getActionByTag(kBlinkTag)) return;
    const uint8_t full = button->getOpacity();
    gfx::Action* blink = gfx::Sequence::create(CCQ7RecurseFadeTo::create(0.1f, static_cast<uint8_t>(full / 2), false),
                                               CCQ7RecurseFadeTo::create(0.1f, full, false));
    blink->setTag(kBlinkTag);
    button->runAction(blink);
}

}  // namespace KEYPAD
}  // namespace INGAME
