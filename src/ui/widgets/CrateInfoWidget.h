#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/widgets/CrateDropChanceWidget.h"
#include "ui/widgets/InfoWidget.h"

namespace engine {
class RectTransform;
}

namespace game {

class IUiPool;

// A crate's drop chances, one pooled row each, beside the tapped crate.
class CrateInfoWidget final : public InfoWidget {
public:
    engine::Ref<engine::RectTransform> content;

    static void Describe(engine::Schema<CrateInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool);

    // The rows of the last showing go back to the pool; the new ones arrive as taken.
    void Show(engine::Transform& pivot, const std::vector<DropChance>& dropChances);
    const std::vector<CrateDropChanceWidget*>& Rows() const { return dropChanceWidgets_; }

private:
    engine::Task<void> AddToLayout(DropChance dropChance);

    IUiPool* uiPool_ = nullptr;
    std::vector<CrateDropChanceWidget*> dropChanceWidgets_;
};

}  // namespace game
