// @file One row of the mailbox popup.
#include "social/cGiftInfoScene.h"

#include <strings.h>

#include <cstring>
#include <new>
#include <vector>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "data/cMailBoxInfo.h"
#include "data/cPlayer.h"
#include "data/cSocialPointInfo.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cChoiceCardListPopup.h"
#include "lobby/cLobbyRewardPopUp.h"
#include "script/CScriptMgr.h"
#include "social/SocialCommand.h"
#include "social/cGiftScene.h"
#include "social/cMailBox.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Fills one mailbox row from either a mail or a received heart, and handles the tap that collects
// it. The row keeps only the uid of its record and asks the mailbox for the record again at each
// use, so a record that has gone shows up as null. A tap runs through the level, receive and buff
// checks, then optionally plays a box-opening effect before a reward, cube or choice popup opens.
// Rows with a limit date share one countdown, which rewrites the time label each second until the
// limit passes.
const char kFile[] = "spr/gift.q7spr";
// Names the scheduled countdown; startCountDown and RefreshExpirationDate must use the same key,
// or the timer would keep running after the limit.
const char kCountKey[] = "cGiftInfoScene::RefreshExpirationDate";
constexpr int kCategoryCube = 8;
constexpr int64_t kComputerFriend = 9223372036854760000LL;
constexpr int kCategoryChoice = 46;
constexpr int kTagChoice = 250;
constexpr size_t kMaxHeldCubes = 4;

std::string Text(const std::string& key) { return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str(); }
// Reads a fixed-size record array that may be filled to its last byte without a terminator:
// strnlen stops at the array size, so nothing beyond it is read. Pass the sizeof of the array
// itself, not of a pointer.
std::string Field(const char* text, size_t size) {
    std::string out(text, strnlen(text, size));
    STRINGUTIL::trim(out);
    return out;
}

}  // namespace

cGiftInfoScene* cGiftInfoScene::node() {
    return gfx::init_autorelease(new (std::nothrow) cGiftInfoScene(), [](cGiftInfoScene* row) { return row->CCQ7UILayerEx::init(); });
}

// Turns a mail's message into display text. Without a semicolon the whole string is one
// string-table key; with one, it is a key followed by up to two numbers. "key;5;3" looks up "key"
// and puts 5 and 3 into its two placeholders.
std::string cGiftInfoScene::messageText(const std::string& message) {
    std::string text = message;
    STRINGUTIL::trim(text);
    if (text.empty()) return std::string();
    if (text.find(';') == std::string::npos) return Text(text);
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(';', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty pieces are dropped, so later ones move up: "key;;3" yields two parts and 3 becomes
        // the first number, not the second.
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (parts.empty()) return std::string();
    auto number = [&](size_t i) { return i < parts.size() ? cUtil::GetCheckedInt64(parts[i], 0) : int64_t{0}; };
    // A first number of zero, or none at all as in "key;", replaces the whole message with a fixed
    // text, and the key in parts[0] is not looked up.
    if (number(1) == 0) return Text("mg3388");
    std::string out = Text(parts[0]);
    STRINGUTIL::replace(out, "##NUM1##", number(1));
    STRINGUTIL::replace(out, "##NUM2##", number(2));
    return out;
}

// Picks the age text of a mail without a limit, from its age in seconds. Up to 59 gives the fixed
// recent text and more than 31536000 (365 days) the fixed old one. Between them the day count is
// rounded down plus one: 60 seconds gives 1, 90000 seconds gives 2.
std::string cGiftInfoScene::ageText(int64_t age) {
    if (age > 31536000) return Text("gs2100");
    if (age > 59) {
        std::string out = Text("gs2101");
        STRINGUTIL::replace(out, "##REMAINDAY##", static_cast<long long>(age / 86400 + 1));
        return out;
    }
    return Text("gs1028");
}

void cGiftInfoScene::InitGiftInfo(cMailBoxInfo* mail, cQ7PopupLayer* popup) {
    m_popup = popup;
    if (!mail || !initWithMultiSceneOfFile(kFile, "list1")) return;
    setCommandTarget(this, &cGiftInfoScene::OnCommand);
    m_mailUid = mail->getUid();
    const _MailBoxInfo* record = mail->GetInfo();
    const std::string sender = Field(record->title, sizeof record->title);
    social::setText(this, "<_text>nickName", Text(sender.empty() ? std::string("s1987") : sender));
    const char* background = "Bg_etc";
    // Mails without an item id get -2, which matches neither category tested below, so their
    // background depends on the currency type alone.
    const int category = mail->getItemInfoId() > 0 ? cMailBoxInfo::getItemInfoCategory(mail->getItemInfoId()) : -2;
    if (record->currencyType == 2 || category == 0) background = "Bg_Dia";
    else if (record->currencyType == 5) background = "Bg_Gold";
    else if (category == 7) background = "bg_gold";
    if (CCQ7UILayerEx* icon = CCQ7UILayerEx::simpleUI(kFile, background)) {
        if (CCQ7Font* duration = icon->getControlAsCCQ7Font("<_text>recieve")) {
            duration->setVisible(mail->isCurrency());
            if (mail->isCurrency())
                cUtil::SetIconDuration(duration, record->itemInfoUID, record->skillStoreIndex, record->currencyType,
                                       record->currencyValue);
        }
        if (gfx::Node* photo = getControl("<_layer>userPhoto")) photo->addChild(icon);
        // Only the general background gets a goods icon drawn into it; the diamond and gold
        // backgrounds are used as they are. A box type is passed on only when the mail's kind is
        // 1, otherwise 0.
        if (std::strcmp(background, "Bg_etc") == 0)
            if (gfx::Node* goods = icon->getControl("<_layer>receiveitem"))
                cUtil::AddIconImage(goods, record->mailBoxKind == 1 ? record->boxType : 0, record->itemInfoUID,
                                    record->skillStoreIndex, record->currencyType, record->currencyValue, true);
    }
    std::string message = messageText(Field(record->message, sizeof record->message));
    // Three cases follow. An empty message is replaced by a sentence naming the goods, if they
    // have a name; a plain key gets the goods type added in brackets; a message with semicolons
    // stays as messageText built it.
    if (Field(record->message, sizeof record->message).empty()) {
        const std::string goods =
            cUtil::SetIconName(nullptr, record->itemInfoUID, record->skillStoreIndex, record->currencyType, record->currencyValue);
        if (!goods.empty()) {
            message = Text("s1484");
            STRINGUTIL::replace(message, "##ITEM##", goods);
        }
    } else if (Field(record->message, sizeof record->message).find(';') == std::string::npos) {
        const std::string type =
            cUtil::SetIconType(nullptr, record->itemInfoUID, record->skillStoreIndex, record->currencyType, record->currencyValue);
        if (!type.empty()) message += " (" + type + ")";
    }
    social::setText(this, "<_text>giftMessage", message);
    if (record->limitDatetime > 0) {
        social::setVisible(this, "<_text>giftDay", false);
        // The limit has to be stored before startCountDown, which reads it at once for the first
        // label.
        m_limit = record->limitDatetime;
        startCountDown();
    } else {
        social::setText(this, "<_text>giftDay", Text("gs1027"));
        social::setText(this, "<_text>giftDay1", ageText(SecondsSince(record->sendDate, ServerTimeNow())));
    }
}

void cGiftInfoScene::InitGiftInfo(cReceiveSocialPointInfo* heart) {
    if (!heart || !initWithMultiSceneOfFile(kFile, "list")) return;
    setCommandTarget(this, &cGiftInfoScene::OnCommand);
    m_heartUid = heart->getUid();
    social::setVisible(this, "<_text>giftDay", false);
    m_limit = heart->getinfo().timeOutDatetime;
    startCountDown();
    social::setText(this, "<_text>nickName", heart->getSenderName());
    std::string message = Text("s1484");
    STRINGUTIL::replace(message, "##ITEM##", Text("s1495"));
    const int64_t me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.userUID;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // Hearts from the computer friend, and those whose origin sender is the player, show a comment
    // from the table in place of the standard heart sentence.
    if ((heart->getSenderUid() == kComputerFriend || heart->getOriginSenderUid() == me) && tables) {
        // A comment of the computer friend: the entry whose key is the heart uid modulo the entry count.
        const auto comments = tables->getMapNpcMents();
        if (!comments.empty()) {
            // With 50 entries, heart uid 1234 gives key 34, so the same heart keeps its comment
            // however often the row is rebuilt. The remainder is a key, not a position: if the
            // table has no such key, the standard sentence stays.
            const auto found = comments.find(static_cast<int>(m_heartUid % static_cast<int64_t>(comments.size())));
            if (found != comments.end()) {
                const char* key = found->second.SendHeartMent;
                message = Text(std::string(key, strnlen(key, sizeof found->second.SendHeartMent)));
            }
        }
    }
    social::setText(this, "<_text>giftMessage", message);
    social::setVisible(this, "<_layer>receiveitem", false);
}

void cGiftInfoScene::startCountDown() {
    // The direct call fills the label without a second's wait and sets m_leftTime, which the next
    // line tests. A limit already passed therefore shows the expired text and starts no timer.
    RefreshExpirationDate(0.0f);
    if (m_leftTime > 0) schedule([this](float dt) { RefreshExpirationDate(dt); }, 1.0f, kCountKey);
}

void cGiftInfoScene::RefreshExpirationDate(float) {
    // From the limit date each tick: short frames never stall the count.
    m_leftTime = SecondsUntil(m_limit, ServerTimeNow());
    if (m_leftTime > 0) {
        Q7String left;
        cUtil::GetTimeStr_DISPLAYTIME(m_leftTime, &left);
        std::string text = Text("mg1314");
        STRINGUTIL::replace(text, "##TIME##", left.c_str());
        social::setText(this, "<_text>giftDay1", text);
        return;
    }
    social::setText(this, "<_text>giftDay1", Text("s3431"));
    unschedule(kCountKey);
}

cMailBoxInfo* cGiftInfoScene::getMailBoxInfo() const {
    return m_mailUid < 0 ? nullptr : cSingleton<cMailBox>::sharedClass()->getMailBoxInfo(m_mailUid);
}

cReceiveSocialPointInfo* cGiftInfoScene::getReceiveSocialPointInfo() const {
    return m_heartUid < 0 ? nullptr : cSingleton<cMailBox>::sharedClass()->getReceiveSPInfo(m_heartUid);
}

bool cGiftInfoScene::isSameItem(const cMailBoxInfo* mail) const { return mail && mail->getUid() == m_mailUid; }
bool cGiftInfoScene::isSameItem(const cReceiveSocialPointInfo* heart) const { return heart && heart->getUid() == m_heartUid; }

void cGiftInfoScene::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cGiftScene* popup = cGiftScene::getShowPopup();
    if ((popup && !popup->getScrollTouchEnable()) || V49ChestOpenPopup::isAlive) return;
    if (!social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>bg") != 0 && strcasecmp(name, "<btn>giftOk") != 0) return;
    // Holds a reference until the handler returns, since collecting may lead to this row being
    // removed from its list while its own method is still running.
    gfx::RefPtr<cGiftInfoScene> keep(this);
    // A row stands for a mail or a heart, and a mail uid of zero or more decides for the mail.
    if (m_mailUid >= 0) OnCommandItem();
    else OnCommandTicket();
}

void cGiftInfoScene::OnCommandTicket() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts && scripts->GetUseOutGameScript()) return;
    cReceiveSocialPointInfo* heart = getReceiveSocialPointInfo();
    if (!heart) return;
    if (!cUtil::checkMaxCurrency(4, 1, true, true)) return;
    // The player's daily heart count must be above zero to receive; at zero a message box appears
    // and the heart stays in the mailbox.
    if (cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.nDailyReceiveSpointCount > 0) {
        cSingleton<cMailBox>::sharedClass()->receiveHeart(heart);
    } else {
        cMessageBox::ShowMessageBox(0, "rc37", "mg3822");
    }
}

void cGiftInfoScene::OnCommandItem() {
    cMailBoxInfo* mail = getMailBoxInfo();
    if (!mail) return;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int level = global->GetMyLevel();
    // The level check comes first, so a player below the required level sees both levels and the
    // goods' name before any other condition is tested. A level equal to the required one passes.
    if (level < mail->getReceiveLevel()) {
        std::string text = Text("mg3234");
        const _MailBoxInfo* record = mail->GetInfo();
        STRINGUTIL::replace(text, "##MAIL_LIMITED_NOW_LEVEL##", level);
        STRINGUTIL::replace(text, "##MAIL_LIMITED_LEVEL##", mail->getReceiveLevel());
        STRINGUTIL::replace(text, "##CURRENTGIFT##",
                            cUtil::SetIconName(nullptr, record->itemInfoUID, record->skillStoreIndex,
                                               record->currencyType, record->currencyValue));
        cMessageBox::ShowMessageBox(0, text.c_str(), Text("mg3233").c_str());
        return;
    }
    if (!mail->checkReceive(false)) return;
    if (mail->hasBuffTime() && global->HasMaximumBuff()) {
        cMessageBox::ShowMessageBox(0, Text("gs1563").c_str(), Text("gs1562").c_str());
        return;
    }
    if (mail->hasEffect()) {
        showGiftBoxOpenEffect();
    } else {
        showShopPopup();
    }
}

void cGiftInfoScene::showGiftBoxOpenEffect() {
    cMailBoxInfo* mail = getMailBoxInfo();
    if (!mail) return;
    m_opening = cGiftBoxOpenEffect::show(mail->getBoxEffectName(), this);
    // When the effect can't be created, for instance because there is no popup layer, the reward
    // popup opens directly, so the mail can still be collected.
    if (!m_opening) showShopPopup();
}

cGiftInfoScene::~cGiftInfoScene() {
    // The effect lives in the popup layer, not under this row, and can outlast it. Cutting the
    // link here keeps it from calling a destroyed row when its animation ends.
    if (m_opening) m_opening->forgetDelegate();
}

void cGiftInfoScene::showShopPopup() {
    m_opening = nullptr;
    cMailBoxInfo* mail = getMailBoxInfo();
    if (!mail) return;
    if (mail->getCategory() == kCategoryCube) {
        // A cube that grows goes to the cube inventory, unless fewer than four cubes are held.
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        cInventory* inventory = global ? global->getInventory() : nullptr;
        const _CUBE_DATA_INFO* cube = inventory ? inventory->GetCubeInfo(mail->getItemInfoId()) : nullptr;
        cTarnelItemManager* items = inventory ? inventory->getTarnelItemManager() : nullptr;
        const _CUBE_TIME_INFO* time = cube && items ? items->GetCubeTimeInfoByCubeID(cube->nKey) : nullptr;
        if (!time) return;
        const int32_t seconds = time->openTime;
        std::vector<cCubeItem*> held;
        inventory->GetHasMagicBean(&held);
        // A cube with no opening time goes straight to the reward popup, however many are held.
        // One with an opening time does so only while there is room: with 3 held it is opened,
        // with 4 the move-to-inventory box appears.
        if (seconds <= 0 || held.size() < kMaxHeldCubes) {
            cLobbyRewardPopUp::showMailReward(mail);
            return;
        }
        cMessageBox::ShowMoveCubeInventory();
        global->setShowCubeInventoryFull(false);
        return;
    }
    if (cMailBoxInfo::getItemInfoCategory(mail->getItemInfoId()) == kCategoryChoice) {
        cUiPopupLayer* layer = social::currentPopups();
        if (!layer) return;
        // Removing the old choice popup first means a second tap replaces it instead of stacking
        // another under the same tag.
        layer->removeChildByTag(kTagChoice, true);
        if (cChoiceCardListPopup* choice = create_func<cChoiceCardListPopup>::create(mail->getItemInfoId(), mail))
            layer->addChild(choice, 0, kTagChoice);
        return;
    }
    cLobbyRewardPopUp::showMailReward(mail);
}

// --- box-opening effect ---

cGiftBoxOpenEffect* cGiftBoxOpenEffect::show(const std::string& effectScene, cGiftBoxOpenEffectDelegate* delegate) {
    cUiPopupLayer* layer = social::currentPopups();
    if (!layer) return nullptr;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const std::string file = tables ? tables->GetFileNameChangeData("spr/Store_Goods.q7spr", "ItemOpen_Bound")
                                    : std::string("spr/Store_Goods.q7spr");
    auto* effect = gfx::init_autorelease(new (std::nothrow) cGiftBoxOpenEffect(), [&](cGiftBoxOpenEffect* made) {
        return made->initWithMultiSceneOfFile(file.c_str(), "ItemOpen_Bound", true, 0);
    });
    if (!effect) return nullptr;
    effect->preventTouchOutside(true);
    effect->m_delegate = delegate;
    const std::string sceneFile = tables ? tables->GetFileNameChangeData("spr/Store_Goods.q7spr", effectScene) : file;
    effect->m_effect = CCQ7Sprite::spriteMultiSceneWithFile(sceneFile.c_str(), effectScene.c_str());
    if (!effect->m_effect) return nullptr;
    effect->m_effect->aniSetPlayLoop(false);
    // The end callback is set before playback starts, so the end can't be missed. It captures a
    // plain pointer because the sprite is a child of the effect; a counted reference would make
    // the two keep each other alive.
    effect->m_effect->setPlayEndCallback([effect](CCQ7Sprite*) { effect->ended(); });
    effect->addChild(effect->m_effect);
    effect->m_effect->playAnimation();
    layer->removeChildByTag(kTag, true);
    layer->addChild(effect, 10, kTag);
    return effect;
}

void cGiftBoxOpenEffect::ended() {
    // Removal from the parent can drop the last reference, so one is held to the end of the
    // method. The delegate is cleared before it is called, so a second call to ended can't notify
    // it twice.
    gfx::RefPtr<cGiftBoxOpenEffect> keep(this);
    cGiftBoxOpenEffectDelegate* delegate = m_delegate;
    m_delegate = nullptr;
    if (delegate) delegate->didEndEffect();
    removeFromParentAndCleanup(true);
}
