// @file The in-game game-pad registry: the delegates that take game-pad keys and the current one.
#pragma once

#include <vector>

namespace gfx {
class Node;
}

/// A receiver of game-pad keys (HUDs, in-game popups). Registers itself on construction and leaves on
/// destruction.
///
/// Points of attention:
/// - Main thread only.
class CCIngameKeypadDelegate {
public:
    CCIngameKeypadDelegate();
    virtual ~CCIngameKeypadDelegate();
    CCIngameKeypadDelegate(const CCIngameKeypadDelegate&) = delete;
    CCIngameKeypadDelegate& operator=(const CCIngameKeypadDelegate&) = delete;

    /// Handles a key; false when the delegate lost its focus.
    virtual bool onIngamePadKeyState(int key, bool pressed) = 0;

    int getFocusIndex() const { return m_nFocusIndex; }
    void setFocusIndex(int index) { m_nFocusIndex = index; }

private:
    int m_nFocusIndex = -1;  ///< focused control, -1 none
};

namespace INGAME {
namespace KEYPAD {

/// The delegate under its namespaced name.
using ::CCIngameKeypadDelegate;

void AddIngamePadKeyState(CCIngameKeypadDelegate* delegate);
/// Removes the delegate; when it was the current one, the last one registered before it becomes current.
void DelIngamePadKeyState(CCIngameKeypadDelegate* delegate);
void SetCurrentIngamePadKeyState(CCIngameKeypadDelegate* delegate);
CCIngameKeypadDelegate* GetCurrentIngamePadKeyState();
const std::vector<CCIngameKeypadDelegate*>& GetIngamePadKeyStates();
/// A press goes to the current delegate (its focus drops to -1 when it answers false); a release or no current
/// delegate answers false.
bool ProcessIngamePadKeyState(int key, bool pressed);
/// Blinks a button (half opacity and back, 0.1 s each, action tag 80) unless it blinks already.
void IActionDisplayTargetBtn(gfx::Node* button);

}  // namespace KEYPAD
}  // namespace INGAME
