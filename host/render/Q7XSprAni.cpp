// @file The renderer library's animation data of a ".q7spr" file: scenes, multi-scenes, tracks, events, drawing.
#include "host/render/Q7XSprAni.h"

#include "host/render/Q7Json.h"
#include "host/render/Q7Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Upper limit for times read from a document. Two such times add up to at most 4294967294, which
// still fits an unsigned int, so start plus event time cannot wrap.
const unsigned int kMaxTime = 0x7FFFFFFFu;

/// Reads one document with type checks: a present key of the wrong type fails the parse.
struct Reader {
    // Sticky: a failed read clears it and nothing sets it again, so the one test at the end of
    // CreateFromJson covers the whole document. Until then the readers hand back defaults and the
    // loops stop at their next test.
    bool ok = true;

    const cJSON* item(const cJSON* obj, const char* key, int type) {
        const cJSON* it = Q7JSON_GetObjectItem(obj, key);
        // A missing key and an item of type 2 both read as absent, so the caller uses its default
        // and `ok` stays set. A present item of another unexpected type is an error.
        if (!it || Q7JSON_GetType(it) == 2) return nullptr;
        if (Q7JSON_GetType(it) != type) {
            ok = false;
            return nullptr;
        }
        return it;
    }
    double number(const cJSON* obj, const char* key, double def) {
        const cJSON* it = item(obj, key, 3);
        if (!it) return def;
        const double v = Q7JSON_GetDouble(it);
        // An infinity or NaN is refused here because the range tests and casts of the callers rely
        // on a finite value; a NaN would pass every < and > test.
        if (!std::isfinite(v)) {
            ok = false;
            return def;
        }
        return v;
    }
    float real(const cJSON* obj, const char* key, float def) { return static_cast<float>(number(obj, key, def)); }
    int integer(const cJSON* obj, const char* key, int def) {
        const double v = number(obj, key, def);
        // The range is tested while the value is still a double, since casting one that does not
        // fit an int is undefined. The cast drops the fraction: 3.7 reads as 3 and -3.7 as -3.
        if (v < -2147483648.0 || v > 2147483647.0) {
            ok = false;
            return def;
        }
        return static_cast<int>(v);
    }
    unsigned int time(const cJSON* obj, const char* key) {
        const double v = number(obj, key, 0);
        // Negative times are refused before the cast to unsigned. A missing key reads as 0, which
        // the play-time code takes as "no length given".
        if (v < 0 || v > kMaxTime) {
            ok = false;
            return 0;
        }
        return static_cast<unsigned int>(v);
    }
    bool boolean(const cJSON* obj, const char* key, bool def) {
        // Looks the key up itself instead of through `item`, because more than one type is
        // accepted: the two boolean types, and a number, where anything but 0 is true.
        const cJSON* it = Q7JSON_GetObjectItem(obj, key);
        if (!it) return def;
        const int type = Q7JSON_GetType(it);
        if (type == 0 || type == 1) return type == 1;
        if (type == 3) return Q7JSON_GetDouble(it) != 0;
        ok = false;
        return def;
    }
    std::string text(const cJSON* obj, const char* key) {
        const cJSON* it = item(obj, key, 4);
        return it ? Q7JSON_GetString(it) : "";
    }
    const cJSON* array(const cJSON* obj, const char* key) { return item(obj, key, 5); }
    const cJSON* object(const cJSON* obj, const char* key) { return item(obj, key, 6); }
    // A null array counts as 0, so a loop over a missing list does not run and needs no test of
    // its own.
    int count(const cJSON* arr) { return arr ? Q7JSON_GetArraySize(arr) : 0; }
    const cJSON* element(const cJSON* arr, int i, int type) {
        const cJSON* it = Q7JSON_GetArrayItem(arr, i);
        // List elements have no default, so a wrong type fails the whole document here instead of
        // being skipped.
        if (Q7JSON_GetType(it) != type) {
            ok = false;
            return nullptr;
        }
        return it;
    }
    /// Fills `n` numbers from an array; a wrong length or element fails.
    void numbers(const cJSON* obj, const char* key, double* out, int n) {
        const cJSON* arr = array(obj, key);
        // A missing array leaves `out` as it was: callers fill it with their defaults before the
        // call. After a failure it may be partly overwritten, which is why callers look at `ok`
        // before relying on it.
        if (!arr) return;
        if (Q7JSON_GetArraySize(arr) != n) {
            ok = false;
            return;
        }
        for (int i = 0; i < n; ++i) {
            const cJSON* e = element(arr, i, 3);
            if (!e) return;
            out[i] = Q7JSON_GetDouble(e);
            if (!std::isfinite(out[i])) ok = false;
        }
    }
    XRECT rect(const cJSON* obj, const char* key) {
        double v[4] = {0, 0, 0, 0};
        numbers(obj, key, v, 4);
        XRECT r;
        for (double d : v) {
            if (d < -2147483648.0 || d > 2147483647.0) ok = false;
        }
        // Returns before the casts, since a double outside the int range must not be converted. An
        // earlier failure in the document also ends here with the default rectangle, which does no
        // harm because the result is thrown away.
        if (!ok) return r;
        r.left = static_cast<int>(v[0]);
        r.top = static_cast<int>(v[1]);
        r.right = static_cast<int>(v[2]);
        r.bottom = static_cast<int>(v[3]);
        return r;
    }
    Q7ColorB color(const cJSON* obj, const char* key, Q7ColorB def) {
        // The default is spread into the array first, so a missing key comes back as `def`
        // unchanged. A present key must give all four channels, each from 0 to 255; fractions are
        // dropped, so 127.9 becomes 127.
        double v[4] = {static_cast<double>(def.r), static_cast<double>(def.g), static_cast<double>(def.b),
                       static_cast<double>(def.a)};
        numbers(obj, key, v, 4);
        for (double d : v) {
            if (d < 0 || d > 255) ok = false;
        }
        if (!ok) return def;
        return Q7ColorB(static_cast<unsigned char>(v[0]), static_cast<unsigned char>(v[1]),
                        static_cast<unsigned char>(v[2]), static_cast<unsigned char>(v[3]));
    }
    std::vector<XBoundKey> bounds(const cJSON* obj) {
        std::vector<XBoundKey> out;
        const cJSON* arr = array(obj, "bounds");
        for (int i = 0; ok && i < count(arr); ++i) {
            const cJSON* b = element(arr, i, 6);
            if (!b) break;
            XBoundKey k;
            k.t = time(b, "t");
            double mn[2] = {0, 0}, mx[2] = {0, 0};
            numbers(b, "min", mn, 2);
            numbers(b, "max", mx, 2);
            k.min = q7::Vec2(static_cast<float>(mn[0]), static_cast<float>(mn[1]));
            k.max = q7::Vec2(static_cast<float>(mx[0]), static_cast<float>(mx[1]));
            // Times may repeat but not go back, because boundsAt searches the list in order. The
            // bad key is still stored; the cleared `ok` ends the loop and rejects the document.
            if (!out.empty() && k.t < out.back().t) ok = false;
            out.push_back(k);
        }
        return out;
    }
    XKeyFrame key(const cJSON* k) {
        XKeyFrame f;
        f.t = time(k, "t");
        f.x = real(k, "x", 0);
        f.y = real(k, "y", 0);
        const int ease = integer(k, "ease", 0);
        // Clamped rather than refused, so that the value fits a signed char: 300 becomes 127.
        f.ease = static_cast<signed char>(std::max(-128, std::min(127, ease)));
        f.alpha = real(k, "alpha", 1);
        f.rot = real(k, "rot", 0);
        f.sx = real(k, "sx", 1);
        f.sy = real(k, "sy", 1);
        // -1 means the key names no frame; DrawSceneAt then keeps the sheet of the cell.
        f.frame = integer(k, "frame", -1);
        return f;
    }
    std::vector<XKeyFrame> keys(const cJSON* obj) {
        std::vector<XKeyFrame> out;
        const cJSON* arr = array(obj, "keys");
        for (int i = 0; ok && i < count(arr); ++i) {
            const cJSON* k = element(arr, i, 6);
            if (!k) break;
            out.push_back(key(k));
            // The same order rule as for bounds, tested after the push, hence the comparison with
            // the element before the last. GetInterpol_Scene depends on it when it takes the first
            // key not before the asked time.
            if (out.size() > 1 && out.back().t < out[out.size() - 2].t) ok = false;
        }
        return out;
    }
};

/// Bounds at a time: linear between keys, held outside.
void boundsAt(const std::vector<XBoundKey>& keys, unsigned int ms, q7::Vec2& mn, q7::Vec2& mx)
{
    // front() needs at least one key; both callers test for an empty list first. Times up to the
    // first key get its bounds unchanged.
    if (ms <= keys.front().t) {
        mn = keys.front().min;
        mx = keys.front().max;
        return;
    }
    if (ms >= keys.back().t) {
        mn = keys.back().min;
        mx = keys.back().max;
        return;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // Stops at the first key at or after ms, so a and b enclose the time. With min.x 0 at 100
        // and 40 at 300, ms 150 gives f 0.25 and min.x 10.
        if (ms > keys[i].t) continue;
        const XBoundKey& a = keys[i - 1];
        const XBoundKey& b = keys[i];
        const float f = b.t == a.t ? 1.0f : static_cast<float>(ms - a.t) / static_cast<float>(b.t - a.t);
        mn = q7::Vec2(a.min.x + (b.min.x - a.min.x) * f, a.min.y + (b.min.y - a.min.y) * f);
        mx = q7::Vec2(a.max.x + (b.max.x - a.max.x) * f, a.max.y + (b.max.y - a.max.y) * f);
        return;
    }
}

unsigned int sceneTime(unsigned int ms, unsigned int playTime, bool wrap)
{
    // Answered before the modulo, which must not divide by 0. Otherwise a play time of 1000 turns
    // 1250 into 250 when wrapping and into 1000 when holding; a wrapped time does not reach 1000
    // itself, since 1000 becomes 0.
    if (playTime == 0) return 0;
    if (wrap) return ms % playTime;
    return std::min(ms, playTime);
}

/// Whether event time t (ms of the multi-scene) lies in the query window.
struct Window {
    bool all = false;         ///< the window covers a whole cycle
    bool split = false;       ///< (lo, L] ∪ [0, hi]
    unsigned int lo = 0;      ///< exclusive lower end
    unsigned int hi = 0;      ///< inclusive upper end
    unsigned int length = 0;  ///< cycle length
    bool empty = false;       ///< nothing to report

    // Prepares the half-open span (prev, cur], so that consecutive calls, each starting where the
    // last one ended, do not report an event on the border twice. Without wrapping, or with no
    // play time, the times are compared as they stand.
    Window(unsigned int prev, unsigned int cur, bool wrap, unsigned int playTime) {
        if (!wrap || playTime == 0) {
            lo = prev;
            hi = cur;
            empty = cur <= prev;
            return;
        }
        // Time that stood still or ran backwards reports nothing. This is tested before the
        // subtraction below, which would wrap around on unsigned values.
        if (cur <= prev) {
            empty = true;
            return;
        }
        length = playTime;
        // A step of a whole cycle or more passes every event at least once; each is still reported
        // once, not once per cycle.
        if (cur - prev >= playTime) {
            all = true;
            return;
        }
        lo = prev % playTime;
        hi = cur % playTime;
        // The span crosses the end of the cycle when its reduced end lies before its reduced
        // start. With a length of 1000, prev 900 and cur 1100 give lo 900 and hi 100, so events at
        // 950 and 50 both match.
        split = hi < lo || (hi == lo);
    }
    bool contains(unsigned long long t) const {
        if (empty) return false;
        if (all) return true;
        // Both sides of the seam belong to the window: an event exactly at the cycle length ends
        // the old cycle and one at 0 opens the new one.
        if (split) return (t > lo && t <= length) || t <= hi;
        return t > lo && t <= hi;
    }
};

/// Advances `record` (track and event index, -1 to start) to the next event of `events` (a
/// member of XTrackData) that lies in the window; the event found, or null with the record
/// past the last track.
template <class Record, class Event>
const Event* nextEventInWindow(Record& record, const XMSceneData& m, const Window& window,
                               std::vector<Event> XTrackData::*events) {
    // A negative track starts the search; any other record resumes just after the event it names.
    // The caller therefore passes the same record back unchanged, with the same window, until the
    // answer is null.
    int track = record.track < 0 ? 0 : record.track;
    int event = record.track < 0 ? 0 : record.event + 1;
    // Only the first track visited can resume in the middle of its list; each later one starts at
    // event 0. Events come out track by track, not sorted by time.
    for (; track < static_cast<int>(m.tracks.size()); ++track, event = 0) {
        const XTrackData& tr = m.tracks[track];
        const std::vector<Event>& list = tr.*events;
        for (; event < static_cast<int>(list.size()); ++event) {
            // Event times count from the start of their track: start 400 and event 150 are tested
            // as 550.
            const unsigned long long t = static_cast<unsigned long long>(tr.start) + list[event].t;
            if (!window.contains(t)) continue;
            record.track = track;
            record.event = event;
            record.time = static_cast<unsigned int>(t);
            return &list[event];
        }
    }
    // Parks the record behind the last track, so further calls find nothing until the caller sets
    // track back to -1.
    record.track = static_cast<int>(m.tracks.size());
    return nullptr;
}

}  // namespace

XOverrideInfo* XOverrideTable::Get(int outer, int inner)
{
    // The rows may differ in length, so the inner index is tested against its own row. The answer
    // points into the table and is good until the rows change or the table is deleted.
    if (outer < 0 || outer >= static_cast<int>(rows.size())) return nullptr;
    if (inner < 0 || inner >= static_cast<int>(rows[outer].size())) return nullptr;
    return &rows[outer][inner];
}

const XOverrideInfo* XOverrideTable::Get(int outer, int inner) const
{
    // Dropping const is harmless here: the other form only tests and indexes, and the result is
    // handed out as const again.
    return const_cast<XOverrideTable*>(this)->Get(outer, inner);
}

const XRECT* XLayerData::GetBoundingRect(int key) const
{
    // A layer holds one rectangle for its whole life, so key 0 is the one valid key.
    return key == 0 ? &bound : nullptr;
}

int XSceneData::FindLayerIndexByName(const char* n) const
{
    if (!n) return -1;
    for (size_t i = 0; i < layers.size(); ++i) {
        // The comparison is exact, case included, and the first of several equal names wins.
        if (layers[i].name == n) return static_cast<int>(i);
    }
    return -1;
}

int XMSceneData::FindTrackIndexByName(const char* n) const
{
    if (!n) return -1;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].name == n) return static_cast<int>(i);
    }
    return -1;
}

const int* XTrackData::GetDataAsScene() const
{
    // Points at the field of this track, so it must not be used after the track is gone; null
    // stands for the stored -1.
    return scene >= 0 ? &scene : nullptr;
}

XInterpolValue XTrackData::GetInterpol_Scene(unsigned int ms) const
{
    XInterpolValue v;
    v.x = header.x;
    v.y = header.y;
    v.alpha = header.alpha;
    v.rot = header.rot;
    v.sx = header.sx;
    v.sy = header.sy;
    // Without keys the header holds for the whole track.
    if (keys.empty()) return v;
    // The header is the key at time 0 when the first key comes later.
    XKeyFrame prev;
    prev.t = 0;
    prev.x = header.x;
    prev.y = header.y;
    prev.alpha = header.alpha;
    prev.rot = header.rot;
    prev.sx = header.sx;
    prev.sy = header.sy;
    // Picks the start of the first stretch. With header x 0 and a first key x 50 at 200, ms 50
    // gives 12.5. If the first key is already at 0, the header plays no part.
    const XKeyFrame* a = keys.front().t > 0 ? &prev : &keys.front();
    auto fill = [&v](const XKeyFrame& k) {
        v.x = k.x;
        v.y = k.y;
        v.alpha = k.alpha;
        v.rot = k.rot;
        v.sx = k.sx;
        v.sy = k.sy;
    };
    if (ms <= a->t) {
        fill(*a);
        return v;
    }
    for (const XKeyFrame& b : keys) {
        if (&b == a) continue;
        // Keys before this one were passed, so ms lies after a and not after b. Of two keys at the
        // same time, the first is reached exactly at that time and the second takes over right
        // after it, which makes a jump.
        if (ms <= b.t) {
            const float f = b.t == a->t ? 1.0f : static_cast<float>(ms - a->t) / static_cast<float>(b.t - a->t);
            v.x = a->x + (b.x - a->x) * f;
            v.y = a->y + (b.y - a->y) * f;
            v.alpha = a->alpha + (b.alpha - a->alpha) * f;
            v.rot = a->rot + (b.rot - a->rot) * f;
            v.sx = a->sx + (b.sx - a->sx) * f;
            v.sy = a->sy + (b.sy - a->sy) * f;
            return v;
        }
        a = &b;
    }
    // Past the last key its values are held, for as long as the track is drawn.
    fill(keys.back());
    return v;
}

const XSCRIPT_DATA* XTrackData::GetDataAsScript() const
{
    return hasScript ? &script : nullptr;
}

const XTRACK_TEXT* XTrackData::GetDataAsText() const
{
    return hasText ? &text : nullptr;
}

const XSceneData* Q7XScene::GetScenePt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_scenes.size())) return nullptr;
    return &m_scenes[index];
}

const XMSceneData* Q7XMultiScene::GetMScenePt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_mscenes.size())) return nullptr;
    return &m_mscenes[index];
}

namespace {

// The parts of a document, each read in the order of its keys; a malformed part clears the reader's `ok`.

/// A scene: its layers, its cells (each naming a layer of the scene and a sheet of the owner) and bounds.
XSceneData readScene(Reader& rd, const cJSON* s, int sheetCount)
{
    XSceneData scene;
    scene.name = rd.text(s, "name");
    scene.playTime = rd.time(s, "playTime");
    // Layers are read before cells because each cell's layer number is checked against the
    // finished list.
    const cJSON* layers = rd.array(s, "layers");
    for (int l = 0; rd.ok && l < rd.count(layers); ++l) {
        const cJSON* lo = rd.element(layers, l, 6);
        if (!lo) break;
        XLayerData layer;
        layer.name = rd.text(lo, "name");
        layer.bound = rd.rect(lo, "bound");
        layer.keys = rd.keys(lo);
        scene.layers.push_back(layer);
    }
    const cJSON* cells = rd.array(s, "cells");
    for (int c = 0; rd.ok && c < rd.count(cells); ++c) {
        const cJSON* co = rd.element(cells, c, 6);
        if (!co) break;
        XCellData cell;
        cell.ox = rd.real(co, "ox", 0);
        cell.oy = rd.real(co, "oy", 0);
        cell.ex = rd.real(co, "ex", 0);
        cell.ey = rd.real(co, "ey", 0);
        cell.layer = rd.integer(co, "layer", -1);
        cell.sheet = rd.integer(co, "sheet", -1);
        // -1 means no layer. DrawSceneAt indexes the layer list with this number without a test
        // against its size, so an index out of range has to be stopped here.
        if (cell.layer < -1 || cell.layer >= static_cast<int>(scene.layers.size())) rd.ok = false;
        // With three sheets the accepted numbers are -1 to 2. The owner must have its sheets
        // before the animation is read, or every cell that names one is refused.
        if (cell.sheet < -1 || cell.sheet >= sheetCount) rd.ok = false;
        scene.cells.push_back(cell);
    }
    scene.bounds = rd.bounds(s);
    return scene;
}

/// A track's script data.
void readTrackScript(Reader& rd, const cJSON* sc, XTrackData& tr)
{
    // Set because the document has the object, even if its text is empty; GetDataAsScript answers
    // by this flag, not by the content.
    tr.hasScript = true;
    tr.script.text = rd.text(sc, "text");
    // Counts bytes, not characters.
    tr.script.length = static_cast<int>(tr.script.text.size());
    const XRECT r = rd.rect(sc, "rect");
    tr.script.left = r.left;
    tr.script.top = r.top;
    tr.script.right = r.right;
    tr.script.bottom = r.bottom;
    tr.script.delay = rd.time(sc, "delay");
}

/// A track's text: rectangle, size, colours, outline, shadow and alignment (after its option and second text).
void readTrackText(Reader& rd, const cJSON* tx, XTrackData& tr)
{
    tr.hasText = true;
    XTRACK_TEXT& x = tr.text;
    x.rect = rd.rect(tx, "rect");
    x.fontSize = rd.real(tx, "size", 0);
    // The colour already in the record is passed as the default, so a document without the key
    // keeps the value the type starts with.
    x.textColor = rd.color(tx, "rgba", x.textColor);
    x.outlineColor = rd.color(tx, "outlineRgba", x.outlineColor);
    x.outlineWidth = rd.real(tx, "outlineWidth", 0);
    x.shadowColor = rd.color(tx, "shadowRgba", x.shadowColor);
    double off[2] = {0, 0};
    rd.numbers(tx, "shadowOffset", off, 2);
    x.shadowOffsetX = static_cast<float>(off[0]);
    x.shadowOffsetY = static_cast<float>(off[1]);
    x.outline = rd.boolean(tx, "outline", false);
    x.shadow = rd.boolean(tx, "shadow", false);
    const std::string h = rd.text(tx, "hAlign");
    const std::string v = rd.text(tx, "vAlign");
    // Only the first byte of the name counts, so "center" and "c" mean the same. An empty or
    // missing name keeps the starting value, and h[0] is not used for it.
    if (!h.empty()) x.hAlign = h[0];
    if (!v.empty()) x.vAlign = v[0];
    x.hasParams = rd.boolean(tx, "params", false);
    // Taken from strings of the track, not of this object, so readTrack has to fill option and
    // text2 before calling here.
    x.textLength = static_cast<int>(tr.option.size());
    x.text2Length = static_cast<int>(tr.text2.size());
}

/// A track's sound events and script events.
void readTrackEvents(Reader& rd, const cJSON* to, XTrackData& tr)
{
    const cJSON* sounds = rd.array(to, "sounds");
    // An order of times is not required here, unlike for keys: the queries test each event on its
    // own.
    for (int k = 0; rd.ok && k < rd.count(sounds); ++k) {
        const cJSON* so = rd.element(sounds, k, 6);
        if (!so) break;
        XSoundEvent e;
        e.t = rd.time(so, "t");
        e.file = rd.text(so, "file");
        tr.sounds.push_back(e);
    }
    const cJSON* events = rd.array(to, "events");
    for (int k = 0; rd.ok && k < rd.count(events); ++k) {
        const cJSON* eo = rd.element(events, k, 6);
        if (!eo) break;
        XScriptEvent e;
        e.t = rd.time(eo, "t");
        e.rect = rd.rect(eo, "rect");
        const cJSON* texts = rd.array(eo, "texts");
        for (int q = 0; rd.ok && q < rd.count(texts); ++q) {
            const cJSON* s = rd.element(texts, q, 4);
            if (s) e.texts.push_back(Q7JSON_GetString(s));
        }
        tr.events.push_back(e);
    }
}

/// A track of a multi-scene: its scene (one of the `sceneCount` read), header, keys, script, text, events and
/// initial override.
XTrackData readTrack(Reader& rd, const cJSON* to, int sceneCount)
{
    XTrackData tr;
    tr.name = rd.text(to, "name");
    tr.kind = rd.integer(to, "kind", 1);
    tr.start = rd.time(to, "start");
    tr.scene = rd.integer(to, "scene", -1);
    // The scene must be one already read; -1 is a track without a scene, which DrawMultiScene
    // passes over unless an override names one.
    if (tr.scene < -1 || tr.scene >= sceneCount) rd.ok = false;
    tr.playTime = rd.time(to, "playTime");
    tr.repeatLimit = rd.integer(to, "repeatLimit", 0);
    tr.option = rd.text(to, "option");
    tr.text2 = rd.text(to, "text2");
    tr.font = rd.text(to, "font");
    // An absent header keeps the starting values of the type; a present one falls back key by key,
    // to scale 1 and alpha 1, not 0.
    if (const cJSON* h = rd.object(to, "header")) {
        tr.header.x = rd.real(h, "x", 0);
        tr.header.y = rd.real(h, "y", 0);
        tr.header.alpha = rd.real(h, "alpha", 1);
        tr.header.rot = rd.real(h, "rot", 0);
        tr.header.sx = rd.real(h, "sx", 1);
        tr.header.sy = rd.real(h, "sy", 1);
    }
    tr.keys = rd.keys(to);
    if (const cJSON* sc = rd.object(to, "script")) readTrackScript(rd, sc, tr);
    if (const cJSON* tx = rd.object(to, "text")) readTrackText(rd, tx, tr);
    readTrackEvents(rd, to, tr);
    if (const cJSON* ov = rd.object(to, "override")) {
        const int flags = rd.integer(ov, "flags", 0);
        // The flags are stored in one byte, so larger values are refused instead of being silently
        // cut by the mask: 256 would otherwise read as 0.
        if (flags < 0 || flags > 255) rd.ok = false;
        tr.override.flags = static_cast<unsigned char>(flags & 0xFF);
        tr.override.color = rd.color(ov, "rgba", tr.override.color);
        // Not checked against the scenes here; DrawMultiScene tests the number when it uses it and
        // keeps the track's own scene if there is none.
        tr.override.frame = rd.integer(ov, "frame", -1);
    }
    return tr;
}

/// A multi-scene: name, play time, design size, bounds and tracks.
XMSceneData readMultiScene(Reader& rd, const cJSON* m, int sceneCount)
{
    XMSceneData ms;
    ms.name = rd.text(m, "name");
    ms.playTime = rd.time(m, "playTime");
    double design[2] = {0, 0};
    rd.numbers(m, "design", design, 2);
    ms.designW = static_cast<float>(design[0]);
    ms.designH = static_cast<float>(design[1]);
    ms.bounds = rd.bounds(m);
    const cJSON* tracks = rd.array(m, "tracks");
    for (int t = 0; rd.ok && t < rd.count(tracks); ++t) {
        const cJSON* to = rd.element(tracks, t, 6);
        if (!to) break;
        ms.tracks.push_back(readTrack(rd, to, sceneCount));
    }
    return ms;
}

}  // namespace

// Builds the whole object or nothing. Scenes come first, since tracks are checked against their
// number, and the owner's sheets must be loaded, since cells are checked against theirs. A
// document without either list still gives an empty object, not null; the caller receives the
// object.
Q7XSprAni* Q7XSprAni::CreateFromJson(const cJSON* root, Q7Sprite* owner)
{
    if (!root || Q7JSON_GetType(root) != 6) return nullptr;
    Reader rd;
    Q7XSprAni* ani = new Q7XSprAni(owner);
    // Without an owner the count is 0, so a cell may then name no sheet at all.
    const int sheetCount = owner ? owner->GetSheetCount() : 0;

    const cJSON* scenes = rd.array(root, "scenes");
    for (int i = 0; rd.ok && i < rd.count(scenes); ++i) {
        const cJSON* s = rd.element(scenes, i, 6);
        if (!s) break;
        ani->m_scenes.push_back(readScene(rd, s, sheetCount));
    }
    const int sceneCount = static_cast<int>(ani->m_scenes.size());
    const cJSON* mscenes = rd.array(root, "multiScenes");
    for (int i = 0; rd.ok && i < rd.count(mscenes); ++i) {
        const cJSON* m = rd.element(mscenes, i, 6);
        if (!m) break;
        ani->m_mscenes.push_back(readMultiScene(rd, m, sceneCount));
    }
    // The one place where the result of all reads is judged: a single bad value drops the object
    // with everything read so far, so no half-read scene reaches the drawing code.
    if (!rd.ok) {
        Q7Log("Q7XSprAni: malformed animation data in %s", owner ? owner->GetFileName() : "?");
        delete ani;
        return nullptr;
    }
    return ani;
}

int Q7XSprAni::GetScene(const char* name) const
{
    if (!name) return -1;
    for (size_t i = 0; i < m_scenes.size(); ++i) {
        if (m_scenes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Q7XSprAni::GetMScene(const char* name) const
{
    if (!name) return -1;
    for (size_t i = 0; i < m_mscenes.size(); ++i) {
        if (m_mscenes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const char* Q7XSprAni::GetSceneName(int index) const
{
    const XSceneData* s = GetScenePt(index);
    return s ? s->name.c_str() : nullptr;
}

const char* Q7XSprAni::GetMSceneName(int index) const
{
    const XMSceneData* m = GetMScenePt(index);
    return m ? m->name.c_str() : nullptr;
}

const XLayerData* Q7XSprAni::GetLayerPt(int scene, int layer) const
{
    const XSceneData* s = GetScenePt(scene);
    // The first lookup has to succeed before the layer index can be tested. The pointer leads into
    // the scene's own list, which this object holds.
    if (!s || layer < 0 || layer >= static_cast<int>(s->layers.size())) return nullptr;
    return &s->layers[layer];
}

const XTrackData* Q7XSprAni::GetTrackPt(int mscene, int track) const
{
    const XMSceneData* m = GetMScenePt(mscene);
    if (!m || track < 0 || track >= static_cast<int>(m->tracks.size())) return nullptr;
    return &m->tracks[track];
}

unsigned int Q7XSprAni::GetScenePlayTime(int index) const
{
    const XSceneData* s = GetScenePt(index);
    return s ? s->playTime : 0;
}

unsigned int Q7XSprAni::GetMScenePlayTime(int index) const
{
    const XMSceneData* m = GetMScenePt(index);
    return m ? m->playTime : 0;
}

unsigned int Q7XSprAni::CalcTrackPlayTime(const XTrackData* track) const
{
    if (!track) return 0;
    // A track's own length wins; 0 falls back to the length of its scene. A track with scene -1
    // and no length of its own answers 0, which DrawMultiScene treats as having no end.
    if (track->playTime != 0) return track->playTime;
    return GetScenePlayTime(track->scene);
}

bool Q7XSprAni::GetSceneBoundingArea(q7::Vec2& mn, q7::Vec2& mx, int index, unsigned int ms, bool loop) const
{
    const XSceneData* s = GetScenePt(index);
    // An unknown scene leaves both corners untouched; from here on they are reset, and the answer
    // is true even if the area is empty.
    if (!s) return false;
    mn = q7::Vec2();
    mx = q7::Vec2();
    if (!s->bounds.empty()) {
        boundsAt(s->bounds, sceneTime(ms, s->playTime, loop), mn, mx);
        return true;
    }
    // Without listed bounds: the union of the cells.
    for (size_t i = 0; i < s->cells.size(); ++i) {
        const XCellData& c = s->cells[i];
        // An extent may be negative, so the two ends are sorted first: ox 10 with ex -4 spans 6 to
        // 10.
        const float x0 = std::min(c.ox, c.ox + c.ex), x1 = std::max(c.ox, c.ox + c.ex);
        const float y0 = std::min(c.oy, c.oy + c.ey), y1 = std::max(c.oy, c.oy + c.ey);
        // The first cell replaces the zero corners instead of joining them; otherwise the area
        // would reach to the origin even if no cell does.
        if (i == 0) {
            mn = q7::Vec2(x0, y0);
            mx = q7::Vec2(x1, y1);
            continue;
        }
        mn = q7::Vec2(std::min(mn.x, x0), std::min(mn.y, y0));
        mx = q7::Vec2(std::max(mx.x, x1), std::max(mx.y, y1));
    }
    return true;
}

bool Q7XSprAni::GetMSceneBoundingArea(q7::Vec2& mn, q7::Vec2& mx, int index, unsigned int ms, bool loop) const
{
    const XMSceneData* m = GetMScenePt(index);
    if (!m) return false;
    mn = q7::Vec2();
    mx = q7::Vec2();
    if (!m->bounds.empty()) {
        boundsAt(m->bounds, sceneTime(ms, m->playTime, loop), mn, mx);
    } else {
        // Without listed bounds the design size is the area, from (0, 0) and the same at every
        // time.
        mx = q7::Vec2(m->designW, m->designH);
    }
    return true;
}

bool Q7XSprAni::QueryMSceneSound(XQUERYMSCENE_SOUND& record, int mscene, unsigned int prevMs, unsigned int curMs,
                                 bool wrap) const
{
    const XMSceneData* m = GetMScenePt(mscene);
    if (!m) return false;
    const Window window(prevMs, curMs, wrap, m->playTime);
    // Returns before the record is touched, so a frame in which no time has passed does not move
    // the search on.
    if (window.empty) return false;
    // Gives one sound per call. Callers repeat the call with the same record and times until
    // false, then start the next window with track -1.
    const auto* e = nextEventInWindow(record, *m, window, &XTrackData::sounds);
    if (!e) return false;
    record.file = e->file;
    record.mscene = mscene;
    return true;
}

bool Q7XSprAni::QueryMSceneScript(XQUERYMSCENE_SCRIPT& record, int mscene, unsigned int prevMs, unsigned int curMs,
                                  bool wrap) const
{
    const XMSceneData* m = GetMScenePt(mscene);
    if (!m) return false;
    const Window window(prevMs, curMs, wrap, m->playTime);
    if (window.empty) return false;
    const XScriptEvent* e = nextEventInWindow(record, *m, window, &XTrackData::events);
    if (!e) return false;
    record.texts = e->texts;
    const int area[4] = {e->rect.left, e->rect.top, e->rect.right, e->rect.bottom};
    // The copy below goes by the size of the local array, so this stops the build if the record's
    // area ever becomes larger or smaller.
    static_assert(sizeof(area) == sizeof(record.area), "four ints fill the area");
    std::memcpy(record.area, area, sizeof(area));
    return true;
}

bool Q7XSprAni::QueryAllSound(XQUERYMSCENE_SOUND& record) const
{
    // Walks all multi-scenes in document order, with no time window. A negative mscene starts at
    // the very first sound; otherwise the search goes on after the event in the record.
    int mscene = record.mscene < 0 ? 0 : record.mscene;
    int track = record.mscene < 0 ? 0 : record.track;
    int event = record.mscene < 0 ? 0 : record.event + 1;
    if (track < 0) track = 0;
    for (; mscene < static_cast<int>(m_mscenes.size()); ++mscene, track = 0, event = 0) {
        const XMSceneData& m = m_mscenes[mscene];
        for (; track < static_cast<int>(m.tracks.size()); ++track, event = 0) {
            const XTrackData& tr = m.tracks[track];
            // One test is enough in place of a loop: every call returns a single sound, and an
            // index past the end of the list moves on to event 0 of the next track.
            if (event < static_cast<int>(tr.sounds.size())) {
                record.mscene = mscene;
                record.track = track;
                record.event = event;
                record.time = tr.start + tr.sounds[event].t;
                record.file = tr.sounds[event].file;
                return true;
            }
        }
    }
    // Left past the last multi-scene, so repeating the call keeps answering false.
    record.mscene = static_cast<int>(m_mscenes.size());
    return false;
}

const XSCRIPT_DATA* Q7XSprAni::GetScriptInfo(int mscene, const char* trackName) const
{
    const XMSceneData* m = GetMScenePt(mscene);
    if (!m) return nullptr;
    // An unknown or null name gives index -1, which GetTrackPt refuses, so no separate test is
    // needed.
    const XTrackData* t = GetTrackPt(mscene, m->FindTrackIndexByName(trackName));
    return t ? t->GetDataAsScript() : nullptr;
}

XOverrideTable* Q7XSprAni::AllocOverrideLayerInfo() const
{
    XOverrideTable* table = new XOverrideTable();
    // One row per scene with one fresh entry per layer, so Get(scene, layer) uses the same indices
    // as the scenes. The table is made with new and not kept here; the caller has to delete it.
    for (const XSceneData& s : m_scenes) table->rows.emplace_back(s.layers.size());
    return table;
}

XOverrideTable* Q7XSprAni::AllocOverrideTrackInfo() const
{
    XOverrideTable* table = new XOverrideTable();
    for (const XMSceneData& m : m_mscenes) {
        table->rows.emplace_back();
        // Starts from copies of the authored overrides. A table in use replaces those records
        // entirely in DrawMultiScene, so empty entries would lose, for example, a track that is
        // hidden from the start.
        for (const XTrackData& t : m.tracks) table->rows.back().push_back(t.override);
    }
    return table;
}

XDrawingCellCallBack Q7XSprAni::SetDrawingCellCallBack(XDrawingCellCallBack fn)
{
    // The old function is handed back so that the caller can put it in place again after its draw;
    // null switches the calls off.
    XDrawingCellCallBack previous = m_cellCallBack;
    m_cellCallBack = fn;
    return previous;
}

XDrawingSceneCallBack Q7XSprAni::SetDrawingSceneCallBack(XDrawingSceneCallBack fn)
{
    XDrawingSceneCallBack previous = m_sceneCallBack;
    m_sceneCallBack = fn;
    return previous;
}

void Q7XSprAni::SetDrawingTrackScope(int first, int last)
{
    // Both ends are included and a negative one is open: 2 and 4 draw tracks 2, 3 and 4, while -1
    // and 4 draw everything up to 4.
    m_scopeFirst = first;
    m_scopeLast = last;
}

void Q7XSprAni::GetDrawingTrackScope(int& first, int& last) const
{
    first = m_scopeFirst;
    last = m_scopeLast;
}

void Q7XSprAni::DrawScene(const q7::Mat3& matrix, int index, unsigned int ms, bool wrap, const Q7ColorB& color,
                          const Q7SheetEffect& effect)
{
    const XSceneData* s = GetScenePt(index);
    if (!s) return;
    // Track -1 marks cells drawn without a multi-scene. The overlay colour and the track overrides
    // are not applied on this path; the layer overrides are.
    DrawSceneAt(matrix, index, sceneTime(ms, s->playTime, wrap), color, effect, -1);
}

void Q7XSprAni::DrawSceneAt(const q7::Mat3& matrix, int index, unsigned int, const Q7ColorB& color,
                            const Q7SheetEffect& effect, int track)
{
    const XSceneData* s = GetScenePt(index);
    if (!s || !m_owner) return;
    // Cells are drawn in list order, so later ones come on top of earlier ones where they overlap.
    for (size_t c = 0; c < s->cells.size(); ++c) {
        const XCellData& cell = s->cells[c];
        Q7ColorB drawColor = color;
        int sheet = cell.sheet;
        if (cell.layer >= 0) {
            const XLayerData& layer = s->layers[cell.layer];
            // The sheet is settled in three steps, each replacing the last: the cell's own, the
            // frame of the layer's first key if it is not negative, then an override's frame.
            if (!layer.keys.empty() && layer.keys.front().frame >= 0) sheet = layer.keys.front().frame;
            const XOverrideInfo* ov = m_layerOverride ? m_layerOverride->Get(index, cell.layer) : nullptr;
            if (ov) {
                // Hidden cells leave before the callback, so it is not asked about them.
                if (ov->flags & XOVERRIDE_HIDE) continue;
                // The override colour multiplies the colour passed in and does not replace it;
                // drawColor is a copy per cell, so the next cell starts from the plain colour.
                if (ov->flags & XOVERRIDE_COLOR) drawColor = drawColor.Modulate(ov->color);
                if (ov->flags & XOVERRIDE_FRAME) sheet = ov->frame;
            }
        }
        if (m_cellCallBack) {
            XDRAWINGCELLDESC desc;
            desc.scene = index;
            desc.cell = static_cast<int>(c);
            desc.layer = cell.layer;
            desc.track = track;
            desc.ox = cell.ox;
            desc.oy = cell.oy;
            desc.ex = cell.ex;
            desc.ey = cell.ey;
            // False skips this cell alone. The description is a local copy and is not read again,
            // so changes made to it have no effect on the draw.
            if (!m_cellCallBack(&desc)) continue;
        }
        Q7DrawRecord record;
        record.sheet = sheet;
        record.scene = index;
        record.cell = static_cast<int>(c);
        record.track = track;
        // The cell's offset is put in front of the scene's matrix, so it is scaled and turned with
        // the scene. The quad then runs from the cell's own origin to its extents.
        record.matrix = q7::Mat3::Translation(cell.ox, cell.oy) * matrix;
        record.color = drawColor;
        record.upper = q7::Vec2(cell.ex, cell.ey);
        const Q7Sheet* sh = m_owner->GetSheetBySprNo(sheet);
        // A number without a sheet, such as -1, is still passed on, with texture 0, so the draw is
        // made and not dropped.
        m_owner->DrawQuad(record, sh ? sh->GetTexture() : 0, effect);
    }
}

void Q7XSprAni::DrawMultiScene(const q7::Mat3& matrix, int index, unsigned int ms, bool wrap,
                               const Q7ColorB& color, const Q7SheetEffect& effect,
                               XDrawingTrackCallBack trackCallBack, const Q7ColorB* overlay)
{
    const XMSceneData* m = GetMScenePt(index);
    if (!m) return;
    const unsigned int t = sceneTime(ms, m->playTime, wrap);
    // An overlay given with the call takes the place of the stored one; the two are not combined.
    const Q7ColorB base = color.Modulate(overlay ? *overlay : m_overlay);
    for (size_t i = 0; i < m->tracks.size(); ++i) {
        const int ti = static_cast<int>(i);
        if (m_scopeFirst >= 0 && ti < m_scopeFirst) continue;
        if (m_scopeLast >= 0 && ti > m_scopeLast) continue;
        const XTrackData& tr = m->tracks[i];
        int scene = tr.scene;
        Q7ColorB trackColor = base;
        // Without a lent table the track's authored record is in effect.
        const XOverrideInfo* ov = m_trackOverride ? m_trackOverride->Get(index, ti) : &tr.override;
        if (ov) {
            if (ov->flags & XOVERRIDE_HIDE) continue;
            if (ov->flags & XOVERRIDE_COLOR) trackColor = trackColor.Modulate(ov->color);
            // For a track the frame is a scene index, not a sheet. A number without a scene is
            // ignored and the authored scene stays.
            if ((ov->flags & XOVERRIDE_FRAME) && GetScenePt(ov->frame)) scene = ov->frame;
        }
        // Tested before the subtraction below, which would wrap around for a track that has not
        // started yet.
        if (scene < 0 || t < tr.start) continue;
        const unsigned int length = CalcTrackPlayTime(&tr);
        const unsigned int local = t - tr.start;
        // The end is exclusive: start 500 and length 300 draw from 500 to 799 and nothing at 800.
        // Length 0 sets no end.
        if (length > 0 && local >= length) continue;
        // Asked after the tests of scope, override and time, so the callback hears only of tracks
        // that would be drawn now.
        if (trackCallBack && !trackCallBack(index, ti)) continue;
        // The scene repeats inside a longer track, whether or not the multi-scene itself wraps:
        // 250 ms into a track with a scene of 100 ms shows 50.
        unsigned int sceneMs = sceneTime(local, GetScenePlayTime(scene), true);
        if (m_sceneCallBack) {
            XDRAWINGSCENEDESC desc;
            desc.mscene = index;
            desc.track = ti;
            desc.scene = scene;
            desc.ms = sceneMs;
            if (!m_sceneCallBack(&desc)) continue;
            // The callback may have put another scene into the description, so the number is
            // tested again; one that does not exist skips the track.
            if (desc.scene < 0 || !GetScenePt(desc.scene)) continue;
            scene = desc.scene;
        }
        // Uses the time since the track's start, not the repeated scene time, so the movement runs
        // on once while the scene inside it loops.
        const XInterpolValue v = tr.GetInterpol_Scene(local);
        // Limited to 0 to 1 because the keys are not limited when read, and the product has to fit
        // a byte: alpha 1.5 on 200 would give 300. The fraction is dropped, so 255 at 0.5 becomes
        // 127.
        const float alpha = std::max(0.0f, std::min(1.0f, v.alpha));
        trackColor.a = static_cast<unsigned char>(trackColor.a * alpha);
        const q7::Mat3 place =
            q7::Mat3::MakeTransform(q7::Vec2(v.x, v.y), v.rot * 0.017453293f, q7::Vec2(v.sx, v.sy)) * matrix;
        DrawSceneAt(place, scene, sceneMs, trackColor, effect, ti);
    }
}
