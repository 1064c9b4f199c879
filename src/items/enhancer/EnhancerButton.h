#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
}

namespace game {

class IFeatureUnlocks;
class ITrinketsServices;
class IUIManager;

// The HUD's way into the enhancer: locked until the feature is, a dot while anything can be
// upgraded (refreshed when the enhancer closes); a tap opens the enhancer or says to progress
// further.
class EnhancerButton final : public Button {
public:
    engine::Ref<engine::Image> lockedImage;  // set in the template
    engine::Ref<engine::Image> notificationImage;

    static void Describe(engine::Schema<EnhancerButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IFeatureUnlocks& featureUnlocks,
                   ITrinketsServices& trinkets);

    void ClickPerformed() override;
    void UpdateState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Unlocked() const;
    engine::Task<void> OpenEnhancer();

    IUIManager* uiManager_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    ITrinketsServices* trinkets_ = nullptr;
    engine::ScopedSubscription dialogClosed_;
};

}  // namespace game
