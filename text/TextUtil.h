// @file Free helpers of numbers and texts: size classes, win rates, digits, splitting, trimming, JSON members, code pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct cJSON;

/// Size class 1 to 9 of an amount (below 5,000,000 is 1 ... 50,000,000,000 and more is 9).
int GetLevel(long long amount);
/// wins * 100 / (wins + losses) as a double; 0 when both are 0.
double GetWinPro(int wins, int losses);
/// The last four decimal digits of the value printed with "%d" (a minus sign counts as a character) into
/// the outputs that are not null: units, tens, hundreds, thousands (0 where the number is shorter). Answers
/// the number of printed characters.
int GetBigNumDivide(int value, int* units, int* tens, int* hundreds, int* thousands);

/// Tokens between runs of any of the delimiter characters, appended to `out`; never an empty token.
void StringSplit(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);
/// Copies `length` bytes from `start` (cut at the end of the text) into out and terminates it; answers the
/// count copied. Null text or output, a negative start or length, or a start past the end copy nothing (0,
/// and out is terminated when given).
int substr(const char* text, int start, int length, char* out);
/// The text without leading and trailing blanks (" " only); a text of blanks only comes back unchanged.
std::string trim(const std::string& text);
std::wstring wtrim(const std::wstring& text);

/// The member's string value, or "" (missing member or not a string; null object or name).
std::string getJsonItem(const cJSON* json, const char* name);
/// The member's integer value, or -1 when it is missing or not a number.
int getJsonItemInt(const cJSON* json, const char* name);
/// True only when the member's string value equals "true" without regard to case.
bool getJsonItemBool(const cJSON* json, const char* name);

/// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);
/// Reads a text of exactly 2 × count hexadecimal digits into count bytes; false (out unchanged) for null,
/// another length or a non-digit.
bool ReadHexBytes(const char* text, unsigned char* out, size_t count);
/// A two-byte code-page 949 character (lead byte, trail byte).
bool IsUHCCode(unsigned char lead, unsigned char trail);
/// Always false.
bool IsHangul(int ch);
/// Always true: nickname checks are the bad-word filter's.
bool CheckNickNameFillter(const char* name);
/// With both arguments given, appends the text to "Output.txt" in the working directory (the first argument
/// only has to be non-null).
void FilePrintf(const void* file, const char* text);
