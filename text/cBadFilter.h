// @file The bad-word filter of chat, nicknames and greetings.
#pragma once

#include <map>
#include <string>

/// The list of forbidden words read from "Data/Badfilter.dat", and the checks made with it: name
/// refusal and chat masking. One lives inside the global state; it is empty until the word list loads.
///
/// File: records back to back to the end of the file, each a signed 32-bit little-endian length and
/// that many bytes of the word (UTF-8). A record of length 0 adds nothing; a word that occurs twice
/// keeps its later record number (the first record is number 0).
///
/// Points of attention:
/// - Words are compared as stored, against a copy of the text with its ASCII letters upper-cased, so
///   Latin words must be stored in upper case to be found; other bytes match exactly.
/// - A damaged file (negative length, or a length running past the end) stops the read at that
///   record: the complete records before it stay in the list, and `load` answers false.
/// - The masking form writes into a caller's buffer only when a word was found, and never more than
///   size − 1 bytes plus the terminator (cut on a UTF-8 character boundary).
/// - Main thread only.
class cBadFilter {
public:
    static const char* const kFileName;  ///< "Data/Badfilter.dat"

    cBadFilter() = default;
    virtual ~cBadFilter() = default;

    /// Empties the list and loads "Data/Badfilter.dat".
    void loadFiles();
    /// Adds the words of `fileName` (read through the renderer's search paths). True when the whole
    /// file was read; a missing file adds nothing and answers false.
    bool load(const char* fileName);

    /// 1 when `isName` is set and the text holds a space (0x20); else 2 when the upper-cased text
    /// contains a listed word; else 0.
    int CheckBadChat(std::string text, bool isName) const;
    /// Writes into `out` (`outSize` bytes) the text with every occurrence of every listed word replaced
    /// by `mask` once per UTF-8 character of the word; the bytes outside the words keep their case.
    /// When no word occurs `out` is left as it was. Answers 0.
    int CheckBadChat(std::string text, char* out, int outSize, const char* mask) const;

    /// Number of words in the list.
    size_t getWordCount() const { return m_words.size(); }
    /// Record number of `word`, or −1 when it is not listed.
    int findWord(const std::string& word) const;

    /// `load` of `fileName` (kept for older callers).
    bool Load(const std::string& fileName) { return load(fileName.c_str()); }
    /// CheckBadChat(text, false) != 0 (kept for older callers).
    bool HasBadWord(const std::string& text) const { return CheckBadChat(text, false) != 0; }

private:
    std::map<std::string, int> m_words;  ///< forbidden word → its record number in the file
};
