// @file Static helpers of UI controls: the type dictionary of track tags, tag tests, native-scale fitting and file links.
#pragma once

#include <map>
#include <string>

#include "host/engine/Types.h"
#include "ui/CCQ7UILayer.h"

class CCQ7MenuItemSprite;
class CCQ7Sprite;
struct XTrackData;

/// Static helpers over the track-name grammar of UI multi-scenes: "<btn>okBtn" is a top-level
/// button, "<_text>title" a child text of the last top-level control.
///
/// Control types (tag -> type): btn 1, scene 2, loopscene 3, text 4, scroll 5, webview 6,
/// custom 7, bound 8, meta 9, layer 10, handler 11, spine 12; anything else 0.
///
/// Points of attention:
/// - Tags are looked up without case; names are compared with case everywhere else.
/// - `getControlType(name)` answers 0 for a name that does not start with "<".
/// - Main thread only (the dictionary is made on first use).
class CCQ7UIControl {
public:
    enum eControlType {
        kControlType_None = 0,
        kControlType_Button = 1,
        kControlType_Scene = 2,
        kControlType_LoopScene = 3,
        kControlType_Text = 4,
        kControlType_Scroll = 5,
        kControlType_WebView = 6,
        kControlType_Custom = 7,
        kControlType_Bound = 8,
        kControlType_Meta = 9,
        kControlType_Layer = 10,
        kControlType_Handler = 11,
        kControlType_Spine = 12,
    };

    /// The process-wide tag -> type table (keys in lower case, looked up without case).
    class CTypeDictionary {
    public:
        static CTypeDictionary* getInstance();
        /// The type of a tag (without "<", "_" and ">"), 0 when unknown or null.
        int getType(const char* tag) const;
        /// The same lookups as the class's statics of these names.
        int getTokenType(const char* type) const;
        int getTokenTypeFromControlName(const char* name) const;

    private:
        CTypeDictionary();
        std::map<std::string, int> m_types;  ///< lower-case tag -> type
    };

    /// One resolved file link of a script track.
    struct FileLinkInfo {
        std::string file;           ///< linked ".q7spr" file, resolved against the UI file's folder
        std::string scene;          ///< scene or multi-scene name ("" for none)
        bool isMultiScene = false;  ///< the scene names a multi-scene
    };

    /// The type of a bare tag text ("btn").
    static int getTokenType(const char* type);
    /// The type of the tag of a name given after its "<" or "<_" ("btn>ok").
    static int getTokenTypeFromControlName(const char* name);
    /// The type of a full name; 0 for a null name or one that does not start with "<".
    static int getControlType(const char* name);
    /// Type and child flag of a full name; false only for a null name (no "<": type 0, no child).
    static bool getControlType(const char* name, int& type, bool& child);
    static bool isTagStart(char c) { return c == '<'; }
    static bool isTagIndent(char c) { return c == '_'; }
    /// Kind 4 (script / file-link track).
    static bool isScriptTrack(const XTrackData* track);
    /// A script track whose name has type meta.
    static bool isMetaTrack(const XTrackData* track);

    /// False when wanted or actual is 0 or they are equal; else out = wanted / actual.
    static bool _calcBoundScale(float wanted, float actual, float& scale);
    /// Fits a button's content size to the record's rectangle (native scale of node and record).
    static bool adjustNativeScaleWithBoundRect(CCQ7MenuItemSprite* button, CCQ7UILayer::ControlProperty* record);
    /// Fits a sprite's "<bound>" rectangle (else its animation bounds) to the record's rectangle.
    static bool adjustNativeScaleWithBoundRect(CCQ7Sprite* sprite, CCQ7UILayer::ControlProperty* record);
    /// The link of a script track. Link format: the option text is "path#scene" ("@m" after the
    /// scene for a multi-scene) and must name a scene; the script text is the type token followed
    /// by optional "key=value" path changes separated by ';' (folder, name, ext). The path is
    /// resolved against the folder of `uiFile`, a leading '/' included (no link names an absolute
    /// path; a ".." is left to the file gate, which refuses it). False for anything else (no script track, no
    /// script data, no scene, malformed changes).
    static bool getFileLinkInfo(const XTrackData* track, const char* uiFile, FileLinkInfo& link);
};

/// The static helpers of the extended layers and popups.
class CCQ7UIControlEX {
public:
    /// Fits a button's content size to the record's rectangle.
    static bool adjustNativeScaleWithBoundRect(CCQ7MenuItemSprite* button, CCQ7UILayer::ControlProperty* record);
    /// `CCQ7UIControl::getFileLinkInfo`: the link of a file-link track of the layer's file `uiFile`.
    static bool getFileLinkInfo(const XTrackData* track, const char* uiFile, CCQ7UIControl::FileLinkInfo& link) {
        return CCQ7UIControl::getFileLinkInfo(track, uiFile, link);
    }
};
