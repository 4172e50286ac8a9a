// @file The renderer library's sprite resource: the process-wide texture modes.
#include "host/render/Q7Sprite.h"

#include "host/render/Q7Log.h"

#include <atomic>

namespace {
const int kDefaultRetainMode = 1;
std::atomic<int> g_imageRetainMode{kDefaultRetainMode};
std::atomic<bool> g_lazyCreateTexture{false};
std::atomic<bool> g_quarterSizedTexture{false};
}  // namespace

void Q7Sprite::SetImageRetainMode(int mode)
{
    if (mode < 0 || mode > 2) {
        Q7Log("Q7Sprite: image retain mode %d refused (0, 1 or 2)", mode);
        return;
    }
    g_imageRetainMode.store(mode);
}

int Q7Sprite::GetImageRetainMode()
{
    return g_imageRetainMode.load();
}

void Q7Sprite::SetLazyCreateTextureMode(bool lazy)
{
    g_lazyCreateTexture.store(lazy);
}

bool Q7Sprite::GetLazyCreateTextureMode()
{
    return g_lazyCreateTexture.load();
}

void Q7Sprite::SetQuarterSizedTextureMode(bool quarter)
{
    g_quarterSizedTexture.store(quarter);
}

bool Q7Sprite::GetQuarterSizedTextureMode()
{
    return g_quarterSizedTexture.load();
}

void Q7Sprite::ResetTextureModesForTest()
{
    g_imageRetainMode.store(kDefaultRetainMode);
    g_lazyCreateTexture.store(false);
    g_quarterSizedTexture.store(false);
}
