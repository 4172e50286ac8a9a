// @file The rolling notice box: a strip that slides down from the top, scrolls its text, slides away and brings
// up the next queued notice; it travels with the player from scene to scene.
#pragma once

#include <deque>
#include <string>

#include "core/SceneFactory.h"
#include "ui/CCQ7ResizablePopupEx.h"

class cSceneBase;

/// One queued rolling notice, the five arguments of `ShowNoticeBox`.
struct CNoticeData {
    std::string text;        ///< the text shown
    int type = 0;            ///< roll notice type 0..4 (others behave as 0)
    std::string secondText;  ///< the title text, empty when none
    int value = 0;           ///< type 3: achievement id
    int secondValue = 0;     ///< type 3: landmark number
};

/// The rolling notice box (tag 502, z-order 536870912 on the current scene's popup layer).
///
/// At most one box is shown; notices that arrive meanwhile wait in the process-wide queue, first in, first out.
/// Each box that is removed with clean-up (its own close, a clear, a sixth notice) brings up the first queued
/// notice. Made by `DotoShowNoticeBox`; owned by the popup layer it sits in.
///
/// --- Points of attention ---
/// - A scene change takes the box off the old popup layer without clean-up and re-adds it to the new one, so
///   its actions go on (`GetRollNoticeBoxAndRemoveList` / `ReAddRollNoticeBox`).
/// - With five or more notices waiting, a new one removes the shown box at once.
/// - The queue outlives boxes and scenes; only `ClearRollNoticeBox` empties it.
/// - Main thread only.
class cRollNoticeBox : public CCQ7ResizablePopupEx {
public:
    static constexpr int kTag = 502;
    static constexpr int kZOrder = 536870912;
    /// Waiting notices from which a new one pushes the shown box out.
    static constexpr size_t kMaxWaiting = 5;
    static constexpr const char* kFile = "spr/pop_common.q7spr";
    /// The notice types.
    enum {
        KIND_ROLL_NOTICE_INGAME = 0,
        KIND_ROLL_NOTICE_LOBBY,
        KIND_ROLL_NOTICE_MISSION,
        KIND_ROLL_NOTICE_COLLECTION_ACHIEVEMENT,
        KIND_ROLL_NOTICE_EXCHANGE
    };
    using CNoticeData = ::CNoticeData;

    static std::deque<CNoticeData> s_deqRollNoticeDataList;  ///< the waiting notices
    static int s_iProcessObjCnt;                             ///< live boxes
    static int s_iMissionKind;                               ///< mission kind whose icon a mission notice shows

    static cRollNoticeBox* node();

    /// Shows the notice at once, or queues it behind a shown box or other waiting notices (then 0).
    static cRollNoticeBox* ShowNoticeBox(const char* text, int type, const char* secondText, int value,
                                         int secondValue);
    /// Builds and shows a box at once, bypassing the queue; null without a popup layer or when the scene of the
    /// type does not load.
    static cRollNoticeBox* DotoShowNoticeBox(const char* text, int type, const char* secondText, int value,
                                             int secondValue);
    /// Removes the shown box with clean-up (the first waiting notice comes up as in every teardown), then
    /// empties the queue. Needs the current scene's popup layer.
    static void ClearRollNoticeBox();
    /// Takes the box off the scene's popup layer without clean-up; the caller re-adds it. The box keeps an
    /// extra reference until `ReAddRollNoticeBox`. Null when the scene shows none.
    static gfx::Node* GetRollNoticeBoxAndRemoveList(cSceneBase* scene);
    /// Adds the box to the scene's popup layer and drops the extra reference (a null box is ignored).
    static void ReAddRollNoticeBox(cSceneBase* scene, gfx::Node* box);

    /// The scene of the type ("spr/pop_common.q7spr"), the pivot placement centred horizontally, tag 502.
    bool initNoticeBox(int type, int value, int secondValue);
    /// The type's extra content, the text in its clip and the slide-in.
    void showNoticeBox();
    /// Waits, scrolls the text when it is too long, then hides.
    void slideNoticeBox();
    /// Closes with the move up.
    void hideNoticeBox();
    /// A move up by the popup's height in 0.2 s.
    gfx::FiniteTimeAction* createPopupCloseAction() override;
    /// "<btn>ok" clears the chest popups; mission and collection notices then go to their screens and close.
    void OnCommand(gfx::Node* node, void* command);
    /// A removal with clean-up brings up the first waiting notice.
    void cleanup() override;

    int getType() const { return m_type; }
    int getValue() const { return m_value; }
    int getSecondValue() const { return m_secondValue; }
    float getSlideStartX() const { return m_slideStartX; }
    float getSlideTargetX() const { return m_slideTargetX; }
    /// Seconds the text scrolls; 0 when it fits.
    float getSlideDuration() const { return m_slideDuration; }
    /// The name of the type's scene.
    static const char* sceneOfType(int type);

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cRollNoticeBox();
    ~cRollNoticeBox() override;

private:
    /// The text's clip inside "<_layer>layer"; null without that control.
    gfx::Node* clipText(CCQ7Font* text);
    void addMissionIcon(CCQ7Font* text);
    void addLandmark();
    /// The reward icon of the exchange entry last announced, in "<_layer>item".
    void addExchangeItem();

    int m_type = 0;              ///< roll notice type
    int m_value = 0;             ///< first value
    int m_secondValue = 0;       ///< second value
    float m_slideStartX = 0.0f;  ///< where the text starts
    float m_slideTargetX = 0.0f; ///< where the scrolling text ends
    float m_slideDuration = 0.0f;///< scroll seconds, 0 = no scroll
    bool m_tornDown = false;     ///< the teardown ran
};
