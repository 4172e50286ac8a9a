// @file Popups and panels described by JSON files: the builder, the behaviour that applies a description, the UI classes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/engine/Ref.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiInterface.h"

struct cJSON;
class CCQ7FontEx;
class CCQ7UILayer;

/// Popups described by JSON files.
///
/// A description file (stored scrambled, at most 8,191 bytes) names the ".q7spr" multi-scene of the UI
/// ("init"), extra nodes to place into it ("layers"), commands of its buttons ("control"), texts with
/// run-time placeholders and countdowns ("text") and parts shown or hidden by the player's state
/// ("compare"). UI paths are pieces joined by "|": a named layer, "@scene" (the current scene's UI
/// layer), "@popuplayer" (the current popup layer) and a control name starting with "<".
namespace JSONCREATOR {

/// One countdown text.
struct timeObject {
    int kind = 1;                       ///< always 1
    int64_t endTime = 0;                ///< server time (s) it counts down to
    std::string format;                 ///< the resolved message with its time placeholders
    gfx::RefPtr<CCQ7FontEx> control;    ///< the text control
    bool autoClose = false;             ///< the UI closes when it reaches 0
    bool popupTime = false;             ///< its end is the UI's popup value (its own time was 0)

    CCQ7FontEx* getTextObject() const { return control.get(); }
    /// Holds the control (one reference; null lets it go).
    void setTextObject(CCQ7FontEx* text);
};

/// An icon description: box type, item id, skill-store id, currency type, amount, gift flag.
struct iconImageData {
    int boxType = -1;
    int itemId = -1;
    int skillStoreId = -1;
    int currencyType = -1;
    int64_t amount = -1;
    bool gift = false;
    /// Back to the defaults.
    void reset() { *this = iconImageData(); }
};

/// "<op> <n>" against x: "<", ">", "=", "not"; false for fewer than two pieces or another operator.
bool compareValue(const std::string& text, int64_t x);
/// Reads "a|b|c|d|e|f" into the icon data (defaults first; "x" keeps a default).
void string2IconData(const std::string& text, iconImageData& data);
/// Reads, unscrambles and parses a description file; null when missing, too long or not JSON.
/// The caller deletes the result with cJSON_Delete.
cJSON* readDescription(const std::string& path);
/// True for a bare file name (`IsBareFileName`: no folder, and the one rule of names from data): names from data
/// are looked up only in the popup folder of the search paths.
bool isBareFileName(const std::string& name);

/// The behaviour shared by the three JSON UI classes: applies a description to a UI.
///
/// Always holds: `gReqClasses` lists exactly the JSON UIs that are on screen, in the order they
/// entered.
///
/// Points of attention:
/// - Named layers other than the UI itself are retained while the UI lives.
/// - A reload reads the file again and applies only "text" and "compare".
/// - Main thread only.
class jsonpopupInterface {
public:
    using Action = std::function<void()>;

    /// Every JSON UI on screen, in the order it entered.
    static std::vector<jsonpopupInterface*> gReqClasses;

    virtual ~jsonpopupInterface();

    // --- virtual operations, in slot order ---
    virtual gfx::Node* THISNODE() { return nullptr; }
    /// Runs the request callback registered under the name, if any.
    virtual void onRequestMessage(const std::string& name);
    /// One countdown step (every 0.5 s while on screen).
    virtual void UpdateEventTime();
    virtual void json_updateLayer(cJSON* layers);
    virtual void json_updatecontrol(cJSON* controls);
    virtual void json_updatetext(cJSON* texts);
    virtual void json_updateanimation(cJSON* play);
    virtual void json_compare(cJSON* compares);
    virtual void json_updateInfo() {}
    /// Kind 7 with the reload flag set reloads the texts.
    virtual void __refresh(int kind, void* data);
    virtual CCQ7UILayer* getPopupLayer() = 0;
    virtual void _onClose() = 0;
    virtual void showShopPopup(int itemId, int a, int b, bool close);
    virtual void runActionLink(int linkType, const std::string& text, int number, bool close);

    /// "layers", "control", "text", "compare", then `json_updateInfo`.
    void setJSON(cJSON* document);
    /// Reads the file again and applies "text" and "compare" only (nothing when it cannot be read).
    void updateUIFromJSON();
    /// Resolves a UI path (see the namespace comment); null when it does not resolve.
    gfx::Node* getUITargetNode(const std::string& path);
    /// Sets every node of the comma list visible or invisible.
    void runShowHideScript(const std::string& paths, bool visible);
    /// Registers the layer (null: the UI's own) under the entry's "name" (the first entry wins).
    void insertNamedUILayer(cJSON* entry, CCQ7UILayer* layer);
    /// Clears the request callbacks and registers the reload under each known name of the list.
    void registRequestcallbackString(const std::string& names);
    /// Adds the purchase-withdrawal notice view (tag 341, y 0) unless the setting to ignore it is on.
    void buildPurchaseGuideView();
    /// Runs the command bound to the name (after sound effect 7).
    void runCommand(const char* name);

    static void sendMessage(const std::string& name);
    /// Puts the UI on the on-screen list (once; nothing for null): entering the screen does it.
    static void insertRequest(jsonpopupInterface* ui);
    /// Takes the UI off the on-screen list: leaving the screen (or ending) does it.
    static void removeRequest(jsonpopupInterface* ui);
    static bool isJSONFileOpened(const char* path);
    static void removeAllRequest();
    /// The "enable" conditions of "init".
    static bool isEnablePopup(cJSON* conditions);
    /// The namespace's comparison of a condition text with a value.
    static bool compareValue(const std::string& text, int64_t x) { return JSONCREATOR::compareValue(text, x); }

    int64_t getPopupValue() const { return m_popupValue; }
    /// Stores the popup value, the end time of the countdowns without one of their own; those
    /// already built count down to it from now on (their texts are shown again at once).
    void setLastTime(int64_t time);
    const std::string& getFilename() const { return m_filePath; }
    void setLoadFileName(const std::string& path) { m_filePath = path; }
    bool getReloadOnRefresh() const { return m_reloadOnRefresh; }
    const std::vector<timeObject>& getCountdowns() const { return m_countdowns; }
    const std::map<std::string, std::string>& getResizeTexts() const { return m_resizeTexts; }
    bool hasCommand(const std::string& name) const { return m_commands.count(name) != 0; }
    bool hasRequest(const std::string& name) const { return m_requests.count(name) != 0; }
    /// The layer registered under the name, or null.
    CCQ7UILayer* getNamedLayer(const std::string& name) const;

protected:
    jsonpopupInterface() = default;

    /// The base enter's part: countdown schedule and registration.
    void enterJSON();
    /// The base exit's part: unregistration and unscheduling.
    void exitJSON();

private:
    struct NamedLayer {
        CCQ7UILayer* layer = nullptr;          ///< the layer
        gfx::RefPtr<gfx::Node> keep;           ///< held unless it is the UI itself
    };
    /// Applies {"show", "hide", "play"}; `play` only for an "enable" object.
    void applyShowHide(cJSON* object, bool withPlay);
    /// The placeholder map of one "text" entry (nickname first, then the kinds in order).
    std::map<std::string, std::string> placeholders(cJSON* entry, std::vector<std::string>& kinds, int64_t& endTime,
                                                    bool& autoClose);
    bool checkCompare(cJSON* entry, bool& handled);
    void applyMagicBean(cJSON* entry);

    int64_t m_popupValue = 0;                         ///< the value given to createJsonPopup
    bool m_reloadOnRefresh = false;                   ///< set by "buyitem", cleared by "actionlink"
    std::string m_filePath;                           ///< the description file
    std::map<std::string, NamedLayer> m_namedLayers;  ///< named layers, first entry wins
    std::map<std::string, Action> m_commands;         ///< command actions, first entry wins
    std::vector<timeObject> m_countdowns;             ///< countdown texts
    std::map<std::string, std::string> m_resizeTexts;  ///< "title", "body", "tail"
    std::map<std::string, Action> m_requests;         ///< request callbacks
};

/// A JSON-described popup over `CCQ7PopupEx`.
class jsonPopup : public CCQ7PopupEx, public jsonpopupInterface, public cUiInterface {
public:
    static jsonPopup* simplePopup(const char* file, const char* multiScene, bool dim, int openActionType);
    /// The data-change notice: kind 7 with the reload flag set reloads the texts.
    void refresh(eVantorDataType kind, void* data) override { __refresh(static_cast<int>(kind), data); }
    gfx::Node* THISNODE() override { return this; }
    void _onClose() override { closePopup(nullptr); }
    CCQ7UILayer* getPopupLayer() override { return this; }
    void onEnter() override;
    void onExit() override;
    void OnCommand(gfx::Node* sender, void* command);

protected:
    jsonPopup() = default;
};

/// A JSON-described popup over `CCQ7ResizablePopupEx`; it resizes to its "?title", "?body", "?tail" texts.
class jsonResizeblePopup : public CCQ7ResizablePopupEx, public jsonpopupInterface, public cUiInterface {
public:
    static jsonResizeblePopup* simplePopup(const char* file, const char* multiScene, bool dim, int openActionType);
    /// The data-change notice: kind 7 with the reload flag set reloads the texts.
    void refresh(eVantorDataType kind, void* data) override { __refresh(static_cast<int>(kind), data); }
    gfx::Node* THISNODE() override { return this; }
    void json_updateInfo() override;
    void _onClose() override { closePopup(nullptr); }
    CCQ7UILayer* getPopupLayer() override { return this; }
    void onEnter() override;
    void onExit() override;
    void OnCommand(gfx::Node* sender, void* command);

protected:
    jsonResizeblePopup() = default;
};

/// A JSON-described panel inside a layer of the caller; its description never closes it.
class jsonUILayerEx : public CCQ7UILayerEx, public jsonpopupInterface {
public:
    static jsonUILayerEx* create(const char* file, const char* multiScene);
    gfx::Node* THISNODE() override { return this; }
    CCQ7UILayer* getPopupLayer() override { return this; }
    void _onClose() override {}
    void onEnter() override;
    void onExit() override;
    void OnCommand(gfx::Node* sender, void* command);

protected:
    jsonUILayerEx() = default;
};

/// Builds the popup a description file describes (autoreleased, not shown), or null. For "uilayer"
/// the panel goes into the caller's layer control named by "parent" and null is returned.
gfx::Node* createJsonPopup(const char* file, CCQ7UILayer* layer, int64_t value);

}  // namespace JSONCREATOR
