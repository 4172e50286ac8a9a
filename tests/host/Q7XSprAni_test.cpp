// @file Tests of the renderer's animation data: lookups, times, bounds, event windows, overrides and drawing.
#include "host/render/Q7XSprAni.h"

#include "host/render/Q7DrawStats.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Sprite.h"
#include "tests/support/Q7SprWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder and holds at most one loaded sprite, whose reference
// the fixture gives back at the end. The draw log and the draw counters outlive a single test, so
// they are cleared before the test body runs; otherwise counts such as "one draw call" would
// include earlier drawing.
class Q7XSprAniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset TMPDIR and an empty one both fall back to /tmp; an empty value would otherwise
        // put the folder at the file system's root.
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/q7spr_XXXXXX";
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer with a
        // terminating null, which copying the string's characters alone does not supply.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        m_dir = buffer.data();
        Q7Sprite::ClearDrawLogForTest();
        q7drawCallsVertsClear();
    }
    void TearDown() override
    {
        // The pointer is null when nothing was loaded, when the load failed or when the test gave
        // the reference back itself.
        if (m_sprite) m_sprite->Release();
        // With an error code, remove_all reports a failure there instead of throwing, so a folder
        // that can't be removed does not end the test run.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    /// A file with two sheets, a scene with two layers and three cells, a second scene, and
    /// a multi-scene of four tracks with sounds and script events.
    Q7SprWriter Standard()
    {
        Q7SprWriter w;
        w.sheet(32, 16, 1, 2).sheet(8, 8);
        q7spr::Scene& idle = w.scene("idle", 1000);
        // The ninth value is the frame, 0 here. Cell 0 below names this layer but no sheet of its
        // own, so this frame is what makes it draw sheet 0.
        idle.layer("base").keys.push_back(q7spr::Key{0, 0, 0, 0, 1, 0, 1, 1, 0});
        // The order is left, top, right, bottom. Top (50) is larger than bottom (20), which lets
        // the lookup test see that the values are not swapped into order.
        idle.layers[0].bound[0] = 10; idle.layers[0].bound[1] = 50; idle.layers[0].bound[2] = 30; idle.layers[0].bound[3] = 20;
        idle.layer("glow");
        // The first four numbers are two corners, not a corner and a size; then come the layer and
        // the sheet. The three cells cover the cases: a layer without a sheet, a layer with sheet
        // 1, and neither.
        idle.cell(0, 0, 32, 16, 0).cell(4, 4, 8, 8, 1, 1).cell(-2, -2, 4, 4);
        // The two times leave room before 100 and after 300 within the play time of 1000, so
        // holding and blending can both be tested.
        idle.bound(100, {0, 0}, {10, 20}).bound(300, {-10, 0}, {30, 40});
        w.scene("hit", 500).cell(0, 0, 8, 8, -1, 1);
        q7spr::MultiScene& main = w.multiScene("main", 1000);
        main.design[0] = 640; main.design[1] = 360;
        main.bound(0, {0, 0}, {100, 100});
        q7spr::Track& btn = main.track("<btn>ok");
        // The track's own play time of 2000 differs from the 1000 of its scene, so a test can tell
        // which of the two was used.
        btn.scene = 0; btn.playTime = 2000; btn.repeatLimit = 3;
        btn.sound(0, "sfx/zero.ogg").sound(200, "sfx/a.ogg").sound(900, "sfx/b.ogg");
        q7spr::Track& fx = main.track("fx");
        // The start shifts everything in the track: the sound at 100 plays at 500 of the
        // multi-scene, the event at 50 fires at 450, and the scene of 500 is over at 900.
        fx.scene = 1; fx.start = 400;
        fx.sound(100, "sfx/c.ogg");
        fx.event(50, {"FRONT_EFFECT", "x"});
        fx.events.back().rect[0] = 1; fx.events.back().rect[1] = 9; fx.events.back().rect[2] = 5; fx.events.back().rect[3] = 3;
        q7spr::Track& lay = main.track("<layout>", 4);
        // After the text come left, top, right, bottom and the delay. The track gets no scene, so
        // it has no play time and draws nothing.
        lay.setScript("<layout>cols=2", 0, 100, 200, 0, 250);
        q7spr::Track& late = main.track("late");
        // Starting at 600 with a scene of 500, this track would run to 1100, past the
        // multi-scene's end at 1000.
        late.scene = 1; late.start = 600;
        // With neither tracks nor play time, this is the edge case for index checks and for
        // wrapping by a length of zero.
        w.multiScene("empty", 0);
        return w;
    }

    // Returns a pointer the fixture owns, so callers must not release it unless they also set
    // m_sprite to null. A second call invalidates the pointer from the first unless the test holds
    // its own reference.
    Q7Sprite* Load(const Q7SprWriter& w, const char* name = "a.q7spr")
    {
        const std::string path = m_dir + "/" + name;
        // The fatal ASSERT macros can't be used in a function that returns a value, so a failed
        // write is recorded here and callers stop on the null sprite.
        EXPECT_TRUE(w.write(path));
        // The release has to come before the fetch. While the old sprite is referenced it stays
        // cached under its path, and a second Load with the same name would get it back instead of
        // reading the new file.
        if (m_sprite) m_sprite->Release();
        m_sprite = Q7Sprite::Sprite(path.c_str());
        return m_sprite;
    }

    std::string m_dir;
    Q7Sprite* m_sprite = nullptr;
};

TEST_F(Q7XSprAniTest, LookupsAnswerIndexesOrMinusOne)
{
    ASSERT_NE(Load(Standard()), nullptr);
    Q7XSprAni* ani = m_sprite->GetXSprAni();
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(ani->GetSceneCount(), 2);
    EXPECT_EQ(ani->GetMSceneCount(), 2);
    const XSceneData* idle = ani->GetScenePt(0);
    const XMSceneData* main = ani->GetMScenePt(0);
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(main, nullptr);
    // Names match whole and by case: "Idle" does not find "idle", and "<btn>" does not find
    // "<btn>ok". Scenes and multi-scenes are searched separately, which is why "idle" is missing
    // among the multi-scenes.
    struct Row { const char* what; int got; int want; } rows[] = {
        {"scene idle", ani->GetScene("idle"), 0},
        {"scene hit", ani->GetScene("hit"), 1},
        {"scene case", ani->GetScene("Idle"), -1},
        {"scene missing", ani->GetScene("nope"), -1},
        {"scene null", ani->GetScene(nullptr), -1},
        {"mscene main", ani->GetMScene("main"), 0},
        {"mscene missing", ani->GetMScene("idle"), -1},
        {"layer glow", idle->FindLayerIndexByName("glow"), 1},
        {"layer missing", idle->FindLayerIndexByName("Glow"), -1},
        {"track late", main->FindTrackIndexByName("late"), 3},
        {"track prefix", main->FindTrackIndexByName("<btn>ok"), 0},
        {"track partial", main->FindTrackIndexByName("<btn>"), -1},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;
    EXPECT_EQ(ani->GetScenePt(-1), nullptr);
    EXPECT_EQ(ani->GetScenePt(2), nullptr);
    EXPECT_EQ(ani->GetMScenePt(2), nullptr);
    // Each index here is the first one past the end: scene 0 has layers 0 and 1, multi-scene 0 has
    // tracks 0 to 3, and multi-scene 1 has no tracks at all.
    EXPECT_EQ(ani->GetLayerPt(0, 2), nullptr);
    EXPECT_EQ(ani->GetTrackPt(0, 4), nullptr);
    EXPECT_EQ(ani->GetTrackPt(1, 0), nullptr);
    EXPECT_STREQ(ani->GetSceneName(1), "hit");
    EXPECT_EQ(ani->GetSceneName(5), nullptr);
    EXPECT_STREQ(ani->GetMSceneName(1), "empty");
    const XRECT* rect = ani->GetLayerPt(0, 0)->GetBoundingRect(0);
    ASSERT_NE(rect, nullptr);
    // The rectangle comes back as it was written, with top still larger than bottom, so code using
    // it can't assume top is the smaller value.
    EXPECT_EQ(rect->left, 10);
    EXPECT_EQ(rect->top, 50);
    EXPECT_EQ(rect->bottom, 20);
    EXPECT_EQ(ani->GetLayerPt(0, 0)->GetBoundingRect(1), nullptr);
    EXPECT_EQ(main->designW, 640.0f);
}

TEST_F(Q7XSprAniTest, PlayTimesAndTrackData)
{
    ASSERT_NE(Load(Standard()), nullptr);
    Q7XSprAni* ani = m_sprite->GetXSprAni();
    EXPECT_EQ(ani->GetScenePlayTime(0), 1000u);
    // A bad index answers 0, the same as a scene without length, so a play time of 0 does not
    // prove that the scene exists.
    EXPECT_EQ(ani->GetScenePlayTime(9), 0u);
    EXPECT_EQ(ani->GetMScenePlayTime(0), 1000u);
    EXPECT_EQ(ani->GetMScenePlayTime(-1), 0u);
    EXPECT_EQ(ani->CalcTrackPlayTime(ani->GetTrackPt(0, 0)), 2000u);  // override
    EXPECT_EQ(ani->CalcTrackPlayTime(ani->GetTrackPt(0, 1)), 500u);   // its scene's
    EXPECT_EQ(ani->CalcTrackPlayTime(ani->GetTrackPt(0, 2)), 0u);     // no scene
    EXPECT_EQ(ani->CalcTrackPlayTime(nullptr), 0u);

    const XTrackData* btn = ani->GetTrackPt(0, 0);
    // The accessor gives a pointer to the scene index, not the index itself. That keeps scene 0, a
    // valid index, apart from a track without a scene, which answers null.
    ASSERT_NE(btn->GetDataAsScene(), nullptr);
    EXPECT_EQ(*btn->GetDataAsScene(), 0);
    EXPECT_EQ(btn->repeatLimit, 3);
    EXPECT_EQ(btn->GetDataAsScript(), nullptr);
    const XTrackData* lay = ani->GetTrackPt(0, 2);
    EXPECT_EQ(lay->kind, 4);
    EXPECT_EQ(lay->GetDataAsScene(), nullptr);
    const XSCRIPT_DATA* script = lay->GetDataAsScript();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->text, "<layout>cols=2");
    // The length counts the whole text including its tag, 8 characters for "<layout>" and 6 for
    // "cols=2", without a terminating null.
    EXPECT_EQ(script->length, 14);
    EXPECT_EQ(script->top, 100);
    EXPECT_EQ(script->right, 200);
    EXPECT_EQ(script->delay, 250u);
    // The lookup by track name gives the very record stored in the track, not a copy, so the
    // pointers compare equal. A track that exists but has no script, such as "fx", answers null
    // just like a missing multi-scene.
    EXPECT_EQ(ani->GetScriptInfo(0, "<layout>"), script);
    EXPECT_EQ(ani->GetScriptInfo(0, "fx"), nullptr);
    EXPECT_EQ(ani->GetScriptInfo(1, "<layout>"), nullptr);
    EXPECT_EQ(ani->GetScriptInfo(7, "<layout>"), nullptr);
}

TEST_F(Q7XSprAniTest, TextTrackAndInterpolation)
{
    // This test writes its own document because the standard one has no text track and no track
    // keys to blend between.
    Q7SprWriter w;
    w.scene("s", 100);
    q7spr::MultiScene& m = w.multiScene("m", 1000);
    q7spr::Track& t = m.track("<text>title");
    t.scene = 0;
    t.hasHeader = true;
    // The values are time, x, y, ease, alpha, rotation and the two scales; the expectations below
    // read them back in those places.
    t.header = q7spr::Key{0, 10, 20, 0, 0.5f, 0, 1, 1};
    t.key(q7spr::Key{100, 20, 40, 0, 1.0f, 90, 2, 2}).key(q7spr::Key{300, 20, 0, 60, 0.0f, 0, 1, 3});
    t.hasText = true;
    t.text.size = 24;
    t.text.rgba[0] = 200;
    t.text.outline = true;
    t.text.outlineWidth = 1.5f;
    t.text.shadowOffset[0] = 0.25f;
    t.text.hAlign = 'C';
    t.text.vAlign = 'M';
    t.text.params = true;
    t.option = "abc";
    t.text2 = "Hello";
    t.font = "font/tovi.ttf";
    ASSERT_NE(Load(w), nullptr);
    const XTrackData* tr = m_sprite->GetXSprAni()->GetTrackPt(0, 0);
    ASSERT_NE(tr, nullptr);
    const XTRACK_TEXT* text = tr->GetDataAsText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->fontSize, 24.0f);
    EXPECT_EQ(text->textColor.r, 200);
    EXPECT_TRUE(text->outline);
    EXPECT_FALSE(text->shadow);
    EXPECT_EQ(text->outlineWidth, 1.5f);
    EXPECT_EQ(text->shadowOffsetX, 0.25f);
    EXPECT_EQ(text->hAlign, 'C');
    EXPECT_EQ(text->vAlign, 'M');
    // The two lengths belong to different strings: 3 is "abc" from the option, and 5 is "Hello"
    // from the second text.
    EXPECT_EQ(text->textLength, 3);
    EXPECT_EQ(text->text2Length, 5);
    EXPECT_TRUE(text->hasParams);
    EXPECT_EQ(tr->font, "font/tovi.ttf");
    // The header is kept apart from the list, so index 1 is the key at 300 and not the one at 100.
    EXPECT_EQ(tr->keys[1].ease, 60);

    // Between two keys each value moves in proportion to the time. At 50, halfway from the header
    // to the key at 100, x is 10 + (20 - 10) / 2 = 15 and alpha is 0.75. At 200, halfway to the
    // key at 300, y falls from 40 to 20, and the ease of 60 does not move that midpoint.
    struct Row { unsigned ms; float x, y, alpha, rot, sx; } rows[] = {
        {0, 10, 20, 0.5f, 0, 1},     // the header is the key at 0
        {50, 15, 30, 0.75f, 45, 1.5f},
        {100, 20, 40, 1.0f, 90, 2},
        {200, 20, 20, 0.5f, 45, 1.5f},
        {300, 20, 0, 0.0f, 0, 1},
        {5000, 20, 0, 0.0f, 0, 1},   // held after the last key
    };
    for (const Row& r : rows) {
        const XInterpolValue v = tr->GetInterpol_Scene(r.ms);
        EXPECT_FLOAT_EQ(v.x, r.x) << r.ms;
        EXPECT_FLOAT_EQ(v.y, r.y) << r.ms;
        EXPECT_FLOAT_EQ(v.alpha, r.alpha) << r.ms;
        EXPECT_FLOAT_EQ(v.rot, r.rot) << r.ms;
        EXPECT_FLOAT_EQ(v.sx, r.sx) << r.ms;
    }
}

TEST_F(Q7XSprAniTest, BoundsAreLinearBetweenTimesAndHeldOutside)
{
    ASSERT_NE(Load(Standard()), nullptr);
    Q7XSprAni* ani = m_sprite->GetXSprAni();
    // The listed areas lie at 100 and 300, so 200 is the midpoint: minimum x goes from 0 to -10
    // and gives -5, maximum x from 10 to 30 gives 20, maximum y from 20 to 40 gives 30.
    struct Row { unsigned ms; bool loop; float minX, maxX, maxY; } rows[] = {
        {0, false, 0, 10, 20},       // before the first time: held
        {100, false, 0, 10, 20},
        {200, false, -5, 20, 30},    // halfway
        {300, false, -10, 30, 40},
        {900, false, -10, 30, 40},   // after the last time: held
        {1200, true, -5, 20, 30},    // looped: 1200 → 200
        {1200, false, -10, 30, 40},  // not looped: held at the end
    };
    for (const Row& r : rows) {
        q7::Vec2 mn, mx;
        ASSERT_TRUE(ani->GetSceneBoundingArea(mn, mx, 0, r.ms, r.loop)) << r.ms;
        EXPECT_FLOAT_EQ(mn.x, r.minX) << r.ms << " loop " << r.loop;
        EXPECT_FLOAT_EQ(mx.x, r.maxX) << r.ms << " loop " << r.loop;
        EXPECT_FLOAT_EQ(mx.y, r.maxY) << r.ms << " loop " << r.loop;
    }
    q7::Vec2 mn, mx;
    // Two scenes exist, so index 2 is the first bad one. The result must be checked before the
    // corners are used.
    EXPECT_FALSE(ani->GetSceneBoundingArea(mn, mx, 2, 0, false));
    EXPECT_FALSE(ani->GetMSceneBoundingArea(mn, mx, -1, 0, false));
    // Without listed bounds the cells' union is the area.
    ASSERT_TRUE(ani->GetSceneBoundingArea(mn, mx, 1, 0, false));
    // Scene "hit" has a single cell from (0, 0) to (8, 8), so the union's right edge is 8.
    EXPECT_FLOAT_EQ(mx.x, 8);
    ASSERT_TRUE(ani->GetMSceneBoundingArea(mn, mx, 0, 500, false));
    // The multi-scene lists one area, at time 0, and it is held for the later time 500.
    EXPECT_FLOAT_EQ(mx.y, 100);
}

TEST_F(Q7XSprAniTest, SoundWindowsReturnEachEventOnce)
{
    ASSERT_NE(Load(Standard()), nullptr);
    Q7XSprAni* ani = m_sprite->GetXSprAni();
    // Sounds at 0 (btn), 200 (btn), 900 (btn), 500 (fx: start 400 + 100). Play time 1000.
    struct Row { const char* name; unsigned prev, cur; bool wrap; std::vector<std::string> want; } rows[] = {
        {"start excludes prev", 0, 200, false, {"sfx/a.ogg"}},
        {"window (200, 500]", 200, 500, false, {"sfx/c.ogg"}},
        {"no movement", 500, 500, false, {}},
        {"backwards", 600, 100, false, {}},
        {"everything after 0", 0, 1000, false, {"sfx/a.ogg", "sfx/b.ogg", "sfx/c.ogg"}},
        {"no wrap past end", 950, 1100, false, {}},
        {"wrap crosses end", 950, 1250, true, {"sfx/zero.ogg", "sfx/a.ogg"}},
        {"wrap second lap", 1150, 1550, true, {"sfx/a.ogg", "sfx/c.ogg"}},
        {"wrap full cycle", 100, 1100, true, {"sfx/zero.ogg", "sfx/a.ogg", "sfx/b.ogg", "sfx/c.ogg"}},
        {"wrap many cycles", 100, 5100, true, {"sfx/zero.ogg", "sfx/a.ogg", "sfx/b.ogg", "sfx/c.ogg"}},
    };
    for (const Row& r : rows) {
        std::vector<std::string> got;
        // The record carries the progress of the query from call to call, so each row needs a new
        // one; a used record would continue the previous row's search.
        XQUERYMSCENE_SOUND rec;
        // The guard ends the loop if the query keeps answering true, so such an error shows up as
        // a wrong list instead of a hang.
        int guard = 0;
        while (ani->QueryMSceneSound(rec, 0, r.prev, r.cur, r.wrap) && ++guard < 50) {
            got.push_back(rec.file);
            EXPECT_EQ(rec.track, rec.file == "sfx/c.ogg" ? 1 : 0) << r.name;
        }
        EXPECT_EQ(got, r.want) << r.name;
    }
    XQUERYMSCENE_SOUND rec;
    EXPECT_FALSE(ani->QueryMSceneSound(rec, 5, 0, 100, false));
    // Wrapping is asked for while the play time is 0, so there is no cycle to reduce the times by;
    // the answer has to be false.
    EXPECT_FALSE(ani->QueryMSceneSound(rec, 1, 0, 100, true));  // no tracks, no play time
}

TEST_F(Q7XSprAniTest, ScriptEventsCarryTextsAndArea)
{
    ASSERT_NE(Load(Standard()), nullptr);
    Q7XSprAni* ani = m_sprite->GetXSprAni();
    XQUERYMSCENE_SCRIPT rec;
    ASSERT_TRUE(ani->QueryMSceneScript(rec, 0, 400, 450, false));  // fx event at 400 + 50
    EXPECT_EQ(rec.track, 1);
    EXPECT_EQ(rec.time, 450u);
    EXPECT_EQ(rec.texts, (std::vector<std::string>{"FRONT_EFFECT", "x"}));
    // The four numbers are copied out as raw bytes, which needs rec.area to be laid out as four
    // ints in the order they were written.
    int area[4];
    std::memcpy(area, rec.area, sizeof area);
    EXPECT_EQ(area[0], 1);
    EXPECT_EQ(area[1], 9);
    EXPECT_EQ(area[3], 3);
    // The same record goes on after the event it has already given and finds nothing more.
    EXPECT_FALSE(ani->QueryMSceneScript(rec, 0, 400, 450, false));
    // A new record rules out leftover progress as the reason for the empty answer: the event lies
    // at 450, and the window starts just after that.
    XQUERYMSCENE_SCRIPT fresh;
    EXPECT_FALSE(ani->QueryMSceneScript(fresh, 0, 450, 999, false));
}

TEST_F(Q7XSprAniTest, AllSoundsInFileOrder)
{
    ASSERT_NE(Load(Standard()), nullptr);
    std::vector<std::string> got;
    XQUERYMSCENE_SOUND rec;
    while (m_sprite->GetXSprAni()->QueryAllSound(rec) && got.size() < 20) got.push_back(rec.file);
    EXPECT_EQ(got, (std::vector<std::string>{"sfx/zero.ogg", "sfx/a.ogg", "sfx/b.ogg", "sfx/c.ogg"}));
}

TEST_F(Q7XSprAniTest, SpriteIsSharedPerPathAndLeavesTheCacheWithItsLastReference)
{
    // The cache is shared by the whole process, so counts are compared with this starting value
    // instead of with zero.
    const int before = Q7Sprite::GetCachedCountForTest();
    ASSERT_NE(Load(Standard()), nullptr);
    const std::string path = m_dir + "/a.q7spr";
    Q7Sprite* again = Q7Sprite::Sprite(path.c_str());
    EXPECT_EQ(again, m_sprite);
    // One reference is the fixture's from Load and one is from the second fetch; together they
    // still make a single cache entry.
    EXPECT_EQ(m_sprite->GetRefCount(), 2);
    again->Release();
    EXPECT_EQ(Q7Sprite::GetCachedCountForTest(), before + 1);
    m_sprite->Release();
    // The last reference is gone, so the pointer must be cleared or TearDown would release a
    // destroyed object.
    m_sprite = nullptr;
    EXPECT_EQ(Q7Sprite::GetCachedCountForTest(), before);
    // Dropping by name (any case) makes the next fetch read the file again.
    Q7Sprite* first = Q7Sprite::Sprite(path.c_str());
    std::string upper = path;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(Q7Sprite::DropFromCache(upper.c_str()));
    // The first drop removed the entry, so the second finds none. The sprite itself lives on
    // through the reference in "first".
    EXPECT_FALSE(Q7Sprite::DropFromCache(upper.c_str()));
    Q7Sprite* second = Q7Sprite::Sprite(path.c_str());
    // "first" is still alive here, so its address can't have been reused and differing pointers do
    // prove a new object.
    EXPECT_NE(second, first);
    first->Release();  // the dropped object goes without touching the new entry
    EXPECT_EQ(Q7Sprite::GetCachedCountForTest(), before + 1);
    second->Release();
    EXPECT_EQ(Q7Sprite::GetCachedCountForTest(), before);
    EXPECT_EQ(Q7Sprite::Sprite((m_dir + "/missing.q7spr").c_str()), nullptr);
    EXPECT_EQ(Q7Sprite::Sprite(nullptr), nullptr);
    EXPECT_EQ(Q7Sprite::Sprite(""), nullptr);
}

TEST_F(Q7XSprAniTest, WorkerThreadsShareOneResource)
{
    // The fixture's reference keeps the sprite cached while the workers run, so each fetch must
    // give this same object however the threads interleave.
    ASSERT_NE(Load(Standard()), nullptr);
    const std::string path = m_dir + "/a.q7spr";
    // Each worker counts in its own element, so the threads share no counter and need no lock; the
    // totals are read after the join.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        // The worker number is captured by value because the loop changes w while threads are
        // already running.
        workers.emplace_back([&, w] {
            for (int i = 0; i < 50; ++i) {
                Q7Sprite* s = Q7Sprite::Sprite(path.c_str());
                if (s != m_sprite) ++mismatches[w];
                if (s) s->Release();
            }
        });
    }
    for (std::thread& t : workers) t.join();
    EXPECT_EQ(mismatches, (std::vector<int>{0, 0, 0, 0}));
    // The 200 fetches were each matched by a release, which leaves just the fixture's reference. A
    // count updated without synchronisation could end at another number.
    EXPECT_EQ(m_sprite->GetRefCount(), 1);
}

TEST_F(Q7XSprAniTest, SheetsRenderThroughTheListenerAndCount)
{
    struct Listener : Q7TextureListener {
        int calls = 0;
        unsigned int texture = 0;
        void bindTexture(bool, unsigned int tex, unsigned int) override { ++calls; texture = tex; }
    } listener;
    Q7SprWriter w;
    w.sheet(32, 16, 1, 2);
    ASSERT_NE(Load(w), nullptr);
    EXPECT_EQ(m_sprite->GetXSprAni(), nullptr);  // no scenes: no animation object
    Q7Sheet* sheet = m_sprite->GetSheetBySprNo(0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(m_sprite->GetSheetBySprNo(1), nullptr);
    EXPECT_EQ(m_sprite->GetSheetBySprNo(-1), nullptr);
    EXPECT_EQ(sheet->GetWidth(), 32);
    EXPECT_EQ(sheet->GetOffsetY(), 2.0f);
    // The sprite is handed the address of a local object and outlives it, since TearDown releases
    // the sprite later. The listener is therefore taken off again before the test ends.
    m_sprite->SetQ7TextureListener(&listener);
    const q7::Vec2 quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    m_sprite->PushClipper(quad);
    sheet->RenderSheet(q7::Mat3::Translation(5, 6), Q7ColorB(1, 2, 3, 4), Q7SheetEffect());
    m_sprite->PopClipper();
    m_sprite->PopClipper();  // extra pop is harmless
    m_sprite->SetQ7TextureListener(nullptr);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.texture, sheet->GetTexture());
    EXPECT_NE(listener.texture, 0u);
    EXPECT_EQ(q7drawCalls(), 1u);
    // One sheet is one quad, so it counts as a single call with four vertices.
    EXPECT_EQ(q7drawVerts(), 4u);
    const std::vector<Q7DrawRecord> log = Q7Sprite::GetDrawLogForTest();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].sheet, 0);
    // The record keeps the clipper depth at the moment of drawing, 1, while the depth after both
    // pops is 0 and not -1.
    EXPECT_EQ(log[0].clipperDepth, 1);
    EXPECT_EQ(log[0].color, Q7ColorB(1, 2, 3, 4));
    EXPECT_EQ(m_sprite->GetClipperDepth(), 0);
}

namespace {
// The drawing callbacks are plain function pointers and can't capture anything, so what they
// record has to live outside the test. Each test clears the lists it uses.
std::vector<XDRAWINGCELLDESC> g_cells;
bool g_refuseCell1 = false;
// Stores a copy of each cell offered for drawing. Returning false keeps that cell from being
// drawn, which happens for cell 1 while the switch is on.
bool recordCell(XDRAWINGCELLDESC* d)
{
    g_cells.push_back(*d);
    return !(g_refuseCell1 && d->cell == 1);
}
std::vector<XDRAWINGSCENEDESC> g_scenes;
// Records the descriptor before changing it, so g_scenes shows what the renderer proposed. The
// renderer reads the descriptor again afterwards, and a scene of -1 makes it draw nothing for that
// track.
bool replaceFx(XDRAWINGSCENEDESC* d)
{
    g_scenes.push_back(*d);
    if (d->track == 3) d->scene = -1;  // suppress "late"
    return true;
}
}  // namespace

TEST_F(Q7XSprAniTest, SceneDrawingCallsTheCellCallbackAndAppliesLayerOverrides)
{
    ASSERT_NE(Load(Standard()), nullptr);
    Q7XSprAni* ani = m_sprite->GetXSprAni();
    g_cells.clear();
    g_refuseCell1 = true;
    // The setter answers the callback it replaces, null at first and recordCell further down, so a
    // caller can put the earlier one back.
    EXPECT_EQ(ani->SetDrawingCellCallBack(recordCell), nullptr);
    ani->DrawScene(q7::Mat3(), 0, 0, false, Q7ColorB(), Q7SheetEffect());
    // The callback sees all three cells although one is refused, because it runs before the
    // decision to draw.
    EXPECT_EQ(g_cells.size(), 3u);
    EXPECT_EQ(g_cells[1].ox, 4.0f);
    EXPECT_EQ(g_cells[1].ey, 8.0f);
    EXPECT_EQ(g_cells[1].layer, 1);
    EXPECT_EQ(q7drawCalls(), 2u);  // cell 1 refused
    EXPECT_EQ(q7drawVerts(), 8u);
    std::vector<Q7DrawRecord> log = Q7Sprite::GetDrawLogForTest();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].sheet, 0);   // layer "base" first key frame
    EXPECT_EQ(log[1].sheet, -1);  // no layer, no sheet
    EXPECT_EQ(ani->SetDrawingCellCallBack(nullptr), recordCell);
    // The switch is global and would otherwise still refuse cell 1 in a later test that installs
    // the callback.
    g_refuseCell1 = false;

    // The table is indexed by scene and then layer, and the caller owns it: it must stay alive
    // while it is set and be deleted after it has been taken off.
    XOverrideTable* table = ani->AllocOverrideLayerInfo();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->Get(0, 1), nullptr);
    EXPECT_EQ(table->Get(0, 2), nullptr);
    EXPECT_EQ(table->Get(1, 0), nullptr);  // scene "hit" has no layers
    // The flags decide which fields of an entry count. Here both colour and frame apply, and frame
    // 1 replaces the key's frame 0, so cell 0 draws sheet 1.
    table->Get(0, 0)->flags = XOVERRIDE_COLOR | XOVERRIDE_FRAME;
    table->Get(0, 0)->color = Q7ColorB(255, 0, 255, 128);
    table->Get(0, 0)->frame = 1;
    table->Get(0, 1)->flags = XOVERRIDE_HIDE;
    ani->SetOverrideLayerInfo(table);
    Q7Sprite::ClearDrawLogForTest();
    ani->DrawScene(q7::Mat3(), 0, 0, false, Q7ColorB(255, 255, 255, 255), Q7SheetEffect());
    ani->SetOverrideLayerInfo(nullptr);
    log = Q7Sprite::GetDrawLogForTest();
    ASSERT_EQ(log.size(), 2u);  // layer "glow" hidden
    EXPECT_EQ(log[0].sheet, 1);
    EXPECT_EQ(log[0].color, Q7ColorB(255, 0, 255, 128));
    // Hiding "glow" removes cell 1, so the second record is cell 2, which belongs to no layer and
    // can't be overridden here.
    EXPECT_EQ(log[1].cell, 2);
    delete table;
    ani->DrawScene(q7::Mat3(), 7, 0, false, Q7ColorB(), Q7SheetEffect());  // bad index: nothing
    // The log was not cleared before the bad index, so the count staying at 2 shows that nothing
    // was added.
    EXPECT_EQ(Q7Sprite::GetDrawLogForTest().size(), 2u);
}

TEST_F(Q7XSprAniTest, MultiSceneDrawsActiveTracksWithinScopeAndOverrides)
{
    ASSERT_NE(Load(Standard()), nullptr);
    Q7XSprAni* ani = m_sprite->GetXSprAni();
    // Draws one moment of the multi-scene and answers the track number of each record, so a track
    // appears once per drawn cell. The log is cleared first but left filled afterwards, which lets
    // a caller look at the colours.
    auto tracksDrawn = [&](unsigned ms, bool wrap) {
        Q7Sprite::ClearDrawLogForTest();
        ani->DrawMultiScene(q7::Mat3(), 0, ms, wrap, Q7ColorB(), Q7SheetEffect());
        std::vector<int> tracks;
        for (const Q7DrawRecord& r : Q7Sprite::GetDrawLogForTest()) tracks.push_back(r.track);
        return tracks;
    };
    // btn (scene idle: 3 cells) from 0; fx (hit: 1 cell) from 400 for 500; late (hit) from 600.
    EXPECT_EQ(tracksDrawn(100, false), (std::vector<int>{0, 0, 0}));
    // At 700 "fx" (400 to 900) and "late" (from 600) are both running. The layout track, number 2,
    // has no scene and leaves no record.
    EXPECT_EQ(tracksDrawn(700, false), (std::vector<int>{0, 0, 0, 1, 3}));
    EXPECT_EQ(tracksDrawn(1700, true), (std::vector<int>{0, 0, 0, 1, 3}));  // wraps to 700

    // Both ends of the scope are included, and -1 leaves an end open. The range 1 to 2 shows "fx"
    // alone because track 2 draws nothing, and -1 to 0 still includes track 0.
    ani->SetDrawingTrackScope(1, 2);
    EXPECT_EQ(tracksDrawn(700, false), (std::vector<int>{1}));
    ani->SetDrawingTrackScope(-1, 0);
    EXPECT_EQ(tracksDrawn(700, false), (std::vector<int>{0, 0, 0}));
    ani->SetDrawingTrackScope(-1, -1);

    g_scenes.clear();
    ani->SetDrawingSceneCallBack(replaceFx);
    EXPECT_EQ(tracksDrawn(700, false), (std::vector<int>{0, 0, 0, 1}));
    ani->SetDrawingSceneCallBack(nullptr);
    // The callback ran for the three tracks that had a scene to draw, including "late", which it
    // then suppressed.
    ASSERT_EQ(g_scenes.size(), 3u);
    EXPECT_EQ(g_scenes[1].scene, 1);
    EXPECT_EQ(g_scenes[1].ms, 300u);  // fx local time 700 − 400

    XOverrideTable* table = ani->AllocOverrideTrackInfo();
    table->Get(0, 0)->flags = XOVERRIDE_HIDE;
    table->Get(0, 1)->flags = XOVERRIDE_COLOR;
    table->Get(0, 1)->color = Q7ColorB(0, 255, 0, 255);
    ani->SetOverrideTrackInfo(table);
    ani->SetOverlayColor(Q7ColorB(255, 255, 255, 128));
    EXPECT_EQ(tracksDrawn(700, false), (std::vector<int>{1, 3}));
    const std::vector<Q7DrawRecord> log = Q7Sprite::GetDrawLogForTest();
    // The overlay multiplies the track's colour channel by channel: green keeps 0, 255, 0, and the
    // alpha of 255 becomes 128. The track without an override gets the overlay's values as they
    // are.
    EXPECT_EQ(log[0].color, Q7ColorB(0, 255, 0, 128));
    EXPECT_EQ(log[1].color, Q7ColorB(255, 255, 255, 128));
    // The table is taken off before it is deleted, as the animation keeps using the pointer it was
    // lent.
    ani->SetOverrideTrackInfo(nullptr);
    ani->SetOverlayColor(Q7ColorB());
    delete table;
}

// A track's authored override is its look from the start: drawn without a lent table the authored colour
// tints it and the authored hide hides it; a lent table (initialised from the file) decides instead.
TEST_F(Q7XSprAniTest, AnAuthoredTrackOverrideIsInEffectWithoutALentTable)
{
    Q7SprWriter w;
    w.sheet(8, 8);
    // The scene has no length, yet its cell is drawn at time 0. The cell names sheet 0 directly
    // and no layer, so any tint seen comes from the track.
    w.scene("box", 0).cell(0, 0, 8, 8, -1, 0);
    q7spr::MultiScene& main = w.multiScene("main", 1000);
    q7spr::Track& tinted = main.track("tcv");
    tinted.scene = 0;
    tinted.hasOverride = true;
    tinted.overrideFlags = XOVERRIDE_COLOR;
    const unsigned char green[4] = {0, 255, 0, 255};
    std::memcpy(tinted.overrideRgba, green, sizeof green);
    q7spr::Track& hidden = main.track("hidden");
    hidden.scene = 0;
    hidden.hasOverride = true;
    hidden.overrideFlags = XOVERRIDE_HIDE;
    // A track without an override serves as the control: it must keep the white passed to the draw
    // call.
    main.track("plain").scene = 0;
    ASSERT_NE(Load(w), nullptr);
    Q7XSprAni* ani = m_sprite->GetXSprAni();

    Q7Sprite::ClearDrawLogForTest();
    ani->DrawMultiScene(q7::Mat3(), 0, 0, false, Q7ColorB(255, 255, 255, 255), Q7SheetEffect());
    std::vector<Q7DrawRecord> log = Q7Sprite::GetDrawLogForTest();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].track, 0);
    EXPECT_EQ(log[0].color, Q7ColorB(0, 255, 0, 255));
    EXPECT_EQ(log[1].track, 2);
    EXPECT_EQ(log[1].color, Q7ColorB(255, 255, 255, 255));

    XOverrideTable* table = ani->AllocOverrideTrackInfo();
    // The new table starts with the file's values, so a caller can change one field and keep the
    // rest. Below, the first track's colour flag is still set although only the colour is written.
    EXPECT_EQ(table->Get(0, 0)->color, Q7ColorB(0, 255, 0, 255));
    table->Get(0, 0)->color = Q7ColorB(255, 0, 0, 255);
    // Clearing the flags shows the track hidden by the file, which raises the record count from
    // two to three.
    table->Get(0, 1)->flags = 0;
    ani->SetOverrideTrackInfo(table);
    Q7Sprite::ClearDrawLogForTest();
    ani->DrawMultiScene(q7::Mat3(), 0, 0, false, Q7ColorB(255, 255, 255, 255), Q7SheetEffect());
    ani->SetOverrideTrackInfo(nullptr);
    delete table;
    log = Q7Sprite::GetDrawLogForTest();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].color, Q7ColorB(255, 0, 0, 255));
    EXPECT_EQ(log[1].track, 1);
}

TEST_F(Q7XSprAniTest, MalformedDocumentsAnswerNull)
{
    // Each text has to be refused as a whole, with a null sprite instead of a partly filled one.
    // The rows cover broken syntax, wrong types, negative numbers, indexes past the end, times
    // that run backwards (5, then 1) and labels that are too long or not printable ASCII. The
    // "binary" row passes its length, 15, because the text would otherwise stop at the null after
    // 13 characters and be a well-formed document.
    struct Row { const char* name; std::string text; } rows[] = {
        {"empty", ""},
        {"truncated", Standard().json().substr(0, 200)},
        {"not an object", "[1,2,3]"},
        {"sheets not array", "{\"sheets\":{}}"},
        {"negative sheet", "{\"sheets\":[{\"w\":-1,\"h\":2}]}"},
        {"name not string", "{\"scenes\":[{\"name\":5}]}"},
        {"negative time", "{\"scenes\":[{\"name\":\"a\",\"playTime\":-5}]}"},
        {"track scene out of range", "{\"scenes\":[],\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"scene\":0}]}]}"},
        {"cell layer out of range", "{\"scenes\":[{\"name\":\"a\",\"cells\":[{\"layer\":1}]}]}"},
        {"cell sheet out of range", "{\"scenes\":[{\"name\":\"a\",\"cells\":[{\"sheet\":0}]}]}"},
        {"bounds out of order", "{\"scenes\":[{\"bounds\":[{\"t\":5,\"min\":[0,0],\"max\":[1,1]},{\"t\":1}]}]}"},
        {"bound pair short", "{\"scenes\":[{\"bounds\":[{\"t\":5,\"min\":[0],\"max\":[1,1]}]}]}"},
        {"keys not objects", "{\"multiScenes\":[{\"tracks\":[{\"keys\":[1]}]}]}"},
        {"binary", std::string("{\"sheets\":[]}\0\x01", 15)},
        {"override flags", "{\"multiScenes\":[{\"tracks\":[{\"override\":{\"flags\":999}}]}]}"},
        {"sheet label not a string", "{\"sheets\":[{\"w\":4,\"h\":4,\"label\":7}]}"},
        {"sheet label too long", "{\"sheets\":[{\"w\":4,\"h\":4,\"label\":\"12345678901234567\"}]}"},
        {"sheet label not printable", "{\"sheets\":[{\"w\":4,\"h\":4,\"label\":\"a\\nb\"}]}"},
        {"sheet label not ASCII", "{\"sheets\":[{\"w\":4,\"h\":4,\"label\":\"\u00e9\"}]}"},
    };
    for (const Row& r : rows) {
        // The rows reuse one path, which also shows that a failed load leaves nothing behind to
        // answer for the next one.
        const std::string path = m_dir + "/bad.q7spr";
        ASSERT_TRUE(Q7SprWriter::writeText(path, r.text));
        Q7Sprite* s = Q7Sprite::Sprite(path.c_str());
        EXPECT_EQ(s, nullptr) << r.name;
        // If a row is wrongly accepted, the release takes it out of the cache so that the
        // following rows still read their own text.
        if (s) s->Release();
    }
    // A byte-order mark is accepted.
    const std::string path = m_dir + "/bom.q7spr";
    ASSERT_TRUE(Q7SprWriter::writeText(path, "\xEF\xBB\xBF" + Standard().json()));
    Q7Sprite* s = Q7Sprite::Sprite(path.c_str());
    ASSERT_NE(s, nullptr);
    s->Release();
}

}  // namespace
