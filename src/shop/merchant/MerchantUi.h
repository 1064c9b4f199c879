#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

class IUiFactory;
class IUIManager;
class MerchantFloatingExpandingWidget;

// The merchant character's floating button: made once the scene is ready, put under the
// world-space dialog and set to follow the character, expanding within `uiExpandDistance`.
class MerchantUi final : public engine::Component, public engine::IInjectable {
public:
    float uiExpandDistance = 3.0F;  // set in the scene

    static void Describe(engine::Schema<MerchantUi>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiFactory& uiFactory, IUIManager& uiManager);

    MerchantFloatingExpandingWidget* Widget() const { return merchantWidget_.Get(); }

protected:
    void OnEnable() override;

private:
    engine::Task<void> CreateWidget();

    IUiFactory* uiFactory_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    bool creating_ = false;
    engine::Ref<MerchantFloatingExpandingWidget> merchantWidget_;
};

}  // namespace game
