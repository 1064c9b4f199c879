#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/app/AshcampRun.h"
#include "tests/support/ChildProcess.h"

// The stepped run prints the game's own CPU after each marked frame, so one run can time two
// spans of itself; marks it cannot keep are refused before anything runs.
namespace app_test {
namespace {

const std::string kGame = std::string(ASHCAMP_BINARY_DIR) + "/app/ashcamp";

// The game with these arguments on its own save folder, standard error joined to the output.
test_support::ChildProcess Game(const SaveFolder& save, const std::string& arguments) {
    return test_support::ChildProcess(
        "/bin/sh", {"-c", "exec '" + kGame + "' " + arguments + " --save '" + save.Path().string() +
                              "' 2>&1"});
}

TEST(AshcampRun, MarkedFramesPrintTheCpuSoFarInOrder) {
    SaveFolder save;
    test_support::ChildProcess game = Game(save, "--frames 30 --cpu-at 10,20");
    std::vector<std::string> marks;
    std::vector<double> seconds;
    for (std::string line = game.ReadLine(); !line.empty(); line = game.ReadLine()) {
        const std::string::size_type colon = line.find(": ");
        if (line.rfind("cpu at frame ", 0) == 0 && colon != std::string::npos) {
            marks.push_back(line.substr(0, colon));
            seconds.push_back(std::strtod(line.c_str() + colon + 2, nullptr));
        }
    }
    EXPECT_EQ(game.Finish(), 0);
    ASSERT_EQ(marks, (std::vector<std::string>{"cpu at frame 10", "cpu at frame 20"}));
    EXPECT_GT(seconds[0], 0.0);
    EXPECT_GE(seconds[1], seconds[0]);
}

TEST(AshcampRun, MarksItCannotKeepAreRefusedNamingWhy) {
    constexpr const char* kNotAList =
        "ashcamp: --cpu-at needs frames from 1 up, ascending, separated by commas";
    constexpr const char* kPastTheRun =
        "ashcamp: --cpu-at marks stepped frames: it needs --frames, up to the last mark";
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--frames 30 --cpu-at 20,10", kNotAList},   {"--frames 30 --cpu-at 0,10", kNotAList},
        {"--frames 30 --cpu-at 10,x", kNotAList},    {"--frames 30 --cpu-at 10,", kNotAList},
        {"--frames 30 --cpu-at 10,40", kPastTheRun}, {"--cpu-at 10", kPastTheRun},
    };
    for (const auto& c : cases) {
        SaveFolder save;
        test_support::ChildProcess game = Game(save, c.arguments);
        EXPECT_EQ(game.ReadLine(), c.message) << c.arguments;
        EXPECT_EQ(game.Finish(), 2) << c.arguments;
    }
}

}  // namespace
}  // namespace app_test
