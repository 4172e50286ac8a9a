// @file The landmark box: the glass case of a landmark achievement with its registered landmarks, cover and
// completion effect.
#pragma once

#include "progress/cCollectionBoxItem.h"
#include "ui/create_func.h"

struct _ACHIEVEMENT_INFO_DATA;

/// The case of one landmark achievement ("szSprName" / "szSceneName" of its definition): every registered landmark
/// stands in its place ("<layer>landmark%03d"), a glass cover fades out while a landmark is focused, and a received
/// reward draws the case completed.
///
/// Made by `create_func<cCollectionLandMarkBoxItem>::create(host, achievement)`, which adds it to the host; owned by
/// the host.
///
/// Points of attention:
/// - Needs the achievement's definition: without one it is not made.
/// - The landmark objects it places register with the collection scene as observers.
class cCollectionLandMarkBoxItem : public cCollectionBoxItem, public create_func<cCollectionLandMarkBoxItem> {
public:
    static constexpr float kCoverSeconds = 0.2f;
    static constexpr float kAfterEffect = 0.5f;

    bool init(CCQ7Layer* host, int achievement) override;
    using cCollectionBoxItem::init;
    cCollectionBoxItem* MoveToRemoveAndGetNewBoxitem(int direction, int explicitGroup) override;
    void onNotify(int event, gfx::Node* sender) override;

    /// Places every registered landmark (state 0), then the completed case.
    void createObject(const _ACHIEVEMENT_INFO_DATA* info);
    /// Places one landmark just registered (state 4: it appears).
    void createObject(int landmark);
    void updateEffect(const _ACHIEVEMENT_INFO_DATA* info);
    void setGlassIdleEffect();
    void setShadowImage();
    /// The cover fades out while something is focused (-1: nothing) and in again.
    void updateCover(int focus, bool immediately);
    /// The completion effect of a received reward, then the reward popup.
    void updateCompleteEffect();
    void openRewardPopup();
    void OnCommand(gfx::Node* node, void* command);

protected:
    template <class T>
    friend struct create_func;
    cCollectionLandMarkBoxItem() = default;

private:
    /// Puts a landmark object into its place when its record is registered.
    void placeObject(int achievement, int landmark, int position, int state);

    int m_iCoverAlpha = 255;  ///< the cover's opacity while a fade runs
};
