#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test_support {

// An error a run is known to write: a part of its lines (one damage may be reported on several)
// and why the run writes it.
struct ExpectedError {
    std::string fragment;
    std::string reason;
};
using ExpectedErrors = std::vector<ExpectedError>;

// The error lines of a process's error stream: the engine log's errors ("E "), the game's
// reported exceptions and the runner's misses ("[Error]"), the runner's own failures
// ("ashcamp: ") and the sanitizers' reports.
std::vector<std::string> ErrorLinesOfStream(std::string_view stream);

// The error entries of a captured log, the reported exceptions among them.
std::vector<std::string> ErrorLinesOf(const engine::LogCapture& log);

// Fails the running test on every error line no expected entry is part of, and on every
// expected entry no line holds, so a list does not outlive the error it names. `run` names
// the run in the failures.
void ExpectOnlyListedErrors(const std::vector<std::string>& errorLines,
                            const ExpectedErrors& expected, std::string_view run);

}  // namespace test_support
