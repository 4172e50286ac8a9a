// @file The collection exchange manager: one entry per exchange row, its lists, counts, seen-entries file and
// reward notices.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "data/GlobalClientRecords.h"
#include "host/engine/Ref.h"

struct _EVENT_INFO_CL;
class cExchangeInfo;
namespace gfx {
class Node;
}

/// The collection exchange of cards or skill items for rewards (cSingleton<cExchangeSystem>, made on first use).
///
/// Keeps one evaluated `cExchangeInfo` per row of the new-collection table, fed by the server's records and the
/// user's event records; answers the switched-on entries, counts and material checks (all empty while the
/// regional switch 47 is off); remembers the switched-on entries in a per-user file; announces an entry whose
/// materials became complete with a rolling notice, deferred while a reward popup is on screen.
///
/// --- Points of attention ---
/// - The seen-entries file is "<writable root><user id XOR key>.ini": 32-bit little-endian values, each an
///   exchange id XOR the key (`kFileKey`, sign-extended to 64 bits for the name). Without a writable root
///   there is no file (nothing read, nothing written).
/// - Ids of 32 bits; "none" is -1 for the pending, last-notice and after-chest ids.
/// - The manager holds one reference on each entry and stops each entry's timer before releasing it.
/// - Main thread only.
class cExchangeSystem : public gfx::Ref, public cSingleton<cExchangeSystem> {
public:
    /// Obfuscation key of the seen-entries file: its name and its contents.
    static constexpr uint32_t kFileKey = 0x9E3779B1u;
    static constexpr int kFuncExchange = 47;  ///< regional switch "FUNC_EXCHANGE"
    static constexpr int kPopupTag = 337;     ///< the exchange popup's tag

    cExchangeSystem() = default;
    ~cExchangeSystem() override;

    /// Rebuilds every entry from the table, resets the three ids and runs `checkNewUID`.
    void init();
    /// Stops and releases every entry, empties the event map; after-chest id -1.
    void clear();
    cExchangeInfo* getExchangeInfo(int id) const;
    /// The group of the entry (1 cards, 2 skill items), -1 without an entry.
    int getExchangeGroup(int id) const;

    /// Hands the record to its (non-event) entry and re-evaluates it; null or unknown: nothing.
    void setServerInfo(const stNewCollection* record);
    void setServerInfo(const stNewCollection& record) { setServerInfo(&record); }
    /// Re-evaluates the entry; with `flag`, an entry turning complete becomes the pending reward (first wins).
    void updateWithUID(int id, bool flag);
    /// `updateWithUID` for every switched-on entry (the group is not consulted), then redraws an open popup.
    void updateWithGroup(int group, bool flag);
    /// Maps the event's exchange id (byte 591) to its sequence; the first event of an id wins.
    void insertEventSeq(const _EVENT_INFO_CL* event);
    const _EVENT_INFO_CL* getEvent(int64_t id) const;

    /// Switched-on ids, higher state first, then higher sort number, then lower id; untouched while off.
    void getOnUIDList(std::vector<int>& out) const;
    void getOnUIDListWithGroup(int group, std::vector<int>& out) const;
    int getStateRewardCount() const;
    int getStateRewardCountWithGroup(int group) const;
    bool isHasNewItem() const;
    bool checkExchangeMaterial(int kind, int value) const;
    void getExchangeMaterialList(int kind, int value, std::map<int, cExchangeInfo*>& out) const;

    /// Compares the switched-on entries with the stored set, rewrites the file, refreshes the lobby marks on a
    /// change of the has-new flag.
    void checkNewUID();
    void loadOnList(std::set<int>& set) const;
    void saveOnList() const;
    /// The seen-entries file of the signed-in user; empty while no writable root is set.
    std::string getFile() const;
    static uint32_t getFileKey() { return kFileKey; }
    bool getHasNewUID() const { return m_hasNew; }

    void SetChestOpenAfterShowReward(int id) { m_afterChestRewardId = id; }
    int GetChestOpenAfterShowReward() const { return m_afterChestRewardId; }
    int LastRewardUID() const { return m_lastNoticeId; }
    int getPendingRewardUID() const { return m_pendingRewardId; }

    /// Whether a reward notice may show now (no reveal popup, no reward popup of tags 596, 58..61).
    bool getIsShowNewRewardPopup() const;
    void showNewRewardPopup();
    /// Shows the text as a rolling notice now or keeps it as scene option 1002; whether shown or kept.
    bool DotoShowPopupEventSlide(const char* text);
    void AutoCompleteEventShowPopup();
    /// Close hook of reward popups: announces the after-chest entry, then forgets it.
    void OnShowNewRewardPopup(gfx::Node* node);
    /// Opens the exchange popup on the entry (tab 1 for group 2, else tab 0).
    void GotoCollectionItemToUID(int id);

private:
    bool enabled() const;

    std::map<int, cExchangeInfo*> m_entries;  ///< one entry per exchange id (one reference each)
    int m_pendingRewardId = -1;               ///< first entry turned complete since the last notice
    int m_lastNoticeId = -1;                  ///< entry of the last reward notice
    bool m_hasNew = false;                    ///< last checkNewUID found an unseen switched-on entry
    int m_afterChestRewardId = 0;             ///< entry to announce when a reward popup closes (-1 none)
    std::map<int64_t, int64_t> m_eventSeqs;   ///< exchange id -> event sequence
};
