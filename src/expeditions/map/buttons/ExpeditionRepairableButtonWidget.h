#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "expeditions/map/buttons/ExpeditionUniqueItemButtonWidget.h"

namespace game {

class IItemsFactory;
class IRepairDialogItems;

// The unique-item button inside a repair dialog: each time the dialog opens it takes the
// items of the requirements still open.
class ExpeditionRepairableButtonWidget final : public ExpeditionUniqueItemButtonWidget {
public:
    engine::Ref<IRepairDialogItems> repairDialog;  // set in the scene

    static void Describe(engine::Schema<ExpeditionRepairableButtonWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using ExpeditionUniqueItemButtonWidget::Construct;
    void Construct(IItemsFactory& itemsFactory);

    void OnRepairDialogOpened();

protected:
    void Awake() override;

private:
    IItemsFactory* itemsFactory_ = nullptr;
    engine::ScopedSubscription dialogOpened_;
};

}  // namespace game
