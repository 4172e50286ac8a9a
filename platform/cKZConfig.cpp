// @file The platform SDK configuration (placeholder members).
#include "platform/cKZConfig.h"

#include "core/cCallTrace.h"

void cKZConfig::setLanguage(const char* /*language*/) { cCallTrace::record("cKZConfig::setLanguage"); }
