// @file Story mode: the cleared episodes (a test set until story mode exists).
#include <set>

#include "story/STORYMODE.h"

namespace {

std::set<int>& ClearedEpisodes() {
    static std::set<int> episodes;
    return episodes;
}

}  // namespace

namespace STORYMODE {

bool IsStoryModeClear(int episode) { return ClearedEpisodes().count(episode) != 0; }

void SetStoryModeClearForTest(int episode, bool cleared) {
    if (cleared) ClearedEpisodes().insert(episode);
    else ClearedEpisodes().erase(episode);
}

}  // namespace STORYMODE
