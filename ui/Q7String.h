// @file The program's string class: a standard string with printf-style formatting and MFC-like helpers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

/// Growable 8-bit text (UTF-8 by convention). Derives from std::string, adds no fields and no virtual
/// functions, and is copied and passed by value freely.
///
/// --- Points of attention ---
/// - Indexes and counts are bytes, not characters.
/// - Format and AppendFormat produce at most 511 bytes per call; longer output is cut.
/// - Null text arguments count as the empty text.
/// - MakeUpper and MakeLower change ASCII letters only; UTF-8 multibyte sequences stay as they are.
class Q7String : public std::string {
public:
    Q7String() = default;
    Q7String(const char* text);
    Q7String(const std::string& text);
    Q7String(std::string&& text);
    Q7String(const Q7String&) = default;
    Q7String(Q7String&&) = default;
    ~Q7String() = default;

    Q7String& operator=(const Q7String&) = default;
    Q7String& operator=(Q7String&&) = default;
    Q7String& operator=(const std::string& text);
    /// Assigns; null assigns the empty text.
    Q7String& operator=(const char* text);

    /// A copy with the text appended (null appends nothing).
    Q7String operator+(const char* text) const;
    /// A copy with the other string appended.
    Q7String operator+(const Q7String& other) const;
    Q7String operator+(const std::string& other) const;
    Q7String operator+(std::string&& other) const;

    /// Appends; null is ignored.
    void Append(const char* text);

    /// Replaces the text with printf-style output (at most 511 bytes).
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// Appends printf-style output (at most 511 bytes per call).
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// count -1: from start to the end; count > 0: at most count bytes from start; any other count, a
    /// negative start or a start beyond the length: the empty string.
    Q7String Mid(int start, int count) const;

    /// Byte index of the first occurrence of text at or after start (a negative start counts as 0);
    /// -1 when there is none or text is null.
    int FindString(const char* text, int start) const;
    /// Byte index of the first occurrence of text; -1 when there is none or text is null.
    int Find(const char* text) const { return FindString(text, 0); }
    /// Byte index of the last occurrence of the byte ch; -1 when there is none.
    int ReverseFind(char ch) const;
    /// Byte index of the first byte that is one of the bytes of set; -1 when there is none or set is null.
    int FindOneOf(const char* set) const;
    /// Byte index of the last occurrence of text; -1 when there is none or text is null or empty.
    int ReverseFindString(const char* text) const;

    /// The text as a standard string (the class holds nothing else).
    const std::string& GetString() const { return *this; }
    void SetString(const std::string& text) { assign(text); }

    /// The longest text Replace (and the number fillers of cUtil) grow a text to: the longest text a
    /// script's text or a message's variable-length string holds (a 16-bit length that counts its NUL).
    static constexpr std::size_t kLongestGrownText = 65534;

    /// Replaces every occurrence of from, left to right, without overlap and without rescanning
    /// inserted text, by to (null deletes). Returns the number of replacements; null or empty from
    /// replaces nothing. A replacement that would carry the text past kLongestGrownText (when it grows
    /// the text) is not made, nor any after it: those occurrences stay as they are.
    int Replace(const char* from, const char* to);

    /// strcmp against text (null counts as ""); 0 when equal.
    int Compare(const char* text) const;
    /// ASCII case-insensitive comparison through the renderer's q7stricmp; 0 when equal.
    int CompareNoCase(const char* text) const;

    void MakeUpper();
    void MakeLower();
};

namespace std {
/// Q7String hashes as its text, so it can key unordered containers.
template <>
struct hash<Q7String> : hash<std::string> {};
}  // namespace std
