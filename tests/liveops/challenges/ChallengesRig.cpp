/*
 * Wires the facade to its fakes and gives the tests their controls over time, frames and saved
 * records. Configs and clock are prepared before the facade is built, and frames then drive both
 * the loop and the facade.
 */
#include "tests/liveops/challenges/ChallengesRig.h"

#include "engine/tasks/TaskScheduler.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"

namespace game::liveops_test {

game::SaveOutcome ChallengesRig::CountingSaves::SaveData(std::shared_ptr<game::SaveData> record) {
    // Type objects are compared by address. Other records and null pass through uncounted, and the
    // check must precede the move, which empties the pointer.
    if (record != nullptr && &record->RecordType() == &ChallengesSaveDataV2::Type()) {
        ++writes_;
    }
    return FakeSaveDataService::SaveData(std::move(record));
}

ChallengesRig::ChallengesRig(const std::filesystem::path& data) : configs(data) {
    configs.service.Load();
    time.Set(1'772'409'600 + 9 * 3600);  // Monday 2 March 2026, 09:00 UTC
    facade.emplace(saves, time, configs.service, scenes, mapType, unlocks, analytics, assets,
                   rewards);
}

ChallengesRig::~ChallengesRig() {
    // The facade goes first, so the scheduler is emptied only after its disposal and the next rig
    // starts without leftover tasks.
    facade.reset();
    engine::TaskScheduler::Current().Reset();
}

void ChallengesRig::Frame(float seconds) {
    loop.Step(seconds);
    facade->Tick();
}

void ChallengesRig::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        Frame(seconds);
    }
}

std::shared_ptr<ChallengesSaveDataV2> ChallengesRig::Record() {
    return saves.LoadData<ChallengesSaveDataV2>();
}

const Challenge* ChallengesRig::Find(const std::string& id, ChallengeType type) const {
    for (const Challenge& challenge : facade->CurrentChallenges()) {
        if (challenge.ChallengeId() == id && challenge.Type() == type) {
            return &challenge;
        }
    }
    return nullptr;
}

void ChallengesRig::SetToolLevel(int level) {
    auto inventory = saves.LoadData<InventorySaveData>();
    // Leaves exactly one weapon, so its level alone decides the tool level.
    inventory->weapons.clear();
    WeaponSaveData tool;
    tool.level = level;
    inventory->weapons.push_back(tool);
}

}  // namespace game::liveops_test
