// @file Fixture of the card popup and card list tests: the layouts of the card files, a few cards of three
// characters, the equipped card and helpers to read controls and sent messages.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CardWidgetFixture.h"
#include "core/cGlobal.h"
#include "net/CCommMsg.h"
#include "rules/TarnelItemManager.h"
#include "support/SentRecord.h"
#include "ui/CCQ7Font.h"
#include "ui/UILayerFixture.h"

namespace itemstest {

constexpr int kCardB = 5002;  ///< a card of character type 8
constexpr int kCardC = 5003;  ///< a card of character type 9
constexpr int kTypeB = 8;
constexpr int kTypeC = 9;

/// The item tables the tests fill directly (reached through member pointers, no cast).
struct OpenItems : TarnelItemManager {
    using TarnelItemManager::m_mapCardPackFix;
    using TarnelItemManager::m_mapCardSkin;
    using TarnelItemManager::m_mapCharacterCardFix;
};

class CardListFixture : public CardWidgetFixture {
protected:
    /// A table of the item holder by its member pointer.
    template <class Table>
    Table& itemTable(Table TarnelItemManager::*member) {
        return tables->getTarnelItem()->*member;
    }

    void SetUp() override {
        CardWidgetFixture::SetUp();
        _ITEM_INFO a = *row(kCard);
        _ITEM_INFO b = a, c = a;
        b.itemInfoUID = kCardB;
        b.characterType = kTypeB;
        std::snprintf(b.nameKey, sizeof(b.nameKey), "%s", "nameB");
        c.itemInfoUID = kCardC;
        c.characterType = kTypeC;
        std::snprintf(c.nameKey, sizeof(c.nameKey), "%s", "nameC");
        loadItems({a, b, c});
        for (int type : {kType, kTypeB, kTypeC}) {
            tables->setCharacterDataForTest(type, 1, kGrade);
            tables->m_mapCharacterData[type].isShowList = 1;
        }
        setPicture("hero.q7spr");
        for (int type : {kTypeB, kTypeC})
            std::snprintf(tables->m_mapCharacterData[type].LobbySprName,
                          sizeof(tables->m_mapCharacterData[type].LobbySprName), "%s", "hero.q7spr");
        // Ability 0 is luck, 1 discount; five levels; level n costs n copies. At the maximum level: type 7 has
        // luck 30 and discount 5, type 8 luck 10 and discount 5, type 9 luck 10 and discount 20; their display
        // weights are 1, 3 and 2.
        setModifiers({0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
        addCharacter(kType, 5, {{2, 30}, {1, 5}}, extraGrowth());
        addCharacter(kTypeB, 5, {{2, 10}, {1, 5}});
        addCharacter(kTypeC, 5, {{2, 10}, {1, 20}});
        tables->m_mapCharacterData[kType].value92 = 1;
        tables->m_mapCharacterData[kTypeB].value92 = 3;
        tables->m_mapCharacterData[kTypeC].value92 = 2;
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    void TearDown() override {
        net->setRecordSentBytes(false);
        cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID = 0;
        CardWidgetFixture::TearDown();
    }

    /// Growth rows of type 7 beyond its abilities.
    virtual std::vector<_CARD_GROWTH_TYPE> extraGrowth() const { return {}; }
    /// Rows opening at level 3: ability 3 (of the third group), the quest skill of the story stage and, when
    /// asked, a plain skill.
    static std::vector<_CARD_GROWTH_TYPE> levelThreeGrowth(int questSkill, int stage, int plainSkill = 0) {
        _CARD_GROWTH_TYPE ability{};
        ability.openLevel = 3;
        ability.abilityIndex = 3;
        ability.valueOpen = 4;
        ability.valueMax = 8;
        _CARD_GROWTH_TYPE quest{};
        quest.openLevel = 3;
        quest.skillUID = questSkill;
        quest.episode = stage;
        std::vector<_CARD_GROWTH_TYPE> rows = {ability, quest};
        if (plainSkill > 0) {
            _CARD_GROWTH_TYPE skill{};
            skill.openLevel = 3;
            skill.skillUID = plainSkill;
            rows.push_back(skill);
        }
        return rows;
    }

    static void equip(int64_t uid) { cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID = uid; }

    /// The bodies of the sent messages of the id.
    std::vector<std::string> sent(int id) const {
        std::vector<std::string> bodies;
        for (const auto& m : net->getSentMessages())
            if (m.id == id) bodies.push_back(m.bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    static bool shown(const CCQ7UILayer* layer, const std::string& track) {
        gfx::Node* node = layer ? layer->getControl(track.c_str()) : nullptr;
        return node && node->isVisible();
    }
    static std::string textOf(const CCQ7UILayer* layer, const std::string& track) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(track.c_str()) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    gfx::Node* popupOf(int tag) { return manager->getCurScenePopupLayer()->getChildByTag(tag); }
    /// Past the 0.3 s command delay.
    static void pastDelay() { gfx::test::stepFrames(20, 0.02f); }

    /// A layout of the size: buttons, sprites, texts, layers and scrolls by their prefixes; a scroll whose name
    /// ends in "_h" (the suffix dropped) is horizontal.
    static q7spr::MultiScene& layout(Q7SprWriter& w, const std::string& name, const std::vector<std::string>& tracks,
                                     float width = 400, float height = 300) {
        auto& m = w.multiScene(name, 1000);
        m.bound(0, {0, 0}, {width, height});
        m.design[0] = width;
        m.design[1] = height;
        m.track("<bound>", 4).setScript("<bound>", 0, static_cast<int>(height), static_cast<int>(width), 0);
        for (const std::string& track : tracks) {
            if (track.find("scroll>") != std::string::npos) {
                const bool horizontal = track.size() > 2 && track.compare(track.size() - 2, 2, "_h") == 0;
                m.track(horizontal ? track.substr(0, track.size() - 2) : track, 4)
                    .setScript(horizontal ? "h" : "<scroll>", 0, static_cast<int>(height), static_cast<int>(width), 0);
            } else if (track.find("layer>") != std::string::npos) {
                m.track(track, 4).setScript("", 0, static_cast<int>(height), static_cast<int>(width), 0);
            } else if (track.find("text>") != std::string::npos) {
                utiltest::TextTrack(m, track, 0, 40, 200, 0);
            } else {
                addSceneTrack(m, track, 0, 0, 0);
            }
        }
        return m;
    }
    /// Empty looks that sprites switch to.
    static void looks(Q7SprWriter& w, const std::vector<std::string>& names) {
        for (const std::string& name : names) layout(w, name, {}, 20, 20);
    }
};

}  // namespace itemstest
