// @file Client helpers of the player skills: the ability-effect announcement texts and the lobby's buff summary.
#pragma once

#include "ui/Q7String.h"

class UserBuffInfo;

/// Sets `text` to the string-table text announcing the ability effect of a kind: 0 "s6322", 1 "s6320",
/// 2 "s6323", 3 "s6321", 4 "s6324", 5 "s6319", 6 "s6325", 11 "s6326"; any other kind leaves `text` as it was.
/// The texts hold "##DISCOUNTPER##" and "##DISCOUNTGOLD##", which the game HUD fills. Nothing without a string
/// table.
void GetAbilityEffectString(Q7String& text, int kind);

/// Collects the local player's buffs for the lobby: the equipped character card's ability values of kinds 7, 8,
/// 9, 10 and 12 at its level (uncapped) into the buffs of those ids, then every live buff slot of the global
/// state (cGlobal::GetBuffInfo); answers HaveBuff. False, with `buffs` untouched, when there is no global state
/// or inventory, or the equipped card or its item row is missing.
bool GetUserBuffInfo(UserBuffInfo& buffs);
