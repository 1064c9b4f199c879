#include "assets/pools/UiPool.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/WhenAll.h"

namespace game {
namespace {

// What the warm-up makes is parked as an object; each take looks for its own type on it.
const ComponentKind& AnyComponent() {
    return ComponentKind::Of<engine::Component>();
}

// Each failure is logged with its address and left to the takes, which load on demand.
engine::Task<void> Logged(engine::Task<void> load, std::string_view address) {
    try {
        co_await load;
    } catch (const std::exception& error) {
        engine::log::Error("UiPool: warm-up of " + std::string(address) +
                           " failed: " + error.what());
    }
}

}  // namespace

engine::Task<void> UiPool::LoadResources() {
    std::vector<engine::Task<void>> loads;
    loads.reserve(ui_pool::WarmedUp.size() + 1);
    for (const std::string_view address : ui_pool::WarmedUp) {
        loads.push_back(Logged(
            PopulateComponent(std::string(address), AnyComponent(), INITIAL_POOL_SIZE), address));
    }
    loads.push_back(Logged(PopulateSkinPreviews(), "the skin previews"));
    return engine::WhenAll(std::move(loads));
}

// One after another, so each skin's single preview is made before the next load starts.
engine::Task<void> UiPool::PopulateSkinPreviews() {
    const ConfigArray<SkinConfig> skins = configsService_.GetSkinConfigs();
    for (const ConfigPtr<SkinConfig>& skin : skins) {
        if (skin == nullptr || skin->offerPreviewAsset.empty()) {
            continue;
        }
        co_await PopulateComponent(skin->offerPreviewAsset, AnyComponent(), 1);
    }
}

engine::Task<engine::Component*> UiPool::TakeByAddress(std::string path, const ComponentKind& kind,
                                                       engine::CancellationToken token) {
    return TakeComponent(std::move(path), kind, std::move(token));
}

engine::Task<engine::Component*> UiPool::TakeByReference(AssetReference assetRef,
                                                         const ComponentKind& kind) {
    return TakeComponent(std::move(assetRef), kind);
}

namespace {

// At the parent's origin with identity rotation and unit scale; a parent gone while the widget
// loaded leaves it under the holder.
engine::Task<engine::Component*> PlacedUnder(engine::Task<engine::Component*> take,
                                             engine::Ref<engine::Transform> parent) {
    engine::Component* widget = co_await take;
    if (widget != nullptr && parent) {
        widget->transform()->SetParent(parent.Get(), true);
        widget->transform()->ResetLocal();
    }
    co_return widget;
}

}  // namespace

engine::Task<engine::Component*> UiPool::TakeWidgetByAddress(std::string path,
                                                             engine::Transform& parent,
                                                             const ComponentKind& kind) {
    return PlacedUnder(TakeComponent(std::move(path), kind),
                       engine::Ref<engine::Transform>(&parent));
}

engine::Task<engine::Component*> UiPool::TakeWidgetByReference(AssetReference assetRef,
                                                               engine::Transform& parent,
                                                               const ComponentKind& kind) {
    return PlacedUnder(TakeComponent(std::move(assetRef), kind),
                       engine::Ref<engine::Transform>(&parent));
}

engine::Task<engine::Component*> UiPool::TakeSkinPreviewOf(SkinTypeId typeId,
                                                           const ComponentKind& kind) {
    const ConfigPtr<SkinConfig> skin = configsService_.GetSkinConfig(typeId);
    if (skin == nullptr) {
        co_return nullptr;
    }
    co_return co_await TakeComponent(AssetReference(skin->offerPreviewAsset), kind);
}

}  // namespace game
