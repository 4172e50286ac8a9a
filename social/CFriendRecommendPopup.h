// @file The friend recommendations after a game: the other players of the game offered as game friends.
#pragma once

#include <cstdint>

#include "data/GAMEOVERUSERINFO.h"
#include "ui/CCQ7PopupEx.h"

struct USERINFO;

/// The popup recommending the other players of a finished game as game friends ("spr/pop_result.q7spr",
/// "recommend_%d_1_N" by the number of candidates; one "recommend_List_N" row per candidate in "<layer>List%d"),
/// the child 507 of the player result.
///
/// Points of attention:
/// - Not made with more than 29 game-friend entries or without a candidate.
/// - After each add answer `UpdateAddButton` hides the add buttons of players that became friends or were asked;
///   with none left the popup closes.
/// - Main thread only.
class CFriendRecommendPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 507;
    static constexpr int kMaxRows = 4;

    /// The popup for the result's candidates, or null (autoreleased).
    static CFriendRecommendPopup* createPopup(GAMEOVERRESULT* result);
    /// Whether the result's record may be offered: a human player of another seat with the player's SNS type,
    /// neither a social friend nor a game friend in state 2, 3 or 4, and not refusing requests.
    static bool isCandidate(const GAMEOVERUSERINFO& record);
    /// The rows and their buttons for the result's candidates, in record order.
    void CreateWin(GAMEOVERRESULT* result);
    void OnCommand(gfx::Node* sender, void* command);
    /// "<btn>close" (any case) closes.
    void onSimpleCommand(gfx::Node* sender, void* command);
    void UpdateAddButton();
    void OpenFriendDetailPopup(const GAMEOVERUSERINFO* record);
    /// The record of row i (0..3), or null.
    const GAMEOVERUSERINFO* getRowRecord(int row) const;
    /// Popups constructed so far.
    static int getProcessObjCnt() { return s_iProcessObjCnt; }

    // Fields of the record this popup reads that the record's own layout keeps unnamed.
    static int equippedCard(const GAMEOVERUSERINFO& record);
    static int equippedLevel(const GAMEOVERUSERINFO& record);
    static bool isComputer(const GAMEOVERUSERINFO& record);
    static int32_t connectId(const GAMEOVERUSERINFO& record);
    static int friendOption(const GAMEOVERUSERINFO& record);
    static int32_t snsType(const GAMEOVERUSERINFO& record);
    /// The result view's copy of the user record of that uid (the result scene's view holds one per seat), or null.
    static const USERINFO* resultUserInfo(int64_t uid);

    GAMEOVERUSERINFO m_stGameoverUserInfo[kMaxRows];  ///< row i's player

protected:
    CFriendRecommendPopup();

private:
    int m_rows = 0;
    static int s_iProcessObjCnt;
};
