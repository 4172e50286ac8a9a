// @file The renderer library's string helpers: bounded formatting, case-insensitive compare, UTF-8 walking.
#pragma once

#include <cstdarg>
#include <cstddef>

/// Bounded printf-style formatting.
///
/// Points of attention:
/// - `limit` counts the terminator slot (like vsnprintf's size): at most limit − 1
///   characters are written and the buffer is always terminated when limit > 0.
/// - The answer is the number of characters written, NOT the would-be length:
///   a cut output answers limit − 1. A null buffer, null format, limit 0 or a
///   formatting error answers 0 (with the buffer terminated when it can be).
namespace Q7StringUtil {
int q7vsnprintf(char* buffer, size_t limit, const char* format, va_list args)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 0)))
#endif
    ;
int q7snprintf(char* buffer, size_t limit, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
/// Copies at most limit − 1 bytes of `source` (null counts as "") and terminates; limit 0 or a null
/// destination writes nothing. Answers the destination.
char* q7strncpy(char* destination, const char* source, size_t limit);
}  // namespace Q7StringUtil

/// ASCII case-insensitive comparison (bytes outside A–Z/a–z compare as they are,
/// unsigned); 0 when equal, negative / positive like strcmp. A null text counts as "".
int q7stricmp(const char* a, const char* b);
/// As `q7stricmp` on at most the first n bytes; n 0 answers 0.
int q7strnicmp(const char* a, const char* b, size_t n);

/// UTF-8 walking over zero-terminated text.
///
/// Points of attention:
/// - A character is one lead byte and its continuation bytes. A byte that cannot start
///   a sequence (a stray continuation byte, 0xF8–0xFF), or a lead byte whose sequence is
///   cut short by the end or by a non-continuation byte, counts as one character of one
///   byte. The walk never reads past the terminator.
/// - A null text counts as "".
int q7UTF8CharNum(const char* text);
/// Byte position of the n-th character (0-based); −1 when the text has n characters or
/// fewer, or n is negative. Callers cut text only on a positive answer.
int q7UTF8CharIndex(const char* text, int n);
/// Byte index just after the character that starts at byte i; i itself when i is at or
/// past the terminator, negative, or the text is null.
int q7UTF8CharNextIndex(const char* text, int i);
