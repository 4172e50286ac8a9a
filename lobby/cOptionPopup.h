// @file The option popup: settings, account and language tabs, and the views they share.
#pragma once

#include "host/render/Q7FullScreenVideoPlayer.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

/// Base of the option tab views: visibility, on/off pairs, enabled state and texts of controls.
class cOptionViewInterface : public CCQ7UILayerEx {
public:
    enum eEffectList { EFFECT_NONE = 0, EFFECT_POINT_OS_SOCIAL = 1 };
    static constexpr int kViewTag = 140;

    void updateControl(const char* name, bool visible);
    /// True shows `off` and hides `on`; false the reverse.
    void updateButton(const char* on, const char* off, bool state);
    void updateEnable(const char* name, bool enabled);
    void updateText(const char* name, const char* text);
    virtual void onEffect(eEffectList effect) { (void)effect; }

protected:
    cOptionViewInterface() = default;
    /// Loads the scene with this view as its command target for `member`.
    template <class T>
    bool build(T* self, const char* scene, void (T::*member)(gfx::Node*, void*)) {
        if (!initWithMultiSceneOfFile("spr/Popup_setting.q7spr", scene)) return false;
        setCommandTarget(self, member);
        return true;
    }
};

/// A tab view that can be redrawn from the settings.
class cOptionUpdateInterface {
public:
    virtual ~cOptionUpdateInterface() = default;
    virtual void update() = 0;
};

/// The option popup ("lobby_setting" of "spr/lobby_tabbg.q7spr"), tag 17 on the current scene's popup layer;
/// the shown tab is the child with tag 140 of "<layer>list".
///
/// Points of attention:
/// - Choosing the tab already shown only refreshes it.
/// - Main thread only.
class cOptionPopup : public CCQ7PopupEx, public Q7FullScreenVideoPlayer::IEventObserver {
public:
    /// Music 5 again when the opening movie starts, pauses, stops, fails or ends.
    void onVideoEvent(int event) override;
    void addRef() override { retain(); }
    void Release() override { release(); }
    enum eTab { TAB_NONE = 0, TAB_SETTING = 1, TAB_ACCOUNT = 2, TAB_LANGUAGE = 3 };
    static constexpr int kTag = 17;

    /// Replaces an open option popup on the current scene's popup layer and opens the tab; null without one.
    static cOptionPopup* show(eTab tab, cOptionViewInterface::eEffectList effect);
    /// The open option popup of the current scene, or null.
    static cOptionPopup* get();
    /// Refreshes the shown tab.
    void update(float dt = 0.0f) override;

    void updateTab(eTab tab, cOptionViewInterface::eEffectList effect);
    eTab getTab() const { return m_tab; }
    /// The shown tab view, or null.
    cOptionViewInterface* getTabView() const;
    /// Replays the opening movie (the music stops; it comes back when the movie ends).
    void StartIntro();

protected:
    cOptionPopup() = default;
    bool initPopup();
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    eTab m_tab = TAB_NONE;
};
