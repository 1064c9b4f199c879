#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/objectives/ICheckpoint.h"

namespace game {

class ICheckpointService;

// A checkpoint id chosen from the known ones: the scene keeps the chosen text and its name.
struct CheckpointDropdown {
    std::string cachedValue;
    std::string cachedVariableName;

    const std::string& Value() const { return cachedValue; }
    static void Describe(engine::Schema<CheckpointDropdown>& s);
};

class Checkpoint : public engine::Component, public engine::IInjectable, public ICheckpoint {
public:
    CheckpointDropdown id;  // set in the scene

    static void Describe(engine::Schema<Checkpoint>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICheckpointService& checkpointService);

    void Complete() override;
    bool IsCompleted() override;

private:
    ICheckpointService* checkpointService_ = nullptr;
};

}  // namespace game
