#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class IDeviceActions;
class Text;
}  // namespace engine

namespace game {

class Button;
class IBattlepassService;
class ILocalizationService;
class ISceneService;
class ProgressBar;

// The current level's experience, or the overflow's toward the next key at the top.
class BattlepassProgressWidget final : public Widget {
public:
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> nextLevelText;
    engine::Ref<ProgressBar> progressBar;

    static void Describe(engine::Schema<BattlepassProgressWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBattlepassService& pass);
    void Setup();

private:
    IBattlepassService* pass_ = nullptr;
};

// Silver keys for the experience past the last level: why none yet, how many to claim, how
// many are left this season, or that none are left.
class BattlepassOverflowWidget final : public Widget {
public:
    engine::Ref<engine::GameObject> disabledHolder;
    engine::Ref<engine::GameObject> enabledHolder;
    engine::Ref<engine::GameObject> claimableHolder;
    engine::Ref<engine::GameObject> outOfStockHolder;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> claimCountText;
    engine::Ref<engine::Text> maxRewardText;
    engine::Ref<Button> claimButton;

    static void Describe(engine::Schema<BattlepassOverflowWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBattlepassService& pass, ILocalizationService& localization,
                   ISceneService& scenes);
    void Setup();
    void Claim();
    const std::string& InfoText() const { return infoText_; }

private:
    IBattlepassService* pass_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    std::string infoText_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

// Shown once the pass has no season left: the way to the game's store page.
class SeasonEndedWidget final : public Widget {
public:
    // The store page of the platform the build is for; a deployment value.
    std::string storeUrl;
    engine::Ref<Button> updateSeasonButton;
    engine::Ref<Button> closeButton;

    static void Describe(engine::Schema<SeasonEndedWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& scenes, engine::IDeviceActions& device);
    void Close();
    void OnUpdateSeasonClicked();

private:
    engine::IDeviceActions* device_ = nullptr;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game
