#pragma once

#include <string>

#include "config/records/ArtifactConfig.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IArtifactsFacade;
class IConfigsService;
class StatusOwner;

// Gives its actor the statuses of the artifacts saved as equipped for the actor's identifier
// when it wakes, and gains or loses them as the facade equips and unequips.
class ArtifactsOwner final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ArtifactsOwner>&) {}
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configs, IArtifactsFacade& artifactsFacade);

    void Awake() override;
    void EquipArtifact(ArtifactTypeId type);
    void UnequipArtifact(ArtifactTypeId type);

    const std::string& Id() const { return id_; }

private:
    IConfigsService* configs_ = nullptr;
    IArtifactsFacade* artifactsFacade_ = nullptr;
    std::string id_;
    StatusOwner* statusOwner_ = nullptr;
};

}  // namespace game
