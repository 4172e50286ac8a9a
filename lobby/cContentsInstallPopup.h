// @file The popup that asks the player to install a content pack.
#pragma once

#include <cstdint>
#include <string>

#include "core/SceneFactory.h"
#include "ui/CCQ7PopupEx.h"

/// Asks to install a content pack; its yes button starts the installation (cSceneManager::
/// StartInstallContents). Sits on the current scene's popup layer.
class cContentsInstallPopup : public CCQ7PopupEx {
public:
    // Not wired yet: will build the popup showing the pack and its sizes; for now an empty popup added to the
    // current scene's popup layer (null without one) that keeps the values.
    static cContentsInstallPopup* create(const char* name, int64_t downloadSize, int64_t installSize);
    /// The yes button: starts the installation and closes the popup.
    void accept();
    const std::string& getPackName() const { return m_name; }
    int64_t getDownloadSize() const { return m_downloadSize; }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cContentsInstallPopup() = default;

private:
    std::string m_name;          ///< the pack
    int64_t m_downloadSize = 0;  ///< bytes to download
    int64_t m_installSize = 0;   ///< bytes installed
};
