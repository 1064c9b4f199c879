/*
 * Loads crate templates by crate kind, makes model copies from them and warms the templates up
 * when the shop dialog opens. The dialog handler starts WarmUp without waiting for it, and
 * CreateCrate requests its own template, so neither depends on the other having finished.
 */
#include "shop/crates/ShopCrateFactory.h"

#include <exception>
#include <memory>

#include "assets/IAssets.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "shop/crates/CrateView.h"
#include "shop/ui/ShopDialog.h"

namespace game {

ShopCrateFactory::ShopCrateFactory(IAssets& assets, IUIManager& uiManager) : assets_(assets) {
    dialogOpened_ = engine::ScopedSubscription(
        uiManager.OnDialogOpened(), [this](Dialog& dialog) { HandleDialogOpened(dialog); });
}

std::string ShopCrateFactory::ModelKey(CrateType type) {
    switch (type) {
        case CrateType::Simple:
        case CrateType::FineCrate:
            return kModelKeys[0];
        case CrateType::Better:
        case CrateType::GreatCrate:
            return kModelKeys[1];
        default:
            return kModelKeys[2];
    }
}

engine::Task<CrateView*> ShopCrateFactory::CreateCrate(CrateType type) {
    // Taken before the load, because the factory may be gone when the coroutine resumes; the check
    // after it comes before assets_ is touched again.
    const engine::LifetimeWatch alive = lifetime_.Watch();
    const std::string key = ModelKey(type);
    const std::shared_ptr<const engine::Template> prefab =
        co_await assets_.LoadPrefabWithComponentAsync<CrateView>(key, IAssets::kCommonCategory);
    if (alive.Expired()) {
        co_return nullptr;
    }
    if (prefab == nullptr) {
        engine::log::Error("[Crates] The crate model " + key + " has no CrateView");
        co_return nullptr;
    }
    co_return assets_.Instantiate<CrateView>(*prefab);
}

void ShopCrateFactory::Dispose() {
    // Later dialogs start no warm-up, but one already running goes on until its loads end or the
    // lifetime expires.
    dialogOpened_ = {};
}

void ShopCrateFactory::HandleDialogOpened(Dialog& dialog) {
    if (dynamic_cast<ShopDialog*>(&dialog) != nullptr) {
        WarmUp().Forget();
    }
}

engine::Task<void> ShopCrateFactory::WarmUp() {
    const engine::LifetimeWatch alive = lifetime_.Watch();
    for (const char* key : kModelKeys) {
        // Caught for each key, so one failed template is logged and the remaining ones still load.
        try {
            co_await assets_.LoadAsync<const engine::Template>(key, IAssets::kCommonCategory);
        } catch (const std::exception& error) {
            engine::log::Error(std::string("[Crates] The crate model ") + key +
                               " could not be loaded: " + error.what());
        }
        if (alive.Expired()) {
            co_return;
        }
    }
}

}  // namespace game
