// @file The bad-word filter of chat, nicknames and greetings.
#include "text/cBadFilter.h"

#include <cstring>
#include <memory>

#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7StringUtil.h"
#include "text/STRINGUTIL.h"
#include "text/cByteReader.h"

// Loads length-prefixed words into a map and searches texts for them, either to refuse a text or
// to mask it. Both checks search an upper-cased copy; masking edits the original alongside it, so
// offsets found in one must stay valid in the other. Loading adds to the map, and only loadFiles
// empties it first.
const char* const cBadFilter::kFileName = "Data/Badfilter.dat";

namespace {

/// Length of the longest prefix of `text` of at most `limit` bytes that ends on a UTF-8 character
/// boundary.
size_t Utf8Prefix(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text.size();
    // text[end] is the first byte left out. While it is a continuation byte the cut would split a
    // character, so it moves back: two 3-byte characters with limit 4 give 3.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

void cBadFilter::loadFiles() {
    m_words.clear();
    load(kFileName);
}

bool cBadFilter::load(const char* fileName) {
    if (fileName == nullptr || fileName[0] == '\0') return false;
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(Q7FileUtils::GetFileData(fileName, "rb", &size));
    if (!data) return false;
    cByteReader reader(data.get(), size);
    for (int record = 0; !reader.atEnd(); ++record) {
        const int32_t length = reader.readI32();
        // One to three leftover bytes make readI32 return 0, which would pass for an empty record
        // without the failed() test. The sign is checked before the cast, which would turn -1 into
        // a huge size.
        if (reader.failed() || length < 0 || !reader.canRead(static_cast<size_t>(length))) {
            Q7Log("bad-word list %s is damaged at record %d; the rest is skipped", fileName, record);
            return false;
        }
        std::string word = reader.readString(static_cast<size_t>(length));
        // Empty records still use up a number: "AB", "", "CD" are stored as 0 and 2.
        if (!word.empty()) m_words[word] = record;
    }
    return true;
}

int cBadFilter::findWord(const std::string& word) const {
    auto found = m_words.find(word);
    return found != m_words.end() ? found->second : -1;
}

int cBadFilter::CheckBadChat(std::string text, bool isName) const {
    if (isName && text.find(' ') != std::string::npos) return 1;
    STRINGUTIL::make_upper(text);
    for (const auto& word : m_words) {
        if (!word.first.empty() && text.find(word.first) != std::string::npos) return 2;
    }
    return 0;
}

int cBadFilter::CheckBadChat(std::string text, char* out, int outSize, const char* mask) const {
    if (out == nullptr || outSize <= 0) return 0;
    const std::string maskText = mask != nullptr ? mask : "";
    std::string upper = text;
    STRINGUTIL::make_upper(upper);
    bool masked = false;
    for (const auto& word : m_words) {
        // An empty word matches without consuming any text, so the inner loop could not end.
        if (word.first.empty()) continue;
        std::string replacement;
        for (int i = q7UTF8CharNum(word.first.c_str()); i > 0; --i) replacement += maskText;
        std::string upperReplacement = replacement;
        STRINGUTIL::make_upper(upperReplacement);
        size_t from = 0;
        for (size_t at; (at = upper.find(word.first, from)) != std::string::npos;) {
            text.replace(at, word.first.size(), replacement);
            // Both strings get a replacement at the same offset, which keeps them aligned for
            // later words.
            upper.replace(at, word.first.size(), upperReplacement);
            // Resuming behind the mask prevents an endless loop when the mask itself contains the
            // word.
            from = at + replacement.size();
            masked = true;
        }
    }
    if (!masked) return 0;
    const size_t length = Utf8Prefix(text, static_cast<size_t>(outSize) - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return 0;
}
