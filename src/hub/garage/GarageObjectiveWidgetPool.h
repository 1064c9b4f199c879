#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "hub/garage/IGarageObjectiveWidgetPool.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class IUiFactory;

// The scene's garage cards: a returned card waits inactive under "GarageObjectiveWidgetPool"
// for the next take; a new one comes from the UI factory.
class GarageObjectiveWidgetPool final : public IGarageObjectiveWidgetPool {
public:
    static constexpr const char* PARENT_NAME = "GarageObjectiveWidgetPool";

    using Deps = engine::Deps<IUiFactory, engine::World>;
    using Contracts = engine::Contracts<IGarageObjectiveWidgetPool>;

    GarageObjectiveWidgetPool(IUiFactory& factory, engine::World& world)
        : factory_(factory), world_(world) {}

    engine::Task<GarageObjectiveWidget*> Take() override;
    void Put(GarageObjectiveWidget& widget) override;

private:
    engine::GameObject& Parent();

    IUiFactory& factory_;
    engine::World& world_;
    engine::Ref<engine::GameObject> parent_;
    std::vector<engine::Ref<GarageObjectiveWidget>> free_;
};

}  // namespace game
