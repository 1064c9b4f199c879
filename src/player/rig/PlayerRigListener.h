#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "player/core/IPlayerRigStrategy.h"

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {

class IPlayerCoreFacade;
class IRigFactory;
class Rig;

// On the player's avatar: builds the parts the rig service asks for on the avatar's rig, and
// rebuilds the whole avatar when enabled and on every refresh request.
class PlayerRigListener final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<PlayerRigListener>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRigFactory& rigFactory, IPlayerCoreFacade& playerCore);
    // Builds the part and puts it on; a part the rig refuses is logged and removed.
    void SetRigPart(const RigPartTemplate& part);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Setup();
    static engine::Task<void> Rebuild(engine::Ref<PlayerRigListener> self,
                                      engine::Task<std::vector<RigPartTemplate>> parts,
                                      int generation);

    engine::Ref<Rig> rig_;
    IRigFactory* rigFactory_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    engine::ScopedSubscription partChangeRequested_;
    engine::ScopedSubscription refreshRequested_;
    // Only the latest rebuild puts its parts on.
    int rebuilds_ = 0;
};

}  // namespace game
