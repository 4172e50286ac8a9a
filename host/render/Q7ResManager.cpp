// @file The renderer library's resource manager: device loss and restore, retained textures.
#include "host/render/Q7ResManager.h"

#include <algorithm>

// Tracks whether the device is lost and logs each operation by name, with one mutex over both. The
// operations append to the log, and GetCallLog and GetCallCount read it back in call order until
// ResetForTest clears it.
Q7ResManager* Q7ResManager::Singleton()
{
    static Q7ResManager* instance = new Q7ResManager();
    return instance;
}

void Q7ResManager::RestoreResource()
{
    Record("RestoreResource");
}

void Q7ResManager::ProcessDeviceLost()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_deviceLost = true;
    // Appended directly because Record would lock m_lock a second time, which a std::mutex does
    // not allow.
    m_calls.push_back("ProcessDeviceLost");
}

void Q7ResManager::ProcessDeviceRestore()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_deviceLost = false;
    m_calls.push_back("ProcessDeviceRestore");
}

void Q7ResManager::ReleaseSpriteTextureInImageRetainMode()
{
    Record("ReleaseSpriteTextureInImageRetainMode");
}

bool Q7ResManager::IsDeviceLost() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_deviceLost;
}

std::vector<std::string> Q7ResManager::GetCallLog() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_calls;
}

int Q7ResManager::GetCallCount(const char* operation) const
{
    // std::count compares each std::string with this pointer, which must not be null.
    if (operation == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), operation));
}

void Q7ResManager::ResetForTest()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_calls.clear();
    m_deviceLost = false;
}

void Q7ResManager::Record(const char* operation)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_calls.push_back(operation);
}
