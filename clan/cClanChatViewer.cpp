// @file The clan chat viewer and its rows.
#include "clan/cClanChatViewer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "clan/ClanHomeSupport.h"
#include "clan/ClanScreenSupport.h"
#include "clan/cClanChatInputController.h"
#include "clan/cClanChatOptionWidget.h"
#include "clan/cClanDonateStateUi.h"
#include "clan/cClanHomeScene.h"
#include "core/ServerClock.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/cInventory.h"
#include "data/cDataFileManager.h"
#include "data/ClientItemRecords.h"
#include "rules/TarnelItemRecords.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "lobby/cGNBManager.h"
#include "net/cNet.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_clan.h"
#include "social/cFriendBaseScene.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "data/cCardTarnelItem.h"
#include "data/cSkillItem.h"
#include "host/engine/Clock.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cLayout.h"
#include "ui/cProfileScene.h"
#include "items/cCardInfoScene.h"
#include "items/cLuckyItemInfoScene.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

namespace {

using namespace clanui;
using namespace clanhome;

constexpr char kRoomFile[] = "spr/clan_room.q7spr";
constexpr char kEmoticonFile[] = "spr/pop_emoticon_base.q7spr";
// One key serves init, open, close and the destructor, so a single unschedule stops the time
// refresh whichever of them started it.
constexpr char kTimeKey[] = "clanChatTime";
constexpr int kDonateMessage = 15132;
constexpr int kTagLuckyItemSlot = 619;
constexpr int kTagCardSlot = 597;
// Indexed by the filter mode. changeFilterState forces the mode into 0 to 2 before it indexes, and
// changeNextFilterState wraps with % 3, so a change of size must reach both.
const char* const kFilterKeys[3] = {"mg11212", "mg11213", "mg11214"};

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }
void UpdateBadges() {
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
}

/// The grade name of a member ("" when he is not one).
std::string GradeName(int64_t uid) {
    cFamilyMemberInfo* member = Clans()->getMember(uid);
    return member ? Text(cClanManager::getStringMemberGrade(member->getInfo()->MemberGrade)) : std::string();
}

/// The item's grade: a card's or an accessory's.
int ItemGrade(const stFAMILY_CHAT_LIST_DATA& entry) {
    return entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER ? cUtil::GetCardGradeBy(entry.ItemIndex)
                                                               : cUtil::GetSkillGradeBy(entry.ItemIndex);
}

/// Why the player cannot donate to the card: the first rule that fails.
const char* DonateRefusalKey(const stFAMILY_CHAT_LIST_DATA& entry) {
    // The two rules that depend on the entry alone come first, so they give their answer even when
    // the inventory or the item tables are not there.
    if (entry.isMine) return "mg12062";
    if (entry.ReceiveCount >= entry.RequestCount) return "mg12066";
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    if (!inventory || !items) return "mg12065";
    int owned = 0;
    if (entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        // The catalogue row is looked up first, and without it the card counts as not found. A
        // card that is found with a count of 0 goes on to "mg12064" instead.
        const cCardTarnelItem* card =
            inventory->GetItemInfo(entry.ItemIndex) ? inventory->GetCardItemForItemUID(entry.ItemIndex) : nullptr;
        if (!card) return "mg12065";
        owned = card->getHaveCount();
    } else {
        const cSkillItem* accessory = inventory->GetSkillItemForSkillUID(entry.ItemIndex);
        if (!accessory || !accessory->getSkillInfo()) return "mg12065";
        owned = accessory->getHaveCount();
    }
    if (owned <= 0) return "mg12064";
    const stFAMILY_DONATE_ONETIME_ITEM* row = items->GetFamilyDonateOnetimeItem(entry.ItemType, ItemGrade(entry));
    if (!row) return "mg12066";
    cClanManager* clans = Clans();
    // Runs before the day's points are read, so the comparison below works on the state this call
    // leaves behind.
    clans->updateDonateDayPointEndDT();
    // Reaching the limit exactly is allowed. With 90 points, a gift of 10 and a limit of 100 the
    // sum is 100 and passes; with 95 points it is 105 and the limit message is returned.
    if (SaturatingAdd(clans->getDonateDayPoint(), int64_t{row->DonatePoint}) > clans->getDonateMaxDayPoint())
        return "mg12063";
    // Reached when no rule above fails, for example when the card's button state is older than the
    // data. It gives the same text as a full request.
    return "mg12066";
}

}  // namespace

// --- rows ---

cClanChatItem* cClanChatItem::createWithData(const stFAMILY_CHAT_LIST_DATA& entry) {
    return gfx::init_autorelease(new cClanChatItem(), [&](cClanChatItem* made) { return made->initWithData(entry); });
}

// Text and emoticons have one scene for the player's own lines and one for other people's.
// Requests share a scene, and updateSupportCard picks the side inside it. The empty name for an
// unknown type makes initWithData fail.
const char* cClanChatItem::sceneFor(const stFAMILY_CHAT_LIST_DATA& entry) {
    switch (entry.displayType) {
        case FAM_CHAT_DISPLAY_TEXT: return entry.isMine ? "chat_me" : "chat_other";
        case FAM_CHAT_DISPLAY_EMOTICON: return entry.isMine ? "chat_me_emo" : "chat_other_emo";
        case FAM_CHAT_DISPLAY_REQUEST_ACCESSORY: return "chat_request_item";
        case FAM_CHAT_DISPLAY_REQUEST_CARD: return "chat_request_Card";
        case FAM_CHAT_DISPLAY_SYSTEM: return "system_message";
        default: return "";
    }
}

bool cClanChatItem::initWithData(const stFAMILY_CHAT_LIST_DATA& entry) {
    // A call that arrives while the scene is loading goes to the base init, so the build cannot
    // start itself a second time.
    if (m_building) return CCQ7UILayerEx::init();
    m_scene = sceneFor(entry);
    if (m_scene.empty()) return false;
    // The row keeps its own copy, so later changes to the manager's list do not reach it until
    // updateSupportCard is given a new entry. It is set before the build steps because
    // addSenderPicture, updateTime and updateSupportCard read it.
    m_entry = entry;
    // A request card needs its catalogue row before anything is built.
    if (entry.displayType == FAM_CHAT_DISPLAY_REQUEST_CARD) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        cInventory* inventory = global ? global->getInventory() : nullptr;
        if (!inventory || !inventory->GetItemInfo(entry.ItemIndex)) return false;
    }
    // The flag covers just the load and is cleared before the result is tested, so a failed load
    // does not leave it set.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kRoomFile, m_scene.c_str());
    m_building = false;
    if (!built) return false;
    const std::string text = entry.text;
    if (!entry.isMine && (entry.displayType == FAM_CHAT_DISPLAY_TEXT || entry.displayType == FAM_CHAT_DISPLAY_EMOTICON))
        addSenderPicture();
    switch (entry.displayType) {
        case FAM_CHAT_DISPLAY_TEXT:
            SetText(this, "<text>rate", GradeName(entry.senderUID));
            // A sender who is no longer a member keeps his name on the line, but the grade is
            // hidden.
            SetVisible(this, "<text>rate", Clans()->getMember(entry.senderUID) != nullptr);
            SetText(this, "<text>body", text);
            SetText(this, "<text>title", entry.senderName);
            updateTime();
            break;
        case FAM_CHAT_DISPLAY_EMOTICON: {
            char scene[32];
            // The number picks the scene: 7 gives "emoticon_0_7". The prefix has 11 characters and
            // an int needs at most 11 more, so 32 bytes are enough.
            std::snprintf(scene, sizeof scene, "emoticon_0_%d", EmoticonNumber(text));
            if (gfx::Node* place = getControl("<_layer>emoticon")) {
                if (CCQ7AnimationUILayerEx* emoticon = CCQ7AnimationUILayerEx::createGameUI(kEmoticonFile, scene)) {
                    const gfx::Size size = place->getContentSize();
                    emoticon->setPosition(gfx::Vec2(size.width / 2.0f, size.height / 2.0f));
                    place->addChild(emoticon);
                }
            }
            // The emoticon scenes show the sender's name in "<text>body", whereas the text scenes
            // put it in "<text>title" and use the body for the message.
            SetText(this, "<text>body", entry.senderName);
            updateTime();
            break;
        }
        case FAM_CHAT_DISPLAY_REQUEST_ACCESSORY:
        case FAM_CHAT_DISPLAY_REQUEST_CARD:
            setCommandTarget(this, &cClanChatItem::onCommandSupportCard);
            // A request that cannot be filled in makes the whole row fail, so no half-built card
            // enters the list.
            if (!updateSupportCard()) return false;
            break;
        case FAM_CHAT_DISPLAY_SYSTEM: {
            const int kind = entry.ChatKind;
            // The three kinds for leaving or being removed use the second text control. Every
            // other system line uses the first, including the welcome lines, which carry the join
            // kind.
            const bool second = kind == FAM_CHAT_NOTICE_LEAVE || kind == FAM_CHAT_NOTICE_KICK ||
                                kind == FAM_CHAT_NOTICE_MEMBER_LEAVE;
            SetText(this, second ? "<text>system2" : "<text>system1", text);
            break;
        }
        default: break;
    }
    return true;
}

void cClanChatItem::updateThumbnail(cCardTarnelItem* card, cSkillItem* accessory) {
    gfx::Node* thumb = getControl("<layer>thumb");
    if (!thumb) return;
    // This runs again at each refresh of the card, so the old picture has to go first or the
    // pictures would pile up. If no new one can be built, the place stays empty.
    thumb->removeAllChildren();
    gfx::Node* picture = nullptr;
    if (m_entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        cInventory* inventory = global ? global->getInventory() : nullptr;
        const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(m_entry.ItemIndex) : nullptr;
        cCardInfoScene* view = row ? cCardInfoScene::node() : nullptr;
        // The level shows only for an owned card.
        if (view && view->InitCardInfo(row, card ? card->GetHaveItem() : nullptr, nullptr, nullptr)) {
            view->setTag(kTagCardSlot);
            picture = view;
        }
    } else if (cLuckyItemInfoScene* slot = cLuckyItemInfoScene::node()) {
        // An owned accessory is drawn from the player's own item, any other from its item index
        // alone.
        const bool built = accessory ? slot->InitLuckyItemInfo(accessory, nullptr, nullptr, 0, false)
                                     : slot->InitLuckyItemInfo(m_entry.ItemIndex, nullptr, nullptr, 0, false);
        if (built) {
            slot->SetCollection();
            slot->setTag(kTagLuckyItemSlot);
            picture = slot;
        }
    }
    if (!picture) return;
    const gfx::Size place = thumb->getContentSize();
    const gfx::Size size = picture->getContentSize();
    // The smaller ratio fits the whole picture into the place without distorting it. A place of
    // 100 x 120 and a picture of 200 x 160 give 0.5 and 0.75, so 0.5 is used. The test avoids a
    // division by zero.
    if (size.width > 0 && size.height > 0)
        picture->setScale(std::min(place.width / size.width, place.height / size.height));
    picture->setPosition(gfx::Vec2(place.width / 2.0f, place.height / 2.0f));
    thumb->addChild(picture);
}

void cClanChatItem::addSenderPicture() {
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(kRoomFile, "chat_other_layer");
    if (!layer) return;
    // The layer is attached before the picture is made, so it stays on the row even when the
    // thumbnail place or the profile view is missing.
    addChild(layer, 1);
    gfx::Node* place = layer->getControl("<layer>thumbnail");
    cProfileScene* picture = place ? cProfileScene::node() : nullptr;
    if (!picture) return;
    // A member's own picture or card; anyone else a default card.
    if (cFamilyMemberInfo* member = Clans()->getMember(m_entry.senderUID))
        picture->initWithFamilyMemberInfo(member->getInfo(), nullptr, nullptr);
    else
        picture->initWithItemInfo(-1, 0, nullptr, nullptr);
    picture->updateSize(place->getContentSize(), true);
    place->addChild(picture);
}

void cClanChatItem::updateTime() {
    // chatDT is in milliseconds and is cut to whole seconds: 90500 becomes 90. A line dated ahead
    // of the server clock is shown with age 0; this can happen to the welcome lines, which take
    // the device's clock.
    const int64_t age = SecondsSince(m_entry.chatDT / 1000, ServerTimeNow());
    SetText(this, "<text>time", cFriendBaseScene::getLateTime(static_cast<long>(std::max<int64_t>(0, age))));
}

// Fills the whole card from m_entry and the player's inventory, both for a new row and for a
// refresh. The false returns come before any control is touched, so a failed refresh leaves the
// card as it was.
bool cClanChatItem::updateSupportCard() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    if (!inventory) return false;
    std::string itemName;
    if (m_entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        const _ITEM_INFO* row = inventory->GetItemInfo(m_entry.ItemIndex);
        if (!row) return false;
        itemName = Text(Name(row->nameKey, sizeof row->nameKey).c_str());
    } else {
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        stLUCKY_ITEM_CLIENT_INFO info{};
        // An accessory without a table row gets an empty name and the card is still built, whereas
        // a character card without its row stops the update.
        if (tables && tables->GetLuckyItemClientInfo(m_entry.ItemIndex, &info))
            itemName = Text(Name(info.name, sizeof info.name).c_str());
    }
    const bool mine = m_entry.isMine;
    SetVisible(this, "<scene>bg_me", mine);
    SetVisible(this, "<scene>bg_other", !mine);
    CCQ7Font* line = getControlAsCCQ7Font(mine ? "<_text>txt1" : "<_text>txt2");
    if (line) {
        // The first call reads the text with its ##...## marks from the control and keeps it in
        // m_text. setText then overwrites the control, so later refreshes must start from m_text
        // or they would find no marks to replace.
        std::string text = m_text.empty() ? std::string(line->getText().c_str()) : m_text;
        m_text = text;
        STRINGUTIL::replace(text, "##USERNAME##", m_entry.senderName);
        STRINGUTIL::replace(text, "##REQUESTNAME##", itemName);
        line->setText(text.c_str());
    }
    const char* rank = mine ? "<_text>rank" : "<_text>rank2";
    SetText(this, rank, GradeName(m_entry.senderUID));
    SetVisible(this, rank, Clans()->getMember(m_entry.senderUID) != nullptr);
    // The gauge: received of requested, from the count shown before when it animates.
    std::string gauge = Text("mgi12012");
    STRINGUTIL::replace(gauge, "##CARDSTACKNUM##", std::to_string(m_entry.ReceiveCount));
    STRINGUTIL::replace(gauge, "##UPGRADENUM##", std::to_string(m_entry.RequestCount));
    // At least 1, so a request count of 0 cannot cause a division by zero.
    const float request = static_cast<float>(std::max(m_entry.RequestCount, 1));
    const float to = static_cast<float>(m_entry.ReceiveCount) / request;
    // When animated, the gauge runs from the last count shown. If 3 of 10 was shown and 5 have now
    // arrived, it goes from 0.3 to 0.5. Otherwise both ends are equal and it does not move.
    const float from = m_animateGauge ? static_cast<float>(m_shownReceiveCount) / request : to;
    if (gfx::Node* bar = getControl("<_layer>gauge"))
        cUtil::SetTokenGuage(bar, "spr/gauge01.q7spr", "Card_gauge_s", getControlAsCCQ7Font("<text>gauge_number"), from,
                             to, gauge.c_str(), true, m_animateGauge, kTimingValue, false);
    else
        SetText(this, "<text>gauge_number", gauge);
    // Stored after the gauge is set, because the next animated update takes its starting point
    // from here.
    m_shownReceiveCount = m_entry.ReceiveCount;
    // Exactly one of the two buttons is visible. The "_d" one still takes presses:
    // onCommandSupportCard answers them with the reason from DonateRefusalKey.
    const bool donate = Clans()->isDonateAvailable(m_entry);
    SetVisible(this, "<btn>donate", donate);
    SetVisible(this, "<btn>donate_d", !donate);
    // What the player owns of the item and what its next level needs.
    int owned = 0, needed = 0;
    bool atMax = false;
    cCardTarnelItem* card = nullptr;
    cSkillItem* accessory = nullptr;
    if (m_entry.ItemType == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        // At most one of card and accessory gets set, depending on the item type. If the player
        // has neither, both stay null and the counts stay 0, and updateThumbnail then draws the
        // item from its tables.
        if ((card = inventory->GetCardItemForItemUID(m_entry.ItemIndex))) {
            owned = card->getHaveCount();
            needed = card->getNextLevelCount();
            atMax = card->isMaxLevelCard();
        }
    } else if ((accessory = inventory->GetSkillItemForSkillUID(m_entry.ItemIndex))) {
        owned = accessory->getHaveCount();
        needed = accessory->getNextLevelCount();
        atMax = accessory->isMaxEnchant();
    }
    updateThumbnail(card, accessory);
    std::string have = atMax ? Text("mg4547") : Text("mgi11118");
    STRINGUTIL::replace(have, "##ITEMOWNED##", std::to_string(std::max(owned, 0)));
    STRINGUTIL::replace(have, "##LEVELUPCNT##", std::to_string(needed));
    SetText(this, mine ? "<_text>have_num" : "<_text>have_num2", have);
    // This overlay lies on the picture while the player owns none of the item.
    SetVisible(this, "<scene>thumb_d", owned <= 0);
    return true;
}

void cClanChatItem::updateSupportCard(const stFAMILY_CHAT_LIST_DATA& entry) {
    // Replaces the data but keeps m_text and m_shownReceiveCount, so the text marks are still
    // available and the gauge can start from the count shown before.
    m_entry = entry;
    updateSupportCard();
}

void cClanChatItem::showSupportReward(const FAMILY_ITEM_SUPPORT_INFO&) {
    gfx::Node* button = getControl("<btn>donate");
    if (!button) return;
    const int grade = ItemGrade(m_entry);
    if (grade < 1) return;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    const stFAMILY_DONATE_ONETIME_ITEM* row = items ? items->GetFamilyDonateOnetimeItem(m_entry.ItemType, grade) : nullptr;
    if (!row) return;
    int effect = -1;
    // A reward type outside these three returns without an effect, so the -1 above never reaches
    // the cast below.
    switch (row->RewardType) {
        case 2: effect = MailboxEffectReceiveDia; break;
        case 5: effect = MailboxEffectReceiveGold; break;
        case 15: effect = MailboxEffectReceiveCardMileage; break;
        default: return;
    }
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    // One point is the button's origin in world space, the other is half the window's width and
    // nine tenths of its height: (640, 648) in a window of 1280 x 720.
    cMailboxReceiveEffect::show(0, static_cast<eMailboxEffectType>(effect), button->convertToWorldSpace(gfx::Vec2()),
                                gfx::Vec2(window.width * 0.5f, window.height * 0.9f), this, row->RewardValue);
}

// The balloon hangs in the scene's popup layer, not under the row, so it would stay on screen
// after its row is gone. All rows share one tag, so this also removes a balloon opened from
// another row.
void cClanChatItem::removeDonatePointBalloon() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cUiPopupLayer* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr)
        popups->removeChildByTag(tagClanDonatePointWidget, true);
}

void cClanChatItem::onCommandSupportCard(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, kCommandDelay)) return;
    const std::string cmd = name;
    cClanManager* clans = Clans();
    if (cmd == "<btn>info") {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        cUiPopupLayer* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        // The new balloon is made before the old one is removed, so a failure here leaves the old
        // one standing. The shared tag keeps it to one balloon at a time.
        cClanDonatePointWidget* balloon = popups ? cClanDonatePointWidget::create() : nullptr;
        if (!balloon) return;
        popups->removeChildByTag(tagClanDonatePointWidget, true);
        if (gfx::Node* place = getControl("<layer>item_balloon"))
            balloon->setPosition(place->convertToWorldSpace(gfx::Vec2()));
        popups->addChild(balloon, 0, tagClanDonatePointWidget);
    } else if (cmd == "<btn>donate") {
        cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
        // The check comes before the record in the next line; the other way round a press could be
        // stopped by its own entry. A repeated press ends here, before the indicator and the
        // request.
        if (navigation->isPacket_SendedinSec(kDonateMessage)) return;
        navigation->updateSendPacket(kDonateMessage);
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->BuildIndicator(true);
        if (cNet* net = cSingleton<cNet>::getInstance())
            net->SendCS_ASK_FAM_ITEM_SUPPORT_DONATE(clans->getFamID(), m_entry.SupportID, m_entry.ItemType,
                                                    m_entry.ItemIndex, 1);
    } else if (cmd == "<btn>donate_d") {
        cFamilyMessageBox::showNotice(DonateRefusalKey(m_entry));
    }
}

// --- viewer ---

cClanChatViewer* cClanChatViewer::create(bool openNow) {
    return gfx::init_autorelease(new cClanChatViewer(), [&](cClanChatViewer* made) { return made->init(openNow); });
}

// The scheduled function captures this, so it must not outlive the viewer.
cClanChatViewer::~cClanChatViewer() { unschedule(kTimeKey); }

// While init(bool) loads the scene, a call to init() has to end in the base class. Without the
// flag it would start init(false) again and load without end. At any other time it builds a closed
// viewer.
bool cClanChatViewer::init() { return m_building ? CCQ7UILayerEx::init() : init(false); }

bool cClanChatViewer::init(bool openNow) {
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kRoomFile, "chat_log1");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cClanChatViewer::onCommandChat);
    if (gfx::Node* place = getControl("<layer>openbtn")) {
        if ((m_openButton = CCQ7UILayerEx::simpleUI(kRoomFile, "chat_open_btn"))) {
            SetVisible(m_openButton, "<scene>bg", false);
            // The open button is a layer of its own but reports to the same handler as the panel,
            // which is why onCommandChat deals with both opening and closing.
            m_openButton->setCommandTarget(this, &cClanChatViewer::onCommandChat);
            place->addChild(m_openButton);
        }
    }
    cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Center);
    if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<_scroll>chat_log")) scroll->setDelegate(this);
    cOption* option = Options();
    m_filterMode = option ? option->getClanHomeChatFilterMode() : 0;
    // Goes through the setter so that a stored mode out of range is corrected, and the corrected
    // mode is saved back at once.
    changeFilterState(m_filterMode);
    updateViewerChatState();
    updateUnreadMessage();
    updateTriggerBadgeState(false);
    schedule([this](float dt) { updateChatTime(dt); }, kTimeRefresh, kTimeKey);
    // Comes last because open needs the controls, the open button and the filter state set up
    // above.
    if (openNow) open(false);
    return true;
}

void cClanChatViewer::slide(bool in, bool animated) {
    gfx::Node* panel = getControl("<layer>bg");
    gfx::Node* bg = getControl("<scene>bg");
    const float width = panel ? panel->getContentSize().width : 0.0f;
    // The move is relative, so opening and closing must alternate. With a panel 600 wide, opening
    // shifts by -600 and closing by +600, which returns it to its place. Two openings in a row
    // would end at -1200; the m_isOpen tests in open and close prevent that.
    const gfx::Vec2 by(in ? -width : width, 0.0f);
    for (gfx::Node* node : {bg, panel}) {
        if (!node) continue;
        if (!animated) {
            node->setPosition(node->getPosition() + by);
            continue;
        }
        // Move and fade run together. The cast gives both branches of the choice a common pointer
        // type, as FadeIn and FadeOut are different classes.
        node->runAction(gfx::Spawn::create(gfx::EaseIn::create(gfx::MoveBy::create(kSlide, by), 2.0f),
                                           in ? static_cast<gfx::FiniteTimeAction*>(gfx::FadeIn::create(kSlide))
                                              : gfx::FadeOut::create(kSlide),
                                           nullptr));
    }
    if (animated) {
        // Blocks open and close until the delayed call below resets it. Without animation no call
        // is scheduled, so open and close call onAnimationFinished themselves.
        m_isAnimating = true;
        runAction(gfx::Sequence::create(gfx::DelayTime::create(kSlide),
                                        gfx::CallFunc::create([this]() { onAnimationFinished(); }), nullptr));
    }
}

void cClanChatViewer::open(bool animated) {
    if (m_isAnimating || m_isOpen) return;
    // The panel is made visible before it slides in. close does not do the reverse here: it leaves
    // hiding to onAnimationFinished, so that the panel can be seen sliding out.
    updateTriggerState(true);
    m_isOpen = true;
    slide(true, animated);
    // The row times refresh again while the panel is out (closing stopped them).
    schedule([this](float dt) { updateChatTime(dt); }, kTimeRefresh, kTimeKey);
    cClanManager* clans = Clans();
    clans->updateFamilyChatViewTime();
    UpdateBadges();
    cOption* option = Options();
    // The stored flag makes the welcome appear on one opening and not on later ones. It is saved
    // before the two lines are added.
    if (option && !option->getIsReceivedClanAboardMessage()) {
        option->setIsReceivedClanAboardMessage(true);
        option->SaveData();
        std::string welcome = Text("mg11300");
        const stFAMILY_INFO& clan = clans->getFamilyInfo();
        STRINGUTIL::replace(welcome, "##CLANNAME##", Name(clan.FamName, sizeof clan.FamName));
        addWelcomeLine(welcome);
        addWelcomeLine(Name(clan.Introduce, sizeof clan.Introduce));
    }
    if (CurrentScene() != SCENE_CLANHOME) UpdateBadges();
    if (!animated) onAnimationFinished();
}

void cClanChatViewer::addWelcomeLine(const std::string& text) {
    stFAMILY_CHAT_LIST_DATA entry;
    entry.ChatKind = FAM_CHAT_NOTICE_JOIN;
    entry.displayType = FAM_CHAT_DISPLAY_SYSTEM;
    // In milliseconds like the chat times from the list, so the row can be sorted among them and
    // its age worked out in the same way.
    entry.chatDT = gfx::Clock::wallMilliseconds();
    entry.text = text;
    Clans()->addFamilyChatData(entry);
    // updateChat looks at the last entry of the list, so it has to be called after each added line
    // and not once after both.
    updateChat();
}

void cClanChatViewer::close(bool animated) {
    if (m_isAnimating || !m_isOpen) return;
    // Changed before the slide, because onAnimationFinished reads it to decide whether to show the
    // panel or the open button.
    m_isOpen = false;
    slide(false, animated);
    Clans()->updateFamilyChatViewTime();
    unschedule(kTimeKey);
    if (!animated) onAnimationFinished();
}

// Common end of opening and closing, animated or not. m_isOpen already holds the new state, so the
// panel and the open button are set from it.
void cClanChatViewer::onAnimationFinished() {
    m_isAnimating = false;
    updateTriggerState(m_isOpen);
    if (m_isOpen) updateViewerChatState();
    updateTriggerBadgeState(false);
}

void cClanChatViewer::updateTriggerState(bool open) {
    SetVisible(this, "<scene>bg", open);
    SetVisible(this, "<layer>bg", open);
    SetVisible(m_openButton, "<btn>open", !open);
}

// Sets the controls that show whether chat is on, in the panel and on the open button. Nothing
// here watches the option, so this must be called after the option changes, as onCommandChat does.
void cClanChatViewer::updateViewerChatState() {
    const bool off = ChatOff();
    SetVisible(this, "<_btn>emoticon", !off);
    SetVisible(this, "<_scene>img", !off);
    SetVisible(this, "<_text>chat_available", !off);
    SetVisible(this, "<_text>chat_d", off);
    SetVisible(this, "<_scene>emoji_chat_mute", off);
    SetVisible(m_openButton, "<_scene>icon_chat", !off);
    SetVisible(m_openButton, "<_scene>icon_chat_mute", off);
}

void cClanChatViewer::updateTriggerBadgeState() {
    // Works the badge out from the current state, while the overload with a parameter takes the
    // caller's word. Both paths end in updateUnreadMessage.
    updateTriggerBadgeState(!m_isOpen && Clans()->getNewFamilyChatCount() > 0);
}

void cClanChatViewer::updateTriggerBadgeState(bool show) {
    SetVisible(m_openButton, "<_scene>new", show);
    updateUnreadMessage();
}

void cClanChatViewer::updateUnreadMessage() {
    // An open panel counts as read, so the alarm is hidden whatever the manager's count is.
    const int count = m_isOpen ? 0 : Clans()->getNewFamilyChatCount();
    std::string text = Text("mg11231");
    STRINGUTIL::replace(text, "##MESSAGECNT##", std::to_string(count));
    SetText(this, "<_text>message_alarm", text);
    SetVisible(this, "<_scene>bg_message_alarm", count > 0);
    SetVisible(this, "<_text>message_alarm", count > 0);
}

void cClanChatViewer::insertRow(int index, cClanChatItem* row) {
    // Keeps the index within the list: with 5 rows, 9 becomes 5 and -1 becomes 0. The same
    // position goes to m_rows and to the scroll layer, so the two keep the same order.
    const int at = std::min(std::max(index, 0), static_cast<int>(m_rows.size()));
    m_rows.insert(m_rows.begin() + at, gfx::RefPtr<cClanChatItem>(row));
    if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<_scroll>chat_log")) scroll->insertItem(at, row);
}

void cClanChatViewer::removeRow(size_t index) {
    if (index >= m_rows.size()) return;
    // The plain pointer stays valid until the erase at the end, because m_rows holds a reference
    // to the row. The balloon and the scroll layer are therefore dealt with first.
    cClanChatItem* row = m_rows[index].get();
    row->removeDonatePointBalloon();
    if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<_scroll>chat_log")) scroll->removeItem(row);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
}

// Removes from the back, so no remaining rows have to move up.
void cClanChatViewer::clearAllMessage() {
    while (!m_rows.empty()) removeRow(m_rows.size() - 1);
}

void cClanChatViewer::resetChatList() {
    clearAllMessage();
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<_scroll>chat_log");
    // Paired with the unlock after the loop; a new early return between them would leave the layer
    // locked. The scrolling comes after the unlock.
    if (scroll) scroll->lockUpdateItem();
    cClanManager* clans = Clans();
    const std::vector<stFAMILY_CHAT_LIST_DATA>& list = clans->getFamilyChatList();
    // Walking backwards and inserting at 0 keeps the list's order: for A, B, C the rows go in as
    // C, B, A and end up as A, B, C. Entries without a time, filtered entries and entries whose
    // row cannot be built are left out.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->chatDT <= 0 || !clans->checkFamilyChatShowSetting(*it)) continue;
        if (cClanChatItem* row = cClanChatItem::createWithData(*it)) insertRow(0, row);
    }
    if (scroll) {
        scroll->unlockUpdateItem();
        scroll->scrollTo(1.0f, 0.075f);
    }
}

// Expects the rows in rising time order. A row with the same time stays in front, so equal times
// keep their order of arrival: with 100, 200, 200, 300 a new 200 goes to index 3.
int cClanChatViewer::checkFamilyChatInsertIndex(const stFAMILY_CHAT_LIST_DATA& entry) const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]->getEntry().chatDT > entry.chatDT) return static_cast<int>(i);
    return static_cast<int>(m_rows.size());
}

void cClanChatViewer::updateChat() {
    if (ChatOff()) return;
    cClanManager* clans = Clans();
    const std::vector<stFAMILY_CHAT_LIST_DATA>& list = clans->getFamilyChatList();
    // Handles the last entry alone, so several additions before one call would show just the
    // newest. resetChatList rebuilds everything.
    if (list.empty() || !clans->checkFamilyChatShowSetting(list.back())) return;
    cClanChatItem* row = cClanChatItem::createWithData(list.back());
    if (!row) return;
    insertRow(checkFamilyChatInsertIndex(list.back()), row);
    if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<_scroll>chat_log")) scroll->scrollTo(1.0f, 0.075f);
    if (m_isOpen) clans->updateFamilyChatViewTime();
}

void cClanChatViewer::changeFilterState(int mode) {
    // Must come before kFilterKeys is indexed, since the stored option may hold any number.
    m_filterMode = (mode >= 0 && mode < 3) ? mode : kFilterAll;
    SetText(this, "<_text>filtering", Text(kFilterKeys[m_filterMode]));
    if (cOption* option = Options()) {
        option->setClanHomeChatFilterMode(m_filterMode);
        option->SaveData();
    }
    // Sorts the manager's list but leaves the rows as they are. A caller that wants the new filter
    // on screen has to call resetChatList, as changeNextFilterState does.
    if (!ChatOff()) Clans()->sortChatList();
}

void cClanChatViewer::changeNextFilterState() {
    // The modes go round: 0, 1, 2, then 0 again.
    changeFilterState((m_filterMode + 1) % 3);
    resetChatList();
}

void cClanChatViewer::openEmoji() {
    gfx::Node* place = getControl("<_layer>emoticon");
    if (!place) return;
    // An earlier picker is removed first, so repeated presses do not stack them.
    place->removeChildByTag(tagClanEmoticonWidget, true);
    if (cClanEmoticonWidget* picker = cClanEmoticonWidget::node()) place->addChild(picker, 0, tagClanEmoticonWidget);
}

// Returns the first match or null. The pointer is borrowed from m_rows and must not be kept past a
// removal of the row.
cClanChatItem* cClanChatViewer::getChatItemBySupportID(int64_t id) const {
    for (const auto& row : m_rows)
        if (row->getEntry().SupportID == id) return row.get();
    return nullptr;
}

void cClanChatViewer::showSupportReward(const FAMILY_ITEM_SUPPORT_INFO& info) {
    if (cClanChatItem* row = getChatItemBySupportID(info.SupportID)) row->showSupportReward(info);
}

void cClanChatViewer::updateDashboardMessage(int itemIndex) {
    for (const auto& row : m_rows) {
        const stFAMILY_CHAT_LIST_DATA& entry = row->getEntry();
        const bool card = entry.displayType == FAM_CHAT_DISPLAY_REQUEST_ACCESSORY ||
                          entry.displayType == FAM_CHAT_DISPLAY_REQUEST_CARD;
        // The entry itself is unchanged; the refresh reads the player's own counts again, so the
        // owned number and the donate button follow the inventory.
        if (card && entry.ItemIndex == itemIndex) row->updateSupportCard();
    }
}

void cClanChatViewer::updateDashboardMessage(int pushType, int64_t time, const FAMILY_ITEM_SUPPORT_INFO& info) {
    cClanManager* clans = Clans();
    // The row's copy decides staleness: take its time before the list entry changes.
    cClanChatItem* matching = getChatItemBySupportID(info.SupportID);
    // Without a row the time is 0; the loop below then finds no matching card to refresh, though
    // it can still remove the member's older requests.
    const int64_t shownTime = matching ? matching->getEntry().updateTime : 0;
    stFAMILY_CHAT_LIST_DATA updated;
    clans->updateItemSupportData(time, info, updated);
    const bool complete = info.RequestCount == info.ReceiveCount;
    // Done outside the loop so that a finished request is also ignored in the manager when no row
    // shows it, for example because of the filter.
    if (pushType == FM_ITEM_SUPPORT_DASHBOARD_PUSH_TYPE_MEMBER_LEAVE || complete) clans->setIgnoreChatBySupportID(info.SupportID);
    // The index moves on just for rows that stay. After a removal the next row has slid into place
    // i and must be looked at too.
    for (size_t i = 0; i < m_rows.size();) {
        const stFAMILY_CHAT_LIST_DATA& entry = m_rows[i]->getEntry();
        if (entry.ChatKind != FAM_CHAT_NOTICE_FIS_NEW_REQUEST || entry.senderUID != info.UserUID) {
            ++i;
            continue;
        }
        if (entry.SupportID != info.SupportID) {
            // An older request of the same member.
            clans->setIgnoreChatBySupportID(entry.SupportID);
            removeRow(i);
            continue;
        }
        if (pushType == FM_ITEM_SUPPORT_DASHBOARD_PUSH_TYPE_MEMBER_LEAVE || complete) {
            // A push older than the row is dropped: with 500 shown, 400 changes nothing and 500 or
            // later is applied. The id test makes sure that the manager really filled in updated
            // for this request.
            removeRow(i);
        } else if (shownTime <= time && updated.SupportID == info.SupportID) {
            // Must be set before the update, which reads it to choose the gauge's starting point.
            m_rows[i]->setAnimateGauge(true);
            m_rows[i]->updateSupportCard(updated);
        }
        // The matching row ends the search, so older requests of the member are removed just where
        // they stand before it.
        break;
    }
}

void cClanChatViewer::updateChatTime(float) {
    for (const auto& row : m_rows) row->updateTime();
}

void cClanChatViewer::scrollLayerScrolling(bool top, bool bottom) {
    if (ChatOff()) return;
    cNet* net = cSingleton<cNet>::getInstance();
    if (!net) return;
    const std::vector<stFAMILY_CHAT_LIST_DATA>& list = Clans()->getFamilyChatList();
    if (top) {
        // m_rows is tested as well as the list, because the filter can leave no rows while the
        // list has entries, and front() on an empty vector is undefined.
        if (list.empty() || m_rows.empty())
            net->SendCS_FAM_CHAT_LASTTIME(0, 0);
        else
            net->SendCS_FAM_CHAT_LASTTIME(1, m_rows.front()->getEntry().chatDT);
    } else if (bottom) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        if (!global || !global->GetMyPlayerInfo()) return;
        if (list.empty() || m_rows.empty())
            net->SendCS_FAM_CHAT_LASTTIME(0, 0);
        else
            net->SendCS_FAM_CHAT_LASTTIME(2, m_rows.back()->getEntry().chatDT);
    }
}

void cClanChatViewer::onCommandChat(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, kCommandDelay)) return;
    const std::string cmd = name;
    cClanHomeScene* home = cClanHomeScene::getShown();
    // Null when the clan home is not shown or has no input controller yet; the branches below use
    // that to tell whether one is already open.
    auto* input = home ? dynamic_cast<cClanChatInputController*>(home->getChildByTag(tagClanHomeChatInputController))
                       : nullptr;
    if (cmd == "<btn>open") {
        openWithAnimation();
    } else if (cmd == "<_btn>close") {
        closeWithAnimation();
        // The input belongs to the home scene and not to the panel, so it does not go away with
        // the panel and has to be closed separately.
        if (input) input->close(false);
    } else if (cmd == "<_btn>filtering") {
        changeNextFilterState();
    } else if (cmd == "<_btn>emoticon") {
        openEmoji();
    } else if (cmd == "<_btn>chat_open") {
        cOption* option = Options();
        // Pressing the chat bar turns a chat cutoff off again. ChatOff is then asked afresh, so
        // the input opens in the same press unless chat is still off.
        if (option && option->getIsChatCutoff()) {
            option->setIsChatCutoff(false);
            option->SaveData();
            updateViewerChatState();
        }
        if (ChatOff() || !home || input) return;
        if ((input = cClanChatInputController::node())) {
            // The viewer is handed over before the controller is added and opened, so it is
            // already known when those steps run.
            input->setViewer(this);
            home->addChild(input, 0x2000000, tagClanHomeChatInputController);
            input->updateChatMute();
            input->open();
        }
    }
}
