// @file Test data of the story talk box: the sprite file of its box, talk layer, speaker and mask, and rows of its
// dialog and mask tables (shared by its tests and its fuzz harness).
#pragma once

#include <cstring>

#include "data/ClientGuideRecords.h"
#include "support/Q7SprWriter.h"

namespace storytest {

/// "spr/StoryMode.q7spr": "storymode_talkbase", the talk layer "talk" with its controls, "speaker" and "mask".
inline Q7SprWriter TalkSprites() {
    Q7SprWriter spr;
    spr.sheet(32, 16);
    spr.scene("cell", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
    spr.scene("black_box", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
    spr.multiScene("storymode_talkbase", 1000).bound(0, {0, 0}, {400, 300});
    auto& talk = spr.multiScene("talk", 1000);
    talk.bound(0, {0, 0}, {400, 300});
    for (const char* name : {"<scene>TaptheContinue", "<scene>speechbubble", "<scene>touch"})
        talk.track(name, 1).scene = 0;
    auto& skip = talk.track("<btn>skip", 1);
    skip.scene = 0;
    skip.hasHeader = true;
    for (const char* name : {"<layer>character", "<layer>content"}) talk.track(name, 4).setScript("", 0, 100, 100, 0);
    for (const char* name : {"<_text>content", "<text>touch"}) {
        auto& text = talk.track(name, 4);
        text.hasText = true;
        text.text.rect[2] = 300;
        text.text.rect[3] = 40;
    }
    spr.multiScene("speaker", 1000).bound(0, {0, 0}, {50, 50});
    auto& mask = spr.multiScene("mask", 1000);
    mask.bound(0, {0, 0}, {400, 300});
    mask.track("<scene>hole", 1).scene = 0;
    return spr;
}

/// A talk row of the type in "talk" with the speaker picture and no mask.
inline _STORYMODE_DIALOGINFO TalkRow(int index, int type, int passoverType, int seconds, int next) {
    _STORYMODE_DIALOGINFO row{};
    row.nDialogIndex = index;
    row.nDialogType = type;
    std::strcpy(row.strDescription, "Hi ##UserName##");
    std::strcpy(row.strDialogRoute, "spr/StoryMode.q7spr");
    std::strcpy(row.strDialogMultiScene, "talk");
    std::strcpy(row.strImageRoute, "spr/StoryMode.q7spr");
    std::strcpy(row.strImageMultiScene, "speaker");
    std::strcpy(row.strContentRoute, "-");
    row.nPassoverType = passoverType;
    row.nPassoverTime = seconds;
    row.nContinueDialogIndex = next;
    row.nMaskIndex = -1;
    return row;
}

/// A mask row of "mask" with a hole of one design unit.
inline _STORYMODE_MASKINFO MaskRow(int index) {
    _STORYMODE_MASKINFO mask{};
    mask.nMaskIndex = index;
    std::strcpy(mask.strFileName, "spr/StoryMode.q7spr");
    std::strcpy(mask.strMultiScene, "mask");
    mask.nSizeX = mask.nSizeY = 10;
    return mask;
}

}  // namespace storytest
