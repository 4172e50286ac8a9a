// @file The toast: a short message with options for where it sits and when it closes.
#pragma once

#include "core/SceneFactory.h"
#include "core/cNoticeOption.h"
#include "ui/CCQ7ResizablePopupEx.h"

/// A toast: a resizable popup that takes one text. A new toast on a node replaces the one shown there (tag 102,
/// z-order 120). Owned by the node it is added to.
///
/// Points of attention:
/// - The auto-close wait is the action of tag 118; each `setOption` restarts or stops it. Main thread only.
class cNotice : public CCQ7ResizablePopupEx {
public:
    static constexpr int kTag = 102;
    static constexpr int kZOrder = 120;
    static constexpr int kAutoCloseActionTag = 118;

    /// A toast made only (no scene loaded).
    static cNotice* node() { return createSceneLayer<cNotice>(); }
    /// Loads the scene with the option's flag and open action, then applies the option; null on failure.
    static cNotice* create(const char* file, const char* scene, const cNoticeOption& option);
    /// "server_alert_ingame" of "spr/pop_common.q7spr" for the seconds, centred, on the current popup layer.
    static cNotice* showNoticeToSceneCenter(const char* text, float seconds);
    /// The string-table text of the key, for 4.5 s.
    static cNotice* showNoticeToSceneCenterWithStringKey(const char* key);
    /// The toast on the current scene's popup layer.
    static cNotice* showNoticeToScene(const char* file, const char* scene, const char* text,
                                      const cNoticeOption& option);
    /// The toast on the node (replacing its child of tag 102); null without a node.
    static cNotice* showNoticeWithParam(gfx::Node* node, const char* file, const char* scene, const char* text,
                                        const cNoticeOption& option);
    static cNotice* showNoticeWithNode(const char* file, const char* scene, const char* text, gfx::Node* node);
    static cNotice* showNoticeWithNodeCenter(const char* file, const char* scene, const char* text, gfx::Node* node);

    /// Stores the option and applies its closing and placement.
    void setOption(const cNoticeOption& option);
    const cNoticeOption& getOption() const { return m_option; }
    /// Restarts the wait of tag 118 that closes the toast.
    void setAutoCloseActionWithTime(float seconds);
    void close() { closePopup(); }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cNotice() = default;

private:
    cNoticeOption m_option;  ///< the option last applied
};
