// @file cUtil: splitting, URL codec, JSON printing, grade and ability keys; the free text helpers.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/engine/FileGate.h"
#include "host/render/Q7Json.h"
#include "text/TextUtil.h"
#include "text/cUtil.h"

// --- splitting ---

void StringSplit(const std::string& text, const std::string& delimiters, std::vector<std::string>& out) {
    // Each character of delimiters separates on its own. Skipping them before a piece starts means
    // that leading, trailing and doubled delimiters give no empty pieces: ",a,,b," split at ","
    // adds "a" and "b". Pieces are appended, so out keeps what it held.
    std::string::size_type start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::string::size_type end = text.find_first_of(delimiters, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = text.find_first_not_of(delimiters, end);
    }
}

void cUtil::tokenize(const std::string& text, std::vector<std::string>& out, const std::string& delimiters) {
    StringSplit(text, delimiters, out);
}

int cUtil::stringSplit(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    // An empty separator would be found at each position and yield nothing but empty pieces, so
    // the text is handed back whole as one piece.
    if (separator.empty()) {
        out.push_back(text);
        return static_cast<int>(out.size());
    }
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type found = text.find(separator, from);
        if (found == std::string::npos) break;
        out.push_back(text.substr(from, found - from));
        from = found + 1;  // one character further: the separator is one character
    }
    // The rest after the last separator counts as a piece even when it is empty, unlike in
    // StringSplit: "a,,b," gives "a", "", "b" and "", and an empty text gives one empty piece.
    // Positions in a record therefore stay fixed.
    out.push_back(from <= text.size() ? text.substr(from) : std::string());
    // The result is the size of out, including entries the caller had in it before the call.
    return static_cast<int>(out.size());
}

int cUtil::stringSplitInt(const std::string& text, const std::string& separator, std::vector<int>& out) {
    std::vector<std::string> pieces;
    stringSplit(text, separator, pieces);
    // Each piece adds one number, empty pieces too, so the n-th number added belongs to the n-th
    // field of the text.
    for (const std::string& piece : pieces) out.push_back(GetCheckedInt(piece, 0));
    return static_cast<int>(out.size());
}

int cUtil::stringSplitInt_EXNUM(const std::string& text, const std::string& separator, std::vector<int>& out,
                                int excluded) {
    std::vector<std::string> pieces;
    stringSplit(text, separator, pieces);
    for (const std::string& piece : pieces) {
        const int value = GetCheckedInt(piece, 0);
        if (value == excluded) continue;
        bool present = false;
        // The search covers the whole of out, so a value the caller put there earlier also blocks
        // a repeat. With an empty out and 0 excluded, the values 3, 5, 3, 0 add 3 and 5, in order
        // of first appearance.
        for (int held : out) present = present || held == value;
        if (!present) out.push_back(value);
    }
    return static_cast<int>(out.size());
}

int substr(const char* text, int start, int length, char* out) {
    if (!text || !out) return 0;
    // Ending the buffer before the range checks means a start past the end or a negative argument
    // leaves an empty string, not old contents. With a null text the buffer is not touched at all.
    out[0] = '\0';
    if (start < 0 || length < 0) return 0;
    const size_t size = std::strlen(text);
    if (static_cast<size_t>(start) >= size) return 0;
    // The sign test above must come first, since a negative value would become a huge size_t here.
    // The length is cut to what is left: "abcdef" from 4 with length 10 copies "ef" and returns 2.
    // The buffer's size is not passed in, so the caller must provide length + 1 bytes.
    const size_t count = std::min(static_cast<size_t>(length), size - static_cast<size_t>(start));
    std::memcpy(out, text + start, count);
    out[count] = '\0';
    return static_cast<int>(count);
}

namespace {

template <class Text>
Text TrimBlanks(const Text& text, typename Text::value_type blank) {
    // Only the one given character is cut; tabs and line breaks stay and also stop the trimming.
    const auto first = text.find_first_not_of(blank);
    if (first == Text::npos) return text;  // blanks only (or empty): unchanged
    const auto last = text.find_last_not_of(blank);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string trim(const std::string& text) { return TrimBlanks(text, ' '); }

std::wstring wtrim(const std::wstring& text) { return TrimBlanks(text, L' '); }

// --- URL codec ---

std::string cUtil::URLencode(const char* text) {
    std::string out;
    if (!text) return out;
    // Bytes are read as unsigned so that those from 0x80 up format as two hex digits; a
    // sign-extended value would print as eight and not fit the buffer.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const unsigned char c = *p;
        // Both '+' and '%' are outside the kept set and become %2b and %25, so URLdecode does not
        // mistake them for a blank or an escape. A blank becomes %20.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '/' || c == ':' || c == '@' || c == '\\' || c == '_') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof(escaped), "%%%02x", c);
            out += escaped;
        }
    }
    return out;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadHexBytes(const char* text, unsigned char* out, size_t count) {
    if (!text || !out || std::strlen(text) != 2 * count) return false;
    // The bytes are gathered in a scratch buffer and copied out only after the last digit has
    // passed, so a bad digit leaves out unchanged. "0aFF" with count 2 gives 10 and 255.
    std::vector<unsigned char> bytes(count);
    for (size_t i = 0; i < count; ++i) {
        const int high = HexDigitValue(text[2 * i]);
        const int low = HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    std::copy(bytes.begin(), bytes.end(), out);
    return true;
}

char* cUtil::URLdecode(char* text) {
    if (!text) return text;
    // Decoding works in place because each step writes one byte and consumes one or three, so the
    // write position cannot overtake the read position.
    char* write = text;
    for (const char* read = text; *read;) {
        // The tests run left to right: a terminator at read[1] is no hex digit, so read[2] is not
        // looked at past the end. An incomplete escape such as "%4" is copied as it stands, while
        // "%41+b" becomes "A b".
        if (*read == '%' && HexDigitValue(read[1]) >= 0 && HexDigitValue(read[2]) >= 0) {
            *write++ = static_cast<char>(HexDigitValue(read[1]) * 16 + HexDigitValue(read[2]));
            read += 3;
        } else {
            *write++ = *read == '+' ? ' ' : *read;
            ++read;
        }
    }
    *write = '\0';
    return text;
}

// --- JSON ---

namespace {

/// Breaks a compact JSON text into lines: members and array elements one per line, a tab per level,
/// "key":<tab>value. Numbers keep their exact text.
std::string Indented(const std::string& compact) {
    std::string out;
    int depth = 0;
    bool inString = false;
    auto newline = [&out](int level) {
        out += '\n';
        out.append(static_cast<size_t>(level < 0 ? 0 : level), '\t');
    };
    for (size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        // Inside a string, brackets, commas and colons are plain text. An escaped character is
        // copied together with its backslash, so \" does not end the string.
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < compact.size()) out += compact[++i];
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                out += c;
                break;
            case '{':
            case '[':
                out += c;
                // An empty object or array stays on one line and does not raise the depth; the
                // closing case sees the opening bracket just before it and does not lower it
                // either. Both tests look at the neighbouring character, so the input must have no
                // blanks between tokens.
                if (i + 1 < compact.size() && (compact[i + 1] == '}' || compact[i + 1] == ']')) break;
                newline(++depth);
                break;
            case '}':
            case ']':
                if (i > 0 && compact[i - 1] != '{' && compact[i - 1] != '[') newline(--depth);
                out += c;
                break;
            case ',':
                out += c;
                newline(depth);
                break;
            case ':':
                out += ":\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

bool cUtil::convertJSONtoString(std::string& out, const cJSON* json, bool formatted) {
    out.clear();
    if (!json) return false;
    // The printed buffer belongs to this function: it is copied into out and then released with
    // Q7JSON_Free. As out was cleared first, each failing return leaves it empty.
    char* printed = Q7JSON_PrintUnformatted(json);
    if (!printed) return false;
    out = printed;
    Q7JSON_Free(printed);
    if (formatted) out = Indented(out);
    return true;
}

std::string getJsonItem(const cJSON* json, const char* name) {
    if (!json || !name) return std::string();
    const char* value = Q7JSON_GetString(Q7JSON_GetObjectItem(json, name));
    return value ? std::string(value) : std::string();
}

int getJsonItemInt(const cJSON* json, const char* name) {
    if (!json || !name) return -1;
    const cJSON* item = Q7JSON_GetObjectItem(json, name);
    // Items of another type are refused, not converted. A stored -1 cannot be told from a failed
    // read.
    if (Q7JSON_GetType(item) != 3) return -1;
    return Q7JSON_GetInt(item);
}

bool getJsonItemBool(const cJSON* json, const char* name) {
    const std::string value = getJsonItem(json, name);
    // The length test keeps the four comparisons in range and rejects longer words. Case is
    // ignored, so "True" and "TRUE" also count.
    if (value.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(value[i])) != "true"[i]) return false;
    return true;
}

// --- grades, ability keys, code pages ---

const char* cUtil::getGradeStringByType(int grade) {
    static const char* const kGrades[] = {"C", "B", "A", "A+", "S", "S+"};
    return grade >= 0 && grade <= 5 ? kGrades[grade] : "?";
}

const char* cUtil::getStrIndexbyType(int type) {
    static const char* const kBasic[] = {"mg2328", "mg2329", "mg2330", "mg2331", "mg2332", "mg2333", "mg2334"};
    static const char* const kSpecial[] = {"mg2726", "mg2727", "mg2728", "mg2729"};
    if (type >= 0 && type <= 6) return kBasic[type];
    // The second table starts at type 7, hence the shift: 7 gives "mg2726" and 10 gives "mg2729".
    // Types outside the listed ones give an empty string, not null.
    if (type >= 7 && type <= 10) return kSpecial[type - 7];
    if (type == 11) return "mg2335";
    if (type == 100) return "mg5108";
    return "";
}

bool IsUHCCode(unsigned char lead, unsigned char trail) {
    const bool latin = (trail >= 'A' && trail <= 'Z') || (trail >= 'a' && trail <= 'z');
    // Leads below 0x81 are out at once, so the later tests need only upper bounds. The rules are
    // tried in turn and a pair failing one may pass a later one: B0 A1 misses the A1-C5 rule,
    // whose high trails stop at A0, and is accepted by the last rule.
    if (lead < 0x81) return false;
    if (lead <= 0xA0 && (latin || trail >= 0x81) && trail <= 0xFE) return true;
    if (lead >= 0xA1 && lead <= 0xC5 && (latin || (trail >= 0x81 && trail <= 0xA0))) return true;
    if (lead == 0xC6 && trail >= 0x41 && trail <= 0x52) return true;
    if ((lead == 0xA4 || lead <= 0xC8) && trail >= 0xA1 && trail <= 0xFE) return true;
    return false;
}

bool IsHangul(int) { return false; }

bool CheckNickNameFillter(const char*) { return true; }

void FilePrintf(const void* file, const char* text) {
    // The file argument acts only as a switch: null turns output off, and any other value is not
    // written to. The text goes to Output.txt, which is opened for appending and closed on each
    // call.
    if (!file || !text) return;
    // The working folder's "Output.txt", opened by its absolute path.
    char folder[4096];
    if (!::getcwd(folder, sizeof(folder))) return;
    std::FILE* output = gfx::FileGate::FopenAbsolute(gfx::FileGate::PathUnder(folder, "Output.txt"), "a");
    if (!output) return;
    std::fputs(text, output);
    std::fclose(output);
}
