// @file The room scene's screen: the room layer and its panels, the chat layer, titles, tooltip, the guides
// queued after entering and the invitation choice.
#include <string>

#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "data/GlobalDataManager.h"
#include "data/cCardTarnelItem.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "ingame/scene/cChatUiLayer.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "progress/cLevelupRewardBalloon.h"
#include "room/RoomSceneSupport.h"
#include "room/cModeSetting.h"
#include "room/cPlayersSetting.h"
#include "room/cRoomBuyItemBalloon.h"
#include "room/cRoomScene.h"
#include "room/cSeedTicketPopup.h"
#include "social/cInviteSelectPopup.h"
#include "text/RandomValue.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/cPopUpManager.h"

using namespace roomscene;

namespace {

// Builds the room's screen from a main layer with two panels, a chat layer that starts hidden and
// tagged popups, and refreshes them from the match data. The panels sit in placeholder nodes of
// the main layer and are reached through member pointers that may be null, so each refresh tests
// them first. initForStart corrects the ready state, mode and map, while the end of the scene
// transition leads to EnterDidFinishSub, which queues the guides that apply.
constexpr int kRoomLayerTag = 1;
constexpr int kChatZ = 33554432;
// Larger than the z order 1 that buildRoomUI gives the room layer in the same scene, so the
// tooltip is drawn over it.
constexpr int kToolTipZ = 120;
constexpr int kInviteEventTerm = 142;
constexpr int kKeyBack = 6;


// A null popup is dropped, so callers pass a factory's result straight in. The tag is set before
// the insertion, so the popup already carries it when the queue receives it.
void queuePopup(gfx::Node* popup, int tag, ePopupSequence order) {
    if (!popup) return;
    popup->setTag(tag);
    if (cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance()) queue->insertPopup(popup, order, SCENE_ROOM);
}

}  // namespace

bool cRoomScene::init() {
    if (!cSceneBase::init()) return false;
    clearFriendTimes();
    // Nulls the three pointers, so a refresh that comes before buildRoomUI finds nothing to update
    // and skips.
    initRoomUI();
    return true;
}

// ---- building ----

void cRoomScene::buildRoomUI() {
    // Nothing here takes down a layer that is already up, so a rebuild needs clearRoomUI first. If
    // the layer cannot be loaded, the members keep their values.
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI("spr/waitingroom.q7spr", "N_matchMultiTeam");
    if (!layer) return;
    m_roomLayer = layer;
    // A missing holder or a failed panel leaves the member unset, and the room still opens without
    // that panel.
    if (gfx::Node* holder = layer->getControl("<layer>players")) {
        if (cPlayersSetting* players = cPlayersSetting::node()) {
            players->setDelegate(this);
            holder->addChild(players);
            m_playersSetting = players;
        }
    }
    if (gfx::Node* holder = layer->getControl("<layer>map")) {
        if (cModeSetting* mode = cModeSetting::node()) {
            holder->addChild(mode);
            m_modeSetting = mode;
        }
    }
    addChild(layer, 1, kRoomLayerTag);
}

void cRoomScene::buildChatPopup() {
    cUiPopupLayer* layer = getPopupLayer();
    // Without a popup layer no chat is created, so the one null test below covers both cases.
    cChatUiLayer* chat = layer ? cChatUiLayer::node() : nullptr;
    if (!chat) return;
    chat->InitChatUiLayer();
    // Must start hidden: onKeyReleased spends a back press on closing the chat whenever it is
    // visible.
    chat->setVisible(false);
    layer->addChild(chat, kChatZ, tagRoom_RoomChat);
}

void cRoomScene::removeRoomChildByTag() {
    // The chat hangs in the popup layer and the other three tags on the scene itself, hence two
    // removals on different parents.
    if (cUiPopupLayer* layer = getPopupLayer()) layer->removeChildByTag(tagRoom_RoomChat, true);
    // A range-for over a braced list needs a single element type, which the casts guarantee.
    for (int tag : {static_cast<int>(tagRoom_GetXpNum), static_cast<int>(tagRoom_CloverPlay), kRoomLayerTag})
        removeChildByTag(tag, true);
}

void cRoomScene::clearRoomUI() {
    if (m_roomLayer) m_roomLayer->removeFromParent();
    if (m_playersSetting) m_playersSetting->removeFromParent();
    if (m_modeSetting) m_modeSetting->removeFromParent();
    // Comes after the removals because they still read the pointers that this call nulls.
    initRoomUI();
    cMatchBalloon::close();
}

void cRoomScene::initRoomUI() {
    m_roomLayer = nullptr;
    m_playersSetting = nullptr;
    m_modeSetting = nullptr;
}

// ---- refreshing ----

void cRoomScene::UpdateRoomProperty(bool withMode) {
    // With withMode false the mode panel keeps its state and only the players panel is refreshed.
    if (withMode && m_modeSetting) m_modeSetting->refresh(VantorDataMatch, nullptr);
    if (m_playersSetting) m_playersSetting->refresh(VantorDataMatch, nullptr);
}

void cRoomScene::UpdateInfo() {
    // An update that arrives while another scene is shown is dropped, not stored for later.
    if (shown() != SCENE_ROOM) return;
    UpdateRoomProperty(false);
    refreshKind(VantorDataMatch);
}

void cRoomScene::UpdateRoomScene() {
    // The titles need their own call because refresh reaches only the two panels.
    updateChannelName();
    refreshKind(VantorDataAll);
}

void cRoomScene::refresh(eVantorDataType kind, void*) {
    // Other kinds of data do not concern the panels. An accepted kind is passed on unchanged, so
    // each panel can tell a full refresh from a button refresh.
    if (kind != VantorDataAll && kind != VantorDataMatch && kind != VantorDataMatchButton) return;
    if (m_modeSetting) m_modeSetting->refresh(kind, nullptr);
    if (m_playersSetting) m_playersSetting->refresh(kind, nullptr);
}

void cRoomScene::updateChannelName() {
    // The cast of a null m_roomLayer is null too, so this one test also covers a screen that is
    // not built yet.
    auto* layer = dynamic_cast<CCQ7UILayer*>(m_roomLayer);
    if (!layer) return;
    const int seed = room()->getSelectSeedType();
    // Seed 1, for example, gives mg3206; a seed outside 0 to 2 falls through to mg1090.
    const char* channel = seed == 0 ? "mg3205" : seed == 1 ? "mg3206" : seed == 2 ? "mg3207" : "mg1090";
    if (CCQ7Font* font = layer->getControlAsCCQ7Font("<text>champion")) font->setText(text(channel).c_str());
    const int max = room()->getSelectMaxUser();
    // Team mode is tested first, so a team room for four shows mg3211 and not mg3210. Without
    // teams, a maximum other than 3 or 4 gives mg3208.
    const char* mode = room()->isTeamMode() ? "mg3211" : max == 3 ? "mg3209" : max == 4 ? "mg3210" : "mg3208";
    if (CCQ7Font* font = layer->getControlAsCCQ7Font("<text>title1")) font->setText(text(mode).c_str());
}

// ---- tooltip and invitations ----

void cRoomScene::showToolTip(const char* line, float seconds) {
    // Keeps at most one tooltip up. The old one goes even if the new one cannot be created.
    closeToolTip();
    CCQ7ResizablePopupEx* tip = CCQ7ResizablePopupEx::simplePopup("spr/pop_common.q7spr", "server_alert_ingame", false, 3);
    if (!tip) return;
    tip->setIsKeypad_closePopupEnabled(true);
    tip->enableAutoCloseByTouch(true, true);
    tip->resizeWithText(line ? line : "", nullptr);
    addChild(tip, kToolTipZ, tagRoom_ToolTip);
    // The callback holds a counted reference of its own, so the tooltip outlives closePopup even
    // if that call drops the scene's reference.
    gfx::RefPtr<CCQ7ResizablePopupEx> keep(tip);
    tip->runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create([keep] { keep->closePopup(); })));
}

void cRoomScene::closeToolTip() { removeChildByTag(tagRoom_ToolTip, true); }

void cRoomScene::showInviteSelectPopup() {
    cUiPopupLayer* layer = popupLayer();
    if (!layer) return;
    // Both classes go under the same tag, so a lookup by tag works whether or not the event is
    // running.
    cInviteSelectPopup* popup = global()->IsAbleTermEvent(kInviteEventTerm)
                                    ? create_func<cInviteSelectEventPopup>::create()
                                    : create_func<cInviteSelectPopup>::create();
    if (popup) layer->addChild(popup, 0, tagMatchMode_InviteFriendPopup);
}

void cRoomScene::sendInviteForSelectFriend() {
    // UID 0 means that no friend was chosen, and then neither the tooltip nor the invitation goes
    // out.
    if (global()->m_iEnterRoomFriendUID == 0) return;
    showToolTip(text("mg5774").c_str(), 10.0f);
    cUtil::SendInviteFriendFromEnterRoomInfo(false);
}

void cRoomScene::SetInviteFriendEventBalloon() {
    if (m_playersSetting) m_playersSetting->SetInviteFriendEventBalloon();
}

// ---- entering ----

void cRoomScene::initForStart() {
    cGlobal* g = global();
    cPlayer* player = me();
    if (!room()->isInRoom()) room()->setMyPosPNum(0);
    g->ResetFriendInviteTime();
    // The server is told only when the state really changes; a player who is not ready causes no
    // message.
    if (player && player->Ps.cReadyState != READY_STATE_NONE) {
        player->Ps.cReadyState = READY_STATE_NONE;
        net()->SendCS_READY(player->UI.UNum, READY_STATE_NONE);
    }
    // Has to precede the map lock check below, which may replace this stored choice.
    if (cOption* option = g->getOption()) room()->setSelectMapKind(option->getRoomMapType(), false);
    if (g->CheckTicket(room()->getSelectSeedType())) g->setAcceptingInvite(false);
    int max = room()->getSelectMaxUser();
    int team = room()->getSelectGameType();
    // A size outside 2 to 4 discards the mode as well: team 1 with max 5 becomes team 0 with max
    // 2.
    if (max < 2 || max > 4) {
        team = 0;
        max = 2;
    }
    // Only rooms without teams need these permissions. A single room for four falls back to two
    // players if canSingle4pPlay refuses, while a team room keeps its four.
    if (team == 0 && ((max == 3 && !g->canSingle3pPlay()) || (max == 4 && !g->canSingle4pPlay()))) max = 2;
    // Runs last so that it overrides the earlier results: below the configured level the outcome
    // is team 0 with two players.
    if (g->GetMyLevel() < clientOption(kClientOptionGameModeLevel)) {
        team = 0;
        max = 2;
    }
    // Inside a room the corrected pair is dropped and the room's own settings stand.
    if (!room()->isInRoom()) room()->setRoomInfo(team, max);
    // Other members must not move the map, since the choice belongs to the master. Outside a room
    // the player decides alone.
    if (!room()->isInRoom() || isMaster()) {
        int level = 0;
        if (g->CheckMapLock(room()->getSelectMapKind(), &level, -1)) {
            const int first = g->GetEnableMapKind(room()->getSelectSeedType(), g->GetMyLevel());
            // A negative result means that no map is open for this seed and level, so the
            // selection stays as it is.
            if (first >= 0) room()->setSelectMapKind(first, true);
        }
    }
    setInforButtonState(0);
    SetInforButtonEnable(true);
    // This also removes the room layer by its tag, so buildRoomUI has to run after this step for
    // the layer to stay.
    removeRoomChildByTag();
}

void cRoomScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    updateChannelName();
    if (m_modeSetting) {
        if (auto* anchor = dynamic_cast<CCQ7Layer*>(m_modeSetting->getControl("<layer>eft_lobby_bg_infor_hand")))
            cLevelupRewardBalloon::show(anchor, 1, 0);
    }
    // An out-game tutorial due in this scene will run first and call EnterDidFinishSub at its end; none is
    // started yet.
    EnterDidFinishSub();
}

void cRoomScene::EnterDidFinishSub() {
    // The order of the steps matters: step 3 can rewrite the entry type that step 4 reads. One
    // entry can queue several popups, each with its own sequence value.
    cGlobal* g = global();
    const int seed = room()->getSelectSeedType();
    // 1. Beginner card level.
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    GlobalDataManager* options = tables ? tables->getGlobalData() : nullptr;
    if (seed == 0 && options) {
        const int revise = options->GetSeedCfg(0).ReviseTokenLevel;
        cCardTarnelItem* card = g->GetMyEquipCard();
        const int level = card ? card->getCardLevel() : 0;
        // With a limit of 3, a card of level 5 brings the guide and one of level 3 does not. No
        // card counts as level 0, and a limit of 0 turns the guide off.
        if (revise > 0 && revise < level) {
            Q7String body = gStrTable ? gStrTable->getText("mg5154") : Q7String("mg5154");
            body.Replace("##LEVEL##", std::to_string(level).c_str());
            queuePopup(cMessageBox::CreateMessageBox(0, body.c_str(), "mg5153"), 0,
                       popup_sequence_room_rookie_guide_popup);
        }
    }
    // 2. Missing tickets.
    if (!g->CheckTicket(seed))
        queuePopup(cSeedTicketPopup::create(seed, true), cSeedTicketPopup::kTag, popup_sequence_room_seed_ticket);
    // 3. Invitation event.
    int seated = 0;
    for (int s = 0; s < 4; ++s) seated += room()->checkPlayerUserID(s) ? 1 : 0;
    const bool inRoom = room()->isInRoom();
    bool eventBalloon = false;
    const uint32_t type = g->m_eEnterRoomType;
    if (g->IsAbleTermEvent(kInviteEventTerm) && (type == ENTER_ROOM_NORMAL || type == ENTER_ROOM_FRIEND_SELECT)) {
        // The event is offered to a player who is outside a room or sits alone in one.
        eventBalloon = !inRoom || seated <= 1;
        // Turns a normal entry into one with the friend chooser. It needs level 2 or more and a
        // friend online, and the flag set below stops a repeat on later entries.
        if (type == ENTER_ROOM_NORMAL && eventBalloon && !inviteEvent_Oncepopup && !inRoom && g->GetMyLevel() > 1 &&
            g->GetOnlineFriendCount() > 0) {
            inviteEvent_Oncepopup = true;
            g->m_eEnterRoomType = ENTER_ROOM_WITH_FRIEND;
        }
    }
    // 4. The friend chooser of the empty slot.
    const uint32_t now = g->m_eEnterRoomType;
    // Reads the type again after step 3, so a normal entry that was just converted opens the
    // chooser too.
    if (now == ENTER_ROOM_WITH_FRIEND || now == ENTER_ROOM_FRIEND_SELECT) {
        // The room's numbers are read only inside a room. With 3 of 4 seats taken the chooser
        // still opens; with 4 of 4 it does not.
        const bool full = inRoom && info()->NowUserNum >= info()->MaxUserNum;
        if (!full)
            queuePopup(cEnterRoomUnitForSelectFriend::show(this), tagMatchMode_InviteFriendPopup,
                       popup_sequence_room_friend_invite);
    }
    // 5. The event balloon.
    if (eventBalloon) queuePopup(cInviteSelectEventBalloon::show(), tagMatchMode_InviteEvent, popup_sequence_room_invite_event);
}

void cRoomScene::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    (void)event;
    // One press does one thing: the shared handler comes first, then an open chat, and only then
    // the top bar.
    if (_keyBackClicked()) return;
    cChatUiLayer* chat = getChatLayerUI();
    if (chat && chat->isVisible()) {
        chat->ShowChat(false);
        return;
    }
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    if (cGNB_TopUI* top = bars ? bars->GetTopUI() : nullptr) top->OnCommandBack();
}
