// @file Fixture of the profile widget and user-info tests: card tables, the card background file and a player.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cPlayer.h"
#include "support/Q7SprWriter.h"
#include "text/UtilTablesFixture.h"
#include "ui/UILayerFixture.h"

namespace profiletest {

// Builds the data a profile card needs: a sprite file with the card layouts, one item and the
// table rows that item leads to. The constants form a chain: item 5001 has character type 7, that
// type has grade 3, and background row 3 names the scenes "bg_gold" and "frame_gold" that
// writeCardBgFile draws. The base fixture is set up first because it provides the tables filled
// here, and the player's own record goes in last. The player and the chat option live in the
// shared global object, so TearDown resets the option.
constexpr int kCardItem = 5001;       ///< a card of character type 7, grade 3
constexpr int kCharacterType = 7;
constexpr int kGrade = 3;
constexpr int64_t kOwnUid = 42;

/// UtilTablesFixture plus "spr/SmallCardBg.q7spr" (backgrounds 200 x 100), the card item with its character,
/// stage and grade rows, and the player's own record (uid 42).
class ProfileFixture : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeCardBgFile());
        loadItems({Item(kCardItem, 2, kCharacterType)});
        tables->setCharacterDataForTest(kCharacterType, 1, kGrade);
        _CharacterBoardResource stage{};
        stage.index = 1;
        stage.minLv = 1;
        stage.maxLv = 10;
        tables->m_mapCharacterBoard[1] = stage;
        _CharacterCardBg grade{};
        grade.index = kGrade;
        std::snprintf(grade.background, sizeof(grade.background), "%s", "bg_gold");
        std::snprintf(grade.cardFrame, sizeof(grade.cardFrame), "%s", "frame_gold");
        tables->m_mapCharacterCardBg[kGrade] = grade;
        global = cSingleton<cGlobal>::sharedClass();
        USERINFO own = user(kOwnUid, "Me");
        global->SetMyPlayerInfo(&own, nullptr);
        global->getOption()->setChildChatLock(false);
    }
    void TearDown() override {
        // The pointer is still null when the assertion on the sprite file ended SetUp early, since
        // a failed ASSERT returns before the global object is fetched.
        if (global) global->getOption()->setChildChatLock(false);
        UtilTablesFixture::TearDown();
    }

    /// A user record with the card equipped at level 3.
    static USERINFO user(int64_t uid, const char* nick, const char* url = "", int choice = 0) {
        // Zero-initialising the record leaves the fields not named here at zero. With uid 42 the
        // text fields become the given nick, "sns_42" and the given address, each cut to its array
        // size by snprintf.
        USERINFO record{};
        record.userUID = uid;
        std::snprintf(record.NickName, sizeof(record.NickName), "%s", nick);
        std::snprintf(record.snsUID, sizeof(record.snsUID), "sns_%lld", static_cast<long long>(uid));
        std::snprintf(record.snsPicURL, sizeof(record.snsPicURL), "%s", url);
        record.nMyPic = choice;
        record.stCharInfo.itemInfoUID = kCardItem;
        record.stCharInfo.nUpgradeLevel = 3;
        return record;
    }

    bool writeCardBgFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        // Counted from zero, "back" stands at 4 and "mark" at 6, the numbers given for the cover's
        // two tracks below; the button and the plain card use 0, "bg_100". Adding a name in the
        // middle shifts those positions.
        for (const char* name : {"bg_100", "Bg_100", "bg_gold", "bg_facebook", "back", "frame_gold", "mark"}) {
            auto& scene = w.scene(name, 500);
            scene.cell(0, 0, 200, 100, -1, 0);
            scene.bound(0, {0, 0}, {200, 100});
        }
        auto& button = w.multiScene("btnCardBg", 1000);
        button.bound(0, {0, 0}, {200, 100});
        button.track("<bound>", 4).setScript("<bound>", 0, 100, 200, 0);
        addSceneTrack(button, "<btn>bg", 0, 0, 0);
        auto& plain = w.multiScene("cardBg", 1000);
        plain.bound(0, {0, 0}, {200, 100});
        plain.track("<bound>", 4).setScript("<bound>", 0, 100, 200, 0);
        addSceneTrack(plain, "<scene>bg", 0, 0, 0);
        auto& cover = w.multiScene("back", 1000);
        cover.bound(0, {0, 0}, {200, 100});
        cover.track("<bound>", 4).setScript("<bound>", 0, 100, 200, 0);
        addSceneTrack(cover, "<scene>back", 4, 0, 0);
        addSceneTrack(cover, "<scene>S", 6, 0, 0);
        return writeSpr("spr/SmallCardBg.q7spr", w);
    }

    cGlobal* global = nullptr;
};

}  // namespace profiletest
