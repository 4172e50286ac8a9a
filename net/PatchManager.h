// @file The content installer: version reads, pack information, download and installation.
#pragma once

#include <cstdint>
#include <string>

/// The content installer. The version reads and the state the scene manager polls exist; the download and
/// installation come with the patch subsystem.
///
/// States: 0 idle, 2 the pack's information is known, 16 installed, 128 stopped, any other value of 16 or
/// more failed.
///
/// Points of attention:
/// - Resource types: 1 and 2 are the two content sets, 3 a content pack.
class PatchManager {
public:
    PatchManager() = default;
    virtual ~PatchManager() = default;
    // Not wired yet: will read the installed version of a resource type (and pack name); 0 (not installed)
    // for now, or the version a test gave the name.
    static int ReadVersion(int resourceType, const char* name);
    static void setInstalledVersionForTest(const char* name, int version);
    static void clearInstalledVersionsForTest();
    // Not wired yet: will read the first line of folder + "VersionInfo.ini" as a signed 64-bit decimal
    // (0 when the file cannot be opened or folder is null); answers 0 for now.
    static long long ReadVersion(const char* folder) {
        (void)folder;
        return 0;
    }

    // Not wired yet: will fetch the pack's information (sizes) from the content address and move to state
    // 2; keeps the name and address for now.
    void StartInstallContentsInfo(const char* name, const std::string& contentAddress);
    // Not wired yet: will download and install the pack, ending in state 16 (or a failure state); marks the
    // installer running for now.
    void StartPatchIt() { m_running = true; }
    bool IsPatchRunning() const { return m_running; }
    // Not wired yet: will stop the download; ends in state 128 for now.
    void StopPatch() {
        m_running = false;
        m_state = 128;
    }
    int getState() const { return m_state; }
    /// Bytes to download and bytes the installed pack takes.
    int64_t getDownloadSize() const { return m_downloadSize; }
    int64_t getInstallSize() const { return m_installSize; }
    const std::string& getPackName() const { return m_packName; }
    const std::string& getContentAddress() const { return m_contentAddress; }
    /// Test hooks of the placeholder: the state and the sizes the pack information would bring.
    void setStateForTest(int state) { m_state = state; }
    void setSizesForTest(int64_t download, int64_t install) {
        m_downloadSize = download;
        m_installSize = install;
    }

private:
    int m_state = 0;               ///< installer state
    bool m_running = false;        ///< a download runs
    int64_t m_downloadSize = 0;    ///< bytes to download
    int64_t m_installSize = 0;     ///< bytes installed
    std::string m_packName;        ///< the pack
    std::string m_contentAddress;  ///< where its information comes from
};
