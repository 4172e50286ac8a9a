// @file Fuzzes ".q7spr" animation files: the sprite resource reads the document and builds its animation, which is
// then queried and drawn the way a sprite node plays it, into a picture (sheets with their labels).
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/Picture.h"
#include "host/engine/PictureList.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7Sprite.h"
#include "host/render/Q7XSprAni.h"
#include "tests/support/Q7SprWriter.h"

namespace {

/// Every event of a window is reported once: more answers than the multi-scene has events is a runaway query.
size_t SoundCount(const XMSceneData& mscene) {
    // The sum covers the whole multi-scene whatever the window, so it is an upper limit for one
    // window's answers and not the exact number expected.
    size_t count = 0;
    for (const XTrackData& track : mscene.tracks) count += track.sounds.size();
    return count;
}

// Kept apart from SoundCount because the two queries are checked separately, each against its own
// kind of event.
size_t ScriptCount(const XMSceneData& mscene) {
    size_t count = 0;
    for (const XTrackData& track : mscene.tracks) count += track.events.size();
    return count;
}

/// A sprite node's use of the animation: lookups, bounds, event windows, overrides and draws.
void Play(Q7XSprAni& ani) {
    // Takes in both sides of a length of 1000 (999 and 1000) and the largest signed and unsigned
    // 32-bit values, where adding to a time or converting it to int could overflow or turn
    // negative.
    const unsigned int times[] = {0, 1, 250, 999, 1000, 65535, 0x7FFFFFFFu, 0xFFFFFFFFu};
    for (int scene = 0; scene < ani.GetSceneCount(); ++scene) {
        ani.GetScene(ani.GetSceneName(scene));
        q7::Vec2 min, max;
        for (unsigned int ms : times) {
            ani.GetSceneBoundingArea(min, max, scene, ms, true);
            ani.GetSceneBoundingArea(min, max, scene, ms, false);
        }
        // The null test stands in the loop condition, so a scene without data gets no layer pass
        // but is still drawn below.
        const XSceneData* data = ani.GetScenePt(scene);
        for (int layer = 0; data && layer < data->GetLayerCount(); ++layer) {
            const XLayerData* pt = ani.GetLayerPt(scene, layer);
            if (pt) pt->GetBoundingRect(0);
        }
        ani.DrawScene(q7::Mat3(), scene, 500, true, Q7ColorB(255, 255, 255, 255), Q7SheetEffect());
        ani.DrawScene(q7::Mat3(), scene, 0xFFFFFFFFu, false, Q7ColorB(255, 255, 255, 128), Q7SheetEffect());
    }
    for (int mscene = 0; mscene < ani.GetMSceneCount(); ++mscene) {
        const XMSceneData* data = ani.GetMScenePt(mscene);
        if (!data) continue;
        ani.GetMScene(ani.GetMSceneName(mscene));
        q7::Vec2 min, max;
        for (unsigned int ms : times) ani.GetMSceneBoundingArea(min, max, mscene, ms, true);
        for (int track = 0; track < data->GetTrackCount(); ++track) {
            const XTrackData* pt = ani.GetTrackPt(mscene, track);
            if (!pt) continue;
            ani.CalcTrackPlayTime(pt);
            for (unsigned int ms : times) pt->GetInterpol_Scene(ms);
            ani.GetScriptInfo(mscene, pt->name.c_str());
        }
        // {900, 100, true} has prev above cur and so runs over the end; {0, 5000000, true} is far
        // longer than a multi-scene of 1000; {250, 251, true} is a single step; the first spans
        // the whole unsigned range without wrapping.
        const struct {
            unsigned int prev, cur;
            bool wrap;
        } windows[] = {{0, 0xFFFFFFFFu, false}, {900, 100, true}, {0, 5000000, true}, {250, 251, true}};
        for (const auto& window : windows) {
            // Made anew for each window but kept across the calls of the loop. The other arguments
            // do not change between calls, so progress can only be kept in this struct or in the
            // animation; declaring it inside the loop would lose what it carries.
            XQUERYMSCENE_SOUND sound;
            size_t sounds = 0;
            while (ani.QueryMSceneSound(sound, mscene, window.prev, window.cur, window.wrap)) {
                // The count rises before the comparison, so the answer at hand is included. The
                // standard file gives "main" three sounds on one track and one on another, so a
                // fifth answer in one window fails.
                fuzzsupport::Expect(++sounds <= SoundCount(*data), "a sound window answers each event once");
            }
            XQUERYMSCENE_SCRIPT script;
            size_t scripts = 0;
            while (ani.QueryMSceneScript(script, mscene, window.prev, window.cur, window.wrap)) {
                fuzzsupport::Expect(++scripts <= ScriptCount(*data), "a script window answers each event once");
            }
        }
        for (unsigned int ms : {0u, 300u, 123456u}) {
            ani.DrawMultiScene(q7::Mat3(), mscene, ms, true, Q7ColorB(255, 255, 255, 255), Q7SheetEffect());
        }
    }
    size_t all = 0;
    size_t total = 0;
    // QueryAllSound takes no multi-scene index, so its limit is the sum over all of them: 4 + 0
    // for the standard file.
    for (int mscene = 0; mscene < ani.GetMSceneCount(); ++mscene) total += SoundCount(*ani.GetMScenePt(mscene));
    XQUERYMSCENE_SOUND sound;
    while (ani.QueryAllSound(sound)) fuzzsupport::Expect(++all <= total, "every sound of the file is answered once");

    // The animation allocates both tables, but this function deletes them once they are detached.
    XOverrideTable* layers = ani.AllocOverrideLayerInfo();
    XOverrideTable* tracks = ani.AllocOverrideTrackInfo();
    ani.SetOverrideLayerInfo(layers);
    ani.SetOverrideTrackInfo(tracks);
    for (int mscene = 0; mscene < ani.GetMSceneCount(); ++mscene) {
        ani.DrawMultiScene(q7::Mat3(), mscene, 10, false, Q7ColorB(255, 255, 255, 255), Q7SheetEffect());
    }
    // Detach before the deletes, or the animation would be left holding pointers to freed tables.
    ani.SetOverrideLayerInfo(nullptr);
    ani.SetOverrideTrackInfo(nullptr);
    delete layers;
    delete tracks;
}

/// The standard file of the animation tests: two sheets, two scenes, a multi-scene with four tracks.
Q7SprWriter Standard() {
    Q7SprWriter w;
    w.sheet(32, 16, 1, 2).sheet(8, 8);
    // Finish with each returned reference before adding its next sibling, as is done here for
    // scenes and tracks: an addition may move the elements that earlier references point to.
    q7spr::Scene& idle = w.scene("idle", 1000);
    idle.layer("base").keys.push_back(q7spr::Key{0, 0, 0, 0, 1, 0, 1, 1, 0});
    idle.layer("glow").keys.push_back(q7spr::Key{500, 4, 4, 70, 0.5f, 90, 2, 2, 1});
    idle.cell(0, 0, 32, 16, 0).cell(4, 4, 8, 8, 1, 1).cell(-2, -2, 4, 4);
    // With bounds at 100 and 300, the times in Play fall before the first (0, 1), between the two
    // (250) and after the last (999).
    idle.bound(100, {0, 0}, {10, 20}).bound(300, {-10, 0}, {30, 40});
    w.scene("hit", 500).cell(0, 0, 8, 8, -1, 1);
    q7spr::MultiScene& main = w.multiScene("main", 1000);
    main.design[0] = 640;
    main.design[1] = 360;
    main.bound(0, {0, 0}, {100, 100});
    q7spr::Track& btn = main.track("<btn>ok");
    btn.scene = 0;
    // Twice the 1000 given to both its scene and its multi-scene, so the track outlasts them.
    btn.playTime = 2000;
    btn.repeatLimit = 3;
    btn.sound(0, "sfx/zero.ogg").sound(200, "sfx/a.ogg").sound(900, "sfx/b.ogg");
    btn.hasOverride = true;
    btn.overrideFlags = 8 | 16;
    btn.overrideFrame = 1;
    q7spr::Track& fx = main.track("fx");
    fx.scene = 1;
    fx.start = 400;
    fx.key(q7spr::Key{100, 5, 5, -70, 0.2f, 45, 1, 1, -1});
    fx.sound(100, "sfx/c.ogg");
    fx.event(50, {"FRONT_EFFECT", "x"});
    q7spr::Track& lay = main.track("<layout>", 4);
    lay.setScript("<layout>cols=2", 0, 100, 200, 0, 250);
    q7spr::Track& text = main.track("<text>title");
    text.hasText = true;
    text.text.outline = true;
    text.option = "TITLE";
    text.font = "font/a.ttf";
    // No tracks and no events: both event limits are 0 here, so even one answer from a window
    // query fails.
    w.multiScene("empty", 0);
    return w;
}

std::string Path() { return fuzzsupport::TempDir() + "/a.q7spr"; }

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(Standard().json());
    Q7SprWriter sheetsOnly;
    sheetsOnly.sheet(4, 4);
    seeds.push_back(sheetsOnly.json());
    seeds.push_back("\xEF\xBB\xBF" + Standard().json());  // with a byte-order mark
    // Digits drawn as their labels, one scaled up.
    Q7SprWriter digits;
    digits.sheet(12, 22, 0, 0, "7").sheet(12, 22, 0, 0, "1,0").sheet(4, 4, 0, 0, "");
    // The 0 leaves any code that wraps time by the scene's length with nothing to divide by.
    digits.scene("num", 0).cell(0, 0, 12, 22, -1, 0).cell(14, 0, 26, 22, -1, 1).cell(30, 0, 60, 60, -1, 2);
    q7spr::Track& big = digits.multiScene("n", 100).track("<scene>n");
    big.scene = 0;
    big.key(q7spr::Key{0, 3, 3, 0, 1, 0, 3, 3, -1});
    seeds.push_back(digits.json());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Path();
    if (!fuzzsupport::WriteFile(path, data, size)) return 0;
    Q7Sprite* sprite = Q7Sprite::Sprite(path.c_str());
    // Input the sprite rejects ends here; nothing has been drawn yet, so the resets at the end can
    // be skipped.
    if (!sprite) return 0;
    for (int i = 0; i < sprite->GetSheetCount(); ++i) sprite->GetSheetBySprNo(i);
    if (Q7XSprAni* ani = sprite->GetXSprAni()) {
        gfx::PictureList drawn;
        {
            // The inner block ends the target's life before the list is drawn, so nothing is still
            // recording into the list while it is read.
            const gfx::PictureList::Target target(&drawn);
            Play(*ani);
        }
        gfx::picture::draw(drawn, 96, 64);
    }
    // The animation was obtained from the sprite, so the release comes after its last use.
    sprite->Release();
    // The fuzzer runs many inputs in one process; this log and the draw counters are cleared so
    // that they do not carry over from one input to the next.
    Q7Sprite::ClearDrawLogForTest();
    q7drawCallsVertsClear();
    return 0;
}
