// @file The kinds of the count badges and the states of a character's episode quests.
#pragma once

/// What a count badge counts (`cUtil::getNewItemCount`).
enum NewItemCountType {
    eNewCountTypeDailyMission = 1,
    eNewCountTypeWeeklyMission = 2,
    eNewCountTypeMonthlyMission = 3,
    eNewCountTypeTotalMission = 4,   ///< daily + weekly + monthly
    eNewCountTypeMailHeart = 5,
    eNewCountTypeMailGift = 6,
    eNewCountTypeTotalMail = 7,      ///< gifts + hearts
    eNewCountTypeFriend = 8,         ///< bookmark requests
    eNewCountTypeMagicBean = 9,
    eNewCountTypeCard = 10,
    eNewCountTypeExchange = 11,
    eNewCountTypeTotalCard = 12,     ///< exchange + cards
    eNewCountTypeMagicItem = 13,
    eNewCountTypeDice = 14,
};

/// The state of a character's episode quest.
enum eEpisodeQuestState {
    eEpisodeStateUnknown = -1,
    eEpisodeStateNone = 0,
    eEpisodeStateLock = 1,
    eEpisodeStatePerforming = 2,
    eEpisodeStateClear = 3,
};
