// @file cUtil: the action-link table, the term attendance popups it queues and the rank caches.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/IClanServices.h"
#include "core/IItemServices.h"
#include "core/ILobbyServices.h"
#include "core/IPlatformServices.h"
#include "core/IProgressServices.h"
#include "core/IRoomServices.h"
#include "core/IShopServices.h"
#include "core/SceneTypes.h"
#include "core/cCallTrace.h"
#include "core/cProbe.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cUrlLink.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/JSONCREATOR.h"
#include "ui/cCreditPopup.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Runs the action links: runActionLink takes an action number, a text value and an option, and
// either calls a service directly or hands over to one of the link helpers in the anonymous
// namespace. Attendance popups go through the shared popup queue in two steps, first inserted
// under a sequence id, then shown by activatePopupManager. LinkToTermEventInsert does only the
// first step, so its caller has to activate the queue. Other popups are placed straight on the
// scene's popup layer under a fixed tag, which lets a repeated link replace the earlier popup.
constexpr int kTermAttendanceKind = 115;      // term events of the term attendances
constexpr int kMissionPopupTag = 47;          // the mission popup on the popup layer
constexpr int kJsonPopupTag = 57;             // the JSON popup of kind 14 on the popup layer

cSceneManager* Scenes() { return cSingleton<cSceneManager>::sharedClass(); }
cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cPopUpManager* PopupQueue() { return cSingleton<cPopUpManager>::sharedClass(); }

bool FunctionEnabled(int id) {
    const CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    // Without a localize manager every function counts as disabled.
    return localize && localize->IsEnableFuncID(id);
}

/// The kind-15 link: a scene change with the special cases of the ranking, match-mode, room, shop and clans.
void ChangeSceneLink(const std::string& value, int scene) {
    const int number = cUtil::GetCheckedInt(value, 0);
    cSceneManager* scenes = Scenes();
    switch (scene) {
        case SCENE_RANKBASE: {
            int page = 1;
            // The last two digits pick the page: "202" gives page 2, "203" keeps page 1, and
            // "200", "50" or an empty value gives page 3. Page 2 also needs function 14; when that
            // is disabled the link does nothing at all.
            if (value.empty() || number <= 99 || number % 100 == 0) page = 3;
            else if (number % 100 == 2) {
                if (!FunctionEnabled(14)) return;
                page = 2;
            }
            // The page is stored before the change so that it is already set when the new scene
            // starts.
            cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_RANKBASE, page);
            scenes->ChangeScene(SCENE_RANKBASE);
            return;
        }
        case SCENE_MATCHMODE:
            // This link leads to the lobby, not to a scene of its own; the number is reserved with
            // the room services first.
            RoomServices().setReservedInGameTutorial(number);
            scenes->ChangeScene(SCENE_LOBBY);
            return;
        case SCENE_ROOM:
            LobbyServices().pressPlay();
            return;
        case SCENE_GACHA:
            Global()->setGotoState(number);
            scenes->ChangeScene(SCENE_GACHA);
            return;
        case SCENE_CLANMAIN:
        case SCENE_CLANHOME:
            // Both clan scene ids end in the same choice, so a link to the clan home takes a
            // player without a clan to the clan main scene instead.
            scenes->ChangeScene(ClanServices().isFamilyMember() ? SCENE_CLANHOME
                                                                                        : SCENE_CLANMAIN);
            return;
        default:
            scenes->ChangeScene(static_cast<SCENE>(scene));
            return;
    }
}

/// The kind-13 link: SDK views, the guide popup and the top bar's purchase commands.
void MenuLink(const std::string& value, int option) {
    if (value == "couponview") {
        if (FunctionEnabled(4)) PlatformServices().showCouponView();
    } else if (value == "guidepopup") {
        // Option 0 stands for a link without a choice and opens guide 2; other options are passed
        // on as they are.
        ProgressServices().ShowGuidePopup(option == 0 ? 2 : option);
    } else if (value == "customersupport") {
        PlatformServices().showCustomerSupportView(0);
    } else if (value == "notice") {
        PlatformServices().showNoticeView(1, true);
    } else if (value == "buydiamond" || value == "buycoin") {
        LobbyServices().topBarCommand(value == "buydiamond" ? "<btn>more2" : "<btn>more1");
    }
}

/// The kinds 14 and 16: a JSON popup "file|number" over the current scene's UI layer.
void JsonPopupLink(int kind, const std::string& value) {
    const std::string::size_type bar = value.find('|');
    // "a.json|3" splits into file "a.json" and number 3. With no bar, find returns npos, substr
    // then yields the whole value, and the number is 0.
    const std::string file = value.substr(0, bar);
    int number = bar == std::string::npos ? 0 : cUtil::GetCheckedInt(value.substr(bar + 1), 0);
    if (number < 0) number = 0;
    // A file that is already open is left alone, so running the link twice does not stack the
    // popup.
    if (JSONCREATOR::jsonpopupInterface::isJSONFileOpened(file.c_str())) return;
    cSceneBase* scene = Scenes()->getCurScene();
    if (!scene) return;
    gfx::Node* popup = JSONCREATOR::createJsonPopup(file.c_str(), scene->getUILayer(), number);
    if (!popup) return;
    if (kind != 14) {
        popup->cleanup();  // not shown: the actions of its parts must not keep them alive
        return;
    }
    if (cUiPopupLayer* layer = scene->getPopupLayer()) {
        // The earlier popup is removed first, so the layer holds at most one under this tag.
        layer->removeChildByTag(kJsonPopupTag, true);
        layer->addChild(popup, 0, kJsonPopupTag);
    }
}

/// The kind-4 link: the monthly attendance popup through the popup queue.
void MonthAttendanceLink() {
    cPopUpManager* queue = PopupQueue();
    // A popup still waiting in the queue is shown again instead of building a second one.
    if (queue->getChildBySequence(popup_sequence_lobby_attendance_event)) {
        queue->activatePopupManager();
        return;
    }
    const _stAttendanceEvent event = Global()->getMonthAttendEvent();
    // Kind -1 marks the absence of an event. That case and a popup that could not be created both
    // fall through to the notice below.
    if (event.kind != -1) {
        if (gfx::Node* popup = ProgressServices().createAttendancePopup(event)) {
            queue->insertPopup(popup, popup_sequence_lobby_attendance_event, Scenes()->getCurSceneID());
            queue->activatePopupManager();
            return;
        }
    }
    cUtil::ShowNoticeMessage("s6176");
}

}  // namespace

cUtilRank cUtil::rankingMan;
cUtilRank cUtil::lastWeekRankingMan;

// The meaning of value depends on the action: a number, a web address, a menu word or a
// "file|number" pair. The meaning of option also varies: a title number for action 1, a guide for
// 13, a scene id for 15.
void cUtil::runActionLink(int action, const std::string& value, int option) {
    cCallTrace::record("cUtil::runActionLink");
    if (cProbe::Listener* probe = cProbe::listener()) probe->actionLinkRun(action);
    // The value is parsed up front for all actions, but only the cases that take a number use the
    // result.
    const int number = cUtil::GetCheckedInt(value, 0);
    cSceneManager* scenes = Scenes();
    switch (action) {
        case 0:
            ProgressServices().MissionNewMoveToChangeScene(number);
            break;
        case 1: {
            // Option 7 looks up the title "mg7"; option 0 passes a null title. The string is a
            // named local because the call receives a pointer into it.
            const std::string title =
                option != 0 ? std::string(cSingleton<cStringTable>::sharedClass()->getText(("mg" + std::to_string(option)).c_str()))
                            : std::string();
            PlatformServices().ShowWebViewPopup(value.c_str(), option != 0 ? title.c_str() : nullptr);
            break;
        }
        case 3:
            PlatformServices().showPromotionView(number);
            break;
        case 4:
            MonthAttendanceLink();
            break;
        case 5:
            // Values above 99 keep only their last two digits: 305 opens 5, while 42 stays 42.
            ItemServices().showExchangePopup(number > 99 ? number % 100 : number, -1);
            break;
        case 6:
            if (cUiPopupLayer* layer = scenes->getCurScenePopupLayer()) {
                layer->removeChildByTag(kMissionPopupTag, true);
                if (gfx::Node* popup = ProgressServices().createMissionPopup())
                    layer->addChild(popup, 0, kMissionPopupTag);
            }
            break;
        case 7:
            // The bonus game is drawn over the lobby scene, so the link is ignored elsewhere.
            if (scenes->getCurSceneID() == SCENE_LOBBY) {
                LobbyServices().showLuckyBonusGame(scenes->getCurScene());
            }
            break;
        case 10:
            ShopServices().showGrowPackage(number);
            break;
        case 11:
            // State and option data are both set before ChangeScene, so the scene finds them when
            // it opens.
            Global()->setGotoState(3);
            cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(1005, value.c_str());
            scenes->ChangeScene(SCENE_GACHA);
            break;
        case 12:
            cUrlLink::UrlLink(value);
            break;
        case 13:
            MenuLink(value, option);
            break;
        case 14:
        case 16:
            JsonPopupLink(action, value);
            break;
        case 15:
            ChangeSceneLink(value, option);
            break;
        case 17: {
            cPopUpManager* queue = PopupQueue();
            // The queue is checked first so that popups already waiting are not inserted a second
            // time.
            if (queue->getChildBySequence(popup_sequence_lobby_attendance_term_popup)) queue->activatePopupManager();
            else if (LinkToTermEventInsert(kTermAttendanceKind)) queue->activatePopupManager();
            break;
        }
        case 18:
            ShopServices().showFirstBuyPack(false);
            break;
        case 19:
            cCreditPopup::ShowCredit();
            break;
        case 20:
            Global()->EnterRoomForSelectFriend(0, 0, 1, 4);
            break;
        case 21:
            PlatformServices().showVelmoraPopup(number);
            break;
        default:  // 2, 8, 9, 22 and above: nothing
            break;
    }
}



bool cUtil::LinkToTermEventInsert(int kind) {
    cInventory* inventory = Global()->getInventory();
    if (!inventory) return false;
    const std::vector<cTermEventInfo*> events = inventory->GetTermEventInfoListByKind(kind);
    const long long now = Global()->getServerTime();
    for (cTermEventInfo* term : events) {
        const cEventInfo* event = inventory->GetEventInfo(term->GetTermEventInfo()->eventSeq);
        // The running time includes its start and excludes its end: an event from 100 to 200 is
        // accepted at 100 and at 199, but not at 200. Events without an event row are skipped too.
        if (!event || event->getStartTime() > now || now >= event->getEndTime()) continue;
        gfx::Node* popup = ProgressServices().createTermAttendancePopup(*event, *term->GetTermEventInfo());
        if (!popup) continue;
        // Each running event adds its own popup under the same sequence id, bound to the scene
        // that is current now.
        PopupQueue()->insertPopup(popup, popup_sequence_lobby_attendance_term_popup, Scenes()->getCurSceneID());
    }
    // True means the inventory lists events of this kind; it does not promise that a popup was
    // inserted.
    return !events.empty();
}

