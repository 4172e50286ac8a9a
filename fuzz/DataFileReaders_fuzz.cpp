// @file Fuzzes the readers of fixed-record data files: the template readers, the member-loader rows, the
// file-backed tables and the event-file name table of the data-table holder.
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"
#include "data/cFullData_struct.h"
#include "data/cFullData_vector.h"
#include "fuzz/FuzzSupport.h"
#include "tests/rules/ContentDataSet.h"

namespace {

/// The readers, picked by the first byte of the input (the rest is the file).
enum Reader : uint8_t {
    kMap,           ///< unique-key map reader
    kMapOnoff,      ///< map reader that accepts a missing file
    kMultiMap,      ///< multimap reader
    kVector,        ///< vector reader
    kArray,         ///< array reader (byte 0 bit 7: clamp)
    kRowMap,        ///< member-loader map row (bits 4-5: size check)
    kRowMultiMap,   ///< member-loader multimap row
    kRowVector,     ///< member-loader vector row
    kRowList,       ///< member-loader list row
    kEventFileName, ///< the data-table holder's event-file name table
    kTableVector,   ///< file-backed table of records
    kTableStruct,   ///< file-backed table of one record
    kTableMap,      ///< keyed read of a file-backed table
    kReaderCount,
};

int EventNo(const _stEventFileName& row) { return row.eventNo; }
int LoginIndex(const _CumulativeLoginTime& row) { return row.index; }

eDataFileSizeCheck CheckOf(uint8_t selector) {
    switch ((selector >> 4) & 3) {
        case 0: return eDataFileSizeCheck::None;
        case 1: return eDataFileSizeCheck::Multiple;
        default: return eDataFileSizeCheck::Minimum;
    }
}

/// Looks at the first byte of every record read, as the tables' users read them.
template <typename Container>
size_t Touch(const Container& rows) {
    size_t sum = 0;
    for (const auto& row : rows) sum += *reinterpret_cast<const unsigned char*>(&row);
    return sum;
}

class LoginTable : public cFullData_vector<_CumulativeLoginTime> {};
class LoginRecord : public cFullData_struct<_CumulativeLoginTime> {};

std::string Path() { return fuzzsupport::TempDir() + "/Data/records.dat"; }

/// The bytes of a table file of records, with `extra` bytes of a partial record.
template <typename T>
std::string Written(const std::vector<T>& rows, size_t extra = 0) {
    return ContentDataSet::Bytes(rows) + std::string(extra, '\x5A');
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    std::vector<_stEventFileName> names(3);
    for (size_t i = 0; i < names.size(); ++i) {
        std::memset(&names[i], 0, sizeof(names[i]));
        names[i].eventNo = static_cast<int32_t>(i + 1);
        std::memcpy(names[i].fileName, "CubeData", 8);
        std::memcpy(names[i].loadFileName, "Event_CubeData_", 15);
        names[i].loadFileName[15] = static_cast<char>('0' + i);
    }
    std::vector<_CumulativeLoginTime> logins(4);
    for (size_t i = 0; i < logins.size(); ++i) {
        std::memset(&logins[i], 0, sizeof(logins[i]));
        logins[i].index = static_cast<int32_t>(i);
        logins[i].rewardTimeMin = static_cast<int32_t>(30 * i);
        logins[i].itemUID = static_cast<int32_t>(1000 + i);
        std::memcpy(logins[i].mailContent, "MAIL_", 5);
        logins[i].mailContent[5] = static_cast<char>('0' + i);
    }
    const std::string nameBytes = Written(names);
    const std::string loginBytes = Written(logins);
    seeds.push_back(std::string(1, char(kMap)) + nameBytes);
    seeds.push_back(std::string(1, char(kVector)) + loginBytes);
    seeds.push_back(std::string(1, char(kArray | 0x80)) + loginBytes);
    seeds.push_back(std::string(1, char(kRowMap | 0x20)) + nameBytes);
    seeds.push_back(std::string(1, char(kEventFileName)) + Written(names, 7));
    seeds.push_back(std::string(1, char(kTableStruct)) + Written(std::vector<_CumulativeLoginTime>{logins[1]}));
    seeds.push_back(std::string(1, char(kTableMap)) + loginBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    const std::string path = Path();
    if (!fuzzsupport::WriteFile(path, data + 1, size - 1)) return 0;
    const char* file = path.c_str();
    switch (selector % kReaderCount) {
        case kMap: {
            std::map<int, _stEventFileName> rows;
            LoadExcelDataToMap(&rows, file, EventNo);
            break;
        }
        case kMapOnoff: {
            std::map<int, _CumulativeLoginTime> rows;
            LoadExcelDataToMapOnoff(&rows, file, true, LoginIndex);
            break;
        }
        case kMultiMap: {
            std::multimap<int, _stEventFileName> rows;
            LoadExcelDataToMultiMap(&rows, file, EventNo);
            break;
        }
        case kVector: {
            std::vector<_CumulativeLoginTime> rows;
            LoadExcelDataToVector(&rows, file, false);
            Touch(rows);
            break;
        }
        case kArray: {
            _CumulativeLoginTime rows[8];
            int64_t count = 8;
            LoadExcelData(file, count, rows, (selector & 0x80) != 0);
            break;
        }
        case kRowMap: {
            std::map<int, _stEventFileName> rows;
            LoadDataFileRecordsToMap<int, _stEventFileName>(&rows, file, CheckOf(selector), EventNo);
            break;
        }
        case kRowMultiMap: {
            std::multimap<int, _CumulativeLoginTime> rows;
            LoadDataFileRecordsToMultiMap<int, _CumulativeLoginTime>(&rows, file, CheckOf(selector), LoginIndex);
            break;
        }
        case kRowVector: {
            std::vector<_stEventFileName> rows;
            LoadDataFileRecordsToVector(&rows, file, CheckOf(selector));
            Touch(rows);
            break;
        }
        case kRowList: {
            std::list<_CumulativeLoginTime> rows;
            LoadDataFileRecordsToList(&rows, file, CheckOf(selector));
            Touch(rows);
            break;
        }
        case kEventFileName: {
            cDataFileManager tables;
            tables.LoadEventFileNameData(file);
            tables.getEventFileName(1);
            break;
        }
        case kTableVector: {
            LoginTable table;
            table.loadData(path);
            Touch(table.getData());
            break;
        }
        case kTableStruct: {
            LoginRecord table;
            table.loadData(path);
            break;
        }
        case kTableMap: {
            std::map<int32_t, _CumulativeLoginTime> rows;
            cData::loadToMap<int32_t, _CumulativeLoginTime>(rows, path, offsetof(_CumulativeLoginTime, itemUID));
            break;
        }
    }
    return 0;
}
