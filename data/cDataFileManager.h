// @file The client's data-table holder (so far only the client options).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/cSingleton.h"

#pragma pack(push, 1)
/// One row of "Data/Cumlative_loginTime.dat" (48 bytes).
struct _CumulativeLoginTime {
    int32_t index;         ///< row id
    int32_t rewardTimeMin; ///< minutes of login time that earn the reward
    int32_t itemUID;       ///< reward item
    char mailContent[16];  ///< mail text key
    char nickName[16];     ///< sender name key
    int32_t boxType;       ///< box kind
};
#pragma pack(pop)
static_assert(sizeof(_CumulativeLoginTime) == 48, "_CumulativeLoginTime is 48 bytes");

#pragma pack(push, 1)
/// One row of "Data/EventDatafilename.dat" (132 bytes): the table and event file of one event-file kind.
struct _stEventFileName {
    int32_t eventNo;        ///< event-file kind (the key)
    char fileName[64];      ///< base name of the table, NUL-terminated
    char loadFileName[64];  ///< base name of the event file, NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(_stEventFileName) == 132, "_stEventFileName is 132 bytes");
static_assert(offsetof(_stEventFileName, loadFileName) == 68, "loadFileName at 68");
typedef _stEventFileName stEventFileName;

/// The holder of the client data tables (cSingleton<cDataFileManager>).
///
/// --- Points of attention ---
/// - Until the tables load every client option reads 0.
class cDataFileManager : public cSingleton<cDataFileManager> {
public:
    /// Number of client options (indexes 0 to 84).
    static constexpr int kClientOptionCount = 85;

    cDataFileManager();

    // Not wired yet: will answer the option loaded from the client-option data table; -1 outside 0 to 84.
    int64_t getClientOption(int index) const;
    // Not wired yet: the table load will fill the options; stores the value, nothing outside 0 to 84.
    void setClientOption(int64_t value, int index);
    // Not wired yet: will answer the locale text of the locale table row of the current language; "" for now.
    std::string getLanguageWithCountry() const { return std::string(); }

    /// Copies, in file order, of the cumulative login-time rows whose rewardTimeMin is at most
    /// seconds / 60 (truncated); none for negative seconds.
    std::vector<_CumulativeLoginTime> GetCumulativeLoginTimeRewardBy(int seconds) const;
    /// Reads the event-file name table (132-byte records keyed by the int32 at 0; the first record of a
    /// key wins, a trailing partial record is ignored) into the rows, which it does not empty. False for a
    /// null or empty path or a missing file. The table load will call it with "Data/EventDatafilename.dat".
    bool LoadEventFileNameData(const char* path);
    /// A copy of the event-file name row of a kind; all zero when the kind is not in the table.
    _stEventFileName getEventFileName(int eventNo) const;

    // Not wired yet: the table load of "Data/Cumlative_loginTime.dat" will fill the rows; replaces them.
    void setCumulativeLoginTimeRows(const std::vector<_CumulativeLoginTime>& rows) { m_cumulativeLoginTimeRows = rows; }

private:
    int64_t m_clientOptions[kClientOptionCount]; ///< client options by index, 0 until loaded
    std::vector<_CumulativeLoginTime> m_cumulativeLoginTimeRows; ///< cumulative login-time rows, file order
    std::map<int, _stEventFileName> m_mapEventFileName; ///< event-file name rows by kind
};

/// The data-table holder, set at start-up from cSingleton<cDataFileManager>::sharedClass().
extern cDataFileManager* gDataFileMan;
