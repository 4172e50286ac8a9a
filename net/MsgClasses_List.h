// @file The list message classes: a 16-bit count and fixed-size records, some with fields before the count.
#pragma once

#include <tuple>
#include <utility>

#include "data/cFamilyMemberInfo.h"
#include "data/GlobalClientRecords.h"
#include "data/GlobalDataTypes.h"
#include "data/cBookMarkFriendInfo.h"
#include "net/CCommListMsg.h"
#include "net/CFieldMsg.h"
#include "net/EventWireRecords.h"
#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"
#include "net/FriendWireRecords.h"
#include "rules/TarnelItemRecords.h"

// Records defined by the features that read them (incomplete here; a list of them is usable where the
// record is complete and packed).
struct _stRECOMMAND_FRIEND_INFO;
struct _stSTORY_STAGE_INFO_SPECIAL;
struct _stSTORY_MODE_EP_REWARD;
struct stNewCollection;

/// A list message with fields L... before the count (scalars, `WText<N>`, `WBlock<N>`). `Set(lead...)`
/// writes the header with Id, the leading fields and a count of 0; `Get` takes the leading fields, the
/// count and the elements. An Id of 0 marks a message whose id the sender passes (`SetWithId`).
///
/// Points of attention:
/// - `Lead<i>()` points into an opened message; after `Set` the leading fields may move with each `Add`.
template <class T, int Id, class... L>
class CLeadListMsg : public CCommListMsg<T> {
public:
    static constexpr int kMsgId = Id;
    using LeadPointers = std::tuple<L*...>;

    /// Header with Id, the leading fields, a count of 0. 1, or 0 when no unit is free.
    template <class... A>
    int Set(const A&... lead) {
        return SetWithId(Id, lead...);
    }
    template <class... A>
    int SetWithId(int id, const A&... lead) {
        static_assert(sizeof...(A) == sizeof...(L), "one argument per leading field");
        if (!this->m_Msg.SetHeader(id)) return 0;
        bool ok = true;
        PushLead(ok, std::forward_as_tuple(lead...), std::index_sequence_for<L...>{});
        if (!ok) return 0;
        CCommListMsg<T>::Set();
        return 1;
    }
    /// Opens the message: leading fields, count, elements. 1, or 0 at the first missing part.
    int Get(char* data, int len) { return this->m_Msg.GetHeader(data, len) ? TakeAll() : 0; }
    int Get(const char* data, int len) { return this->m_Msg.GetHeader(data, len) ? TakeAll() : 0; }

    template <size_t I>
    typename std::tuple_element<I, LeadPointers>::type Lead() const {
        return std::get<I>(m_Lead);
    }

    LeadPointers m_Lead; ///< the leading fields inside the message

private:
    int TakeAll() {
        m_Lead = LeadPointers();
        bool ok = true;
        TakeLead(ok, std::index_sequence_for<L...>{});
        return ok ? this->_Get() : 0;
    }
    template <size_t... I>
    void TakeLead(bool& ok, std::index_sequence<I...>) {
        ((ok = ok && fieldmsg::TakeField(this->m_Msg, std::get<I>(m_Lead))), ...);
    }
    template <class Tuple, size_t... I>
    void PushLead(bool& ok, const Tuple& args, std::index_sequence<I...>) {
        ((ok = ok && fieldmsg::PushField<typename std::tuple_element<I, std::tuple<L...>>::type>(
                         this->m_Msg, std::get<I>(args))),
         ...);
    }
};

// --- requests ---
class CCS_ASK_SEND_SPOINT : public CIdListMsg<SEND_SPOINT_INFO, 10010> {};
class CCS_SUCCESS_PLAY_TUTORIAL : public CIdListMsg<_USER_TUTORIAL_INFO, 10047> {};
class CCS_ASK_LOGIN_FRIENDINFO : public CIdListMsg<WInt64, 13028> {};
class CCS_ASK_RESELL_DICE : public CIdListMsg<UNION_INT64, 15023> {};
class CCS_ASK_NEW_COLLECTION : public CLeadListMsg<UNION_INT64, 10049, WInt32> {};
class CCS_EQUIP_SKILL_ALL_SLOT : public CIdListMsg<UNION_INT64, 15078> {};
class CCS_FAM_JOIN_ANS_LIST : public CLeadListMsg<stCS_FAM_JOIN_ANS, 15097, WInt64> {};
/// The id is the mailbox builder's.
class CCS_RECEIVED_MAILBOX : public CLeadListMsg<WInt32, 0, WInt64> {};

// --- server lists ---
class CSC_MONOPOLY : public CIdListMsg<SScMonopoly, 22018> {};
class CSC_EVENTSTORE_BUY_COUNT : public CIdListMsg<EVENT_STORE_BUY_COUNT, 25093> {};
class CSC_LIMIT_ITEM_BUY_LIST : public CIdListMsg<stLIMIT_ITEM_BUY, 25096> {};
class CSC_SUCCESS_PLAY_TUTORIAL : public CIdListMsg<_USER_TUTORIAL_INFO, 18006> {};
class CSC_COMPLETE_TUTORIAL_LIST : public CIdListMsg<_USER_TUTORIAL_INFO, 25011> {};
class CSC_FAILED_TUTORIAL : public CIdListMsg<_USER_TUTORIAL_INFO, 25085> {};
class CSC_EVENT_STOP_LIST : public CIdListMsg<UNION_INT64, 18037> {};
class CSC_RESULT_RESELL_DICE : public CIdListMsg<UNION_INT64, 25021> {};
class CSC_RETURN_RECOMMENDER_INFO : public CIdListMsg<UNION_INT64, 25025> {};
class CSC_EQUIP_SKILL_ALL_SLOT : public CIdListMsg<UNION_INT64, 25123> {};
class CSC_TARNEL_ITEM_LIST : public CIdListMsg<stTARNEL_ITEM, 19015> {};
class CSC_OWNED_SKILL_LIST : public CIdListMsg<OWNED_SKILL_INFO, 19016> {};
class CSC_OWNED_SKILL_UPDATE_LIST : public CIdListMsg<OWNED_SKILL_INFO, 25124> {};
class CSC_EVENT_LIST : public CIdListMsg<_EVENT_INFO_CL, 18033> {};
class CSC_EVENT_UPDATE_LIST : public CIdListMsg<_EVENT_USER_INFO_CL, 18034> {};
class CSC_EVENT_STORE : public CIdListMsg<_EVENT_STORE_INFO, 18035> {};
class CSC_SPOINT_SEND_LIST : public CIdListMsg<_SendSPointTable, 20001> {};
class CSC_RESULT_SEND_SPOINT : public CIdListMsg<SEND_SPOINT_INFO_RESULT_CL, 18004> {};
class CSC_TERMEVENTINFO_LIST : public CIdListMsg<TERM_EVENT_INFO, 23027> {};
class CSC_BOOKMARK_FRIEND_LIST : public CIdListMsg<BookMarkFriendInfo, 23031> {};
class CSC_CHAGE_OPTIONDATA : public CIdListMsg<_OPTION_DATA, 23036> {};
class CSC_CHAGE_ITEMMODIFYINFO : public CIdListMsg<_ITEM_MODIFY_INFO, 23037> {};
class CSC_TIME_LINE_EVENT_LIST : public CIdListMsg<OWNED_TIMELINE_EVENT, 25010> {};
class CSC_CUBE_LIST : public CIdListMsg<_CUBE_INFO, 25016> {};
class CSC_ACHIEVE_LIST : public CIdListMsg<_ACHIEVE_INFO, 25056> {};
class CSC_RECOMMANDS_FRIEND_INFO : public CIdListMsg<_stRECOMMAND_FRIEND_INFO, 25063> {};
class CSC_STORY_STAGE_INFO_LIST : public CIdListMsg<_stSTORY_STAGE_INFO, 25068> {};
class CSC_STORY_STAGE_INFO_SPECIAL_LIST : public CIdListMsg<_stSTORY_STAGE_INFO_SPECIAL, 25115> {};
class CSC_STORY_MODE_EP_REWARD_LIST : public CIdListMsg<_stSTORY_MODE_EP_REWARD, 25076> {};
class CSC_PACKAGE_ITEM_LIST : public CIdListMsg<_stPACKAGE_ITEM_INFO, 25091> {};
class CSC_GROWTH_ITEM_LIST : public CIdListMsg<_stGROWTH_ITEM_INFO, 25092> {};
class CSC_NEW_COLLECTION_LIST : public CIdListMsg<stNewCollection, 25099> {};
class CSC_NEW_COLLECTION_ACCOMPLISH_UPDATE_LIST : public CIdListMsg<stNewCollection, 25125> {};
class CSC_CHARACTER_COLLECTION_LIST : public CIdListMsg<stCharacterCollection, 25189> {};
class CSC_CARD_ITEM_LIST : public CIdListMsg<stCARD_ITEM, 25112> {};
class CSC_UPDATE_CARD_ITEM_LIST : public CIdListMsg<stCARD_ITEM, 25113> {};
class CSC_USER_ACHIEVEMENT_LANDMARK_LIST : public CIdListMsg<_USER_ACHIEVEMENT_LANDMARK, 25119> {};
class CSC_RECV_CHEERUP_POINT : public CLeadListMsg<CHEERUP_POINT_INFO, 25179, WText<65>> {};
class CSC_OBSERVER_LIST_IN_ROOM : public CIdListMsg<JOIN_OBSERVE_GAME_PLAYER_INFO, 25185> {};
class CSC_SENT_CHEERUP_POINT_LIST : public CIdListMsg<SEND_CHEERUP_POINT_LIST, 25187> {};
class CSC_FAMILY_RANK_LIST : public CIdListMsg<stSC_FAMILY_RANK_INFO, 25156> {};
class CSC_CUMLATIVE_LOGINTIME_REWARD_INFO : public CIdListMsg<stCUMLATIVE_LOGINTIME_REWARD, 25215> {};
class CSC_FAM_MEMBER_REMOVE_LIST : public CIdListMsg<UNION_INT64, 25145> {};
class CSC_FAM_HOME_EXIT_LIST : public CIdListMsg<UNION_INT64, 25149> {};
class CSC_FAM_MEMBER_ADD_LIST : public CIdListMsg<stFAMILY_MEMBER_INFO, 25144> {};
class CSC_FAM_ITEM_SUPPORT_DASHBOARD_MESSAGE : public CIdListMsg<FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE, 25208> {};
class CSC_FAM_JOIN_ANS_LIST : public CLeadListMsg<stSC_FAM_JOIN_ANS, 25142, WInt64> {};
class CSC_FAM_HOME_ENTER_LIST : public CLeadListMsg<stFAM_HOME_PLAYER_INFO, 25147, WUInt8> {};
class CSC_FAM_MEMBER_GRADE_LIST : public CIdListMsg<stSC_FAM_MEMBER_GRADE, 25169> {};
class CSC_FAM_CHAT_LIST : public CIdListMsg<stSC_FAM_CHAT_LIST, 25150> {};
class CSC_FAMILY_INVITE_LIST : public CIdListMsg<stFamInviteInfo, 25172> {};
class CSC_RESULT_CUBE_ASSEMBLY_END : public CLeadListMsg<UNION_INT64, 18041, WInt64, WInt32> {};
class CSC_RESULT_CUBE_ASSEMBLY_OPEN_IMMEDIATLY : public CLeadListMsg<UNION_INT64, 25129, WInt32, WInt32> {};

// --- server lists parsed only by the client (their ids are chosen by the handler) ---
class CSC_FAM_SEARCH_LIST : public CLeadListMsg<stFAMILY_INFO, 0, WUInt8, WInt32> {};
class CSC_RESULT_NATION_PLAYER_RANK_WEEK : public CLeadListMsg<strNationPlayerInfo, 0, WInt64, WInt32, WBlock<5>> {};
class CSC_ACCEPT_ENTER_OBSERVE_ROOM
    : public CLeadListMsg<JOIN_OBSERVE_GAME_PLAYER_INFO, 0, WBlock<10971>, WInt32, WInt64> {};
class CSC_USER_MILEAGE_SHOP_INFO : public CLeadListMsg<_USER_MILEAGE_SHOP_INFO, 0, WInt64> {};
class CSC_LIST_GAME_RESULTS_HISTORY : public CLeadListMsg<GameResultsHistory, 0, WInt64> {};
class CSC_RESULT_RANK_INFO : public CLeadListMsg<_FRIEND_RANK, 0, WInt32> {};
