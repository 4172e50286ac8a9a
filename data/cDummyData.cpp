// @file The demonstration data of the out-game tutorials.
#include "data/cDummyData.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/IScriptServices.h"
#include "core/ServerClock.h"
#include "core/cCallTrace.h"
#include "data/cCardTarnelItem.h"
#include "data/cCubeItem.h"
#include "data/cDataFileManager.h"
#include "data/cMailBoxInfo.h"
#include "data/cSkillItem.h"
#include "data/cSocialPointInfo.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords_events.h"
#include "text/SaturatingMath.h"

namespace {


/// The owned map of demonstration objects of one kind, made by the first add.
template <typename T>
using Objects = std::map<int64_t, std::unique_ptr<T>>;

// A missing map and a missing uid both give null. The map keeps ownership, so the pointer dies
// when that uid is erased or the kind is cleared.
template <typename T>
T* Find(const std::unique_ptr<Objects<T>>& map, int64_t uid) {
    if (!map) return nullptr;
    auto found = map->find(uid);
    return found == map->end() ? nullptr : found->second.get();
}

/// The object of the uid in the map (made with the map when missing).
template <typename T>
T* Reuse(std::unique_ptr<Objects<T>>& map, int64_t uid) {
    if (!map) map = std::make_unique<Objects<T>>();
    // For a new uid, operator[] inserts an empty pointer, and the reference lets the next line
    // fill that same entry. A known uid keeps its object, so pointers handed out earlier stay
    // valid across a second add.
    std::unique_ptr<T>& object = (*map)[uid];
    if (!object) object = std::make_unique<T>();
    return object.get();
}

// The pointers are borrowed from the map and must not be deleted or kept past a clear.
template <typename T>
void List(const Objects<T>& map, std::vector<T*>& out) {
    out.clear();
    for (const auto& entry : map) out.push_back(entry.second.get());
}

/// Copies at most `limit` bytes of text into a NUL-padded field.
void CopyText(char* field, size_t size, const std::string& text, size_t limit) {
    // Zeroing the whole field supplies the padding, and the size - 1 bound below keeps the last
    // byte NUL. With a 61-byte field and a limit of 64, at most 60 bytes are copied. The size must
    // be at least 1, or size - 1 wraps round.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min({text.size(), limit, size - 1}));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the item
// classes, and destroying the maps needs their full types.
cDummyData::cDummyData() = default;

cDummyData::~cDummyData() {
    cCallTrace::record("~cDummyData");
    // Clearing by hand destroys cards first and mails last; left to the members, destruction would
    // run in the reverse order.
    clearAll();
}

bool cDummyData::scriptRuns() {
    return ScriptServices().GetUseOutGameScript();
}

cCardTarnelItem* cDummyData::getCard(int64_t uid) const { return checkCard() ? Find(m_cards, uid) : nullptr; }

cSkillItem* cDummyData::getSkill(int64_t uid) const { return checkSkill() ? Find(m_skills, uid) : nullptr; }

cCubeItem* cDummyData::getCube(int64_t uid) const { return checkCube() ? Find(m_cubes, uid) : nullptr; }

// The argument type picks the overload: an int is looked up as a slot, an int64_t as a uid. A uid
// held in an int would therefore search the slots.
cCubeItem* cDummyData::getCube(int slot) const {
    if (!checkCube()) return nullptr;
    // The map is walked from the lowest uid, so if cubes 3 and 7 both sit in slot 1, cube 3 is the
    // answer.
    for (const auto& entry : *m_cubes)
        if (entry.second->GetCubeItem()->slotNum == slot) return entry.second.get();
    return nullptr;
}

cReceiveSocialPointInfo* cDummyData::getSocial(int64_t uid) const {
    return checkSocial() ? Find(m_socials, uid) : nullptr;
}

cMailBoxInfo* cDummyData::getMail(int64_t uid) const { return checkMail() ? Find(m_mails, uid) : nullptr; }

bool cDummyData::getCardList(std::vector<cCardTarnelItem*>& out) const {
    if (!checkCard()) return false;
    List(*m_cards, out);
    return true;
}

bool cDummyData::getSkillList(std::vector<cSkillItem*>& out) const {
    // A map that exists but is empty still passes, for example after delSkill took the last
    // accessory: the answer is then true with an empty vector.
    if (!checkSkill()) return false;
    List(*m_skills, out);
    return true;
}

bool cDummyData::getCubeList(std::vector<cCubeItem*>& out) const {
    if (!checkCube()) return false;
    List(*m_cubes, out);
    return true;
}

void cDummyData::addCard(int64_t uid, int itemId, int level) {
    stCARD_ITEM card;
    // Fields not set below, the number of copies among them, stay zero.
    std::memset(&card, 0, sizeof(card));
    card.OwnedItemUID = uid;
    card.nCard_ItemID = itemId;
    card.nUpgradeLevel = level;
    // No script check is made when adding, so the data can be prepared before a tutorial script is
    // in use.
    Reuse(m_cards, uid)->SetHaveItem(&card);
}

void cDummyData::addSkill(int64_t uid, int skillId, int enchantCount) {
    OWNED_SKILL_INFO skill;
    std::memset(&skill, 0, sizeof(skill));
    skill.ownedSkillUID = uid;
    skill.SkillUID = skillId;
    skill.enchantNum = enchantCount;
    Reuse(m_skills, uid)->SetSkillItem(&skill);
}

bool cDummyData::delSkill(int64_t uid) {
    if (!checkSkill()) return false;
    auto found = m_skills->find(uid);
    if (found == m_skills->end()) return false;
    // Erasing destroys the object, so pointers to it from getSkill or getSkillList are dead from
    // here on.
    m_skills->erase(found);
    return true;
}

void cDummyData::addCube(int64_t uid, int cubeId, int slot, int growthRow) {
    CUBE_INFO cube;
    std::memset(&cube, 0, sizeof(cube));
    cube.cubeUID = uid;
    const cTarnelItemManager* items = getTarnelItemManager();
    const _CUBE_TIME_INFO* growth = items ? items->GetCubeTimeInfo(growthRow) : nullptr;
    // Without the tables or the growth row the finish time stays 0. With a server time of 1000 and
    // an openTime of 3600 it becomes 4600.
    if (growth) {
        cube.completeTime = SaturatingAdd(ServerTimeNow(), growth->openTime);
    }
    cube.cubeStockID = cubeId;
    // The same row number serves both the growth time above and the reward index.
    cube.rewardTableIndex = growthRow;
    cube.slotNum = slot;
    Reuse(m_cubes, uid)->SetCubeItem(&cube);
}

void cDummyData::addSocial(int64_t uid, const std::string& senderName) {
    _ReceiveSPointTable heart;
    std::memset(&heart, 0, sizeof(heart));
    heart.uid = uid;
    heart.sendUserUID = SYSTEM_SENDER_USER_UID;
    CopyText(heart.sendNickName, sizeof(heart.sendNickName), senderName, 64);
    heart.receiveDatetime = ServerTimeNow();
    Reuse(m_socials, uid)->SetInfo(&heart);
}

void cDummyData::addMail(int64_t uid, const std::string& title, const std::string& text, int itemId,
                         int currencyType, int64_t amount, int skillStoreId) {
    _MailBoxInfo mail;
    std::memset(&mail, 0, sizeof(mail));
    mail.mailUID = uid;
    CopyText(mail.title, sizeof(mail.title), title, 64);
    CopyText(mail.message, sizeof(mail.message), text, 256);
    mail.sendDate = ServerTimeNow();
    // The limit is counted from the stored sendDate, not from a second clock reading, so sendDate
    // must be set first and the span between the two is exact.
    mail.limitDatetime = SaturatingAdd(mail.sendDate, MAX_EVENT_MAIL_READ_LIMIT_TIME);
    mail.itemInfoUID = itemId;
    mail.currencyType = currencyType;
    mail.currencyValue = amount;
    mail.skillStoreIndex = skillStoreId;
    Reuse(m_mails, uid)->SetInfo(&mail);
}

// Dropping the map instead of emptying it makes checkCard fail until the next addCard, so
// getCardList answers false again. The other clears work the same way.
void cDummyData::clearCard() { m_cards.reset(); }
void cDummyData::clearSkill() { m_skills.reset(); }
void cDummyData::clearCube() { m_cubes.reset(); }
void cDummyData::clearSocial() { m_socials.reset(); }
void cDummyData::clearMail() { m_mails.reset(); }

void cDummyData::clearAll() {
    clearCard();
    clearSkill();
    clearCube();
    clearSocial();
    clearMail();
}

cTarnelItemManager* cDummyData::getTarnelItemManager() const {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getTarnelItem() : nullptr;
}

cSkillManager* cDummyData::getSkillManager() const {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getSkillItem() : nullptr;
}
