// @file The animated sprite node of ".q7spr" files: sheets, scenes and multi-scenes with their clock and events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/engine/Action.h"
#include "host/render/Q7Sprite.h"
#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7Node.h"

class CCQ7Sprite;

/// Told about invalid selections (sheet, scene or multi-scene) of any sprite with a loaded file.
class CCQ7SpriteErrorCallBack {
public:
    enum ErrorKind {
        kErrorSetSheet = 0,
        kErrorSetSceneNo = 1,
        kErrorSetSceneName = 2,
        kErrorSetMultiSceneNo = 3,
        kErrorSetMultiSceneName = 4,
    };

    virtual ~CCQ7SpriteErrorCallBack() = default;
    /// `detail` is the selection as text: the number ("%d") or the name.
    virtual void SpriteErrorCallBack(const char* fileName, int kind, const char* detail) = 0;
};

/// A node that shows one sheet, scene or multi-scene of an authored animation file, advances
/// the animation clock once per frame while playing, fires the sound and script events of a
/// multi-scene's tracks and reports the end of the animation.
///
/// Made by the static factories (autoreleased; null when the file or the selection is missing);
/// owned by the parent it is added to. It holds one reference on the shared sprite resource of
/// its file and frees its override tables in the destructor.
///
/// Always holds:
/// - Time is float seconds; the renderer is given (unsigned)(seconds × 1000).
/// - Events fire only for a multi-scene, once for each (previous, current] millisecond window;
///   with play loop or a repeat count above 1 the window wraps at the end of the file's play
///   time. A negative current time draws and fires nothing.
/// - The animation length is the file's play time × the repeat count; without play loop the
///   end (current time ≥ length) pauses on the last frame (pause on end, the default) or
///   stops, and then calls the play-end target once.
/// - Whatever the node lends the shared animation object (callbacks, scope, tables, overlay)
///   is set only for the duration of its own draw.
///
/// Points of attention:
/// - `playAnimation` on a playing sprite does nothing (keeps its time); on a paused or stopped
///   one it restarts from 0; on a sheet it does nothing.
/// - `resumeAnimation` does not register the per-frame update: it plays only while scheduled.
/// - Selections made by the factories do not play.
/// - Callbacks may stop or remove the sprite; the scheduler keeps it alive for the step.
/// - Main thread only.
class CCQ7Sprite : public CCQ7Node, public Q7TextureListener {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7Sprite() = default;
    enum DrawingType : int {
        kDrawingTypeNone = 0,
        kDrawingTypeSheet = 1,
        kDrawingTypeScene = 2,
        kDrawingTypeMultiScene = 3,
    };

    using ErrorKind = CCQ7SpriteErrorCallBack::ErrorKind;

    using SoundFunc = std::function<void(CCQ7Sprite*, const XQUERYMSCENE_SOUND&)>;
    using ScriptFunc = std::function<void(CCQ7Sprite*, const XQUERYMSCENE_SCRIPT&)>;
    using PlayEndFunc = std::function<void(CCQ7Sprite*)>;
    using DrawingCellFunc = std::function<void(CCQ7Sprite*, XDRAWINGCELLDESC*)>;
    using DrawingSceneFunc = std::function<void(CCQ7Sprite*, XDRAWINGSCENEDESC*)>;

    static CCQ7SpriteErrorCallBack* s_pErrorCallBack;  ///< told about invalid selections (null)
    static void SetSpriteErrorCallBack(CCQ7SpriteErrorCallBack* callBack) { s_pErrorCallBack = callBack; }

    /// The renderer library's texture modes, shared by every sprite.
    static void setImageRetainMode(int mode);
    static int getImageRetainMode();
    static void setLazyCreateTextureMode(bool lazy);
    static bool getLazyCreateTextureMode();
    static void setQuarterSizedTextureMode(bool quarter);
    static bool getQuarterSizedTextureMode();
    /// Releases the sprite textures the retain mode keeps.
    static void releaseAllTextureInImageRetainMode();
    /// Strength of the lighten effect, shared by every sprite (stored for its users; 1 by default).
    static void setStrongOfLightenEffect(float strength) { s_fStrongOfLightenEffect = strength; }
    static float getStrongOfLightenEffect() { return s_fStrongOfLightenEffect; }

    // --- creation (autoreleased, or null) ---
    static CCQ7Sprite* spriteWithFile(const char* path);
    static CCQ7Sprite* spriteSheetWithFile(const char* path, int sheet);
    static CCQ7Sprite* spriteSceneWithFile(const char* path, int index);
    static CCQ7Sprite* spriteSceneWithFile(const char* path, const char* name);
    static CCQ7Sprite* spriteMultiSceneWithFile(const char* path, int index);
    static CCQ7Sprite* spriteMultiSceneWithFile(const char* path, const char* name);

    ~CCQ7Sprite() override;
    bool init() override;
    /// False when a file is already loaded, `init()` fails or the file cannot be loaded.
    bool initWithFile(const char* path);
    bool initSheetWithFile(const char* path, int sheet);
    bool initSceneWithFile(const char* path, int index);
    bool initSceneWithFile(const char* path, const char* name);
    bool initMultiSceneWithFile(const char* path, int index);
    bool initMultiSceneWithFile(const char* path, const char* name);

    // --- selection ---
    /// Sheet n of the file: type sheet, animation stopped.
    bool setSheet(int sheet);
    /// Scene `index` from time 0; plays when `play`.
    bool setScene(int index, bool play = true);
    bool setMultiScene(int index, bool play = true);
    /// By name; false silently without a file or animation object.
    bool setSceneWithName(const char* name, bool play = true);
    bool setMultiSceneWithName(const char* name, bool play = true);

    // --- playing ---
    void playAnimation();
    void pauseAnimation() { m_playing = false; }
    void resumeAnimation() { m_playing = true; }
    void stopAnimation();
    void runScheduler();
    void stopScheduler();
    bool aniIsPlaying() const { return m_scheduled && m_playing; }
    bool aniIsPaused() const { return m_scheduled && !m_playing; }
    bool isScheduledUpdate() const { return m_scheduled; }

    void aniSetSpeed(float speed) { m_speed = speed; }
    float aniGetSpeed() const { return m_speed; }
    void aniSetPlayLoop(bool loop) { m_playLoop = loop; }
    bool aniGetPlayLoop() const { return m_playLoop; }
    void aniSetPauseOnEnd(bool pause) { m_pauseOnEnd = pause; }
    bool aniGetPauseOnEnd() const { return m_pauseOnEnd; }
    void setRepeatCount(float count) { m_repeatCount = count; }
    float getRepeatCount() const { return m_repeatCount; }
    void setEnablePlaySound(bool enable) { m_soundEnabled = enable; }
    bool getEnablePlaySound() const { return m_soundEnabled; }
    DrawingType aniGetDrawingType() const { return m_drawingType; }
    int aniGetDrawingNo() const { return m_drawingNo; }
    float aniGetCurrentTime() const { return m_currentTime; }
    /// Current and previous time = t (the skipped part fires no event).
    void aniSetCurrentTime(float t) { m_currentTime = m_previousTime = t; }

    /// Play time (s) of a scene or multi-scene × the repeat count; 0 for a sheet, none or no file.
    float getAnimationLength(DrawingType type, int index) const;
    float aniGetLength() const { return getAnimationLength(m_drawingType, m_drawingNo); }
    float getSceneLength(const char* name) const;
    float getMultiSceneLength(const char* name) const;
    void aniSetProgressRatio(float ratio);
    float aniGetProgressRatio() const;

    // --- callbacks (receiver and member function; a null receiver clears) ---
    template <class T>
    void setSoundTarget(T* target, void (T::*fn)(CCQ7Sprite*, const XQUERYMSCENE_SOUND&)) {
        m_soundTarget = target ? SoundFunc([target, fn](CCQ7Sprite* s, const XQUERYMSCENE_SOUND& r) {
            (target->*fn)(s, r);
        }) : SoundFunc();
    }
    template <class T>
    void setScriptTarget(T* target, void (T::*fn)(CCQ7Sprite*, const XQUERYMSCENE_SCRIPT&)) {
        m_scriptTarget = target ? ScriptFunc([target, fn](CCQ7Sprite* s, const XQUERYMSCENE_SCRIPT& r) {
            (target->*fn)(s, r);
        }) : ScriptFunc();
    }
    template <class T>
    void setPlayEndTarget(T* target, void (T::*fn)(CCQ7Sprite*)) {
        m_playEndTarget = target ? PlayEndFunc([target, fn](CCQ7Sprite* s) { (target->*fn)(s); }) : PlayEndFunc();
    }
    template <class T>
    void setDrawingCellTarget(T* target, void (T::*fn)(CCQ7Sprite*, XDRAWINGCELLDESC*)) {
        m_drawingCellTarget =
            target ? DrawingCellFunc([target, fn](CCQ7Sprite* s, XDRAWINGCELLDESC* d) { (target->*fn)(s, d); })
                   : DrawingCellFunc();
    }
    template <class T>
    void setDrawingSceneTarget(T* target, void (T::*fn)(CCQ7Sprite*, XDRAWINGSCENEDESC*)) {
        m_drawingSceneTarget =
            target ? DrawingSceneFunc([target, fn](CCQ7Sprite* s, XDRAWINGSCENEDESC* d) { (target->*fn)(s, d); })
                   : DrawingSceneFunc();
    }
    /// The same with a function (an empty one clears).
    void setSoundCallback(SoundFunc fn) { m_soundTarget = std::move(fn); }
    void setScriptCallback(ScriptFunc fn) { m_scriptTarget = std::move(fn); }
    void setPlayEndCallback(PlayEndFunc fn) { m_playEndTarget = std::move(fn); }
    void setDrawingCellCallback(DrawingCellFunc fn) { m_drawingCellTarget = std::move(fn); }
    void setDrawingSceneCallback(DrawingSceneFunc fn) { m_drawingSceneTarget = std::move(fn); }

    // --- drawing options ---
    void setMultiSceneDrawingTrackScope(short first, short last) { m_scopeFirst = first; m_scopeLast = last; }
    void getMultiSceneDrawingTrackScope(short& first, short& last) const { first = m_scopeFirst; last = m_scopeLast; }
    void setBlendOption(unsigned int src, unsigned int dst) { m_effect.blendSrc = src; m_effect.blendDst = dst; }
    void setTexEnvType(int type, const Q7ColorB& color) { m_effect.texEnvType = type; m_effect.texEnvColor = color; }
    const Q7SheetEffect& getDrawingEffect() const { return m_effect; }
    void setOverlayColor(const Q7ColorB& color) { m_overlayColor = color; }
    const Q7ColorB& getOverlayColor() const { return m_overlayColor; }
    void setNativeOffset(const gfx::Vec2& offset) { m_nativeOffset = offset; }
    const gfx::Vec2& getNativeOffset() const { return m_nativeOffset; }
    void setNativeScale(const gfx::Vec2& scale) { m_nativeScale = scale; }
    const gfx::Vec2& getNativeScale() const { return m_nativeScale; }

    // --- queries (null, -1 or empty without a file) ---
    /// The file as given at loading ("" without one).
    const std::string& getFileName() const { return m_fileName; }
    std::string getSpriteFileName() const;
    Q7Sprite* getSprite() const { return m_sprite; }
    Q7XSprAni* getXSprAni() const;
    bool isValidSheet(int sheet) const { return getSheet(sheet) != nullptr; }
    bool isValidScene(int index) const { return getScene(index) != nullptr; }
    bool isValidMultiScene(int index) const { return getMultiScene(index) != nullptr; }
    Q7Sheet* getSheet(int sheet) const;
    const XSceneData* getScene(int index) const;
    const XSceneData* getScene(const char* name) const { return getScene(getSceneNo(name)); }
    int getSceneNo(const char* name) const;
    std::string getSceneName(int index) const;
    const XMSceneData* getMultiScene(int index) const;
    const XMSceneData* getMultiScene(const char* name) const { return getMultiScene(getMultiSceneNo(name)); }
    int getMultiSceneNo(const char* name) const;
    std::string getMultiSceneName(int index) const;
    /// The name of the selected multi-scene ("" when another type is selected).
    std::string getMultiSceneName() const;
    const XLayerData* getLayer(int scene, int layer) const;
    const XLayerData* getLayer(int scene, const char* layer) const { return getLayer(scene, getLayerNo(scene, layer)); }
    const XLayerData* getLayer(const char* scene, int layer) const { return getLayer(getSceneNo(scene), layer); }
    const XLayerData* getLayer(const char* scene, const char* layer) const;
    int getLayerNo(int scene, const char* name) const;
    std::string getLayerName(int scene, int layer) const;
    const XTrackData* getTrack(int mscene, int track) const;
    const XTrackData* getTrack(int mscene, const char* track) const { return getTrack(mscene, getTrackNo(mscene, track)); }
    const XTrackData* getTrack(const char* mscene, int track) const { return getTrack(getMultiSceneNo(mscene), track); }
    const XTrackData* getTrack(const char* mscene, const char* track) const;
    int getTrackNo(int mscene, const char* name) const;
    std::string getTrackName(int mscene, int track) const;
    /// The node's own override record (the table is allocated on first request); null out of range.
    XOverrideInfo* getOverrideLayerInfo(int scene, int layer);
    XOverrideInfo* getOverrideTrackInfo(int mscene, int track);
    // Forms on the current selection (layers: scene type only; tracks: multi-scene type only).
    const XLayerData* aniGetLayer(int layer) const;
    const XLayerData* aniGetLayer(const char* layer) const { return aniGetLayer(aniGetLayerNo(layer)); }
    int aniGetLayerNo(const char* name) const;
    /// A layer's bounding rectangle of key `key` (callers pass 0); zero for another type.
    gfx::Rect aniGetLayerBound(int layer, int key, bool nodeSpace) const;
    XOverrideInfo* aniGetOverrideLayerInfo(int layer);
    const XTrackData* aniGetTrack(int track) const;
    const XTrackData* aniGetTrack(const char* track) const { return aniGetTrack(aniGetTrackNo(track)); }
    int aniGetTrackNo(const char* name) const;
    XOverrideInfo* aniGetOverrideTrackInfo(int track);
    const XSCRIPT_DATA* getScriptInfo(int mscene, const char* track) const;
    const XSCRIPT_DATA* getScriptInfo(const char* mscene, const char* track) const {
        return getScriptInfo(getMultiSceneNo(mscene), track);
    }
    /// The script record's delay in seconds (0 when missing).
    float getScriptDelay(int mscene, const char* track) const;
    float getScriptDelay(const char* mscene, const char* track) const {
        return getScriptDelay(getMultiSceneNo(mscene), track);
    }
    /// Origin (left, bottom), size (right − left, top − bottom); zero when missing.
    gfx::Rect getScriptRect(int mscene, const char* track) const;
    gfx::Rect getScriptRect(const char* mscene, const char* track) const {
        return getScriptRect(getMultiSceneNo(mscene), track);
    }
    /// Every non-empty sound file name of the file in file order (duplicates kept).
    std::vector<std::string> getAllSoundFileList() const;

    // --- bounds and content ---
    /// The current selection's bounds at the current time; false without a file, with a
    /// negative time or type none. In node space scaled by the native scale and moved by the
    /// native offset.
    bool aniGetBoundingRect(gfx::Rect& rect, bool nodeSpace);
    gfx::Rect getBoundingRect(DrawingType type, int index, float time, bool nodeSpace);
    void aniMakeContentToPivot();
    void aniMakeContentToCenter();
    void makeContentToPivot(float time);
    void makeContentToCenter(float time);
    /// Native offset = −rect.origin, content size = rect.size, the anchor point as given.
    void adjustContentWithBound(const gfx::Rect& rect, const gfx::Vec2& anchor);

    // --- actions from tracks ---
    /// The engine action sequence that replays a scene track on this node, or null (no track, no
    /// scene on it, no animation object): hidden for the track's start delay, the repeat count
    /// of a play-time override (capped at the track's repeat limit when that limit is positive),
    /// play, the header state at once, then one eased step per key frame. Positions are
    /// corrected so that rotating and scaling about the node's centre match the file's origin;
    /// relative actions move by differences and scale against the header's scale.
    gfx::Action* getTrackAction(const XTrackData* track, bool relative);

    // --- engine overrides ---
    void update(float dt) override;
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    void onDraw(const gfx::Mat4& transform, std::uint32_t flags) override;
    void cleanup() override;

    /// Whether a sound event that passed the track scope is played; the base answers true.
    virtual bool wouldPlaySound(const XQUERYMSCENE_SOUND& record);
    virtual void _callDrawingCellSelector(XDRAWINGCELLDESC* desc);
    virtual void _callDrawingSceneSelector(XDRAWINGSCENEDESC* desc);
    /// Binds the textures the renderer asks for with the node's program (or the ETC1 program
    /// with a separate alpha texture).
    void bindTexture(bool separateAlpha, unsigned int texture, unsigned int alphaTexture) override;

protected:
    static float s_fStrongOfLightenEffect;  ///< strength of the lighten effect
    template <class T>
    friend T* CreateSpriteWithFile(const char* file);

    /// Tells the error callback (when set and a file is loaded).
    void reportError(ErrorKind kind, const std::string& detail) const;
    /// Whether a track index lies inside the track scope.
    bool inTrackScope(int track) const;
    void fireEvents(unsigned int previousMs, unsigned int currentMs);
    /// The current selection's bounds without the node-space step.
    bool measureBounds(gfx::Rect& rect) const;
    void toNodeSpace(gfx::Rect& rect) const;
    void makeContentTo(bool pivot, float time);

    Q7Sprite* m_sprite = nullptr;                  ///< the loaded file (one reference), or null
    std::string m_fileName;                        ///< the file as given
    DrawingType m_drawingType = kDrawingTypeNone;  ///< what is shown
    int m_drawingNo = -1;                          ///< sheet number, scene or multi-scene index
    float m_speed = 1.0f;                          ///< factor on every frame's elapsed time
    float m_currentTime = 0.0f;                    ///< play position, seconds
    float m_previousTime = 0.0f;                   ///< start of the next event window, seconds
    float m_repeatCount = 1.0f;                    ///< length = play time × this
    bool m_soundEnabled = true;                    ///< sound events are queried
    Q7ColorB m_overlayColor;                       ///< colour on a multi-scene's tracks (white)
    bool m_playing = false;                        ///< the clock advances
    bool m_scheduled = false;                      ///< the per-frame update is registered
    bool m_playLoop = false;                       ///< never ends; drawing and events wrap
    bool m_pauseOnEnd = true;                      ///< keep the last frame at the end
    gfx::Vec2 m_nativeOffset;                      ///< translation before drawing
    gfx::Vec2 m_nativeScale{1.0f, 1.0f};           ///< scale before drawing
    SoundFunc m_soundTarget;                       ///< replaces the default playing of sounds
    ScriptFunc m_scriptTarget;                     ///< receives script events
    PlayEndFunc m_playEndTarget;                   ///< told at the end of a non-looping animation
    DrawingCellFunc m_drawingCellTarget;           ///< told about every drawn cell
    DrawingSceneFunc m_drawingSceneTarget;         ///< told about every scene of a multi-scene
    short m_scopeFirst = -1;                       ///< first track considered, −1 open
    short m_scopeLast = -1;                        ///< last track considered, −1 open
    XOverrideTable* m_overrideLayers = nullptr;    ///< owned, allocated on first request
    XOverrideTable* m_overrideTracks = nullptr;    ///< owned, allocated on first request
    Q7SheetEffect m_effect;                        ///< blend pair and texture environment
    gfx::Mat4 m_drawTransform;                     ///< transform of the current draw
};
