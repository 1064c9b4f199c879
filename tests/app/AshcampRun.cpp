/*
 * Starts the built game as a child process on a temporary save folder and turns what it prints
 * into lists that tests compare. A test first puts records into the folder's settings file, then
 * RunAshcamp runs the game, sorts its standard output by line prefix and checks the error lines in
 * its log. KillAshcampAfter starts the same binary without a shell and ends it midway. Both starts
 * add WeekdayShift(), and the clock helpers work from the same shifted time. BackendState and
 * ReceivedEvents reach the built-in server's files under the same save path.
 */
#include "tests/app/AshcampRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "persistence/backend/PlayGamesStandIn.h"
#include "tests/support/SandwichFreeDay.h"
#include "tests/support/SaveFixture.h"

namespace app_test {
namespace {

// GoogleAccount signs in with the same value the service is configured with; the two uses have to
// match.
constexpr const char* kPlayGamesSecret = "app-run-play-games-secret";

std::filesystem::path MakeRoot() {
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real
    // folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "ashcamp-run-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a save folder");
    }
    return pattern;
}

// Called from BackendState's initializer list, so the folder exists before service_ gets the path.
// create_directories accepts a folder that is already there, which lets a test open the state both
// before and after a run.
std::filesystem::path BackendFile(const SaveFolder& save) {
    std::filesystem::create_directories(save.Path() / "backend");
    return save.Path() / "backend" / "backend.sqlite";
}

}  // namespace

game::GameSaveDataV2 HubPlayer() {
    game::GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    return record;
}

// root_ is declared before save_ and so is set first; save_ is built from it. The log and the data
// copy lie beside the save folder, outside what the game gets as --save.
SaveFolder::SaveFolder() : root_(MakeRoot()), save_(root_ / "save") {
    std::filesystem::create_directory(save_);
}

SaveFolder::~SaveFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the whole test process.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path SaveFolder::CopyOfData() const {
    const std::filesystem::path data = root_ / "data";
    // No overwrite option is given, so a second call on the same SaveFolder throws at a file that
    // already exists. Call it once and keep the path.
    std::filesystem::copy(ASHCAMP_SOURCE_DIR "/data", data,
                          std::filesystem::copy_options::recursive);
    return data;
}

void SaveFolder::StoreText(const std::string& key, const std::string& text) const {
    engine::WriteBatch batch;
    batch.SetString(key, text);
    Store(batch);
}

void SaveFolder::StoreSave(const std::string& fixture) const {
    const test_support::SaveFixture save = test_support::ReadSaveFixture(
        std::filesystem::path(ASHCAMP_SOURCE_DIR "/tests/data/saves") / (fixture + ".json"));
    // The ASSERT macros need a void function and leave only this one; the calling test goes on
    // after the failure is recorded.
    ASSERT_EQ(save.error, "");
    Store(save.batch);
}

// The settings are opened for this call alone and flushed before the handle goes out of scope, so
// the records are written before a test starts the game on the file.
void SaveFolder::Store(const engine::WriteBatch& batch) const {
    auto opened = engine::SqliteStoredSettings::Open(SettingsFile());
    ASSERT_TRUE(opened.settings) << opened.status.Error();
    ASSERT_TRUE(opened.settings->Apply(batch).Ok());
    ASSERT_TRUE(opened.settings->Flush().Ok());
}

void SaveFolder::StoreInt(const std::string& key, int value) const {
    auto opened = engine::SqliteStoredSettings::Open(SettingsFile());
    ASSERT_TRUE(opened.settings) << opened.status.Error();
    ASSERT_TRUE(opened.settings->SetInt(key, value).Ok());
    ASSERT_TRUE(opened.settings->Flush().Ok());
}

std::optional<std::string> SaveFolder::StoredText(const std::string& key) const {
    auto opened = engine::SqliteStoredSettings::Open(SettingsFile());
    // ASSERT cannot be used in a function that returns a value, so the condition below tests the
    // pointer again. A file that does not open fails the test; an absent key just gives nullopt.
    EXPECT_TRUE(opened.settings) << opened.status.Error();
    if (!opened.settings || !opened.settings->HasKey(key)) {
        return std::nullopt;
    }
    return opened.settings->GetString(key);
}

long long WeekdayShift() {
    static const long long shift = test_support::ShiftAheadToSandwichFreeDay(
        std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch())
            .count());
    return shift;
}

long long ShiftedNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
               .count() +
           WeekdayShift();
}

// Measured from ShiftedNow() because RunAshcamp adds the weekday shift itself. With a real time of
// 1,000,000 and a shift of 172,800, a target of 1,200,000 gives 27,200; the run then gets 200,000
// in total and starts at the target. A moment already past gives a negative offset.
long long ClockOffsetTo(long long unixSeconds) {
    return unixSeconds - ShiftedNow();
}

long long WithinOneDay(long long span) {
    constexpr long long kDay = 86'400;
    constexpr long long kMargin = 300;  // the runs' own minutes of play and start-up
    const long long timeOfDay = ShiftedNow() % kDay;
    // At 80,000 seconds into the day a span of 6,000 ends at 86,300 with the margin, so no offset
    // is needed. A span of 7,000 would reach 87,300, so the result is 6,700, which starts the run
    // 300 seconds after midnight. Spans above 86,100 do not fit into one day even then.
    if (timeOfDay + span + kMargin < kDay) {
        return 0;
    }
    // On to Tuesday, which the weekly sandwich window leaves closed too.
    return kDay - timeOfDay + kMargin;
}

RunResult RunAshcamp(const SaveFolder& save, int frames, const std::filesystem::path& data,
                     const std::filesystem::path& inputScript, const ExpectedErrors& expectedErrors,
                     long long clockOffset) {
    std::string command = std::string(ASHCAMP_BINARY_DIR) + "/app/ashcamp --frames " +
                          std::to_string(frames) + " --save '" + save.Path().string() + "'";
    if (!data.empty()) {
        command += " --data '" + data.string() + "'";
    }
    if (!inputScript.empty()) {
        command += " --input '" + inputScript.string() + "'";
    }
    const long long offset = clockOffset + WeekdayShift();
    if (offset != 0) {
        command += " --clock-offset " + std::to_string(offset);
    }
    // popen reads standard output only, so the error stream goes to a file. The redirection
    // truncates it: a second run on the same folder replaces the first one's log.
    command += " 2>'" + save.LogFile().string() + "'";
    RunResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    std::string output;
    // fgets returns at most 511 characters at a time, so a long line arrives in pieces. The text
    // is joined first and split into lines only after the process has ended.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    const int status = ::pclose(pipe);
    // An exit code exists only after a normal end; anything else becomes -1, the same value a
    // failed popen leaves.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 tests only the start of the line, and the number given to substr
        // is the prefix's length. Lines that match no branch are dropped, so a new kind of output
        // needs its own branch here.
        if (line.rfind("state: ", 0) == 0) {
            run.states.push_back(line.substr(7));
        } else if (line.rfind("input: direction ", 0) == 0) {
            run.inputs.push_back(line.substr(17));
        } else if (line.rfind("input: tap ", 0) == 0) {
            // The last " at " ends the path: "input: tap A/B at 1 2" has it at 14, and 14 - 11
            // keeps the three characters "A/B". Without one, the huge count makes substr take the
            // rest of the line.
            run.taps.push_back(line.substr(11, line.rfind(" at ") - 11));
        } else if (line.rfind("player: harvesting ", 0) == 0) {
            run.harvested.push_back(line.substr(19, line.find(" at ") - 19));
        } else if (line.rfind("enemy: ", 0) == 0 || line.rfind("dialog: ", 0) == 0 ||
                   line.rfind("player: died", 0) == 0 || line.rfind("player: respawned", 0) == 0) {
            // Several kinds of line share this list, so they keep their prefixes and their order
            // relative to each other.
            run.fight.push_back(line);
        } else if (line.rfind("player: teleported at ", 0) == 0) {
            run.teleports.push_back(line.substr(22));
        } else if (line.rfind("objective: ", 0) == 0) {
            run.objectives.push_back(line.substr(11));
        } else if (line.rfind("loot: ", 0) == 0) {
            run.loot.push_back(line.substr(6));
        } else if (line.rfind("detector: ", 0) == 0) {
            run.detector.push_back(line.substr(10));
        } else if (line.rfind("chunk: ", 0) == 0) {
            run.unlockedChunks.push_back(line.substr(7, line.rfind(" unlocked") - 7));
        } else if (line.rfind("drive: ", 0) == 0) {
            run.drive.push_back(line.substr(7));
        } else if (line.rfind("cinematic: ", 0) == 0) {
            run.cinematics.push_back(line.substr(11, line.rfind(" started") - 11));
        } else if (line.rfind("trade: ", 0) == 0 || line.rfind("trader: ", 0) == 0) {
            run.trades.push_back(line);
        } else if (line.rfind("scavengers: ", 0) == 0) {
            run.scavengers.push_back(line.substr(12));
        } else if (line.rfind("npc: ", 0) == 0) {
            run.npcs.push_back(line.substr(5));
        } else if (line.rfind("packs: ", 0) == 0) {
            run.packs.push_back(line.substr(7));
        } else if (line.rfind("shop: ", 0) == 0) {
            run.shop.push_back(line.substr(6));
        } else if (line.rfind("ads: ", 0) == 0 || line.rfind("boost: ", 0) == 0) {
            run.ads.push_back(line);
        } else if (line.rfind("boss: ", 0) == 0) {
            run.boss.push_back(line.substr(6));
        } else if (line.rfind("nest: ", 0) == 0) {
            run.nest.push_back(line.substr(6));
        } else if (line.rfind("nests map: ", 0) == 0) {
            run.nestsMap.push_back(line.substr(11));
        } else if (line.rfind("tooltip: ", 0) == 0 || line.rfind("statistics: ", 0) == 0 ||
                   line.rfind("power toast: ", 0) == 0 || line.rfind("figure: ", 0) == 0 ||
                   line.rfind("render: ", 0) == 0) {
            run.screen.push_back(line);
        } else if (line.rfind("summary: ", 0) == 0) {
            run.summary = line;
        }
    }
    // Read after pclose, when the game has finished writing.
    std::ifstream log(save.LogFile());
    run.log.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    run.errors = test_support::ErrorLinesOfStream(run.log);
    std::string name = "the run of " + std::to_string(frames) + " frames";
    if (!inputScript.empty()) {
        name += " with " + inputScript.filename().string();
    }
    // Only error lines are judged here; checking exitCode is left to the test.
    test_support::ExpectOnlyListedErrors(run.errors, expectedErrors, name);
    return run;
}

bool KillAshcampAfter(const SaveFolder& save, int frames, const std::filesystem::path& inputScript,
                      std::chrono::microseconds delay) {
    // The strings are built before fork, so the child has nothing to allocate and makes only plain
    // system calls before it becomes the game.
    const std::string binary = std::string(ASHCAMP_BINARY_DIR) + "/app/ashcamp";
    const std::string frameCount = std::to_string(frames);
    const std::string folder = save.Path().string();
    const std::string script = inputScript.string();
    const std::string offset = std::to_string(WeekdayShift());
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "cannot fork";
        return false;
    }
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(binary.c_str(), binary.c_str(), "--frames", frameCount.c_str(), "--save",
                folder.c_str(), "--input", script.c_str(), "--clock-offset", offset.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    // A game that ended early stays unreaped until this call, so its process id was not reused
    // when kill was sent.
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "the game's process was not reaped";
        return false;
    }
    // Exit code 0 before the kill returns false without failing the test; any other exit code also
    // fails it.
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0)
        << "the game ended with " << WEXITSTATUS(status) << " before it was killed";
    return WIFSIGNALED(status);
}

std::vector<localserver::StoredEvent> ReceivedEvents(const SaveFolder& save) {
    const std::filesystem::path file = localserver::EventStore::FileIn(save.Path());
    if (!std::filesystem::exists(file)) {
        return {};
    }
    return localserver::EventStore(file).All();
}

// clock_ is declared before service_, so it is already constructed when the service receives it.
BackendState::BackendState(const SaveFolder& save) : service_(BackendFile(save), clock_) {
    localserver::backend::BackendSettings settings;
    settings.googleSecret = kPlayGamesSecret;
    service_.Configure(settings);
}

std::string BackendState::DeviceAccount(const std::string& deviceId) {
    // The sign-in's own answer is dropped and the account is looked up by device id. An empty
    // string means the lookup found none.
    service_.AuthenticateDevice({{"id", deviceId}}, true, "");
    return service_.UserIdForDevice(deviceId).value_or("");
}

std::string BackendState::GoogleAccount(const std::string& playerId) {
    game::gamekit::PlayGamesStandIn playGames(playerId, kPlayGamesSecret);
    // The player signs in before asking for server access, and the token from that request is what
    // the service authenticates.
    playGames.ManuallyAuthenticate().Result();
    service_.AuthenticateGoogle({{"token", playGames.RequestServerSideAccess(false).Result()}},
                                true, "");
    return service_.UserIdForGoogle(playerId).value_or("");
}

std::optional<std::string> BackendState::DeviceAccountIfAny(const std::string& deviceId) {
    // Looks up without signing in first, unlike DeviceAccount, so a test can tell that a device
    // has no account.
    return service_.UserIdForDevice(deviceId);
}

void BackendState::Store(const std::string& userId, const std::string& key,
                         const std::string& value) {
    // Writes to the "Default" collection, the one Value() reads; both must name the same.
    service_.WriteStorage(
        {userId, "", {}},
        {{"objects", {{{"collection", "Default"}, {"key", key}, {"value", value}}}}});
}

std::optional<std::string> BackendState::Value(const std::string& userId, const std::string& key) {
    const auto object = service_.FindObject("Default", key, userId);
    return object ? std::optional(object->value) : std::nullopt;
}

std::size_t FirstLineFrom(const std::vector<std::string>& lines, std::size_t from,
                          const std::string& prefix) {
    // Passing a result plus one as the next `from` walks through the matches. After a miss that
    // start lies past the end, the loop does not run and lines.size() comes back again.
    for (std::size_t at = from; at < lines.size(); ++at) {
        if (lines[at].rfind(prefix, 0) == 0) {
            return at;
        }
    }
    return lines.size();
}

}  // namespace app_test
