// @file The platform SDK configuration (placeholder members).
#include "platform/cKZConfig.h"

#include "core/JavaCall.h"
#include "core/cCallTrace.h"

void cKZConfig::setLanguage(const char* /*language*/) { cCallTrace::record("cKZConfig::setLanguage"); }

std::string cKZConfig::getGameCode() {
    javacall::StaticMethod call("com/velmora/Y4/VelmoraS/KZConfig", "getGameCode", "()Ljava/lang/String;");
    return call ? call.callString() : std::string();
}
