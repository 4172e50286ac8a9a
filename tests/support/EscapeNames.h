// @file The table of escapes: names a reader is given that would reach a file planted outside its search folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "host/engine/FileGate.h"
#include "support/ScopedTempDir.h"

namespace testsupport {

/// While it lives the file gate takes no absolute name at all, as in the game (the test programs have it take those
/// under their temporary folder, tests/support/ProcessTempDir.cpp).
class NoAbsoluteNames {
public:
    NoAbsoluteNames() : declared_(gfx::FileGate::AbsoluteNameFolders()) { gfx::FileGate::SetAbsoluteNameFolders({}); }
    ~NoAbsoluteNames() { gfx::FileGate::SetAbsoluteNameFolders(declared_); }
    NoAbsoluteNames(const NoAbsoluteNames&) = delete;
    NoAbsoluteNames& operator=(const NoAbsoluteNames&) = delete;

private:
    std::vector<std::string> declared_;  ///< the folders declared before
};

/// A search folder ("<temp>/pkg/") with one file planted outside it ("<temp>/out/...") and the names that would
/// reach that file (or, for the rule's other refusals, a file planted inside under a refused name).
///
/// A reader opens prefix + given + suffix (say "Data/default/" + code + "_EX.lang"): the table climbs out of the
/// prefix's folders as far as it needs. `plant` writes the reader's file at every place a row reaches.
///
/// Points of attention:
/// - While it lives the file gate takes no absolute name at all (`NoAbsoluteNames`).
/// - The NUL row's name holds a NUL: a reader of `const char*` names sees only its part before it.
/// - The folder is removed with everything in it (links included, never followed) when the object goes.
class EscapeFolder {
public:
    /// One row: what it tries and the name the reader is given.
    struct Row {
        std::string what;
        std::string given;
    };

    EscapeFolder(const std::string& tag, std::string prefix = std::string(), std::string suffix = std::string())
        : dir_(tag), prefix_(std::move(prefix)), suffix_(std::move(suffix)) {
        std::error_code error;
        std::filesystem::create_directories(dir_.file("pkg/" + prefix_), error);
        std::filesystem::create_directories(dir_.file("out"), error);
    }
    EscapeFolder(const EscapeFolder&) = delete;
    EscapeFolder& operator=(const EscapeFolder&) = delete;

    /// The search folder, ending in '/'.
    std::string folder() const { return dir_.file("pkg/"); }
    /// The planted file outside the folder.
    std::string outside() const { return dir_.file("out/secret" + suffix_); }

    std::vector<Row> rows() const {
        std::string up;
        for (const char c : prefix_) up += c == '/' ? "../" : "";
        up += "../";  // out of "pkg/"
        std::string backslashed = up + "out/secret";
        for (char& c : backslashed) c = c == '/' ? '\\' : c;
        return {
            {"'..' with '/'", up + "out/secret"},
            {"'..' with '\\'", backslashed},
            {"an absolute name", dir_.file("out/secret")},
            {"':'", "c:secret"},
            {"a NUL", std::string("secret\0/", 8) + up + "out/secret"},
            {"over 255 bytes", longName()},
            {"a link out of the folder", "linkfile"},
            {"a linked folder out of the folder", "linkdir/secret"},
        };
    }

    /// Writes `bytes` as the planted file and wherever a row of the rule's other refusals points inside the folder,
    /// and plants the links.
    void plant(const std::string& bytes) const {
        write(outside(), bytes);
        write(inside("c:secret"), bytes);
        write(inside(longName()), bytes);
        std::error_code error;
        std::filesystem::create_symlink(outside(), inside("linkfile"), error);
        EXPECT_FALSE(error) << "planting the link";
        std::filesystem::create_directory_symlink(dir_.file("out"), dir_.file("pkg/" + prefix_ + "linkdir"), error);
        EXPECT_FALSE(error) << "planting the folder link";
    }

    /// The path inside the folder that the reader opens for `given`.
    std::string inside(const std::string& given) const { return dir_.file("pkg/" + prefix_ + given + suffix_); }
    /// Writes a file the reader may read (the control that the reader reads at all).
    void writeInside(const std::string& given, const std::string& bytes) const { write(inside(given), bytes); }

    static void write(const std::string& path, const std::string& bytes) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    /// A name inside the folder longer than 255 bytes with the prefix and suffix around it (folders of 10 bytes).
    std::string longName() const {
        std::string name;
        while (prefix_.size() + name.size() + suffix_.size() <= 260) name += "folder_10/";
        return name + "secret";
    }

    NoAbsoluteNames none_;
    ScopedTempDir dir_;
    std::string prefix_;
    std::string suffix_;
};

}  // namespace testsupport
