// @file Owner or non-owning view of one parsed JSON value, with typed getters by key or index.
#pragma once

#include <string>

struct cJSON;

/// One JSON value of the renderer library's JSON functions. Valid when it holds an item.
///
/// When owned, the object deletes the item tree in clear() and in its destructor. getParamObject gives a
/// non-owning view of a member.
///
/// --- Points of attention ---
/// - A view (owned false) is valid only while the tree it points into lives.
/// - Every getter answers false or null for a missing, mistyped or out-of-range member and then leaves
///   its output argument untouched.
/// - Numbers: getParamInt gives the 32-bit value, getParamInt64 the exact 64-bit value (ids, sizes).
/// - Not copyable (an owned tree has one owner); movable.
class cJSONObject {
public:
    cJSONObject();
    virtual ~cJSONObject();
    cJSONObject(const cJSONObject&) = delete;
    cJSONObject& operator=(const cJSONObject&) = delete;
    cJSONObject(cJSONObject&& other) noexcept;
    cJSONObject& operator=(cJSONObject&& other) noexcept;

    bool isValid() const;
    /// Deletes the tree when owned; then no item, not owned.
    void clear();
    /// clear(), then holds item (deleting it later when owned).
    void set(cJSON* item, bool owned);
    /// Parses text (a leading UTF-8 byte-order mark is skipped) and holds the result as owned; answers
    /// isValid(). Null or empty text answers false and leaves the object as it was.
    bool parse(const char* text);

    /// Member by key; null when invalid or missing.
    cJSON* getObjectItem(const char* key) const;
    /// Element of an array item for 0 <= index < size; null otherwise.
    cJSON* getObjectItem(int index) const;
    /// Element count of an array item; -1 when invalid or not an array.
    int getArraySize() const;

    /// A non-owning view of the member in out. Refuses out == *this.
    bool getParamObject(const char* key, cJSONObject& out) const;
    bool getParamObject(int index, cJSONObject& out) const;
    /// The member's text when it is a string.
    bool getParamString(const char* key, std::string& out) const;
    bool getParamString(int index, std::string& out) const;
    /// The member's 32-bit value when it is a number.
    bool getParamInt(const char* key, int& out) const;
    bool getParamInt(int index, int& out) const;
    /// The member's exact 64-bit value when it is a number.
    bool getParamInt64(const char* key, long long& out) const;
    bool getParamInt64(int index, long long& out) const;

    /// Unformatted print of the item; empty when invalid or nothing prints.
    std::string toString() const;

    /// The held item (null when invalid).
    cJSON* getItem() const;

private:
    cJSON* m_item;  ///< the JSON item, null when invalid
    bool m_owned;   ///< whether this object deletes the item tree
};
