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

}  // namespace

int main(int argc, char** argv) {
    // The engine's default writable folder, which the library makes under TMPDIR: removed at the end when this
    // run made it and left it empty.
    const char* tmp = std::getenv("TMPDIR");
    const std::string writable = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvith_writable";
    struct stat info;
    const bool hadWritable = ::stat(writable.c_str(), &info) == 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureCountingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!hadWritable) ::rmdir(writable.c_str());
    return reporter.failures() > 0 ? 1 : 0;
}
