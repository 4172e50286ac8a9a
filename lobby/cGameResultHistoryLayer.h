// @file One row of a user's recent games on the all-time page of the user-info popup.
#pragma once

#include <string>

#include "net/MsgWireRecords.h"
#include "ui/CCQ7UILayerEx.h"

/// The texts one history row shows, read from the server's record (nicknames bounded by their fields).
struct GameHistoryRowTexts {
    bool won = false;
    bool team = false;
    bool seated[3] = {};        ///< the opponent's seat holds a player
    std::string nickName[3];    ///< opponents' nicknames
    std::string score[3];       ///< opponents' scores ("%lld")
    long long ownScore = 0;     ///< the user's score
    bool bankruptShown = false; ///< the user went bankrupt and every listed opponent scored 0
};

/// "spr/info_pop.q7spr" "infoPop_totallist_1_N" (won) or "infoPop_totallist_2_N": one finished game with a
/// bookmark button per opponent.
///
/// Points of attention:
/// - Opponents already friends or bookmarks, and every opponent on another user's profile, cannot be bookmarked.
/// - Main thread only.
class cGameResultHistoryLayer : public CCQ7UILayerEx {
public:
    static constexpr int kConfirmTag = 496;

    static cGameResultHistoryLayer* node();
    ~cGameResultHistoryLayer() override;
    /// Copies the record and builds the row; false when the file is missing.
    bool Init(GameResultsHistory& record, bool own);
    void OnCommand(gfx::Node* node, void* command);
    /// The bookmark confirmation's answer.
    void bookMarkMsgBox(gfx::Node* node, void* command);

    static GameHistoryRowTexts describe(const GameResultsHistory& record);
    const GameResultsHistory& getRecord() const { return m_record; }
    int getSelected() const { return m_selected; }

protected:
    cGameResultHistoryLayer() = default;

private:
    GameResultsHistory m_record{};  ///< the shown game
    int m_selected = 0;             ///< the opponent asked about (1 to 3), 0 none
};
