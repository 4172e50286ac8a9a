// @file Owner or view of one parsed JSON value.
#include "ui/cJSONObject.h"

#include <cstring>
#include <utility>

#include "host/render/Q7Json.h"

namespace {

// Wraps a JSON item together with a flag saying whether this object must delete it. parse takes a
// new tree as owned, while getParamObject hands out views into it. The typed getters look the
// member up by key or index and pass it to a shared reader, which checks the type before it writes
// the output.
const int kTypeNumber = 3;
const int kTypeString = 4;

bool SetView(cJSON* member, cJSONObject& out, const cJSONObject* self) {
    // Setting a view on the object being read would first clear it, deleting an owned tree that
    // contains the member.
    if (!member || &out == self) return false;
    out.set(member, false);
    return true;
}

bool ReadString(cJSON* member, std::string& out) {
    if (!member || Q7JSON_GetType(member) != kTypeString) return false;
    const char* text = Q7JSON_GetString(member);
    if (!text) return false;
    out = text;
    return true;
}

bool ReadInt(cJSON* member, int& out) {
    // The type must match exactly; a number written as a string is refused, not converted.
    if (!member || Q7JSON_GetType(member) != kTypeNumber) return false;
    out = Q7JSON_GetInt(member);
    return true;
}

bool ReadInt64(cJSON* member, long long& out) {
    if (!member || Q7JSON_GetType(member) != kTypeNumber) return false;
    out = (long long)Q7JSON_GetInt64(member);
    return true;
}

}  // namespace

cJSONObject::cJSONObject() : m_item(nullptr), m_owned(false) {}

cJSONObject::~cJSONObject() { clear(); }

cJSONObject::cJSONObject(cJSONObject&& other) noexcept : m_item(other.m_item), m_owned(other.m_owned) {
    // The source is emptied so that only one of the two objects deletes the tree.
    other.m_item = nullptr;
    other.m_owned = false;
}

cJSONObject& cJSONObject::operator=(cJSONObject&& other) noexcept {
    // A self-move would otherwise clear the item before taking it over.
    if (this != &other) {
        clear();
        m_item = std::exchange(other.m_item, nullptr);
        m_owned = std::exchange(other.m_owned, false);
    }
    return *this;
}

bool cJSONObject::isValid() const { return m_item != nullptr; }

void cJSONObject::clear() {
    if (!m_item) return;
    if (m_owned) Q7JSON_Delete(m_item);
    m_item = nullptr;
    m_owned = false;
}

void cJSONObject::set(cJSON* item, bool owned) {
    // The old tree goes first, so the new item must not be part of a tree this object owns.
    clear();
    m_item = item;
    m_owned = item ? owned : false;
}

bool cJSONObject::parse(const char* text) {
    if (!text || !*text) return false;
    static const char kBom[] = "\xEF\xBB\xBF";
    // The length test guarantees three readable bytes for the comparison. Once the text has been
    // parsed, a failure leaves the object empty, as the previous item is replaced either way.
    if (std::strlen(text) > 2 && std::memcmp(text, kBom, 3) == 0) text += 3;
    set(Q7JSON_Parse(text), true);
    return isValid();
}

cJSON* cJSONObject::getObjectItem(const char* key) const {
    if (!m_item || !key) return nullptr;
    return Q7JSON_GetObjectItem(m_item, key);
}

cJSON* cJSONObject::getObjectItem(int index) const {
    if (!m_item || index < 0) return nullptr;
    const int size = Q7JSON_GetArraySize(m_item);
    // For a size of 3, indexes 0 to 2 pass; a size of 0 or -1 refuses every index.
    if (index >= size) return nullptr;
    return Q7JSON_GetArrayItem(m_item, index);
}

int cJSONObject::getArraySize() const {
    if (!m_item) return -1;
    return Q7JSON_GetArraySize(m_item);
}

bool cJSONObject::getParamObject(const char* key, cJSONObject& out) const {
    return SetView(getObjectItem(key), out, this);
}

bool cJSONObject::getParamObject(int index, cJSONObject& out) const {
    return SetView(getObjectItem(index), out, this);
}

bool cJSONObject::getParamString(const char* key, std::string& out) const {
    return ReadString(getObjectItem(key), out);
}

bool cJSONObject::getParamString(int index, std::string& out) const {
    return ReadString(getObjectItem(index), out);
}

bool cJSONObject::getParamInt(const char* key, int& out) const { return ReadInt(getObjectItem(key), out); }

bool cJSONObject::getParamInt(int index, int& out) const { return ReadInt(getObjectItem(index), out); }

bool cJSONObject::getParamInt64(const char* key, long long& out) const {
    return ReadInt64(getObjectItem(key), out);
}

bool cJSONObject::getParamInt64(int index, long long& out) const {
    return ReadInt64(getObjectItem(index), out);
}

std::string cJSONObject::toString() const {
    if (!m_item) return std::string();
    char* printed = Q7JSON_PrintUnformatted(m_item);
    if (!printed) return std::string();
    std::string text(printed);
    // The printed buffer belongs to the JSON library and is given back once its text has been
    // copied.
    Q7JSON_Free(printed);
    return text;
}

cJSON* cJSONObject::getItem() const { return m_item; }
