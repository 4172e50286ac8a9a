// @file Free functions over byte strings: marker replacement, formatting, trimming, case, splitting and time texts.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

/// How far `GetTimeSpanStr` carries a remaining time into larger units.
enum eTIMESHOW_SKIP_OVER {
    eTIMESHOW_SKIP_OVER_MINS = 0,   ///< minutes only (taken modulo 60)
    eTIMESHOW_SKIP_OVER_HOURS = 1,  ///< minutes and hours (hours modulo 24)
    eTIMESHOW_SKIP_OVER_DAYS = 2,   ///< minutes, hours and days (days modulo 31)
};

/// String utilities used by every feature. All of them work on bytes: "letters" and "digits" are
/// ASCII, lengths are bytes, and UTF-8 sequences pass through unchanged.
///
/// Points of attention:
/// - `replace` never searches an inserted value again, so a value holding the marker keeps it.
/// - `replace` takes an empty text value as a single space " ".
/// - Numbers: int "%d", 64-bit "%lld", float and double "%.1f"; unsigned values in decimal.
/// - The time texts read the string table (keys "s1711" to "s1714" and "gs1610"); their unit texts
///   may hold one "%d" for the count (any other conversion is left as written).
/// - Main thread only (the time texts use the string table).
namespace STRINGUTIL {

/// Replaces every occurrence of `marker`, left to right, by `value`; null or empty marker, or a null
/// value, changes nothing. Answers `text`.
std::string& replace(std::string& text, const char* marker, const char* value);
std::string& replace(std::string& text, const char* marker, const std::string& value);
std::string& replace(std::string& text, const char* marker, int value);
std::string& replace(std::string& text, const char* marker, unsigned int value);
std::string& replace(std::string& text, const char* marker, long value);
std::string& replace(std::string& text, const char* marker, unsigned long value);
std::string& replace(std::string& text, const char* marker, long long value);
std::string& replace(std::string& text, const char* marker, unsigned long long value);
std::string& replace(std::string& text, const char* marker, float value);
std::string& replace(std::string& text, const char* marker, double value);
/// Formats the arguments first, then replaces the marker by the result.
std::string& replacef(std::string& text, const char* marker, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/// The text becomes the formatted result, of exactly its length; a null format gives "".
std::string& stringToPrintf(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string& stringToPrintV(std::string& text, const char* format, va_list args)
    __attribute__((format(printf, 2, 0)));
/// The formatted result as a new text (the format is a literal of the caller: the compiler checks the arguments).
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// ASCII letters only, in place.
std::string& make_upper(std::string& text);
std::string& make_lower(std::string& text);
/// An upper-cased copy of a NUL-terminated text (null gives "").
std::string getUpper(const char* text);
char _touppercase(char c);
char _tolowercase(char c);

/// Remove any of `chars` from the end, the start, or both ends (right first); null removes nothing.
std::string& rtrim(std::string& text, const char* chars = " ");
std::string& ltrim(std::string& text, const char* chars = " ");
std::string& trim(std::string& text, const char* chars = " ");

/// Not empty, and only ASCII letters and digits.
bool isAlphaNum(const std::string& text);
/// Not empty, and only the digits 0 to 9.
bool is_number(const std::string& text);
/// False when either is empty; with `trimSpaces` both are trimmed of spaces first, with `ignoreCase`
/// both are lower-cased first (both changes stay in the caller's strings); then whether `part`
/// occurs in `text`.
bool checkSubString(std::string& text, std::string& part, bool ignoreCase, bool trimSpaces);
/// Removes every occurrence of the byte.
std::string& removeAllChar(std::string& text, char c);
/// The pieces between the separators, in order (the last one follows the last separator); a text
/// without separator, and an empty separator, give one piece; an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator);
std::vector<std::string> Split(const std::string& text, char separator);

/// A remaining time as text, built from the units the kind lets the minutes carry into; "s1714"
/// when less than a minute.
std::string GetTimeSpanStr(long long seconds, int skipOverKind);
/// "gs1610" with "##TIME##" replaced by GetTimeSpanStr(seconds, eTIMESHOW_SKIP_OVER_DAYS).
std::string GetLeftTimeStr(long long seconds);

}  // namespace STRINGUTIL
