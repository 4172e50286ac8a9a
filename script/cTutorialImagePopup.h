// @file The tutorial image popup: a paged picture guide from which the player can start an in-game tutorial.
#pragma once

#include <vector>

#include "data/ClientGuideRecords.h"
#include "host/engine/Types.h"
#include "ui/cQ7PopupLayer.h"
#include "ui/create_func.h"

class CCQ7Layer;

/// The pages of one group of "Data/ImagePopup.dat" in a frame: pictures that swipe or page with the arrows,
/// a dot per page, and on pages that name a tutorial "next" (start it) and "after" (later), else "close2".
///
/// Made by `create_func<cTutorialImagePopup>::create(group, tutorialUID)` (null when the group has no pages or
/// its frame cannot be built); shown by the tutorial runtime at tag 534 of the current scene's popup layer.
///
/// Points of attention:
/// - The page picture of page i has tag 1000 + i in the page container (999 while it fades out); the dots of
///   "<layer>dot" have tags 100 + i.
/// - A page whose tutorial index lies in 100000..199999 reserves the tutorial (index - 100000) to start after
///   the room is left; that reservation is made at most once per popup.
/// - Main thread only.
class cTutorialImagePopup : public cQ7PopupLayer {
public:
    friend struct create_func<cTutorialImagePopup>;
    static constexpr int kTag = 534;
    static constexpr int kPictureTagBase = 1000;
    static constexpr int kPictureLeavingTag = 999;
    static constexpr int kDotTagBase = 100;
    static constexpr int kReservedBase = 100000;

    using cQ7PopupLayer::init;
    bool init(int group, int tutorialUID);

    /// Pages by step (+1 next, -1 previous); nothing outside the pages.
    void DotoMovePage(int step);
    void UpdateDot();
    void UpdateUi();
    /// Starts the page picture's animation in a loop.
    void DotoNodePlayAni(gfx::Node* node);
    void OnCommand(gfx::Node* sender, void* command);

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    /// The room scene is shown, was visited or the player sits in a room: an in-game tutorial cannot start now.
    static bool isRoomContext();
    /// Leaves the room after 0.05 s, to the match-mode scene when the player came from it, else to the lobby.
    static void leaveRoomSoon();

    int getCurrentPage() const { return m_iCurPage; }
    int getPageCount() const { return static_cast<int>(m_vecPages.size()); }
    gfx::Node* getPageContainer() const { return m_pContainer; }

protected:
    cTutorialImagePopup() = default;

private:
    /// Shows the control (with the first-show entrance) or hides it and stops its actions.
    void showControl(const char* name, bool show);
    void closeSelf();
    /// Starts the page's tutorial (or reserves it) for "<btn>next".
    void startPageTutorial(int index);

    std::vector<stTUTORIAL_IMAGE_POPUP_DATA> m_vecPages;  ///< the group's pages in table order
    gfx::Rect m_rtImage;                                  ///< position and size of "<layer>image"
    CCQ7Layer* m_pContainer = nullptr;                    ///< holds the page pictures (owned by the clipping layer)
    int m_iCurPage = 0;                                   ///< shown page, 0 first
    bool m_bSwipe = false;                                ///< a touch in the picture area may still turn a page
    bool m_bFirstShow = true;                             ///< true until init ends
    bool m_bNext = false;                                 ///< a reserved start was made
    gfx::Vec2 m_touchStart;                               ///< where the touch began (popup space)
    int m_iTutorialUID = 0;                               ///< the tutorial running when it was opened
};
