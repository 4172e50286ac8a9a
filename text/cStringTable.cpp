// @file The process-wide string table: every text the game shows, by key, with the look it is drawn in.
#include "text/cStringTable.h"

#include <cstring>
#include <set>
#include <string>

#include "core/cCallTrace.h"
#include "host/render/Q7Log.h"
#include "text/StringTableStyleEx.h"
#include "text/cStringTableLoader.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7UILayer.h"

cStringTable* gStrTable = nullptr;

namespace {

const char kNotInitialized[] = "Not initialized!";

/// Logs a key without an entry once per key (main thread), and the first look-up in an unloaded table:
/// a key or "Not initialized!" on screen is then named in the log.
void reportMissing(bool loaded, const char* key) {
    // The set outlives the tables: a key reported once stays silent after a reload too.
    static std::set<std::string> reported;
    static bool reportedUnloaded = false;
    if (!loaded) {
        if (!reportedUnloaded) Q7Log("cStringTable: no table is loaded; \"%s\" shows \"%s\"", key, kNotInitialized);
        reportedUnloaded = true;
    } else if (key[0] != '\0' && reported.insert(key).second) {
        Q7Log("cStringTable: no text for the key \"%s\"", key);
    }
}
const int kOutlinePasses = 8;

}  // namespace

void cStringTable::Contents::clear() {
    // The entries go first because they hold pointers into the three lists freed after them.
    entries.clear();
    styles.clear();
    texts.clear();
    fonts.clear();
}

cStringTable::cStringTable() {
    cCallTrace::record("cStringTable::cStringTable");
    Init();
}

cStringTable::~cStringTable() {
    cCallTrace::record("~cStringTable");
    // Only the instance the global points at resets it; destroying another table leaves gStrTable
    // usable.
    if (gStrTable == this) gStrTable = nullptr;
}

void cStringTable::clear() { m_contents.clear(); }

void cStringTable::Init() {
    clear();
    m_loaded = false;
}

bool cStringTable::load(const char* fileName) {
    cCallTrace::record("cStringTable::load");
    // Starting from an empty, unloaded table means a failed read cannot leave the previous file's
    // texts behind. The flag is not set here: the loader receives the table and, as a friend, can
    // reach it.
    Init();
    cStringTableLoader loader(this, fileName);
    return !loader.isFailed();
}

bool cStringTable::IntegratedString(const char* languageCode) {
    if (languageCode == nullptr || languageCode[0] == '\0') return false;
    // The code goes into the name unchanged: "ko" gives "Data/default/ko_EX.lang".
    const std::string path = std::string("Data/default/") + languageCode + "_EX.lang";
    // No Init() comes before the merge, so the entries already in the table remain beneath the
    // language file.
    if (!cStringTableLoader::merge(path.c_str(), this)) return false;
    m_loaded = true;
    return true;
}

Q7String cStringTable::getText(const char* key) const {
    if (key == nullptr) return Q7String();
    // The flag is tested before the look-up, so the key is not even searched for in an unloaded
    // table.
    if (!m_loaded) {
        reportMissing(m_loaded, key);
        return Q7String(kNotInitialized);
    }
    const _stringTableData* entry = getTableData(key);
    if (entry == nullptr) reportMissing(m_loaded, key);
    return Q7String(entry != nullptr ? entry->text : key);
}



_stringTableData* cStringTable::getTableData(const char* key) const {
    if (key == nullptr) return nullptr;
    auto found = m_contents.entries.find(key);
    // The method is const, yet the entry it hands out is not: a caller that writes through the
    // pointer changes the shared table for everyone.
    return found != m_contents.entries.end() ? found->second.get() : nullptr;
}

gfx::Color4B cStringTable::getFontColor(const char* key) const {
    const _stringTableData* entry = getTableData(key);
    return entry != nullptr ? entry->color : gfx::Color4B(255, 255, 255, 255);
}

gfx::Color3B cStringTable::getFontColor3B(const char* key) const {
    const _stringTableData* entry = getTableData(key);
    return entry != nullptr ? gfx::Color3B(entry->color.r, entry->color.g, entry->color.b) : gfx::Color3B(255, 255, 255);
}

bool cStringTable::isUsingFont(const char* path) const {
    if (path == nullptr) return false;
    for (const auto& font : m_contents.fonts) {
        // Compares the path's characters and not the pointers, so any string with the same content
        // matches.
        if (*font == path) return true;
    }
    return false;
}

StringTableStyle* cStringTable::getStyle(size_t index) const {
    return index < m_contents.styles.size() ? m_contents.styles[index].get() : nullptr;
}

void cStringTable::applyLook(const _stringTableData& entry, CCQ7FontEx* font) {
    if (entry.isUsing(STRING_STYLE_COLOR)) font->setTextColor(entry.color);
    // The style is dereferenced here and for the shadow, so an entry that reports either bit must
    // have a style. Callers also have to pass a font that is not null.
    if (entry.isUsing(STRING_STYLE_OUTLINE)) {
        font->setOutline(entry.style->outlineColor, entry.style->outlineWidth, kOutlinePasses);
    }
    if (entry.isUsing(STRING_STYLE_SHADOW)) {
        font->setShadow(entry.style->shadowColor, gfx::Vec2(entry.style->shadowOffsetX, entry.style->shadowOffsetY));
    }
    // The cast gives null for a null style and for a plain StringTableStyle, so only entries with
    // the extended style can be rotated.
    const auto* rotated = dynamic_cast<const StringTableStyleEx*>(entry.style);
    if (rotated != nullptr && entry.isUsing(STRING_STYLE_ROTATION)) {
        font->setRotate(rotated->rotateX, rotated->rotateY, rotated->rotateZ, rotated->fov);
    }
}

CCQ7FontEx* cStringTable::getFont(const char* key, const gfx::Size* box, int autoSizeType) const {
    const _stringTableData* entry = getTableData(key);
    if (entry != nullptr) {
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile(entry->font, static_cast<float>(entry->size), 0);
        // A node that fell back to the default font stands for an entry whose font cannot be opened.
        if (font != nullptr && font->getFontPath() == entry->font) {
            if (box != nullptr) {
                font->setLayoutContent(*box, entry->halign, entry->valign, 1.0f);
                // Places the axis in the middle of the box: 100, 25 for a box of 200 by 50.
                font->setAXIS(box->width * 0.5f, box->height * 0.5f, true);
            }
            applyLook(*entry, font);
            font->setAutoSizeType(autoSizeType);
            font->setText(entry->text);
            return font;
        }
    }
    // An entry whose font could not be opened also reaches this point, but is not logged as a
    // missing key. The null test is needed because reportMissing reads the key's first character.
    if (entry == nullptr && key != nullptr) reportMissing(m_loaded, key);
    // The fallback node gets neither an entry's look nor autoSizeType, only the box and the text.
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile(CCQ7UILayer::s_defaultFontName.c_str(), CCQ7UILayer::s_defaultFontSize,
                                                CCQ7UILayer::s_defaultFontQuality);
    if (font == nullptr) return nullptr;
    if (box != nullptr) font->setLayoutContent(*box, 0, 5, 1.0f);
    font->setText(key);
    return font;
}

void cStringTable::cloneFontProperty(const char* key, CCQ7FontEx* font) const {
    if (font == nullptr) return;
    const _stringTableData* entry = getTableData(key);
    if (entry == nullptr) return;
    // Size is set for every entry found, while the look is applied by its bits: an outline or
    // shadow the node already has stays when the entry does not use one.
    font->setFontSize(static_cast<float>(entry->size));
    applyLook(*entry, font);
}
