// @file What the start-up reads from its configuration documents and where each value goes.
#pragma once

#include <cstdint>
#include <string>

class cJSONObject;

/// The three documents of the start-up (game configuration, server state, server configuration): which keys
/// are read, their defaults and where they go. Values named "decoded" pass through cUtil::decryptWithBase64.
///
/// Points of attention:
/// - Main thread only; every function leaves a value alone when its key is missing (the default applies).
namespace PatchConfig {

/// The patch list addresses of the game configuration (state 7).
struct PatchAddresses {
    std::string shared;          ///< "SharedPatchInfo" with "##CURPATH##"
    std::string language;        ///< "LanguagePatchInfo" with "##CURPATH##" and "##LANGUAGE##"
    std::string contents;        ///< "Content" / "info" with "##CURPATH##"
    bool localCompress = false;  ///< "UsingLocalCompress" above 0
    int64_t requiredSize = 5024000;  ///< "ReqSize": the prompt threshold in bytes
};

/// State 3: the SDK part (game code, SDK zone, store zone, notice and banner switches).
void applySdkConfig(const cJSONObject& document);
/// State 7: the patch addresses; registers the announced content packs and keeps the content address in
/// the global state.
PatchAddresses readPatchAddresses(const cJSONObject& document, const std::string& currentPath,
                                  const std::string& language);
/// The configuration step, in order: review server, build information (skipped under review), web server
/// information, web page addresses, money partition, client options. Answers the compulsory-update flag.
bool applyConfigurationStep(const cJSONObject& document);

/// The server-state document: reads the maintenance values into the patch scene's statics and answers
/// whether the service is in maintenance at `now` (wall-clock seconds): "off", or "auto" inside the window
/// start .. end + 29 s.
bool readServerState(const cJSONObject& document, int64_t now);
/// The server configuration document (maintenance): the web page and the SDK promotion view.
void applyServerConfig(const cJSONObject& document);

/// Replaces every occurrence of `from` in `text` by `to`.
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace PatchConfig
