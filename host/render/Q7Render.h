// @file The renderer library's start and stop, and the application package path.
#pragma once

#include "host/render/Q7JniHelper.h"
#include "host/render/Q7ResManager.h"
#include "host/render/Q7Sprite.h"

#include <string>

/// The renderer library itself (one instance, `Singleton()`; never destroyed).
///
/// Points of attention:
/// - `Initialize` answers non-zero on success and 0 when a test made it fail; a second
///   successful call changes nothing. `Cleanup` makes it stopped again.
/// - Main thread only.
class Q7Render {
public:
    static Q7Render* Singleton();

    int Initialize();
    void Cleanup();
    bool IsInitialized() const { return m_initialized; }

    /// Test hook: makes every following `Initialize` answer 0 (until switched off).
    static void SetInitializeFailsForTest(bool fails);
    /// Test hook: how many `Initialize` calls found the library stopped and started it.
    int GetStartCountForTest() const { return m_startCount; }
    /// Test hook: stopped, start count 0, failure switch off.
    void ResetForTest();

private:
    Q7Render() = default;

    bool m_initialized = false;  ///< between a successful Initialize and Cleanup
    int m_startCount = 0;        ///< starts since the process began (or the last reset)
};

/// The application package path ending in '/'; "" when the host emptied it.
/// [own] The host's package folder: `$ORVITH_PACKAGE_DIR` when set, else the current
/// directory, until `q7SetApkFilePath` names another.
std::string q7GetApkFilePath();
/// Host / test hook: the package path ('/' appended when missing); "" (or null) empties it.
void q7SetApkFilePath(const char* path);
