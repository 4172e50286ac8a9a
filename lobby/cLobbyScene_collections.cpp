// @file The lobby's collection, collection exchange and achievement messages.
#include <cstring>
#include <vector>

#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "ingame/controller/cGamePacketReader.h"
#include "items/cExchangeSystem.h"
#include "lobby/cLobbyLeftMenu.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "progress/cCardCollectionTable.h"
#include "platform/AchievementManager.h"
#include "script/CScriptMgr.h"

using namespace lobbyrx;

namespace {

#pragma pack(push, 1)
// Both achievement handlers copy this straight out of the packet, so field order and sizes are the
// message layout: two 4-byte integers with no padding between them. A changed field would shift
// the entries that follow it in a list.
struct AchieveEntry {
    int32_t id;
    int32_t value;
};
#pragma pack(pop)
static_assert(sizeof(AchieveEntry) == 8, "achievement entry is 8 bytes");

cExchangeSystem* exchange() { return cSingleton<cExchangeSystem>::sharedClass(); }

// A script manager that does not exist counts as no tutorial, so the answer is usable before
// scripting is up.
bool tutorialRunning() {
    CScriptMgr* script = CScriptMgr::getInstance();
    return script && script->isTutorialRunning();
}

/// A 128-byte bit set of the wire in place.
bool readBits(char* data, int length, cLobbyScene::CollectionBits* out) {
    cGamePacketReader in(data, length);
    return in.Take(out);
}

}  // namespace

// Bits count from the lowest bit of byte 0: bit 10 is byte 1, shifted right by 2. A number outside
// 0 to kBits - 1 reads as not collected, so a table value beyond the set cannot index past the
// array.
bool cLobbyScene::CollectionBits::test(int bit) const {
    if (bit < 0 || bit >= kBits) return false;
    return (bytes[bit / 8] >> (bit % 8)) & 1;
}

std::map<int, int32_t>& cLobbyScene::cardCollectionTable() { return cCardCollectionTable::rows(); }

// Turns a complete bit set into one flag per table row and marks cards that have become collected
// since the previous set. The first set received only fills the collection and marks nothing,
// otherwise a player's old cards would appear as new.
void cLobbyScene::applyCardCollection(const CollectionBits& bits) {
    cGlobal* g = global();
    // Both maps are created on first use and must exist before they are dereferenced below.
    if (!g->getMapCardCollection()) g->setMapCardCollection(new cGlobal::CollectionMap());
    if (!g->getMapNewCardCollection()) g->setMapNewCardCollection(new cGlobal::CollectionMap());
    cGlobal::CollectionMap& collected = *g->getMapCardCollection();
    cGlobal::CollectionMap& marks = *g->getMapNewCardCollection();
    // Taken before the loop because the flag is raised at the very end; the whole pass has to see
    // the same answer.
    const bool receivedBefore = g->getReceivedCardCollection();
    const std::map<int, int32_t>& rows = cardCollectionTable();
    const int rowCount = static_cast<int>(rows.size());
    // The loop ends at the row count, so table keys are expected to run from 1 without gaps.
    for (int key = 1; key <= rowCount; ++key) {
        const auto row = rows.find(key);
        if (row == rows.end()) continue;
        const int bit = row->second;
        const bool now = bits.test(bit);
        const auto held = collected.find(key);
        if (held == collected.end()) {
            if (receivedBefore) marks[bit] = true;
        } else if (receivedBefore && !held->second && now) {
            // Marks are keyed by bit position and the collection by table key. For a row 3 -> 12
            // the mark goes to marks[12] and the flag to collected[3].
            marks[bit] = true;
        }
        // Written after the comparison above, which needs the previous flag.
        collected[key] = now;
    }
    if (!receivedBefore) g->setReceivedCardCollection(true);
}

void cLobbyScene::OnSC_CARD_COLLECTION_INFO(char* data, int length) {
    CollectionBits bits;
    if (!readBits(data, length, &bits)) return;
    applyCardCollection(bits);
}

void cLobbyScene::OnSC_DICE_COLLECTION_INFO(char* data, int length) {
    CollectionBits bits;
    if (!readBits(data, length, &bits)) return;
    cGlobal* g = global();
    // The book row's release order is its place in the bit set; the collection is kept by dice id.
    for (const auto& row : cSingleton<cDataFileManager>::sharedClass()->getDiceBook())
        g->insertCollectionDiceItem(row.second.itemInfoId, bits.test(row.second.sequence));
}

void cLobbyScene::OnSC_CARD_COLLECTION_COMPLETE_INFO(char*, int) {}

void cLobbyScene::OnSC_LUCKYITEM_COLLECTION_INFO(char* data, int length) {
    CollectionBits bits;
    readBits(data, length, &bits);  // not used
}

void cLobbyScene::OnSC_LUCKYITEM_COLLECTION_COMPLETE_INFO(char*, int) {}

void cLobbyScene::OnSC_NEW_COLLECTION_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<stNewCollection> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    cExchangeSystem* system = exchange();
    // The list replaces what the exchange held. The reset comes after a successful read, so a
    // packet that fails to parse leaves the old state in place.
    system->init();
    for (const stNewCollection& record : records) {
        global()->AddExchangeAccomplish(record);
        system->setServerInfo(record);
    }
    scenes()->updateCurrentScene(VantorDataExchange, nullptr);
}

void cLobbyScene::OnSC_NEW_COLLECTION_RESULT(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t result = 0;
    stNewCollection record;
    if (!(in.Take(&result) && in.Take(&record))) return;
    cExchangeSystem* system = exchange();
    // The record is stored whatever the result says; only result 1 goes on to refresh its exchange
    // group.
    system->setServerInfo(record);
    if (result == 1) {
        const int group = system->getExchangeGroup(record.collectUID);
        // A negative group means the exchange has none for this id, so there is nothing to
        // refresh.
        if (group >= 0) system->updateWithGroup(group, false);
        global()->DirectGetCommonFunc(149);
    }
    scenes()->updateCurrentScene(VantorDataExchange, nullptr);
    if (cLobbyLeftMenu* menu = cLobbyLeftMenu::get()) menu->checkCommandNew();
}

void cLobbyScene::OnSC_NEW_COLLECTION_ACCOMPLISH_UPDATE_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<stNewCollection> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    cExchangeSystem* system = exchange();
    for (const stNewCollection& record : records) {
        global()->AddExchangeAccomplish(record);
        // Comes after the record has been added, so progress made during a tutorial is kept while
        // its popup is neither shown nor queued.
        if (tutorialRunning()) continue;
        const int group = system->getExchangeGroup(record.collectUID);
        // The popup appears at once if the exchange allows it and the group is known. Otherwise
        // the id is handed to the exchange for use after the reward display.
        if (system->getIsShowNewRewardPopup() && group >= 0) {
            system->updateWithGroup(group, true);
            system->showNewRewardPopup();
        } else {
            system->SetChestOpenAfterShowReward(record.collectUID);
        }
    }
}

void cLobbyScene::OnSC_ACHIEVE_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<AchieveEntry> entries;
    if (!in.TakeList<uint16_t>(&entries)) return;
    AchievementManager* achievements = cSingleton<AchievementManager>::sharedClass();
    for (const AchieveEntry& entry : entries) achievements->SetAchievement(entry.id, entry.value);
    // Submitted once, after the whole list has been applied, rather than once per entry.
    achievements->SubmitScoreToDefaultLeaderboard();
}

void cLobbyScene::OnSC_ACHIEVE_UPDATE(char* data, int length) {
    cGamePacketReader in(data, length);
    AchieveEntry entry;
    if (!in.Take(&entry)) return;
    AchievementManager* achievements = cSingleton<AchievementManager>::sharedClass();
    achievements->SetAchievement(entry.id, entry.value);
    achievements->SubmitScoreToDefaultLeaderboard();
}
