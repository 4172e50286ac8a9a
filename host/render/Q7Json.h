// @file The renderer library's JSON functions over cJSON, with exact 64-bit integers.
#pragma once

#include <cjson/cJSON.h>

/// JSON documents as cJSON trees.
///
/// Always holds: every number item made by `Q7JSON_CreateInt64`, and every number item
/// made by `Q7JSON_Parse` whose double cannot stand for its literal (a magnitude of
/// 10^15 or more, or -0), carries its literal text in `valuestring` (freed by
/// cJSON_Delete with the item), so the exact 64-bit value survives beyond 2^53. The
/// other numbers are integers a double holds exactly, or fractions, which are read and
/// printed through the double either way.
///
/// Points of attention:
/// - `Q7JSON_Parse` takes the text as it is: a leading UTF-8 byte-order mark makes the
///   parse fail (null). Callers strip it first.
/// - Trailing text after the value makes the parse fail; so does null or empty text.
/// - Object lookup is exact-case.
/// - `Q7JSON_GetInt` saturates: the double clamped to [INT_MIN, INT_MAX], truncated
///   toward zero (cJSON's valueint rule); 0 for a non-number.
/// - `Q7JSON_GetInt64` parses the literal text: an integer literal gives its exact value,
///   saturated at the 64-bit limits; a fractional or exponent literal (1.5e3) gives the
///   double truncated toward zero, saturated. 0 for a non-number.
/// - Printed text is freed with `Q7JSON_Free`, trees with `Q7JSON_Delete`.
/// - A number item made by cJSON's own creators (no literal text) is read and printed
///   through its double.
cJSON* Q7JSON_Parse(const char* text);
cJSON* Q7JSON_GetObjectItem(const cJSON* object, const char* key);
/// Element count of an array item; −1 when null or not an array.
int Q7JSON_GetArraySize(const cJSON* array);
/// Element `index` of an array item; null when out of range or not an array.
cJSON* Q7JSON_GetArrayItem(const cJSON* array, int index);
/// 0 false, 1 true, 2 null, 3 number, 4 string, 5 array, 6 object, −1 none / invalid.
int Q7JSON_GetType(const cJSON* item);
int Q7JSON_GetInt(const cJSON* item);
long long Q7JSON_GetInt64(const cJSON* item);
/// The double of a number item; 0 for a non-number.
double Q7JSON_GetDouble(const cJSON* item);
/// The text of a string item; null when not a string.
const char* Q7JSON_GetString(const cJSON* item);
/// Compact text of the tree (strings escaped, 64-bit integers exact); null when the item
/// is null or memory runs out. Free with `Q7JSON_Free`.
char* Q7JSON_PrintUnformatted(const cJSON* item);
void Q7JSON_Free(void* printed);
void Q7JSON_Delete(cJSON* item);

cJSON* Q7JSON_CreateObject();
cJSON* Q7JSON_CreateArray();
/// A string item (null text makes an empty string).
cJSON* Q7JSON_CreateString(const char* text);
/// A number item holding the exact 64-bit value.
cJSON* Q7JSON_CreateInt64(long long value);
cJSON* Q7JSON_CreateNumber(double value);
cJSON* Q7JSON_CreateBool(bool value);
/// Adds `item` under `key` (the object takes ownership); false on null arguments, in
/// which case the caller still owns `item`.
bool Q7JSON_AddItemToObject(cJSON* object, const char* key, cJSON* item);
/// Appends `item` (the array takes ownership); false on null arguments.
bool Q7JSON_AddItemToArray(cJSON* array, cJSON* item);
