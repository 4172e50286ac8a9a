// @file One mail of the player's mailbox.
#include "data/cMailBoxInfo.h"

#include <cstring>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"

namespace {

// Holds one mail record and works out what the mail gives, whether it has run out and whether the
// player can take it. A record enters through SetInfo, which copies it and then runs updateData.
// The currency, cap and level checks read the derived m_category and m_quantity, so a record
// edited through GetInfo needs updateData before they are asked. Catalogue rows are reached
// through the global singleton, and a missing row gives null or -1.
cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

const TarnelItemManager* Items() {
    cGlobal* global = Global();
    return global ? global->GetTarnelItemManager() : nullptr;
}

// Two currency types can share a category, and cappedCurrency maps back to just one of them: types
// 2 and 6 both give 0, which maps back to 2.
int CategoryOfCurrency(int currencyType) {
    switch (currencyType) {
    case 2:
    case 6: return 0;
    case 5:
    case 8: return 1;
    case 4:
    case 9: return 2;
    case 10: return 9;
    case 15: return 22;
    case 16: return 23;
    default: return -1;
    }
}

}  // namespace

// A zeroed record has mailUID 0, so a new mail is empty until SetInfo fills it.
cMailBoxInfo::cMailBoxInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

cMailBoxInfo* cMailBoxInfo::create(const cMailBoxInfo* other) {
    cMailBoxInfo* mail = new cMailBoxInfo();
    if (other) mail->SetInfo(&other->m_info);
    return mail;
}

cMailBoxInfo* cMailBoxInfo::create(const _MailBoxInfo* record) {
    cMailBoxInfo* mail = new cMailBoxInfo();
    mail->SetInfo(record);
    return mail;
}

void cMailBoxInfo::SetInfo(const _MailBoxInfo* record) {
    if (!record) return;
    std::memcpy(&m_info, record, sizeof(m_info));
    updateData();
}

void cMailBoxInfo::updateData() {
    updateCategory();
    updateQuantity();
}

// The first id above 0 decides. An item id without a catalogue row gives -1 and does not fall
// through to the skill store or the currency kind.
void cMailBoxInfo::updateCategory() {
    if (m_info.itemInfoUID > 0)
        m_category = getItemInfoCategory(m_info.itemInfoUID);
    else if (m_info.skillStoreIndex > 0)
        m_category = 14;
    else
        m_category = CategoryOfCurrency(m_info.currencyType);
}

void cMailBoxInfo::updateQuantity() {
    const _ITEM_INFO* item = getItemInfo(m_info.itemInfoUID);
    if (item)
        m_quantity = item->itemValue;
    else
        m_quantity = m_info.currencyValue;
}

const _ITEM_INFO* cMailBoxInfo::getItemInfo(int itemId) {
    const TarnelItemManager* items = Items();
    return items ? items->GetItemInfo(itemId) : nullptr;
}

int cMailBoxInfo::getItemInfoCategory(int itemId) {
    const _ITEM_INFO* item = getItemInfo(itemId);
    return item ? item->category : -1;
}

bool cMailBoxInfo::isExpired() const {
    if (isEmpty()) return true;
    cGlobal* global = Global();
    // With a limit of 1000 the mail is open at 999 and expired at 1000; without the global object
    // it counts as expired.
    return !global || global->getServerTime() >= m_info.limitDatetime;
}

bool cMailBoxInfo::isCurrency() const {
    if (isEmpty()) return false;
    switch (m_category) {
    case 0:
    case 1:
    case 2:
    case 22:
    case 23: return true;
    default: return false;
    }
}

int cMailBoxInfo::getSkillStoreItemBuffTime() const {
    if (!isSkillStoreItem()) return 0;
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    const SKILL_STORE_INFO* row = skills ? skills->GetSkillStoreInfo(m_info.skillStoreIndex) : nullptr;
    return row ? row->buffTime : 0;
}

std::string cMailBoxInfo::getBoxEffectName() const {
    if (isEmpty()) return std::string();
    const TarnelItemManager* items = Items();
    const _BOX_TYPE_INFO* box = items ? items->GetBoxTypeInfo(m_info.boxType) : nullptr;
    if (!box) return std::string();
    // The length is bounded by the field size, so a name that fills the whole array without a
    // terminator is not read past its end.
    return std::string(box->openEffect, strnlen(box->openEffect, sizeof(box->openEffect)));
}

int cMailBoxInfo::cappedCurrency(int category) {
    switch (category) {
    case 0: return 2;
    case 1: return 5;
    case 2: return 4;
    case 9: return 10;
    case 22: return 15;
    case 23: return 16;
    default: return 0;
    }
}

bool cMailBoxInfo::checkReceive(bool directReceive) const {
    const int currency = cappedCurrency(m_category);
    if (currency == 0) return true;
    return cUtil::checkMaxCurrency(currency, m_quantity, false, directReceive);
}

bool cMailBoxInfo::canReceive() const {
    const int currency = cappedCurrency(m_category);
    cGlobal* global = Global();
    // 0 from cappedCurrency means no cap, so a mail whose m_category is -1 passes too.
    if (currency == 0 || !global) return true;
    return !global->GetMyPlayerInfo()->overMaxCurrency(currency, m_quantity);
}

// Category 14, set for skill-store mails, leads to switch 25, whose limitLevel is the answer.
int cMailBoxInfo::getReceiveLevel() const {
    int function = 0;
    switch (m_category) {
    case 8:
    case 9: function = 7; break;
    case 12:
    case 14: function = 25; break;
    default: return 0;
    }
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    return localize ? localize->getFuncData(function).limitLevel : 0;
}
