// @file Tests of the accessory slot widget: holograms by grade in both forms, the picture fallback, the
// button user data, the marks, the equipped mark and the grade templates.
#include "items/cLuckyItemInfoScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CardWidgetFixture.h"
#include "core/cLockManager.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace itemstest {
namespace {

class LuckyItemTest : public CardWidgetFixture {
protected:
    // The base fixture runs first because it provides the tables. The table holder then owns the
    // skills object, while the inventory gets a plain pointer to the same one.
    void SetUp() override {
        CardWidgetFixture::SetUp();
        skills = new utiltest::TestSkills();
        tables->m_pSkillMgr.reset(skills);
        inventory()->setSkillManager(skills);
        for (int grade = 0; grade <= 5; ++grade) {
            // The skill id encodes the grade: 100 to 105 stand for grades 0 to 5. The tests below
            // rely on this, for instance when they use 103 as an accessory of grade 3.
            SKILL_UID_INFO& row = skills->add(100 + grade, SKILL_DETAIL_INFO{});
            row.itemGrade = grade;
            // Grade 5 names a picture that writeSlotFile does not write, which sets up the
            // fallback to item zero; the other grades share pic_a.
            std::snprintf(row.itemSceneName, sizeof(row.itemSceneName), "%s", grade == 5 ? "nosuch" : "pic_a");
        }
        ASSERT_TRUE(writeSlotFile());
    }
    void TearDown() override {
        // Detaches the inventory before the base fixture is torn down, so it does not keep a
        // pointer to skills that their owner may already have freed.
        inventory()->setSkillManager(nullptr);
        CardWidgetFixture::TearDown();
    }
    // Puts an accessory of the given kind into the inventory under uid and returns the inventory's
    // item, not the local record. A null result means that it was not added.
    cSkillItem* own(int64_t uid, int skill) {
        OWNED_SKILL_INFO record{uid, skill, 1, 1};
        return inventory()->AddSkillItem(&record);
    }
    /// The hologram sprite's multi-scene name in the slot's holder, "" for none.
    static std::string hologram(cLuckyItemInfoScene* view) {
        gfx::Node* holder = view->getSlot()->getControl("<_layer>hologram");
        auto* sprite = holder ? dynamic_cast<CCQ7Sprite*>(holder->getChildByTag(10)) : nullptr;
        if (!sprite) return "";
        // The sprite does not report a name, so its current drawing number is compared with the
        // number of each known hologram scene.
        for (const char* name : {"Slot_hologram_A", "Slot_hologram_A+", "Slot_hologram_S", "Slot_big_hologram_A",
                                 "Slot_big_hologram_A+", "Slot_big_hologram_S"})
            if (sprite->getMultiSceneNo(name) == sprite->aniGetDrawingNo()) return name;
        // A sprite exists but draws none of the six holograms. The question mark equals neither a
        // scene name nor the empty string for no hologram, so the comparison in the test fails
        // visibly.
        return "?";
    }

    // Writes the sprite file the widget is built from: plain scenes first, then the grade scenes,
    // then the multi-scenes whose track names the widget looks up. No scene called nosuch is among
    // them.
    bool writeSlotFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        for (const char* scene : {"plain", "pic_a", "item_0", "enhance_combine2", "Slot_", "Slot_shadow_1",
                                  "Slot_shadow_info_pop"})
            w.scene(scene, 500).cell(0, 0, 50, 50, -1, 0).bound(0, {0, 0}, {50, 50});
        // Six grades and three prefixes give eighteen scenes, from Slot_0 to class_5. The equipped
        // tests can thus tell a frame of one grade from another by its scene number.
        for (int grade = 0; grade <= 5; ++grade)
            for (const char* prefix : {"Slot_", "Slot_big_", "class_"}) {
                char name[32];
                std::snprintf(name, sizeof(name), "%s%d", prefix, grade);
                w.scene(name, 500).cell(0, 0, 50, 50, -1, 0).bound(0, {0, 0}, {50, 50});
            }
        // Picks the kind of track from its name: "<_text>percent" becomes a text track,
        // "<_layer>hologram" an empty layer that can hold children, and the rest, buttons
        // included, scene tracks.
        auto add = [&](const std::string& name, const std::vector<std::string>& tracks) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {100, 100});
            m.track("<bound>", 4).setScript("<bound>", 0, 100, 100, 0);
            for (const std::string& track : tracks) {
                if (track.find("text>") != std::string::npos) utiltest::TextTrack(m, track, 0, 20, 100, 0);
                else if (track.find("layer>") != std::string::npos) m.track(track, 4).setScript("", 0, 100, 100, 0);
                else addSceneTrack(m, track, 0, 0, 0);
            }
        };
        const std::vector<std::string> slot = {"<scene>slot", "<_scene>class", "<_layer>hologram", "<_scene>item",
                                               "<_scene>lock", "<_scene>collection", "<_scene>dark",
                                               "<_layer>front", "<_text>percent"};
        add("Slot", slot);
        // The button form differs from the plain slot in its first track alone, so the class,
        // item, lock and front controls keep the same names in both.
        std::vector<std::string> button = slot;
        button[0] = "<btn>slot";
        add("Slot_Btn", button);
        add("Slot_big", slot);
        // Thirteen mark and hologram scenes share one list of four tracks, so a scene may contain
        // tracks that its own mark does not need.
        for (const char* mark : {"Slot_epuip", "Slot_select", "NEW", "Slot_level", "Slot_check", "slot_enhance1",
                                 "slot_enhance2", "Slot_hologram_A", "Slot_hologram_A+", "Slot_hologram_S",
                                 "Slot_big_hologram_A", "Slot_big_hologram_A+", "Slot_big_hologram_S"})
            add(mark, {"<scene>equip", "<scene>slect", "<scene>new", "<text>level"});
        add("Slot_close", {"<btn>slotclose"});
        add("Slot_lock", {"<scene>lock", "<_text>OVER"});
        // SetUp asserts this result, so a file that could not be written stops the test before a
        // widget is built.
        return writeSpr("spr/LuckyItem.q7spr", w);
    }

    utiltest::TestSkills* skills = nullptr;  ///< owned by the table holder
};

TEST_F(LuckyItemTest, HologramsFollowTheGradeInBothForms) {
    // The index is the grade. Grades 2, 3 and 4 have holograms A, A+ and S, while 0, 1 and 5 have
    // none; the big form follows the same pattern with its own scene names.
    const char* small[] = {"", "", "Slot_hologram_A", "Slot_hologram_A+", "Slot_hologram_S", ""};
    const char* big[] = {"", "", "Slot_big_hologram_A", "Slot_big_hologram_A+", "Slot_big_hologram_S", ""};
    for (int grade = 0; grade <= 5; ++grade) {
        cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
        ASSERT_TRUE(view->InitLuckyItemInfo(100 + grade, nullptr, nullptr, -1, false));
        ASSERT_NE(view->getSlot(), nullptr);
        EXPECT_EQ(hologram(view), small[grade]) << "grade " << grade;
        cLuckyItemInfoScene* large = cLuckyItemInfoScene::node();
        ASSERT_TRUE(large->InitBigLuckyItemInfo(100 + grade));
        EXPECT_EQ(hologram(large), big[grade]) << "big grade " << grade;
    }
    EXPECT_FALSE(cLuckyItemInfoScene::node()->InitBigLuckyItemInfo(999)) << "no skill row";
}

TEST_F(LuckyItemTest, AMissingPictureShowsItemZeroStill) {
    cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
    ASSERT_TRUE(view->InitLuckyItemInfo(105, nullptr, nullptr, -1, false));
    CCQ7Sprite* item = view->getSlot()->getControlAsCCQ7Sprite("<_scene>item");
    ASSERT_NE(item, nullptr);
    // The fallback is a still picture: item_0 is drawn and the animation does not run. The
    // existing picture checked below plays in a loop.
    EXPECT_EQ(item->aniGetDrawingNo(), item->getSceneNo("item_0"));
    EXPECT_FALSE(item->aniIsPlaying());
    cLuckyItemInfoScene* shown = cLuckyItemInfoScene::node();
    ASSERT_TRUE(shown->InitLuckyItemInfo(102, nullptr, nullptr, -1, false));
    CCQ7Sprite* picture = shown->getSlot()->getControlAsCCQ7Sprite("<_scene>item");
    EXPECT_EQ(picture->aniGetDrawingNo(), picture->getSceneNo("pic_a"));
    EXPECT_TRUE(picture->aniGetPlayLoop());
}

TEST_F(LuckyItemTest, TheSlotButtonCarriesTheOwnedUidElseTheSkillIdAndALockItsOpenLevel) {
    struct Target : gfx::Ref {};
    Target target;
    cSkillItem* item = own(7001, 103);
    ASSERT_NE(item, nullptr);
    cLuckyItemInfoScene* owned = cLuckyItemInfoScene::node();
    // Built from an owned item, the button carries its uid 7001; built from a kind, as below, it
    // carries the skill id 103. The last argument is true here and gives the long press mode.
    ASSERT_TRUE(owned->InitLuckyItemInfo(item, &target, nullptr, -1, true));
    ASSERT_NE(owned->GetButtonControl(), nullptr);
    EXPECT_EQ(owned->GetButtonControl()->getUserValue(), 7001);
    EXPECT_EQ(owned->GetButtonControl()->getTouchMode(), 2) << "long press";
    cLuckyItemInfoScene* kind = cLuckyItemInfoScene::node();
    ASSERT_TRUE(kind->InitLuckyItemInfo(103, &target, nullptr, -1, false));
    EXPECT_EQ(kind->GetButtonControl()->getUserValue(), 103);
    // A lock replaces the button value with -10 minus the open level: level 0 gives -10 and level
    // 4 gives -14. The values are negative, which keeps them apart from the ids used here. Level
    // -1 takes the lock mark with tag 2 away.
    kind->SetLock(0, true, true);
    EXPECT_EQ(kind->GetButtonControl()->getUserValue(), -10);
    gfx::Node* front = kind->GetFrontLayer();
    ASSERT_NE(front, nullptr);
    ASSERT_NE(front->getChildByTag(2), nullptr);
    kind->SetLock(4, true, false);
    EXPECT_EQ(kind->GetButtonControl()->getUserValue(), -14);
    kind->SetLock(-1, true, true);
    EXPECT_EQ(front->getChildByTag(2), nullptr);
    // The lock mark of a locked owned accessory.
    cLockManager* locks = cSingleton<cLockManager>::sharedClass();
    const std::string saved = locks->GetLockSkilItemLockFileName();
    // Locking an accessory may create the lock file on disk, so the test notes beforehand whether
    // it was there and deletes it at the end only if it was not.
    const bool existed = std::filesystem::exists(saved);
    locks->DotoLockSkillItem(7001);
    cLuckyItemInfoScene* locked = cLuckyItemInfoScene::node();
    // The widget is built after the lock is set, because the mark is expected straight from the
    // init call.
    ASSERT_TRUE(locked->InitLuckyItemInfo(item, nullptr, nullptr, -1, false));
    EXPECT_TRUE(locked->getSlot()->getControl("<_scene>lock")->isVisible());
    locks->DotoUnLockSkillItem(7001);
    locks->ClearSkillItemLocks();
    if (!existed) std::filesystem::remove(saved);
}

TEST_F(LuckyItemTest, MarksTakeTheirTagAndZOnce) {
    cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
    ASSERT_TRUE(view->InitLuckyItemInfo(102, nullptr, nullptr, -1, false));
    gfx::Node* front = view->GetFrontLayer();
    ASSERT_NE(front, nullptr);
    struct Mark {
        std::function<void(bool)> set;
        int tag;
        int z;
    };
    // Each row switches one mark on or off and gives the tag and z order expected in the front
    // layer. Off is false for most marks, but level 0 for the item level and -1 for the lock.
    const std::vector<Mark> marks = {
        {[&](bool on) { view->SetSelect(on); }, 3, 6},
        {[&](bool on) { view->SetNewItem(on); }, 4, 10},
        {[&](bool on) { view->SetItemLevel(on ? 3 : 0); }, 5, 4},
        {[&](bool on) { view->SetSelectCheck(on); }, 6, 12},
        {[&](bool on) { view->SetLock(on ? 2 : -1, false, false); }, 2, 5},
    };
    for (const Mark& m : marks) {
        // Switching on twice must leave a single child with the tag, which the count below
        // confirms; a second node would otherwise survive the one switch-off.
        m.set(true);
        m.set(true);
        ASSERT_NE(front->getChildByTag(m.tag), nullptr) << "tag " << m.tag;
        EXPECT_EQ(front->getChildByTag(m.tag)->getLocalZOrder(), m.z);
        size_t count = 0;
        for (gfx::Node* child : front->getChildren()) count += child->getTag() == m.tag ? 1 : 0;
        EXPECT_EQ(count, 1u) << "tag " << m.tag;
        m.set(false);
        EXPECT_EQ(front->getChildByTag(m.tag), nullptr) << "tag " << m.tag;
    }
    view->SetEnhanceSelectedType(3);
    // The count is taken after type 3 has been set, so the difference shows what the change to
    // type 1 adds: exactly one child.
    const size_t before = front->getChildrenCount();
    view->SetEnhanceSelectedType(1);
    EXPECT_EQ(front->getChildrenCount(), before + 1);
}

TEST_F(LuckyItemTest, TheEquippedMarkComesFromThePlayersFourSlots) {
    own(7002, 102);
    own(7003, 102);
    USERINFO user{};
    user.userUID = 9;
    // Index 3 is the last of the four slots, so a search that stopped early would miss this
    // accessory. Both accessories are of kind 102, which means that the uid alone can tell them
    // apart.
    user.skillSlotinfo[3].ownedSkillUID = 7003;
    cSingleton<cGlobal>::sharedClass()->SetMyPlayerInfo(&user, nullptr);
    for (int64_t uid : {7002, 7003}) {
        cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
        ASSERT_TRUE(view->InitLuckyItemInfo(inventory()->GetSkillItem(uid), nullptr, nullptr, -1, false));
        view->SetEquip();
        gfx::Node* mark = view->GetFrontLayer()->getChildByTag(1);
        EXPECT_EQ(mark != nullptr, uid == 7003) << uid;
        if (mark) {
            EXPECT_EQ(mark->getLocalZOrder(), 3);
        }
    }
}

TEST_F(LuckyItemTest, GradeTemplatesShowTheGradeOrTheNextOne) {
    EXPECT_EQ(cLuckyItemInfoScene::NextGrade(0), 1);
    EXPECT_EQ(cLuckyItemInfoScene::NextGrade(4), 5);
    EXPECT_EQ(cLuckyItemInfoScene::NextGrade(5), 5);
    // The next grade stops at 5, and a grade beyond the known range falls back to 0 instead of
    // being raised.
    EXPECT_EQ(cLuckyItemInfoScene::NextGrade(9), 0);
    // Kind 103 has grade 3, so the next-grade template must show the hologram and the frame of
    // grade 4.
    own(7004, 103);
    cLuckyItemInfoScene* next = cLuckyItemInfoScene::node();
    next->InitLuckyItemNextGradeTempInfo(7004);
    ASSERT_NE(next->getSlot(), nullptr);
    EXPECT_EQ(hologram(next), "Slot_hologram_S") << "grade 3 shows grade 4";
    CCQ7Sprite* frame = next->getSlot()->getControlAsCCQ7Sprite("<scene>slot");
    EXPECT_EQ(frame->aniGetDrawingNo(), frame->getSceneNo("Slot_4"));
    cLuckyItemInfoScene* none = cLuckyItemInfoScene::node();
    // The argument is an owned uid, not a skill id. With no such item in the inventory no slot is
    // built, so callers must expect a null slot.
    none->InitLuckyItemGradeTempInfo(123456);
    EXPECT_EQ(none->getSlot(), nullptr) << "not in the inventory";
}

}  // namespace
}  // namespace itemstest
