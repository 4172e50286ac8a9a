// @file Story mode's local room: transport, preparation and start, the game timer and the story requests.
#include "story/CRoomClient.h"

#include <algorithm>
#include <cstring>

#include "core/cGlobal.h"
#include "data/ClientGuideRecords.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cSkillItem.h"
#include "host/render/Q7Log.h"
#include "net/CCommMsg.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/GamePacketRecords.h"
#include "rules/RoomRequests.h"
#include "rules/SkillManager.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_clan.h"
#include "rules/TarnelItemRecords_story.h"
#include "rules/TurnState.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/RandomValue.h"
#include "text/TimeUtil.h"
#include "text/cStringTable.h"

namespace STORYMODE {
namespace {

// The first four ids are messages this room builds itself. 22014 and 24004 are matched in
// SendMsgToMyPlayer, where any outgoing message can still be observed or held back.
constexpr int kMsgRoomCreated = 16009;
constexpr int kMsgStart = 18027;
constexpr int kMsgLoadingFlag = 25065;
constexpr int kMsgStartRefused = 17000;
constexpr int kMsgChanceCardOpen = 22014;
constexpr int kMsgParadeMove = 24004;
constexpr int kSpecialModeSleigh = 7;
constexpr int kSpecialModeDiceControl = 2;
constexpr int kOptionLevelBonus = 36;
/// User numbers of the computer seats (seat added): far above any player's.
constexpr int kComputerUserNumberBase = 0x7FFFFF00;

CStoryModeManager* stories() { return cSingleton<CStoryModeManager>::getInstance(); }

/// Id of a whole message, -1 when it is shorter than a header.
int messageId(const char* message, int size) {
    // The id is an unsigned 16-bit value, so -1 cannot collide with a real one and callers can
    // test for a negative result.
    if (!message || size < CCommMsg::kHeaderSize) return -1;
    uint16_t id = 0;
    std::memcpy(&id, message + 2, sizeof(id));
    return id;
}

// The caller must have checked that offset + 4 bytes lie within the body. The copy through memcpy
// lets the offset be unaligned.
int32_t readInt(const char* body, int offset) {
    int32_t value = 0;
    std::memcpy(&value, body + offset, sizeof(value));
    return value;
}

}  // namespace

// Gathers the client's tables and passes them to the rules overload. Without a loaded string table
// nameText stays unset, and without the global state the item tables are null.
bool InitAIPlayerUserInfo(int aiLevel, int slot, _STORYMODE_AI_INFO* out) {
    AIPlayerTables from;
    from.tables = gDataFileMan;
    from.items = gGlobal != nullptr ? gGlobal->GetTarnelItemManager() : nullptr;
    if (gStrTable != nullptr && gStrTable->isLoaded()) {
        from.nameText = [](const char* key) { return std::string(gStrTable->getText(key)); };
    }
    return InitAIPlayerUserInfo(from, aiLevel, slot, out);
}

// The base is constructed before m_board, so CRoomBase may bind the reference in its constructor
// but must not call into the board there. The board in turn receives this room while the room is
// still being constructed.
CRoomClient::CRoomClient() : CRoomBase(m_board), m_board(*this) { InitRoom(); }

// m_board is still alive here, because members are destroyed after the destructor body. Clear()
// can therefore still reset it.
CRoomClient::~CRoomClient() { Clear(); }

// Runs from the constructor and again as the last step of Clear(), so a cleared room has its seat
// indices back before anyone is seated.
void CRoomClient::InitRoom() {
    for (int seat = 0; seat < 4; ++seat) m_GamePlayInfo[seat].SetRoom(seat);
}

// ---- Transport ----

void CRoomClient::SendMsgToAll(CCommMsg& msg) { SendMsgToMyPlayer(msg.GetData(), msg.GetTotalSize()); }

void CRoomClient::SendMsgToAll(char* data, int length) { SendMsgToMyPlayer(data, length); }

// Messages for seats 1 to 3 are dropped, since computer players have no client that could receive
// them.
void CRoomClient::SendMsgTo(int pnum, char* data, int length) {
    if (pnum == 0) SendMsgToMyPlayer(data, length);
}

void CRoomClient::SendMsgToUid(long long uid, char* data, int length) { SendMsgTo(GetPNum(uid), data, length); }

// Leaving out seat 0 leaves no receiver at all, so nothing is sent then. Leaving out a computer
// seat still delivers to the player.
void CRoomClient::SendMsgExept(int pnum, char* data, int length) {
    if (pnum != 0) SendMsgToMyPlayer(data, length);
}

// The result tells whether the uid was usable, not whether something was delivered: the player's
// own uid gives true although SendMsgExept sends nothing.
bool CRoomClient::SendMsgExeptUid(long long uid, char* data, int length) {
    if (uid == 0 || uid == -1) return false;
    SendMsgExept(GetPNum(uid), data, length);
    return true;
}

void CRoomClient::SendPacket(long long uid, CCommMsg& msg) {
    // The 0 and -1 tests matter because an unfilled seat 0 can hold such a uid, and a plain
    // comparison would then match.
    if (uid != 0 && uid != -1 && uid == m_stUserInfo[0].userUID) SendMsgToMyPlayer(msg.GetData(), msg.GetTotalSize());
}

// Every send method of this room ends here, so a story rule on outgoing messages needs just this
// one place. A message shorter than a header is dropped.
void CRoomClient::SendMsgToMyPlayer(const char* message, int size) {
    const int id = messageId(message, size);
    if (id < 0) return;
    const char* body = message + CCommMsg::kHeaderSize;
    const int bodySize = size - CCommMsg::kHeaderSize;
    // Changes are made in a copy, so the caller's buffer stays as it was when the dice record
    // below is altered.
    std::vector<char> copy(message, message + size);
    // The body starts with the seat, so the triggers fire for the player's own cards and not for
    // those of computer players. The size test covers both integers read. The message itself still
    // goes on to the relay.
    if (id == kMsgChanceCardOpen && bodySize >= 8 && readInt(body, 0) == 0) {
        if (CStoryModeEventManager* events = cSingleton<CStoryModeEventManager>::getInstance()) {
            events->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_CHANCECARD_GET, 1);
            events->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_CHANCECARD_TARGET, readInt(body, 4));
        }
    } else if (id == kMsgParadeMove && CBoardProcessClient::IsSpecialStageModeType(kSpecialModeSleigh)) {
        return;
    } else if (id == SC_DONE_THROW_DICE && bodySize >= static_cast<int>(sizeof(SScDoneThrowDice))) {
        SScDoneThrowDice dice;
        std::memcpy(&dice, body, sizeof(dice));
        bool gauge = CBoardProcessClient::IsSpecialStageModeType(kSpecialModeSleigh);
        // A maximum of 0 switches the gather rule off through the test below. Without that test a
        // thrower whose count is 0 would equal the maximum and get the gauge.
        const int most = m_board.GetMaxDiceGatherCount();
        // May be null for a seat number without a play record; the gather flag in the message can
        // still turn the gauge on.
        const CGamePlayInfo* thrower = GetGamePlayInfo(dice.iSvrPNum);
        if (CBoardProcessClient::IsSpecialStageModeType(kSpecialModeDiceControl) && most > 0 &&
            ((thrower && thrower->m_iDiceGatherCount == most) || dice.bGatherFlag))
            gauge = true;
        if (gauge) {
            dice.applyAbilityDiceGage = 1;
            // Overwrites just the record behind the header, so the header and any bytes after the
            // record are relayed unchanged.
            std::memcpy(copy.data() + CCommMsg::kHeaderSize, &dice, sizeof(dice));
        }
    }
    cSingleton<CNetworkManager>::sharedClass()->SendProcessPacket(copy.data(), static_cast<int>(copy.size()));
}

// ---- Preparation and start ----

bool CRoomClient::InitAIPlayer(int seat, int aiIndex) {
    // Seats 1 to 3 map to records 0 to 2: seat 2 fills m_ai[1]. Seat 0 belongs to the player and
    // is refused.
    if (seat < 1 || seat > 3) return false;
    return InitAIPlayerUserInfo(aiIndex, seat - 1, &m_ai[seat - 1]);
}

const _STORYMODE_AI_INFO* CRoomClient::GetAIPlayerInfo(int index) const {
    return index >= 0 && index < 3 ? &m_ai[index] : nullptr;
}

// Builds the room in a fixed order: clear, fill the room record, seat the player, announce the
// room, seat the computers, start. A missing player or stage record returns before Clear(), so the
// room keeps its former state in that case.
void CRoomClient::StartGamePrepare() {
    CStoryModeManager* manager = stories();
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    const int stage = manager ? manager->getStoryModePlayStage() : 0;
    const STORY_MODE_BASEINFO* base = GetStoryModeBaseInfo(stage);
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo(stage);
    if (!player || !base || !sub) return;

    // Has to come before the assignments below, because it resets m_waiting, the computer records
    // and the base room. It does not touch m_active, which is set separately here and in the
    // refuse path.
    Clear();
    m_active = true;
    m_waiting = true;
    m_stRoomInfo.RoomNum = 1;
    m_stRoomInfo.mapKind = base->MapInfo;
    m_stRoomInfo.seedType = base->Seed_type;
    const bool team = base->TeamMatch == eSTORYMODE_MATCHTYPE_TEAM;
    m_stRoomInfo.cTeamFlag = team ? 1 : 0;
    m_stRoomInfo.NowUserNum = 1;
    m_stRoomInfo.MaxUserNum = 1;
    m_stRoomInfo.stRoomPlayerInfo[0].bExist = 1;
    m_stRoomInfo.stRoomPlayerInfo[0].cGender = player->UI.Sex;
    m_startTick = GetTickCountOtherPlatform();
    m_stUserInfo[0] = player->UI;
    std::memset(&m_stPlayState[0], 0, sizeof(m_stPlayState[0]));
    m_stPlayState[0].nAi_number = -1;
    if (team) m_stPlayState[0].Team = 1;
    SetRgnInfo(global->getRgnInfoWithMode());

    CCommMsg msg;
    void* where = nullptr;
    // Sent before any computer player is seated, so the record it carries still counts one user.
    if (msg.SetHeader(kMsgRoomCreated, sizeof(ROOMINFO)) && msg.PushData(&where, &m_stRoomInfo, sizeof(ROOMINFO)))
        SendMsgToAll(msg);

    SetReadyState(0, 2, 0);
    // Works on the room's copy of the user record, which was taken from the player above and later
    // goes into the start block.
    SetUserSkillSlotInfo(m_stUserInfo[0]);
    // Undoes a half-filled room when a computer player cannot be built or seated. Clearing
    // m_active makes the timer and the loading request ignore the room from then on.
    const auto refuse = [this] {
        ResetGame();
        m_active = false;
        m_waiting = false;
    };
    const int indices[3] = {sub->AIIndex1, sub->AIIndex2, sub->AIIndex3};
    int seat = 1;
    for (int index : indices) {
        // An index of 0 means no computer player and uses up no seat: indices 5, 0, 7 fill seats 1
        // and 2, not 1 and 3.
        if (index == 0) continue;
        if (!InitAIPlayer(seat, index)) return refuse();
        m_AIPlayer[seat - 1].SetAIPlayer(&m_ai[seat - 1]);
        // The rules engine acts only for valid user numbers; the story tables give computers none.
        if (m_ai[seat - 1].stUserInfo.iUserNum == 0) m_ai[seat - 1].stUserInfo.iUserNum = kComputerUserNumberBase + seat;
        if (!OnAIUserEnterRoom(&m_ai[seat - 1].stUserInfo, seat - 1)) return refuse();
        // Seat 1 is the player's partner in team 1, seats 2 and 3 form team 2. A team stage
        // therefore needs all three indices, or StartGame refuses it.
        if (team) m_stPlayState[seat].Team = seat == 1 ? 1 : 2;
        ++m_iPlayerCount;
        ++seat;
    }
    // The loop leaves seat one past the last seat filled, which equals the number of players: two
    // computers leave it at 3.
    m_iPlayerCount = std::min<int>(4, seat);
    StartGame();
}

void CRoomClient::SetUserSkillSlotInfo(USERINFO& user) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const SkillManager* skills = m_board.GetSkillManager();
    for (OWNED_SKILL_INFO& slot : user.skillSlotinfo) {
        // An empty slot is skipped as it stands. A filled one is checked against the inventory
        // below, and without an inventory or skill tables every filled slot is cleared.
        if (slot.ownedSkillUID == 0) continue;
        const cSkillItem* item = inventory ? inventory->GetSkillItem(slot.ownedSkillUID) : nullptr;
        if (!item || !skills || !skills->GetSkillUIDInfo(item->getSkillUID())) {
            std::memset(&slot, 0, sizeof(slot));
            continue;
        }
        slot.SkillUID = item->getSkillUID();
        slot.enchantNum = item->getEnchantCount();
    }
    const int level = global ? global->GetMyLevel() : 1;
    // Ends as one past the highest slot the level opens: with slots 0 to 2 open it is 3. Without
    // skill tables it stays 0.
    int enabled = 0;
    for (int slot = 0; slot < MAX_SKILL_SLOT; ++slot)
        if (skills && skills->CheckSkillSlotEnable(slot, level)) enabled = slot + 1;
    user.activeSlotNum = enabled;
}

// Turns the seated users into a game ready for loading: checks the teams, fixes the seat order,
// gives each seat its skills and money, then freezes the start block. The game itself begins
// later, in RealStartGame.
void CRoomClient::StartGame() {
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    if (!m_active || m_stRoomInfo.State == ROOMSTATE_PLAY || !GetStoryModeBaseInfo() || !sub) return;
    // The teams set by StartGamePrepare must survive this reset. If it wiped them, the count below
    // would find no team of two and refuse every team stage.
    ResetGame();
    int perTeam[3] = {};
    int present = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const int64_t uid = m_stUserInfo[seat].userUID;
        // A uid of 0 or -1 marks an empty seat. Such a seat gets no JoinState here, and the setup
        // loop below skips every seat whose JoinState is not 1.
        if (uid == 0 || uid == -1) continue;
        m_stPlayState[seat].JoinState = 1;
        m_stPlayState[seat].PlayState = 1;
        ++present;
        if (m_stPlayState[seat].Team < 3) ++perTeam[m_stPlayState[seat].Team];
    }
    const bool team = m_stRoomInfo.cTeamFlag == 1;
    // Team games are strictly two against two. The player, a partner and one opponent give counts
    // of 2 and 1, which sends the refusal to the player and leaves the room unstarted.
    if (team && (perTeam[1] != 2 || perTeam[2] != 2)) {
        ResetGame();
        CCommMsg msg;
        if (msg.SetHeader(kMsgStartRefused)) {
            msg.PushValue<int32_t>(30);
            SendMsgTo(0, msg.GetData(), msg.GetTotalSize());
        }
        return;
    }
    // The seat order: the player first; in a team game the partner third.
    int32_t order[4] = {-1, -1, -1, -1};
    // Opponents take the second and fourth places so that the teams alternate: with seat 1 as
    // partner and seats 2 and 3 as opponents the order becomes 0, 2, 1, 3.
    if (team) {
        std::vector<int> opponents;
        int partner = -1;
        for (int seat = 1; seat < 4; ++seat) {
            if (m_stPlayState[seat].JoinState != 1) continue;
            if (m_stPlayState[seat].Team != m_stPlayState[0].Team) opponents.push_back(seat);
            else partner = seat;
        }
        if (opponents.size() > 2) {
            ResetGame();
            return;
        }
        order[0] = 0;
        order[1] = opponents.size() > 0 ? opponents[0] : -1;
        order[2] = partner;
        order[3] = opponents.size() > 1 ? opponents[1] : -1;
    } else {
        // Without teams the order is simply the seat number, empty seats included, and any team
        // value is reset to 0.
        for (int seat = 0; seat < 4; ++seat) {
            order[seat] = seat;
            m_stPlayState[seat].Team = 0;
        }
    }
    std::memcpy(m_stEtcRoomInfo.iTurnListServerPnum, order, sizeof(order));
    for (int seat = 0; seat < 4; ++seat) {
        if (m_stPlayState[seat].JoinState != 1) continue;
        const _STORYMODE_AI_INFO* ai = seat > 0 ? GetAIPlayerWithPNum(seat) : nullptr;
        // A computer seat's card skills come from the item tables; the player's from his card and collections.
        std::vector<stBOARD_CARDSKILLINFO> cardSkills;
        if (ai) {
            if (TarnelItemManager* items = m_board.GetItemManager())
                items->GetAiCardSkillUID(ai->stUserInfo.stCharInfo.itemInfoUID, ai->stUserInfo.stCharInfo.nUpgradeLevel,
                                         cardSkills);
        } else if (seat == 0) {
            UpdateEquipItemSkill(cardSkills);
            UpdateChacterCollectionSkill(cardSkills);
        }
        // Must come before the money and start-skill steps, which ask the board for the seat's
        // abilities and skills.
        SetAbility_and_HaveSkillInfo(seat, cardSkills);
        int64_t money = seat > 0 && ai ? ai->tStartMoney : sub->PlayerStartMoney;
        // The ability counts in thousandths: 1,000,000 with an ability of 50 gains 50,000.
        // Multiplying before dividing keeps small bonuses from being rounded away.
        money += money * m_board.GetApplyAbility(12, seat) / 1000;
        m_stPlayState[seat].tPlayMoney = money;
        m_board.WithDrawMoneyAcc(seat, money, 0);
        RememberStartSkills(seat);
        ApplyStartToviItem(m_stUserInfo[seat].iUserNum, seat);
    }
    LoadReadyActions();
    // From here until RealStartGame the room is loading. OnGlobalGameTimer then waits for the
    // counter that GameLoadingComplete sets.
    m_stRoomInfo.State = 2;
    m_stRoomInfo.shLeftGameTurnCount = static_cast<int16_t>(sub->MaxTurnCount);
    m_stRoomInfo.shMAXGameTurnCount = static_cast<int16_t>(sub->MaxTurnCount);
    const int16_t seconds = static_cast<int16_t>(m_board.GetOptionData(m_stRoomInfo.seedType, 4));
    m_stRoomInfo.shLeftGameTimeSec = seconds;
    m_stRoomInfo.shMAXGameTimeSec = seconds;
    m_stRoomInfo.startUserNum = static_cast<uint8_t>(present);
    m_stRoomInfo.NowUserNum = static_cast<uint8_t>(present);
    m_stRoomInfo.MaxUserNum = static_cast<uint8_t>(present);  // the opening decides a turn order with computers
    // Replaces the count from StartGamePrepare with the seats actually found. RealStartGame
    // derives its ranking setup from it.
    m_iPlayerCount = present;
    LoadFinishRates();
    // A snapshot that RealStartGame sends as it is, so every change to the room, user or play
    // records that the client must see belongs above this line. The copy holds the loading state,
    // not the playing one.
    ENTERROOMINFO block;
    GetEnterRoomInfo(block);
    static_assert(sizeof(block) == GAME_START_INFO_SIZE, "the start block is the enter-room record");
    std::memcpy(m_cGameStartInfo, &block, sizeof(block));
    CCommMsg msg;
    if (msg.SetHeader(kMsgStart)) {
        msg.PushValue<int32_t>(m_stRoomInfo.mapKind);
        SendMsgToAll(msg);
    }
}

void CRoomClient::GetEnterRoomInfo(ENTERROOMINFO& block) {
    // Zeroes the whole record first, because it is later copied and sent as raw bytes. The clan
    // slots of the other seats and a missing player record thus go out as zeros.
    std::memset(&block, 0, sizeof(block));
    block.Ri = m_stRoomInfo;
    for (int seat = 0; seat < 4; ++seat) {
        block.Ui[seat] = m_stUserInfo[seat];
        block.Ps[seat] = m_stPlayState[seat];
    }
    block.stEtcRoomInfo = m_stEtcRoomInfo;
    if (cGlobal* global = cSingleton<cGlobal>::getInstance())
        if (cPlayer* player = global->GetMyPlayerInfo()) block.stfamilyInfo[0] = player->m_stfamilyInfo;
}

const stMapRgnInfo* CRoomClient::GetMapRgnInfo() {
    CRgnInfo* tables = GetRgnInfo();
    return tables ? tables->GetMapRgnInfo(m_stRoomInfo.seedType, m_stRoomInfo.mapKind) : nullptr;
}

void CRoomClient::UpdateEquipItemSkill(std::vector<stBOARD_CARDSKILLINFO>& rows) {
    TarnelItemManager* items = m_board.GetItemManager();
    const stCHARINFO& card = m_stUserInfo[0].stCharInfo;
    const _ITEM_INFO* item = items ? items->GetItemInfo(card.itemInfoUID) : nullptr;
    // An unknown card adds nothing, and rows the caller already collected stay in place.
    if (!item) return;
    // The card's skill rows: those tied to a story stage open once that stage is cleared.
    const CStoryModeManager* manager = stories();
    // The lookup goes by the card's character type, not by its own uid. Without a story manager a
    // default-constructed stage map is passed instead.
    items->GetCardSkillUID(item->characterType, card.nUpgradeLevel, rows,
                           manager ? manager->getStageMap() : TarnelItemManager::StoryStageMap(), false);
}

void CRoomClient::UpdateChacterCollectionSkill(std::vector<stBOARD_CARDSKILLINFO>& rows) {
    TarnelItemManager* items = m_board.GetItemManager();
    SkillManager* skills = m_board.GetSkillManager();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!items || !global) return;
    for (const stCOLLECTION_BUFF& slot : m_stUserInfo[0].stEquipcharacterCollection) {
        // Unused collection slots hold 0 or less.
        if (slot.nCollectionID <= 0) continue;
        const _CHARACTER_COLLECTION_DATA* collection = items->GetCharacterCollectionSub(slot.nCollectionID);
        const int skillId = collection ? collection->nSkillUID : 0;
        const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
        const int level = global->getCollectionLowestCardLevel(slot.nCollectionID);
        // A level of 0 means the collection is incomplete and gives no skill. The enchant value
        // comes from the skill row's maximum, not from anything the player owns.
        if (skill && level > 0) rows.push_back(stBOARD_CARDSKILLINFO{skillId, 1, skill->MaxEnchantNum, level, 1});
    }
}

void CRoomClient::LoadFinishRates() {
    const int seed = m_stRoomInfo.seedType;
    // Five finish types get a rate below. The others must read as 0 rather than keep a value from
    // an earlier game, and the same holds for all of them when there are no tables.
    std::fill(std::begin(m_finishRate), std::end(m_finishRate), 0.0);
    if (m_pRgnInfo) {
        m_finishRate[FinishType_AllTour] = m_pRgnInfo->GetResultAllTour(seed);
        m_finishRate[FinishType_LineMonopoly] = m_pRgnInfo->GetResultLineMonopoly(seed);
        m_finishRate[FinishType_3Monopoly] = m_pRgnInfo->GetResult3Monopoly(seed);
        m_finishRate[FinishType_3MonopolyLine] = m_pRgnInfo->GetResult3MonopolyLine(seed);
        m_finishRate[FinishType_LineAllTour] = m_pRgnInfo->GetResultLineAllTour(seed);
    }
    // The floating divisor keeps the fraction: an option value of 500 becomes 0.05, where an
    // integer division would give 0.
    m_levelBonusRate = m_board.GetOptionData(seed, kOptionLevelBonus) / 10000.0;
}

double CRoomClient::GetFinishRate(int finishType) const {
    return finishType >= 0 && finishType < FinishType_Max ? m_finishRate[finishType] : 0.0;
}

void CRoomClient::GameLoadingComplete() {
    if (!m_active) return;
    m_loaded = true;
    m_stPlayState[0].nLodingFlag = 1;
    CCommMsg msg;
    if (msg.SetHeader(kMsgLoadingFlag)) {
        msg.PushRecord(SscRoomLoadingFlag{{1, 1, 1, 1}, 31});
        SendMsgToAll(msg);
    }
    // Puts the real start off to the next OnGlobalGameTimer call, which counts this down to 0,
    // instead of starting inside the request.
    m_startCounter = 1;
}

void CRoomClient::OnGlobalGameTimer() {
    if (!m_active) return;
    // An ended game no longer has the playing state, so the flag is tested too. This keeps the
    // board running after the end.
    if (m_stRoomInfo.State == ROOMSTATE_PLAY || m_gameEnded) {
        m_board.ProcessBoardProcess();
        return;
    }
    // On the frame that reaches 0 the game starts and the method returns, so the board gets its
    // first step as a playing game one frame later.
    if (m_startCounter > 0) {
        if (--m_startCounter == 0) RealStartGame();
        return;
    }
    m_board.ProcessBoardProcess();
}

// Sends the start block before the board opens the first turn, so the client has the room and
// seats before any turn message that follows.
void CRoomClient::RealStartGame() {
    m_stRoomInfo.State = ROOMSTATE_PLAY;
    m_waiting = false;
    CCommMsg msg;
    void* where = nullptr;
    if (msg.SetHeader(SC_STARTINFO, GAME_START_INFO_SIZE) && msg.PushData(&where, m_cGameStartInfo, GAME_START_INFO_SIZE))
        SendMsgToAll(msg);
    m_board.StartGame();
    // A map kind outside the known range skips the ranking setup. Four players on map kind 3 pass
    // 3 and 6.
    if (m_stRoomInfo.mapKind >= 0 && m_stRoomInfo.mapKind < MapKind_Max)
        m_board.InitRankGkNum(std::max(0, m_iPlayerCount - 1), m_stRoomInfo.mapKind * 2);
    for (int seat = 0; seat < 4; ++seat) {
        m_iDecidedSlot[seat] = -1;
        m_stPlayState[seat].nLodingFlag = 0;
    }
    m_loaded = false;
    m_stEtcRoomInfo.tWinTotGainMoney = 0;
    // The board needs the map's region data and the turn seat before the turn state below opens
    // the stage effect. Without tables it receives null.
    m_board.SetMapRgnInfo(m_pRgnInfo ? m_pRgnInfo->GetMapRgnInfo(m_stRoomInfo.seedType, m_stRoomInfo.mapKind) : nullptr);
    m_board.SetNowTurnPNum(0);
    m_board.SetTurnState(STORYMODE_TURN_STATE_START_STAGE_EFFECT, 0, true, false, 1);
    m_board.SendGameUIVisible(0, false);
}

// ---- Room operations ----

void CRoomClient::Clear() {
    // The base is cleared first, then this class's own fields and the board, and InitRoom comes
    // last to restore the seat indices.
    CRoomBase::Clear();
    m_startCounter = 0;
    m_finishType = 0;
    m_winner = 0;
    std::memset(m_ai, 0, sizeof(m_ai));
    m_gameEnded = 0;
    m_waiting = false;
    m_loaded = false;
    std::fill(std::begin(m_autoMarked), std::end(m_autoMarked), false);
    for (ACTIVE_SKILL_INFO& skill : m_levelLimitSkill) skill = ACTIVE_SKILL_INFO::Empty();
    std::fill(std::begin(m_finishRate), std::end(m_finishRate), 0.0);
    m_levelBonusRate = 0.0;
    m_board.ClearBoardProcessClient();
    InitRoom();
}

// Lighter than Clear(): the computer records, level-limit skills and rates of this class are kept.
// StartGame relies on that, since it calls this after the seats are filled and then reads the
// computers' start money and cards.
void CRoomClient::ResetGame() {
    CRoomBase::ResetGame();
    m_gameEnded = 0;
    m_board.ClearBoardProcessClient();
    if (IsSpecialStageMode()) m_board.CreateSpecialStageProcess();  // a special stage keeps its process
}

bool CRoomClient::CheckGameOver() {
    if (m_stRoomInfo.State != ROOMSTATE_PLAY) return false;
    // Without teams the game is over once the player is out, even if several computers could go
    // on. Team games follow the base rule alone.
    if (m_stRoomInfo.cTeamFlag != 1 && m_stPlayState[0].PlayState == 0) return true;
    return CRoomBase::CheckGameOver();
}

bool CRoomClient::LoadBossTopInfo() {
    // Stays 0 without tables or with an empty map. The base still does its own loading, and its
    // answer is what the caller gets.
    m_bossTop = 0;
    if (m_pRgnInfo) {
        const auto& tops = m_pRgnInfo->GetBossAttMap();
        if (!tops.empty()) m_bossTop = tops.begin()->second.iTopCount;
    }
    return CRoomBase::LoadBossTopInfo();
}

void CRoomClient::ApplyStartToviItem(int unum, int pnum) {
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    // The user number has to pass the board's check, which is why computer seats without a number
    // are given one in StartGamePrepare.
    if (!sub || !m_board.CheckUNum(unum) || pnum < 0 || pnum > 3) return;
    CGamePlayInfo& info = m_GamePlayInfo[pnum];
    // The ability counts in tenths and is cut to whole uses: a stage count of 3 with an ability of
    // 25 gives 5.
    const int counters = sub->OddEvenCount + m_board.GetApplyAbility(10, pnum) / 10;
    info.m_iDiceFuncCount1 = counters;
    info.m_iDiceFuncCount2 = counters;
    ACTIVE_SKILL_INFO skill;
    skill.Clear();
    // The start item adds one use to both counters, and its skill record is kept so that the turn
    // engine can tell where the extra use came from.
    if (m_board.GetApplySkill(18, pnum, skill, -1) > 0) {
        ++info.m_iDiceFuncCount1;
        ++info.m_iDiceFuncCount2;
        info.m_stPendingSkill[PENDING_SKILL_DICE_ITEM] = skill;
    }
}

void CRoomClient::RememberStartSkills(int seat) {
    CGamePlayInfo& info = m_GamePlayInfo[seat];
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The drawn kinds apply when their value reaches a draw of 1 to 100; each goes to the record that uses it.
    const auto drawn = [&](int kind) {
        // A value of 30 succeeds on draws 1 to 30, and 100 or more on every draw. A value of 0
        // fails without using a random number. The call also fills the shared skill record, which
        // must be copied before the next kind is asked for.
        const int value = m_board.GetApplySkill(kind, seat, skill, -1);
        return value > 0 && value >= GetBigRandomValue(1, 100);
    };
    const std::pair<int, ACTIVE_SKILL_INFO*> drawnKinds[] = {
        {SKILL_TYPE_FREE_PASSMONEY, &info.m_stPendingFreeToll},
        {SKILL_TYPE_GOLD_CARD_BOOSTER, &info.m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_PREFERRED]},
        {SKILL_TYPE_TRAVEL_CARD_BOOSTER, &info.m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_TRAVEL]},
        {SKILL_TYPE_BACKWARD, &info.m_stReverseSkill},
        {SKILL_TYPE_DICE_VALUE_BOOSTER, &info.m_stDoubleDistanceSkill},
        {SKILL_TYPE_PASS_ISLAND, &info.m_stPendingSkill[PENDING_SKILL_ISLAND_ESCAPE]},
        {SKILL_TYPE_DICE_DOUBLE_BOSSTER, &info.m_stPendingDoubleSkill},
    };
    // A kind that fails its draw leaves its target record untouched.
    for (const auto& kind : drawnKinds)
        if (drawn(kind.first)) *kind.second = skill;
    // This kind and the salary bonus need no draw: a value above 0 is enough.
    if (m_board.GetApplySkill(SKILL_TYPE_SEED_MONEY_BOOSTER, seat, skill, -1) > 0)
        info.m_stPendingSkill[PENDING_SKILL_START_MONEY] = skill;
    if (m_board.GetApplySkill(SKILL_TYPE_SALARY_BONUS, seat, skill, -1) > 0) info.m_stPendingSalaryBonus = skill;
    // The first dice money kind takes precedence and sets a rate, 150 becoming 1.5. The drawn kind
    // is tried when the first does not apply, and it leaves the rate as it is.
    const int rate = m_board.GetApplySkill(SKILL_TYPE_DICE_TO_TARNELMONEY2, seat, skill, -1);
    if (rate > 0) {
        info.m_stDiceMoneySkill = skill;
        info.m_dDiceMoneyRate = rate / 100.0;
    } else if (drawn(SKILL_TYPE_DICE_TO_TARNELMONEY)) {
        info.m_stDiceMoneySkill = skill;
    }
    if (IsAdventureMap()) {
        if (m_board.GetApplySkill(SKILL_TYPE_ADVENTURE_START_LEVEL_SET, seat, skill, -1) > 0)
            info.m_stPendingSkill[PENDING_SKILL_LEVEL_UP] = skill;
        // Kept in the room instead of the play record, until TakeLevelLimitSkill hands it over.
        if (m_board.GetApplySkill(SKILL_TYPE_ADVENTURE_MAX_LEVEL_LIMIT, seat, skill, -1) > 0) m_levelLimitSkill[seat] = skill;
    }
}

void CRoomClient::LoadReadyActions() {
    const STORY_MODE_BASEINFO* base = GetStoryModeBaseInfo();
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    const TarnelItemManager* items = m_board.GetItemManager();
    if (!base || !sub || !items || base->TeamMatch != eSTORYMODE_MATCHTYPE_TEAM) return;
    const READYACTION_MATCHINFO* match =
        items->find_Ready_Action_MatchInfo(m_stRoomInfo.seedType, m_stRoomInfo.mapKind, sub->MatchAIControl);
    // A team stage without a match row keeps the ready-action flag as it was and loads no scripts.
    if (!match) return;
    m_bReadyAction = 1;
    m_AIReadyAction.Action_clear();
    m_UserReadyAction.Action_clear();
    const READYACTION_TABLE* computers = items->Get_Ai_ReadyAction(match->nControlId);
    const READYACTION_TABLE* user = items->Get_User_AiAction(match->nControlId);
    // A missing table is replaced by an empty one, so no choices of an earlier match remain.
    m_mapAIReadyAction = computers ? *computers : READYACTION_TABLE();
    m_mapUserReadyAction = user ? *user : READYACTION_TABLE();
    const READACTION_MAPINFO* map = items->find_Ready_Action_Mapinfo(match->nMapInfo);
    // Without a map row all three blocks become -1, which IsOpeningFestivalScriptedAway reads as
    // no block on the board.
    for (int i = 0; i < 3; ++i) m_iFestivalScriptRgn[i] = map ? map->nCarnibal[i] : -1;
}

bool CRoomClient::IsOpeningFestivalScriptedAway(int blockCount) const {
    if (!m_bReadyAction) return false;
    // One block on the board is enough for false. With 32 blocks, 5, -1, -1 gives false, while 40,
    // -1, -1 or three times -1 gives true.
    for (int32_t block : m_iFestivalScriptRgn)
        if (block >= 0 && block < blockCount) return false;
    return true;
}

ACTIVE_SKILL_INFO CRoomClient::TakeLevelLimitSkill(int seat) {
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (seat < 0 || seat > 3) return skill;
    // The swap leaves an empty record behind, so a second call for the same seat returns an empty
    // skill.
    std::swap(skill, m_levelLimitSkill[seat]);
    return skill;
}

}  // namespace STORYMODE
