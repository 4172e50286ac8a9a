// @file What the ranking scene tests share: region tables, the function switch, sent and received messages,
// small layout tracks and reading a row's texts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/SceneManagerTestSupport.h"
#include "data/cDataFileManager.h"
#include "net/WireBytes.h"
#include "room/cRankScene.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"

namespace ranktest {

/// The data tables with region rows the tests add.
class RegionTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapRegionInfo;
    void addRegion(const std::string& lower, const char* nameKey) {
        _RegionInfo row{};
        lower.copy(row.countryCode, sizeof(row.countryCode) - 1);
        std::strncpy(row.stringIndex, nameKey, sizeof(row.stringIndex) - 1);
        m_mapRegionInfo[lower] = row;
    }
};

/// A button track at (x, y).
inline void RankButton(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& t = m.track(name, 1);
    t.scene = 0;
    t.hasHeader = true;
    t.header.x = x;
    t.header.y = y;
}

/// A text control with its authored text.
inline void TextTrack(q7spr::MultiScene& m, const std::string& name, const std::string& text = "") {
    auto& t = m.track(name, 4);
    t.hasText = true;
    t.text.size = 20;
    t.text2 = text;
}

/// The text of a font control of the layer, "<none>" without one.
inline std::string FontText(CCQ7UILayer* layer, const char* name) {
    auto* font = layer ? dynamic_cast<CCQ7Font*>(layer->getControl(name)) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}

/// The scene manager with the ranking scene's shared members and message helpers.
class RankSceneFixture : public scenemgr_test::SceneManagerFixture {
protected:
    /// Puts data tables with the kor, jpn and bra regions in place.
    void installRegions() {
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new RegionTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        tables->addRegion("kor", "nation_kor");
        tables->addRegion("jpn", "nation_jpn");
        tables->addRegion("bra", "nation_bra");
    }
    void receive(int id, const nettest::Fields& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        manager->RecvPacketProcess(&message[0], id, static_cast<int>(message.size()));
    }
    void setFunction(int id, bool on) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        const std::string key = localize->getFuncData(id).jsonKey;
        ASSERT_FALSE(key.empty()) << id;
        const std::string json = "{\"" + key + "\":{\"Enable\":" + (on ? "1" : "0") + ",\"limitlevel\":0}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str()));
    }
    /// The sent messages of an id, as their bodies.
    std::vector<std::string> sent(int id) {
        std::vector<std::string> bodies;
        for (const auto& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.size() > 16 ? m.bytes.substr(16) : std::string());
        return bodies;
    }
    /// The shown tab view (tag 560), null without one.
    CCQ7UILayer* tabView() {
        gfx::Node* holder = rank && rank->getUILayer() ? rank->getUILayer()->getControl("<layer>myranking") : nullptr;
        return holder ? dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(cRankScene::kTagListLayer)) : nullptr;
    }

    RegionTables* tables = nullptr;
    cGlobal* global = nullptr;
    cRankScene* rank = nullptr;
};

}  // namespace ranktest
