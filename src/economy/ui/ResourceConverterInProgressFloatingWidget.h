#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class ClaimButton;
class ICoroutineRunner;
class IConfigsService;
class ILocalizationService;
class ISpriteFlight;
class ProgressBar;
class ResourceConverter;
class ResourceConverterFloatingWidget;
enum class ConverterState;

// The running conversion of a resource converter widget: time left, bar, skip, cancel and, at
// the end, claim. A claim or a cancel that made something flies it to the HUD.
class ResourceConverterInProgressFloatingWidget final : public Widget {
public:
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<engine::Image> reosurceIcon;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<Button> skipButton;
    engine::Ref<ClaimButton> claimButton;
    engine::Ref<Button> cancelButton;

    static void Describe(engine::Schema<ResourceConverterInProgressFloatingWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, IConfigsService& configsService,
                   ISpriteFlight& spriteFlight, ICoroutineRunner& runner);

    void Setup(ResourceConverterFloatingWidget& owner, ResourceConverter& converter);
    void SetClaimable(bool claimable);
    void SetSkipVisible(bool visible);
    // Shows only while the remote switch allows cancelling.
    void SetCancelVisible(bool visible);
    bool IsFinished() const { return isFinished_; }

    void Process() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateView();
    void OnStateChanged(ConverterState state);
    void Claim();
    void Skip();
    void OpenCancelDialog();

    ILocalizationService* localizationService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ISpriteFlight* spriteFlight_ = nullptr;
    ICoroutineRunner* runner_ = nullptr;
    engine::Ref<ResourceConverterFloatingWidget> owner_;
    ResourceConverter* converter_ = nullptr;
    engine::ScopedSubscription stateSubscription_;
    bool isFinished_ = false;
};

}  // namespace game
