// @file The Facebook side of the platform SDK (placeholder members).
#include "platform/cKZFacebook.h"

#include <string>

#include "core/cCallTrace.h"

void cKZFacebook::connect(int kind) { cCallTrace::record(("cKZFacebook::connect(" + std::to_string(kind) + ")").c_str()); }

void cKZFacebook::inviteFriends() { cCallTrace::record("cKZFacebook::inviteFriends"); }
