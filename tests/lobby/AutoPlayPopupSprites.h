// @file The auto-play result popup's sprite scene and texts, shared by the lobby's tests and its script tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/Q7SprWriter.h"

namespace lobbytest {

/// The string-table texts of the popup: victory and defeat messages, rank points and gold.
inline std::vector<std::pair<const char*, const char*>> autoPlayTexts() {
    return {{"s3925", "Won"},
            {"s3929", "Lost"},
            {"s3926", "RP ##RANKPOINT##"},
            {"s3927", "Gold ##GOLD##"},
            {"s3930", "RP lost ##RANKPOINT##"}};
}

/// Adds "autopop": the message, the three result rows with their texts and the close button.
inline void addAutoPlayPopup(Q7SprWriter& w) {
    const char* kTextScript = "<text>";
    auto& autopop = w.multiScene("autopop", 1000);
    autopop.bound(0, {0, 0}, {400, 300});
    autopop.track("<text>message", 4).setScript(kTextScript, 0, 30, 300, 0);
    for (const char* name : {"<scene>bg_ranking", "<scene>bg_gold", "<scene>bg_ranking1"}) {
        autopop.track(name, 1).scene = 0;
        const std::string text = std::string(name) == "<scene>bg_ranking" ? "<_text>rankingpoint"
                                 : std::string(name) == "<scene>bg_gold" ? "<_text>gold"
                                                                         : "<_text>rankingpoint1";
        autopop.track(text, 4).setScript(kTextScript, 0, 30, 300, 0);
    }
    autopop.track("<btn>close", 1).scene = 0;
}

}  // namespace lobbytest
