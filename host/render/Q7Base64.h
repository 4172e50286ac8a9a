// @file The renderer library's Base64 codec (standard alphabet, with padding).
#pragma once

/// Encodes `length` bytes into `out` as standard Base64 with '=' padding.
///
/// Answers the number of characters written (4 per started group of 3 bytes). A NUL is
/// written after them when `capacity` leaves room, and is not counted. Answers ≤ 0 when
/// `out` is too small for the characters, an argument is null (with length > 0) or a
/// length / capacity is negative. A length of 0 answers 0 (and terminates `out` when it can).
int base64encode(const unsigned char* in, int length, char* out, int capacity);

/// Decodes `length` characters of standard padded Base64 into `out`.
///
/// Answers the number of bytes written. Accepts exactly what `base64encode` produces:
/// the length must be a multiple of 4, '=' only as the last one or two characters of
/// the text, and the unused bits before the padding must be zero. Answers ≤ 0 on any
/// other input (bad character, bad length, misplaced padding), when `out` is too small,
/// or on null / negative arguments; nothing is promised about `out` then. An empty text
/// answers 0.
int base64decode(const char* in, int length, unsigned char* out, int capacity);

/// The 64 characters of the standard alphabet, in value order ("A".."Z", "a".."z", "0".."9", "+", "/").
const char* base64Alphabet();

/// The 6-bit value of a character of the standard alphabet, −1 for any other byte (padding included).
int base64SextetOf(char c);

/// 256 entries: the 6-bit value of each byte of the standard alphabet, −1 for any other byte.
const signed char* base64SextetTable();
