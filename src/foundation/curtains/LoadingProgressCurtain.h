#pragma once

#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/ui/IProgressBar.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ILocalizedTexts;
class IVantrelWrapper;

// The boot screen. The bar is simulated towards the last milestone at 1/duration per second;
// each milestone first jumps the bar to the previous one. While the object is active a new hint
// shows every 3 s of game time, from the moment the maker's SDK is up; the hints keep rotating
// across milestones.
class LoadingProgressCurtain : public engine::Component,
                               public ILoadingProgressCurtain,
                               public engine::IInitializable,
                               public engine::IInjectable {
public:
    using Contracts = engine::Contracts<ILoadingProgressCurtain, engine::IInitializable>;

    engine::Ref<engine::GameObject> loadingAssetObject;
    engine::Ref<IProgressBar> progressBar;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Text> loadingQuoteText;

    static void Describe(engine::Schema<LoadingProgressCurtain>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizedTexts& localizedTexts, IVantrelWrapper& vantrelWrapper);
    void Initialize() override {}

    void Show() override;
    void Hide() override;
    void SetProgress(float value, float duration) override;
    engine::Task<void> HideWithDelay(float delay) override;

    // The hint keys in their shown order, shuffled at each activation.
    const std::vector<std::string>& ShuffledLoadingTexts() const { return shuffledLoadingTexts_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> Simulate(float value, float duration, engine::CancellationToken token);
    engine::Task<void> RotateHints(engine::CancellationToken token);
    void ShowNextHint();
    void SetBar(float value);
    float BarValue() const;

    float targetValue_ = 0.1F;
    int loadingTextIndex_ = 0;
    float timeElapsed_ = 0.0F;
    engine::CancellationTokenSource progressCts_;
    engine::CancellationTokenSource hintsCts_;
    std::vector<std::string> shuffledLoadingTexts_;
    ILocalizedTexts* localizedTexts_ = nullptr;
    IVantrelWrapper* vantrelWrapper_ = nullptr;
};

}  // namespace game
