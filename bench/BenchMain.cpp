// @file The benchmark programs' main: runs the benchmarks asked for and exits with 1 when any of them reported an
// error (a benchmark that cannot set itself up fails the program instead of being skipped quietly).
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Passes everything to the display reporter the flags chose and counts the runs that ended in an error.
class FailureCountingReporter : public benchmark::BenchmarkReporter {
public:
    explicit FailureCountingReporter(benchmark::BenchmarkReporter* inner) : m_inner(inner) {}
    bool ReportContext(const Context& context) override { return m_inner->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& report) override {
        for (const Run& run : report)
            if (run.error_occurred) {
                ++m_failures;
                std::cerr << "benchmark failed: " << run.benchmark_name() << ": " << run.error_message << '\n';
            }
        m_inner->ReportRuns(report);
    }
    void Finalize() override { m_inner->Finalize(); }
    int failures() const { return m_failures; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_inner;
    int m_failures = 0;
};

/// Puts glibc's allocator where no later free moves it, so that every benchmark runs in one allocator state
/// whatever ran before it. The mmap and trim thresholds follow the largest mapped block freed so far (up to
/// 32 MiB on 64-bit): the first benchmark that freed a large block changed the state of every later one (below
/// the raised trim threshold, compress()'s 256 KiB of deflate state stops going back to the system and being
/// faulted in again at each call). One block just within that bound, freed before any benchmark, raises both
/// once and for all, as a long-running process's first large buffers do; no allocator setting is changed.
void SettleAllocator() {
#if defined(__GLIBC__)
    constexpr size_t kLargestAdjusting = (size_t(32) << 20) - (size_t(64) << 10);
    char* volatile block = static_cast<char*>(std::malloc(kLargestAdjusting));
    if (block) block[0] = 1;
    std::free(block);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // The engine's default writable folder, which the library makes under TMPDIR: removed at the end when this
    // run made it and left it empty.
    const char* tmp = std::getenv("TMPDIR");
    const std::string writable = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvith_writable";
    struct stat info;
    const bool hadWritable = ::stat(writable.c_str(), &info) == 0;
    SettleAllocator();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureCountingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!hadWritable) ::rmdir(writable.c_str());
    return reporter.failures() > 0 ? 1 : 0;
}
