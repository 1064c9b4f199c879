#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/Constants.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

class ILootDropVfx;
class ISounds;

// A pickable placed in a scene and known by its GUID: collected once, when the player's pickup
// collider (layer 8) enters its trigger. What it grants is its kind's.
class LootPickable : public engine::Component,
                     public engine::IInjectable,
                     public engine::ITriggerHandler {
public:
    static constexpr int kPickupLayer = Constants::PLAYER_LAYER;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::string Id;

    static void Describe(engine::Schema<LootPickable>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The puff and the sounds are optional: a scene without them collects in silence.
    void ConstructPickable(const std::vector<ILootDropVfx*>& lootDropVfx,
                           const std::vector<ISounds*>& sounds);

    const std::string& GetGuid() const { return Id; }
    bool IsPickedUp() const { return isPickUpped_; }
    virtual int GetPickupLayer() const { return kPickupLayer; }

    // The owning scene code calls it once; a pickable without GUID is logged and still works.
    void Init();
    // Collects it once: puff, deactivation, the kind's grant, sound, OnPickup.
    void PickUp();
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
    // The sprite at that address; none for an empty one.
    void ShowSprite(const std::string& address);
    // Turns the sprite as the camera is turned.
    void SetSpriteRotation();

    engine::Event<>& OnInitialized() { return initialized_; }
    engine::Event<>& OnPickup() { return pickedUp_; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // For kinds no scene code initialises: Init once the scene is ready, if still alive.
    void InitWhenSceneReady();
    virtual void OnInit() = 0;
    virtual void PickupEvent() = 0;

private:
    ILootDropVfx* lootDropVfx_ = nullptr;
    ISounds* sounds_ = nullptr;
    bool isPickUpped_ = false;
    engine::Event<> initialized_;
    engine::Event<> pickedUp_;
};

}  // namespace game
