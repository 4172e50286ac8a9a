// @file The saved language choice: the file "LanguageInfo.ini" under the writable root.
#pragma once

#include <string>

/// Reads and writes the chosen language code kept in "LanguageInfo.ini" under the localisation
/// manager's writable root (static operations only).
///
/// The file holds the code as its first and only line, written without a line end.
///
/// --- Points of attention ---
/// - With an empty writable root there is no file: read() answers "" and write() writes nothing
///   (the Java side still gets the code).
/// - read() answers at most 198 characters and drops a line end.
class LANGUAGEFILEDATA {
public:
    LANGUAGEFILEDATA() = delete;

    static constexpr const char* kFileName = "LanguageInfo.ini";
    /// Longest code read back.
    static const int kMaxRead = 198;

    /// Writable root ('/' added when missing) + "LanguageInfo.ini"; "" when the root is empty.
    static std::string getFilePath();
    /// The first line of the file without its line end; "" when it cannot be opened.
    static std::string read();
    /// Writes code (null as "") as the whole file and hands it to the Java side. False when the file
    /// could not be written.
    static bool write(const char* code);
};
