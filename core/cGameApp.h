// @file The application object the engine calls at start-up, background and foreground.
#pragma once

#include <cstdint>

#include "host/engine/Application.h"

/// The one application object of the library, built by the engine entry through the factory this
/// file registers. Launch creates the process-wide managers in a fixed order and runs the intro
/// scene; the destructor deletes those managers again in a fixed order.
///
/// Launch order: renderer data path and scrambler key; UI font, text encoding and Back-key closing
/// of popups; design size; renderer bridge; missing-file popups off; GL view (created when missing,
/// the only failure); world display mode, projection and world size; global state, data tables,
/// string table, popup queue, national rank cache; Lua script folder; device memory and texture
/// modes; layout areas; depth test off; string table load; tutorial manager; scene manager and
/// localisation; intro scene made current; sound; frame interval; music paused; picture-database
/// hook; intro scene run; compression threshold; network pump; social-network credentials.
///
/// Points of attention:
/// - All hooks run on the engine's main thread.
/// - Every clock read goes through gfx::Clock (wall seconds).
/// - The social-network consumer key and secret come from ORVITH_TWITTER_KEY and
///   ORVITH_TWITTER_SECRET (empty when unset); they are handed to the Java side only and never
///   logged. The scrambler key comes from ORVITH_SCRAMBLE_KEY.
/// - A long absence (more than 300 s, or a wall clock that went backwards) restarts the client
///   through the scene manager; launch itself never runs twice.
/// - Destruction skips every manager that was never created and clears the launch pointers.
class cGameApp : public gfx::Application {
public:
    static constexpr int kClientVersion = 54;                 ///< shown in the window title
    static constexpr float kDesignWidth = 1280.0f;            ///< design and world width
    static constexpr float kDesignHeight = 720.0f;            ///< design and world height
    static constexpr float kWideAspect = 1.7777778f;          ///< frames wider than this use mode 2
    static constexpr float kWorldDisplayMaxRatio = 2.0f;      ///< width cap of world display mode 2
    static constexpr double kSleepModeInterval = 1.0 / 30.0;  ///< frame interval with sleep mode on
    static constexpr double kDefaultInterval = 0.02;          ///< frame interval otherwise
    static constexpr int kCompressSizeLimit = 1024;           ///< bodies above this are compressed
    static constexpr int64_t kLongAbsenceSeconds = 300;       ///< longer absences restart the client
    static constexpr int64_t kFreeCubeReminderSeconds = 180;  ///< reminder passes after longer absences
    static constexpr int kFreeCubeRemindNotification = 1113;  ///< local notification id of the reminder
    static constexpr const char* kTwitterKeyEnv = "ORVITH_TWITTER_KEY";        ///< consumer key setting
    /// Deployment settings of the configuration server: its base address (replaces the built-in one) and
    /// the certificate authority that signs it (the system store when unset).
    static constexpr const char* kConfigBaseUrlEnv = "ORVITH_CONFIG_BASE_URL";
    static constexpr const char* kConfigCaFileEnv = "ORVITH_CONFIG_CA_FILE";
    static constexpr const char* kTwitterSecretEnv = "ORVITH_TWITTER_SECRET";  ///< consumer secret setting
    /// A seed of the random source that draws without a seed of its own (RANDOM_VALUE; the story's
    /// computer players among them): a decimal 0..4294967295 makes one seed one run. Unset: the device's.
    static constexpr const char* kRandomSeedEnv = "ORVITH_SEED";
    /// "1": the log's detail lines (the start-up's steps, the platform's answers) go to stderr too.
    static constexpr const char* kVerboseEnv = "ORVITH_VERBOSE";

    cGameApp();
    /// Deletes the process-wide managers in their fixed order, then cleans up libcurl.
    ~cGameApp() override;

    /// Popup close type 3, libcurl's global initialisation; always true.
    bool initInstance() override;
    /// GL context bits 8, 8, 8, 8, 24, 8.
    void initGLContextAttrs() override;
    /// The launch order above; false only when a missing GL view cannot be created.
    bool applicationDidFinishLaunching() override;
    /// Free-cube reminder, story pause, scene pause, director stop, sound pause; records the time.
    void applicationDidEnterBackground() override;
    /// Director and sound resume, network check, the long-absence rules, currency code, store list,
    /// waiting purchase and launch parameters.
    void applicationWillEnterForeground() override;

    /// Wall-clock seconds when the app last went to the background; 0 when not recorded.
    int64_t getBackgroundTime() const { return m_backgroundTime; }
    bool isCurlInitialised() const { return m_curlInitialised; }

private:
    /// Elapsed-time rules of a return to the foreground after a recorded background time.
    void handleAbsence(int64_t elapsed);

    bool m_curlInitialised = false;  ///< libcurl's global init ran; decides the clean-up
    int64_t m_backgroundTime = 0;    ///< wall-clock seconds at the last background, 0 = none
};
