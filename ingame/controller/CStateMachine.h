// @file The base of every in-game object: a UI layer that receives telegrams, runs a state with hooks and builds sprites by name.
#pragma once

#include <deque>
#include <map>
#include <queue>
#include <string>

#include "host/engine/ActionInstants.h"
#include "host/engine/Types.h"
#include "ingame/controller/CMessenger.h"
#include "ui/Q7String.h"
#include "ui/cUiLayer.h"

class CCQ7Sprite;
class CCQ7SpriteACT;

/// One activity or one effect kind read from an object's multi-scene.
struct _stateSprite {
    gfx::Rect rect;              ///< origin = effect position, size = content size
    Q7String name;               ///< the name as written in the track (the map key is its lower case)
    Q7String file;               ///< sprite file path, or "NoSpr" when the entry shows nothing
    bool bMultiScene = false;    ///< the scene token was "ms"
    Q7String sceneName;          ///< scene or multi-scene inside the file
    int sceneNumber = -1;        ///< number of that scene (or multi-scene) in the loaded file
};

/// Base of the controller, its board themes, the board objects and the player results.
///
/// It is a `cUiLayer` to draw into and a `CMessengerObject` that delayed calls reach through `OnMessage`. It
/// holds an integer state with enter/exit hooks and an execute hook that a 1/60 s timer runs on an execute
/// target, and "activity" and "effect" sprites read once from one authored multi-scene and created by name.
///
/// What always holds: the state is -1 until a subclass changes it; every `changeState` sets the state tick to
/// -1 and runs `Exit` then `Enter`, the change hooks only when the state changes.
///
/// Points of attention:
/// - The timer runs while the node's schedule runs (the object in a running scene).
/// - Sprites come back autoreleased; the caller adds them to the scene graph.
/// - Map lookups lower-case the keys; a second entry of a name is ignored.
/// - Main thread only.
class CStateMachine : public cUiLayer, public CMessengerObject {
public:
    /// The interval of the execute timer.
    static constexpr float kExecuteInterval = 0.016666668f;

    using ActivityMap = std::map<Q7String, _stateSprite>;
    using EffectMap = std::map<Q7String, ActivityMap>;

    ~CStateMachine() override;

    // --- virtual operations, in slot order ---
    virtual void Enter() {}
    virtual void Execute() {}
    virtual void Exit() {}
    virtual void onChangeStateEnter() {}
    virtual void onChangeStateExit() {}
    /// Calls the execute selector on the execute target; the elapsed time is not passed on.
    virtual void UpdateTimer(float dt);
    /// Reads the activity and effect maps from the multi-scene; 1 on success, 0 when the file or the
    /// multi-scene cannot be opened or an effect track has a token count that is not a multiple of four.
    virtual int activityFromMultiScene(const char* file, const char* multiScene);
    /// The activity's sprite, or null (no such name, or file "NoSpr").
    virtual CCQ7SpriteACT* getActivitySpr(Q7String name);

    // --- state ---
    /// Schedules `UpdateTimer` every 1/60 s and makes the object its own execute target with `Execute`.
    void startSchedule();
    void setExcuteTarget(gfx::Ref* target, gfx::SEL_CallFunc selector);
    /// Tick -1, the exit hook when the state differs, Exit, store, Enter, the enter hook when it differs.
    void changeState(int newState);
    int getState() const { return m_nState; }
    int getStateTick() const { return m_nStateTick; }
    void setStateTick(int tick) { m_nStateTick = tick; }
    int getColorIndex() const { return m_nColorIndex; }
    void setColorIndex(int colour) { m_nColorIndex = colour; }

    // --- sprite maps ---
    const _stateSprite* getActivity(Q7String name) const;
    const _stateSprite* getEffect(Q7String group, Q7String kind) const;
    const ActivityMap& getActivityMap() const { return m_mapActivity; }
    const EffectMap& getEffectMap() const { return m_mapEffect; }
    const Q7String& getMultiSceneFile() const { return m_strMultiSceneFile; }
    const gfx::Rect& getLinkBound() const { return m_rectLinkBound; }
    const gfx::Rect& getActivityBound() const { return m_rectActivityBound; }
    /// Collision point `index` (0..3); (0, 0) outside.
    gfx::Vec2 getCollisionPoint(int index) const;

    /// The effect sprite of (group, kind): the colour variant first (not for the group "LandMark"), else the
    /// plain entry shown at the entry's origin with the scene moved by `sceneOffset`; null when there is none.
    CCQ7SpriteACT* getEffectSpr(Q7String group, Q7String kind, int sceneOffset, int colour);
    CCQ7SpriteACT* getEffectStartSpr(Q7String group, int sceneOffset, int colour);
    CCQ7SpriteACT* getEffectKeepSpr(Q7String group, int sceneOffset, int colour);
    CCQ7SpriteACT* getEffectEndSpr(Q7String group, int sceneOffset, int colour);
    CCQ7SpriteACT* getEffectReleaseSpr(Q7String group, int sceneOffset, int colour);
    /// The colour variant: only while the colour index is set (a negative `colour` takes it); null when the
    /// entry's "tcv" track cannot be coloured.
    CCQ7SpriteACT* getEffectSprTCV(Q7String group, Q7String kind, int colour);
    /// The chain start -> end -> keep of a group, returned as its start sprite (null without one).
    CCQ7SpriteACT* setEffectPlayer(Q7String group, int sceneOffset, bool atOwnPosition);
    /// Adds the object's position to the sprite's (and moves its linked node there); null stays null.
    CCQ7SpriteACT* setWorldPosition(CCQ7SpriteACT* sprite);
    gfx::Node* setWorldPositionWithNode(gfx::Node* node);
    static gfx::Vec2 posAddPos(const gfx::Vec2& a, const gfx::Vec2& b) { return gfx::Vec2(a.x + b.x, a.y + b.y); }

    // --- text helpers ---
    /// Removes the characters of `chars` from both ends.
    static void trim(std::string& s, const std::string& chars);
    /// From the first '<' through the next '>' inclusive; "" when either is missing.
    static Q7String typeTokenFromString(const char* text);
    /// The text after the first '>', or the whole text without one.
    static Q7String nameTokenFromString(const char* text);
    /// Tokens separated by "()=,\n<>", trimmed; after a token "text" the next runs to the end of its line,
    /// untrimmed. With `padZero` a token "0" becomes empty tokens up to the next multiple of four.
    static void scriptParser(std::queue<Q7String>& out, Q7String text, bool padZero);
    static std::deque<Q7String> scriptParser(Q7String text, bool padZero);
    /// Tokens between the characters of `separator`, trimmed as above; empty tokens are kept.
    static std::deque<Q7String> scriptParserBySEPARATOR(Q7String text, Q7String separator);

protected:
    CStateMachine();

    Q7String m_strMultiSceneFile;       ///< file of the last activityFromMultiScene (the "*" file token)
    ActivityMap m_mapActivity;          ///< activities by lower-cased name
    EffectMap m_mapEffect;              ///< effect groups by lower-cased name, kinds by lower-cased name
    gfx::Rect m_rectLinkBound;          ///< rectangle of the last "<linkBound>" track
    gfx::Rect m_rectActivityBound;      ///< rectangle of the last "<activityBound>" track
    float m_collX[4] = {0, 0, 0, 0};    ///< collision points, x values
    float m_collY[4] = {0, 0, 0, 0};    ///< collision points, y values
    int m_nState = -1;                  ///< current state
    int m_nStateTick = 0;               ///< -1 after every changeState; subclasses count in it
    int m_nColorIndex = -1;             ///< default track colour of effect sprites, -1 none
    gfx::Ref* m_pExecuteTarget = nullptr;          ///< object the execute selector runs on
    gfx::SEL_CallFunc m_executeSelector = nullptr; ///< called at every timer tick

private:
    /// Creates and places the sprite of an entry (scene moved by `sceneOffset` when it has one).
    static CCQ7SpriteACT* createEntrySprite(const _stateSprite& entry, int sceneOffset);
    /// Content size = the entry's size, anchor (0, 0), position = the entry's origin, animation started.
    static void placeEffect(CCQ7SpriteACT* sprite, const _stateSprite& entry);
    /// Fills one map from tokens read in groups of four.
    void readEntries(const std::deque<Q7String>& tokens, ActivityMap& map, CCQ7Sprite* file) const;
};
