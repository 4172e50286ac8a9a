// @file The engine's key-value settings store, persisted to one text file in the writable path.
#pragma once

#include <map>
#include <string>

namespace gfx {

/// The settings store: typed values by key, kept in memory and written to one file by `flush`.
///
/// `getInstance()` answers the one store, created on first use by reading its file, or
/// null while the store is made unavailable (a test switch); callers then keep their
/// defaults and skip writes.
///
/// File format [own]: UTF-8 text, one "key=type:value" line per key, in key order, each
/// line ended by '\n'. type is one letter: b (bool, "true" / "false"), i (int, decimal),
/// f (float, "%.9g"), d (double, "%.17g"), s (string). In key and value the bytes
/// '\\', '=', newline, carriage return and NUL are written as "\\\\", "\\=", "\\n", "\\r"
/// and "\\0"; every other byte (UTF-8 included) is written as it is.
///
/// Reading the file: a line without an unescaped '=', without a known "t:" prefix, with
/// an unknown escape or an escape cut by the line end is skipped; a later line for the
/// same key wins. A file cut anywhere or full of garbage therefore loads whatever whole
/// lines it still has.
///
/// Always holds: a value written is read back at once, with the same value, by the
/// getter of its type; doubles and floats round-trip exactly.
///
/// Points of attention:
/// - Reads parse the stored text by the type asked for, whatever type wrote it. A number
///   that is malformed reads as the parse of its longest valid prefix, 0 when there is
///   none. Valid means decimal notation after optional leading blanks: a sign, digits,
///   and for float / double a fraction, an exponent, "inf" or "nan" (no hexadecimal;
///   the locale never matters). An int out of range is clamped to the int range, a
///   float / double out of range becomes +-inf or 0. A bool reads true for "true" or a
///   non-zero int prefix, false otherwise.
/// - Only `flush` writes the file (through a temporary file renamed over the old one, so
///   a failed write leaves the old file whole); dropping the instance without a flush
///   loses the unflushed writes, as a process end would.
/// - The file is chosen when the store is created: the test location when one was set,
///   else the writable path of FileUtils + "UserDefault.txt".
/// - A null key reads as the default and is never written.
/// - Main thread only.
class UserDefault {
public:
    /// The store, or null while it is unavailable.
    static UserDefault* getInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    float getFloatForKey(const char* key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const char* key, double defaultValue = 0.0) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    /// True when the key holds a value.
    bool isKeyPresent(const char* key) const;
    /// Removes the key (written out by the next flush).
    void deleteValueForKey(const char* key);

    /// Writes every value to the file; false (logged, old file kept) when that fails.
    bool flush();

    /// The file this store reads and writes.
    const std::string& getFilePath() const { return filePath_; }

    // --- test hooks ---
    /// Makes the store unavailable (`getInstance` answers null) or available again.
    static void setAvailable(bool available);
    static bool isAvailable();
    /// Sets the file location used by stores created from now on; "" = the default.
    static void setFileLocation(const std::string& path);
    /// Drops the instance without flushing; the next `getInstance` reads the file again.
    static void destroyInstance();
    /// The default file name inside the writable path.
    static constexpr const char* kFileName = "UserDefault.txt";

    /// Escaping and the file line format, exposed for the tests of the format.
    static std::string escape(const std::string& text);
    /// Unescapes `text`; false when it holds an unknown or cut escape.
    static bool unescape(const std::string& text, std::string* out);

private:
    /// One stored value: its type letter and its text.
    struct Entry {
        char type = 's';    ///< 'b', 'i', 'f', 'd' or 's'
        std::string value;  ///< the value as written in the file (unescaped)
    };

    explicit UserDefault(const std::string& filePath);
    void load();
    void parseLine(const std::string& line);
    const Entry* find(const char* key) const;
    void put(const char* key, char type, const std::string& value);

    std::string filePath_;                  ///< the store's file
    std::map<std::string, Entry> values_;   ///< every key, in key order
};

}  // namespace gfx
