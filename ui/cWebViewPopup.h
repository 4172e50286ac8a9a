// @file The web view popup lives with the platform's web views; this name stays for its callers.
#pragma once

#include "platform/cWebViewPopup.h"
