#pragma once

#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/economy/IProduceSource.h"

namespace game {

// A building that produces resources; guidance sends the player to it for what it makes.
class Produce final : public engine::Component, public IProduceSource {
public:
    std::vector<engine::AssetRef<ResourceConfig>> toProduce;  // set in the scene

    static void Describe(engine::Schema<Produce>& s) { s.Field("toProduce", &Produce::toProduce); }

    bool Produces(const std::string& resourceKey) const override {
        for (const engine::AssetRef<ResourceConfig>& resource : toProduce) {
            const ResourceConfig* config = resource.Get();
            if ((config != nullptr ? config->key : resource.Key()) == resourceKey) {
                return true;
            }
        }
        return false;
    }
    engine::Transform& ProduceTransform() override { return *transform(); }
};

}  // namespace game
