// @file The block choice notices: while the player taps a block on the board, a notice of the in-game notice
// table explains the task; its cancel answers that nothing was chosen.
#pragma once

#include "ingame/scene/CUIPopUp.h"

/// Base of the block choice notices. Only the cancel button (`cancelButton`) acts: while a tutorial script layer
/// is shown it is ignored (unless `answersDuringScript`), else `cancel` answers and the notice closes.
///
/// Points of attention:
/// - Main thread only.
class CBlockChoiceNotice : public CUINoticePopup {
public:
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    CBlockChoiceNotice() = default;
    virtual const char* cancelButton() const { return "<btn>cancel"; }
    virtual bool answersDuringScript() const { return false; }
    /// The answer of a cancelled choice (blocks reset and the "nothing chosen" answer).
    virtual void cancel() = 0;
    /// "##VALUE##" of "<text>2" becomes the number.
    void putValue(int value);
};

#define ORVITH_BLOCK_NOTICE_FRIEND           \
    template <class T, class... Args>        \
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

/// The festival block (type 5, notice 14): "##VALUE##" is the level + 2; cancel sends 13009 (seat, 0, false).
class CCOlympicPopUp : public CBlockChoiceNotice {
public:
    int GetType() const override { return 5; }
    virtual bool initPopup(int level);

protected:
    CCOlympicPopUp() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// The free build (type 6, notice 16): cancel answers `NET_CHANGE_STRUCT_SHOW` (0, false).
class CFreeBuildPopUp : public CBlockChoiceNotice {
public:
    int GetType() const override { return 6; }
    virtual bool initPopup();

protected:
    CFreeBuildPopUp() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// The travel destination (type 7, notice 56 with flag 4, else 15): cancel answers `NET_SPACE_TRAVEL` (0, false).
class CSpaceTravePopUp : public CBlockChoiceNotice {
public:
    int GetType() const override { return 7; }
    virtual bool initPopup(int flags);

protected:
    CSpaceTravePopUp() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// The black hole's block (type 8, notice 52): cancel answers `NET_BLACKHOLE` (0, false).
class CBlackHolePopUp : public CBlockChoiceNotice {
public:
    int GetType() const override { return 8; }
    virtual bool initPopup();

protected:
    CBlackHolePopUp() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// The arrival gate (type 9, notice 23): cancel only resets the blocks, also during the tutorial.
class CCArrivalGatePopup : public CBlockChoiceNotice {
public:
    int GetType() const override { return 9; }
    virtual bool initPopup();

protected:
    CCArrivalGatePopup() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    bool answersDuringScript() const override { return true; }
    void cancel() override;
};

/// The boss board's tower (type 11, notice 43): "<btn>taxOk" answers `NET_MOVE_SPECIAL_RGN_CHOICE_DONE` (0, 0).
class CAdventureTowerPopUp : public CBlockChoiceNotice {
public:
    int GetType() const override { return 11; }
    virtual bool initPopup();

protected:
    CAdventureTowerPopUp() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    const char* cancelButton() const override { return "<btn>taxOk"; }
    void cancel() override;
};

/// The story magic build (type 35, notice 45): cancel sends 30024 (server seat, -1, no cells).
class CMagicConstructPopUp : public CBlockChoiceNotice {
public:
    int GetType() const override { return 35; }
    virtual bool initPopup();

protected:
    CMagicConstructPopUp() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// The story thrown festival (type 37, notice 44): "##VALUE##" is the value; cancel sends 30027 (seat, -1, false).
class CThrowFestivalPopUp : public CBlockChoiceNotice {
public:
    int GetType() const override { return 37; }
    virtual bool initPopup(int value);

protected:
    CThrowFestivalPopUp() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// The story city exchange (type 39, notice 47) with its two steps; cancel sends 30026 (seat, false, -1, -1, -1).
class CExchangeBlockPopUp : public CBlockChoiceNotice {
public:
    int GetType() const override { return 39; }
    virtual bool initPopup(int step);

protected:
    CExchangeBlockPopUp() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// The player to follow (type 50, notice 53): cancel answers `NET_SHADOW_WANT_MOVE` (0, 1).
class CPopupSelectPlayer : public CBlockChoiceNotice {
public:
    int GetType() const override { return 50; }
    virtual bool initPopup();

protected:
    CPopupSelectPlayer() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// The remote takeover (type 51, notice 54): cancel answers `NET_REMOTE_TAKE_OVER` (0, 1).
class CPopupRemoteTakeOver : public CBlockChoiceNotice {
public:
    int GetType() const override { return 51; }
    virtual bool initPopup();

protected:
    CPopupRemoteTakeOver() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// Travel to an own city (type 52, notice 57): cancel answers `NET_TRAVEL_MYLAND_MOVE_CHOICE` (0, 1).
class CPopupTravelMyLandChoice : public CBlockChoiceNotice {
public:
    int GetType() const override { return 52; }
    virtual bool initPopup();

protected:
    CPopupTravelMyLandChoice() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// Travel along a line (type 53, notice 59 when set, else 58): cancel answers
/// `NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE` (0, 1).
class CPopupTravelMyLandLineChoice : public CBlockChoiceNotice {
public:
    int GetType() const override { return 53; }
    virtual bool initPopup(bool flag);

protected:
    CPopupTravelMyLandLineChoice() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

/// Travel to a special block (type 54, notice 61 when set, else 60): cancel answers
/// `NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE` (0, 1).
class CPopupTravelSpecialRgnMoveChoice : public CBlockChoiceNotice {
public:
    int GetType() const override { return 54; }
    virtual bool initPopup(bool flag);

protected:
    CPopupTravelSpecialRgnMoveChoice() = default;
    ORVITH_BLOCK_NOTICE_FRIEND
    void cancel() override;
};

#undef ORVITH_BLOCK_NOTICE_FRIEND
