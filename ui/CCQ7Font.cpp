// @file The renderer font node (so far only its class-wide defaults).
#include "ui/CCQ7Font.h"

int CCQ7Font::s_defaultFontQuality = 0;
bool CCQ7Font::s_defaultTextEncoding = false;
