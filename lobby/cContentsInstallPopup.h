// @file The popup that asks the player to install a content pack.
#pragma once

#include <string>

#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/create_func.h"

/// Asks to install a content pack of the given size ("CommonPopup1" of "spr/pop_common.q7spr"); its yes button
/// starts the installation (`cSceneManager::StartInstallContents`) and closes it, other commands are the
/// popup's own. At most one at a time: it sits on the current scene's popup layer under tag 77.
///
/// Made by `create` (or `node` and `init`); owned by its layer.
class cContentsInstallPopup : public CCQ7ResizablePopupEx {
public:
    friend struct create_func<cContentsInstallPopup>;
    using CCQ7ResizablePopupEx::init;

    static constexpr int kTag = 77;

    /// A new prompt on the current scene's popup layer; null when one is shown already, or when it cannot be
    /// built or shown. The name is kept but not shown.
    static cContentsInstallPopup* create(const std::string& name, long long size);
    /// An unbuilt popup (`init` builds it).
    static cContentsInstallPopup* node();
    bool init() override;

    void setContentsName(const std::string& name) { m_contentsName = name; }
    const std::string& getContentsName() const { return m_contentsName; }
    /// The message with the size text in place of "##volume##".
    void setMessage(long long size);
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cContentsInstallPopup() = default;

private:
    std::string m_contentsName;  ///< the pack
    bool m_building = false;     ///< inside the layer build (which calls `init` again)
};
