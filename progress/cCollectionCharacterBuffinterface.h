// @file The buff panel of a character collection: up to four buff entries, the on, off and lock buttons, its
// effects and balloons.
#pragma once

#include <utility>
#include <vector>

#include "progress/cCollectionObserver.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class CCQ7Layer;

/// The effect types of the buff panel.
enum eBuffInterfaceEffectType {
    eBuffInterfaceEffect_On = 1,     ///< the buff is on: a looping glow
    eBuffInterfaceEffect_Start = 2,  ///< once, then the glow when the buff is on
};

/// The buff panel of the shown character group on the book view ("spr/achievements.q7spr" "buff_list").
///
/// Made by `create_func<cCollectionCharacterBuffinterface>::create(host, group)`; owned by "<layer>buff" (tag
/// 10000); the book view registers it as an observer.
///
/// Points of attention:
/// - Nothing is cached: every redraw reads the buff state and the abilities again.
/// - Switching asks the server (10053); the panel changes only on its answer (event 2).
class cCollectionCharacterBuffinterface : public CCQ7UILayerEx, public cObserverInterface,
                                          public create_func<cCollectionCharacterBuffinterface> {
public:
    static constexpr int kPanelEntries = 4;
    static constexpr int kTagLockBalloon = 607;
    static constexpr float kCompleteDelay = 2.5f;
    static constexpr float kLevelUpDelay = 2.0f;
    static constexpr float kBalloonSeconds = 5.0f;

    bool init(CCQ7Layer* host, int group);
    using CCQ7UILayerEx::init;

    /// A group above 0 replaces the shown one; entries, buttons and effect are drawn again.
    void setInfo(int group);
    /// The buttons of a buff state (1 on, 2 off, 3 locked); each control may be missing.
    static void updateBtn(int state, gfx::Node* onButton, gfx::Node* offButton, gfx::Node* lockButton, gfx::Node* offText);
    void updateEffect(int type, bool show);
    void OnCommand(gfx::Node* node, void* command);
    void OnCommandBuffInfoBalloon();
    void OnCommandBuffTipBalloon();
    void OnCommandBuffLockBalloon();
    void OnCommandBuffPopup();
    void onNotify(int event, gfx::Node* sender) override;
    void onExit() override;

    int getGroupIndex() const { return m_iGroupIndex; }

    /// The buff entries of a collection as (icon kind, value): the luck total (1), the discount total (2), then
    /// each other-effect ability with a value in kind order. `complete` tells whether every card is set; false
    /// without the skill manager.
    static bool getBuffEntries(int group, std::vector<std::pair<int, int>>* entries, bool* complete);
    /// The modifier class of an entry's icon kind (the text style of its value).
    static int entryClass(int kind);

protected:
    template <class T>
    friend struct create_func;
    cCollectionCharacterBuffinterface() = default;

private:
    int m_iGroupIndex = 0;
    CCQ7Layer* m_pHostLayer = nullptr;  ///< the layer holding the panel (not retained: it owns the panel)
};
