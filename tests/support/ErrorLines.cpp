/*
 * Gathers error lines from either a process's text stream or a captured log, then compares them
 * with a list of expected errors. Both collectors give plain strings in their original order, so
 * the comparison does not depend on the source. It runs in both directions, by substring, and
 * reports mismatches as test failures.
 */
#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace test_support {
namespace {

constexpr std::string_view kReportedError = "[Error]";

bool IsErrorLine(std::string_view line) {
    // These two prefixes count only at the start of a line, so "THE END" is no error although it
    // contains "E ". The markers below may stand anywhere in the line.
    return line.starts_with("E ") || line.starts_with("ashcamp: ") ||
           line.find(kReportedError) != std::string_view::npos ||
           line.find("runtime error: ") != std::string_view::npos ||
           line.find("ERROR: AddressSanitizer") != std::string_view::npos ||
           line.find("ERROR: LeakSanitizer") != std::string_view::npos;
}

}  // namespace

std::vector<std::string> ErrorLinesOfStream(std::string_view stream) {
    std::vector<std::string> errors;
    std::istringstream lines{std::string(stream)};
    for (std::string line; std::getline(lines, line);) {
        if (IsErrorLine(line)) {
            errors.push_back(line);
        }
    }
    return errors;
}

std::vector<std::string> ErrorLinesOf(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : log.Entries()) {
        // The marker is checked besides the level, so a reported exception logged below Error
        // level is still collected.
        if (entry.level == engine::LogLevel::Error ||
            entry.message.find(kReportedError) != std::string::npos) {
            errors.push_back(entry.message);
        }
    }
    return errors;
}

void ExpectOnlyListedErrors(const std::vector<std::string>& errorLines,
                            const ExpectedErrors& expected, std::string_view run) {
    const auto matches = [](const std::string& line, const ExpectedError& entry) {
        return line.find(entry.fragment) != std::string::npos;
    };
    for (const std::string& line : errorLines) {
        // One entry may cover several lines. With an empty expected list this is true for each
        // line, so any error fails the test.
        if (std::none_of(expected.begin(), expected.end(),
                         [&](const ExpectedError& entry) { return matches(line, entry); })) {
            // ADD_FAILURE does not leave the function, so the remaining lines and the unmatched
            // entries are still reported in the same run.
            ADD_FAILURE() << run << " wrote an error line it does not expect:\n  " << line;
        }
    }
    for (const ExpectedError& entry : expected) {
        if (std::none_of(errorLines.begin(), errorLines.end(),
                         [&](const std::string& line) { return matches(line, entry); })) {
            ADD_FAILURE() << run << " did not write the error it expects (" << entry.reason
                          << "):\n  " << entry.fragment;
        }
    }
}

}  // namespace test_support
