#pragma once

#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class IRaceEventFacade;
class IShowRaceEventOfferCommand;
class ILocalizationService;
class RaceEventCharactersWidget;

// How the race works, with the goal filled in.
class RaceEventTutorialWidget final : public Widget {
public:
    engine::Ref<Button> closeButton;
    engine::Ref<engine::Text> infoText;

    static void Describe(engine::Schema<RaceEventTutorialWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade, ILocalizationService& localization);

    void Setup();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IRaceEventFacade* facade_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::ScopedSubscription close_;
};

// One place's plate on the finish view: name, score and, for the player, the pointer.
class RaceEventFinishInfoWidget final : public Widget {
public:
    engine::Ref<engine::GameObject> pointer;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> scoreText;

    static void Describe(engine::Schema<RaceEventFinishInfoWidget>& s);
    void Setup(const std::string& name, int score, bool isPlayerWidget);
    void Cleanup();
};

// The finish: the podium with every participant at its place, the player's reward badge and
// line, and the claim. A podium place (1 to 3) shows the race offer once the reward
// presentation closes.
class RaceEventFinishWidget final : public Widget {
public:
    engine::Ref<RaceEventCharactersWidget> charactersWidget;
    engine::Ref<Button> claimButton;
    engine::Ref<engine::Text> rewardInfoText;
    engine::Ref<engine::Image> rewardImage;
    // By place, first to fourth.
    std::vector<SpriteAddress> rewardsSprites;

    static void Describe(engine::Schema<RaceEventFinishWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade, ILocalizationService& localization,
                   IShowRaceEventOfferCommand& showRaceEventOfferCommand);

    void Setup();
    void ShowPlayerRewardIcon();
    void SetRewardInfoText(int playerPlace);
    void ClaimRewards();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRaceEventOfferOnRewardDialogClose();

    IRaceEventFacade* facade_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IShowRaceEventOfferCommand* offerCommand_ = nullptr;
    engine::ScopedSubscription claim_;
    engine::ScopedSubscription offerOnRewardClose_;
};

}  // namespace game
