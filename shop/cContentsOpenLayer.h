// @file The roll of the contents a level opens, inside the level-up ceremony.
#pragma once

#include <vector>

#include "data/ClientLobbyRecords.h"
#include "lobby/cRollSelectLayer.h"

class CCQ7AnimationUILayer;
class cLevelupContentsOpen;

/// Rolls the level's contents rows past once, each for one length of the roll animation, then waits for the
/// player's arrows. The row in the centre is the ceremony's current contents row. Made by `create`.
///
/// Points of attention:
/// - A touch during the automatic roll shows the next row at once and is not taken.
/// - Main thread only.
class cContentsOpenLayer : public cRollSelectLayer {
public:
    static constexpr int kLeftRoll = 100, kRightRoll = 99;

    static cContentsOpenLayer* create(cLevelupContentsOpen* owner, CCQ7AnimationUILayer* roll, const char* file,
                                      const char* mainScene, const char* rightScene, const char* leftScene, int level);
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void updateRoll(int tag, int direction, bool flag) override;
    virtual bool init(cLevelupContentsOpen* owner, CCQ7AnimationUILayer* roll, const char* file, const char* mainScene,
                      const char* rightScene, const char* leftScene, int level);
    using cRollSelectLayer::init;

    void setInfo(int level);
    void updateContentsOpen();
    void playEndFunction();
    void setVisibleSideLayer();
    void setVisibleBtn();
    void setSelectEff();
    void OnCommand(gfx::Node* sender, void* command);

    int getCount() const { return static_cast<int>(m_rows.size()); }

protected:
    cContentsOpenLayer() = default;

private:
    int m_index = 0;                          ///< the centre row
    int m_level = 0;                          ///< the level
    bool m_autoRoll = true;                   ///< the automatic roll runs
    CCQ7AnimationUILayer* m_roll = nullptr;   ///< the ceremony's roll animation (not owned)
    std::vector<_stContentsOpenData> m_rows;  ///< the level's contents rows, in file order
    cLevelupContentsOpen* m_owner = nullptr;  ///< the ceremony (not owned)
};
