// @file The renderer library's text conversions: legacy code page to UTF-8, UTF-8 to UTF-16.
#pragma once

/// Text conversions by iconv (static operations only).
///
/// Points of attention:
/// - Output is bounded and cut at a character boundary, never inside a sequence.
/// - `MbsToUtf8` writes at most size − 1 bytes and always terminates when size > 0.
/// - `Utf8ToUtf16` writes at most `units` code units (a surrogate pair is never split)
///   and adds a 0 unit only when there is room for it: use the answered count.
/// - A byte the source code page cannot read (invalid or cut-short sequence) becomes '?'
///   (U+FFFD in UTF-16) and the conversion goes on with the next byte.
/// - Failure (null arguments, size ≤ 0, code page unknown to iconv) answers −1, with the
///   output terminated when it can be.
/// - Safe from any thread.
class Q7StringConvert {
public:
    /// The multibyte legacy text (code page "euc-kr" unless another is named) as UTF-8
    /// into `out` of `size` bytes; answers the bytes written (terminator not counted).
    static int MbsToUtf8(const char* text, char* out, int size, const char* codePage = "euc-kr");
    /// UTF-8 text as UTF-16 code units (host order) into `out`; answers the units written.
    static int Utf8ToUtf16(const char* text, unsigned short* out, int units);
};
