// @file One answer of the platform SDK and the entry through which every answer arrives.
#include "platform/cKZResult.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cProbe.h"
#include "core/cSceneManager.h"
#include "host/engine/EngineLog.h"
#include "host/render/Q7Json.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZOSSocial.h"
#include "platform/cKZPush.h"
#include "platform/cKZUIView.h"
#include "platform/cVelmoraS.h"
#include "ui/cJSONObject.h"

namespace {

/// The members whose values are secrets: the session token and the one-time transfer code.
bool equalsNoCase(const char* key, const char* secret) {
    // Only `key` is lowered, so `secret` has to be passed in lower case already. The cast to
    // unsigned char is needed because `tolower` is undefined for negative values, which bytes
    // above 0x7F give where char is signed.
    size_t i = 0;
    for (; key[i] && secret[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(key[i])) != secret[i]) return false;
    }
    // Both texts must end together, so a shared beginning is not a match: "OTP" equals "otp", but
    // "tokens" against "token" stops at the "s" and gives false.
    return key[i] == '\0' && secret[i] == '\0';
}

bool isTokenKey(const char* key) { return key && (equalsNoCase(key, "token") || equalsNoCase(key, "otp")); }

// Searches the whole text, not just member names, because it serves text that could not be parsed.
// It therefore errs towards withholding: "hotplug" counts as a mention, since it contains "otp".
bool mentionsToken(const std::string& text) {
    std::string lower;
    lower.reserve(text.size());
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("token") != std::string::npos || lower.find("otp") != std::string::npos;
}

void redactTree(cJSON* item) {
    for (cJSON* child = item ? item->child : nullptr; child;) {
        // The next sibling is read before anything changes, because a successful replacement frees
        // `child` together with its links.
        cJSON* next = child->next;
        // Array elements carry no name, so names are tested only under an object. A matching
        // member is replaced whole, even when its value is an object or array; other children are
        // searched deeper.
        if (cJSON_IsObject(item) && isTokenKey(child->string)) {
            // The replacement keeps the member's name (freed with the item, as cJSON's own names are).
            cJSON* hidden = cJSON_CreateString("***");
            const size_t length = std::strlen(child->string) + 1;
            char* name = hidden ? static_cast<char*>(std::malloc(length)) : nullptr;
            if (name) {
                std::memcpy(name, child->string, length);
                hidden->string = name;
            }
            // The replacement goes by pointer, not by name, so two members with the same name are
            // each masked. A node that did not enter the tree still belongs to this function and
            // is deleted here, along with any name it was given.
            if (hidden && (!name || !cJSON_ReplaceItemViaPointer(item, child, hidden))) cJSON_Delete(hidden);
        } else {
            redactTree(child);
        }
        child = next;
    }
}

}  // namespace

cKZResult::cKZResult(int stateCode, int resultCode, const char* domainText, const char* messageText,
                     const char* jsonText)
    : state(stateCode),
      result(resultCode),
      domain(domainText ? domainText : ""),
      message(messageText ? messageText : ""),
      json(jsonText ? jsonText : "") {}

bool cKZResult::getJSON(cJSONObject& out) const {
    out.clear();
    if (json.empty()) return false;
    if (!out.parse(json.c_str())) {
        // Cleared a second time so that the caller gets an empty object whatever the failed parse
        // left in it.
        out.clear();
        return false;
    }
    return true;
}

std::string cKZResult::redactJSON(const std::string& text) {
    if (text.empty()) return text;
    cJSON* tree = Q7JSON_Parse(text.c_str());
    // For example, "token=abc" does not parse and becomes "<9 bytes>", while an unparsable text
    // that mentions neither word is returned unchanged.
    if (!tree) return mentionsToken(text) ? "<" + std::to_string(text.size()) + " bytes>" : text;
    redactTree(tree);
    std::string out;
    // The text is printed anew from the tree, so its spacing can differ from the input. If
    // printing fails, the result is empty rather than the original text.
    if (char* printed = Q7JSON_PrintUnformatted(tree)) {
        out = printed;
        Q7JSON_Free(printed);
    }
    Q7JSON_Delete(tree);
    return out;
}

std::string cKZResult::toString() const {
    // Two 32-bit values take at most 8 hex digits each, so the head needs no more than 46
    // characters and the closing zero. Shorter codes are padded: 0x8002 prints as 0x08002.
    char head[64];
    std::snprintf(head, sizeof head, "KZResult State: 0x%05X, Result: 0x%05X", static_cast<unsigned>(state),
                  static_cast<unsigned>(result));
    std::string text = head;
    if (!domain.empty()) text += ", Domain: " + domain;
    if (!message.empty()) text += ", Message: " + message;
    if (!json.empty()) text += ", JSON: " + redactJSON(json);
    return text;
}

void cKZResult::onResult(int state, int result, const char* domain, const char* message, const char* json) {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->BuildIndicator(false);
    cKZResult answer(state, result, domain, message, json);
    gfx::logDetail("%s", answer.toString().c_str());
    if (cProbe::Listener* probe = cProbe::listener()) probe->platformAnswerReceived(answer);
    // The first matching group takes the answer and the later ones are not asked. A state that
    // matches no group has still hidden the indicator, been logged and reached the probe.
    if (answer.isState(cVelmoraEnum::GROUP_VELMORAS)) {
        cVelmoraS::onResult(&answer);
    } else if (answer.isState(cVelmoraEnum::GROUP_FACEBOOK)) {
        cKZFacebook::onResult(&answer);
    } else if (answer.isState(cVelmoraEnum::GROUP_OSSOCIAL)) {
        cKZOSSocial::onResult(&answer);
    } else if (answer.isState(cVelmoraEnum::GROUP_PUSH)) {
        cKZPush::onResult(&answer);
    } else if (answer.isState(cVelmoraEnum::GROUP_UIVIEW)) {
        cKZUIView::onResult(&answer);
    }
}

void cKZResult::onSuccess(int state, const char* json) { onResult(state, cVelmoraEnum::RESULT_SUCCESS, "", "", json); }

void cKZResult::onError(int state, const char* json) { onResult(state, cVelmoraEnum::RESULT_FAILURE, "", "", json); }

