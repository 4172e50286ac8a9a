// @file A landmark standing in the landmark box: its picture, appearing effect, focus, dimming and name balloon.
#pragma once

#include <cstdint>

#include "progress/cCollectionObserver.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class CCQ7Sprite;

/// The states of a landmark object.
enum eCollectionObjectState_Type {
    eCollectionObjectState_Normal = 0,     ///< shown
    eCollectionObjectState_Focus = 1,      ///< focused, with its name balloon
    eCollectionObjectState_Dim = 2,        ///< dimmed: another landmark is focused
    eCollectionObjectState_Appear = 4,     ///< newly registered, appearing
};

/// One registered landmark in its place of the case ("spr/achievements.q7spr" "btn_blank"); node tag 10004.
///
/// Made by `create_func<cLandmarkCollectionObject>::create(achievement, landmark, state)` in the box's places;
/// owned by its place; registered with the collection scene as an observer.
class cLandmarkCollectionObject : public CCQ7UILayerEx, public cObserverInterface,
                                  public create_func<cLandmarkCollectionObject> {
public:
    static constexpr int kTag = 10004;
    static constexpr float kAppearEarly = 0.8f;   ///< the picture comes back this long before the effect ends
    static constexpr uint8_t kDimOpacity = 64;

    bool init(int achievement, int landmark, int state);
    using CCQ7UILayerEx::init;

    void updateInfo(int state);
    void updateEffect();
    void setFocus(int landmark, bool reset);
    void setBalloon();
    void OnCommand(gfx::Node* node, void* command);
    void onNotify(int event, gfx::Node* sender) override;
    void onExit() override;

    int getState() const { return m_eState; }
    void setState(int state) { m_eState = state; }
    CCQ7Sprite* getPicture() const { return m_pPicture; }

protected:
    template <class T>
    friend struct create_func;
    cLandmarkCollectionObject() = default;

private:
    CCQ7Sprite* m_pPicture = nullptr;  ///< the landmark picture (a child of "<layer>landmark")
    int m_nAchievementID = 0;
    int m_eState = eCollectionObjectState_Normal;  ///< an eCollectionObjectState_Type
    int m_nLandmarkID = 0;
};
