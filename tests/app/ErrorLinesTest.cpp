/*
 * Tests the check that decides whether a run's error output is acceptable, from the inside out.
 * First comes the picking of error lines from a stream, then the comparison of those lines with a
 * list of expected ones, and last a real run of the game that must fail through the same check.
 * Failures wanted here are caught with EXPECT_NONFATAL_FAILURE, which passes only if its statement
 * raises exactly one nonfatal failure containing the given text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/AshcampRun.h"
#include "tests/support/ErrorLines.h"

namespace {

using test_support::ErrorLinesOfStream;
using test_support::ExpectOnlyListedErrors;

TEST(ErrorLines, TheErrorStreamsErrorsAreTheLinesARunIsJudgedBy) {
    // The false cases are near misses: one has the word Error after an information mark, another
    // has the E mark behind two spaces, so neither the word nor an indented mark is enough.
    const struct {
        const char* line;
        bool error;
    } cases[] = {
        {"E The scene AirportHub could not be loaded", true},
        {"I [Error] std::runtime_error: the record does not read", true},
        {"[Error] tap: no active UI element at \"UI/Dialogs/Nowhere\"", true},
        {"ashcamp: the game cannot start: the scene CampHub could not be loaded", true},
        {"src/a.cpp:10:5: runtime error: signed integer overflow", true},
        {"==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x1", true},
        {"W [MixerVolumeSetter] SFX_Volume = -80 dB", false},
        {"I [State] Entered HarvestingState", false},
        {"I Error handling is on", false},
        {"  E indented is a continuation", false},
    };
    // The stream and the expected lines grow in the same pass, so the comparison covers the order
    // of the errors as well as their text.
    std::string stream;
    std::vector<std::string> errors;
    for (const auto& c : cases) {
        stream += std::string(c.line) + "\n";
        if (c.error) {
            errors.emplace_back(c.line);
        }
    }
    EXPECT_EQ(ErrorLinesOfStream(stream), errors);
}

TEST(ErrorLines, ARunFailsOnAnUnlistedLineAndOnAListedOneItDidNotWrite) {
    const std::vector<std::string> written = {"E The scene AirportHub could not be loaded",
                                              "[Error] tap: no active UI element at \"X\""};
    // An entry pairs a part of a line with the reason it is expected. The first leaves out the
    // leading "E " of the written line and still matches it.
    const test_support::ExpectedErrors both = {
        {"The scene AirportHub could not be loaded", "the scene is removed"},
        {"no active UI element at \"X\"", "the script taps what is not there"}};

    ExpectOnlyListedErrors(written, both, "the run");
    // Only the first entry is listed, so the tap line is left over and is quoted in the failure.
    EXPECT_NONFATAL_FAILURE(ExpectOnlyListedErrors(written, {both[0]}, "the run"),
                            "the run wrote an error line it does not expect:\n  [Error] tap");
    // Now the tap line was not written though it is listed, and the failure gives the entry's
    // reason.
    EXPECT_NONFATAL_FAILURE(ExpectOnlyListedErrors({written[0]}, both, "the run"),
                            "the run did not write the error it expects (the script taps");
}

// Every run of the game goes through the check: a tap on nothing is an error line.
TEST(ErrorLines, ARunOfTheGameFailsOnAnErrorLineItDoesNotList) {
    app_test::SaveFolder save;
    const std::filesystem::path script = save.Path() / "tap.input";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game reads it.
    std::ofstream(script) << "5 tap UI/Nowhere\n";

    EXPECT_NONFATAL_FAILURE(app_test::RunAshcamp(save, 10, {}, script),
                            "wrote an error line it does not expect:\n  [Error] tap: no active UI "
                            "element at \"UI/Nowhere\"");
}

}  // namespace
