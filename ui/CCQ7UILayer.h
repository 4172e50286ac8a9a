// @file The UI layer built from one authored multi-scene: controls by track name, effect sprites, commands and touch.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/engine/Types.h"
#include "ui/CCQ7Layer.h"

namespace gfx {
class Action;
class Event;
class Node;
class Touch;
}  // namespace gfx

class CCQ7Font;
class CCQ7MenuItemSprite;
class CCQ7MenuItemSpriteEx;
class CCQ7RadioMenuItemSprite;
class IControllerButtonList;
class Interface_customBackground;
class cImgNumber;
class CCQ7ScrollLayer;
class CCQ7Sprite;
class CCQ7WebViewLayer;
struct XSCRIPT_DATA;
struct XTRACK_TEXT;
struct XTrackData;

/// A layer that loads one multi-scene of a ".q7spr" file and turns it into a live UI: every
/// track whose name carries a type tag ("<btn>okBtn", "<_text>title") becomes a control node,
/// every run of other tracks is drawn by an effect sprite limited to that run, and all of it
/// hangs under one root node placed where the author drew it. Controls are found by their full
/// track name; a pressed button delivers that name as its command.
///
/// Made by `simpleUI` (autoreleased, null on failure) or as the base of popups and Ex layers;
/// owned by its parent. It owns its control records and the base sprite (one reference);
/// effect sprites and control nodes are children of the root node.
///
/// Always holds:
/// - The root node's children follow track order: effect sprites and top-level controls
///   interleave exactly as the tracks do; a "_" child hangs under the last top-level control.
/// - Commands are delivered only between a successful build and `enableUI(false)`.
/// - A built layer is never built again (a second `initWithMultiSceneOfFile` fails).
///
/// Points of attention:
/// - Lookups compare the full name with case: "<BTN>ok" is a button found only by that name.
/// - A control name keeps at most 63 characters.
/// - A command target set with a null member function counts as no target.
/// - A command naming a ".lua" file runs only a script under the Lua script folder; names with
///   ".." or an absolute path are refused (nothing runs).
/// - Touches are swallowed only inside the UI rectangle (in the root's space) of a layer that is
///   visible with all its ancestors.
/// - `destroyUI` on a layer without a parent releases one reference, but never one that the
///   autorelease pool still holds (the drain frees the layer then).
/// - Control nodes and effect sprites are retained by the layer: one a screen removes stays
///   registered (and alive) until the layer goes.
/// - Main thread only.
class CCQ7UILayer : public CCQ7Layer {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7UILayer() = default;
    /// One control of the layer; owned by the layer and deleted with it.
    struct ControlProperty {
        char controlName[64] = {};                 ///< full track name, NUL-terminated (63 at most)
        gfx::Rect boundRect;                       ///< in the root's space, or the parent control's for a child
        gfx::Vec2 boundCenter;                     ///< centre of boundRect
        gfx::Vec2 nativeScale{1.0f, 1.0f};         ///< scale applied to the created node
        int trackNo = -1;                          ///< track index in the multi-scene
        gfx::Node* parentControl = nullptr;        ///< parent control node of a "_" child, else null
        int arrangeFlag = 0;                       ///< arrange bits of resizable popups
        int iControlType = 0;                      ///< type from the dictionary, 0 when unknown
        CCQ7Sprite* sprite = nullptr;              ///< the layer's base sprite (not retained)

        /// The record's track in the base sprite's multi-scene, or null.
        const XTrackData* getTrackPtr() const;
    };

    /// Which tracks one meta policy applies to.
    class CPolicyInfo {
    public:
        /// Adds "tracknames" ("all" or an array of names) and "exclude" (an array) of a JSON object.
        void Add(const void* jsonValue);
        /// (all or listed) and not excluded.
        bool isMatch(const char* name) const;
        void clear();
        bool isAll() const { return m_all; }

    private:
        bool m_all = false;                  ///< every track matches
        std::set<std::string> m_names;       ///< listed track names
        std::set<std::string> m_excluded;    ///< names that never match
    };

    /// The meta policies read from "<meta>" tracks.
    class CMetaInfo {
    public:
        using CPolicyInfo = CCQ7UILayer::CPolicyInfo;
        enum ePolicy { ePolicy_TimeLine = 0, ePolicy_LoopScene = 1, ePolicy_Max = 2 };
        /// Parses the JSON text; true for an object ("timeline" and "loopscene" members add up).
        bool load(const char* json);
        void clear();
        /// False for a policy out of range.
        bool matchPolicy(int policy, const char* name) const;

    private:
        CPolicyInfo m_policies[ePolicy_Max];  ///< timeline, loopscene
    };

    using CommandFunc = std::function<void(gfx::Node*, void*)>;
    using DestroyFunc = std::function<void(gfx::Node*)>;

    /// New layer built from (file, multi-scene), autoreleased; null (object deleted) on failure.
    static CCQ7UILayer* simpleUI(const char* file, const char* multiScene);

    ~CCQ7UILayer() override;
    bool init() override;

    // --- virtual operations, in slot order ---
    virtual void enableUI(bool enable);
    /// Calls the on-destroy target, then leaves the parent with clean-up (or releases itself).
    virtual void destroyUI();
    virtual void enableCommandHandler(bool enable);
    /// A top-level control runs the action built from its own track.
    virtual void adjustTrackAnimation(gfx::Node* node, ControlProperty* record);
    /// The default node of a control type, or null.
    virtual gfx::Node* createDefaultControl(ControlProperty* record);
    /// The node of a control; the base calls `createDefaultControl`.
    virtual gfx::Node* onCreateControl(ControlProperty* record);
    /// Receives commands when no command target is set; the base does nothing.
    virtual void onCommand(gfx::Node* sender, const char* command);
    /// Offered every "_" handler child of the pressed control; set `handled` to end the dispatch.
    virtual void onCommandHandler(gfx::Node* sender, const char* command, const XTrackData* handlerTrack,
                                  bool& handled);
    /// The command dispatch every control button calls.
    virtual void defaultMenuCallback(gfx::Node* sender);

    // --- building ---
    /// Fails when already built; stores the names, init, builds, then `enableUI(true)`.
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene);
    bool createUIFromMultiScene(const char* file, const char* multiScene);
    /// Fills a record; false when the track is no control.
    bool makeControlProperty(ControlProperty* record, const char* name);
    /// Registers a control node and attaches it (menu items are wrapped in a one-item menu).
    bool addControl(gfx::Node* node, const char* name, gfx::Node* parent);

    // --- lookup (full names; null or empty finds nothing) ---
    gfx::Node* getControl(const char* name) const;
    gfx::Node* getControl(const std::string& name) const { return getControl(name.c_str()); }
    gfx::Node* getControlAsCCNode(const char* name) const { return getControl(name); }
    CCQ7Layer* getControlAsCCQ7Layer(const char* name) const;
    CCQ7Sprite* getControlAsCCQ7Sprite(const char* name) const;
    CCQ7Font* getControlAsCCQ7Font(const char* name) const;
    CCQ7MenuItemSprite* getControlAsCCQ7MenuItemSprite(const char* name) const;
    CCQ7ScrollLayer* getControlAsCCQ7ScrollLayer(const char* name) const;
    CCQ7WebViewLayer* getControlAsCCQ7WebViewLayer(const char* name) const;
    ControlProperty* getControlProperty(const char* name) const;
    ControlProperty* getControlProperty(gfx::Node* node) const;
    /// The node's full name; "" for a node that is no control of this layer.
    std::string getCommand(gfx::Node* node) const;
    const std::vector<gfx::Node*>& getControls() const { return m_controlNodes; }
    const std::vector<ControlProperty*>& getControlProperties() const { return m_controlRecords; }
    const std::vector<CCQ7Sprite*>& getEffectSprites() const { return m_effectSprites; }
    gfx::Node* getUINode() const { return m_uiNode; }
    const gfx::Rect& getUIRect() const { return m_uiRect; }
    CCQ7Sprite* GetMainSpr() const { return m_mainSprite; }
    const CMetaInfo& getMetaInfo() const { return m_UIMetaInfo; }
    const std::string& getSprFileName() const { return m_sprFileName; }
    const std::string& getMultiSceneName() const { return m_multiSceneName; }
    bool isUIEnabled() const { return m_enableUI; }
    bool isCommandHandlerEnabled() const { return m_enableCommandHandler; }
    /// The script data of a text control that is not a file link, else null.
    const XSCRIPT_DATA* getTextScript(ControlProperty* record) const;
    /// The text data of a text control that is not a file link, else null.
    const XTRACK_TEXT* getTextTrackData(ControlProperty* record) const;

    /// The tag with its brackets ("<btn>", "<_text>"), or "" when the text has none.
    static std::string typeTokenFromString(const char* text);
    /// The text after the first ">" (the whole text without one).
    static std::string nameTokenFromString(const char* text);
    /// The option "relativeScale:true" among "," separated "key:value" items.
    static bool scriptHaveRelativeScale(const char* text);

    // --- placement ---
    void adjustUINodeToPivot(bool center);
    void adjustUINodeToCenter();
    void adjustUINodeAgain(bool keepPosition);

    // --- fonts and folders ---
    void setFont(const char* name, float size, int quality);
    std::string getFontName() const;
    float getFontSize() const;
    int getFontQuality() const;
    /// The layer's own font as set ("", 0, 0 while it has none).
    const std::string& getOwnFontName() const { return m_fontName; }
    float getOwnFontSize() const { return m_fontSize; }
    int getOwnFontQuality() const { return m_fontQuality; }

    // --- commands ---
    template <class T>
    void setCommandTarget(T* receiver, void (T::*member)(gfx::Node*, void*)) {
        m_commandReceiver = receiver;
        m_commandFunc = (receiver && member) ? CommandFunc([receiver, member](gfx::Node* n, void* t) {
            (receiver->*member)(n, t);
        }) : CommandFunc();
    }
    /// The same with a function (an empty one or a null receiver clears).
    void setCommandTarget(void* receiver, CommandFunc func);
    template <class T>
    void setOnDestroyTarget(T* receiver, void (T::*member)(gfx::Node*)) {
        m_destroyReceiver = receiver;
        m_destroyFunc = (receiver && member) ? DestroyFunc([receiver, member](gfx::Node* n) { (receiver->*member)(n); })
                                             : DestroyFunc();
    }
    bool hasCommandTarget() const { return m_commandReceiver && m_commandFunc; }
    /// Presses the named control: true when the layer is built and the control exists.
    bool sendCommand(const char* name);

    // --- touch ---
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// What onTouchBegan would do (`claimInsideRect`); Unknown for a subclass, which may take touches its own
    /// way (a popup, a custom layer).
    gfx::TouchClaim touchClaim(gfx::Touch* touch) const override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;
    void preventTouchInside(bool prevent) { m_preventTouchInside = prevent; }
    bool isPreventTouchInside() const { return m_preventTouchInside; }
    /// Stores the priority (the float argument has no effect).
    void changeTouchPriority(int priority, float unused = 0.0f);
    /// Takes the priority of the nearest framework-layer ancestor when that one is higher.
    void onAttachedToParent();
    /// Every control menu ignores touches (or takes them again).
    void setTouchIgnoreForControl(bool ignore);
    /// Touch switch of every layer of the subtree.
    void recursiveLayerTouchEnabled(bool enable);

    void setIsVisible(bool visible);
    void onEnter() override;
    /// False for a null node; else the node's opacity.
    bool getInheritOpacity(gfx::Node* node, unsigned char& opacity) const;

    // --- track actions and effect sprites ---
    gfx::Action* getTrackAction(const char* trackName, bool relative);
    gfx::Action* getTrackAction(int trackNo, bool relative);
    bool runTrackAction(const char* multiScene, bool relative);
    void stopAllTrackAction();
    CCQ7Sprite* getEffectSpriteContainingTrack(const char* trackName) const;
    void playEffectSpriteAnimation();
    void pauseEffectSpriteAnimation();
    void resumeEffectSpriteAnimation();
    void stopEffectSpriteAnimation();

    // --- class defaults ---
    static std::string s_defaultFontName;      ///< font of text tracks without their own
    static float s_defaultFontSize;            ///< default size (18)
    static int s_defaultFontQuality;           ///< default quality (0)
    static std::string s_defaultSprFolder;     ///< folder of UI files, ending in '/'
    static bool s_usingDefaultFont4eTEXT;      ///< every text track uses the default font

    /// Default font name and quality (the size stays).
    static void setDefaultFont(const char* name, int quality);
    static void setDefaultSprFolder(const char* folder);
    /// The default folder followed by the file-name part of `path`.
    static std::string changeToDefaultSprFolder(const char* path);

protected:
    /// Background inside the UI rectangle of a shown layer that keeps touches from what lies below (as
    /// onTouchBegan claims them; its controls are menus of their own, met before it), else None.
    gfx::TouchClaim claimInsideRect(gfx::Touch* touch) const;

    /// What an extended class builds beyond the tags every extended class shares ("<text>",
    /// "<imgNum>", "<btn>", "<radio>"); a tag whose hook is absent goes to the base creation.
    struct ExControlHooks {
        bool scroll = false;  ///< "<scroll>" tracks with a script become meta-described scroll layers
        /// "<layout>" (type token, track): true when it consumed the track.
        std::function<bool(const std::string&, const XTrackData*)> layout;
        Interface_customBackground* customBackground = nullptr;  ///< "<custom>" directives
        IControllerButtonList* buttonList = nullptr;             ///< "<btn>" names and "<dpad>" options
        std::function<void(ControlProperty*)> resizeAlign;       ///< "<resizealign>"
        std::function<void(gfx::Node*)> radioCallback;           ///< a pressed radio item
    };
    /// The control of an extended class: the record's type token (without case) chooses, in the
    /// order text, scroll, imgNum, layout, btn, radio, custom, dpad, resizealign; anything else
    /// (and a hook that does not consume its track) is `CCQ7UILayer::createDefaultControl`. Null
    /// without a track or a built multi-scene, and for tracks that only carry a directive or whose
    /// control registered itself (radio items).
    gfx::Node* createExControl(ControlProperty* record, const ExControlHooks& hooks);
    /// The extended button of a file-link track or a scene track; null otherwise or on failure.
    CCQ7MenuItemSpriteEx* createCCQ7MenuItemSpriteEx(ControlProperty* record, const XTrackData* track);
    /// The radio item of a file-link or scene track in a radio menu of its own under the root,
    /// registered as a control; the callback runs when it is pressed.
    void createCCQ7RadioMenuItemSprite(ControlProperty* record, const XTrackData* track,
                                       const std::function<void(gfx::Node*)>& callback);
    /// Adds the item in a new radio menu over the whole root and registers it under the name.
    void addCCQ7RadioMenu(CCQ7RadioMenuItemSprite* item, const char* name);
    /// The image number a track's text describes (file, scene, -, text, gap, alignments); null
    /// when its file or scene does not load.
    cImgNumber* createImgNumberControl(ControlProperty* record, const XTrackData* track);
    /// Checks the radio menu holding the sender, unchecks the other radio menus under the root,
    /// then dispatches the sender's command.
    void checkRadioGroupAndDispatch(gfx::Node* sender);
    /// The Lua fallback of a handler track with a non-empty script: runs "luaCommandFunc.lua" and,
    /// when that succeeds, its "onCommandHandlerByJSON" with the script text and the track's text
    /// (by file, or as a global function with `asFunction`); true when the file ran.
    static bool runLuaCommandHandler(const XTrackData* track, bool asFunction);
    /// Dispatches a cancelled touch event holding that one touch (null: nothing).
    static void dispatchTouchCancelled(gfx::Touch* touch);

    /// The effect sprite drawing tracks [first, last] of the multi-scene, added to the root.
    bool addEffectSprite(int first, int last);
    /// A linked control's node (button or sprite), or null.
    gfx::Node* createLinkedControl(ControlProperty* record, const XTrackData* track);
    gfx::Node* createTextControl(ControlProperty* record, const XTrackData* track);
    /// The parent's opacity on the new node (when the record has a parent).
    void inheritOpacity(gfx::Node* node, ControlProperty* record) const;
    /// The scene's bounds in the UI's space; false without scene data.
    bool sceneBounds(const XTrackData* track, gfx::Rect& rect, gfx::Vec2& scale) const;
    /// The ".lua" file a command names, relative to the script folder (a leading folder prefix is dropped); false
    /// when refused.
    static bool resolveCommandScript(const std::string& command, std::string& path);

    CMetaInfo m_UIMetaInfo;                              ///< timeline and loopscene policies
    std::string m_sprFileName;                           ///< file it was built from
    std::string m_multiSceneName;                        ///< multi-scene it was built from
    std::string m_fontName;                              ///< own font ("" = class defaults)
    float m_fontSize = 0.0f;                             ///< own font size
    int m_fontQuality = 0;                               ///< own font quality
    gfx::Node* m_uiNode = nullptr;                       ///< root of controls and effect sprites (child)
    gfx::Rect m_uiRect;                                  ///< UI rectangle
    bool m_enableUI = false;                             ///< commands delivered
    bool m_preventTouchInside = true;                    ///< swallow touches inside the UI rectangle
    bool m_pivotPlacement = true;                        ///< last placement was by pivot
    bool m_pivotCenter = true;                           ///< pivot placement used the centre
    bool m_enableCommandHandler = false;                 ///< handler children are offered commands
    std::vector<CCQ7Sprite*> m_effectSprites;            ///< children of the root, track order, retained
    std::vector<gfx::Node*> m_controlNodes;              ///< control nodes, creation order, retained
    std::map<gfx::Node*, std::string> m_nodeToName;      ///< control node -> full name
    std::map<std::string, gfx::Node*> m_nameToNode;      ///< full name -> control node
    std::vector<ControlProperty*> m_controlRecords;      ///< owned records, creation order
    std::map<std::string, ControlProperty*> m_nameToRecord;  ///< full name -> record (last wins)
    std::string m_lastTopLevelName;                      ///< parent of the next "_" control
    CCQ7Sprite* m_mainSprite = nullptr;                  ///< whole multi-scene, retained, hidden
    void* m_commandReceiver = nullptr;                   ///< command target object
    CommandFunc m_commandFunc;                           ///< command target member
    void* m_destroyReceiver = nullptr;                   ///< on-destroy target object
    DestroyFunc m_destroyFunc;                           ///< on-destroy target member
};
