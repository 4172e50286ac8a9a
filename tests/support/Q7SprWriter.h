// @file Test fixture writers: ".q7spr" animation documents, font coverage files and minimal ".ASE" models.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

/// Builds ".q7spr" documents in C++ and writes them to files (see host/render/README.md).
///
/// Usage:
///   Q7SprWriter w;
///   w.sheet(32, 16);
///   auto& s = w.scene("idle", 1000); s.cell(0, 0, 32, 16); s.bound(0, {0, 0}, {32, 16});
///   auto& m = w.multiScene("main", 2000);
///   auto& t = m.track("<btn>ok", 1); t.scene = 0; t.sound(500, "sfx/click.ogg");
///   w.write(dir + "/a.q7spr");
///
/// Points of attention: references returned by scene()/multiScene()/track() stay valid only
/// until the next call that adds to the same list; fill one element before adding the next.
namespace q7spr {

// Builds fixture files as text: a tree of plain structs is filled in, turned into JSON by hand and
// written to disk. Scenes, tracks and their parts hold the data, Q7SprWriter::json() walks them in
// list order with the small formatting helpers, and write() stores the result through writeText(),
// which the font coverage writer shares. The model text for ".ASE" is built separately and
// returned as a string, so the caller stores it. Values are written as given, with no check of
// indices or times, so a test can also describe a document that does not hold together.
inline std::string quote(const std::string& s) {
    std::string out = "\"";
    // Bytes are compared with 0x20 as unsigned char, because UTF-8 bytes from 0x80 up are negative
    // where char is signed and would otherwise be taken for control characters. They are copied
    // through unchanged.
    for (char c : s) {
        if (c == '"' || c == '\\') { out += '\\'; out += c; }
        else if (c == '\n') out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20) { char buf[8]; std::snprintf(buf, sizeof buf, "\\u%04x", c); out += buf; }
        else out += c;
    }
    return out + "\"";
}
// Nine significant digits are enough to read back the same float: 0.1f becomes 0.100000001, while
// 32 stays 32. The value must be finite, since JSON has no number for infinity or NaN.
inline std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

struct Pt { float x = 0, y = 0; };

struct Sheet { int w = 0, h = 0; float ox = 0, oy = 0; std::string label; };
// cell() fills this by position, so the order of the fields matters; the same holds for Sheet,
// Bound and Sound.
struct Cell { float ox = 0, oy = 0, ex = 0, ey = 0; int layer = -1, sheet = -1; };
struct Bound { unsigned t = 0; Pt min, max; };
// The defaults describe an opaque, unrotated key at full size, so a test sets just the fields it
// cares about. The t, ease and frame fields are left out when the key serves as a track header.
struct Key {
    unsigned t = 0; float x = 0, y = 0; int ease = 0; float alpha = 1, rot = 0, sx = 1, sy = 1; int frame = -1;
};
struct Layer { std::string name; int bound[4] = {0, 0, 0, 0}; std::vector<Key> keys; };
struct Scene {
    std::string name; unsigned playTime = 0;
    std::vector<Cell> cells; std::vector<Bound> bounds; std::vector<Layer> layers;
    Scene& cell(float ox, float oy, float ex, float ey, int layer = -1, int sheet = -1) {
        cells.push_back({ox, oy, ex, ey, layer, sheet}); return *this;
    }
    Scene& bound(unsigned t, Pt mn, Pt mx) { bounds.push_back({t, mn, mx}); return *this; }
    // The returned reference lasts until the next layer() on the same scene, because push_back may
    // move the list. Add keys to one layer before making the next.
    Layer& layer(const std::string& n) { layers.push_back({}); layers.back().name = n; return layers.back(); }
};
struct Script { std::string text; int rect[4] = {0, 0, 0, 0}; unsigned delay = 0; };
struct Text {
    int rect[4] = {0, 0, 0, 0}; float size = 20; unsigned char rgba[4] = {255, 255, 255, 255};
    unsigned char outlineRgba[4] = {0, 0, 0, 255}; float outlineWidth = 0;
    unsigned char shadowRgba[4] = {0, 0, 0, 255}; float shadowOffset[2] = {0, 0};
    bool outline = false, shadow = false; char hAlign = 'L', vAlign = 'T'; bool params = false;
};
struct Sound { unsigned t = 0; std::string file; };
struct Event { unsigned t = 0; std::vector<std::string> texts; int rect[4] = {0, 0, 0, 0}; };
// The optional parts are switched by flags: header, text and override have no setter here, so a
// test must set hasHeader, hasText or hasOverride itself or json() leaves the part out, however
// its fields are filled. setScript() sets its own flag.
struct Track {
    std::string name; int kind = 1; unsigned start = 0; int scene = -1; unsigned playTime = 0; int repeatLimit = 0;
    bool hasHeader = false; Key header;
    std::vector<Key> keys;
    bool hasScript = false; Script script;
    bool hasText = false; Text text;
    std::string option, text2, font;
    std::vector<Sound> sounds; std::vector<Event> events;
    bool hasOverride = false; int overrideFlags = 0; unsigned char overrideRgba[4] = {255, 255, 255, 255};
    int overrideFrame = -1;
    Track& sound(unsigned t, const std::string& f) { sounds.push_back({t, f}); return *this; }
    Track& event(unsigned t, std::vector<std::string> texts) { Event e; e.t = t; e.texts = std::move(texts); events.push_back(e); return *this; }
    Track& key(const Key& k) { keys.push_back(k); return *this; }
    // The rectangle is given as left, top, right, bottom, and a second call replaces the first
    // script, as a track holds one.
    Track& setScript(const std::string& t, int l, int tp, int r, int b, unsigned delay = 0) {
        hasScript = true; script.text = t; script.rect[0] = l; script.rect[1] = tp; script.rect[2] = r; script.rect[3] = b;
        script.delay = delay; return *this;
    }
};
struct MultiScene {
    std::string name; unsigned playTime = 0; float design[2] = {0, 0};
    std::vector<Bound> bounds; std::vector<Track> tracks;
    MultiScene& bound(unsigned t, Pt mn, Pt mx) { bounds.push_back({t, mn, mx}); return *this; }
    Track& track(const std::string& n, int kind = 1) { tracks.push_back({}); tracks.back().name = n; tracks.back().kind = kind; return tracks.back(); }
};

inline std::string rect4(const int r[4]) {
    return "[" + std::to_string(r[0]) + "," + std::to_string(r[1]) + "," + std::to_string(r[2]) + "," + std::to_string(r[3]) + "]";
}
// std::to_string has no overload for unsigned char and promotes it to int, so 255 is written as
// the number 255 and not as a character.
inline std::string rgba4(const unsigned char c[4]) {
    return "[" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "," + std::to_string(c[3]) + "]";
}
// Without time, a default key gives {"x":0,"y":0,"alpha":1,"rot":0,"sx":1,"sy":1}; with time, t
// comes first and ease and frame come last.
inline std::string keyJson(const Key& k, bool withTime) {
    std::string s = "{";
    if (withTime) s += "\"t\":" + std::to_string(k.t) + ",";
    s += "\"x\":" + num(k.x) + ",\"y\":" + num(k.y) + ",\"alpha\":" + num(k.alpha) + ",\"rot\":" + num(k.rot) +
         ",\"sx\":" + num(k.sx) + ",\"sy\":" + num(k.sy);
    if (withTime) s += ",\"ease\":" + std::to_string(k.ease) + ",\"frame\":" + std::to_string(k.frame);
    return s + "}";
}
// An empty list gives [], and a bound at 0 from (0, 0) to (32, 16) gives
// [{"t":0,"min":[0,0],"max":[32,16]}].
inline std::string boundsJson(const std::vector<Bound>& bs) {
    std::string s = "[";
    for (size_t i = 0; i < bs.size(); ++i) {
        if (i) s += ",";
        s += "{\"t\":" + std::to_string(bs[i].t) + ",\"min\":[" + num(bs[i].min.x) + "," + num(bs[i].min.y) +
             "],\"max\":[" + num(bs[i].max.x) + "," + num(bs[i].max.y) + "]}";
    }
    return s + "]";
}

// Holds the whole document in three public lists. Nothing is formatted until json() or write() is
// called, so changes made through a returned reference are included up to that moment, and a test
// may alter the lists and write again.
class Q7SprWriter {
public:
    std::vector<Sheet> sheets;
    std::vector<Scene> scenes;
    std::vector<MultiScene> multiScenes;

    // Returns the writer, so calls can be chained, whereas scene() and multiScene() return the new
    // element to be filled in.
    Q7SprWriter& sheet(int w, int h, float ox = 0, float oy = 0, const std::string& label = "") {
        sheets.push_back({w, h, ox, oy, label});
        return *this;
    }
    // A scene's number is its place in the list, counted from 0 in the order of these calls;
    // gaugeWriter() relies on this when its track names scene 0. Play times are in milliseconds,
    // 1000 for one second.
    Scene& scene(const std::string& name, unsigned playTime) {
        scenes.push_back({}); scenes.back().name = name; scenes.back().playTime = playTime; return scenes.back();
    }
    MultiScene& multiScene(const std::string& name, unsigned playTime) {
        multiScenes.push_back({}); multiScenes.back().name = name; multiScenes.back().playTime = playTime;
        return multiScenes.back();
    }

    // Writes the three lists even when they are empty: a fresh writer gives
    // {"sheets":[],"scenes":[],"multiScenes":[]}. In each loop the comma goes before every element
    // but the first, so none is left trailing. Floats go through num(), because a stream's default
    // six digits would turn 1234.567 into 1234.57.
    std::string json() const {
        std::ostringstream o;
        o << "{\"sheets\":[";
        // The label key appears only for a sheet that has one.
        for (size_t i = 0; i < sheets.size(); ++i)
            o << (i ? "," : "") << "{\"w\":" << sheets[i].w << ",\"h\":" << sheets[i].h << ",\"ox\":" << num(sheets[i].ox)
              << ",\"oy\":" << num(sheets[i].oy)
              << (sheets[i].label.empty() ? std::string() : ",\"label\":" + quote(sheets[i].label)) << "}";
        o << "],\"scenes\":[";
        for (size_t i = 0; i < scenes.size(); ++i) {
            const Scene& s = scenes[i];
            o << (i ? "," : "") << "{\"name\":" << quote(s.name) << ",\"playTime\":" << s.playTime << ",\"cells\":[";
            for (size_t c = 0; c < s.cells.size(); ++c)
                o << (c ? "," : "") << "{\"ox\":" << num(s.cells[c].ox) << ",\"oy\":" << num(s.cells[c].oy)
                  << ",\"ex\":" << num(s.cells[c].ex) << ",\"ey\":" << num(s.cells[c].ey) << ",\"layer\":" << s.cells[c].layer
                  << ",\"sheet\":" << s.cells[c].sheet << "}";
            o << "],\"bounds\":" << boundsJson(s.bounds) << ",\"layers\":[";
            for (size_t l = 0; l < s.layers.size(); ++l) {
                o << (l ? "," : "") << "{\"name\":" << quote(s.layers[l].name) << ",\"bound\":" << rect4(s.layers[l].bound)
                  << ",\"keys\":[";
                for (size_t k = 0; k < s.layers[l].keys.size(); ++k) o << (k ? "," : "") << keyJson(s.layers[l].keys[k], true);
                o << "]}";
            }
            o << "]}";
        }
        o << "],\"multiScenes\":[";
        for (size_t i = 0; i < multiScenes.size(); ++i) {
            const MultiScene& m = multiScenes[i];
            o << (i ? "," : "") << "{\"name\":" << quote(m.name) << ",\"playTime\":" << m.playTime << ",\"design\":["
              << num(m.design[0]) << "," << num(m.design[1]) << "],\"bounds\":" << boundsJson(m.bounds) << ",\"tracks\":[";
            for (size_t t = 0; t < m.tracks.size(); ++t) {
                const Track& tr = m.tracks[t];
                o << (t ? "," : "") << "{\"name\":" << quote(tr.name) << ",\"kind\":" << tr.kind << ",\"start\":" << tr.start
                  << ",\"scene\":" << tr.scene << ",\"playTime\":" << tr.playTime << ",\"repeatLimit\":" << tr.repeatLimit;
                // The header is a key without time, and the member is absent, not null, when the
                // flag is off. The keys array that follows is written even when empty.
                if (tr.hasHeader) o << ",\"header\":" << keyJson(tr.header, false);
                o << ",\"keys\":[";
                for (size_t k = 0; k < tr.keys.size(); ++k) o << (k ? "," : "") << keyJson(tr.keys[k], true);
                o << "]";
                if (tr.hasScript)
                    o << ",\"script\":{\"text\":" << quote(tr.script.text) << ",\"rect\":" << rect4(tr.script.rect)
                      << ",\"delay\":" << tr.script.delay << "}";
                if (tr.hasText) {
                    const Text& x = tr.text;
                    // The alignment characters become strings of one letter, such as "L". The
                    // outline and shadow values are written even when their flags are false, so a
                    // reader sees the flags and the values separately.
                    o << ",\"text\":{\"rect\":" << rect4(x.rect) << ",\"size\":" << num(x.size) << ",\"rgba\":" << rgba4(x.rgba)
                      << ",\"outlineRgba\":" << rgba4(x.outlineRgba) << ",\"outlineWidth\":" << num(x.outlineWidth)
                      << ",\"shadowRgba\":" << rgba4(x.shadowRgba) << ",\"shadowOffset\":[" << num(x.shadowOffset[0]) << ","
                      << num(x.shadowOffset[1]) << "],\"outline\":" << (x.outline ? "true" : "false")
                      << ",\"shadow\":" << (x.shadow ? "true" : "false") << ",\"hAlign\":" << quote(std::string(1, x.hAlign))
                      << ",\"vAlign\":" << quote(std::string(1, x.vAlign)) << ",\"params\":" << (x.params ? "true" : "false") << "}";
                }
                // These three are written for every track, as "" when unset, unlike the flagged
                // parts.
                o << ",\"option\":" << quote(tr.option) << ",\"text2\":" << quote(tr.text2) << ",\"font\":" << quote(tr.font);
                o << ",\"sounds\":[";
                for (size_t k = 0; k < tr.sounds.size(); ++k)
                    o << (k ? "," : "") << "{\"t\":" << tr.sounds[k].t << ",\"file\":" << quote(tr.sounds[k].file) << "}";
                o << "],\"events\":[";
                for (size_t k = 0; k < tr.events.size(); ++k) {
                    o << (k ? "," : "") << "{\"t\":" << tr.events[k].t << ",\"rect\":" << rect4(tr.events[k].rect) << ",\"texts\":[";
                    for (size_t q = 0; q < tr.events[k].texts.size(); ++q) o << (q ? "," : "") << quote(tr.events[k].texts[q]);
                    o << "]}";
                }
                o << "]";
                if (tr.hasOverride)
                    o << ",\"override\":{\"flags\":" << tr.overrideFlags << ",\"rgba\":" << rgba4(tr.overrideRgba)
                      << ",\"frame\":" << tr.overrideFrame << "}";
                o << "}";
            }
            o << "]}";
        }
        o << "]}";
        return o.str();
    }

    bool write(const std::string& path) const { return writeText(path, json()); }

    // Binary mode keeps line ends as they are on every platform, and an existing file is replaced.
    // A missing parent folder gives false, as ofstream does not create folders.
    static bool writeText(const std::string& path, const std::string& text) {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f << text;
        return static_cast<bool>(f);
    }
};

/// A font coverage file listing the covered code-point ranges (inclusive).
inline bool writeFontCoverage(const std::string& path, const std::vector<std::pair<unsigned, unsigned>>& ranges) {
    // Code points are written in decimal: the ranges 32 to 126 and 160 to 255 give
    // {"ranges":[[32,126],[160,255]]}. No ranges give an empty array.
    std::string s = "{\"ranges\":[";
    for (size_t i = 0; i < ranges.size(); ++i)
        s += (i ? "," : "") + std::string("[") + std::to_string(ranges[i].first) + "," + std::to_string(ranges[i].second) + "]";
    return Q7SprWriter::writeText(path, s + "]}");
}

/// One mesh of a minimal ".ASE" file.
struct AseMesh {
    std::string name;
    // The first three rows are the axes, the identity by default, and the fourth is the
    // translation, so an untouched mesh sits at the origin.
    float rows[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    std::vector<std::vector<float>> vertices;  ///< x, y, z each
};

/// Two meshes: "plate" with no vertex, "die" translated by (7, 8, 9) with three vertices.
inline std::vector<AseMesh> plateAndDie() {
    // Keeps the identity rows and the empty vertex list.
    AseMesh plate;
    plate.name = "plate";
    AseMesh die;
    die.name = "die";
    die.rows[3][0] = 7;
    die.rows[3][1] = 8;
    die.rows[3][2] = 9;
    // The extremes are spread over the vertices: the box runs from (-1, -2, -3) to (4, 10, 6),
    // with the largest y from the third vertex and the largest x and z from the second. The
    // coordinates are written without adding the translation.
    die.vertices = {{-1, -2, -3}, {4, 5, 6}, {0, 10, 0}};
    return {plate, die};
}

/// A gauge file: the 1 s multi-scene `name`, 100 x 10, one bar track (its ratio is the fill).
inline Q7SprWriter gaugeWriter(const std::string& name) {
    Q7SprWriter gauge;
    gauge.sheet(32, 16);
    gauge.scene("bar", 1000).cell(0, 0, 100, 10, -1, 0).bound(0, {0, 0}, {100, 10});
    auto& bar = gauge.multiScene(name, 1000);
    bar.bound(0, {0, 0}, {100, 10});
    // Scene 0 is the "bar" scene added above. It has the same 100 x 10 bounds as the multi-scene,
    // so the bar spans the whole gauge.
    bar.track("bar", 1).scene = 0;
    return gauge;
}

/// The text of a minimal ".ASE" file.
inline std::string aseText(int first, int last, float speed, int ticks, const std::vector<AseMesh>& meshes) {
    // The frame values are written unchecked, so first may exceed last. Mesh names go in without
    // escaping, unlike in the JSON writer, and so must not contain a double quote.
    std::ostringstream o;
    o << "*3DSMAX_ASCIIEXPORT\t200\n*SCENE {\n\t*SCENE_FILENAME \"die.max\"\n\t*SCENE_FIRSTFRAME " << first
      << "\n\t*SCENE_LASTFRAME " << last << "\n\t*SCENE_FRAMESPEED " << num(speed) << "\n\t*SCENE_TICKSPERFRAME " << ticks
      << "\n}\n";
    for (const AseMesh& m : meshes) {
        o << "*GEOMOBJECT {\n\t*NODE_NAME \"" << m.name << "\"\n\t*NODE_TM {\n\t\t*NODE_NAME \"" << m.name << "\"\n";
        for (int r = 0; r < 4; ++r)
            o << "\t\t*TM_ROW" << r << " " << num(m.rows[r][0]) << " " << num(m.rows[r][1]) << " " << num(m.rows[r][2]) << "\n";
        // The count is taken from the list itself, so the two agree; "plate" gets a count of 0 and
        // an empty vertex list.
        o << "\t}\n\t*MESH {\n\t\t*MESH_NUMVERTEX " << m.vertices.size() << "\n\t\t*MESH_VERTEX_LIST {\n";
        // Each vertex must hold at least three floats, since they are read by index without a
        // check.
        for (size_t i = 0; i < m.vertices.size(); ++i)
            o << "\t\t\t*MESH_VERTEX " << i << "\t" << num(m.vertices[i][0]) << "\t" << num(m.vertices[i][1]) << "\t"
              << num(m.vertices[i][2]) << "\n";
        o << "\t\t}\n\t}\n}\n";
    }
    return o.str();
}

}  // namespace q7spr

using q7spr::Q7SprWriter;
