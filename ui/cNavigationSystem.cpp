// @file The cross-scene navigation state.
#include "ui/cNavigationSystem.h"

#include <algorithm>

#include "core/IItemServices.h"
#include "core/IProgressServices.h"
#include "core/IShopServices.h"
#include "core/ISocialServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cInventory.h"
#include "data/cMailBoxInfo.h"
#include "host/engine/Clock.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "text/cUtil.h"
#include "ui/CCQ7Popup.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// The shop badges follow every load of the item tables (cInventory::LoadItemInfo), from the program's load on.
struct cShopBadgeLink {
    // Runs during static initialisation through g_shopBadgeLink and does nothing but install the
    // hook. The lambda captures nothing and looks the singleton up when it is called, so the
    // navigation state need not exist yet at this point.
    cShopBadgeLink() {
        cInventory::setItemTablesLoadedHook([] { cSingleton<cNavigationSystem>::sharedClass()->didAddShopList(); });
    }
} g_shopBadgeLink;

// Null while the global object is missing; callers test the result before using it.
cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

/// Shop categories of the shop badges, the new-shown view type and the dice menu's new-icon type.
constexpr int kShopCategoryCard = 3;
constexpr int kShopCategoryDice = 4;
constexpr int kShopCategoryMagicItem = 14;
constexpr int kShopItemViewNew = 2;
constexpr int kNewIconDice = 9;
/// Item categories of the rank box and the choice card mails.
constexpr int kCategoryRankBox = 19;
constexpr int kCategoryChoiceCard = 46;
constexpr int kChoiceCardPopupTag = 250;
constexpr int kShopPopupTag = 343;
constexpr int kDirectGetInGame = 18;  ///< the direct-get kind that finishes in the game scene
/// The currency whose over-cap notice is shown, and its text.
constexpr int kCurrencyMysticPowder = 10;
constexpr const char* kOverchargeNoticeKey = "mg4431";

}  // namespace

// --- badges ---

void cNavigationSystem::addNewItem(NewItemMap& map, int type) {
    // emplace keeps an existing mark, so setting a badge twice leaves one entry, but the refresh
    // is requested either way. The UI is not touched here: the caller follows up with
    // updateNavigationUi, which lets several badges share one refresh.
    map.emplace(type, 1);
    m_refreshPending = true;
}

void cNavigationSystem::confirmNewItem(NewItemMap& map, int type) {
    // A badge that was not set ends the call here, so confirming twice costs no second refresh.
    if (!map.erase(type)) return;
    m_refreshPending = true;
    updateNavigationUi();
}

// The badge follows the change of the count, not the count itself. With counts 0, 3, 3, 2 in
// successive calls, the 3 sets the badge, the second 3 leaves it alone, and the 2 removes it
// although two mails remain. A removal only raises the refresh flag; a rise also refreshes at
// once.
void cNavigationSystem::updateNewMail(int mailType, int giftKind) {
    if (mailType == NavigationMailGift && giftKind != -1) pushKindofGiftRecivcedItem(giftKind);
    ISocialServices& mailbox = SocialServices();
    const bool hearts = mailType == NavigationMailHeart;
    const int count = hearts ? mailbox.getTotalReceiveSPCount() : mailbox.getMailboxItemCount();
    // A reference, so the assignment at the end updates the counter of the right group. Hearts and
    // mails are counted apart, because a rise in one must not hide a drop in the other.
    int& last = hearts ? m_lastSocialPointCount : m_lastMailCount;
    if (count == 0 || count < last) {
        if (m_newMail.erase(mailType)) m_refreshPending = true;
    } else if (count > last) {
        addNewItem(m_newMail, mailType);
        updateNavigationUi();
    }
    last = count;
}

// A missing inventory and an unknown type both give an empty list, which updateNewShopItem reads
// as "nothing new" and answers by removing the badge.
std::vector<const _ITEM_INFO*> cNavigationSystem::getShopListByNavigationShopType(int shopType) const {
    std::vector<const _ITEM_INFO*> rows;
    cInventory* inventory = Inventory();
    if (!inventory) return rows;
    switch (shopType) {
    case NavigationShopPromotion: inventory->getShopListForPromotion(rows); break;
    case NavigationShopCard: inventory->getShopListByCategory(kShopCategoryCard, rows, true); break;
    case NavigationShopDice: inventory->getShopListByCategory(kShopCategoryDice, rows, true); break;
    case NavigationShopMagicItem: inventory->getShopListByCategory(kShopCategoryMagicItem, rows, true); break;
    default: break;
    }
    return rows;
}

void cNavigationSystem::updateNewShopItem(int shopType) {
    bool isNew = false;
    // The free draw has no list of its own: it asks about the card category directly, and
    // getShopListByNavigationShopType would return nothing for this type.
    if (shopType == NavigationShopCardFree) {
        cInventory* inventory = Inventory();
        isNew = inventory && inventory->hasFreeBuyItemInShopCategory(kShopCategoryCard);
    } else {
        for (const _ITEM_INFO* row : getShopListByNavigationShopType(shopType))
            isNew = isNew || row->shopViewType == kShopItemViewNew;
    }
    // This only changes the badge and the refresh flag. The flag is raised whenever a new row is
    // found, even if the badge was already set, but on removal only if a badge was really there.
    if (isNew) {
        addNewItem(m_newShopItem, shopType);
    } else if (m_newShopItem.erase(shopType)) {
        m_refreshPending = true;
    }
}

void cNavigationSystem::didAddShopList() {
    for (int type : {NavigationShopPromotion, NavigationShopCard, NavigationShopCardFree, NavigationShopDice,
                     NavigationShopMagicItem})
        updateNewShopItem(type);
    // One refresh after all five types, so the scene is updated once with the final badges rather
    // than once for each type.
    updateNavigationUi();
}

bool cNavigationSystem::hasNewDice() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global) return false;
    const cGlobal::NewIconMap icons = global->getNewIconTypeMap();
    auto found = icons.find(kNewIconDice);
    return found != icons.end() && found->second.isNew;
}

void cNavigationSystem::confirmNewDice() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global) return;
    // A local copy of the map is edited and handed back with setNewIconTypeMap; without that last
    // call the change would be lost. operator[] creates the entry when it is absent, which is why
    // the type is written along with the mark.
    cGlobal::NewIconMap icons = global->getNewIconTypeMap();
    icons[kNewIconDice].type = kNewIconDice;
    icons[kNewIconDice].isNew = false;
    global->setNewIconTypeMap(icons);
}

// --- gift kinds ---

void cNavigationSystem::pushKindofGiftRecivcedItem(int kind) {
    if (!isRecivedGiftItem(kind)) m_giftKinds.push_back(kind);
}

bool cNavigationSystem::isRecivedGiftItem(int kind) const {
    return std::find(m_giftKinds.begin(), m_giftKinds.end(), kind) != m_giftKinds.end();
}

// --- direct rewards ---

void cNavigationSystem::AddDirectRewardVector(int64_t sequence, int logKind, int64_t mailUID) {
    // No check for duplicates: the same mail uid may be stored more than once, and
    // RecieveDirectRewardVector later removes all its records together.
    _stDirectReward record;
    record.nSequence = sequence;
    record.nLogkind = logKind;
    record.nMailUid = mailUID;
    m_directRewards.push_back(record);
}

// The log kind must match in every case; the sequence is compared only when it is not 0. With
// records (sequence 5, kind 18, uid 70) and (6, 18, 71), a lookup of (0, 18) gives 70, (6, 18)
// gives 71 and (7, 18) gives -1.
int64_t cNavigationSystem::GetDirectRewardVectorForMailUID(int64_t sequence, int logKind) const {
    for (const _stDirectReward& record : m_directRewards) {
        if (record.nLogkind != logKind) continue;
        if (sequence == 0 || record.nSequence == sequence) return record.nMailUid;
    }
    return -1;
}

bool cNavigationSystem::CheckHasDirectRewardVector(int64_t mailUID, int logKind) const {
    return std::any_of(m_directRewards.begin(), m_directRewards.end(), [&](const _stDirectReward& record) {
        return record.nMailUid == mailUID && record.nLogkind == logKind;
    });
}

void cNavigationSystem::ClearDirectRewardVector(int logKind) {
    if (logKind == 0) {
        m_directRewards.clear();
        return;
    }
    m_directRewards.erase(std::remove_if(m_directRewards.begin(), m_directRewards.end(),
                                         [logKind](const _stDirectReward& r) { return r.nLogkind == logKind; }),
                          m_directRewards.end());
}

// Three outcomes: a mail that cannot be received ends the direct get through the shop popup, a
// choice card opens its popup and keeps the record, and other mails are requested from the server.
// Except for the choice card, the records of the uid are removed, even when no mail was found.
void cNavigationSystem::RecieveDirectRewardVector(int64_t mailUID) {
    ISocialServices& mailbox = SocialServices();
    // -1 is what GetDirectRewardVectorForMailUID returns for no match, so its result can be passed
    // straight in; the mailbox is then not asked.
    cMailBoxInfo* mail = mailUID != -1 ? mailbox.getMailBoxInfo(mailUID) : nullptr;
    bool finishInGame = false;
    if (mail && !mail->checkReceive(true)) {
        // The reward cannot be taken: the shop popup on screen ends the direct get.
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        CCQ7Popup* shop = layer ? ShopServices().shopPopupOf(layer->getChildByTag(kShopPopupTag)) : nullptr;
        // A non-null shop implies that scenes is non-null, since the popup was reached through it.
        // In the game scene the popup is closed now and the callback runs at the end of this
        // method; elsewhere the callback is attached to the popup's closing.
        if (shop && scenes->getCurSceneID() == SCENE_INGAME) {
            shop->closePopup();
            finishInGame = true;
        } else if (shop) {
            cGlobal* global = cGlobal::sharedClass();
            shop->setOnClosePopupTarget(global, &cGlobal::CallbackDirectGet);
        }
    } else if (mail) {
        cInventory* inventory = Inventory();
        const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(mail->getItemInfoId()) : nullptr;
        // -1 stands for an item that was not found; it equals neither special category, so the
        // mail takes the ordinary path.
        const int category = item ? item->category : -1;
        if (category == kCategoryChoiceCard) {  // the entry stays stored until the choice is made
            gfx::Node* popup = ItemServices().createChoiceCardListPopup(mail->getItemInfoId(), mail);
            cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
            cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
            if (popup && layer) {
                // Takes away an earlier choice popup first, so the layer holds one at a time under
                // this tag.
                layer->removeChildByTag(kChoiceCardPopupTag);
                layer->addChild(popup, 0, kChoiceCardPopupTag);
            }
            return;
        }
        // The mark is set before the request goes out, so it is already in place when the answer
        // is handled.
        if (category == kCategoryRankBox) mailbox.setReceivedRankBox(true);
        cSingleton<cNet>::sharedClass()->SendCS_RECEIVED_MAILBOX(mail, true, nullptr);
    }
    m_directRewards.erase(std::remove_if(m_directRewards.begin(), m_directRewards.end(),
                                         [mailUID](const _stDirectReward& r) { return r.nMailUid == mailUID; }),
                          m_directRewards.end());
    // Left until the records are erased, so the callback no longer finds this uid in the list. The
    // log kind has to be written before the call, as the callback is given no other argument than
    // null.
    if (finishInGame) {
        cGlobal* global = cGlobal::sharedClass();
        global->m_stDirectGetMailBoxInfo.logkind = kDirectGetInGame;
        global->CallbackDirectGet(nullptr);
    }
}

// --- actions after login ---

void cNavigationSystem::RegistSendMessageAfterLogin(int key, std::function<void()> action) {
    // A key holds one action at most. Registering it again replaces the action and moves it to the
    // end of the running order.
    UnregistMessageAfterLogin(key);
    m_afterLogin.push_back({key, std::move(action)});
}

void cNavigationSystem::UnregistMessageAfterLogin(int key) {
    m_afterLogin.erase(std::remove_if(m_afterLogin.begin(), m_afterLogin.end(),
                                      [key](const _RegistSendMessageObject& o) { return o.key == key; }),
                       m_afterLogin.end());
}

void cNavigationSystem::sendAllRegistAfterLoginMessage() {
    std::vector<_RegistSendMessageObject> actions;
    // The swap empties the registry before the first action runs. An action may therefore register
    // or unregister keys without disturbing the vector being walked; unregistering a key no longer
    // stops an action already taken out.
    actions.swap(m_afterLogin);
    for (const _RegistSendMessageObject& entry : actions)
        if (entry.action) entry.action();
}

// --- over-cap currencies ---

void cNavigationSystem::notiOvercharge(int type, bool remove) {
    auto found = std::find(m_currencyTypes.begin(), m_currencyTypes.end(), type);
    // A type that pushCurrencyType has not listed gives no notice. With remove false the type
    // stays listed, so a later call can show the notice again.
    if (found == m_currencyTypes.end()) return;
    if (type == kCurrencyMysticPowder) ProgressServices().showNoticeToSceneCenterWithStringKey(kOverchargeNoticeKey);
    if (remove) m_currencyTypes.erase(found);
}

void cNavigationSystem::updateNavigationUi() {
    if (!m_refreshPending) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes || scenes->getCurSceneID() <= 3) return;
    // Cleared before the scene is updated, so a badge that changes during the update raises the
    // flag afresh and is not lost.
    m_refreshPending = false;
    scenes->updateCurrentScene(static_cast<eVantorDataType>(kNavigationRefreshKind), nullptr);
}

void cNavigationSystem::pushCurrencyType(int type) {
    if (std::find(m_currencyTypes.begin(), m_currencyTypes.end(), type) != m_currencyTypes.end()) return;
    m_currencyTypes.push_back(type);
}

// Badges, gift kinds, currency types, the last seen counts and the refresh flag survive this call;
// they need their own clearing.
void cNavigationSystem::clearAll() {
    ++m_clearAllCount;
    m_sceneOptions.clear();
    m_afterLogin.clear();
    m_directRewards.clear();
    m_lastSendTimes.clear();
}

std::string cNavigationSystem::getRegSceneOptionData(int key) {
    auto found = m_sceneOptions.find(key);
    if (found == m_sceneOptions.end()) return std::string();
    // Copied before the erase, which destroys the stored string.
    std::string text = found->second;
    m_sceneOptions.erase(found);
    return text;
}

// The read consumes the entry even when its text is no number, so a second call gives 0. Use
// peekSceneOptionData to look without taking.
int cNavigationSystem::getRegSceneOptionDataInt(int key) { return cUtil::GetCheckedInt(getRegSceneOptionData(key), 0); }

std::string cNavigationSystem::peekSceneOptionData(int key) const {
    auto found = m_sceneOptions.find(key);
    return found == m_sceneOptions.end() ? std::string() : found->second;
}

namespace {

/// The wall clock in nanoseconds.
int64_t WallNanoseconds() { return gfx::Clock::wallMilliseconds() * 1000000LL; }

}  // namespace

bool cNavigationSystem::isPacket_SendedinSec(int messageId) const {
    auto found = m_lastSendTimes.find(messageId);
    if (found == m_lastSendTimes.end()) return false;
    // The limit is exclusive: 999 ms after the recorded send gives 0.999 and true, 1000 ms gives
    // 1.0 and false. An id that was never recorded counts as not sent.
    return static_cast<double>(WallNanoseconds() - found->second) / 1000000000.0 < 1.0;
}

void cNavigationSystem::updateSendPacket(int messageId) { m_lastSendTimes[messageId] = WallNanoseconds(); }
