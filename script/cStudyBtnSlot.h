// @file The study slot: one entry of the guide popup's tutorial list that starts an in-game tutorial.
#pragma once

#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// The "tutorial" scene of "spr/guide_n.q7spr" filled from one tutorial record: its picture, title and text,
/// and a cleared, new or locked look by the played state and the player's level.
///
/// Made by `create_func<cStudyBtnSlot>::create(uid)`; owned by the guide popup's list.
///
/// Points of attention:
/// - A UID without a record leaves the bare slot (UID 0), whose button still starts tutorial 0.
/// - Main thread only.
class cStudyBtnSlot : public CCQ7UILayerEx {
public:
    friend struct create_func<cStudyBtnSlot>;

    using CCQ7UILayerEx::init;
    using CCQ7UILayerEx::onCommand;
    // --- virtual operations added, in slot order ---
    virtual bool init(int uid);

    /// Fills the slot from the record of the UID; nothing without one.
    void setTutorialUID(int uid);
    /// Sets the visibility of the control when it exists.
    void controlVisible(const char* name, bool visible);
    void onCommand(gfx::Node* sender, void* command);
    int getTutorialUID() const { return m_iTutorialUID; }

protected:
    cStudyBtnSlot() = default;

private:
    int m_iTutorialUID = 0;  ///< the tutorial the slot starts
};
