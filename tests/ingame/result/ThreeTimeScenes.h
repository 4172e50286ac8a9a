// @file Authored files of the play-count tests and harness: the play-count scenes of the result file, the purple
// gauge file and a string table from key/text pairs.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/Q7SprWriter.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"

namespace threetime_test {

/// "Reward_play" (the layer), its two check effects and "Reward_Normal" (the reward popup).
inline void AddPlayCountScenes(q7spr::Q7SprWriter& pop) {
    auto& play = pop.multiScene("Reward_play", 1000);
    play.bound(0, {0, 0}, {400, 100});
    for (const char* text : {"<_text>time", "<_text>gauge_txt", "<text>reward", "<_text>reward1"})
        play.track(text, 4).setScript("k_text", 0, 100, 100, 50);
    for (const char* slot : {"<_layer>purpleGauge", "<layer>reward", "<_layer>reward1", "<layer>eft_play",
                             "<layer>eft_play_check", "<layer>eft_play3_check"})
        play.track(slot, 4).setScript("", 0, 50, 50, 0);
    play.track("<scene>check", 1).scene = 0;
    auto& button = play.track("<btn>reward", 1);
    button.scene = 0;
    button.hasHeader = true;
    pop.multiScene("Eft_Reward_play", 500).bound(0, {0, 0}, {40, 40});
    pop.multiScene("Eft_Reward_play_check", 500).bound(0, {0, 0}, {40, 40});
    auto& normal = pop.multiScene("Reward_Normal", 1000);
    normal.bound(0, {0, 0}, {400, 300});
    normal.track("<layer>reward", 4).setScript("", 0, 50, 50, 0);
    normal.track("<text>reward", 4).setScript("k_text", 0, 100, 100, 50);
    auto& next = normal.track("<btn>next", 1);
    next.scene = 0;
    next.hasHeader = true;
}

/// "spr/gauge01.q7spr" under `root` with the 1 s "gauge_large_purple".
inline bool WriteGauge(const std::string& root) {
    return q7spr::gaugeWriter("gauge_large_purple").write(root + "/spr/gauge01.q7spr");
}

/// Writes "ADD_ALL_EX" under `root` (a search path) and loads it as the string table.
inline bool LoadTexts(const std::string& root, const std::vector<std::pair<const char*, const char*>>& texts) {
    std::vector<fixture::FileEntry> entries;
    for (const auto& text : texts) {
        fixture::FileEntry entry;
        entry.key = text.first;
        entry.text = text.second;
        entries.push_back(entry);
    }
    const std::string bytes = fixture::CurrentFormat({entries});
    FILE* file = std::fopen((root + "/ADD_ALL_EX").c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!written || !cSingleton<cStringTable>::sharedClass()->load("ADD_ALL_EX")) return false;
    gStrTable = cSingleton<cStringTable>::sharedClass();
    return true;
}

}  // namespace threetime_test
