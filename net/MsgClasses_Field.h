// @file The field message classes: requests built from arguments and server messages opened in place.
#pragma once

#include <cstdint>

#include "data/cPlayer.h"
#include "net/CFieldMsg.h"
#include "net/MsgWireRecords.h"
#include "rules/ACTIVE_SKILL_INFO.h"

// Field i of an opened message is `msg.Field<i>()`: a `WireValue<T>*`, a `WText<N>*`, a `WBlock<N>*`, a
// record pointer, or for an array the pointer to its first element (null when its count is 0). The body
// layouts are the template arguments, in wire order.

using Rec24 = WBlock<24>;  ///< a 24-byte owned-item record (card or accessory)

// --- requests ---

/// 15084: int32, int32, int64, 65-byte name, uint8.
class CCS_SEND_CHEERUP_POINT : public CFieldMsg<WInt32, WInt32, WInt64, WText<65>, WUInt8> {
public:
    static constexpr int kMsgId = 15084;
    virtual int Set(int32_t a, int32_t b, int64_t uid, const char* name, uint8_t kind) {
        return SetFields(kMsgId, a, b, uid, name, kind);
    }
};

/// 4001 to the master server: int32, 65-byte text, uint8, 5-byte country text, int32.
class CCM_ASK_DESTSERVERINFO : public CFieldMsg<WInt32, WText<65>, WUInt8, WText<5>, WInt32> {
public:
    static constexpr int kMsgId = 4001;
    /// Builds nothing and returns 0 when `text` has 65 bytes or more or `country` more than 4.
    virtual int Set(int32_t a, const char* text, uint8_t b, const char* country, int32_t c);
};

/// 11005: int32, 65-byte text, int32, 257-byte text, int32.
class CCS_SEND_MAILBOX : public CFieldMsg<WInt32, WText<65>, WInt32, WText<257>, WInt32> {
public:
    static constexpr int kMsgId = 11005;
    virtual int Set(int32_t a, const char* name, int32_t b, const char* text, int32_t c) {
        return SetFields(kMsgId, a, name, b, text, c);
    }
};

/// 10013 (and 10014 for the remaining purchases): two 65-byte texts, 8,193-byte receipt, 1,025-byte
/// signature, int64.
class CCS_IAP_VERIFY : public CFieldMsg<WText<65>, WText<65>, WText<8193>, WText<1025>, WInt64> {
public:
    static constexpr int kMsgId = 10013;
    virtual int Set(const char* a, const char* b, const char* receipt, const char* signature, int64_t value) {
        return SetFields(kMsgId, a, b, receipt, signature, value);
    }
};
class CCS_IAP_VERIFY_REMAIN : public CCS_IAP_VERIFY {
public:
    static constexpr int kMsgId = 10014;
    int Set(const char* a, const char* b, const char* receipt, const char* signature, int64_t value) override {
        return SetFields(kMsgId, a, b, receipt, signature, value);
    }
};

/// 15013: int64, 256-byte text, 1,024-byte text; each text may fill its field without a terminator.
class CCS_ASK_SUBMIT_TIMELINE : public CFieldMsg<WInt64, WTextFull<256>, WTextFull<1024>> {
public:
    static constexpr int kMsgId = 15013;
    virtual int Set(int64_t seq, const char* title, const char* text) { return SetFields(kMsgId, seq, title, text); }
};

/// 10048: 51-byte text, 51-byte text, 1,025-byte text.
class CCS_SET_WORLD : public CFieldMsg<WText<51>, WText<51>, WText<1025>> {
public:
    static constexpr int kMsgId = 10048;
    virtual int Set(const char* a, const char* b, const char* c) { return SetFields(kMsgId, a, b, c); }
};

/// 10050: two 65-byte texts.
class CCS_ASK_JPUID : public CFieldMsg<WText<65>, WText<65>> {
public:
    static constexpr int kMsgId = 10050;
    virtual int Set(const char* a, const char* b) { return SetFields(kMsgId, a, b); }
};

/// 11016: one VSTRING, the text cut to 512 bytes.
class CCS_CHANGE_GREETING {
public:
    static constexpr int kMsgId = 11016;
    static constexpr int kMaxText = 512;
    virtual ~CCS_CHANGE_GREETING() {}
    virtual int Set(const char* greeting);
    int Get(char* data, int len) { return m_Msg.GetHeader(data, len) ? m_Msg.TakeVSTR(m_Greeting) : 0; }
    CCommMsg m_Msg;                ///< the message
    CCommMsg::VSTRING m_Greeting;  ///< the greeting inside the message
};

/// 10024, the chat report: 65-byte reporter id, 65-byte reported id, int32 reason, uint16 log length n (the
/// text and its NUL), n bytes of log. Built by the chat layer; its builder sends the bytes unchanged.
class CCS_CHAT_REPORT : public CFieldMsg<WText<65>, WText<65>, WInt32, WUInt16, WArray<char, 3>> {
public:
    static constexpr int kMsgId = 10024;
    /// 0 (nothing built) when the log with its NUL passes 65,535 bytes or no unit is free.
    virtual int Set(const char* reporter, const char* reported, int32_t reason, const std::string& log) {
        if (log.size() >= 0xFFFF) return 0;
        return SetFields(kMsgId, reporter, reported, reason, static_cast<uint16_t>(log.size() + 1), log.c_str());
    }
};

/// int32 item, 65-byte nickname; the id is the builder's.
class CCS_TARNEL_ITEM_NICKNAME_RESET : public CFieldMsg<WInt32, WText<65>> {};
/// int32 box, uint8 kind; the id is the builder's.
class CCS_USE_FREE_RANDOM_BOX : public CFieldMsg<WInt32, WUInt8> {};
/// Read by story mode's local server: int32, int32, int64, int32.
class CCS_ASK_STARTGAME : public CFieldMsg<WInt32, WInt32, WInt64, WInt32> {};
/// Read by story mode's local server: int32, int64, uint8, uint16 byte count n, n bytes, int32, int32.
class CCS_CHATDATA : public CFieldMsg<WInt32, WInt64, WUInt8, WUInt16, WArray<char, 3>, WInt32, WInt32> {};

// --- server messages ---

class CSC_CUBE_GET : public CFieldMsg<WInt32, WArray<_CUBE_INFO, 0>> {
public:
    static constexpr int kMsgId = 25017;
};
class CSC_RESULT_CUBE_ASSEMBLY_BEGIN : public CFieldMsg<WInt64, WInt64, WInt32, WInt32> {
public:
    static constexpr int kMsgId = 18040;
};
class CSCL45_MULTI_ATTEND_LIST : public CFieldMsg<WInt32, WInt32, WInt32, WInt64, WInt64> {
public:
    static constexpr int kMsgId = 25033;
};
class CSC_SET_SKILL_BUFF : public CFieldMsg<OWNED_SKILL_BUFF_INFO> {
public:
    static constexpr int kMsgId = 25032;
};

/// 25198: int32, 28-byte ACTIVE_SKILL_INFO, int32 count n, n × 17 (stChangeStructInfo). Built by the
/// local rules engine: `Set`, then `Add` per building (the 32-bit count follows).
class CSC_CHANGE_STRUCT_INFO_LIST : public CFieldMsg<WInt32, ACTIVE_SKILL_INFO, WInt32, WArray<stChangeStructInfo, 2>> {
public:
    static constexpr int kMsgId = 25198;
    virtual int Set(int32_t a, const ACTIVE_SKILL_INFO* skill);
    /// Appends one record and increments the count. 0 when nothing is being built or the record is null.
    int Add(const stChangeStructInfo* info);
    /// The count (0 when none).
    int GetCount() const;
};

class CSC_ACCEPT_LOGIN : public CFieldMsg<WBlock<2644>, WBlock<24>, WInt64, WInt64, WInt32, WInt32, WInt64> {};
class CSC_USERENTERROOM : public CFieldMsg<WInt32, WInt32, USERINFO, WBlock<49>> {};
class SC_RESULT_BUY_TARNEL_ITEM : public CFieldMsg<WInt32, WInt32, WInt32, WArray<stTARNEL_ITEM, 2>, WUInt8, WInt32,
                                                  WInt32, WArray<Rec24, 5>, WArray<Rec24, 6>> {};
class CSC_BUY_SKILL_BOX
    : public CFieldMsg<WInt32, WInt32, WUInt8, WInt32, WInt32, WArray<Rec24, 3>, WArray<Rec24, 4>> {};
class CSC_BUY_BANNER_SLOT_UPDATE_CARD : public CFieldMsg<WInt64, WInt32, WInt32, WInt32, WInt32, WInt32, WInt32,
                                                        WInt32, WArray<Rec24, 6>, WArray<Rec24, 7>> {};
class CSC_BUY_BANNER_SLOT_UPDATE_SKILL : public CSC_BUY_BANNER_SLOT_UPDATE_CARD {};
class CSC_AUTO_MATCH_ROOM_INFO : public CFieldMsg<WInt64, WInt32, WInt32, WInt32, WInt32> {};
class CSC_SPOINT_RECEIVE_LIST : public CFieldMsg<WInt32, WInt32, WInt32, WArray<char, 1>> {};
class CSC_RESULT_SCORE_RANK_INFO_LIST
    : public CFieldMsg<WInt32, WInt32, WArray<WBlock<258>, 0>, WArray<WBlock<12>, 1>> {};
class CSC_RESULT_PLAYER_EXP_RANKSCORE : public CFieldMsg<WInt64, WInt32, WInt32, WInt32, WInt64, WInt32, WInt32,
                                                        WInt64, WInt64, WInt32, WInt32, WInt32, WInt32> {};
class CSC_INVITE_FRIEND : public CFieldMsg<WInt64, WInt32, WInt32, WInt32, WInt64, WInt32, WText<65>, WText<513>,
                                          WText<5>, WInt32, WInt32, WInt32> {};
class CSC_MAIL_BOX_LIMIT_DATE_LIST
    : public CFieldMsg<WInt32, WInt32, WInt32, WArray<char, 1>, WInt32, WBlock<72>> {};
class CSC_IAP_VERIFY_REMAIN : public CFieldMsg<WInt32, WInt64, WInt32, WText<513>> {};
class CSC_SNS_INVITE_FRIEND : public CFieldMsg<WInt32, WInt32, WText<65>, WInt32, WInt32, WInt64> {};
class CSC_USE_FREE_RANDOM_BOX : public CFieldMsg<WInt32, WInt32, WInt32, WInt32> {};
class CSC_UPDATE_INSTANT_ITEM : public CFieldMsg<WInt32, WInt32, WInt32, WInt32, WInt64, WInt32, WInt32> {};
class CSC_RESULT_CODE : public CFieldMsg<WInt32> {};
class CSC_RESULT_BOOKMARK_WEEKSCORE_LIST
    : public CFieldMsg<WInt32, WInt32, WArray<WBlock<258>, 0>, WArray<WBlock<12>, 1>> {};
class CSC_REWARD_GAME_RESULT_PASSABLE_JOIN : public CFieldMsg<WInt32, WInt32, WInt32, WInt32, WBlock<44>> {};
class CSC_ASK_SERVERTIME : public CFieldMsg<WInt64> {};
class CSC_FRIENDCOUNT_EVENT : public CFieldMsg<WInt32, WInt32, WInt32, WInt32> {};
class CSC_TUTORIAL_REWARD_ITEM_TO_INVEN : public CFieldMsg<WInt32, WInt32, WInt32, WArray<stTARNEL_ITEM, 2>, WInt32,
                                                          WInt32, WArray<Rec24, 4>, WArray<Rec24, 5>> {};
class CSC_TUTORIAL_REWARD_SKILL_TO_INVEN
    : public CFieldMsg<WInt32, WInt32, WInt32, WInt32, WArray<Rec24, 2>, WArray<Rec24, 3>> {};
class CSC_UPDATE_ROOM_USERINFO : public CFieldMsg<USERINFO> {};
class CSC_RESULT_MILEAGE_SHOP : public CFieldMsg<WBlock<16>, WInt32, WInt32, WArray<Rec24, 1>, WArray<Rec24, 2>> {};
class CSC_SENT_CHEERUP_POINT : public CFieldMsg<WInt64, WInt64, WInt32, WInt32> {};
class CSC_LUCKY_ITEM_PACK_OPEN : public CFieldMsg<WBlock<52>, WInt32, WInt32, WArray<Rec24, 1>, WArray<Rec24, 2>> {};
class CSC_REQUEST_CUMLATIVE_LOGINTIME_REWARD
    : public CFieldMsg<WBlock<20>, WInt32, WInt32, WArray<WBlock<20>, 1>, WArray<WBlock<8>, 2>> {};
/// The byte count is read as signed: 32,768 or more fails.
class CSV_SERVERMSG : public CFieldMsg<WInt32, WInt16, WArray<char, 1>, WUInt8, WInt32> {};
class CSC_CHATDATA : public CFieldMsg<WInt32, WInt64, WInt32, WInt32, WArray<char, 3>, WInt32, WInt32> {};
class CSC_STORY_STAGE_START : public CFieldMsg<WInt64, WInt32, WInt32, WInt64, WInt64, WUInt8> {};
class CSC_STORY_STAGE_END
    : public CFieldMsg<WInt64, WInt32, WInt32, WInt32, WInt32, WInt32, WInt64, WInt32, WInt32, WInt32, WInt32, WInt32,
                       WInt32, WInt32, WInt32, WInt32, WInt32, WInt64, WInt32, WInt32> {};
class CSC_FAM_GOLDEN_KEY_RESULT : public CFieldMsg<WInt64, WInt64, WInt64, WInt64> {};
