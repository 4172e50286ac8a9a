// @file The floating event banner: pages of running floating notices with dots, arrows, a time text and drags.
#pragma once

#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// A paging banner of one banner type (0 = the lobby's, which turns its pages every 16 s by itself).
///
/// Points of attention:
/// - Made by `create` (autoreleased), built by `init`; owned by its clipping layer.
/// - The shown page is the child of "<layer>banner" with tag 109, a page sliding out has tag 110, slides carry
///   the action tag 10101.
/// - Main thread only.
class cEventFloatingBanner : public CCQ7UILayerEx, public create_func<cEventFloatingBanner> {
public:
    static constexpr int kTagPage = 109;
    static constexpr int kTagLeaving = 110;
    static constexpr int kSlideTag = 10101;
    static constexpr float kTurnSeconds = 16.0f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kDragPoints = 32.0f;

    static cEventFloatingBanner* create();
    /// Loads the UI, stores the type, fills the list and turns touch on; false when the UI does not load.
    bool init(int type, const char* file, const char* scene);
    using CCQ7UILayerEx::init;
    void onEnter() override;
    void onExit() override;
    /// Stops the time update and the automatic turn.
    void stopSchedule();

    void initList(int type);
    void initDotPoint();
    void update(int direction);
    using CCQ7UILayerEx::update;
    void updateBtn();
    void updateRemainTime(float dt);
    void goLeft();
    void goRight();
    /// Slides the shown page out and the next (1) or previous (-1) page in, and restarts the turn timer.
    void turnPage(int direction);
    void updateAutoScroll(float dt) { (void)dt; goRight(); }
    void OnCommand(gfx::Node* node, void* command);
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch*, gfx::Event*) override {}

    /// Runs a banner's link when the banner is active: its link value, with "|<end time>" for link kinds 14
    /// and 16.
    static void ActiveBannerCommand(const stFloatingData* data);
    /// The link text `ActiveBannerCommand` hands over.
    static std::string linkTextOf(const stFloatingData& data);

    const std::vector<stFloatingData>& getList() const { return m_list; }
    int getIndex() const { return m_index; }

private:
    int m_type = 0;                      ///< banner type
    std::vector<stFloatingData> m_list;  ///< sorted by the row's sort value, larger first
    int m_index = 0;                     ///< shown banner
    gfx::Vec2 m_touchStart;              ///< touch start point
};
