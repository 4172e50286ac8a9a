// @file Story table rows of the computer seats the whole-game tests play against.
#pragma once

#include <cstring>

#include "data/cDataFileManager.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_story.h"

namespace storytest {

/// The computer card every level-3 computer player holds.
constexpr int kComputerCard = 1001;

/// A stage's computers of level 3: equipment row 7 (the card `kComputerCard`) and a start money of 20,000.
inline void SetLevelThreeComputerRows(cDataFileManager& tables) {
    STORYMODE_AI_LEVELINFO level;
    std::memset(&level, 0, sizeof(level));
    level.nIndex = 3;
    level.nEquipInfoIndex = 7;
    level.nStartMoney = 20000;
    tables.setStoryModeAILevelRows({level});
    STORYMODE_AI_EQUIPINFO equip;
    std::memset(&equip, 0, sizeof(equip));
    equip.nEquipInfoIndex = 7;
    equip.nCardNum = kComputerCard;
    tables.setStoryModeAIEquipRows({equip});
}

/// The item row of the computers' card (a character card).
inline _ITEM_INFO ComputerCardRow() {
    _ITEM_INFO card;
    std::memset(&card, 0, sizeof(card));
    card.itemInfoUID = kComputerCard;
    card.itemType = 2;
    return card;
}

}  // namespace storytest
