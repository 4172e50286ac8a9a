// @file The alarm board over the board: the layer the balloons of tokens and blocks are shown on.
#pragma once

#include "host/engine/Types.h"
#include "ingame/controller/CStateMachine.h"

/// The balloon layer over the board of a running game. It mirrors the board's camera (the board sets its
/// scale and position and runs its camera actions on it too), holds at most one balloon per tag and keeps
/// every balloon next to its token or block each frame. It handles no telegram.
///
/// Tags: kind `kPlayerKind` with the player bit of a seat (2, 4, 8, 16), | 0x20 for the island alarm and
/// | 0x40 for the island-escape alarm; kind `kBlockKind` with the block index. Z-order equals the tag.
///
/// Points of attention:
/// - Main thread only.
/// - A timed resizable balloon is left to its own timer by `ALARM_DELETE`.
class CCQ7ResizablePopupEx;

class CAlarmBoard : public CStateMachine {
public:
    static constexpr int kPlayerKind = 0x800;
    static constexpr int kBlockKind = 0x1000;
    static constexpr int kIslandAlarm = 0x20;
    static constexpr int kIslandEscapeAlarm = 0x40;

    /// Allocated and initialised, autoreleased; null when `init` fails.
    static CAlarmBoard* node();
    /// `node()` then `init` once more; on success `g_pAlarmBoard` is the new board. Null on failure.
    static CAlarmBoard* createAlarmBoard();

    /// Content size of the board's default view, design size 1280 x 825, the board's fit scale and default
    /// position (those the board has right after its layout), per-frame balloon placement.
    bool init() override;
    using CStateMachine::init;

    /// Places every balloon at its owner.
    void Execute() override;
    /// Handles no telegram (0 for every id).
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    /// The balloon of an in-game alarm row ("spr/alarm.q7spr" by map, its message of the room's map kind, no
    /// touch or keypad, the indicator looping); null without the row or when its scene is "." or 2 characters
    /// or fewer.
    static CCQ7ResizablePopupEx* createAlarmBalloon(int alarmId);

    /// The player bit of a seat: 2, 4, 8, 16 for seats 0..3, 2 for any other value.
    static int GetTagConvertPNum(int seat);
    /// The seat of the first player bit set in the tag (2, 4, 8, 16 -> 0..3); 0 with none.
    static int GetPNumConvertTag(int tag);

    /// Replaces the child of tag kind | number with the node (null: nothing).
    void ALARM_ADD(gfx::Node* node, int kind, int number);
    /// `ALARM_ADD`, the creation time as the balloon's user value, the board's popup order; with a close time
    /// above 0 the balloon closes itself after closeMs / 1000 s.
    virtual void ALARM_CREATE(gfx::Node* balloon, int kind, int number, float closeMs);
    /// Removes the balloon of kind | number (a player's also takes its island alarms), except a resizable
    /// balloon whose timer is armed.
    void ALARM_DELETE(int kind, int number);
    /// Removes every balloon.
    void ALARM_CLEAR();
    /// Removes every player balloon.
    void PLAYER_ALARM_CLEAR();
    /// Shows or hides the player balloon of each seat that has one.
    void PLAYER_ALARM_VISIBLE(bool visible);
    /// The seat has a player balloon.
    bool IsPlayerAlarmDisplay(int seat) const;
    /// The board's default view size.
    gfx::Size GetDefaultViewSize() const;
    /// The seat's token places the node (seats 0..3 only).
    void ALARM_POSITION_UPDATE(gfx::Node* node, int seat);
    /// The block places the node (valid block indexes only).
    void ALARM_BLOCK_POSITION_UPDATE(gfx::Node* node, int block);

    const gfx::Size& getDesignSize() const { return m_designSize; }

    /// Removes every balloon.
    ~CAlarmBoard() override;

protected:
    CAlarmBoard() = default;

private:
    /// The board re-orders its timed notices and player alarms by age.
    void changeBoardPopupOrder();

    gfx::Size m_designSize;
};
