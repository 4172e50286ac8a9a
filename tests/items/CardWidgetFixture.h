// @file Fixture of the card and accessory widget tests: the card back file, character pictures, tables and
// the player's inventory.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "text/UtilTablesFixture.h"
#include "ui/UILayerFixture.h"

namespace itemstest {

// Prepares the tables, sprite files and item row that card widgets draw from. SetUp writes the
// files first and then the rows that refer to pictures and scenes by name, so a name changed on
// one side has to change on the other. ownCard() and setPicture() let a test vary the owned card
// and the character's picture afterwards. The inventory belongs to a global singleton, so TearDown
// empties it again.
constexpr int kCard = 5001;       ///< a card of character type 7, grade 3
constexpr int kType = 7;
constexpr int kGrade = 3;

class CardWidgetFixture : public utiltest::UtilTablesFixture {
protected:
    // The base goes first, since the tables filled below come from it.
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeCardFile());
        ASSERT_TRUE(writePicture("charspr/hero.q7spr", 60, 90));
        ASSERT_TRUE(writePicture("charspr/alt.q7spr", 60, 90));
        // Much larger than the 60 x 90 character pictures, so the size alone tells which kind was
        // loaded.
        ASSERT_TRUE(writePicture("charspr/unknown_card.q7spr", 400, 600));
        _ITEM_INFO card = Item(kCard, 2, kType);
        std::snprintf(card.nameKey, sizeof(card.nameKey), "%s", "cardname");
        // The skin names its own picture while the character type is given hero.q7spr, so the
        // picture shown reveals which of the two sources was used.
        std::snprintf(card.imageFileName, sizeof(card.imageFileName), "%s", "alt.q7spr");
        card.isSkin = 1;
        loadItems({card});
        tables->setCharacterDataForTest(kType, 1, kGrade);
        setPicture("hero.q7spr");
        // Every grade from 0 to 5 gets a row of four names; grade 3 has BG_3, edge_3, holo_3 and
        // front_3. writeCardFile() runs over the same range, and the two loops have to stay in
        // step.
        for (int grade = 0; grade <= 5; ++grade) {
            _CharacterCardBg face{};
            face.index = grade;
            std::snprintf(face.background, sizeof(face.background), "BG_%d", grade);
            std::snprintf(face.cardFrame, sizeof(face.cardFrame), "edge_%d", grade);
            std::snprintf(face.cardEffectBack, sizeof(face.cardEffectBack), "holo_%d", grade);
            std::snprintf(face.cardEffectFront, sizeof(face.cardEffectFront), "front_%d", grade);
            tables->m_mapCharacterCardBg[grade] = face;
        }
    }
    void TearDown() override {
        inventory()->ClearCardInven();
        inventory()->ClearSkillItemInven();
        UtilTablesFixture::TearDown();
    }
    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    const _ITEM_INFO* row(int id = kCard) { return inventory()->GetItemInfo(id); }
    // snprintf cuts a name that is too long for the field and still ends it with a zero.
    void setPicture(const char* name) {
        std::snprintf(tables->m_mapCharacterData[kType].LobbySprName,
                      sizeof(tables->m_mapCharacterData[kType].LobbySprName), "%s", name);
    }
    // The braces fill the record by position: uid, item id, level, count. A change in the order of
    // its fields would swap values without an error.
    static cCardTarnelItem* ownCard(int64_t uid, int itemId, int level, int64_t count = 1) {
        stCARD_ITEM record{uid, itemId, level, count};
        return inventory()->AddCardItem(&record);
    }

    // The multi-scene "photo" wraps the plain scene "pic", and both get the same w x h bound, so
    // either one reports the picture's size.
    bool writePicture(const std::string& path, float w, float h) {
        Q7SprWriter writer;
        writer.sheet(32, 16);
        writer.scene("pic", 500).cell(0, 0, w, h, -1, 0).bound(0, {0, 0}, {w, h});
        auto& photo = writer.multiScene("photo", 1000);
        photo.bound(0, {0, 0}, {w, h});
        addSceneTrack(photo, "<scene>pic", 0, 0, 0);
        return writeSpr(path, writer);
    }

    /// "spr/largeCardBg.q7spr": a 200 x 300 card back and every piece the widget stacks.
    bool writeCardFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        std::vector<std::string> scenes = {"plain"};
        for (int grade = 0; grade <= 5; ++grade) {
            scenes.push_back("bg_" + std::to_string(grade));
            scenes.push_back("edge_" + std::to_string(grade));
        }
        for (const char* icon : {"specialicon_1", "specialicon_2", "specialicon_3", "specialicon_4", "specialicon_6"})
            scenes.push_back(icon);
        for (const std::string& name : scenes) w.scene(name, 500).cell(0, 0, 200, 300, -1, 0).bound(0, {0, 0}, {200, 300});
        // The return type is spelled out because a deduced one would drop the reference and hand
        // back a copy, whose changes would not reach the writer.
        auto piece = [&](const std::string& name, const std::vector<std::string>& tracks) -> q7spr::MultiScene& {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {200, 300});
            m.design[0] = 200;
            m.design[1] = 300;
            // Spans the same 200 x 300 area as the bound and the design size.
            m.track("<bound>", 4).setScript("<bound>", 0, 300, 200, 0);
            for (const std::string& track : tracks) {
                // The prefix picks the kind of track. Layers get a box over the whole card and
                // texts one 40 high, with or without the underscore, and the rest become scene
                // tracks, as "<btn>bg" and "<scene>bg" do. rfind(prefix, 0) == 0 matches at the
                // start of the name alone.
                if (track.rfind("<layer>", 0) == 0 || track.rfind("<_layer>", 0) == 0)
                    m.track(track, 4).setScript("", 0, 300, 200, 0);
                else if (track.rfind("<text>", 0) == 0 || track.rfind("<_text>", 0) == 0)
                    utiltest::TextTrack(m, track, 0, 40, 200, 0);
                else
                    addSceneTrack(m, track, 0, 0, 0);
            }
            return m;
        };
        piece("frame", {"<btn>bg", "<layer>bg", "<scene>bg"});
        piece("cardBg", {"<scene>bg"});
        piece("back", {"<scene>back"});
        piece("lineBg", {"<scene>bg", "<text>lv"});
        piece("HoloGramlayer", {"<layer>hologram"});
        piece("SpecialCard", {"<scene>icon_1", "<scene>icon_2", "<scene>icon_3"});
        for (const char* mark : {"close", "select", "lock_card", "collection_card", "btnCardBg"}) piece(mark, {});
        piece("NoEquip", {"<scene>no"});
        for (int grade = 0; grade <= 5; ++grade) {
            piece("holo_" + std::to_string(grade), {});
            piece("front_" + std::to_string(grade), {});
        }
        return writeSpr("spr/largeCardBg.q7spr", w);
    }
};

}  // namespace itemstest
