// @file The message classes whose building or parsing is more than their field list.
#include <cstring>

#include "net/MsgClasses_Container.h"
#include "net/MsgClasses_Field.h"

// Null texts skip the length checks and go on to SetFields as null. The limits leave a byte for
// the terminator: 64 characters pass for `text`, 65 are refused.
int CCM_ASK_DESTSERVERINFO::Set(int32_t a, const char* text, uint8_t b, const char* country, int32_t c) {
    if (text && std::strlen(text) >= 65) return 0;
    if (country && std::strlen(country) > 4) return 0;
    return SetFields(kMsgId, a, text, b, country, c);
}

int CCS_CHANGE_GREETING::Set(const char* greeting) {
    if (!m_Msg.SetHeader(kMsgId)) return 0;
    // strncpy adds no terminator when the source has 512 bytes or more. The extra zeroed byte
    // supplies it, and a null greeting becomes an empty text.
    char cut[kMaxText + 1] = {};
    if (greeting) std::strncpy(cut, greeting, kMaxText);
    return m_Msg.PushVSTR(m_Greeting, cut);
}

// Starts the list with a count of 0 and no records; Add raises that count in place.
int CSC_CHANGE_STRUCT_INFO_LIST::Set(int32_t a, const ACTIVE_SKILL_INFO* skill) {
    return SetFields(kMsgId, a, skill, 0, static_cast<const stChangeStructInfo*>(nullptr));
}

int CSC_CHANGE_STRUCT_INFO_LIST::Add(const stChangeStructInfo* info) {
    if (!info || !m_Msg.IsBuilding()) return 0;
    // The count follows the header, the int32 and the 28-byte skill record, so it sits at
    // kHeaderSize + 32 and the first record at kHeaderSize + 36.
    const int countOffset = CCommMsg::kHeaderSize + 4 + static_cast<int>(sizeof(ACTIVE_SKILL_INFO));
    if (m_Msg.GetTotalSize() < countOffset + 4) return 0;
    if (!m_Msg.PushRecord(*info)) return 0;
    // GetData is read after the push, so the address holds even if appending moved the message. A
    // failed push returns earlier and leaves the count unchanged.
    WInt32* count = reinterpret_cast<WInt32*>(m_Msg.GetData() + countOffset);
    *count = *count + 1;
    // All four field pointers are rebuilt for the same reason; fetch them again after each Add
    // instead of keeping old ones.
    std::get<0>(m_Fields) = reinterpret_cast<WInt32*>(m_Msg.GetData() + CCommMsg::kHeaderSize);
    std::get<1>(m_Fields) = reinterpret_cast<ACTIVE_SKILL_INFO*>(m_Msg.GetData() + CCommMsg::kHeaderSize + 4);
    std::get<2>(m_Fields) = count;
    std::get<3>(m_Fields) = reinterpret_cast<stChangeStructInfo*>(m_Msg.GetData() + countOffset + 4);
    return 1;
}

int CSC_CHANGE_STRUCT_INFO_LIST::GetCount() const {
    const WInt32* count = Field<2>();
    return count ? static_cast<int>(*count) : 0;
}

CSC_LOGIN_FRIENDINFO::~CSC_LOGIN_FRIENDINFO() {
    m_Login.clear();
    m_Logout.clear();
}

int CSC_LOGIN_FRIENDINFO::Set(const std::vector<USER_LOGIN_INFO>& online, const std::list<USER_LOGOUT_INFO>& offline) {
    // The virtual MsgId lets the bookmark subclass send 24001 through this same code; kMsgId here
    // would always give 24000.
    if (!m_Msg.SetHeader(MsgId())) return 0;
    return m_Msg.PushSTDData(online) && m_Msg.PushSTDData(offline) ? 1 : 0;
}

int CSC_LOGIN_FRIENDINFO::Set() { return Set({}, {}); }

int CSC_LOGIN_FRIENDINFO::Get(char* data, int len) { return m_Msg.GetHeader(data, len) ? Take() : 0; }

int CSC_LOGIN_FRIENDINFO::Get(const char* data, int len) { return m_Msg.GetHeader(data, len) ? Take() : 0; }

// Runs only after GetHeader succeeds, so a refused header leaves both containers as they were.
int CSC_LOGIN_FRIENDINFO::Take() {
    m_Login.clear();
    m_Logout.clear();
    return m_Msg.TakeSTDData(m_Login) && m_Msg.TakeSTDData(m_Logout) ? 1 : 0;
}

CSC_CREATE_FESTIVAL::~CSC_CREATE_FESTIVAL() { m_Festival.clear(); }

int CSC_CREATE_FESTIVAL::Get(char* data, int len) {
    m_Festival.clear();
    return m_Msg.GetHeader(data, len) ? m_Msg.TakeSTDData(m_Festival) : 0;
}

SSC_SPECIAL_TOLLUP::~SSC_SPECIAL_TOLLUP() { m_TollUp.clear(); }

int SSC_SPECIAL_TOLLUP::Get(char* data, int len) {
    m_TollUp.clear();
    if (!m_Msg.GetHeader(data, len)) return 0;
    WInt32* count = nullptr;
    if (!m_Msg.TakeData(&count, 4)) return 0;
    // A count of 0 succeeds with an empty vector. A count of 5 followed by three records returns 0
    // with those three kept.
    const int n = *count;
    if (n < 0) return 0;
    for (int i = 0; i < n; ++i) {  // every take is bounded: a long count stops at the end of the body
        stSTORY_SPECIALMODE_SPECIAL_TOLLUP record;
        if (!m_Msg.TakeData(&record, static_cast<int>(sizeof(record)))) return 0;
        m_TollUp.push_back(record);
    }
    return 1;
}

SSC_SPECIAL_STAGE_BOBM_POS::~SSC_SPECIAL_STAGE_BOBM_POS() { m_Cells.clear(); }

int SSC_SPECIAL_STAGE_BOBM_POS::Get(char* data, int len) {
    m_Cells.clear();
    m_Value = 0;
    if (!m_Msg.GetHeader(data, len) || !m_Msg.TakeSTDData(m_Cells)) return 0;
    return m_Msg.TakeData(&m_Value, 4) ? 1 : 0;
}

CCS_VELMORA_PUSH::~CCS_VELMORA_PUSH() {
    m_Targets.clear();
    m_SecondDocument.clear();
    m_FirstDocument.clear();
}

int CCS_VELMORA_PUSH::Set() {
    if (!m_Msg.SetHeader(kMsgId)) return 0;
    // The second document goes before the first, and Get takes them in that order. Both are
    // strings, so swapping them on one side would exchange their contents without an error.
    m_Msg.PushSTDData(m_Targets);
    m_Msg.PushSTDData(m_SecondDocument);
    m_Msg.PushSTDData(m_FirstDocument);
    m_Msg.PushValue<int32_t>(m_PushType);
    return 1;
}

int CCS_VELMORA_PUSH::Get(char* data, int len) {
    m_Targets.clear();
    m_SecondDocument.clear();
    m_FirstDocument.clear();
    m_PushType = 0;
    if (!m_Msg.GetHeader(data, len)) return 0;
    if (!m_Msg.TakeSTDData(m_Targets) || !m_Msg.TakeSTDData(m_SecondDocument) ||
        !m_Msg.TakeSTDData(m_FirstDocument)) {
        return 0;
    }
    return m_Msg.TakeData(&m_PushType, 4) ? 1 : 0;
}
