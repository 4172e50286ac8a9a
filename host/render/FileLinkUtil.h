// @file The renderer library's parsers of file-link track texts: link, meta values and paths.
#pragma once

#include <string>

/// Parsers of the texts of file-link tracks.
///
/// Grammar [own]:
/// - link: "path#scene", with "@m" appended to the scene for a multi-scene
///   ("ui/a.q7spr#main@m"); no '#' means the path alone (no scene).
/// - meta: "key=value" pairs separated by ';' with the keys folder, name, ext (other keys
///   are kept and ignored; spaces around keys and values are trimmed).
/// - path: folder (up to the last '/', without it), name (up to the last '.'), extension
///   (after the last '.' of the file part, without the dot).
///
/// Points of attention: `init` answers false (object emptied) for null or empty text, an
/// empty path or scene around '#', and a meta pair without '='.
namespace FileLinkUtil {

/// Joins two paths with one '/' (either may be empty).
std::string combine(const std::string& a, const std::string& b);

class CPathParser {
public:
    bool init(const char* text);
    std::string folder;     ///< without the trailing '/'
    std::string name;       ///< file name without extension
    std::string ext;        ///< extension without the dot
    /// folder / name.ext again.
    std::string path() const;
};

class CUrlParser {
public:
    bool init(const char* text);
    std::string path;        ///< file path
    std::string scene;       ///< scene or multi-scene name, "" when none
    bool isMultiScene = false;  ///< "@m" was given
};

class CMetaParser {
public:
    bool init(const char* text);
    bool hasFolder = false;  ///< "folder" given
    bool hasName = false;    ///< "name" given
    bool hasExt = false;     ///< "ext" given
    std::string folder;      ///< value of "folder"
    std::string name;        ///< value of "name"
    std::string ext;         ///< value of "ext"
    /// The path with the given parts replaced.
    std::string apply(const std::string& path) const;
};

}  // namespace FileLinkUtil
