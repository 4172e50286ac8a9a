// @file The user's active buffs for the lobby's buff display.
#pragma once

#include <cstdint>
#include <map>

#pragma pack(push, 1)
/// One buff (16 bytes): id, value, end time.
struct BuffInfo {
    int32_t id = 0;      ///< buff id (ability index 7, 8, 9, 10 or 12)
    int32_t value = 0;   ///< bonus value
    int64_t endTime = 0; ///< end, server seconds
};
#pragma pack(pop)
static_assert(sizeof(BuffInfo) == 16, "BuffInfo is 16 bytes");

/// The buffs of the ability indexes 7, 8, 9, 10 and 12, each made zero at construction; owns them.
///
/// --- Points of attention ---
/// - Adding to an id that was not created changes nothing.
class UserBuffInfo {
public:
    UserBuffInfo();
    ~UserBuffInfo();
    UserBuffInfo(const UserBuffInfo&) = delete;
    UserBuffInfo& operator=(const UserBuffInfo&) = delete;

    /// Inserts a zero buff of the id unless it is present.
    void CreateBuffInfo(int id);
    /// Adds the value and keeps the later end time, for an id that is present.
    void AddBuffInfo(const BuffInfo& buff);
    /// Adds the value to the buff of the id, when present.
    void AddBuffInfo(int id, int value);
    BuffInfo* GetBuffInfo(int id) const;
    /// Some buff has a value above 0.
    bool HaveBuff() const;

private:
    std::map<int32_t, BuffInfo*> m_buffs; ///< by buff id, owned
};
