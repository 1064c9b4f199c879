/*
 * Declares the face of a running upgrade, which keeps the upgrade's indices and duration but no
 * clock of its own. Construct must come first, then Setup, and after that the owner calls
 * RefreshProgressBar as often as the display should move.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IConfigsService;
class ILocalizationService;
class IPaidSkipDialogs;
class IPremiumFacade;
class IScavengersFacade;
class ISceneService;

// An upgrade row's timer face with its skip: free with VIP, else through the paid skip dialog.
class ScavengersUpgradeInProgressWidget final : public Widget {
public:
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> experienceAmountText;
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<Button> skipButton;

    // Raised once a start time returned by the paid dialog has been stored and drawn.
    engine::Event<> OnTimeSkip;

    static void Describe(engine::Schema<ScavengersUpgradeInProgressWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, ILocalizationService& localization,
                   ISceneService& scenes, IConfigsService& configs, IPremiumFacade& premium,
                   IPaidSkipDialogs& paidDialogs);

    void Setup(int experienceReward, int duration, int levelIndex, int upgradeIndex);
    // Does nothing before Construct, so an early call from an update loop is harmless.
    void RefreshProgressBar();
    void Skip();

private:
    void ApplyStartTime(const std::string& startTime);

    IScavengersFacade* scavengers_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IPremiumFacade* premium_ = nullptr;
    IPaidSkipDialogs* paidDialogs_ = nullptr;
    // In seconds, like the time left that it is divided into. Zero makes the bar full.
    int duration_ = 0;
    int levelIndex_ = 0;
    int upgradeIndex_ = 0;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
