// @file The state of one dice button set of the board (normal, boss or bomb dice) and its visible states.
#pragma once

class CObjectBoard;
class CCQ7Sprite;
class cDiceItem;
class cDiceMenu;
namespace gfx {
class Node;
}

/// The dice button sets of the board (keys of its map of states).
enum eDiceType { DICE_TYPE_NORMAL = 0, DICE_TYPE_BOSS = 1, DICE_TYPE_BOMB = 2 };

/// Visible states of a dice button set; 0 when none is stored.
enum eDiceBtnVisibleState {
    DICE_BTN_NONE = 0,
    DICE_BTN_APPEAR = 1,
    DICE_BTN_SHOWN = 2,
    DICE_BTN_GAUGE_RUNNING = 3,
    DICE_BTN_THROWN = 4,
    DICE_BTN_HIDDEN = 5,
    DICE_BTN_GAUGE_HIDDEN = 6,
};

/// One dice button set: its buttons, menu, gauge and border layers (all nodes under the board, not retained
/// here), the odd/even choice of the coming throw and the stored visible state.
///
/// Always holds: with `store`, `setVisibleState` of the state already stored does nothing; a state outside
/// 1..6 runs 5 and then 6 without storing (and stores it when asked); 5 after a stored 6 (and 6 after a stored
/// 5) leaves 0 stored, so both run again next time.
///
/// Points of attention:
/// - Owned by the board's map; the nodes live as long as the board.
/// - Main thread only.
struct stDiceBtnInfo {
    CObjectBoard* board = nullptr;     ///< the owning board
    cDiceItem* diceBtn = nullptr;      ///< the main button
    cDiceItem* oddBtn = nullptr;       ///< "Odd", or "front"
    cDiceItem* evenBtn = nullptr;      ///< "Even", or "back"
    cDiceMenu* menu = nullptr;         ///< the menu holding the three
    CCQ7Sprite* gauge = nullptr;       ///< the gauge sprite
    int choice = 0;                    ///< 0 none, 1 odd, 2 even
    bool oddEvenInUse = false;         ///< an odd/even charge was taken for this throw
    bool oddSelected = false;
    bool evenSelected = false;
    bool choiceAllowed = true;         ///< set when the buttons appear
    float gaugeTime = 0;               ///< the gauge scene length / 1.2
    int visibleState = DICE_BTN_NONE;  ///< stored visible state
    gfx::Node* frontBorder = nullptr;  ///< board layer at z 2 ("Border_2", the arrows)
    gfx::Node* backBorder = nullptr;   ///< board layer at z -1 ("Border_1", "Border_3", "Border_4")

    /// Enables or disables 0 the dice button, 1 the even button, 2 the odd button, 3 none, 4 all three.
    void setIsEnabled(int button, bool on);
    /// Runs a visible state (see the struct comment).
    void setVisibleState(int state, bool store);

private:
    void runState(int state, bool store, int before);
    // The visible states, one step each.
    /// 1: the choice reset, the menu and borders fade in, the odd/even buttons, the gauge hidden; then 2.
    void appear(bool store);
    /// The odd/even buttons of an appear (the front and back buttons of the bomb set).
    void appearOddEven(CObjectBoard* owner);
    /// 2: the dice button, the story's arrows, the gauge out.
    void shown();
    /// 3: the gauge shown and its animation restarted.
    void gaugeRunning();
    /// 4: the buttons disabled, the gauge's arrow at the gauge's time, replayed after 0.5 s.
    void thrown();
    /// 5: the buttons, the menu and the borders out, the gauge stopped.
    void hidden(bool store, int before);
    /// 6: the gauge out.
    void gaugeHidden(bool store, int before);
};
