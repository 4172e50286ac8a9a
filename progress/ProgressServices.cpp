// @file The answers of missions, collections, events, notices and guides to the code below the feature folders,
// linked while the program loads.
#include "core/IProgressServices.h"

#include "data/cEventInfo.h"
#include "data/cTermEventInfo.h"
#include "progress/MISSION.h"
#include "progress/cAttendanceEvent.h"
#include "progress/cCollectionBalloon.h"
#include "progress/cNotice.h"
#include "progress/cNoticeBox.h"
#include "progress/cRollNoticeBox.h"
#include "progress/cTotalGuidePopup.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// Days of a term attendance that can hold a reward.
constexpr int kTermAttendanceDays = 10;

// Holds no state: each call goes straight to a feature class, so code that knows just
// IProgressServices can reach the features without their headers. The balloon and attendance
// creators answer null when the node is missing or its initialisation fails, so a caller has to
// test the result.
class cProgressServices final : public IProgressServices {
public:
    void ShowRollNotice(const char* text) override { cRollNoticeBox::ShowNoticeBox(text, 0, nullptr, 0, 0); }
    gfx::Node* GetRollNoticeBoxAndRemoveList(cSceneBase* scene) override {
        return cRollNoticeBox::GetRollNoticeBoxAndRemoveList(scene);
    }
    void ReAddRollNoticeBox(cSceneBase* scene, gfx::Node* box) override { cRollNoticeBox::ReAddRollNoticeBox(scene, box); }
    void ClearRollNoticeBox() override { cRollNoticeBox::ClearRollNoticeBox(); }
    void ShowNoticeBox(const char* text, float seconds) override { cNoticeBox::ShowNoticeBox(text, seconds); }
    void showNoticeToSceneCenterWithStringKey(const char* key) override {
        cNotice::showNoticeToSceneCenterWithStringKey(key);
    }
    cResizableBalloon* newCollectionBalloon(const char* file, const char* scene, const char* text, int direction,
                                            const gfx::Size& maxSize) override {
        cCollectionBalloon* balloon = cCollectionBalloon::node();
        if (!balloon) return nullptr;
        // The size limit goes in before InitWithMessage, so it already applies when the balloon is
        // given its text.
        balloon->setMaxSize(maxSize);
        return balloon->InitWithMessage(file, scene, text, direction) ? balloon : nullptr;
    }

    void AutoCompleteMissionShowPopup() override { MISSION::AutoCompleteMissionShowPopup(); }
    void MissionNewMoveToChangeScene(int mission) override { MISSION::MissionNewMoveToChangeScene(mission); }
    gfx::Node* createMissionPopup() override { return MISSION::cMissionPopup::node(); }
    gfx::Node* createAttendancePopup(const _stAttendanceEvent& record) override {
        cAttendanceEvent* popup = cAttendanceEvent::node();
        return popup && popup->initPop(record, false) ? popup : nullptr;
    }
    gfx::Node* createTermAttendancePopup(const cEventInfo& event, const TERM_EVENT_INFO& term) override;
    void ShowGuidePopup(int page) override { cTotalGuidePopup::ShowGuidePopup(page); }
    void RemoveGuideWebViews(cUiPopupLayer* layer) override {
        // A null layer gives a null guide, and the cast of null is null again, so one test covers
        // no layer, no open guide and a child of another type under the same tag.
        gfx::Node* guide = layer ? layer->getChildByTag(cTotalGuidePopup::kTag) : nullptr;
        if (auto* guidePopup = dynamic_cast<cTotalGuidePopup*>(guide)) guidePopup->RemoveAllWebView();
    }
};

// Joins two sources into one record: the event supplies title, dates and rewards, the term record
// supplies the join count and the two join dates.
gfx::Node* cProgressServices::createTermAttendancePopup(const cEventInfo& event, const TERM_EVENT_INFO& term) {
    _stTermAttendanceEvent record;
    record.title = event.getTitle();
    record.startDate = event.getStartTime();
    record.endDate = event.getEndTime();
    // The table ends at the first day without a positive reward: rewards 5, 5, 0, 7 give two
    // entries and the 7 is not reached. The range test stands first, so day 10 is never asked for.
    for (int day = 0; day < kTermAttendanceDays && event.getDailyReward(day) > 0; ++day)
        record.rewardTable.push_back(event.getDailyReward(day));
    // Has to follow the loop, since the total is the number of rewards found, not the limit of
    // ten.
    record.totalCount = static_cast<int32_t>(record.rewardTable.size());
    record.joinCount = term.joinCount;
    record.resetDate = term.resetDate;
    record.nextJoinDate = term.nextJoinDate;
    record.multiscene = event.getEventInfo().nValue1;
    cTermAttendanceEvent* popup = cTermAttendanceEvent::node();
    if (popup) popup->InitPop(record, false);
    return popup;
}

// Constructing this object while the program loads registers the class. No code here uses it by
// name, yet without it IProgressServices would have no link to this class from here.
cServiceLink<IProgressServices>::Registration<cProgressServices> g_link;

}  // namespace
