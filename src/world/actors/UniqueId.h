#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IActorRepositoryService;

// The identifier text of an actor; its object is in the actor repository while it is awake.
class UniqueId final : public engine::Component, public engine::IInjectable {
public:
    std::string id;

    static void Describe(engine::Schema<UniqueId>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IActorRepositoryService& repository);

    void Awake() override;
    void OnDestroy() override;

private:
    IActorRepositoryService* repository_ = nullptr;
};

}  // namespace game
