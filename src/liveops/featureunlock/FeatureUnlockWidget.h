#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "liveops/featureunlock/BaseFeatureUnlockWidget.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Button;
class FeatureUnlockRequirementCell;
class IUiPool;

// The list of a feature's requirements, one pooled row each in list order; its close button
// closes the dialog that holds it.
class FeatureUnlockWidget final : public BaseFeatureUnlockWidget {
public:
    engine::Ref<Button> closeButton;
    engine::Ref<engine::Transform> requirementsParent;

    static void Describe(engine::Schema<FeatureUnlockWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool);

    void Setup(std::shared_ptr<const FeatureUnlockConfig> config) override;
    const std::vector<FeatureUnlockRequirementCell*>& RequirementCells() const { return cells_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> FillRows(std::shared_ptr<const FeatureUnlockConfig> config, int generation);

    IUiPool* uiPool_ = nullptr;
    std::vector<FeatureUnlockRequirementCell*> cells_;
    int generation_ = 0;
    engine::ScopedSubscription closeClicked_;
};

}  // namespace game
