#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Shows the figures as the library's own console does, and remembers whether any benchmark
// stopped with an error, so a run whose scene or data did not load ends non-zero.
class ErrorRememberingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.error_occurred) {
                anyError_ = true;
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    bool AnyError() const { return anyError_; }

private:
    bool anyError_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ErrorRememberingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AnyError() ? 1 : 0;
}
