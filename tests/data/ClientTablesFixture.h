// @file Test support of the client table holder: a served client catalogue, the holder's tables opened to the
// tests and the reports of a load.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/cDataManager.h"
#include "core/cGlobal.h"
#include "core/cLoadingTip.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cEventManager.h"
#include "data/cPuzzleManager.h"
#include "data/cRoom.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "tests/data/ClientDataSet.h"
#include "tests/support/ScopedTempDir.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"

namespace clienttest {

/// The holder with its protected tables open to the tests (a plain object, not the process-wide one).
class Tables : public cDataFileManager {
public:
    using cDataFileManager::m_mapCharacterBoard;
    using cDataFileManager::m_mapCharacterCardBg;
    using cDataFileManager::m_mapCharacterCollection;
    using cDataFileManager::m_mapCharacterCollectionIndex;
    using cDataFileManager::m_mapCharacterData;
    using cDataFileManager::m_mapCharacterEpisode;
    using cDataFileManager::m_mapCharacterRankBoard;
    using cDataFileManager::m_mapCardOpenEffect;
    using cDataFileManager::m_mapDialogueIcon;
    using cDataFileManager::m_mapEscapeIslandPopup;
    using cDataFileManager::m_mapEventFileName;
    using cDataFileManager::m_mapEventNoticeString;
    using cDataFileManager::m_mapGameResultPopup;
    using cDataFileManager::m_mapGetItemCount;
    using cDataFileManager::m_mapGrowPackageUIInfo;
    using cDataFileManager::m_mapInGameNotice;
    using cDataFileManager::m_mapInventoryGuide;
    using cDataFileManager::m_mapMapEventInfoEffect;
    using cDataFileManager::m_mapMapInfo;
    using cDataFileManager::m_mapMultipleEffect;
    using cDataFileManager::m_mapNpcMents;
    using cDataFileManager::m_mapNpcStatus;
    using cDataFileManager::m_mapOptionButton;
    using cDataFileManager::m_mapPackageItem;
    using cDataFileManager::m_mapPlayerLvReward;
    using cDataFileManager::m_mapProbabilityCount;
    using cDataFileManager::m_mapRecommendGuideInfo;
    using cDataFileManager::m_mapRgnInfoClient;
    using cDataFileManager::m_mapSkillEffect;
    using cDataFileManager::m_mapSkillEffectBundle;
    using cDataFileManager::m_mapTurnStateTip;
    using cDataFileManager::m_mapTutorialClient;
    using cDataFileManager::m_listFileChange;
    using cDataFileManager::m_listIngamePlayGuide;
    using cDataFileManager::m_listMapChange;
    using cDataFileManager::m_listRecommendUIInfo;
    using cDataFileManager::m_multimapContentsOpen;
    using cDataFileManager::m_multimapPackageItemReward;
    using cDataFileManager::m_multimapPackageItemShow;
    using cDataFileManager::m_vecChannelRewardBalloon;
    using cDataFileManager::m_vecEmblemEffect;
    using cDataFileManager::m_vecFamilyChest;
    using cDataFileManager::m_vecFamilyEmblem;
    using cDataFileManager::m_vecFamilyEmblemList;
    using cDataFileManager::m_vecFamilyGetChestKey;
    using cDataFileManager::m_vecFamilyMembership;
    using cDataFileManager::m_vecFamilyMoveArea;
    using cDataFileManager::m_vecFloatBanner;
    using cDataFileManager::m_vecGuideChestInfo;
    using cDataFileManager::m_vecGuideContentInfo;
    using cDataFileManager::m_vecGuidePuzzleContentInfo;
    using cDataFileManager::m_vecGuideMapInfo;
    using cDataFileManager::m_vecStoreSort;
    using cDataFileManager::m_vecTokenEffect;
    using cDataFileManager::m_vecTokenLevelSprite;
    using cDataFileManager::m_vecTutorialImagePopup;
};

/// Lines of the log that report a failed table ("\"<file>\"\n...").
inline std::vector<std::string> ReportedFiles(const std::vector<std::string>& lines) {
    std::vector<std::string> files;
    for (const std::string& line : lines) {
        if (line.size() < 2 || line[0] != '"') continue;
        const size_t end = line.find('"', 1);
        if (end != std::string::npos && line.find("파일 로드를 실패했습니다.") != std::string::npos)
            files.push_back(line.substr(1, end - 1));
    }
    return files;
}

/// A client catalogue written to a temporary folder that is the renderer's resource folder; every singleton
/// the holder touches is purged before and after.
class ClientTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        purgeAll();
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((dir.path() + "/").c_str());
        Q7FileUtils::SetIsPopupNotify(false);
    }
    void TearDown() override {
        if (Q7LogCapture::IsCapturing()) Q7LogCapture::Stop();
        purgeAll();
        Q7FileUtils::ResetForTest();
        gfx::test::resetEngine();
    }
    static void purgeAll() {
        cEventManager::purgeSharedClass();
        cDataFileManager::purgeSharedClass();
        cDataManager::purgeSharedClass();
        cLoadingTip::purgeSharedClass();
        cPuzzleManager::purgeSharedClass();
        cGlobal::purgeSharedClass();
        cRoom::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        cStringTable::purgeSharedClass();
        cZoneManager::purgeSharedClass();
        gDataFileMan = nullptr;
    }

    /// Writes every file of the set.
    void write() { ASSERT_TRUE(set.WriteTo(dir.path())); }
    /// Replaces one file by raw bytes.
    void writeBytes(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(ContentDataSet::WriteFile(dir.file(name), bytes)) << name;
    }
    void removeFile(const std::string& name) { std::remove(dir.file(name).c_str()); }
    /// The bytes the set gives a client file ("" when the set has no such file).
    std::string bytesOf(const std::string& name) const {
        for (const auto& file : set.ClientFiles())
            if (file.first == name) return file.second;
        return std::string();
    }

    /// Runs a full load of `tables` and answers the files it reported.
    std::vector<std::string> loadAll(cDataFileManager& tables) {
        Q7LogCapture::Start();
        tables.loadDataFiles();
        return ReportedFiles(Q7LogCapture::Stop());
    }

    testsupport::ScopedTempDir dir{"clienttables"};
    ClientDataSet set;  ///< the files (written by write())
};

}  // namespace clienttest
