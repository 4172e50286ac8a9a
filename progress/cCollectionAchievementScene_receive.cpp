// @file The collections scene's messages: landmark progress, character collections, registration and reward
// answers, the landmark notice and the buff switch.
#include <limits>
#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "data/GlobalOptionConstants.h"
#include "data/RowFields.h"
#include "data/cPlayer.h"
#include "ingame/controller/cGamePacketReader.h"
#include "lobby/cGNBManager.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cRollNoticeBox.h"
#include "rules/CRgnInfo.h"
#include "rules/ChannelGuideInfo.h"
#include "text/STRINGUTIL.h"

using namespace collectionui;

namespace {

// Turns collection messages into changes of the global state and events for the scene's observers.
// OnReceive picks a handler by message id, readMessage wraps the bytes in a reader, and an OnSC_
// method takes its fields before it changes anything, so a body that fails to read leaves state
// and views as they were. Events carry no payload of their own: landmark, card or buff values go
// into the shared array slots with setArrData, which has to happen before notify.
constexpr int kBoardSeed = 2;        ///< the seed type whose boards name the landmarks
constexpr int kNoticeType = 3;       ///< the rolling notice of a landmark
// The key is a 16-byte field from byte 4, so it covers bytes 4 to 19 of the data handed to
// rowfields::Text.
constexpr size_t kNameKeyAt = 4;     ///< name key in a block record
constexpr size_t kNameKeySize = 16;

// Asks the navigation bars to recompute their news marks; handlers call it last, once the global
// state holds the new values. Without a bar manager it does nothing.
void UpdateNavigationNews() {
    if (cGNBManager* bars = cSingleton<cGNBManager>::getInstance()) bars->updateNew();
}

}  // namespace

std::string cCollectionAchievementScene::achievementTitle(int achievementId) {
    cGlobal* global = Global();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(achievementId) : nullptr;
    // The array's size goes along with the key, so the read is bounded by the field and not by a
    // terminator alone.
    return info ? Text(Field(info->szTitleKey, sizeof(info->szTitleKey)).c_str()) : "";
}

std::string cCollectionAchievementScene::landmarkBlockName(int achievementId, int blockId) {
    cGlobal* global = Global();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(achievementId) : nullptr;
    const CRgnInfo* rules = global ? global->getRgnInfo() : nullptr;
    // The achievement's map kind selects the board; a missing definition or missing rules ends
    // here as a null board and gives the empty name.
    const stMapRgnInfo* board = info && rules ? rules->GetMapRgnInfo(kBoardSeed, info->iMapKind) : nullptr;
    if (!board) return "";
    // Both limits are needed: 40 is how far names are searched, MAX_BOARD_BLOCK_NUM keeps the
    // index inside the board's block array.
    for (int block = 0; block < kBlockRecordsRead && block < MAX_BOARD_BLOCK_NUM; ++block) {
        // The first record with the id wins, so a later duplicate has no effect on the name.
        const stRgnBlockInfo& record = board->stRgn[block];
        // The int at 189 of a block record is the block id that landmarks name.
        if (record.iStoryValue != blockId) continue;
        return Text(rowfields::Text<kNameKeyAt, kNameKeySize>(record.reserved0).c_str());
    }
    return "";
}

// Linear search of a fixed table; an id that is not in it is ignored. The string is built with an
// explicit length, so zero bytes inside the binary message are kept. A null pointer or a length of
// 0 or less becomes an empty message, which still goes to the handler and is turned down by its
// first read.
void cCollectionAchievementScene::OnReceive(char* message, int id, int length) {
    static const struct {
        int id;
        void (cCollectionAchievementScene::*handler)(const std::string&);
    } kHandlers[] = {
        {25119, &cCollectionAchievementScene::OnReceiveUserAchievementLandmarkList},
        {25189, &cCollectionAchievementScene::OnReceiveCharacterCollectionList},
        {25120, &cCollectionAchievementScene::OnReceiveAchievementLandmarkBoxComplete},
        {25121, &cCollectionAchievementScene::OnReceiveAchievementLandmarkSetState},
        {25122, &cCollectionAchievementScene::OnAchievementLandmarkNoticeDone},
        {18067, &cCollectionAchievementScene::OnReceiveCharacterCollectionSet},
        {18068, &cCollectionAchievementScene::OnReceiveCharacterCollectionBuff},
    };
    for (const auto& row : kHandlers) {
        if (row.id != id) continue;
        (this->*row.handler)(message && length > 0 ? std::string(message, static_cast<size_t>(length)) : std::string());
        return;
    }
}

void cCollectionAchievementScene::readMessage(const std::string& message,
                                              void (cCollectionAchievementScene::*handler)(cGamePacketReader&)) {
    // The reader takes its length as an int, so a larger size must be turned away before the cast
    // below could change its value.
    if (message.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return;
    // The reader works on this local copy and the handler runs before it goes out of scope; a
    // handler must not keep the reader or pointers into its buffer.
    std::string copy = message;
    cGamePacketReader in(copy.data(), static_cast<int>(copy.size()));
    (this->*handler)(in);
}

void cCollectionAchievementScene::OnReceiveUserAchievementLandmarkList(const std::string& message) {
    readMessage(message, &cCollectionAchievementScene::OnSC_USER_ACHIEVEMENT_LANDMARK_LIST);
}
void cCollectionAchievementScene::OnReceiveAchievementLandmarkBoxComplete(const std::string& message) {
    readMessage(message, &cCollectionAchievementScene::OnSC_LANDMARK_BOX_COMPLETE);
}
void cCollectionAchievementScene::OnReceiveAchievementLandmarkSetState(const std::string& message) {
    readMessage(message, &cCollectionAchievementScene::OnSC_LANDMARK_SET_STATE);
}
void cCollectionAchievementScene::OnAchievementLandmarkNoticeDone(const std::string& message) {
    readMessage(message, &cCollectionAchievementScene::OnSC_LANDMARK_ACHIEVED);
}
void cCollectionAchievementScene::OnReceiveCharacterCollectionList(const std::string& message) {
    readMessage(message, &cCollectionAchievementScene::OnSC_CHARACTER_COLLECTION_LIST);
}
void cCollectionAchievementScene::OnReceiveCharacterCollectionSet(const std::string& message) {
    readMessage(message, &cCollectionAchievementScene::OnSC_CHARACTER_COLLECTION_SET);
}
void cCollectionAchievementScene::OnReceiveCharacterCollectionBuff(const std::string& message) {
    readMessage(message, &cCollectionAchievementScene::OnSC_CHARACTER_COLLECTION_USE_BUFF);
}

void cCollectionAchievementScene::OnSC_USER_ACHIEVEMENT_LANDMARK_LIST(cGamePacketReader& in) {
    std::vector<_USER_ACHIEVEMENT_LANDMARK> records;
    cGlobal* global = Global();
    // The whole list is taken before the first record is stored, so a truncated list never leaves
    // half of its records behind.
    if (!in.TakeList<uint16_t>(&records) || !global) return;
    for (const _USER_ACHIEVEMENT_LANDMARK& record : records) global->SetUserCollectionAchievement(record.nAchievementID, record);
}

void cCollectionAchievementScene::OnSC_CHARACTER_COLLECTION_LIST(cGamePacketReader& in) {
    std::vector<stCharacterCollection> records;
    cGlobal* global = Global();
    if (!in.TakeList<uint16_t>(&records) || !global) return;
    for (const stCharacterCollection& record : records) global->insertCharacterCollectionInfo(record);
    // Levels are reset and then worked out once, after the last record is in. The single-record
    // answer below recalculates without this reset.
    global->initBuffLv();
    global->calculateBuffLv(false);
}

void cCollectionAchievementScene::OnSC_LANDMARK_BOX_COMPLETE(cGamePacketReader& in) {
    int32_t achievement = 0;
    // The id is read to check the body; the event goes out without it, and not at all while the
    // zoom view is shown.
    if (!in.Take(&achievement)) return;
    if (m_iZoomMode != 1) notify(COLLECTION_EVENT_BOX_COMPLETE, nullptr);
}

void cCollectionAchievementScene::OnSC_LANDMARK_SET_STATE(cGamePacketReader& in) {
    int32_t achievement = 0, landmark = 0, state = 0;
    cGlobal* global = Global();
    if (!(in.Take(&achievement) && in.Take(&landmark) && in.Take(&state)) || !global) return;
    // A landmark without a stored record is skipped, yet the event and the news update below still
    // follow.
    if (_USER_ACHIEVEMENT_LANDMARK* record = global->GetUserCollectionAchievement(achievement, landmark))
        record->nState = state;
    // The registration event is meant for the book view: it needs that view to exist and the zoom
    // view not to be shown. The stored state has changed either way, so a view built later can
    // read it.
    if (m_pMain && m_iZoomMode != 1) {
        setArrData(0, landmark);
        notify(COLLECTION_EVENT_REGISTER, nullptr);
    }
    UpdateNavigationNews();
}

void cCollectionAchievementScene::OnSC_LANDMARK_ACHIEVED(cGamePacketReader& in) {
    int32_t achievement = 0, block = 0, count = 0;
    cGlobal* global = Global();
    if (!(in.Take(&achievement) && in.Take(&block) && in.Take(&count)) || !global) return;
    // Players below the limit level get no notice; nothing else is lost, since this handler
    // changes no stored progress.
    if (global->GetMyLevel() < CONTENTS_NOTICE_LIMIT_LEVEL) return;
    std::string text = Text("mg5458");
    // The placeholders are filled one at a time: a count of 3 puts "3" in place of ##COUNT##. A
    // block or title that can't be found leaves an empty string there, and the notice is still
    // shown.
    STRINGUTIL::replace(text, "##COUNT##", std::to_string(count));
    STRINGUTIL::replace(text, "##BLOCK_NAME##", landmarkBlockName(achievement, block));
    std::string title = Text("mgi2416");
    STRINGUTIL::replace(title, "##TITLE##", achievementTitle(achievement));
    cRollNoticeBox::ShowNoticeBox(text.c_str(), kNoticeType, title.c_str(), achievement, block);
}

void cCollectionAchievementScene::OnSC_CHARACTER_COLLECTION_SET(cGamePacketReader& in) {
    stCharacterCollection record;
    cGlobal* global = Global();
    if (!in.Take(&record) || !global) return;
    std::vector<int> newCards;
    // The new cards are determined before the record is inserted; once it is stored, a comparison
    // with the player's collection would no longer show what this answer added.
    const bool complete = global->getNewSetCharacterCollectionList(&record, newCards);
    global->insertCharacterCollectionInfo(record);
    global->calculateBuffLv(false);
    // One event per card, each with its id in slot 0. For new cards 5 and 9 observers are notified
    // with 5, then with 9, and slot 0 holds 9 afterwards. The completion event comes after these.
    for (int card : newCards) {
        setArrData(0, card);
        notify(COLLECTION_EVENT_REGISTER, nullptr);
    }
    if (complete) notify(COLLECTION_EVENT_COMPLETE, nullptr);
    // An answer that sets nothing new (a refusal) still ends the card slots' wait.
    if (newCards.empty()) notify(COLLECTION_EVENT_CARD_REFRESH, nullptr);
    UpdateNavigationNews();
}

void cCollectionAchievementScene::OnSC_CHARACTER_COLLECTION_USE_BUFF(cGamePacketReader& in) {
    stCharacterCollection record;
    cGlobal* global = Global();
    if (!in.Take(&record) || !global) return;
    // The player's record follows when the server sends it; a part of one is a broken body.
    USERINFO info{};
    // Leftover bytes decide whether player data follows. With none the buff change is handled
    // alone; with too few for a full USERINFO the handler returns before the collection record is
    // stored, so neither half is applied.
    const bool withInfo = in.GetRemaining() > 0;
    if (withInfo && !in.Take(&info)) return;
    if (withInfo) {
        if (cPlayer* me = global->GetMyPlayerInfo()) {
            me->UI = info;
            // The cached data for this user id is dropped together with the overwrite, so later
            // lookups don't return the values from before the buff switch.
            cUtil::eraseUserInfoCacheData(info.userUID);
        }
    }
    global->insertCharacterCollectionInfo(record);
    // Slot 0 carries the on/off value and slot 1 the group, an order the observers of this event
    // depend on.
    setArrData(0, record.buffOnOff);
    setArrData(1, record.groupIndex);
    notify(COLLECTION_EVENT_BUFF_CHANGE, nullptr);
}
