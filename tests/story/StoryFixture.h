// @file Fixture of the story tests: a scene manager with the world map shown, a table holder with story stages
// and the story managers made fresh per test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ClientGuideRecords.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords_story.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "tests/core/SceneManagerTestSupport.h"
#include "tests/data/DataFileWriter.h"
#include "tests/net/WireBytes.h"
#include "text/CLocalizeManager.h"

namespace storytest {

/// The player's uid the stages are started with.
constexpr long long kPlayerUid = 4242;

class StoryFixture : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        purgeStory();
        files = std::make_unique<DataFileWriter>();
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new cDataFileManager();
        cSingleton<cDataFileManager>::setInstance(tables);
        tables->clearData();
        gDataFileMan = tables;
        registerRecording({SCENE_STORYMODE, SCENE_INGAME, SCENE_LOBBY});
        showScene(SCENE_STORYMODE);
    }
    void TearDown() override {
        purgeStory();
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        files.reset();
        SceneManagerFixture::TearDown();
    }
    static void purgeStory() {
        cSingleton<STORYMODE::CStoryModeManager>::purgeSharedClass();
        cSingleton<STORYMODE::CNetworkManager>::purgeSharedClass();
        cSingleton<STORYMODE::CStoryModeEventManager>::purgeSharedClass();
        cSingleton<STORYMODE::CStorySpecialStageModeManager>::purgeSharedClass();
        cSingleton<CLocalizeManager>::purgeSharedClass();
    }

    /// A stage with a sub-info row (map kind 3: no region switch) and a base row; returns the sub-info row.
    _STORYMODE_SUBINFO& addStage(int stage, int gameMode = 0, int mapKind = 3) {
        STORY_MODE_BASEINFO base{};
        base.StoryModeIndex = stage;
        base.MapInfo = mapKind;
        base.TeamMatch = 1;
        bases.push_back(base);
        files->Write("Data/StoryMode_BaseInfo.dat", bases);
        EXPECT_TRUE(tables->getTarnelItem()->LoadStoryModeBaseInfo("Data/StoryMode_BaseInfo.dat"));
        _STORYMODE_SUBINFO& row = tables->m_mapStoryModeSubInfo[stage];
        row.StoryModeIndex = stage;
        row.GameMode = gameMode;
        row.EpisodeIndex = stage / 1000;
        row.MapKind = mapKind;
        return row;
    }
    /// An event row of the group.
    void addEvent(int group, int type, int target, int times, int effect, int replay = 0, int next = -2,
                  int endCall = 0, int groupNumber = 0) {
        _STORYMODE_EVENTINFO row{};
        row.nEventIndex = group;
        row.nTriggerType = type;
        row.nTriggerValue = target;
        row.nActionTime = times;
        row.nOccurEvent = effect;
        row.nOccurEventValue = effect * 10;
        row.nEventReplay = replay;
        row.nEventContinue = next;
        row.nEndCallEvent = endCall;
        row.nGroupIndex = groupNumber;
        tables->m_multimapStoryModeEventInfo.emplace(group, row);
    }
    static _stSTORY_STAGE_INFO record(int stage, int bonusBits, int clearCount, long long lastUpdate = 0) {
        _stSTORY_STAGE_INFO info{};
        info.nStage = stage;
        info.nScore = bonusBits;
        info.nFirstWinType = clearCount;
        info.Update_date = lastUpdate;
        return info;
    }

    static STORYMODE::CStoryModeManager* stories() { return cSingleton<STORYMODE::CStoryModeManager>::sharedClass(); }
    static STORYMODE::CNetworkManager* relay() { return cSingleton<STORYMODE::CNetworkManager>::sharedClass(); }
    static STORYMODE::CStoryModeEventManager* events() {
        return cSingleton<STORYMODE::CStoryModeEventManager>::sharedClass();
    }
    /// Starts the stage for the player; 1 when it runs.
    int start(int stage) { return stories()->StartStoryMode(stage, kPlayerUid, 100, 200, false); }

    std::unique_ptr<DataFileWriter> files;    ///< the resource folder of the tables
    cDataFileManager* tables = nullptr;       ///< gDataFileMan
    std::vector<STORY_MODE_BASEINFO> bases;   ///< base rows written so far
};

}  // namespace storytest
