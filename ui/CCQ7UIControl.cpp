// @file Static helpers of UI controls: the type dictionary of track tags, tag tests, native-scale fitting and file links.
#include "ui/CCQ7UIControl.h"

#include <cctype>
#include <cstring>

#include "host/render/FileLinkUtil.h"
#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Reads the texts and rectangles authored in UI tracks and turns them into control types, native
// scales and linked file paths. A track name loses its "<" and optional "_", is cut at ">" and is
// looked up in one shared lower-case table. The fitting functions measure a node, compare it with
// the record's rectangle and store the same scale in node and record. File links combine the
// track's option text, the changes in its script text and the folder of the UI file.
std::string lowerCase(const char* text, size_t length) {
    std::string out(text, length);
    // std::tolower is undefined for negative values other than EOF, so a char above 127 has to
    // pass through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

CCQ7UIControl::CTypeDictionary::CTypeDictionary() {
    m_types = {{"btn", 1},    {"scene", 2},  {"loopscene", 3}, {"text", 4},     {"scroll", 5},   {"webview", 6},
               {"custom", 7}, {"bound", 8},  {"meta", 9},      {"layer", 10},   {"handler", 11}, {"spine", 12}};
}

CCQ7UIControl::CTypeDictionary* CCQ7UIControl::CTypeDictionary::getInstance() {
    // Made on the first call and not deleted here, so the table stays usable while other static
    // objects are destroyed at exit.
    static CTypeDictionary* s_instance = new CTypeDictionary();
    return s_instance;
}

int CCQ7UIControl::CTypeDictionary::getType(const char* tag) const {
    if (!tag) return 0;
    auto it = m_types.find(lowerCase(tag, std::strlen(tag)));
    return it == m_types.end() ? 0 : it->second;
}

int CCQ7UIControl::CTypeDictionary::getTokenType(const char* type) const { return CCQ7UIControl::getTokenType(type); }

int CCQ7UIControl::CTypeDictionary::getTokenTypeFromControlName(const char* name) const {
    return CCQ7UIControl::getTokenTypeFromControlName(name);
}

int CCQ7UIControl::getTokenType(const char* type) { return CTypeDictionary::getInstance()->getType(type); }

int CCQ7UIControl::getTokenTypeFromControlName(const char* name) {
    if (!name) return 0;
    const char* close = std::strchr(name, '>');
    if (!close) return 0;
    // The copy ends before the ">": "btn>ok" looks up "btn" and gives 1, while "btn" without a ">"
    // has already given 0.
    return getTokenType(std::string(name, static_cast<size_t>(close - name)).c_str());
}

int CCQ7UIControl::getControlType(const char* name) {
    int type = 0;
    bool child = false;
    getControlType(name, type, child);
    return type;
}

bool CCQ7UIControl::getControlType(const char* name, int& type, bool& child) {
    type = 0;
    child = false;
    if (!name) return false;
    // A name without a tag is still a readable name, so the answer is true with type 0.
    if (!isTagStart(name[0])) return true;
    // "<_text>title" sets child, skips two characters and looks up "text>title", giving 4. For the
    // bare name "<" this reads the terminator, which is not an indent.
    child = isTagIndent(name[1]);
    type = getTokenTypeFromControlName(name + (child ? 2 : 1));
    return true;
}

bool CCQ7UIControl::isScriptTrack(const XTrackData* track) { return track && track->kind == 4; }

bool CCQ7UIControl::isMetaTrack(const XTrackData* track) {
    return isScriptTrack(track) && getControlType(track->name.c_str()) == kControlType_Meta;
}

bool CCQ7UIControl::_calcBoundScale(float wanted, float actual, float& scale) {
    // The zero tests guard the division and the equality test marks an axis that needs no change;
    // in these cases scale is left untouched.
    if (wanted == 0.0f || actual == 0.0f || wanted == actual) return false;
    scale = wanted / actual;
    return true;
}

namespace {

/// Shared body of the fitting: x from the widths, y from the heights.
template <class T>
bool fitNativeScale(T* node, CCQ7UILayer::ControlProperty* record, const gfx::Size& actual) {
    float x = 1.0f;
    float y = 1.0f;
    const bool fitX = CCQ7UIControl::_calcBoundScale(record->boundRect.size.width, actual.width, x);
    const bool fitY = CCQ7UIControl::_calcBoundScale(record->boundRect.size.height, actual.height, y);
    if (!fitX) x = 1.0f;
    if (!fitY) y = 1.0f;
    // With nothing to fit, node and record keep the scale they had, and the call still counts as a
    // success.
    if (!fitX && !fitY) return true;
    // An axis that needs no fitting gets 1: a wanted 200 x 50 over an actual 100 x 50 gives (2,
    // 1).
    node->setNativeScale(gfx::Vec2(x, y));
    record->nativeScale = gfx::Vec2(x, y);
    return true;
}

/// The "<bound>" rectangle of a sprite, else its animation bounds; false when neither exists.
bool spriteBound(CCQ7Sprite* sprite, gfx::Rect& rect) {
    if (sprite->aniGetDrawingType() == CCQ7Sprite::kDrawingTypeMultiScene) {
        if (const XTrackData* track = sprite->aniGetTrack("<bound>")) {
            if (const XSCRIPT_DATA* script = track->GetDataAsScript()) {
                // The y axis points up here: top 80 and bottom 20 give origin y 20 and height 60.
                rect = gfx::Rect(static_cast<float>(script->left), static_cast<float>(script->bottom),
                                 static_cast<float>(script->right - script->left),
                                 static_cast<float>(script->top - script->bottom));
                return true;
            }
        }
    } else if (sprite->aniGetDrawingType() == CCQ7Sprite::kDrawingTypeScene) {
        const int layer = sprite->aniGetLayerNo("<bound>");
        if (layer >= 0) {
            rect = sprite->aniGetLayerBound(layer, 0, false);
            return true;
        }
    }
    // Also reached when a multi-scene or scene has no usable "<bound>".
    return sprite->aniGetBoundingRect(rect, false);
}

}  // namespace

bool CCQ7UIControl::adjustNativeScaleWithBoundRect(CCQ7MenuItemSprite* button, CCQ7UILayer::ControlProperty* record) {
    return CCQ7UIControlEX::adjustNativeScaleWithBoundRect(button, record);
}

bool CCQ7UIControl::adjustNativeScaleWithBoundRect(CCQ7Sprite* sprite, CCQ7UILayer::ControlProperty* record) {
    if (!sprite || !record) return false;
    gfx::Rect bound;
    if (!spriteBound(sprite, bound)) return false;
    return fitNativeScale(sprite, record, bound.size);
}

bool CCQ7UIControlEX::adjustNativeScaleWithBoundRect(CCQ7MenuItemSprite* button, CCQ7UILayer::ControlProperty* record) {
    if (!button || !record) return false;
    return fitNativeScale(button, record, button->getContentSize());
}

bool CCQ7UIControl::getFileLinkInfo(const XTrackData* track, const char* uiFile, FileLinkInfo& link) {
    if (!isScriptTrack(track)) return false;
    const XSCRIPT_DATA* script = track->GetDataAsScript();
    if (!script) return false;
    FileLinkUtil::CUrlParser url;
    // link is written at the very end, so a false result leaves the caller's link as it was.
    if (!url.init(track->option.c_str()) || url.scene.empty()) return false;
    // The script text is the type token followed by optional "key=value" path changes.
    std::string changes = script->text;
    // "<btn>name=ok" leaves "name=ok"; a tag that is not closed leaves no changes at all.
    if (!changes.empty() && isTagStart(changes[0])) {
        const size_t close = changes.find('>');
        changes = close == std::string::npos ? std::string() : changes.substr(close + 1);
    }
    std::string path = url.path;
    if (!changes.empty()) {
        FileLinkUtil::CMetaParser meta;
        if (!meta.init(changes.c_str())) return false;
        path = meta.apply(path);
    }
    std::string folder;
    if (uiFile) {
        const char* slash = std::strrchr(uiFile, '/');
        // "ui/main.q7spr" gives the folder "ui"; a file name without a slash leaves the folder
        // empty.
        if (slash) folder.assign(uiFile, static_cast<size_t>(slash - uiFile));
    }
    // Always under the UI file's folder (a leading '/' is a separator, not an absolute path); the file gate judges
    // the result when it is opened.
    link.file = path.empty() ? path : FileLinkUtil::combine(folder, path);
    link.scene = url.scene;
    link.isMultiScene = url.isMultiScene;
    return true;
}
