// @file Fixture of the utility tests over the client tables: the scene fixture with a table holder, the purchase
// guidance, coloured texts and sprite files of single multi-scenes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UtilSceneFixture.h"
#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/Q7SprWriter.h"
#include "text/StringTableFileWriter.h"

namespace utiltest {

/// A string-table entry with a colour.
struct ColouredText {
    std::string key;
    std::string text;
    gfx::Color4B colour = gfx::Color4B(1, 2, 3, 255);
};

/// UtilSceneFixture plus an emptied table holder (its managers made) that is gDataFileMan, and the call trace
/// cleared; everything purged afterwards.
class UtilTablesFixture : public UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        tables = cSingleton<cDataFileManager>::sharedClass();
        tables->clearData();
        gDataFileMan = tables;
        cCallTrace::clear();
    }
    void TearDown() override {
        cSingleton<smartPurchasingGuidance>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        UtilSceneFixture::TearDown();
    }

    /// The string table holds exactly these entries.
    void loadColoured(const std::vector<ColouredText>& texts) {
        std::vector<fixture::FileEntry> entries;
        for (const ColouredText& text : texts) {
            fixture::FileEntry entry;
            entry.key = text.key;
            entry.text = text.text;
            entry.color = text.colour;
            entries.push_back(entry);
        }
        writeFile("Data/ADD_ALL_EX", fixture::CurrentFormat({entries}));
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    }

    /// A ".q7spr" file whose multi-scenes (name, bound width, bound height) each have a bounding box from (0, 0)
    /// and, when given, a "<bound>" script rectangle of half that size.
    bool writeScenes(const std::string& relative, const std::vector<std::pair<std::string, gfx::Size>>& scenes,
                     bool withBoundTrack = false) {
        Q7SprWriter w;
        w.sheet(32, 16);
        for (const auto& scene : scenes) {
            const float width = scene.second.width;
            const float height = scene.second.height;
            auto& m = w.multiScene(scene.first, 1000);
            m.bound(0, {0, 0}, {width, height});
            if (withBoundTrack)
                m.track("<bound>", 4).setScript("<bound>", 0, static_cast<int>(height / 2), static_cast<int>(width / 2), 0);
        }
        return writeSpr(relative, w);
    }

    /// Adds an icon row of a kind.
    void addIcon(int kind, int index, const std::string& scene, const std::string& nameKey = "",
                 const std::string& amountKey = "") {
        _IconInfo row{};
        row.kind = kind;
        row.index = index;
        scene.copy(row.multiSceneName, sizeof(row.multiSceneName) - 1);
        nameKey.copy(row.stringIndex, sizeof(row.stringIndex) - 1);
        amountKey.copy(row.formatIndex, sizeof(row.formatIndex) - 1);
        tables->m_mapIconInfo[kind].emplace(index, row);
    }

    cDataFileManager* tables = nullptr;  ///< the holder (the process-wide one)
};

}  // namespace utiltest
