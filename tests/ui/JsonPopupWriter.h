// @file Writer of JSON popup descriptions for the tests and the fuzz seeds: plain, scrambled or with a byte-order mark.
#pragma once

#include <string>

#include "text/cUtil.h"

namespace jsonpopup_test {

/// The UI file and multi-scene the sample descriptions name.
constexpr const char* kUiFile = "spr/json_ui.q7spr";
constexpr const char* kUiScene = "panel";

/// A description whose "init" has the type and extra members (a JSON fragment starting with ',' or empty) and
/// the other sections as given (each a JSON array text, or empty to leave it out).
inline std::string Description(const std::string& type, const std::string& initExtra = "",
                               const std::string& layers = "", const std::string& control = "",
                               const std::string& text = "", const std::string& compare = "") {
    std::string out = "{\"init\":{\"file\":\"" + std::string(kUiFile) + "\",\"multiscene\":\"" + kUiScene + "\"";
    if (!type.empty()) out += ",\"type\":\"" + type + "\"";
    out += initExtra + "}";
    if (!layers.empty()) out += ",\"layers\":" + layers;
    if (!control.empty()) out += ",\"control\":" + control;
    if (!text.empty()) out += ",\"text\":" + text;
    if (!compare.empty()) out += ",\"compare\":" + compare;
    return out + "}";
}

/// A description with a named popup, a bound button, a countdown text and a compare entry.
inline std::string SampleDescription() {
    return Description(
        "popup", ",\"name\":\"pop\",\"background\":\"true\",\"callback\":\"mission,magicbean\"",
        R"([{"type":"layer","parent":"pop|<layer>slot","file":"spr/json_ui.q7spr","multiscene":"part","name":"part","tag":7,"position":"5|6"}])",
        R"([{"target":"pop|<btn>buy","command":"actionlink","action":3,"value":"x","option":2,"close":"true"}])",
        R"([{"target":"pop|<text>title","msg":"k_title","type":"lefttime|item","lefttime":"0|autoclose","item":"x|5"}])",
        R"([{"check":"date","value":"0|99999999999","enable":{"show":"pop|<btn>buy"},"disable":{"hide":"pop|<btn>buy"}}])");
}

/// As the data ships it: scrambled by the utilities' text scrambler.
inline std::string Scrambled(const std::string& json) { return cUtil::encryptWithBase64(json); }

/// With a UTF-8 byte-order mark in front.
inline std::string WithBom(const std::string& json) { return "\xEF\xBB\xBF" + json; }

}  // namespace jsonpopup_test
