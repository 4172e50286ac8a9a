// @file cUtil: the language hand-over to the Java side.
#include "core/JniBridge.h"
#include "text/cUtil.h"

void cUtil::SaveLangueageInfo(const char* language) { JSaveLanguageInfoInstallPath(language ? language : ""); }
