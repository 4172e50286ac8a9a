// @file The renderer library's resource manager: device loss and restore, retained textures.
#pragma once

#include <mutex>
#include <string>
#include <vector>

/// The renderer's GL resource manager (one instance, `Singleton()`; never destroyed).
///
/// Headless: there are no GL resources, so each operation is recorded in a call log
/// and counted for tests.
///
/// Points of attention:
/// - `ProcessDeviceLost` marks the device lost until `ProcessDeviceRestore`.
/// - Main thread in the library; the log itself is safe from any thread.
class Q7ResManager {
public:
    static Q7ResManager* Singleton();

    void RestoreResource();
    void ProcessDeviceLost();
    void ProcessDeviceRestore();
    /// Drops the images sprites keep under image retain mode 2. The stand-in's sheets hold no
    /// decoded images (each draws a flat quad), so there is nothing to drop: the call is recorded.
    void ReleaseSpriteTextureInImageRetainMode();

    bool IsDeviceLost() const;
    /// Test hook: the operation names in call order.
    std::vector<std::string> GetCallLog() const;
    /// Test hook: how often the named operation ran.
    int GetCallCount(const char* operation) const;
    /// Test hook: empties the log and clears the lost mark.
    void ResetForTest();

private:
    Q7ResManager() = default;
    void Record(const char* operation);

    mutable std::mutex m_lock;            ///< guards the fields below
    std::vector<std::string> m_calls;     ///< operations in call order
    bool m_deviceLost = false;            ///< between a loss and a restore
};
