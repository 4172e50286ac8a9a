// @file The effect sprite of the board and the result animations: board-theme and preloaded files, chaining, self-removal, cut times, scene substitution and player-colour tracks.
#pragma once

#include <string>
#include <vector>

#include "host/engine/ActionInstants.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Q7String.h"

namespace gfx {
class FiniteTimeAction;
}

/// One scene substitution of an effect sprite: drawing `scene` shows `replacement` instead.
struct stTargetTrackInfo {
    int scene = -1;        ///< scene index drawn by the file
    int replacement = -1;  ///< scene index shown in its place
};

/// The effect sprite: a `CCQ7Sprite` that loads the current board's variant of its file (or the
/// preloaded one), can be chained to a next effect that replaces it when it ends, removes itself
/// when it is volatile, stops at a cut time, draws other scenes in place of named ones, recolours
/// tracks in a player colour and answers questions about its multi-scene.
///
/// Made by the factories (autoreleased, null when the file or the scene is missing); owned by its
/// parent. A chained next sprite is its child until the hand-over.
///
/// Points of attention:
/// - A chained next sprite is a hidden, stopped child until this one ends, then a sibling in its
///   place (same z-order and tag), playing.
/// - A volatile sprite removes itself (with clean-up) in the update in which its animation ends,
///   unless its next sprite was taken elsewhere meanwhile (it then stays).
/// - The own end target (`playEndTargetACT`) is not retained: it must outlive the sprite or be
///   cleared. It is called at the animation's end and at a cut time.
/// - Colour and opacity are passed to every child (the next sprite among them).
/// - Main thread only.
class CCQ7SpriteACT : public CCQ7Sprite {
public:
    /// Number of entries of the player colour table.
    static constexpr int kPlayerColourCount = 6;

    // --- factories (autoreleased, null on failure) ---
    /// The sprite of the file as `initWithFileByMap` finds it, nothing selected.
    static CCQ7SpriteACT* spriteWithFile(const char* file);
    /// `spriteWithFile`, then the scene or multi-scene selected without playing.
    static CCQ7SpriteACT* spriteSceneWithFile(const char* file, int scene);
    static CCQ7SpriteACT* spriteSceneWithFile(const char* file, const char* scene);
    static CCQ7SpriteACT* spriteMultiSceneWithFile(const char* file, int multiScene);
    static CCQ7SpriteACT* spriteMultiSceneWithFile(const char* file, const char* multiScene);

    // --- file names ---
    /// Loads the file `GetFileNameByPreLoad` names for `file` (kept as `getLoadedFileName`).
    bool initWithFileByMap(const char* file);
    /// The preload cache's name for a preloaded file (the file itself when that name is empty);
    /// for a file not preloaded, `GetFileNameByMap`. "" for null.
    static Q7String GetFileNameByPreLoad(const char* file);
    /// The current board's variant of the file: its name part under a folder "m<kind>/" next to
    /// it (map kind 3 counts as 0), when the search paths find it there (or, for a kind other than
    /// 0, it exists as given); else the file unchanged (always for a map kind of 101 or more).
    /// "" for null.
    static Q7String GetFileNameByMap(const char* file);
    /// Whether the file exists: a resolved path starting with '/' opens for reading, any other is
    /// looked up as "assets/" + path in the application package. False for null.
    static bool GetFileData(const char* path);
    const std::string& getLoadedFileName() const { return m_loadedFileName; }

    // --- virtual operations, in slot order ---
    ~CCQ7SpriteACT() override;
    /// The sprite's update, then the cut time (stop and the end target) and the pending removal.
    void update(float dt) override;
    /// Stores the colour and passes it to every child.
    void setColor(const gfx::Color3B& color) override;
    /// Stores the opacity and passes it to every child.
    void setOpacity(gfx::GLubyte opacity) override;
    virtual int getCheckActionTag() const { return m_checkActionTag; }
    /// The tag of an action that keeps the next sprite from taking this sprite's position.
    virtual void setCheckActionTag(int tag) { m_checkActionTag = tag; }
    virtual bool getVolatilize() const { return m_bVolatilize; }
    virtual void setVolatilize(bool volatilize) { m_bVolatilize = volatilize; }

    // --- actions ---
    /// Clears the action-ended flag.
    void initAct();
    /// Nothing.
    void initAni();
    /// Answers its argument.
    CCQ7SpriteACT* addZorderTag(CCQ7SpriteACT* sprite);
    bool getActionEnd() const { return m_bActionEnd; }
    /// Runs the action followed by `OnActionEnd` (null ignored).
    void setAction(gfx::FiniteTimeAction* action);
    /// Sets the action-ended flag.
    void OnActionEnd(gfx::Node* node);

    // --- chaining and ending ---
    /// Chains `next` (nothing for null): hidden, stopped, at this position, as a child of this
    /// sprite; `slot` receives it when it takes this sprite's place.
    void addNextSpr(CCQ7SpriteACT* next, CCQ7SpriteACT** slot);
    CCQ7SpriteACT* getNextSpr() const { return m_pNextSpr; }
    /// The own end target (a null target clears it): `(target->*selector)(this)`.
    void playEndTargetACT(gfx::Ref* target, gfx::SEL_CallFuncN selector);
    /// The play-end step: the own end target, then for a volatile sprite the hand-over to the
    /// next sprite and the removal.
    void OnAniEnd(gfx::Node* node);
    /// Stops the animation at `seconds` of play time (0: no cut) and calls the end target.
    void setCutTime(float seconds) { m_cutTime = seconds; }
    float getCutTime() const { return m_cutTime; }
    /// Removes the sprite (with clean-up) after `seconds`.
    void timeToSayGoodbye(float seconds);
    void callbackSayGoodbye(float dt);
    /// Visible and playing.
    void playAnimationVisible();

    // --- multi-scene questions ---
    /// The shown multi-scene has a "FRONT_EFFECT" ("BACK_EFFECT", "BLOCK_EFFECT") script track.
    bool isFrontEffect() const;
    bool isBackEffect() const;
    bool isBlockEffect() const;

    // --- scene substitution ---
    /// Drawing `scene` shows `replacement` (an existing pair of that scene is updated).
    void SetTrackSceneChangeScene(int scene, int replacement);
    /// Removes the first pair of that scene.
    void deleteTrackChangeScene(int scene);
    /// The drawing hook (installed while pairs exist): `desc` is the scene description
    /// (`XDRAWINGSCENEDESC`) of the scene about to be drawn.
    void drawingSceneTrackCallback(gfx::Node* node, void* desc);
    /// Nothing.
    void drawingSceneCallback(gfx::Node* node, void* desc);
    const std::vector<stTargetTrackInfo>& getTrackSceneChanges() const { return m_sceneChanges; }

    // --- looks and position ---
    /// Colours the selected multi-scene's track with player colour `colour` (alpha 255); false
    /// when there is no such track or the colour is outside the table.
    bool setTrackColor(const char* track, int colour);
    void addPositionX(float dx);
    void addPositionY(float dy);
    /// Adds the vector to the position.
    void addPositionX(const gfx::Vec2& delta);

    // --- queries on a file ---
    /// The script rectangle of the named (or numbered) track of the file's multi-scene; the empty
    /// rectangle when the file, the track or its script record is missing.
    static gfx::Rect getTrigerRectFromScriptTrack(const char* file, const char* multiScene, const char* track);
    static gfx::Rect getTrigerRectFromScriptTrack(const char* file, const char* multiScene, int track);
    /// The multi-scene's length in seconds; 0 when it cannot be loaded.
    static float getAniLengthQ7UILayer(const char* file, const char* multiScene);
    /// The script delay (seconds) of the track at the multi-scene of the event's name; 0 when the file, the
    /// multi-scene, the track or its script record is missing.
    static float getScriptDelayFromTrack(const char* file, const char* event, const char* track);

    /// The node that follows this sprite (an effect's own shadow or light), set by the sprite's owner; kept,
    /// not retained: the owner clears it before the node goes.
    gfx::Node* getLinkedNode() const { return m_pLinkedNode; }
    void setLinkedNode(gfx::Node* node) { m_pLinkedNode = node; }

protected:
    CCQ7SpriteACT();

    /// Whether the shown multi-scene has a script track of that name.
    bool hasEffectMark(const char* mark) const;
    /// Calls the own end target.
    void callEndTarget();
    /// Installs or removes the drawing hook of the scene substitutions.
    void updateSceneHook();

    int m_checkActionTag = -1;                  ///< tag of an action that keeps the position
    bool m_bActionEnd = false;                  ///< the action of `setAction` ended
    std::string m_loadedFileName;               ///< the file actually loaded
    bool m_bVolatilize = false;                 ///< removes itself when its animation ends
    CCQ7SpriteACT** m_ppNextSlot = nullptr;     ///< the caller's slot that receives the next sprite
    CCQ7SpriteACT* m_pNextSpr = nullptr;        ///< the waiting next sprite (a child)
    gfx::Ref* m_endTarget = nullptr;            ///< own end target (not retained)
    gfx::SEL_CallFuncN m_endSelector = nullptr;  ///< its member
    float m_cutTime = 0.0f;                     ///< play time at which it stops, 0 = none
    bool m_bRemoveNow = false;                  ///< remove in this update
    std::vector<stTargetTrackInfo> m_sceneChanges;  ///< scene substitutions
    gfx::Node* m_pLinkedNode = nullptr;         ///< follower node, not owned
};
