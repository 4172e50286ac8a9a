// @file Test writer of string-table files in both formats, from lists of entries.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/Types.h"

namespace fixture {

/// Little-endian byte builder for hand-made files.
class Bytes {
public:
    Bytes& u8(uint8_t v) { m_data.push_back(static_cast<char>(v)); return *this; }
    Bytes& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Bytes& i16(int16_t v) { return u16(static_cast<uint16_t>(v)); }
    Bytes& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Bytes& f32(float v) { uint32_t bits; std::memcpy(&bits, &v, 4); return u32(bits); }
    Bytes& color(const gfx::Color4B& c) { return u8(c.r).u8(c.g).u8(c.b).u8(c.a); }
    Bytes& raw(const std::string& s) { m_data += s; return *this; }
    /// `s` NUL-padded (or cut) to `width` bytes.
    Bytes& padded(const std::string& s, size_t width) {
        std::string field = s.substr(0, width);
        field.resize(width, '\0');
        return raw(field);
    }
    const std::string& str() const { return m_data; }
    size_t size() const { return m_data.size(); }

private:
    std::string m_data;  ///< bytes written so far
};

/// A style as a file holds it; the flags matter only to the older format.
struct FileStyle {
    gfx::Color4B outline;        ///< outline colour
    float outlineWidth = 0.0f;   ///< outline width
    gfx::Color4B shadow;         ///< shadow colour
    float shadowX = 0.0f;        ///< shadow offset x
    float shadowY = 0.0f;        ///< shadow offset y
    float fov = 0.0f;            ///< field of view
    int16_t rotateX = 0;         ///< rotation about x
    int16_t rotateY = 0;         ///< rotation about y
    int16_t rotateZ = 0;         ///< rotation about z
    bool outlineFlag = true;     ///< older format: outline flag byte
    bool shadowFlag = true;      ///< older format: shadow flag byte
    bool rotateFlag = true;      ///< older format: rotation flag byte
};

/// One entry as a file holds it.
struct FileEntry {
    std::string key;                                 ///< the key
    std::string text;                                ///< its text
    std::string font = "font/a.ttf";                 ///< its font path
    int style = -1;                                  ///< index into the style list given; -1 none
    gfx::Color4B color = gfx::Color4B(1, 2, 3, 255); ///< text colour
    uint16_t size = 20;                              ///< font size
    uint8_t halign = 1;                              ///< horizontal alignment
    uint8_t valign = 5;                              ///< vertical alignment
};

/// Current format ("Y4S2"): one block per list of entries. Fonts, texts and styles are written once,
/// in the block where an entry first uses them, and later blocks refer back to them. Texts longer
/// than 255 bytes become long texts. An entry without style gets style index 0xFFFF.
inline std::string CurrentFormat(const std::vector<std::vector<FileEntry>>& blocks,
                                 const std::vector<FileStyle>& styles = {}) {
    Bytes out;
    out.raw("Y4S2").u16(0);
    std::map<std::string, int> fontIndex;
    std::map<std::string, int> textIndex;
    std::map<int, int> styleIndex;
    for (const auto& block : blocks) {
        std::vector<std::string> fonts;
        std::vector<std::string> shortTexts;
        std::vector<std::string> longTexts;
        std::vector<int> newStyles;
        for (const FileEntry& e : block) {
            if (!fontIndex.count(e.font)) {
                fontIndex[e.font] = -1;
                fonts.push_back(e.font);
            }
            if (!textIndex.count(e.text)) {
                textIndex[e.text] = -1;
                (e.text.size() > 255 ? longTexts : shortTexts).push_back(e.text);
            }
            if (e.style >= 0 && !styleIndex.count(e.style)) {
                styleIndex[e.style] = -1;
                newStyles.push_back(e.style);
            }
        }
        // Positions: the lists accumulate; short texts come before long ones within a block.
        int nextFont = 0, nextText = 0, nextStyle = 0;
        for (auto& f : fontIndex) nextFont += f.second >= 0;
        for (auto& t : textIndex) nextText += t.second >= 0;
        for (auto& s : styleIndex) nextStyle += s.second >= 0;
        out.u16(static_cast<uint16_t>(fonts.size()));
        for (const auto& f : fonts) {
            fontIndex[f] = nextFont++;
            out.u8(static_cast<uint8_t>(f.size())).raw(f);
        }
        out.i32(static_cast<int32_t>(shortTexts.size() + longTexts.size())).u16(static_cast<uint16_t>(longTexts.size()));
        for (const auto& t : shortTexts) {
            textIndex[t] = nextText++;
            out.u8(static_cast<uint8_t>(t.size())).raw(t);
        }
        for (const auto& t : longTexts) {
            textIndex[t] = nextText++;
            out.u16(static_cast<uint16_t>(t.size())).raw(t);
        }
        out.u16(static_cast<uint16_t>(newStyles.size()));
        for (int s : newStyles) {
            styleIndex[s] = nextStyle++;
            const FileStyle& st = styles.at(s);
            out.color(st.outline).f32(st.outlineWidth).color(st.shadow).f32(st.shadowX).f32(st.shadowY).f32(st.fov);
            out.i16(st.rotateX).i16(st.rotateY).i16(st.rotateZ);
        }
        out.i32(static_cast<int32_t>(block.size()));
        for (const FileEntry& e : block) {
            out.u8(static_cast<uint8_t>(e.key.size())).raw(e.key);
            out.i32(textIndex[e.text]).color(e.color);
            out.u16(e.style >= 0 ? static_cast<uint16_t>(styleIndex[e.style]) : 0xFFFF);
            out.u16(e.size).u8(static_cast<uint8_t>(fontIndex[e.font])).u8(e.halign).u8(e.valign);
        }
    }
    return out.str();
}

/// Older format (no magic). Each entry gets a style record of its own carrying its colour and
/// alignments (from its FileStyle, or an all-zero style without flags for an entry without style).
inline std::string OlderFormat(const std::vector<FileEntry>& entries, const std::vector<FileStyle>& styles = {}) {
    std::vector<std::string> fonts;
    std::vector<std::string> texts;
    auto indexOf = [](std::vector<std::string>& list, const std::string& value) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == value) return static_cast<int>(i);
        }
        list.push_back(value);
        return static_cast<int>(list.size() - 1);
    };
    Bytes textSection, fontSection, styleSection, entrySection;
    for (size_t i = 0; i < entries.size(); ++i) {
        const FileEntry& e = entries[i];
        const size_t textsBefore = texts.size();
        const int text = indexOf(texts, e.text);
        if (texts.size() != textsBefore) textSection.i32(static_cast<int32_t>(e.text.size())).raw(e.text);
        const size_t fontsBefore = fonts.size();
        const int font = indexOf(fonts, e.font);
        if (fonts.size() != fontsBefore) fontSection.padded(e.font, 16);
        FileStyle st;
        if (e.style >= 0) {
            st = styles.at(e.style);
        } else {
            st.outlineFlag = st.shadowFlag = st.rotateFlag = false;
        }
        styleSection.i32(e.halign).i32(e.valign).u8(1).color(e.color);
        styleSection.u8(st.outlineFlag).color(st.outline).u16(0).f32(st.outlineWidth);
        styleSection.u8(st.shadowFlag).color(st.shadow).u8(0).u16(0).f32(st.shadowX).f32(st.shadowY);
        styleSection.u8(st.rotateFlag).u8(0).i16(st.rotateX).i16(st.rotateY).i16(st.rotateZ).f32(st.fov);
        entrySection.padded(e.key, 16).i32(text).i32(static_cast<int32_t>(i)).i32(font).i32(e.size);
    }
    Bytes out;
    out.i32(static_cast<int32_t>(textSection.size())).i32(static_cast<int32_t>(fontSection.size()));
    out.i32(static_cast<int32_t>(styleSection.size()));
    out.raw(textSection.str()).raw(fontSection.str()).raw(styleSection.str()).raw(entrySection.str());
    return out.str();
}

/// A bad-word list file: each word as a signed 32-bit length and its bytes.
inline std::string BadWordFile(const std::vector<std::string>& words) {
    Bytes bytes;
    for (const std::string& word : words) bytes.i32(static_cast<int32_t>(word.size())).raw(word);
    return bytes.str();
}

/// A current-format file of one block holding plain entries (key, text), in the order given.
inline std::string TextsFile(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<FileEntry> entries;
    for (const auto& text : texts) {
        FileEntry entry;
        entry.key = text.first;
        entry.text = text.second;
        entries.push_back(entry);
    }
    return CurrentFormat({entries});
}

}  // namespace fixture
