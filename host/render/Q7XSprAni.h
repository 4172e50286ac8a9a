// @file The renderer library's animation data of a ".q7spr" file: scenes, multi-scenes, tracks, events, drawing.
#pragma once

#include "host/render/Q7Math.h"
#include "host/render/Q7Sprite.h"

#include <string>
#include <vector>

struct cJSON;

/// An integer rectangle, y up: top ≥ bottom for a non-empty one.
struct XRECT {
    int left = 0;    ///< left x
    int top = 0;     ///< top y
    int right = 0;   ///< right x
    int bottom = 0;  ///< bottom y
};

/// One drawing cell of a scene: offsets and extents, the layer it belongs to and its sheet.
struct XCellData {
    float ox = 0.0f;  ///< offset x
    float oy = 0.0f;  ///< offset y
    float ex = 0.0f;  ///< extent x (width)
    float ey = 0.0f;  ///< extent y (height)
    int layer = -1;   ///< layer index, −1 for none
    int sheet = -1;   ///< sheet drawn when the layer names no frame, −1 for none
};

/// A bounding area at one time.
struct XBoundKey {
    unsigned int t = 0;  ///< time, ms
    q7::Vec2 min;        ///< lower corner
    q7::Vec2 max;        ///< upper corner
};

/// One key frame of a layer or track. Times are ms from the track (or scene) start.
struct XKeyFrame {
    unsigned int t = 0;       ///< time, ms
    float x = 0.0f;           ///< position x
    float y = 0.0f;           ///< position y
    signed char ease = 0;     ///< > 59 ease out, ≤ −60 ease in
    float alpha = 1.0f;       ///< 0..1
    float rot = 0.0f;         ///< degrees
    float sx = 1.0f;          ///< scale x
    float sy = 1.0f;          ///< scale y
    int frame = -1;           ///< sheet (layer keys) drawn from this key, −1 none
};

/// The start state of a track.
struct XTrackHeader {
    float x = 0.0f;      ///< position x
    float y = 0.0f;      ///< position y
    float alpha = 1.0f;  ///< 0..1
    float rot = 0.0f;    ///< degrees
    float sx = 1.0f;     ///< scale x
    float sy = 1.0f;     ///< scale y
};

/// Interpolated state of a track at one time.
struct XInterpolValue {
    float x = 0.0f;      ///< position x
    float y = 0.0f;      ///< position y
    float alpha = 1.0f;  ///< 0..1
    float rot = 0.0f;    ///< degrees
    float sx = 1.0f;     ///< scale x
    float sy = 1.0f;     ///< scale y
};

/// Script data of a track: its text and rectangle, and a delay.
struct XSCRIPT_DATA {
    std::string text;      ///< script text
    int length = 0;        ///< bytes of the text
    int left = 0;          ///< rectangle left
    int top = 0;           ///< rectangle top
    int right = 0;         ///< rectangle right
    int bottom = 0;        ///< rectangle bottom
    unsigned int delay = 0;  ///< ms
};

/// Text data of a text track.
struct XTRACK_TEXT {
    XRECT rect;                   ///< text box
    float fontSize = 0.0f;        ///< font size
    Q7ColorB textColor;           ///< text RGBA
    Q7ColorB outlineColor{0, 0, 0, 255};  ///< outline RGBA
    float outlineWidth = 0.0f;    ///< outline width
    Q7ColorB shadowColor{0, 0, 0, 255};   ///< shadow RGBA
    float shadowOffsetX = 0.0f;   ///< shadow offset x
    float shadowOffsetY = 0.0f;   ///< shadow offset y
    bool outline = false;         ///< outline on
    bool shadow = false;          ///< shadow on
    char hAlign = 'L';            ///< horizontal alignment character
    char vAlign = 'T';            ///< vertical alignment character
    int textLength = 0;           ///< bytes of the track's option text
    int text2Length = 0;          ///< bytes of the track's display text
    bool hasParams = false;       ///< the track also carries parameters
};

/// A sound event of a track (time from the track start).
struct XSoundEvent {
    unsigned int t = 0;  ///< ms from the track start
    std::string file;    ///< sound file name
};

/// A script event of a track (time from the track start).
struct XScriptEvent {
    unsigned int t = 0;               ///< ms from the track start
    std::vector<std::string> texts;   ///< event texts
    XRECT rect;                       ///< event area
};

/// Override flag values.
enum : unsigned char {
    XOVERRIDE_HIDE = 1,    ///< do not draw
    XOVERRIDE_COLOR = 8,   ///< draw with the override colour
    XOVERRIDE_FRAME = 16,  ///< replace the first key frame's frame (layers) / the scene (tracks)
};

/// One override record of a layer or track.
struct XOverrideInfo {
    unsigned char flags = 0;  ///< XOVERRIDE_* bits
    Q7ColorB color;           ///< colour used with XOVERRIDE_COLOR
    int frame = -1;           ///< frame used with XOVERRIDE_FRAME
};

/// Override records of every layer of every scene (or every track of every multi-scene),
/// allocated by the animation object and owned (deleted) by the caller.
class XOverrideTable {
public:
    /// The record of (scene, layer) / (multi-scene, track); null out of range.
    XOverrideInfo* Get(int outer, int inner);
    const XOverrideInfo* Get(int outer, int inner) const;

    std::vector<std::vector<XOverrideInfo>> rows;  ///< one row per scene / multi-scene
};

/// A layer of a scene.
struct XLayerData {
    std::string name;              ///< exact, case-sensitive
    XRECT bound;                   ///< bounding rectangle of key 0
    std::vector<XKeyFrame> keys;   ///< key frames
    /// The bounding rectangle of a key (callers pass 0); null for another key.
    const XRECT* GetBoundingRect(int key) const;
};

/// A scene: cells, bounds over time and layers.
struct XSceneData {
    std::string name;               ///< exact, case-sensitive
    unsigned int playTime = 0;      ///< ms
    std::vector<XCellData> cells;   ///< drawing cells
    std::vector<XBoundKey> bounds;  ///< bounds by time
    std::vector<XLayerData> layers; ///< layers
    int FindLayerIndexByName(const char* name) const;
    int GetLayerCount() const { return static_cast<int>(layers.size()); }
};

/// A track of a multi-scene.
struct XTrackData {
    std::string name;               ///< exact, case-sensitive (control prefixes such as "<btn>")
    int kind = 1;                   ///< 1 scene track, 4 script / file-link track
    unsigned int start = 0;         ///< ms from the multi-scene start
    int scene = -1;                 ///< scene index, −1 when the track carries none
    unsigned int playTime = 0;      ///< play-time override, ms, 0 = none
    int repeatLimit = 0;            ///< repeat limit
    std::string option;             ///< option text
    std::string text2;              ///< display text (the second text)
    std::string font;               ///< font file name
    XTrackHeader header;            ///< start state
    std::vector<XKeyFrame> keys;    ///< key frames, times from the track start
    bool hasScript = false;         ///< `script` is valid
    XSCRIPT_DATA script;            ///< script data
    bool hasText = false;           ///< `text` is valid
    XTRACK_TEXT text;               ///< text data
    std::vector<XSoundEvent> sounds;   ///< sound events
    std::vector<XScriptEvent> events;  ///< script events
    XOverrideInfo override;         ///< initial override record

    /// The scene index, or null when the track carries no scene.
    const int* GetDataAsScene() const;
    /// The state at `ms` from the track start: linear between key frames (the header being
    /// the key at time 0 when the first key comes later), held outside them.
    XInterpolValue GetInterpol_Scene(unsigned int ms) const;
    const XSCRIPT_DATA* GetDataAsScript() const;
    const XTRACK_TEXT* GetDataAsText() const;
};

/// A multi-scene: tracks over a play time.
struct XMSceneData {
    std::string name;               ///< exact, case-sensitive
    unsigned int playTime = 0;      ///< ms
    float designW = 0.0f;           ///< design width
    float designH = 0.0f;           ///< design height
    std::vector<XBoundKey> bounds;  ///< bounds by time
    std::vector<XTrackData> tracks; ///< tracks
    int FindTrackIndexByName(const char* name) const;
    int GetTrackCount() const { return static_cast<int>(tracks.size()); }
};

/// Sound query record. Seed: track −1, event −1, time 0, empty file, volume 100 (the
/// default values); each true answer fills it with the next event.
struct XQUERYMSCENE_SOUND {
    int track = -1;          ///< track index of the event
    int event = -1;          ///< event index in the track
    unsigned int time = 0;   ///< event time, ms of the multi-scene
    std::string file;        ///< sound file name
    int volume = 100;        ///< volume percent
    int mscene = -1;         ///< multi-scene of the event (QueryAllSound)
};

/// Script query record. Seed: track −1, event −1, empty texts, zeroed area.
struct XQUERYMSCENE_SCRIPT {
    int track = -1;                  ///< track index of the event
    int event = -1;                  ///< event index in the track
    unsigned int time = 0;           ///< event time, ms of the multi-scene
    std::vector<std::string> texts;  ///< event texts
    unsigned char area[16] = {};     ///< the event rectangle: four native ints left, top, right, bottom
};

/// A cell about to be drawn; the cell callback answers true to draw it.
struct XDRAWINGCELLDESC {
    int scene = -1;   ///< scene index
    int cell = -1;    ///< cell index
    int layer = -1;   ///< layer index, −1 none
    int track = -1;   ///< track of the multi-scene drawing it, −1 for a plain scene
    float ox = 0.0f;  ///< offset x
    float oy = 0.0f;  ///< offset y
    float ex = 0.0f;  ///< extent x
    float ey = 0.0f;  ///< extent y
};

/// A scene about to be drawn by a multi-scene track; the callback may replace `scene`
/// (−1 suppresses the draw).
struct XDRAWINGSCENEDESC {
    int mscene = -1;       ///< multi-scene index
    int track = -1;        ///< track index
    int scene = -1;        ///< scene to draw (replaceable)
    unsigned int ms = 0;   ///< scene time, ms
};

typedef bool (*XDrawingCellCallBack)(XDRAWINGCELLDESC* desc);
typedef bool (*XDrawingSceneCallBack)(XDRAWINGSCENEDESC* desc);
/// Per-track callback of DrawMultiScene (mscene, track); false skips the track.
typedef bool (*XDrawingTrackCallBack)(int mscene, int track);

/// The scene list of an animation object.
class Q7XScene {
public:
    virtual ~Q7XScene() = default;
    const XSceneData* GetScenePt(int index) const;
    int GetSceneCount() const { return static_cast<int>(m_scenes.size()); }

protected:
    std::vector<XSceneData> m_scenes;  ///< scenes in file order
};

/// The multi-scene list of an animation object.
class Q7XMultiScene {
public:
    virtual ~Q7XMultiScene() = default;
    const XMSceneData* GetMScenePt(int index) const;
    int GetMSceneCount() const { return static_cast<int>(m_mscenes.size()); }

protected:
    std::vector<XMSceneData> m_mscenes;  ///< multi-scenes in file order
};

/// The animation object of one ".q7spr" file, owned by its sprite resource and shared by
/// every node showing the file.
///
/// Always holds: scene indexes of cells and tracks are valid or −1 (checked at load).
///
/// Points of attention:
/// - Lookups answer −1 / null for missing names and bad indexes; names are exact.
/// - Event queries walk the window (prev, cur]; with wrap and a multi-scene play time L,
///   both ends are taken modulo L, a window that crossed the end continues from 0, and a
///   window of L or more covers every event once. The caller iterates from a seeded
///   record until false; each event of the window comes once, tracks in order, events of a
///   track in file order.
/// - The cell and scene callbacks, the track scope, the override tables and the overlay
///   colour are per object: a node sets them for one draw call and restores them.
/// - Drawing: every drawn cell calls the cell callback, tells the texture listener, counts
///   one draw of 4 vertices and is recorded. Scene time with wrap is ms modulo the play
///   time; without wrap it is held at the play time.
class Q7XSprAni : public Q7XScene, public Q7XMultiScene {
public:
    /// Parses a document; null (logged) when it is malformed.
    static Q7XSprAni* CreateFromJson(const cJSON* root, Q7Sprite* owner);

    int GetScene(const char* name) const;
    int GetMScene(const char* name) const;
    const char* GetSceneName(int index) const;
    const char* GetMSceneName(int index) const;
    const XLayerData* GetLayerPt(int scene, int layer) const;
    const XTrackData* GetTrackPt(int mscene, int track) const;

    /// ms; 0 for a bad index.
    unsigned int GetScenePlayTime(int index) const;
    unsigned int GetMScenePlayTime(int index) const;
    /// The track's play-time override, else its scene's play time, else 0.
    unsigned int CalcTrackPlayTime(const XTrackData* track) const;

    bool GetSceneBoundingArea(q7::Vec2& min, q7::Vec2& max, int index, unsigned int ms, bool loop) const;
    bool GetMSceneBoundingArea(q7::Vec2& min, q7::Vec2& max, int index, unsigned int ms, bool loop) const;

    bool QueryMSceneSound(XQUERYMSCENE_SOUND& record, int mscene, unsigned int prevMs, unsigned int curMs,
                          bool wrap) const;
    bool QueryMSceneScript(XQUERYMSCENE_SCRIPT& record, int mscene, unsigned int prevMs, unsigned int curMs,
                           bool wrap) const;
    /// Every sound event of the file, multi-scenes, tracks and events in file order.
    bool QueryAllSound(XQUERYMSCENE_SOUND& record) const;
    /// Script data of a named track, or null.
    const XSCRIPT_DATA* GetScriptInfo(int mscene, const char* trackName) const;

    /// New tables (rows by scene / multi-scene, one record per layer / track, filled from
    /// the file's initial overrides); the caller deletes them.
    XOverrideTable* AllocOverrideLayerInfo() const;
    XOverrideTable* AllocOverrideTrackInfo() const;
    /// Lends tables for the next draws (null to take them back).
    void SetOverrideLayerInfo(XOverrideTable* table) { m_layerOverride = table; }
    void SetOverrideTrackInfo(XOverrideTable* table) { m_trackOverride = table; }
    void SetOverlayColor(const Q7ColorB& color) { m_overlay = color; }
    Q7ColorB GetOverlayColor() const { return m_overlay; }

    /// Installs a callback and answers the previous one.
    XDrawingCellCallBack SetDrawingCellCallBack(XDrawingCellCallBack fn);
    XDrawingCellCallBack GetDrawingCellCallBack() const { return m_cellCallBack; }
    XDrawingSceneCallBack SetDrawingSceneCallBack(XDrawingSceneCallBack fn);
    XDrawingSceneCallBack GetDrawingSceneCallBack() const { return m_sceneCallBack; }
    /// First and last track drawn, −1 = open.
    void SetDrawingTrackScope(int first, int last);
    void GetDrawingTrackScope(int& first, int& last) const;

    void DrawScene(const q7::Mat3& matrix, int index, unsigned int ms, bool wrap, const Q7ColorB& color,
                   const Q7SheetEffect& effect);
    /// `overlay` null uses the lent overlay colour.
    void DrawMultiScene(const q7::Mat3& matrix, int index, unsigned int ms, bool wrap, const Q7ColorB& color,
                        const Q7SheetEffect& effect, XDrawingTrackCallBack trackCallBack = nullptr,
                        const Q7ColorB* overlay = nullptr);

private:
    explicit Q7XSprAni(Q7Sprite* owner) : m_owner(owner) {}
    void DrawSceneAt(const q7::Mat3& matrix, int index, unsigned int sceneMs, const Q7ColorB& color,
                     const Q7SheetEffect& effect, int track);

    Q7Sprite* m_owner;                                ///< the resource owning this object
    XOverrideTable* m_layerOverride = nullptr;        ///< lent layer overrides
    XOverrideTable* m_trackOverride = nullptr;        ///< lent track overrides
    Q7ColorB m_overlay;                               ///< lent overlay colour
    XDrawingCellCallBack m_cellCallBack = nullptr;    ///< cell callback
    XDrawingSceneCallBack m_sceneCallBack = nullptr;  ///< scene callback
    int m_scopeFirst = -1;                            ///< first track drawn, −1 open
    int m_scopeLast = -1;                             ///< last track drawn, −1 open
};
