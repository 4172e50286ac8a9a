// @file Fixture writer of D-pad configuration files: groups as JSON, scrambled as the program stores them.
#pragma once

#include <string>
#include <vector>

#include "text/cUtil.h"

namespace dpadconfig {

/// The scrambler key of the fixtures (tests set it with `useKey`).
inline const unsigned char kKey[3] = {0x5A, 0x13, 0xC7};

inline void useKey() { cUtil::SetScrambleKey(kKey); }

/// One group object; `enable` is written as it stands (a JSON value), left out when empty.
struct Group {
    std::string name;                ///< left out when empty
    std::string enable;              ///< "1", "0", "true" ...; left out when empty
    std::vector<std::string> items;  ///< "item" elements, as JSON values (strings quoted by `str`)
    std::vector<std::string> prev;   ///< "prev" key names
    std::vector<std::string> next;   ///< "next" key names
    bool hasItem = true;             ///< write "item"
    bool hasButton = true;           ///< write "button"
    bool hasPrev = true;             ///< write "prev" in "button"
    bool hasNext = true;             ///< write "next" in "button"
};

inline std::string str(const std::string& text) { return "\"" + text + "\""; }

inline std::string array(const std::vector<std::string>& values, bool quote) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + (quote ? str(values[i]) : values[i]);
    return out + "]";
}

/// {"groups":[...]} of the groups.
inline std::string json(const std::vector<Group>& groups) {
    std::string out = "{\"groups\":[";
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        std::vector<std::string> members;
        if (!g.name.empty()) members.push_back("\"name\":" + str(g.name));
        if (!g.enable.empty()) members.push_back("\"enable\":" + g.enable);
        if (g.hasItem) members.push_back("\"item\":" + array(g.items, false));
        if (g.hasButton) {
            std::vector<std::string> keys;
            if (g.hasPrev) keys.push_back("\"prev\":" + array(g.prev, true));
            if (g.hasNext) keys.push_back("\"next\":" + array(g.next, true));
            std::string button = "{";
            for (size_t k = 0; k < keys.size(); ++k) button += (k ? "," : "") + keys[k];
            members.push_back("\"button\":" + button + "}");
        }
        out += i ? ",{" : "{";
        for (size_t m = 0; m < members.size(); ++m) out += (m ? "," : "") + members[m];
        out += "}";
    }
    return out + "]}";
}

/// The file content: the JSON scrambled (the key must be set).
inline std::string scrambled(const std::string& text) { return cUtil::encryptWithBase64(text); }

/// A UTF-8 byte-order mark followed by the text.
inline std::string withBom(const std::string& text) { return "\xEF\xBB\xBF" + text; }

/// A two-group configuration: "menu" (enabled; "<btn>a", "<btn>b", "<btn>c"; prev "L", next "R")
/// and "bar" (not enabled; "@TOPGNB_<btn>shop"; next "D").
inline std::vector<Group> sampleGroups() {
    Group menu;
    menu.name = "menu";
    menu.enable = "1";
    menu.items = {str("<btn>a"), str("<btn>b"), str("<btn>c")};
    menu.prev = {"L"};
    menu.next = {"R"};
    Group bar;
    bar.name = "bar";
    bar.items = {str("@TOPGNB_<btn>shop")};
    bar.next = {"D"};
    bar.hasPrev = false;
    return {menu, bar};
}

}  // namespace dpadconfig
