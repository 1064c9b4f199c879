/*
 * Runs the shared life of a pickable: injection takes in the effects, Init lets the derived kind
 * prepare itself, and a trigger contact leads to PickUp, which grants through PickupEvent. The
 * flag isPickUpped_ is set once and not cleared, so an instance is good for one pickup. Listeners
 * of either event are told last, after the kind has done its work.
 */
#include "economy/loot/LootPickable.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ILootDropVfx.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/scenes/Scene.h"

namespace game {
namespace {

constexpr float kSpritePixelsPerUnit = 100.0F;

}  // namespace

void LootPickable::Describe(engine::Schema<LootPickable>& s) {
    s.Field("spriteRenderer", &LootPickable::spriteRenderer);
    s.Field("Id", &LootPickable::Id);
}

void LootPickable::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LootPickable::ConstructPickable);
}

void LootPickable::ConstructPickable(const std::vector<ILootDropVfx*>& lootDropVfx,
                                     const std::vector<ISounds*>& sounds) {
    // The first entry is taken and later ones are ignored; an empty list leaves null, which PickUp
    // checks for.
    lootDropVfx_ = lootDropVfx.empty() ? nullptr : lootDropVfx.front();
    sounds_ = sounds.empty() ? nullptr : sounds.front();
}

void LootPickable::Init() {
    if (Id.empty()) {
        engine::log::Error("GUID NOT SET (" + gameObject()->Name() + ")");
    }
    OnInit();
    initialized_.Raise();
}

void LootPickable::InitWhenSceneReady() {
    // The callback holds a Ref and not a bare this, so a pickable destroyed before the scene is
    // ready is skipped.
    Scene::Ready([self = engine::Ref<LootPickable>(this)] {
        if (self) {
            self->Init();
        }
    });
}

void LootPickable::PickUp() {
    if (isPickUpped_) {
        return;
    }
    // Set before any outside call, so a second contact, or a PickUp made from within PickupEvent,
    // returns at once and cannot grant twice.
    isPickUpped_ = true;
    if (lootDropVfx_ != nullptr) {
        lootDropVfx_->PlayAt(transform()->Position());
    }
    gameObject()->SetActive(false);
    PickupEvent();
    if (sounds_ != nullptr) {
        sounds_->Play2D(sounds_->Events().lootPickup);
    }
    pickedUp_.Raise();
}

void LootPickable::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (spriteRenderer) {
        spriteRenderer->SetSprite(std::move(sprite));
    }
}

void LootPickable::ShowSprite(const std::string& address) {
    SetSprite(address.empty() ? nullptr
                              : std::make_shared<const engine::Sprite>(
                                    engine::Sprite{address, {}, kSpritePixelsPerUnit}));
}

void LootPickable::SetSpriteRotation() {
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    if (camera != nullptr && spriteRenderer) {
        spriteRenderer->transform()->SetRotation(camera->Rig().Rotation());
    }
}

void LootPickable::OnTriggerEnter(engine::Collider& other) {
    // The layer comes from the virtual getter, so a kind can answer to another layer without
    // replacing this handler.
    if (other.gameObject()->Layer() == GetPickupLayer()) {
        PickUp();
    }
}

}  // namespace game
