// @file Fuzzes the clan chat conversion: the input is a run of received chat entries (268 bytes each, a short
// tail left out), converted one by one and then added as one batch with the sort and the limits.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "data/GlobalDataManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"

namespace {

// Reads the input as raw chat records and sends them through the clan manager by two routes: one
// at a time through makeChatData, then together through addFamilyChatList, after which the stored
// list is checked. Set-up provides the limits, two members and one open support request that the
// seeds refer to. These stay in place between inputs, while the chat list is cleared before each
// batch.
constexpr int64_t kMe = 5005;
constexpr int64_t kRequester = 9;
// The request seeds spell this id, the requester and clan 77 as plain text ("7,9,77,..."), so
// changing a constant here means changing those texts too.
constexpr int64_t kSupport = 7;
constexpr int kKeepCount = 50;
constexpr int64_t kNowMs = 1800000000LL * 1000;

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

stFAMILY_MEMBER_INFO Member(int64_t uid, const char* name) {
    stFAMILY_MEMBER_INFO member;
    std::memset(&member, 0, sizeof member);
    member.FamID = 77;
    member.userUID = uid;
    member.MemberStatus = FM_STATUS_MEMBER;
    // Copying at most one byte less than the field leaves the last zero from memset in place, so a
    // long name is cut but still terminated.
    std::strncpy(member.szNickName, name, sizeof(member.szNickName) - 1);
    return member;
}

std::string Entry(int64_t ms, int64_t sender, int kind, const std::string& data) {
    stSC_FAM_CHAT_LIST chat;
    std::memset(&chat, 0, sizeof chat);
    chat.chatDT = ms;
    chat.userUID = sender;
    chat.ChatKind = static_cast<uint8_t>(kind);
    // Longer text is cut at MAX_FAMILY_CHAT, and this copy adds no terminator of its own, so a
    // full-length text reaches the conversion without one.
    std::memcpy(chat.ChatData, data.data(), std::min<size_t>(data.size(), MAX_FAMILY_CHAT));
    return std::string(reinterpret_cast<const char*>(&chat), sizeof chat);
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    // Static because the inventory is given its address and uses it after set-up has returned.
    static GlobalDataManager options;
    // Taken as hours this is about 114 years, while the seeds' time is 500000 hours after zero, so
    // even the entry stamped 1 falls inside it.
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveHour, 1000000);
    options.SetOptionGroupValue(OG_FAMILY, OPT_FAMILY_ChatSaveCount, kKeepCount);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->getInventory()->setGlobalDataManager(&options);
    global->GetMyPlayerInfo()->UI.userUID = kMe;
    cClanManager* clans = Clans();
    clans->addMember(Member(kMe, "Me"));
    clans->addMember(Member(kRequester, "Nine"));
    FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE open{};
    open.INFO.UserUID = kRequester;
    open.INFO.SupportID = kSupport;
    open.INFO.RequestCount = 5;
    open.INFO.ReceiveCount = 1;
    clans->updateDashboardMessage(open);
}

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(Entry(kNowMs, kRequester, 0, "hello") + Entry(kNowMs, kRequester, 0, "emoji://smile") +
                    Entry(kNowMs, 44, 1, "card"));
    seeds.push_back(Entry(kNowMs, 0, 11, "Ann\tx") + Entry(kNowMs, 0, 15, "Bo\tCy") +
                    Entry(kNowMs, 0, 16, "Bo\tCy\t\x02") + Entry(kNowMs, 0, 16, "no tab"));
    // The first two texts have eleven fields and differ in the fifth, 2 or 3; the third is one
    // field short; the last has a non-number, an empty field and a number too large for 64 bits.
    seeds.push_back(Entry(kNowMs, 0, 27, "7,9,77,1,2,50001,5,0,0,1,2") + Entry(kNowMs, 0, 27, "7,9,77,1,3,50001,5,0,0,1,2") +
                    Entry(kNowMs, 0, 27, "7,9,77,1,2,50001,5,0,0,1") + Entry(kNowMs, 0, 27, "x,,9999999999999999999999"));
    // Times run backwards here, giving the sort work to do, and the four bytes of "tail" are less
    // than a record, so the division in the entry point drops them.
    seeds.push_back(Entry(kNowMs + 5, 0, 17, "") + Entry(kNowMs + 5, 0, 18, "") + Entry(kNowMs, 0, 24, "Gone") +
                    Entry(kNowMs, 0, 26, "") + Entry(1, 0, 12, "old") + Entry(kNowMs, 0, 200, "?") + "tail");
    seeds.push_back(Entry(kNowMs, kRequester, 0, std::string(300, 'a')));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t count = std::min<size_t>(size / sizeof(stSC_FAM_CHAT_LIST), 400);
    std::vector<stSC_FAM_CHAT_LIST> entries(count);
    // The copy gives the records proper alignment, which the raw input need not have; the test
    // avoids a memcpy from a possibly null pointer when there is no whole record.
    if (count > 0) std::memcpy(entries.data(), data, count * sizeof(stSC_FAM_CHAT_LIST));
    cClanManager* clans = Clans();
    for (const stSC_FAM_CHAT_LIST& received : entries) {
        stFAMILY_CHAT_LIST_DATA entry;
        if (!clans->makeChatData(entry, received)) continue;
        if (entry.ChatKind == 27)
            fuzzsupport::Expect(entry.displayType == 3 || entry.displayType == 4, "a request card shows an item type");
    }
    // Without this the entries of earlier inputs would mix with the batch being checked.
    clans->clearFamilyChatList();
    clans->addFamilyChatList(entries.data(), static_cast<int>(entries.size()));
    const auto& list = clans->getFamilyChatList();
    fuzzsupport::Expect(list.size() <= static_cast<size_t>(kKeepCount), "the count limit holds");
    // Starting at 1 skips empty and one-entry lists; equal times are accepted.
    for (size_t i = 1; i < list.size(); ++i)
        fuzzsupport::Expect(list[i - 1].chatDT <= list[i].chatDT, "the list is in time order");
    return 0;
}
