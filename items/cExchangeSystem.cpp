// @file The collection exchange manager.
#include "items/cExchangeSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cExchangeInfo.h"
#include "data/cInventory.h"
#include "host/engine/FileGate.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cExchangeSystemPopup.h"
#include "lobby/cLobbyLeftMenu.h"
#include "progress/cRollNoticeBox.h"
#include "rules/TarnelItemRecords_clan.h"
#include "script/CScriptMgr.h"
#include "text/CLocalizeManager.h"
#include "text/LocalizeUtils.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Keeps one evaluated entry per collection row and turns entries that reach state 4 into reward
// notices. init builds the entries, while server records, event records and the update calls
// re-evaluate them. Counts and material checks work on the sorted list from getOnUIDList.
// updateWithUID parks the first newly complete id in m_pendingRewardId, and showNewRewardPopup
// consumes it. checkNewUID compares the switched-on ids with a per-user file and then rewrites
// that file, so an id counts as new only until the next check.
constexpr int kSceneResult = 25;
constexpr int kRollNoticeKind = 4;
constexpr int kSceneOptionEventNotice = 1002;
constexpr int kRewardPopupTags[] = {596, 58, 59, 60, 61};

cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

// Gives -1 without a current scene, which updateWithGroup treats like the low scene numbers and so
// does not look for a popup.
int CurrentSceneId() {
    cSceneManager* scenes = Scenes();
    return scenes && scenes->getCurScene() ? static_cast<int>(scenes->getCurSceneID()) : -1;
}

}  // namespace

cExchangeSystem::~cExchangeSystem() { clear(); }

bool cExchangeSystem::enabled() const { return LocalizeUtils::IsEnableFuncID(kFuncExchange); }

void cExchangeSystem::init() {
    clear();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const std::map<int, NEW_COLLECTION_INFO>* rows = tables ? tables->getNewCollectionMap() : nullptr;
    if (rows) {
        for (const auto& row : *rows) {
            const int id = row.second.collectID;
            // Of two rows with the same collectID the first is kept. Overwriting the pointer would
            // lose the reference held on the earlier entry.
            if (m_entries.count(id)) continue;
            auto* entry = new cExchangeInfo(id, row.second.isPart > 0);
            // The reference that comes with new is the one the map keeps; clear gives it back.
            m_entries[id] = entry;
            entry->update();
        }
    }
    m_pendingRewardId = -1;
    m_lastNoticeId = -1;
    m_afterChestRewardId = -1;
    // This has to come last, because the check lists the switched-on entries and needs all of them
    // built and evaluated.
    checkNewUID();
}

void cExchangeSystem::clear() {
    std::map<int, cExchangeInfo*> entries;
    // The member map is emptied before any entry is released, so a lookup made during the teardown
    // finds nothing instead of an entry on its way out.
    entries.swap(m_entries);
    for (auto& entry : entries) {
        // Another holder can keep the entry alive after the release, so its timer is stopped
        // explicitly and not left to the destructor.
        entry.second->stopTimer();
        entry.second->release();
    }
    m_eventSeqs.clear();
    m_afterChestRewardId = -1;
}

cExchangeInfo* cExchangeSystem::getExchangeInfo(int id) const {
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : found->second;
}

int cExchangeSystem::getExchangeGroup(int id) const {
    const cExchangeInfo* entry = getExchangeInfo(id);
    return entry ? entry->getExchangeGroup() : -1;
}

void cExchangeSystem::setServerInfo(const stNewCollection* record) {
    if (!record) return;
    cExchangeInfo* entry = getExchangeInfo(record->collectUID);
    // Event entries ignore these records; insertEventSeq is what re-evaluates them.
    if (!entry || entry->isEventExchange()) return;
    entry->setServerInfo(record);
    entry->update();
}

void cExchangeSystem::updateWithUID(int id, bool flag) {
    cExchangeInfo* entry = getExchangeInfo(id);
    if (!entry) return;
    // The state is read before the update so that only the change counts: 3 to 4 makes the entry
    // pending, 4 to 4 does not. If id 12 is already pending, id 15 turning complete does not
    // replace it.
    const int before = entry->getExchangeState();
    entry->update();
    if (flag && before != 4 && entry->getExchangeState() == 4 && m_pendingRewardId == -1) m_pendingRewardId = id;
}

void cExchangeSystem::updateWithGroup(int group, bool flag) {
    std::vector<int> ids;
    // The ids are collected and sorted before any update, so when several entries turn complete in
    // one call, the earliest in that order becomes the pending one.
    getOnUIDListWithGroup(group, ids);
    for (int id : ids) updateWithUID(id, flag);
    cSceneManager* scenes = Scenes();
    if (!scenes || CurrentSceneId() <= 3) return;
    cUiPopupLayer* layer = scenes->getCurScenePopupLayer();
    if (auto* popup = layer ? dynamic_cast<cExchangeSystemPopup*>(layer->getChildByTag(kPopupTag)) : nullptr)
        popup->SetExchangeUI();
}

void cExchangeSystem::insertEventSeq(const _EVENT_INFO_CL* event) {
    if (!event) return;
    const int64_t id = event->nValue1;  // the exchange id of an exchange event
    if (m_eventSeqs.count(id)) return;
    // The sequence is stored before the entry is updated, so an evaluation that asks getEvent for
    // this id already finds it.
    m_eventSeqs[id] = event->EVENT_SEQ;
    // Ids are 64 bits here but entries use 32. Without the range check, 4294967301 would be cut to
    // 5 and update the wrong entry.
    if (id >= INT32_MIN && id <= INT32_MAX)
        if (cExchangeInfo* entry = getExchangeInfo(static_cast<int>(id))) entry->update();
}

// Goes from exchange id to event sequence to the inventory's event, and gives null as soon as one
// step has no result. The record is borrowed, so callers must not free it.
const _EVENT_INFO_CL* cExchangeSystem::getEvent(int64_t id) const {
    const auto found = m_eventSeqs.find(id);
    if (found == m_eventSeqs.end()) return nullptr;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cEventInfo* event = inventory ? inventory->GetEventInfo(found->second) : nullptr;
    return event ? &event->GetEventInfo() : nullptr;
}

void cExchangeSystem::getOnUIDList(std::vector<int>& out) const {
    // The return comes before the clear, so a caller that wants an empty result while the exchange
    // is off must pass an empty vector, as the methods here do.
    if (!enabled()) return;
    out.clear();
    for (const auto& entry : m_entries)
        if (entry.second->getExchangeOnOff()) out.push_back(entry.first);
    // Ids are unique map keys, so the last comparison settles every tie and the order is total.
    // State 4 comes before state 1 whatever the sort numbers; within one state, sort number 20
    // comes before 10. The lookups need no null check because the ids were just read from the map.
    std::sort(out.begin(), out.end(), [this](int a, int b) {
        const cExchangeInfo* x = getExchangeInfo(a);
        const cExchangeInfo* y = getExchangeInfo(b);
        if (x->getExchangeState() != y->getExchangeState()) return x->getExchangeState() > y->getExchangeState();
        if (x->getSortNumber() != y->getSortNumber()) return x->getSortNumber() > y->getSortNumber();
        return a < b;
    });
}

void cExchangeSystem::getOnUIDListWithGroup(int /*group*/, std::vector<int>& out) const {
    std::vector<int> ids;
    getOnUIDList(ids);
    // Unlike getOnUIDList, this empties the output even while the exchange is off.
    out.clear();
    for (int id : ids)
        if (getExchangeInfo(id)) out.push_back(id);
}

int cExchangeSystem::getStateRewardCount() const {
    std::vector<int> ids;
    getOnUIDList(ids);
    return static_cast<int>(
        std::count_if(ids.begin(), ids.end(), [this](int id) { return getExchangeInfo(id)->getExchangeState() == 4; }));
}

int cExchangeSystem::getStateRewardCountWithGroup(int group) const {
    std::vector<int> ids;
    getOnUIDListWithGroup(group, ids);
    return static_cast<int>(
        std::count_if(ids.begin(), ids.end(), [this](int id) { return getExchangeInfo(id)->getExchangeState() == 4; }));
}

bool cExchangeSystem::isHasNewItem() const { return getStateRewardCount() > 0; }

bool cExchangeSystem::checkExchangeMaterial(int kind, int value) const {
    std::vector<int> ids;
    getOnUIDList(ids);
    for (int id : ids)
        if (getExchangeInfo(id)->checkMaterial(kind, value)) return true;
    return false;
}

void cExchangeSystem::getExchangeMaterialList(int kind, int value, std::map<int, cExchangeInfo*>& out) const {
    if (!enabled()) return;
    std::vector<int> ids;
    getOnUIDList(ids);
    int index = 0;
    for (int id : ids) {
        cExchangeInfo* entry = getExchangeInfo(id);
        // The keys are running positions, not exchange ids, so the map keeps the list's order: if
        // 7, 3, 9 are listed and 3 does not match, key 0 holds entry 7 and key 1 entry 9. The map
        // is not emptied first, so pass an empty one.
        if (entry->checkMaterial(kind, value)) out[index++] = entry;
    }
}

std::string cExchangeSystem::getFile() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int64_t user = global ? global->GetMyPlayerInfo()->UI.userUID : 0;
    // The key's top bit is set, so the cast makes it negative and the XOR also flips the upper
    // half of the user id; user 0 gives -1640531535. Dropping the cast would change the file name
    // and lose the stored ids.
    const int64_t key = static_cast<int32_t>(getFileKey());
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    const std::string root = localize ? localize->GetWritableRootPath() : std::string();
    if (root.empty()) return std::string();  // no writable root yet: never a file relative to the working folder
    std::string name = "##PATH####FILE##.ini";
    name.replace(name.find("##PATH##"), 8, root);
    name.replace(name.find("##FILE##"), 8, std::to_string(static_cast<long long>(user ^ key)));
    return name;
}

void cExchangeSystem::loadOnList(std::set<int>& set) const {
    const std::string name = getFile();
    FILE* file = name.empty() ? nullptr : gfx::FileGate::FopenAbsolute(name, "rb");
    if (!file) return;
    long size = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    // Only whole values are read: 10 bytes give two ids and the last two bytes are ignored. A
    // failed size query leaves nothing to read.
    for (long i = 0; size > 0 && i < size / 4; ++i) {
        uint8_t bytes[4];
        if (std::fseek(file, 4 * i, SEEK_SET) != 0 || std::fread(bytes, 1, 4, file) != 4) break;
        // Building the value byte by byte makes the file independent of the machine's byte order.
        // The top byte is widened to unsigned first, since shifting 128 or more by 24 would
        // overflow an int.
        const uint32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
        set.insert(static_cast<int>(value ^ getFileKey()));
    }
    std::fclose(file);
}

void cExchangeSystem::saveOnList() const {
    // Taken before the file is opened, because opening for writing empties it. While the exchange
    // is off the list is empty and so is the file.
    std::vector<int> ids;
    getOnUIDList(ids);
    const std::string name = getFile();
    FILE* file = name.empty() ? nullptr : gfx::FileGate::FopenAbsolute(name, "wb");
    if (!file) return;
    for (int id : ids) {
        // Id 5 becomes 0x9E3779B4 and is written as the bytes B4 79 37 9E.
        const uint32_t value = static_cast<uint32_t>(id) ^ getFileKey();
        const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                  static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
        std::fwrite(bytes, 1, 4, file);
    }
    std::fclose(file);
}

void cExchangeSystem::checkNewUID() {
    const bool before = m_hasNew;
    m_hasNew = false;
    std::set<int> seen;
    // The stored set must be read before saveOnList overwrites it, or no entry could ever look
    // new.
    loadOnList(seen);
    std::vector<int> ids;
    getOnUIDList(ids);
    for (int id : ids) {
        if (getExchangeInfo(id) && !seen.count(id)) {
            m_hasNew = true;
            break;
        }
    }
    // The rewrite also drops ids that are no longer switched on, so an entry that goes off and
    // later returns counts as new again.
    saveOnList();
    if (m_hasNew != before) cLobbyLeftMenu::updateNewMarkButton();
}

bool cExchangeSystem::getIsShowNewRewardPopup() const {
    if (V49ChestOpenPopup::isAlive) return false;
    cSceneManager* scenes = Scenes();
    if (!scenes || !scenes->getCurScene()) return false;
    cUiPopupLayer* layer = scenes->getCurScenePopupLayer();
    // Without a popup layer no reward popup can be on screen, so the notice may show.
    if (!layer) return true;
    for (int tag : kRewardPopupTags)
        if (layer->getChildByTag(tag)) return false;
    return true;
}

void cExchangeSystem::showNewRewardPopup() {
    if (!enabled()) return;
    // The pending id is taken before the state is checked. An entry that is no longer complete is
    // thus dropped quietly and frees the place for the next one.
    m_lastNoticeId = m_pendingRewardId;
    m_pendingRewardId = -1;
    const cExchangeInfo* entry = getExchangeInfo(m_lastNoticeId);
    if (!entry || entry->getExchangeState() != 4) return;
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    if (!table) return;
    const std::string text = table->getText(CurrentSceneId() == kSceneResult ? "s6191" : "s6131").c_str();
    DotoShowPopupEventSlide(text.c_str());
}

bool cExchangeSystem::DotoShowPopupEventSlide(const char* text) {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts && scripts->isTutorialRunning()) return false;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global || global->GetMyLevel() < CONTENTS_NOTICE_LIMIT_LEVEL || !text) return false;
    // Where rolling notices are allowed the text shows at once; elsewhere it is kept as a scene
    // option for AutoCompleteEventShowPopup to pick up later.
    if (cUtil::CheckShowRollScene()) return cRollNoticeBox::ShowNoticeBox(text, kRollNoticeKind, nullptr, 0, 0) != nullptr;
    if (cSingleton<cPopUpManager>::getInstance())
        cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(kSceneOptionEventNotice, text);
    return true;
}

void cExchangeSystem::AutoCompleteEventShowPopup() {
    // The scene is checked before the kept text is fetched; otherwise DotoShowPopupEventSlide
    // would only store it again.
    if (!cUtil::CheckShowRollScene()) return;
    const std::string text = cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(kSceneOptionEventNotice);
    if (!text.empty()) DotoShowPopupEventSlide(text.c_str());
}

void cExchangeSystem::OnShowNewRewardPopup(gfx::Node* /*node*/) {
    if (m_afterChestRewardId == -1) return;
    if (const cExchangeInfo* entry = getExchangeInfo(m_afterChestRewardId)) {
        // The update may make the entry pending, and showNewRewardPopup announces only a pending
        // id, so this order matters. An id already pending keeps its place and is announced
        // instead.
        updateWithGroup(entry->getExchangeGroup(), true);
        showNewRewardPopup();
    }
    m_afterChestRewardId = -1;
}

void cExchangeSystem::GotoCollectionItemToUID(int id) {
    // An unknown id has group -1 and therefore opens tab 0.
    cExchangeSystemPopup::showExchangePopup(getExchangeGroup(id) == 2 ? 1 : 0, id);
}
