#pragma once

#include <string>

#include "assets/IAssets.h"
#include "assets/pools/AbstractPoolV2.h"
#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

// The UI widget pool of a gameplay scene. Its warm-up loads the widget templates into
// "common" and parks one preview per configured skin; no take waits for it, and a template
// the warm-up could not load is loaded again by the take that needs it.
class UiPool final : public AbstractPoolV2, public IUiPool, public engine::IDisposable {
public:
    using Deps = engine::Deps<IAssets, IConfigsService, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<IUiPool, engine::IInitializable, engine::IDisposable>;

    UiPool(IAssets& assets, IConfigsService& configsService, engine::World& world,
           engine::Scene& scene)
        : AbstractPoolV2(assets, world), configsService_(configsService) {
        HoldIn(scene);
    }
    using IComponentPool::Put;
    using IUiPool::Take;

    engine::Task<engine::Component*> TakeByAddress(std::string path, const ComponentKind& kind,
                                                   engine::CancellationToken token) override;
    engine::Task<engine::Component*> TakeByReference(AssetReference assetRef,
                                                     const ComponentKind& kind) override;
    engine::Task<engine::Component*> TakeWidgetByAddress(std::string path,
                                                         engine::Transform& parent,
                                                         const ComponentKind& kind) override;
    engine::Task<engine::Component*> TakeWidgetByReference(AssetReference assetRef,
                                                           engine::Transform& parent,
                                                           const ComponentKind& kind) override;
    engine::Task<engine::Component*> TakeSkinPreviewOf(SkinTypeId typeId,
                                                       const ComponentKind& kind) override;
    void PutComponent(engine::Component* itemToPool) override {
        AbstractPoolV2::PutComponent(itemToPool);
    }
    void Dispose() override {}

    engine::Task<void> PopulateSkinPreviews();

protected:
    std::string GetName() const override { return "UiPool"; }
    engine::Task<void> LoadResources() override;

private:
    IConfigsService& configsService_;
};

}  // namespace game
