// @file Story-mode switches that other subsystems ask (so far the pause and the running check).
#include "story/STORYMODE.h"

#include "core/cCallTrace.h"

namespace STORYMODE {

namespace {
bool g_storyModeForTest = false;  // switch behind IsStoryMode
int g_specialModeForTest = 0;     // switch behind GetSpecialModeType
}  // namespace

bool IsStoryMode() { return g_storyModeForTest; }

bool IsStoryModeMyPlayer(int seat) { return IsStoryMode() && seat == 0; }

bool IsVisibleDiceGuage() { return true; }

bool IsSpecialModeActive(int) { return false; }

void SetStoryModeForTest(bool on) { g_storyModeForTest = on; }

int GetSpecialModeType() { return g_specialModeForTest; }

void SetSpecialModeTypeForTest(int mode) { g_specialModeForTest = mode; }

void SetGamePause() { cCallTrace::record("STORYMODE::SetGamePause"); }

void SetStoryModeExit(int, int, int, bool) { cCallTrace::record("STORYMODE::SetStoryModeExit"); }

}  // namespace STORYMODE
