// @file The engine's key-value settings store.
#include "host/engine/UserDefault.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "host/engine/EngineLog.h"
#include "host/engine/FileGate.h"
#include "host/engine/FileUtils.h"

namespace gfx {
namespace {

UserDefault*& instanceSlot() {
    static UserDefault* instance = nullptr;
    return instance;
}

bool& availableFlag() {
    static bool available = true;
    return available;
}

std::string& fileLocation() {
    static std::string location;
    return location;
}

bool isKnownType(char type) {
    return type == 'b' || type == 'i' || type == 'f' || type == 'd' || type == 's';
}

// strtol rules (base 10, leading blanks), clamped to the int range; 0 when no digits.
int parseIntPrefix(const std::string& text) {
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The longest prefix that reads as a number (leading blanks and one '+' allowed, as
// strtod takes them); locale-independent. 0 when there is none.
template <typename T>
T parseFloatingPrefix(const std::string& text) {
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (p < end && *p == '+' && p + 1 < end && p[1] != '-') ++p;
    T value = 0;
    std::from_chars_result r = std::from_chars(p, end, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for T: infinity or zero with the sign of the text.
        bool negative = *p == '-';
        double magnitude = std::strtod(p, nullptr);
        if (std::fabs(magnitude) < 1.0) return negative ? -T(0) : T(0);
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (r.ec != std::errc()) return 0;
    return value;
}

// "%.<precision>g" without the locale's decimal point.
template <typename T>
std::string formatFloating(T value, int precision) {
    char buffer[64];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general,
                                           precision);
    return std::string(buffer, r.ptr);
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!availableFlag()) return nullptr;
    if (!instanceSlot()) {
        std::string path = fileLocation();
        if (path.empty()) path = FileUtils::getInstance()->getWritablePath() + kFileName;
        instanceSlot() = new UserDefault(path);
    }
    return instanceSlot();
}

void UserDefault::setAvailable(bool available) { availableFlag() = available; }

bool UserDefault::isAvailable() { return availableFlag(); }

void UserDefault::setFileLocation(const std::string& path) { fileLocation() = path; }

void UserDefault::destroyInstance() {
    delete instanceSlot();
    instanceSlot() = nullptr;
}

UserDefault::UserDefault(const std::string& filePath) : filePath_(filePath) { load(); }

std::string UserDefault::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '=': out += "\\="; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\0': out += "\\0"; break;
            default: out += c; break;
        }
    }
    return out;
}

bool UserDefault::unescape(const std::string& text, std::string* out) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            result += c;
            continue;
        }
        if (i + 1 >= text.size()) return false;
        char e = text[++i];
        switch (e) {
            case '\\': result += '\\'; break;
            case '=': result += '='; break;
            case 'n': result += '\n'; break;
            case 'r': result += '\r'; break;
            case '0': result += '\0'; break;
            default: return false;
        }
    }
    if (out) *out = std::move(result);
    return true;
}

void UserDefault::load() {
    std::FILE* file = FileGate::FopenAbsolute(filePath_, "rb");
    if (!file) return;  // a first start has no file
    std::string content;
    char chunk[8192];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) content.append(chunk, got);
    std::fclose(file);

    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t nl = content.find('\n', start);
        if (nl == std::string::npos) nl = content.size();
        parseLine(content.substr(start, nl - start));
        start = nl + 1;
    }
}

void UserDefault::parseLine(const std::string& line) {
    // The separator is the first '=' not preceded by an escaping backslash.
    std::size_t sep = std::string::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
            continue;
        }
        if (line[i] == '=') {
            sep = i;
            break;
        }
    }
    if (sep == std::string::npos || sep == 0) return;
    if (line.size() < sep + 3 || line[sep + 2] != ':' || !isKnownType(line[sep + 1])) return;
    std::string key;
    Entry entry;
    entry.type = line[sep + 1];
    if (!unescape(line.substr(0, sep), &key) || key.empty()) return;
    if (!unescape(line.substr(sep + 3), &entry.value)) return;
    values_[key] = std::move(entry);
}

bool UserDefault::flush() {
    std::string content;
    for (const auto& kv : values_) {
        content += escape(kv.first);
        content += '=';
        content += kv.second.type;
        content += ':';
        content += escape(kv.second.value);
        content += '\n';
    }
    std::string tmpPath = filePath_ + ".tmp";
    std::FILE* file = FileGate::FopenAbsolute(tmpPath, "wb");
    if (!file) {
        log("UserDefault: cannot write %s", tmpPath.c_str());
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = (std::fclose(file) == 0) && ok;
    if (ok) ok = std::rename(tmpPath.c_str(), filePath_.c_str()) == 0;
    if (!ok) {
        log("UserDefault: flush to %s failed; the previous file is kept", filePath_.c_str());
        std::remove(tmpPath.c_str());
    }
    return ok;
}

const UserDefault::Entry* UserDefault::find(const char* key) const {
    if (!key) return nullptr;
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::put(const char* key, char type, const std::string& value) {
    if (!key || !*key) {
        log("UserDefault: write with a null or empty key ignored");
        return;
    }
    Entry& entry = values_[key];
    entry.type = type;
    entry.value = value;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    if (e->value == "true") return true;
    return parseIntPrefix(e->value) != 0;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const {
    const Entry* e = find(key);
    return e ? parseIntPrefix(e->value) : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const {
    const Entry* e = find(key);
    return e ? parseFloatingPrefix<float>(e->value) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) const {
    const Entry* e = find(key);
    return e ? parseFloatingPrefix<double>(e->value) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const {
    const Entry* e = find(key);
    return e ? e->value : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { put(key, 'b', value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const char* key, int value) { put(key, 'i', std::to_string(value)); }

void UserDefault::setFloatForKey(const char* key, float value) {
    put(key, 'f', formatFloating(value, 9));
}

void UserDefault::setDoubleForKey(const char* key, double value) { put(key, 'd', formatFloating(value, 17)); }

void UserDefault::setStringForKey(const char* key, const std::string& value) { put(key, 's', value); }

bool UserDefault::isKeyPresent(const char* key) const { return find(key) != nullptr; }

void UserDefault::deleteValueForKey(const char* key) {
    if (!key) return;
    values_.erase(key);
}

}  // namespace gfx
