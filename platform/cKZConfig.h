// @file The platform SDK configuration (so far only the language the localisation manager hands it).
#pragma once

#include <string>

/// Static bridge to the platform SDK configuration on the Java side. Only the members called so far
/// exist.
///
/// Points of attention:
/// - Main thread only.
class cKZConfig {
public:
    cKZConfig() = delete;

    // Not wired yet: will look the language code up in the SDK language table and pass its locale to
    // the Java side ("setLanguage" (Ljava/lang/String;)V); records the call only.
    static void setLanguage(const char* language);
    /// The game code text of the SDK configuration on the Java side ("" when it cannot be asked).
    static std::string getGameCode();
};
