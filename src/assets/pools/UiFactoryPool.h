#pragma once

#include <exception>
#include <string>
#include <utility>

#include "assets/factories/IUiFactory.h"
#include "assets/pools/AbstractPool.h"
#include "engine/core/Log.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Scene.h"

namespace game {

// The widget a creation gives, or none, logged with the pool's name, when it fails (a template
// that does not load).
template <typename TWidget>
engine::Task<TWidget*> CreatedOrNone(engine::Task<TWidget*> creation, std::string poolName) {
    try {
        co_return co_await std::move(creation);
    } catch (const std::exception& error) {
        engine::log::Error("[" + poolName + "] no widget made: " + error.what());
    }
    co_return nullptr;
}

// A queue pool of one widget that the UI factory makes free, held in the pool's scene under
// `parentName`.
template <typename TWidget, typename TInterface, auto Create>
class UiFactoryPool : public AbstractPool<TWidget>, public TInterface {
public:
    using Deps = engine::Deps<IUiFactory, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<TInterface>;

    UiFactoryPool(IUiFactory& uiFactory, engine::World& world, engine::Scene& scene,
                  std::string parentName)
        : AbstractPool<TWidget>(world, std::move(parentName)), uiFactory_(uiFactory) {
        this->HoldIn(scene);
    }

    engine::Task<TWidget*> Take() override { return AbstractPool<TWidget>::Take(); }

protected:
    engine::Task<TWidget*> CreateNewItem() override {
        return CreatedOrNone((uiFactory_.*Create)(), this->ParentName);
    }

private:
    IUiFactory& uiFactory_;
};

}  // namespace game
