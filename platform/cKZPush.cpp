// @file The platform SDK's push settings on the native side.
#include "platform/cKZPush.h"

namespace {
bool g_gameEnable = false;  // game notifications allowed
}  // namespace

bool cKZPush::getGameEnable() { return g_gameEnable; }

void cKZPush::setGameEnable(bool enabled) { g_gameEnable = enabled; }
