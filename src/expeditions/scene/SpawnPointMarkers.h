#pragma once

#include <string>

#include "combat/enemies/IActorSpawner.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// A place inside a chunk template where the builder may put an object of the level; the
// builder orders the markers by their GUID text. GUIDs are written in the scene data: during
// play SetGUID changes nothing.
class SpawnPointMarker : public engine::Component, public IGuidIdentifier {
public:
    std::string Guid;

    void SetGUID(bool) override {}
    const std::string& GetGuid() const override { return Guid; }
    engine::GameObject* GetGuidObject() const override { return gameObject(); }
};

// Where an equipment chest may stand; the chest takes the marker's GUID as its id.
class ResourceEquipmentChestSpawnPoint final : public SpawnPointMarker {
public:
    static void Describe(engine::Schema<ResourceEquipmentChestSpawnPoint>& s) {
        s.template Field<std::string>("Guid", &ResourceEquipmentChestSpawnPoint::Guid);
    }
};

// Where a unique item of the level may lie.
class UniqueItemSpawnPoint final : public SpawnPointMarker {
public:
    static void Describe(engine::Schema<UniqueItemSpawnPoint>& s) {
        s.template Field<std::string>("Guid", &UniqueItemSpawnPoint::Guid);
    }
};

}  // namespace game
