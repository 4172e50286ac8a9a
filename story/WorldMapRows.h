// @file Table fields the world map and its popups read: the episode reward row's fields, the visible-reward
// row's switches and a stage's reward item.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "data/ClientGuideRecords.h"
#include "rules/TarnelItemRecords_story.h"

namespace gfx {
class Node;
}

namespace worldmaprows {

/// `EpisodeExplain` (a 16-byte string key) of an episode reward row; "" without the row.
inline std::string episodeExplain(const STORY_MODE_EP_REWARD* row) {
    if (!row) return std::string();
    return std::string(row->EpisodeExplain, strnlen(row->EpisodeExplain, sizeof row->EpisodeExplain));
}

/// `nItemInfoUID` of an episode reward row; -1 without the row.
inline int episodeRewardItem(const STORY_MODE_EP_REWARD* row) { return row ? row->nItemInfoUID : -1; }

/// `bVisible` of a visible-reward row (0 without it).
inline int visibleRewardShown(const _STORYMODE_VISIBLEREWARD* row) { return row ? row->bVisible : 0; }
/// `iInGameTutorialNotice` of a visible-reward row (negative: none; -1 without it).
inline int tutorialNotice(const _STORYMODE_VISIBLEREWARD* row) { return row ? row->iInGameTutorialNotice : -1; }

/// `WinRewardItem` (+16) of a stage reward row; -1 without it.
inline int winRewardItem(const STORY_MODE_REWARD* row) { return row ? row->carried12[1] : -1; }

/// The stage's reward item: the first ratio row's item of the star box of its reward row; -1 when the base row,
/// the reward row, the box or its first row is missing (a value of 0 or below means none as well).
int stageRewardItem(int stage);

/// Shows the item in the layer: a skill item as its icon, a character card as the card widget sized to the
/// layer, an item of type 0, 1 or 7 (and 46 when asked) as its item icon; anything else shows nothing (null).
gfx::Node* showRewardIcon(gfx::Node* layer, int itemId, bool withType46);

/// The opening of the world map's command handlers: false while the command delay of key 10009 runs (then
/// nothing else happens); otherwise starts a 0.3 s delay, plays the sound, hands the name to the tutorial
/// manager and gives the name back.
bool takeCommand(void* command, std::string& name, int sound = 7);

}  // namespace worldmaprows
