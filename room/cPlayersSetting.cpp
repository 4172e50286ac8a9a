// @file The waiting room's players panel and its player slots.
#include "room/cPlayersSetting.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "ingame/scene/cChatUiLayer.h"
#include "room/RoomSceneSupport.h"
#include "room/cModeSetting.h"
#include "room/cRoomScene.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cResizableBalloon.h"
#include "ui/cSimpleBalloon.h"

using namespace roomscene;

namespace {

// Level needed to open a locked seat; the lock button reads it through clientOption, so the limit
// comes from data, not from code.
constexpr int kOptionGameModeLevel = 51;  // co_game_mode_openlv
// Same key as the room scene's own commands, so a team change and a scene command share one delay.
constexpr int kDelayKey = cRoomScene::kCommandDelayKey;

// strnlen bounds the read because a nickname filling the whole array may have no terminator. A
// null player gives an empty string.
std::string nameOf(const cPlayer* player) {
    return player ? std::string(player->UI.NickName, strnlen(player->UI.NickName, sizeof(player->UI.NickName))) : "";
}
/// I am the master and below the invite level of the chosen channel; the level goes to `level`.
bool masterBelowInviteLevel(int* level) {
    // Before a room exists the local player counts as its master, so the level check still runs.
    // For a guest inside a room the answer is false and `level` is not written, which is why
    // callers start it at 0.
    if (room()->isInRoom() && !isMaster()) return false;
    return global()->CheckInviteGame(level);
}

}  // namespace

// ---- cPlayersSetting ----

cPlayersSetting* cPlayersSetting::node() {
    return gfx::init_autorelease(new (std::nothrow) cPlayersSetting(),
                                 [&](cPlayersSetting* layer) { return layer->build(); });
}

bool cPlayersSetting::build() {
    // The scene has to be loaded first: slotHolder looks up its layers among the controls of
    // "players".
    if (!initWithMultiSceneOfFile(kFile, "players")) return false;
    buildUserSlot();
    return true;
}

// Seats count from 0 while the authored layers count from 01, so seat 0 maps to "<layer>player01"
// and seat 3 to "<layer>player04".
gfx::Node* cPlayersSetting::slotHolder(int seat) const {
    char name[32];
    std::snprintf(name, sizeof(name), "<layer>player%02d", seat + 1);
    return getControl(name);
}

void cPlayersSetting::clearUserSlot() {
    for (int seat = 0; seat < 4; ++seat) {
        if (m_slots[seat]) m_slots[seat]->removeFromParent();
        // Null is how the other methods recognise a seat without a slot; makeSlot creates a new
        // one only when it finds null here.
        m_slots[seat] = nullptr;
    }
}

// Starts from a cleared panel, so calling it again does not stack slots in the holders. A master
// below the invite level gets a single slot, everyone else four. The players are filled in later
// through makeSlot.
void cPlayersSetting::buildUserSlot() {
    clearUserSlot();
    int level = 0;
    const int count = masterBelowInviteLevel(&level) ? 1 : 4;
    for (int seat = 0; seat < count; ++seat) {
        gfx::Node* holder = slotHolder(seat);
        cPlayerSlot* slot = holder ? cPlayerSlot::create(seat) : nullptr;
        if (!slot) continue;
        holder->addChild(slot);
        m_slots[seat] = slot;
    }
}

void cPlayersSetting::inviteFriend() {
    if (m_delegate) m_delegate->inviteFriend();
}

// Reuses the seat's slot or creates it on demand. Creation is needed because setUserSlots drops
// slots 1 to 3 when only one seat is offered, and they must come back once more seats are. A seat
// outside 0..3 is ignored.
void cPlayersSetting::makeSlot(int seat, cUserSlotDelegate* delegate, cPlayer* player, bool exist, eVantorDataType kind,
                               bool locked) {
    if (seat < 0 || seat > 3) return;
    if (!m_slots[seat]) {
        gfx::Node* holder = slotHolder(seat);
        cPlayerSlot* slot = holder ? cPlayerSlot::create(seat) : nullptr;
        if (!slot) return;
        holder->addChild(slot);
        m_slots[seat] = slot;
    }
    m_slots[seat]->setPlayerSlotData(delegate, player, exist, kind, locked);
}

void cPlayersSetting::refresh(eVantorDataType kind, void*) {
    // Any other kind leaves the panel untouched. The kind is passed on because it decides how much
    // of a slot is redrawn.
    if (kind == VantorDataAll || kind == VantorDataMatch || kind == VantorDataMatchButton) setUserSlot(kind);
}

// Works in two passes: seated players first, then the free seats as open or locked. With n = 3 and
// players on client seats 0 and 1, seat 2 is the third and stays open, while seat 3 finds the
// count at 3 and is locked.
void cPlayersSetting::setUserSlots(eVantorDataType kind) {
    int n = room()->getSelectMaxUser();
    CCQ7Font* limit = getControlAsCCQ7Font("<text>level_limit");
    if (limit) limit->setVisible(false);
    int level = 0;
    int seated = 0;
    for (int seat = 0; seat < 4; ++seat) seated += room()->checkPlayerUserID(seat) ? 1 : 0;
    if (masterBelowInviteLevel(&level)) {
        if (limit) {
            Q7String t(limit->getText().c_str());
            t.Replace("##FRIENDLEVEL##", std::to_string(level).c_str());
            limit->setText(t.c_str());
            limit->setVisible(true);
        }
        // A master who is alone below the invite level sees just one seat. With a second player
        // seated, n keeps the room's size so that player still has a slot.
        if (seated < 2) n = 1;
    }
    bool taken[4] = {false, false, false, false};
    int made = 0;
    for (int serverSeat = 0; serverSeat < 4 && made < n; ++serverSeat) {
        if (!room()->playerIsExistInSlot(serverSeat)) continue;
        // The loop runs in server seat order, but slots are indexed by client seat. A seat that
        // maps outside 0..3 is skipped and does not use up one of the n places.
        const int client = room()->GetPNum_ByServPN(serverSeat);
        if (client < 0 || client > 3) continue;
        cPlayer* player = room()->GetPlayerInfo(client);
        makeSlot(client, this, player, player != nullptr, kind, false);
        taken[client] = true;
        ++made;
    }
    // Counting goes on from the seated players, so open seats fill up only what is left of n.
    int count = made;
    for (int seat = 0; seat < 4; ++seat) {
        if (taken[seat]) continue;
        const bool locked = count >= n;
        // With a single seat the free slots beyond the first are removed altogether instead of
        // being shown with a lock.
        if (n == 1 && seat > 0) {
            if (m_slots[seat]) m_slots[seat]->removeFromParent();
            m_slots[seat] = nullptr;
            continue;
        }
        makeSlot(seat, this, nullptr, false, kind, locked);
        ++count;
    }
}

// Finds the speaker's slot by user id, shows the balloon there and adds the line to the chat
// layer. With chat ignored, or with no slot holding that id, neither happens.
void cPlayersSetting::setChatMsg(int64_t uid, const char* line) {
    cOption* option = global()->getOption();
    if (option && option->isIgnoreChat()) return;
    for (cPlayerSlot* slot : m_slots) {
        cPlayer* player = slot ? slot->getPlayer() : nullptr;
        if (!player || player->getUserUid() != uid) continue;
        slot->SetChat(line);
        cRoomScene* scene = cRoomScene::get();
        if (cChatUiLayer* chat = scene ? scene->getChatLayerUI() : nullptr) {
            const std::string nick(player->UI.NickName, strnlen(player->UI.NickName, sizeof(player->UI.NickName)));
            chat->AddChat(slot->isMyPlayer(), nick.c_str(), line, uid, 1, false);
        }
        return;
    }
}

// The balloon hangs on the second seat. When the panel is reduced to one seat that slot is null
// and nothing is shown.
void cPlayersSetting::SetInviteFriendEventBalloon() {
    cPlayerSlot* slot = m_slots[1];
    gfx::Node* place = slot ? slot->getControl("<layer>balloon") : nullptr;
    if (!place) return;
    if (cSimpleBalloon* balloon = cSimpleBalloon::showInNodeCustom(place, text("mg11025").c_str(), tagRoomMatchTooltip, kFile,
                                                                  "lock_balloon", 3, 3, nullptr))
        balloon->SetAutoCloseTime(2.0f);
}

// ---- cPlayerSlot ----

bool cPlayerSlot::init(int seat) {
    if (!initWithMultiSceneOfFile(cPlayersSetting::kFile, "player")) return false;
    m_slot = seat;
    setCommandTarget(this, &cPlayerSlot::OnCommand);
    buildPlayerSlot();
    return true;
}

void cPlayerSlot::show(const char* name, bool visible) {
    if (gfx::Node* node = getControl(name)) node->setVisible(visible);
}

void cPlayerSlot::buildPlayerSlot() {
    // The looping effects are added once, when the slot is set up. setPlayerSlotEmpty does not
    // clear their two layers, so they survive every redraw.
    for (const char* effect : {"player_arrow_eft", "player_crown_eft"}) {
        // strcmp is needed because `effect` is a plain character pointer; == would compare
        // addresses instead of text.
        gfx::Node* place = getControl(std::strcmp(effect, "player_arrow_eft") == 0 ? "<_layer>arrow_eft" : "<_layer>crown_eft");
        if (!place) continue;
        if (CCQ7UILayerEx* loop = CCQ7UILayerEx::simpleUI(cPlayersSetting::kFile, effect)) place->addChild(loop);
    }
    setPlayerSlotEmpty();
}

// Stores everything before refreshing, since the drawing methods read these fields. The player
// pointer is kept as given and read again on later clicks, so it must stay valid until the next
// call replaces it.
void cPlayerSlot::setPlayerSlotData(cUserSlotDelegate* delegate, cPlayer* player, bool exist, eVantorDataType kind,
                                    bool locked) {
    m_delegate = delegate;
    m_player = player;
    m_exist = exist;
    m_locked = locked;
    refresh(kind);
}

// The first three kinds clear and redraw the slot. VantorDataMatchButton updates just colour,
// state text and team button, and those steps return at once for an empty seat. A change of
// occupant or lock therefore needs a full kind.
void cPlayerSlot::refresh(eVantorDataType kind) {
    if (kind == VantorDataAll || kind == VantorDataMatch || kind == VantorDataMatchSlot) {
        setPlayerSlotAll();
    } else if (kind == VantorDataMatchButton) {
        setPlayerSlotColor();
        setPlayerSlotState();
        setPlayerSlotTeamButton();
    }
}

// Compares user ids rather than pointers, and is false while either player is unknown.
bool cPlayerSlot::isMyPlayer() const { return m_player && me() && m_player->getUserUid() == me()->getUserUid(); }

// A computer player does not count as seated, so its slot is drawn like an empty one.
bool cPlayerSlot::seated() const { return m_exist && m_player && !cUtil::getIsAIPlayer(m_player->getUserUid()); }

void cPlayerSlot::setPlayerSlotEmpty() {
    for (const char* name : {"<scene>blue", "<scene>red", "<scene>crown", "<scene>effect", "<scene>name_bg_me",
                             "<btn>team", "<btn>plus", "<btn>lock", "<scene>player01", "<scene>player02",
                             "<scene>player03", "<scene>player04", "<text>ready", "<text>waiting"})
        show(name, false);
    // Each full redraw adds a new emblem and character card, so the old children have to go first
    // or they would pile up.
    for (const char* name : {"<layer>tokken", "<_layer>emblem"}) {
        if (gfx::Node* layer = getControl(name)) layer->removeAllChildren();
    }
    for (const char* name : {"<text>name", "<text>name_me"}) {
        if (CCQ7Font* font = getControlAsCCQ7Font(name)) font->setText("");
    }
}

void cPlayerSlot::setPlayerSlotAll() {
    setPlayerSlotEmpty();
    if (!seated()) {
        // Plus and lock exclude each other: an open seat offers the plus to the master, or to a
        // player not yet in a room. The lock is visible to guests too, though OnCommand ignores
        // their press.
        const bool master = !room()->isInRoom() || isMaster();
        show("<btn>plus", master && !m_locked);
        show("<btn>lock", m_locked);
        return;
    }
    setPlayerSlotBg();
    setPlayerSlotColor();
    setPlayerSlotState();
    setPlayerSlotTeamButton();
    setPlayerSlotCharacter();
    if (gfx::Node* emblem = getControl("<_layer>emblem"))
        cUtil::addRankEmblem(emblem, m_player->UI.weekRankScore, m_player->UI.totUserRankThisWeek);
    if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl("<btn>emblem"))) button->setTouchMode(2);
    const std::string name = nameOf(m_player);
    // Both labels get the name; setPlayerSlotBg has already chosen which of the two is visible.
    for (const char* control : {"<text>name", "<text>name_me"}) {
        if (CCQ7Font* font = getControlAsCCQ7Font(control)) font->setText(name.c_str());
    }
    // My own slot asks the local master state, which also covers having no room yet. Other slots
    // compare their user id with info()->userUID.
    const bool crown = isMyPlayer() ? (!room()->isInRoom() || isMaster())
                                    : m_player->getUserUid() == static_cast<int64_t>(info()->userUID);
    show("<scene>crown", crown);
}

void cPlayerSlot::setPlayerSlotBg() {
    const bool mine = isMyPlayer();
    show("<scene>effect", mine);
    show("<scene>name_bg_me", mine);
    show("<text>name_me", mine);
    show("<scene>name_bg", !mine);
    show("<text>name", !mine);
}

void cPlayerSlot::setPlayerSlotColor() {
    if (!seated()) return;
    const bool team = room()->isTeamMode();
    show("<scene>blue", team && m_player->Ps.Team == TEAM_NO_B);
    // In team mode every value other than TEAM_NO_B shows red, so exactly one of the two colours
    // is visible.
    show("<scene>red", team && m_player->Ps.Team != TEAM_NO_B);
}

void cPlayerSlot::setPlayerSlotState() {
    if (!seated()) return;
    const int state = m_player->Ps.cReadyState;
    show("<text>ready", state == READY_STATE_READY);
    // A state outside these and READY_STATE_READY shows neither text.
    show("<text>waiting", state == READY_STATE_LOADING || state == READY_STATE_NONE || state == READY_STATE_RESULT);
}

// Offers the button on my own slot in team mode. With two players it shows at one against one, but
// hides when both are on the same team, as that team's count is 2. With three or more it always
// shows.
void cPlayerSlot::setPlayerSlotTeamButton() {
    if (!seated()) return;
    if (!isMyPlayer() || !room()->isTeamMode()) {
        show("<btn>team", false);
        return;
    }
    int seatedCount = 0;
    int teamA = 0;
    int teamB = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (!room()->checkPlayerUserID(seat)) continue;
        cPlayer* player = room()->GetPlayerInfo(seat);
        if (!player || player->UI.UNum <= 0) continue;
        ++seatedCount;
        if (player->Ps.Team == TEAM_NO_A) ++teamA;
        if (player->Ps.Team == TEAM_NO_B) ++teamB;
    }
    // After a full redraw the button is still hidden here by setPlayerSlotEmpty; after a
    // button-only refresh it keeps its previous visibility.
    if (seatedCount == 1) return;  // left as it is
    show("<btn>team", seatedCount > 2 || (teamA < 2 && teamB < 2));
}

void cPlayerSlot::setPlayerSlotCharacter() {
    gfx::Node* layer = getControl("<layer>tokken");
    if (!layer || !m_player) return;
    const _ITEM_INFO* card = global()->getItemInfo(m_player->UI.stCharInfo.itemInfoUID);
    // Without a card record the layer stays empty, as the full redraw has already removed the
    // previous sprite.
    if (!card) return;
    if (CCQ7SpriteACT* sprite = cUtil::getCharacterCardSprForLevel(card->characterType, m_player->UI.stCharInfo.nUpgradeLevel,
                                                                   "charspr/%s", "room", nullptr))
        layer->addChild(sprite);
}

// The command is the pressed control's name as a C string. The sound and the script hook run
// before the branches, so they also happen for presses that are then refused.
void cPlayerSlot::OnCommand(gfx::Node* node, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    playSE(7);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>team") {
        if (!seated()) return;
        if (cUtil::CheckCommandDelay(nullptr, kDelayKey, true) || iAmReady()) {
            if (cRoomScene* scene = cRoomScene::get()) scene->showToolTip(text("mg2217").c_str(), 3.0f);
            return;
        }
        // Asks for the opposite team; any value other than TEAM_NO_A asks for A. Nothing is
        // redrawn here, so the colour follows when the slot is refreshed.
        net()->SendCS_SELECT_TEAM(m_player->UI.UNum, m_player->Ps.Team == TEAM_NO_A ? TEAM_NO_B : TEAM_NO_A);
    } else if (name == "<btn>plus") {
        if (m_delegate) m_delegate->inviteFriend();
    } else if (name == "<btn>info") {
        if (m_player) cUtil::checkAskFriendInfo(m_player->getUserUid(), m_player->UI.DBConnectID);
    } else if (name == "<btn>lock") {
        if (room()->isInRoom() && !isMaster()) return;
        const int64_t openLevel = clientOption(kOptionGameModeLevel);
        if (global()->GetMyLevel() < openLevel) {
            gfx::Node* place = getControl("<layer>balloon");
            // Without a string table the key itself serves as the text. The level then replaces
            // the ##Value## mark, if the text has one.
            Q7String t = gStrTable ? gStrTable->getText("s6333") : Q7String("s6333");
            t.Replace("##Value##", std::to_string(openLevel).c_str());
            if (place) {
                if (cSimpleBalloon* balloon = cSimpleBalloon::showInNodeCustom(place, t.c_str(), tagRoomMatchTooltip,
                                                                              cPlayersSetting::kFile, "lock_balloon", 3, 3, nullptr))
                    balloon->SetAutoCloseTime(3.0f);
            }
            return;
        }
        cRoomScene* scene = cRoomScene::get();
        cModeSetting* mode = scene ? scene->GetModeSetting() : nullptr;
        if (!mode) return;
        // The size is read once, before any change. Going from 2 to 3 therefore cannot also
        // trigger the step from 3 to 4 in the same press. From 2 the next size is 3 if allowed,
        // otherwise 4.
        const int users = room()->getSelectMaxUser();
        const bool can3 = global()->canSingle3pPlay();
        const bool can4 = global()->canSingle4pPlay();
        if (users == 2 && (can3 || can4)) mode->setGameMode(false, can3 ? 3 : 4);
        if (users == 3 && can4) mode->setGameMode(false, 4);
    } else if (name == "<btn>emblem") {
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(node);
        // A short press opens the friend info, as "<btn>info" does. A long press goes on to a
        // balloon with the player's weekly rank score.
        if (!button || !button->getIsLongTouch()) {
            if (m_player) cUtil::checkAskFriendInfo(m_player->getUserUid(), m_player->UI.DBConnectID);
            return;
        }
        cUiPopupLayer* layer = popupLayer();
        if (!layer || !m_player) return;
        cResizableBalloon* balloon = cResizableBalloon::create();
        if (!balloon || !balloon->initWithMultiSceneOfFile(cPlayersSetting::kFile, "help_balloon", false, 2)) return;
        balloon->setIsKeypad_closePopupEnabled(true);
        balloon->enableAutoCloseByTouch(true, true);
        balloon->setTextAndResize(Q7String(cUtil::NumToMoney(m_player->UI.weekRankScore, 0, ",").c_str()), nullptr);
        balloon->SetAutoCloseTime(2.0f);
        balloon->SetPositionByParentControl(layer, button, 8.0f, 0);
    }
}

// Keeps at most one live balloon per slot: a new line replaces the old one at once instead of
// waiting for its time to run out.
void cPlayerSlot::SetChat(const char* line) {
    gfx::Node* place = getControl("<layer>chatpos");
    if (!place) return;
    if (gfx::Node* old = place->getChildByTag(tagRoomChatBalloon)) {
        // Stopping the actions cancels the pending self-removal, and the new tag keeps later
        // lookups from finding this balloon. Removal comes last because it may release the node.
        old->stopAllActions();
        old->setTag(tagRoomChatBalloon_remove);
        old->removeFromParent();
    }
    cResizableBalloon* balloon = cResizableBalloon::create();
    if (!balloon || !balloon->initWithMultiSceneOfFile("spr/ChatUI.q7spr", "chatbox", false, 0)) return;
    // The size limit has to be set before setTextAndResize, which does the resizing.
    balloon->setMaxPopupSize(gfx::Director::getInstance()->getWinSize());
    if (gfx::Node* hide = balloon->getControl("<text>hidebody")) hide->setVisible(false);
    balloon->setTextAndResize(Q7String(line ? line : ""), nullptr);
    place->addChild(balloon, 2, tagRoomChatBalloon);
    // The balloon removes itself after six seconds unless a newer line has replaced it.
    balloon->runAction(gfx::Sequence::create(gfx::DelayTime::create(6.0f), gfx::RemoveSelf::create()));
}
