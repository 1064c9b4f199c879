/*
 * Implements the recording fakes and the fixture steps for the auto-save tests: saves and uploads
 * become journal entries, and time and scene changes are played by hand.
 */
#include "tests/persistence/autosave/AutoSaveFixture.h"

namespace autosave_test {

JournalSaves::JournalSaves(Journal& journal) : journal_(journal) {}

JournalSaves::~JournalSaves() = default;

void JournalSaves::SaveLocalProgress(bool instant) {
    journal_.push_back(instant ? "local instant" : "local");
}

JournalCloud::JournalCloud(Journal& journal) : journal_(journal) {}

JournalCloud::~JournalCloud() = default;

engine::Task<void> JournalCloud::Upload() {
    journal_.push_back("upload");
    return engine::CompletedTask();
}

NoConfigAssets::~NoConfigAssets() = default;

// An empty pointer stands for an asset that was not found; the async variant gives the same answer
// in an already completed task.
std::shared_ptr<void> NoConfigAssets::LoadAsset(std::string_view, std::type_index) {
    return {};
}

engine::Task<std::shared_ptr<void>> NoConfigAssets::LoadAssetAsync(std::string, std::type_index,
                                                                   std::string,
                                                                   engine::CancellationToken) {
    return engine::Task<std::shared_ptr<void>>::FromResult(nullptr);
}

FixedRemote::~FixedRemote() = default;

AutoSaveTest::AutoSaveTest() = default;

AutoSaveTest::~AutoSaveTest() {
    // Disposing comes first, so the service stops reacting to the static focus events before the
    // objects it refers to are destroyed.
    service.Dispose();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
}

RemoteGameConfig& AutoSaveTest::Remote() {
    return remote.config;
}

void AutoSaveTest::Advance(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        loop.Step(1.0f);
    }
}

int AutoSaveTest::Count(const std::string& entry) const {
    // Entries must match whole, so counting "local" leaves out "local instant".
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

void AutoSaveTest::ChangeScene() {
    scene.started.Raise();
    // Running coroutines die between the two events, so a timer coroutine on this runner has to be
    // started again to outlive the load.
    runner->KillRunningCoroutines();
    scene.finished.Raise();
}

CoroutineRunner* AutoSaveTest::CreateRunner() {
    engine::Time::ResetForTests();
    return world.CreateGameObject("runner")->AddComponent<CoroutineRunner>();
}

}  // namespace autosave_test
