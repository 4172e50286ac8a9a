// @file Base64 of the program's own bit order: standard alphabet, least significant bits first, no padding.
#pragma once

#include <string>
#include <vector>

/// Encodes length bytes. Every 3 bytes b0 b1 b2 form v = b0 + b1*256 + b2*65536, written as the
/// characters of bits 0-5, 6-11, 12-17, 18-23; a last group of n bytes gives ceil(8n / 6) characters.
/// No padding. False (out untouched) for a length below 1 or null data; else out is replaced, true.
///
/// --- Points of attention ---
/// - This is not RFC 4648 Base64: one 0x01 byte followed by two zeros is "BAAA", not "AQAA".
bool base64encoding(const unsigned char* data, int length, std::string& out);

/// Decodes length characters, the reverse of base64encoding: 4k characters give 3k bytes, 4k + 2 give
/// 3k + 1, 4k + 3 give 3k + 2. False (out untouched) for a length below 1, a length of 4k + 1, null
/// text or a character outside the alphabet; else out is resized and filled, true.
bool base64decoding(const char* text, int length, std::vector<unsigned char>& out);
