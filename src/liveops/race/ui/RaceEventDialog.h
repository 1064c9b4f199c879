#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class IRaceEventFacade;
class ILocalizationService;
class RaceEventFinishWidget;
class RaceEventParticipantColumn;
class RaceEventRewardInfoWidget;
class RaceEventTutorialWidget;

// The race: the player's and the bots' columns, the countdown and, once the race is over, the
// finish. Joining searches for the bots, which turn up one a second; closing the dialog during
// the search ends it before the join.
class RaceEventDialog final : public Dialog {
public:
    static constexpr double kBotSearchStep = 1.0;
    static constexpr double kTutorialDelay = 0.8;

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> maxScoreText;
    engine::Ref<engine::Text> halfScoreText;
    engine::Ref<Button> tutorialButton;
    engine::Ref<RaceEventTutorialWidget> tutorialWidget;
    engine::Ref<Button> rewardsInfoButton;
    engine::Ref<RaceEventRewardInfoWidget> rewardsInfoWidget;
    engine::Ref<engine::GameObject> loadingWidget;
    engine::Ref<RaceEventFinishWidget> finishWidget;
    engine::Ref<RaceEventParticipantColumn> playerParticipantColumn;
    std::vector<engine::Ref<RaceEventParticipantColumn>> botParticipantColumns;

    static void Describe(engine::Schema<RaceEventDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade, ILocalizationService& localization);

    // The join entry: returns at once; the race is joined once every bot has turned up.
    void SetupJoin();
    // The running entry.
    void Setup();
    void ShowFinish();
    void Process(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> Join(engine::CancellationToken token);
    engine::Task<void> SetupBotColumnsOnSearch(engine::CancellationToken token);
    void SetupBotColumns();
    void SetupScoreText();
    void ShowLoading(bool shown);
    void UpdateTimerText();
    RaceEventParticipantColumn* BotColumn(std::size_t index) const;

    IRaceEventFacade* facade_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::CancellationTokenSource searchCts_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
