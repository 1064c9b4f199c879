#pragma once

#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "hub/scavengers/ui/ScavengersCells.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IConfigsService;
class IInventory;
class IScavengersFacade;
class ISceneService;
class ResourceBaseConfig;

// The panel that picks the resource a scavenge focuses on: one cell per weighted resource the
// player can gather. A pick is shown at once and stored only when a scavenge starts.
class FocusResourceWidget final : public Widget {
public:
    static constexpr std::string_view DEFAULT_FOCUS = "Ceramics";

    engine::Ref<engine::RectTransform> grid;
    engine::Ref<Button> closeButton;
    engine::Ref<Button> extraCloseButton;

    engine::Event<const ResourceBaseConfig*> OnFocusedResourceSelect;

    static void Describe(engine::Schema<FocusResourceWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, IConfigsService& configs,
                   IItemWidgetUiPool& cells, ISceneService& scenes, IInventory& inventory);

    void Open();
    void Close();
    void Refresh();
    // Stores the key as the scavenge's focus and shows it.
    void SetFocusedResource(const std::string& key);
    const ResourceBaseConfig* FocusedResource() const { return focused_.get(); }
    const ScavengersCells& Cells() const { return cells_; }

    void OnDialogOpen() override { Refresh(); }

protected:
    void OnDestroy() override;

private:
    engine::Task<void> Fill();
    void Pick(const std::string& key);
    void RefreshFocusedResource();

    IScavengersFacade* scavengers_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IInventory* inventory_ = nullptr;
    ScavengersCells cells_;
    ConfigPtr<ResourceBaseConfig> focused_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
