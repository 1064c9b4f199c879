#pragma once

#include <map>
#include <string>

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "world/actors/IActorRepositoryService.h"

namespace game {

// The run-long directory from actor identifier to scene object. The first object under an
// identifier is kept; entries are weak, so a destroyed object is never handed out.
class ActorRepositoryService final : public IActorRepositoryService {
public:
    using Contracts = engine::Contracts<IActorRepositoryService>;

    void Register(const std::string& id, engine::GameObject& object) override;
    void Unregister(const std::string& id, const engine::GameObject& object) override;
    engine::GameObject* Get(const std::string& id) override;

private:
    std::map<std::string, engine::Ref<engine::GameObject>> actors_;
};

}  // namespace game
