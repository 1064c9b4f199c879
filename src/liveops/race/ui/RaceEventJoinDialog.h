#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class IRaceEventFacade;
class ILocalizationService;
class RaceEventRewardInfoWidget;

// The join call: counts the join window down and closes itself once it has closed; join hands
// over to the race dialog's bot search.
class RaceEventJoinDialog final : public Dialog {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<Button> secondaryCloseButton;
    engine::Ref<Button> joinButton;
    engine::Ref<Button> infoButton;
    engine::Ref<RaceEventRewardInfoWidget> rewardInfoWidget;

    static void Describe(engine::Schema<RaceEventJoinDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade, ILocalizationService& localization);

    void Process(float deltaTime) override;
    void ShowRaceEventDialog();
    void ShowRewardsInfoWidget();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTimerText();

    IRaceEventFacade* facade_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::SubscriptionBag buttons_;
};

}  // namespace game
