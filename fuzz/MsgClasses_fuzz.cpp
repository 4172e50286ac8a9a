// @file Fuzzes the server messages as the client opens them: the message classes' `Get` (field, list, lead-list,
// single-record and container messages) and the global state's own packets through `cGlobal::OnReceive`. The
// input's first byte picks the class (bit 7: the rest is the whole message as received, scrambled or compressed,
// else the body of a plain message); every field, element and record the open hands out must lie inside the
// opened body.
#include <cstring>
#include <list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "fuzz/FuzzSupport.h"
#include "net/CSC_NOTICE.h"
#include "net/MsgClasses_Container.h"
#include "net/MsgClasses_Field.h"
#include "net/MsgClasses_List.h"
#include "net/MsgClasses_Struct.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "rules/RoomRequests.h"
#include "tests/net/WireBytes.h"

namespace {

/// The opened body: where every pointer handed out must stay.
struct Body {
    // Both bounds point into the message's own buffer, so a Body is only good while that message
    // lives. The range is half open: begin is the first byte after the header and end is one past
    // the last byte.
    const char* begin;
    const char* end;
};

unsigned g_sum = 0;  // the bytes are read, so an overread outside the buffer is seen

// Checks one handed-out range, then reads it byte by byte. With a 10-byte body and a pointer at
// offset 6, 4 bytes pass and 5 do not. A pointer equal to end passes only with a size of 0.
void Touch(const Body& body, const void* pointer, size_t bytes, const char* promise) {
    // Null means the open did not hand this part out, which is allowed, so there is nothing to
    // check.
    if (!pointer) return;
    const char* at = static_cast<const char*>(pointer);
    // The order matters: at <= end is tested before end - at is cast to size_t, since a negative
    // difference would turn into a huge unsigned room and let any size through.
    fuzzsupport::Expect(at >= body.begin && at <= body.end && bytes <= static_cast<size_t>(body.end - at), promise);
    for (size_t i = 0; i < bytes; ++i) g_sum += static_cast<unsigned char>(at[i]);
}

// Takes the bounds from the opened message, not from the raw input, so it must be called after
// Get. The total size counts the header, which is why end is measured from GetData() and not from
// begin.
Body BodyOf(const CCommMsg& msg) {
    fuzzsupport::Expect(msg.GetData() != nullptr, "an opened message has data");
    return {msg.GetData() + CCommMsg::kHeaderSize, msg.GetData() + msg.GetTotalSize()};
}

// The traits below sort message classes by the member types they declare. The primary template
// answers false, and the partial specialization wins only when each name inside void_t exists in
// M.
template <class M, class = void>
struct IsFieldMsg : std::false_type {};
template <class M>
struct IsFieldMsg<M, std::void_t<typename M::Pointers, typename M::Fields>> : std::true_type {};

template <class M, class = void>
struct IsListMsg : std::false_type {};
// Needs both an Element type and a GetCount whose address can be taken. An overloaded GetCount
// would make the decltype ill-formed and the class would silently stop counting as a list.
template <class M>
struct IsListMsg<M, std::void_t<typename M::Element, decltype(&M::GetCount)>> : std::true_type {};

template <class M, class = void>
struct HasLead : std::false_type {};
// Asked only inside the list branch of Open, where it adds a check of the fields standing before
// the elements.
template <class M>
struct HasLead<M, std::void_t<typename M::LeadPointers>> : std::true_type {};

template <class M, class = void>
struct IsStructMsg : std::false_type {};
template <class M>
struct IsStructMsg<M, std::void_t<typename M::Record>> : std::true_type {};

template <class M, size_t I>
void TouchField(const M& msg, const Body& body) {
    using Field = typename std::tuple_element<I, typename M::Fields>::type;
    const auto* pointer = msg.template Field<I>();
    if constexpr (fieldmsg::IsArray<Field>::value) {
        // An array that was not taken ends the check here, before its count is looked at, because
        // the count may then be absent or zero.
        if (!pointer) return;
        const auto* count = msg.template Field<Field::kCountField>();
        fuzzsupport::Expect(count != nullptr, "an array's count was taken before it");
        // Widening to a signed 64-bit value lets counts of different integer types share one test,
        // and a negative count fails n > 0 before it can be cast to a huge size_t.
        const int64_t n = static_cast<int64_t>(*count);
        fuzzsupport::Expect(n > 0, "a taken array has a positive count");
        Touch(body, pointer, static_cast<size_t>(n) * sizeof(typename Field::Element), "an array lies in the body");
    } else {
        Touch(body, pointer, sizeof(Field), "a field lies in the body");
    }
}

// The fold over the comma operator calls TouchField once per index, from left to right. An empty
// index list compiles to nothing.
template <class M, size_t... I>
void TouchFields(const M& msg, const Body& body, std::index_sequence<I...>) {
    (TouchField<M, I>(msg, body), ...);
}

// The sizeof operand is not evaluated, so a null lead pointer is not dereferenced here, and Touch
// then skips it.
template <class M, size_t... I>
void TouchLead(const M& msg, const Body& body, std::index_sequence<I...>) {
    ((Touch(body, std::get<I>(msg.m_Lead), sizeof(*std::get<I>(msg.m_Lead)), "a leading field lies in the body")),
     ...);
}

/// Opens the body with class M and reads whatever it handed out.
template <class M>
void Open(std::vector<char>& message, int length) {
    // The trait branches are tried in order, so a class with both field and list members is
    // handled as a field message. A class that matches none of them is opened without further
    // checks. The message must outlive msg, since the pointers handed out may lead into its
    // buffer.
    M msg;
    const int ok = msg.Get(message.data(), length);
    if constexpr (IsFieldMsg<M>::value) {
        // This runs even when Get failed: fields taken before the failure are still handed out and
        // must lie in the body. The test for data comes first because BodyOf requires it.
        if (msg.m_Msg.GetData()) TouchFields(msg, BodyOf(msg.m_Msg), std::make_index_sequence<M::kFieldCount>{});
        if (ok) fuzzsupport::Expect(msg.m_Msg.GetRemaining() >= 0, "the cursor stays inside the body");
    } else if constexpr (IsListMsg<M>::value) {
        // Unlike field messages, a list that failed to open is not looked at.
        if (!ok) return;
        const Body body = BodyOf(msg.m_Msg);
        if constexpr (HasLead<M>::value)
            TouchLead(msg, body, std::make_index_sequence<std::tuple_size<typename M::LeadPointers>::value>{});
        for (int i = 0; i < msg.GetCount(); ++i)
            Touch(body, msg.GetElement(i), sizeof(typename M::Element), "a list element lies in the body");
        // Index GetCount() is the first one outside the list. With 2 elements, 0 and 1 are read
        // above and 2 must give null; with an empty list, index 0 must.
        fuzzsupport::Expect(msg.GetElement(msg.GetCount()) == nullptr, "no element past the count");
    } else if constexpr (IsStructMsg<M>::value) {
        if (ok) Touch(BodyOf(msg.m_Msg), msg.m_pData, sizeof(typename M::Record), "the record lies in the body");
    }
}

void OpenFriends(std::vector<char>& message, int length) {
    CSC_LOGIN_FRIENDINFO msg;
    if (!msg.Get(message.data(), length)) return;
    fuzzsupport::Expect(msg.m_Msg.GetRemaining() >= 0, "the cursor stays inside the body");
}

void OpenFestival(std::vector<char>& message, int length) {
    CSC_CREATE_FESTIVAL msg;
    msg.Get(message.data(), length);
    // The result of Get is ignored on purpose of the check: festivals collected before a failure
    // have to meet the bound as well. The length includes the header, so this is an upper limit
    // and not an exact count.
    fuzzsupport::Expect(msg.m_Festival.size() * sizeof(SScCreateFestival) <= static_cast<size_t>(length),
                        "no more festivals than the body holds");
}

void OpenTollUp(std::vector<char>& message, int length) {
    SSC_SPECIAL_TOLLUP msg;
    msg.Get(message.data(), length);
    // Each record is counted as 85 bytes, so a length of 200 allows at most 2 records (170 bytes),
    // as a third would need 255.
    fuzzsupport::Expect(msg.m_TollUp.size() * 85 <= static_cast<size_t>(length), "no more records than the body holds");
}

void OpenBombs(std::vector<char>& message, int length) {
    SSC_SPECIAL_STAGE_BOBM_POS msg;
    msg.Get(message.data(), length);
    // At 4 bytes a cell, a length of 40 allows no more than 10 cells.
    fuzzsupport::Expect(msg.m_Cells.size() * 4 <= static_cast<size_t>(length), "no more cells than the body holds");
}

void OpenPush(std::vector<char>& message, int length) {
    CCS_VELMORA_PUSH msg;
    msg.Get(message.data(), length);
    // Targets count 8 bytes each and the documents their own length. The seed with two targets and
    // documents of 7 and 2 characters adds up to 16 + 7 + 2 = 25 bytes.
    fuzzsupport::Expect(msg.m_Targets.size() * 8 + msg.m_FirstDocument.size() + msg.m_SecondDocument.size() <=
                            static_cast<size_t>(length),
                        "no more bytes than the body holds");
}

void OpenGreeting(std::vector<char>& message, int length) {
    CCS_CHANGE_GREETING msg;
    if (!msg.Get(message.data(), length)) return;
    const Body body = BodyOf(msg.m_Msg);
    const size_t text = std::strlen(msg.m_Greeting.c_str());
    // The extra byte is the terminator: "hello" must have 6 bytes inside the body. The text
    // pointer itself is checked, so the greeting has to point into the message.
    Touch(body, msg.m_Greeting.pText, text + 1, "the greeting and its NUL lie in the body");
}

void OpenNotices(std::vector<char>& message, int length) {
    CSC_NOTICE msg;
    const int ok = msg.Get(message.data(), length);
    if (!ok) {
        // A caller that overlooks the failed result must still see an empty list, so both the
        // count and the first lookup are checked.
        fuzzsupport::Expect(msg.GetCount() == 0 && msg.GetNotice(0) == nullptr, "a failed open holds no notice");
        return;
    }
    const Body body = BodyOf(msg.m_Msg);
    for (int i = 0; i < msg.GetCount(); ++i)
        Touch(body, msg.GetNotice(i), sizeof(_NOTICE_INFO), "a notice lies in the body");
}

void OpenChangeStruct(std::vector<char>& message, int length) {
    CSC_CHANGE_STRUCT_INFO_LIST msg;
    if (msg.Get(message.data(), length)) fuzzsupport::Expect(msg.GetCount() >= 0, "a taken list has a count");
    // Opened by hand because it is checked both as a list and as fields. The field check also runs
    // after a failed Get, and the 4 has to match the fields to be covered, indexes 0 to 3.
    if (msg.m_Msg.GetData()) TouchFields(msg, BodyOf(msg.m_Msg), std::make_index_sequence<4>{});
}

/// The global state's packets: handled as the network client hands them over.
template <int Id>
void Global(std::vector<char>& message, int length) {
    // The id comes from the template argument and not from the message header, which for plain
    // inputs carries 25093 whatever the row. The global state is a singleton, so what one input
    // changes is still there for the next.
    fuzzsupport::Expect(cSingleton<cGlobal>::sharedClass()->OnReceive(message.data(), Id, length),
                        "the global state takes its own packets");
}

struct Row {
    void (*open)(std::vector<char>&, int);   ///< the class that opens the body
};

// A row's position is the number an input's first byte picks. Inserting or moving a row makes
// stored inputs open a different class, while seeds follow by themselves because Seed looks the
// position up.
const Row kRows[] = {
    {&Global<25093>},
    {&Global<25094>},
    {&Global<25096>},
    {&OpenFriends},
    {&OpenFestival},
    {&OpenTollUp},
    {&OpenBombs},
    {&OpenPush},
    {&OpenGreeting},
    {&OpenNotices},
    {&OpenChangeStruct},
    // field messages
    {&Open<CSC_CUBE_GET>},
    {&Open<CSC_RESULT_CUBE_ASSEMBLY_BEGIN>},
    {&Open<CSCL45_MULTI_ATTEND_LIST>},
    {&Open<CSC_SET_SKILL_BUFF>},
    {&Open<CSC_ACCEPT_LOGIN>},
    {&Open<CSC_USERENTERROOM>},
    {&Open<SC_RESULT_BUY_TARNEL_ITEM>},
    {&Open<CSC_BUY_SKILL_BOX>},
    {&Open<CSC_BUY_BANNER_SLOT_UPDATE_CARD>},
    {&Open<CSC_AUTO_MATCH_ROOM_INFO>},
    {&Open<CSC_SPOINT_RECEIVE_LIST>},
    {&Open<CSC_RESULT_SCORE_RANK_INFO_LIST>},
    {&Open<CSC_RESULT_PLAYER_EXP_RANKSCORE>},
    {&Open<CSC_INVITE_FRIEND>},
    {&Open<CSC_MAIL_BOX_LIMIT_DATE_LIST>},
    {&Open<CSC_IAP_VERIFY_REMAIN>},
    {&Open<CSC_SNS_INVITE_FRIEND>},
    {&Open<CSC_USE_FREE_RANDOM_BOX>},
    {&Open<CSC_UPDATE_INSTANT_ITEM>},
    {&Open<CSC_RESULT_CODE>},
    {&Open<CSC_RESULT_BOOKMARK_WEEKSCORE_LIST>},
    {&Open<CSC_REWARD_GAME_RESULT_PASSABLE_JOIN>},
    {&Open<CSC_ASK_SERVERTIME>},
    {&Open<CSC_FRIENDCOUNT_EVENT>},
    {&Open<CSC_TUTORIAL_REWARD_ITEM_TO_INVEN>},
    {&Open<CSC_TUTORIAL_REWARD_SKILL_TO_INVEN>},
    {&Open<CSC_UPDATE_ROOM_USERINFO>},
    {&Open<CSC_RESULT_MILEAGE_SHOP>},
    {&Open<CSC_SENT_CHEERUP_POINT>},
    {&Open<CSC_LUCKY_ITEM_PACK_OPEN>},
    {&Open<CSC_REQUEST_CUMLATIVE_LOGINTIME_REWARD>},
    {&Open<CSV_SERVERMSG>},
    {&Open<CSC_CHATDATA>},
    {&Open<CSC_STORY_STAGE_START>},
    {&Open<CSC_STORY_STAGE_END>},
    {&Open<CSC_FAM_GOLDEN_KEY_RESULT>},
    {&Open<CCS_CHATDATA>},
    {&Open<CCS_ASK_STARTGAME>},
    // lists
    {&Open<CSC_MONOPOLY>},
    {&Open<CSC_EVENTSTORE_BUY_COUNT>},
    {&Open<CSC_LIMIT_ITEM_BUY_LIST>},
    {&Open<CSC_SUCCESS_PLAY_TUTORIAL>},
    {&Open<CSC_COMPLETE_TUTORIAL_LIST>},
    {&Open<CSC_FAILED_TUTORIAL>},
    {&Open<CSC_EVENT_STOP_LIST>},
    {&Open<CSC_RESULT_RESELL_DICE>},
    {&Open<CSC_RETURN_RECOMMENDER_INFO>},
    {&Open<CSC_EQUIP_SKILL_ALL_SLOT>},
    {&Open<CSC_TARNEL_ITEM_LIST>},
    {&Open<CSC_OWNED_SKILL_LIST>},
    {&Open<CSC_OWNED_SKILL_UPDATE_LIST>},
    {&Open<CSC_EVENT_LIST>},
    {&Open<CSC_EVENT_UPDATE_LIST>},
    {&Open<CSC_EVENT_STORE>},
    {&Open<CSC_SPOINT_SEND_LIST>},
    {&Open<CSC_RESULT_SEND_SPOINT>},
    {&Open<CSC_TERMEVENTINFO_LIST>},
    {&Open<CSC_BOOKMARK_FRIEND_LIST>},
    {&Open<CSC_CHAGE_OPTIONDATA>},
    {&Open<CSC_CHAGE_ITEMMODIFYINFO>},
    {&Open<CSC_TIME_LINE_EVENT_LIST>},
    {&Open<CSC_CUBE_LIST>},
    {&Open<CSC_ACHIEVE_LIST>},
    {&Open<CSC_RECOMMANDS_FRIEND_INFO>},
    {&Open<CSC_STORY_STAGE_INFO_LIST>},
    {&Open<CSC_GROWTH_ITEM_LIST>},
    {&Open<CSC_NEW_COLLECTION_LIST>},
    {&Open<CSC_NEW_COLLECTION_ACCOMPLISH_UPDATE_LIST>},
    {&Open<CSC_CHARACTER_COLLECTION_LIST>},
    {&Open<CSC_CARD_ITEM_LIST>},
    {&Open<CSC_UPDATE_CARD_ITEM_LIST>},
    {&Open<CSC_USER_ACHIEVEMENT_LANDMARK_LIST>},
    {&Open<CSC_OBSERVER_LIST_IN_ROOM>},
    {&Open<CSC_FAMILY_RANK_LIST>},
    {&Open<CSC_CUMLATIVE_LOGINTIME_REWARD_INFO>},
    {&Open<CSC_FAM_MEMBER_REMOVE_LIST>},
    {&Open<CSC_FAM_HOME_EXIT_LIST>},
    {&Open<CSC_FAM_MEMBER_ADD_LIST>},
    {&Open<CSC_FAM_JOIN_ANS_LIST>},
    {&Open<CSC_FAM_HOME_ENTER_LIST>},
    {&Open<CSC_FAM_CHAT_LIST>},
    {&Open<CSC_FAMILY_INVITE_LIST>},
    {&Open<CSC_RESULT_CUBE_ASSEMBLY_END>},
    {&Open<CSC_RESULT_CUBE_ASSEMBLY_OPEN_IMMEDIATLY>},
    {&Open<CSC_FAM_SEARCH_LIST>},
    {&Open<CSC_RESULT_NATION_PLAYER_RANK_WEEK>},
    {&Open<CSC_ACCEPT_ENTER_OBSERVE_ROOM>},
    {&Open<CSC_USER_MILEAGE_SHOP_INFO>},
    {&Open<CSC_LIST_GAME_RESULTS_HISTORY>},
    {&Open<CSC_RESULT_RANK_INFO>},
    // single records
    {&Open<MSG_SScChanceCardGet>},
    {&Open<MSG_SScMoveSpecialRgnChoice>},
    {&Open<MSG_SScReadyState>},
    {&Open<MSG_SScDecidedPlayTurn>},
};
// The picking byte has 7 bits for the row, so rows past index 127 could not be reached.
constexpr size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);

// Finds the row by comparing function pointers, which works because each template instance is a
// function of its own. A function missing from kRows yields an empty string, without even the
// picking byte.
std::string Seed(void (*open)(std::vector<char>&, int), const nettest::Fields& body) {
    for (size_t index = 0; index < kRowCount; ++index)
        if (kRows[index].open == open) return std::string(1, static_cast<char>(index)) + body.str();
    return std::string();
}

constexpr size_t kInflateRoom = 65536;

/// The bytes a server sends for a built message: compressed when over the limit, scrambled.
std::string Sent(const CCommMsg& msg) {
    // The encoding below works on this separate buffer, after the copy's final length is known. If
    // preparing the copy fails, the result is empty.
    std::vector<char> out(static_cast<size_t>(msg.GetTotalSize()) * 2 + 64);
    const int sent = CCommMsg::PrepareSendCopy(msg.GetData(), msg.GetTotalSize(), out.data(), static_cast<int>(out.size()));
    if (sent <= 0) return std::string();
    CCommMsg::StampAndEncode(out.data(), sent, 9);
    return std::string(out.data(), static_cast<size_t>(sent));
}

/// The body of a message the class built itself.
std::string Built(const CCommMsg& msg) {
    // The header is left out because the plain path of the harness puts a new one in front of the
    // body.
    return std::string(msg.GetData() + CCommMsg::kHeaderSize, static_cast<size_t>(msg.GetBodyLength()));
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    EVENT_STORE_BUY_COUNT bought{};
    seeds.push_back(Seed(&Global<25093>, Fields().u16(2).rec(bought).rec(bought)));
    seeds.push_back(Seed(&Global<25094>, Fields().rec(bought)));
    stLIMIT_ITEM_BUY limit{};
    seeds.push_back(Seed(&Global<25096>, Fields().u16(1).rec(limit)));
    {
        CSC_LOGIN_FRIENDINFO friends;
        friends.Set(std::vector<USER_LOGIN_INFO>(2), std::list<USER_LOGOUT_INFO>(1));
        // The data pointer and the size come from two temporaries, which both live until the full
        // expression ends.
        seeds.push_back(Seed(&OpenFriends, Fields().bytes(Built(friends.m_Msg).data(), Built(friends.m_Msg).size())));
    }
    {
        CCS_VELMORA_PUSH push;
        push.m_Targets = {7, 8};
        push.m_FirstDocument = "{\"a\":1}";
        push.m_SecondDocument = "{}";
        push.m_PushType = 3;
        push.Set();
        const std::string body = Built(push.m_Msg);
        seeds.push_back(Seed(&OpenPush, Fields().bytes(body.data(), body.size())));
    }
    seeds.push_back(Seed(&OpenGreeting, Fields().text16("hello")));
    {
        CSC_NOTICE notices;
        _NOTICE_INFO notice{};
        notices.Add(&notice);
        notices.Add(&notice);
        const std::string body = Built(notices.m_Msg);
        seeds.push_back(Seed(&OpenNotices, Fields().bytes(body.data(), body.size())));
    }
    {
        CSC_CHANGE_STRUCT_INFO_LIST list;
        const ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        // Set comes first to lay down the leading part, and each Add then appends one record.
        list.Set(2, &skill);
        stChangeStructInfo change{};
        list.Add(&change);
        list.Add(&change);
        const std::string body = Built(list.m_Msg);
        seeds.push_back(Seed(&OpenChangeStruct, Fields().bytes(body.data(), body.size())));
    }
    _CUBE_INFO cube{};
    seeds.push_back(Seed(&Open<CSC_CUBE_GET>, Fields().i32(2).rec(cube).rec(cube)));
    stTARNEL_ITEM item{};
    seeds.push_back(Seed(&Open<SC_RESULT_BUY_TARNEL_ITEM>, Fields()
                                                               .i32(0)
                                                               .i32(1)
                                                               .i32(1)
                                                               .rec(item)
                                                               .u8(0)
                                                               .i32(1)
                                                               .i32(2)
                                                               .zeros(24)
                                                               .zeros(48)));
    seeds.push_back(Seed(&Open<CSV_SERVERMSG>, Fields().i32(1).i16(6).text("notice", 6).u8(1).i32(3)));
    seeds.push_back(Seed(&Open<CSC_RESULT_SCORE_RANK_INFO_LIST>, Fields().i32(1).i32(2).zeros(258).zeros(24)));
    seeds.push_back(Seed(&Open<CSC_TARNEL_ITEM_LIST>, Fields().u16(2).rec(item).rec(item)));
    seeds.push_back(Seed(&Open<CSC_RESULT_CUBE_ASSEMBLY_END>, Fields().i64(5).i32(1).u16(1).i64(9)));
    // A count of 0 after the leading byte gives an empty list, which exercises the past-the-end
    // lookup at index 0.
    seeds.push_back(Seed(&Open<CSC_FAM_HOME_ENTER_LIST>, Fields().u8(1).u16(0)));
    seeds.push_back(Seed(&Open<MSG_SScChanceCardGet>, Fields().zeros(sizeof(SScChanceCardGet))));
    {
        // A long list as received: compressed and scrambled.
        CSC_TARNEL_ITEM_LIST list;
        list.Set();
        for (int i = 0; i < 40; ++i) list.Add(&item);
        const std::string sent = Sent(list.m_Msg);
        const std::string pick = Seed(&Open<CSC_TARNEL_ITEM_LIST>, Fields());
        // Bit 7 marks the rest as a whole received message. This class sits at row 59 (0x3B), so
        // the first byte becomes 0xBB, and masking with 0x7F gives 59 again.
        seeds.push_back(std::string(1, static_cast<char>(pick[0] | 0x80)) + sent);
        CSC_NOTICE notices;
        _NOTICE_INFO notice{};
        notices.Add(&notice);
        const std::string pickNotices = Seed(&OpenNotices, Fields());
        seeds.push_back(std::string(1, static_cast<char>(pickNotices[0] | 0x80)) + Sent(notices.m_Msg));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The modulo keeps each byte value usable: with 105 rows, 104 picks the last one and 127 wraps
    // to 22.
    const Row& row = kRows[(data[0] & 0x7F) % kRowCount];
    if (data[0] & 0x80) {
        // As the ring hands a message over: a copy with room to inflate in place.
        std::vector<char> message(data + 1, data + size);
        // The added bytes are zero, and the length handed on counts them too, so it is larger than
        // the received message.
        message.resize(message.size() + kInflateRoom);
        row.open(message, static_cast<int>(message.size()));
        return 0;
    }
    // The id is the global state's choice of packet; a class opens whatever body its handler hands it.
    const std::string plain = nettest::Plain(25093, nettest::Bytes(data + 1, data + size));
    // Exactly the message: a read past its end is an overread of the buffer.
    std::vector<char> message(plain.begin(), plain.end());
    row.open(message, static_cast<int>(message.size()));
    return 0;
}
