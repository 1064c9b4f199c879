#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/remote/RaceEventBotData.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class CharacterPreview;
class IRaceEventFacade;
class RaceEventBotVisuals;
class RaceEventFinishInfoWidget;

// What the race's view shows: the bots idling while the race runs, or the podium.
enum class RaceEventDialogStateTypeId : int { Unknown = 0, Default = 1, Finished = 2 };

// Where whoever finished at a place stands, with that place's plate.
struct RaceEventFinishPositionData {
    int place = 0;
    engine::Vector3 standPosition;
    engine::Ref<RaceEventFinishInfoWidget> finishInfoWidget;

    static void Describe(engine::Schema<RaceEventFinishPositionData>& s);
};

// The race's 3D figures: the player's preview and the three bots, on the podium by place once
// the race is over.
class RaceEventCharactersPreview final : public Widget {
public:
    static constexpr float kPopInSeconds = 0.2F;

    engine::Ref<CharacterPreview> playerPreview;
    engine::Ref<engine::Transform> playerCharacter;
    std::vector<engine::Ref<RaceEventBotVisuals>> bots;
    engine::ClipTransition defaultIdleClip;
    std::vector<engine::ClipTransition> idleClips;
    // By place, first to fourth.
    std::vector<engine::ClipTransition> finishClips;
    std::string botConnect;
    std::vector<RaceEventFinishPositionData> finishPositionDatas;

    engine::Event<RaceEventParticipantTypeId> OnSingleBotFound;

    static void Describe(engine::Schema<RaceEventCharactersPreview>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade);

    void Setup(RaceEventDialogStateTypeId state);
    void Hide();
    // The bots pop in one by one over the total real time; nothing is called back when the
    // preview holds fewer bots than the race.
    engine::Task<void> SetupNewBots(float totalDuration, std::function<void()> onComplete);
    void PlayNewBotAnimation(RaceEventBotVisuals& bot);

private:
    void SetupFinishBots();
    void SetupBotPreview(RaceEventBotVisuals& bot, RaceEventDialogStateTypeId state);
    void SetupPlayerPreview(RaceEventDialogStateTypeId state);
    void PlayBotLoopAnimation(RaceEventBotVisuals& bot, RaceEventDialogStateTypeId state);
    const RaceEventFinishPositionData* PositionOf(int place) const;
    const engine::ClipTransition* FinishClipOf(int place) const;
    int PlaceOf(RaceEventParticipantTypeId type) const;
    int ClampedScore(RaceEventParticipantTypeId type) const;

    IRaceEventFacade* facade_ = nullptr;
};

// The finish view's holder of the figures.
class RaceEventCharactersWidget final : public Widget {
public:
    engine::Ref<RaceEventCharactersPreview> charactersPreview;

    static void Describe(engine::Schema<RaceEventCharactersWidget>& s);
    void ShowParticipants(RaceEventDialogStateTypeId state);
};

}  // namespace game
