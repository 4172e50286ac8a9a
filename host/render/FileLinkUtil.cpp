// @file The renderer library's parsers of file-link track texts: link, meta values and paths.
#include "host/render/FileLinkUtil.h"

namespace FileLinkUtil {

namespace {
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
}  // namespace

std::string combine(const std::string& a, const std::string& b)
{
    if (a.empty()) return b;
    if (b.empty()) return a;
    const bool aSlash = a.back() == '/';
    const bool bSlash = b.front() == '/';
    if (aSlash && bSlash) return a + b.substr(1);
    if (aSlash || bSlash) return a + b;
    return a + "/" + b;
}

bool CPathParser::init(const char* text)
{
    *this = CPathParser();
    if (!text || !*text) return false;
    const std::string p = text;
    const size_t slash = p.rfind('/');
    std::string file = p;
    if (slash != std::string::npos) {
        folder = p.substr(0, slash);
        file = p.substr(slash + 1);
    }
    const size_t dot = file.rfind('.');
    if (dot != std::string::npos) {
        name = file.substr(0, dot);
        ext = file.substr(dot + 1);
    } else {
        name = file;
    }
    return true;
}

std::string CPathParser::path() const
{
    const std::string file = ext.empty() ? name : name + "." + ext;
    return combine(folder, file);
}

bool CUrlParser::init(const char* text)
{
    *this = CUrlParser();
    if (!text || !*text) return false;
    const std::string t = trim(text);
    const size_t hash = t.find('#');
    if (hash == std::string::npos) {
        path = t;
        return !path.empty();
    }
    path = t.substr(0, hash);
    scene = t.substr(hash + 1);
    if (scene.size() >= 2 && scene.compare(scene.size() - 2, 2, "@m") == 0) {
        isMultiScene = true;
        scene.erase(scene.size() - 2);
    }
    if (path.empty() || scene.empty()) {
        *this = CUrlParser();
        return false;
    }
    return true;
}

bool CMetaParser::init(const char* text)
{
    *this = CMetaParser();
    if (!text || !*text) return false;
    const std::string t = text;
    size_t start = 0;
    while (start <= t.size()) {
        size_t end = t.find(';', start);
        if (end == std::string::npos) end = t.size();
        const std::string pair = trim(t.substr(start, end - start));
        start = end + 1;
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        if (eq == std::string::npos) {
            *this = CMetaParser();
            return false;
        }
        const std::string key = trim(pair.substr(0, eq));
        const std::string value = trim(pair.substr(eq + 1));
        if (key == "folder") { hasFolder = true; folder = value; }
        else if (key == "name") { hasName = true; name = value; }
        else if (key == "ext") { hasExt = true; ext = value; }
    }
    return true;
}

std::string CMetaParser::apply(const std::string& p) const
{
    CPathParser parts;
    if (!parts.init(p.c_str())) parts = CPathParser();
    if (hasFolder) parts.folder = folder;
    if (hasName) parts.name = name;
    if (hasExt) parts.ext = ext;
    return parts.path();
}

}  // namespace FileLinkUtil
