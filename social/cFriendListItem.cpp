// @file One row of the friends scene's lists.
#include "social/cFriendListItem.h"

#include <strings.h>

#include <cstring>
#include <new>
#include <string>

#include "clan/cClanManager.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cSocialPointInfo.h"
#include "net/cNet.h"
#include "social/CInviteGameModeSelectPopup.h"
#include "social/SocialCommand.h"
#include "social/cFriendBaseScene.h"
#include "social/cMailBox.h"
#include "text/LocalizeUtils.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "host/render/Q7XSprAni.h"
#include "data/cSocialPointInfo.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/cMessageBox.h"
#include "ui/cProfileScene.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Builds and refreshes one row of the social or game friend list and carries out its buttons. The
// row keeps just the friend's uid and kind, not the record it was built from; later refreshes and
// commands look the friend up again, so a friend who has since disappeared is simply not found.
// `init` fills the texts and then the button layer from the given record, and `updateBtn`
// afterwards keeps the heart and invite buttons in step with the live data. Commands from the row
// and its button layer meet in one handler per kind, and the balloon menu has its own.
const char kFile[] = "spr/friend.q7spr";
constexpr int kSoundInvite = 52;
constexpr int kRegionLoginLine = 30;
constexpr int kPermitInvite = 1;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
// Returns a copy, so callers can replace the "##...##" marks in it without touching the string
// table.
std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }


bool RegionEnabled(int function) { return LocalizeUtils::IsEnableFuncID(function); }

/// The sent-heart record of the receiver, or null.
cSendSocialPointInfo* SentHeart(int64_t uid) {
    return cSingleton<cMailBox>::sharedClass()->GetSendSocialPointInfoByReceiveSNSUid(uid);
}

}  // namespace

// Picks the look of the invite area; `showInviteButtons` maps the result to a button. 0 is an
// online friend who can be invited, 1 one who is playing and may be watched, 2 an online friend
// with the dimmed button, 3 and 4 the same pair for offline friends.
int cFriendListItem::inviteState(bool online, bool hidden, bool playing, bool mayInvite) {
    // online, hidden, playing, may invite -> state; -1 stands for "any".
    static const struct {
        int online, hidden, playing, mayInvite, state;
    } kTable[] = {
        {1, 1, -1, -1, 2}, {1, 0, 1, -1, 1}, {1, 0, 0, 1, 0}, {1, 0, 0, 0, 2},
        {0, 1, -1, -1, 4}, {0, 0, -1, 1, 3}, {0, 0, -1, 0, 4},
    };
    auto fits = [](int want, bool have) { return want < 0 || want == (have ? 1 : 0); };
    // The first fitting row wins. Online, not hidden, not playing and allowed to invite skips the
    // first two rows and gives 0; the same friend while playing stops at the second row with 1,
    // whatever the right to invite. The seven rows cover every combination, so a new row must keep
    // that or accept the 4 below.
    for (const auto& row : kTable)
        if (fits(row.online, online) && fits(row.hidden, hidden) && fits(row.playing, playing) &&
            fits(row.mayInvite, mayInvite))
            return row.state;
    return 4;
}

cFriendListItem* cFriendListItem::create(cFriendInfo* info, _FRIEND_TYPE kind) {
    return gfx::init_autorelease(new (std::nothrow) cFriendListItem(),
                                 [&](cFriendListItem* row) { return row->init(info, kind); });
}

bool cFriendListItem::init(cFriendInfo* info, _FRIEND_TYPE kind) {
    // The checks run in this order because the scene can be loaded only into an initialised layer.
    // A null friend ends it before anything is read.
    if (!info || !CCQ7UILayerEx::init() || !initWithMultiSceneOfFile(kFile, "gamefriend_list")) return false;
    setTouchEnabled(true);
    m_kind = kind;
    // Kind and uid must be set before `setBtn`, which uses the kind to choose the holder and
    // layout and the uid to find the heart record.
    m_uid = info->getUserUID();
    setCommandTarget(this, kind == FRIEND_TYPE_SNS ? &cFriendListItem::OnCommandFBFriendListItem
                                                   : &cFriendListItem::OnCommandBMFriendListItem);
    setInfo(info);
    setBtn(info);
    return true;
}

void cFriendListItem::setInfo(cFriendInfo* info) {
    // Starts hidden; `showClanAndLogin` turns it on again for a friend who is logged in.
    social::setVisible(this, "<_scene>bg1", false);
    if (gfx::Node* card = getControl("<_layer>card")) {
        if (cProfileScene* picture = cProfileScene::node()) {
            picture->initWithFriendInfo(info, nullptr, nullptr);
            picture->updateSize(card->getContentSize(), false);
            card->addChild(picture);
        }
    }
    std::string level = Text("mg2509");
    STRINGUTIL::replace(level, "##Level##", info->getLevel());
    social::setText(this, "<_text>lv", level);
    // This writes into the friend's record, not just into the row: an empty nickname is replaced
    // by the display name, and later readers of the same record see it too.
    if (info->getNickName().empty()) info->setNickName(info->getDisplayName());
    social::setText(this, "<_text>name", info->getNickName());
    if (CCQ7Font* score = getControlAsCCQ7Font("<_text>score")) {
        const XSCRIPT_DATA* script = getTextScript(getControlProperty("<_text>score"));
        // The wording around the score comes from the control's own text script. Without a script
        // the bare mark is used, so the formatted number stands alone.
        std::string text = script ? Text(script->text.c_str()) : std::string("##UserCurrentRankPoint##");
        STRINGUTIL::replace(text, "##UserCurrentRankPoint##", cUtil::NumToMoney(info->getScore(), 0, nullptr));
        score->setText(text.c_str());
    }
    if (gfx::Node* emblem = getControl("<_layer>emblem")) cUtil::addRankEmblem(emblem, info->getScore(), info->getRank());
    showClanAndLogin(this, info);
    if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl("<btn>friend_list"))) button->setSelectScale(1.01f);
    if (gfx::Node* flag = getControl("<_layer>Flag"))
        cUtil::SetNationFlag(flag, info->getNationCode().c_str(), info->getNationPlayer(), false);
}

// Static and given the row as a layer, so that other layers with the same control names can use
// it.
void cFriendListItem::showClanAndLogin(CCQ7UILayer* row, cFriendInfo* info) {
    if (gfx::Node* clan = row->getControl("<_layer>clan_emblem")) {
        stFAMILY_EMBLEM_LIST_DATA emblem{};
        // The two emblem types are copied byte by byte, limited to the smaller size so that
        // neither is overrun; bytes that the source does not supply stay zero from the
        // initialisation.
        std::memcpy(&emblem, &info->getEmblemInfo(), std::min(sizeof emblem, sizeof(stEMBLEM_INFO)));
        cUtil::addClanEmblem(clan, static_cast<int>(info->getFamID()), emblem);
    }
    // Both time lines are hidden first, so a branch that shows nothing does not leave an old text
    // standing.
    social::setVisible(row, "<_text>time_on", false);
    social::setVisible(row, "<_text>time", false);
    // Computer players have no meaningful login time, so they show a random comment from the data
    // tables in the place of the online line.
    if (cUtil::getIsAIPlayer(info->getUserUID())) {
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        const auto comments = tables ? tables->getMapNpcMents() : std::map<int, _NPC_MentString>();
        if (!comments.empty()) {
            // A draw of its own: the shared generator of the rules is neither reseeded nor advanced.
            auto pick = comments.begin();
            // The upper bound is the size minus 1, so with 5 comments the step is at most 4 and
            // the iterator stays before the end. The map must not be empty here, which the check
            // above ensures.
            std::advance(pick, RANDOM_VALUE::generate(0, static_cast<int64_t>(comments.size()) - 1));
            const _NPC_MentString& comment = pick->second;
            // The key is a fixed-size array, so its length is bounded in case it fills the array
            // without a terminator.
            const std::string key(comment.SendHeartMent, strnlen(comment.SendHeartMent, sizeof comment.SendHeartMent));
            social::setText(row, "<_text>time_on", Text(key.c_str()));
            social::setVisible(row, "<_text>time_on", true);
        }
    } else if (RegionEnabled(kRegionLoginLine)) {
        if (info->getIsLogin()) {
            social::setText(row, "<_text>time_on", Text("mg2206"));
            social::setVisible(row, "<_text>time_on", true);
            social::setVisible(row, "<_scene>bg1", true);
        } else {
            // Three cases follow. A time of 0 or less means that no login is known, a past time is
            // shown as how long ago it was, and a time equal to or ahead of the server clock shows
            // nothing.
            const int64_t last = info->getLastLoginUpdateTime();
            if (last <= 0) {
                social::setText(row, "<_text>time", "No data");
                social::setVisible(row, "<_text>time", true);
            } else if (SecondsSince(last, ServerTimeNow()) > 0) {
                social::setText(row, "<_text>time", cFriendBaseScene::getLateTime(static_cast<long>(SecondsSince(last, ServerTimeNow()))));
                social::setVisible(row, "<_text>time", true);
            }
        }
    }
}

CCQ7UILayer* cFriendListItem::getButtonLayer() const {
    // The holder's name depends on the kind, and `setBtn` must make the same choice, or the
    // buttons it adds would not be found here. Null when the holder or the layer is absent.
    gfx::Node* holder = getControl(m_kind == FRIEND_TYPE_SNS ? "<_layer>btn_FBrecicve" : "<_layer>btn_recicve");
    return holder ? dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(kButtonTag)) : nullptr;
}

// The server time at which the next heart may be sent. 0 stands for no record of a sent heart, and
// since 0 is below any server time, callers can compare with the clock without a special case.
int64_t cFriendListItem::heartLimit() const {
    cSendSocialPointInfo* sent = SentHeart(m_uid);
    return sent ? static_cast<int64_t>(sent->GetInfo()->limitDatetime) : 0;
}

// Exactly one of the pair is shown, the active or the disabled heart, so both are always written
// together.
void cFriendListItem::setHeartButtons(bool allowed) {
    CCQ7UILayer* buttons = getButtonLayer();
    social::setVisible(buttons, "<btn>recicve", allowed);
    social::setVisible(buttons, "<btn>recicve_d", !allowed);
}

// Reads the friend from the global list of the row's kind at the moment of the call. A friend who
// is no longer listed yields the default state.
cFriendListItem::LiveState cFriendListItem::liveState() const {
    LiveState state;
    cGlobal* global = Global();
    FRIEND_OBSERVE_GAME_INFO observe{};
    if (m_kind == FRIEND_TYPE_SNS) {
        cFriendInfo* live = global->GetFriendInfo(m_uid);
        if (!live) return state;
        state.online = live->getIsLogin();
        state.hidden = live->getHideLoginInfo();
        observe = live->getObserveInfo();
    } else {
        cBookMarkFriendInfo* live = global->getBookMarkFriendInfo(m_uid);
        if (!live) return state;
        state.online = live->getIsOnLine();
        state.hidden = live->getHideLoginInfo();
        observe = live->getObserveInfo();
    }
    // A unique key above 0 marks a game in progress that can be observed.
    state.playing = observe.i64UniqueKey > 0;
    // A game takes up to 4 observers: with 3 watching the friend can still be observed, with 4 the
    // row switches to the "observe_off" button.
    state.observable = observe.iCurrentObserveNum < 4;
    return state;
}

void cFriendListItem::showInviteButtons(const LiveState& state) {
    // At most one of these six buttons ends up visible, since the state has one value and the
    // observe pair splits on `observable`.
    const int t = inviteState(state.online, state.hidden, state.playing, cUtil::isCanFriendInvite(kInviteLevelOption, false));
    CCQ7UILayer* buttons = getButtonLayer();
    social::setVisible(buttons, "<btn>observe", t == 1 && state.observable);
    social::setVisible(buttons, "<btn>observe_off", t == 1 && !state.observable);
    social::setVisible(buttons, "<btn>invite_online", t == 0);
    social::setVisible(buttons, "<btn>invite_offline", t == 3);
    social::setVisible(buttons, "<btn>invite_online_hide", t == 2);
    social::setVisible(buttons, "<btn>invite_offline_hide", t == 4);
}

void cFriendListItem::setBtn(cFriendInfo* info) {
    gfx::Node* holder = getControl(m_kind == FRIEND_TYPE_SNS ? "<_layer>btn_FBrecicve" : "<_layer>btn_recicve");
    if (!holder) return;
    // Makes `setBtn` repeatable: the old button layer goes first, so a second call replaces the
    // buttons and does not stack another set under the same tag.
    holder->removeChildByTag(kButtonTag, true);
    CCQ7UILayerEx* buttons = CCQ7UILayerEx::simpleUI(kFile, m_kind == FRIEND_TYPE_SNS ? "btn_facebook" : "btn_friend");
    if (!buttons) return;
    buttons->setCommandTarget(this, m_kind == FRIEND_TYPE_SNS ? &cFriendListItem::OnCommandFBFriendListItem
                                                              : &cFriendListItem::OnCommandBMFriendListItem);
    // The uid itself is stored in the user data pointer, so a handler given the button can read
    // the friend from it. It is a number, not an address, and must not be dereferenced.
    for (const char* name : {"<btn>recicve", "<btn>recicve_d", "<btn>observe", "<btn>observe_off", "<btn>invite_online",
                             "<btn>invite_offline", "<btn>invite_online_hide", "<btn>invite_offline_hide", "<btn>delete"})
        if (gfx::Node* button = buttons->getControl(name)) button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(m_uid)));
    holder->addChild(buttons, 0, kButtonTag);

    // The first look comes from the given record; the later ones in `updateBtn` come from the
    // global lists. A friend without a sent heart has limit 0 and passes, and either kind of block
    // then takes the permission away.
    bool allowed = heartLimit() <= ServerTimeNow();
    if (info->getSPBlocked() || info->getMessageBlocked() == 1) allowed = false;
    setHeartButtons(allowed);
    LiveState state;
    state.online = info->getIsLogin();
    state.hidden = info->getHideLoginInfo();
    state.playing = info->getObserveInfo().i64UniqueKey > 0;
    state.observable = info->getObserveInfo().iCurrentObserveNum < 4;
    showInviteButtons(state);
    // A computer player cannot be removed from the list, so its delete button is greyed and
    // disabled.
    if (cUtil::getIsAIPlayer(m_uid)) {
        if (auto* remove = dynamic_cast<CCQ7MenuItemSpriteEx*>(buttons->getControl("<btn>delete"))) {
            remove->setColor(gfx::Color3B(128, 128, 128));
            remove->setEnabled(false);
        }
    }
}

// The scene's periodic refresh of a row. Returns whether a heart can be sent now and, while one is
// still waiting, hands back the server time at which the wait ends. A friend without a valid uid
// returns early and leaves the caller's value untouched.
bool cFriendListItem::updateBtn(int64_t& nextHeartTime) {
    if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(getControl("<btn>friend_list"))) button->setSelectScale(1.01f);
    if (m_uid <= 0) return false;
    bool allowed = true;
    nextHeartTime = 0;
    if (cSendSocialPointInfo* sent = SentHeart(m_uid)) {
        const int64_t limit = sent->GetInfo()->limitDatetime;
        // With a limit of 1000 and a clock of 940 the heart stays disabled and 1000 is handed
        // back. Once the clock reaches 1000 the record has run out and is dropped from the
        // mailbox.
        if (limit > ServerTimeNow()) {
            allowed = false;
            nextHeartTime = limit;
        } else {
            cSingleton<cMailBox>::sharedClass()->RemoveSendSocialPointInfo(sent->GetInfo()->uid);
        }
    } else {
        cGlobal* global = Global();
        if (m_kind == FRIEND_TYPE_SNS) {
            if (cFriendInfo* live = global->GetFriendInfo(m_uid)) allowed = !live->getSPBlocked();
        } else if (cBookMarkFriendInfo* live = global->getBookMarkFriendInfo(m_uid)) {
            allowed = !live->getSPBlocked();
        }
    }
    setHeartButtons(allowed);
    showInviteButtons(liveState());
    return allowed;
}

// Returns whether the command belonged to an invite button, not whether an invitation was made.
// Callers stop on true, so a refused invitation must also return true or it would fall through to
// the other commands.
bool cFriendListItem::inviteCommand(const char* name, int inviteType) {
    const bool shown = strcasecmp(name, "<btn>invite_online") == 0 || strcasecmp(name, "<btn>invite_offline") == 0;
    const bool hiddenLook =
        strcasecmp(name, "<btn>invite_online_hide") == 0 || strcasecmp(name, "<btn>invite_offline_hide") == 0;
    if (!shown && !hiddenLook) return false;
    social::playSound(kSoundInvite);
    if (!cUtil::isCanFriendInvite(kInviteLevelOption, true)) return true;
    // The dimmed buttons stay pressable so that a tap can explain itself with a balloon at the
    // row.
    if (hiddenLook) {
        if (gfx::Node* anchor = getControl("<_layer>balloon"))
            cSimpleBalloon::showWithNodeCustom(anchor, Text("mg2784").c_str(), kHiddenBalloonTag, kFile, "balloon", 7, 0, nullptr);
        return true;
    }
    // Asked again at the tap, because the friend may have hidden the login state since the buttons
    // were last drawn.
    if (liveState().hidden) {
        cUtil::ShowNoticeMessage("s6391");
    } else {
        CInviteGameModeSelectPopup::createPopup(m_uid, inviteType);
    }
    return true;
}

// Only asks; the removal is done by the scene once the box is answered. The friend is looked up
// among the game friends for either kind of row, so without such a record no box opens.
void cFriendListItem::confirmRemove() {
    cBookMarkFriendInfo* bookmark = Global()->getBookMarkFriendInfo(m_uid);
    if (!bookmark) return;
    const BookMarkFriendInfo* record = bookmark->getInfo();
    std::string text = Text("s2924");
    STRINGUTIL::replace(text, "##OTHER_NICKNAME##",
                        std::string(record->friendNickName, strnlen(record->friendNickName, sizeof record->friendNickName)));
    cMessageBox* box = cMessageBox::ShowMessageBox(1, text.c_str(), "mg3826", nullptr, cMessageBox::CommandFunc());
    if (!box) return;
    // The box carries the uid, because the row may be gone by the time the player answers.
    box->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(m_uid)));
    // The handler captures the box and not the row, and finds the scene at the time of the answer,
    // so rebuilding the list while the box is open does no harm. The box is passed on as the
    // sender so that the scene can read the uid from it.
    box->setCommandTarget(box, [box](gfx::Node* sender, void* command) {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        auto* friends = scenes ? dynamic_cast<cFriendBaseScene*>(scenes->GetSceneBase(SCENE_FRIENDBASE)) : nullptr;
        if (friends) friends->OnCommandGetFriend(box, command);
        (void)sender;
    });
}

void cFriendListItem::OnCommandFBFriendListItem(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name, -1)) return;
    // A command can cause the list to be rebuilt and this row released; the reference keeps the
    // row alive until the handler returns.
    gfx::RefPtr<cFriendListItem> keep(this);
    if (inviteCommand(name, 0)) return;
    if (strcasecmp(name, "<btn>info") == 0) {
        cUtil::checkAskFriendInfo(m_uid, -1);
    } else if (strcasecmp(name, "<btn>delete") == 0) {
        confirmRemove();
    } else if (strcasecmp(name, "<btn>friend_list") == 0) {
        showBalloon();
    } else if (strcasecmp(name, "<btn>observe") == 0 || strcasecmp(name, "<btn>observe_off") == 0) {
        social::playSound(kSoundInvite);
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
            scenes->EnterObserveGame(m_uid, eOBSERVE_SEARCH_TYPE_FACEBOOK);
    } else if (strcasecmp(name, "<btn>recicve") == 0) {
        cFriendInfo* live = Global()->GetFriendInfo(m_uid);
        // The buttons are refreshed only at intervals, so the connection and the waiting time are
        // checked again here before the send box opens.
        if (live && live->getDBConnectID() > 0 && heartLimit() <= ServerTimeNow())
            cMessageBox::ShowPlokaSendMessageBox(1, m_uid, 0, std::string());
    }
    social::playSound(7);
}

void cFriendListItem::OnCommandBMFriendListItem(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name, -1)) return;
    gfx::RefPtr<cFriendListItem> keep(this);
    // Type 1 marks an invitation from the game friend list, where the social handler passes 0.
    if (inviteCommand(name, 1)) return;
    if (strcasecmp(name, "<btn>observe") == 0) {
        social::playSound(kSoundInvite);
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
            scenes->EnterObserveGame(m_uid, eOBSERVE_SEARCH_TYPE_BOOKMARK);
    } else if (strcasecmp(name, "<btn>friend_list") == 0) {
        showBalloon();
    } else if (strcasecmp(name, "<btn>info") == 0) {
        cUtil::checkAskFriendInfo(m_uid, -1);
    } else if (strcasecmp(name, "<btn>recicve") == 0) {
        cBookMarkFriendInfo* live = Global()->getBookMarkFriendInfo(m_uid);
        if (live && live->getInfo()->connectNO > 0 && heartLimit() <= ServerTimeNow())
            cMessageBox::ShowPlokaSendMessageBox(1, live->getInfo()->friendUserUID, 0, std::string());
    } else if (strcasecmp(name, "<btn>delete") == 0) {
        confirmRemove();
    }
    social::playSound(7);
}

void cFriendListItem::showBalloon() {
    cGlobal* global = Global();
    int64_t clanId = 0;
    if (m_kind == FRIEND_TYPE_SNS) {
        if (cFriendInfo* live = global->GetFriendInfo(m_uid)) clanId = live->getFamID();
    } else if (cBookMarkFriendInfo* live = global->getBookMarkFriendInfo(m_uid)) {
        clanId = live->getFamID();
    }
    cClanManager* clan = cSingleton<cClanManager>::getInstance();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    auto* friends = scenes ? dynamic_cast<cFriendBaseScene*>(scenes->GetSceneBase(SCENE_FRIENDBASE)) : nullptr;
    // The menu offers clan actions, so it opens only if one could apply: the player may invite to
    // the clan, or the friend has a clan to look at. With no invite right and clan id 0 the tap
    // goes straight to the friend's information.
    if (friends && ((clan && clan->checkPermit(kPermitInvite)) || clanId > 0)) {
        friends->showBalloon(this, m_uid);
    } else {
        cUtil::checkAskFriendInfo(m_uid, -1);
    }
}

void cFriendListItem::onCommandBalloon(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    gfx::RefPtr<cFriendListItem> keep(this);
    cGlobal* global = Global();
    int64_t clanId = 0;
    int connect = 0;
    // The clan id and connection number are read afresh when the menu is used; a friend who has
    // left the list leaves both at 0.
    if (m_kind == FRIEND_TYPE_SNS) {
        if (cFriendInfo* live = global->GetFriendInfo(m_uid)) {
            clanId = live->getFamID();
            connect = live->getDBConnectID();
        }
    } else if (cBookMarkFriendInfo* live = global->getBookMarkFriendInfo(m_uid)) {
        clanId = live->getFamID();
        connect = live->getInfo()->connectNO;
    }
    cNet* net = cSingleton<cNet>::getInstance();
    if (strcasecmp(name, "<btn>01") == 0) {
        cUtil::checkAskFriendInfo(m_uid, -1);
    } else if (strcasecmp(name, "<btn>02") == 0) {
        if (net) net->SendCS_FAM_INFO(clanId, 1);
    } else if (strcasecmp(name, "<btn>03") == 0) {
        if (net && net->SendCS_FAMILY_INVITE_OFFER(connect, m_uid))
            cSingleton<cClanManager>::sharedClass()->AddFamilySendInviteUser(m_uid);
    }
    // Reached after every command that passed the checks at the top, so the menu closes even when
    // the chosen action sent nothing.
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr) layer->removeChildByTag(kBalloonTag, true);
}
