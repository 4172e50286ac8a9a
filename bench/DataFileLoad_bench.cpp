// @file Benchmark of reading a 10 MiB fixed-record table whole and loading it into a map and a vector, beside
// plain reads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "data/DataFileReaders.h"
#include "host/render/Q7FileUtils.h"

namespace {

#pragma pack(push, 1)
/// A 128-byte table row keyed by its first field.
struct BenchRecord {
    int32_t id;          ///< key
    int32_t values[15];  ///< payload
    char text[64];       ///< NUL-filled text field
    int32_t GetKey() const { return id; }
};
#pragma pack(pop)
static_assert(sizeof(BenchRecord) == 128, "BenchRecord is 128 bytes");

constexpr size_t kFileBytes = 10u * 1024u * 1024u;
constexpr size_t kRecords = kFileBytes / sizeof(BenchRecord);
const char* const kName = "Data/Bench.dat";

/// The table written into a private folder set as the resource path, for one benchmark: the folder and the
/// file layer's settings go back to what they were at its end.
class BenchTable {
public:
    BenchTable()
        : m_root(benchsupport::HostFolder("data") + "/"), m_savedRoot(Q7FileUtils::GetResourcePath()),
          m_savedNotify(Q7FileUtils::GetIsPopupNotify()) {
        std::filesystem::create_directories(m_root + "Data");
        std::vector<BenchRecord> rows(kRecords);
        for (size_t i = 0; i < kRecords; ++i) {
            BenchRecord& row = rows[i];
            row = BenchRecord{};
            row.id = static_cast<int32_t>((i * 2654435761u) % 1000000007u); // scattered, distinct keys
            for (int v = 0; v < 15; ++v) row.values[v] = static_cast<int32_t>(i + v);
            std::snprintf(row.text, sizeof(row.text), "row %zu", i);
        }
        std::ofstream(m_root + kName, std::ios::binary)
            .write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(kFileBytes));
        Q7FileUtils::SetResourcePath(m_root.c_str());
        Q7FileUtils::SetIsPopupNotify(false);
    }
    ~BenchTable() {
        Q7FileUtils::SetResourcePath(m_savedRoot.c_str());
        Q7FileUtils::SetIsPopupNotify(m_savedNotify);
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    const std::string& root() const { return m_root; }

private:
    std::string m_root;       ///< temporary folder ending in '/'
    std::string m_savedRoot;  ///< the resource path before
    bool m_savedNotify;       ///< the popup setting before
};

void BM_PlainRead(benchmark::State& state) {
    BenchTable table;
    unsigned sum = 0;
    for (auto _ : state) {
        unsigned long size = 0;
        unsigned char* data = Q7FileUtils::GetFileData(kName, "rb", &size);
        if (data == nullptr || size != kFileBytes) state.SkipWithError("short read");
        if (data != nullptr && size > 0) sum += data[size - 1];
        delete[] data;
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

/// The yardstick of GetFileData: the same bytes by open + fstat + new[] + read() (and delete[]).
void BM_ReadIntoNewArray(benchmark::State& state) {
    BenchTable table;
    const std::string path = table.root() + kName;
    unsigned sum = 0;
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY);
        struct stat info;
        if (fd < 0 || fstat(fd, &info) != 0) {
            if (fd >= 0) close(fd);
            state.SkipWithError("open failed");
            break;
        }
        const size_t size = static_cast<size_t>(info.st_size);
        unsigned char* data = new unsigned char[size];
        const ssize_t got = read(fd, data, size);
        close(fd);
        if (got != static_cast<ssize_t>(kFileBytes)) state.SkipWithError("short read");
        if (got > 0) sum += data[got - 1];
        delete[] data;
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_ReadIntoNewArray)->Unit(benchmark::kMillisecond);

void BM_LoadToMap(benchmark::State& state) {
    BenchTable table;
    for (auto _ : state) {
        std::map<int, BenchRecord> map;
        if (!LoadExcelDataToMap(&map, kName) || map.size() != kRecords) state.SkipWithError("map load failed");
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_LoadToMap)->Unit(benchmark::kMillisecond);

void BM_LoadToVector(benchmark::State& state) {
    BenchTable table;
    for (auto _ : state) {
        std::vector<BenchRecord> vec;
        if (!LoadExcelDataToVector(&vec, kName, false) || vec.size() != kRecords)
            state.SkipWithError("vector load failed");
        benchmark::DoNotOptimize(vec.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_LoadToVector)->Unit(benchmark::kMillisecond);

/// The reference: the same bytes read() straight into a vector of records sized from the file.
void BM_ReadIntoVector(benchmark::State& state) {
    BenchTable table;
    const std::string path = table.root() + kName;
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY);
        struct stat info;
        if (fd < 0 || fstat(fd, &info) != 0) {
            state.SkipWithError("open failed");
            break;
        }
        std::vector<BenchRecord> vec(static_cast<size_t>(info.st_size) / sizeof(BenchRecord));
        const ssize_t got = read(fd, vec.data(), vec.size() * sizeof(BenchRecord));
        close(fd);
        if (got != static_cast<ssize_t>(kFileBytes)) state.SkipWithError("short read");
        benchmark::DoNotOptimize(vec.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_ReadIntoVector)->Unit(benchmark::kMillisecond);

} // namespace
