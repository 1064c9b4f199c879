#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BaseFeatureUnlockWidget;
class IAssets;
class IConfigsService;
class InstantiatorProvider;
enum class FeatureTypeId;

// Tells what is still needed for a feature: loads the widget its configuration names under the
// holder and opens. A second set-up cancels one still loading, so one widget stays shown.
class FeatureUnlockDialog final : public Dialog {
public:
    engine::Ref<engine::Transform> widgetHolder;

    static void Describe(engine::Schema<FeatureUnlockDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configs, IAssets& assets,
                   InstantiatorProvider& instantiatorProvider);

    // Returns at once; the dialog opens when the widget is in place (or could not be made).
    void Setup(FeatureTypeId typeId);
    BaseFeatureUnlockWidget* CurrentWidget() const { return currentWidget_.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Task<void> Build(FeatureTypeId typeId, engine::CancellationToken token);
    void DestroyCurrentWidget();

    IConfigsService* configs_ = nullptr;
    IAssets* assets_ = nullptr;
    InstantiatorProvider* instantiatorProvider_ = nullptr;
    engine::Ref<BaseFeatureUnlockWidget> currentWidget_;
    engine::CancellationTokenSource loading_;
};

}  // namespace game
