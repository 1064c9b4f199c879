/*
 * Builds the rig's services in the order in which they depend on each other, takes them down again
 * and holds the shared steps for joining and for setting a bot's fraction.
 */
#include "tests/liveops/race/RaceRig.h"

#include "engine/tasks/TaskScheduler.h"

namespace game::race_test {

RaceRig::RaceRig(const std::filesystem::path& data) : configs(data) {
    // Loading comes first, because the objective's id below is read from the loaded remote
    // configuration.
    configs.service.Load();
    At(kStamp + 3600);
    objectives.done.insert(Remote().raceEventUnlockedOnObjectiveId);
    localization.texts["YOU"] = "You";
    saves.emplace(saveData);
    time.emplace(configs.service, clock, *saves);
    progress.emplace(configs.service, objectives, *time, *saves);
    player.emplace(trackers, clock, *progress, *saves);
    raceAnalytics.emplace(analytics, tool, *time, *progress, *saves);
    factory.emplace(configs.service, localization);
    skins.emplace(assets, configs.service, rigParts);
    facade.emplace(configs.service, rewards, *time, *progress, *player, *saves, *raceAnalytics,
                   *skins, *factory);
}

RaceRig::~RaceRig() {
    // The facade goes before the player service it uses, and both go before the scheduler is
    // reset.
    facade.reset();
    player.reset();
    engine::TaskScheduler::Current().Reset();
}

void RaceRig::Join() {
    time->Tick();
    facade->PrepareForJoin();
    facade->JoinEvent();
}

void RaceRig::SetFraction(RaceEventParticipantTypeId type, float fraction) {
    // Does nothing when the record has no such participant, so call it after Join.
    if (auto* entry = saves->GetParticipantData(type)) {
        entry->gatherPercentPerEvent = fraction;
    }
}

}  // namespace game::race_test
