// @file The player card of the loading screen and of the observer result: card, name, picture, clan, best rank.
#pragma once

#include "net/RequestRecords.h"

class CCQ7UILayer;
class cPlayer;
struct stFAMILY_EMBLEM_LIST_DATA;

/// The clan emblem picture of a record's emblem (order 0).
stFAMILY_EMBLEM_LIST_DATA emblemListData(const stEMBLEM_INFO& emblem);

/// Fills one player card: "<layer>card" the equipped character card, "<text>name" the nickname, "<layer>FB" the
/// picture (when it may be shown), "<layer>clan_emblem" / "<text>clan_name" the clan ("mg11191" without one),
/// the best rank emblem and name (hidden without a rank row) and the nation flag; nothing without both.
void updateUserUI(CCQ7UILayer* layer, cPlayer* player);

/// The best-rank part of a card: the rank row of the score (or ranked row 5); without one the three rank
/// controls are hidden, else the emblem and "mgi1514" with the row's grade and tier names.
void setBestRankOnCard(CCQ7UILayer* layer, int64_t score);
