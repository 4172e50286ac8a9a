// @file The process-wide string table: every text the game shows, by key, with the look it is drawn in.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "host/engine/Types.h"
#include "text/StringTableData.h"
#include "text/StringTableStyle.h"
#include "ui/Q7String.h"

class CCQ7FontEx;

/// Map from text key to one `_stringTableData` (text, font, size, colour, alignments, style), read
/// from "Data/ADD_ALL_EX" and merged over by the language file "Data/default/<code>_EX.lang".
/// One instance through cSingleton<cStringTable>::sharedClass(), also reached as `gStrTable`.
///
/// Ownership: the table owns every entry and the three shared lists (fonts, texts, styles) that
/// entries point into; many entries may point at one list item, and each item is freed once, when
/// the table is cleared, reloaded or destroyed.
///
/// What always holds: every entry's text and font point into this table's lists and its style is
/// null or in the style list; a failed load leaves the table empty and not loaded (nothing
/// half-read stays).
///
/// Points of attention:
/// - While not loaded, `getText` answers "Not initialized!" for every key; `getTableData`,
///   `getFont` and the colour getters do not look at the flag.
/// - A missing key answers the key itself from `getText`; a key on screen means a missing entry.
/// - `load` drops whatever a language merge brought; merge again after reloading.
/// - Pointers from `getTableData` die with the next load or clear.
/// - Keys compare bytewise (case matters).
/// - Main thread only.
class cStringTable : public cSingleton<cStringTable> {
public:
    /// The lists and the entry map, without the loaded flag; a file is read into one of these
    /// before it joins a table.
    struct Contents {
        std::map<std::string, std::unique_ptr<_stringTableData>> entries;  ///< key → entry (owned)
        std::vector<std::unique_ptr<std::string>> fonts;                   ///< font file paths
        std::vector<std::unique_ptr<std::string>> texts;                   ///< UTF-8 texts
        std::vector<std::unique_ptr<StringTableStyle>> styles;             ///< styles

        void clear();
        bool empty() const { return entries.empty() && fonts.empty() && texts.empty() && styles.empty(); }
    };

    cStringTable();
    ~cStringTable() override;

    /// Clears the table, then reads `fileName` through the renderer's search paths; true (and loaded)
    /// when the read succeeded. A missing, unreadable or damaged file leaves it empty and not loaded.
    bool load(const char* fileName);
    /// Merges "Data/default/<languageCode>_EX.lang" over the table; true when that file exists, and
    /// then the table counts as loaded whether or not the file could be read (a damaged file merges
    /// nothing). A null or empty code does nothing and answers false.
    bool IntegratedString(const char* languageCode);

    /// "Not initialized!" while not loaded; else the entry's text, or the key itself when there is no
    /// entry. A null key answers "".
    Q7String getText(const char* key) const;
    /// The entry of `key`, or null (also for a null key).
    _stringTableData* getTableData(const char* key) const;
    /// The entry's colour as stored (alpha included); opaque white for a missing key.
    gfx::Color4B getFontColor(const char* key) const;
    /// The entry's red, green and blue; white for a missing key.
    gfx::Color3B getFontColor3B(const char* key) const;
    /// True when the font list holds exactly that path.
    bool isUsingFont(const char* path) const;

    /// A new autoreleased font node styled by the entry of `key`, laid out in `box` when one is given,
    /// showing the entry's text; for a missing key, or when the entry's font cannot be opened, a node
    /// of the UI framework's default font showing the key itself. Null when no font can be opened.
    CCQ7FontEx* getFont(const char* key, const gfx::Size* box = nullptr, int autoSizeType = 0) const;
    CCQ7FontEx* getFont(const char* key, const gfx::Size& box, int autoSizeType) const {
        return getFont(key, &box, autoSizeType);
    }
    /// Gives an existing node the entry's size, colour, outline, shadow and rotation (not its text,
    /// font file, layout or pivot). Nothing for a null node or a missing key.
    void cloneFontProperty(const char* key, CCQ7FontEx* font) const;

    /// Frees every entry, font, text and style (the loaded flag stays).
    void clear();
    /// Clears and sets not loaded.
    void Init();

    bool isLoaded() const { return m_loaded; }
    size_t getEntryCount() const { return m_contents.entries.size(); }
    size_t getFontCount() const { return m_contents.fonts.size(); }
    size_t getTextCount() const { return m_contents.texts.size(); }
    size_t getStyleCount() const { return m_contents.styles.size(); }
    /// The style at `index` of the style list, or null.
    StringTableStyle* getStyle(size_t index) const;

    bool m_checkVerify = false;  ///< a script's flag; the table does not read it

private:
    friend class cStringTableLoader;

    /// Applies colour, outline, shadow and rotation of `entry`, each only when the entry uses it.
    static void applyLook(const _stringTableData& entry, CCQ7FontEx* font);

    bool m_loaded = false;  ///< a load (or a language file) succeeded since the last Init
    Contents m_contents;    ///< entries and the lists they point into
};

/// The string table, set at start-up from cSingleton<cStringTable>::sharedClass(); null before
/// that and after the table is destroyed.
extern cStringTable* gStrTable;
