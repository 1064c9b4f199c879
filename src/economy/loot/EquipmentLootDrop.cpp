/*
 * Sets up a drop that holds either an equipment piece or an amount of a material, and pays it out
 * on pickup. Each accepted Setup records the content through Hold, which also lists the drop with
 * the holder, and then passes the position to SetupCommon. On pickup the content goes to the
 * inventory or the resource collector at once, while a coroutine gives the drop object back to the
 * items factory later. Setup and pickup use the injected services without checking them, so
 * injection must come first.
 */
#include "economy/loot/EquipmentLootDrop.h"

#include <optional>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/collecting/IResourceCollecting.h"
#include "economy/loot/ILootDropHolder.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ILootDropVfx.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "persistence/records/ItemRecords.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

namespace {

// An empty address gives null instead of a sprite without an image. Each call makes a new Sprite
// object, so the caller shares it with no other drop.
std::shared_ptr<const engine::Sprite> SpriteOf(const SpriteAddress& address) {
    return address.empty()
               ? nullptr
               : std::make_shared<const engine::Sprite>(engine::Sprite{address, {}, 100.0F});
}

}  // namespace

void EquipmentLootDrop::Describe(engine::Schema<EquipmentLootDrop>& s) {
    s.Base<TimedLootDrop>();
    s.Field("qualityVfx", &EquipmentLootDrop::qualityVfx);
    s.Field("canvas", &EquipmentLootDrop::canvas);
    s.Field("amountText", &EquipmentLootDrop::amountText);
}

// The base is injected first, then this class's own services. Both calls are needed, because this
// class also relies on inherited members such as the sounds and the drop holder.
void EquipmentLootDrop::InjectFrom(engine::IInstantiator& instantiator) {
    TimedLootDrop::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EquipmentLootDrop::ConstructEquipment);
}

// Only addresses are kept, so each service must outlive the drop or at least its last pickup and
// destruction.
void EquipmentLootDrop::ConstructEquipment(
    IInventory& inventory, IEquipmentFactory& equipmentFactory, IConfigsService& configsService,
    IZonesQueries& expedition, IItemsFactory& itemsFactory, IPlayerCoreFacade& playerCore,
    ICoroutineRunner& coroutineRunner, ILootDropVfx& lootDropVfx, IUIManager& uiManager,
    IResourceCollecting& resourceCollecting) {
    inventory_ = &inventory;
    equipmentFactory_ = &equipmentFactory;
    configsService_ = &configsService;
    expedition_ = &expedition;
    itemsFactory_ = &itemsFactory;
    playerCore_ = &playerCore;
    coroutineRunner_ = &coroutineRunner;
    lootDropVfx_ = &lootDropVfx;
    uiManager_ = &uiManager;
    resourceCollecting_ = &resourceCollecting;
}

// Boss fights roll on the encounter weights.
void EquipmentLootDrop::Setup(const engine::Vector3& position, const EquipmentConfig& equipment,
                              const std::string& source) {
    // The cast cuts the fraction off: a total item find of 12.9 rolls as 12.
    const int itemFind = static_cast<int>(playerCore_->Stats().GetTotalItemFind());
    const bool encounter = expedition_->IsBossFight();
    const ItemQuality rolled =
        configsService_->RemoteGameConfig().bonusBalance.GetQuality(itemFind, encounter);
    // A rolled piece starts at the first grade; the roll decides the quality alone. The overload
    // below does the rest, so rolled and given qualities are set up the same way.
    Setup(position, equipment, QualityGrade{rolled, Grade::GradeI}, source);
}

void EquipmentLootDrop::Setup(const engine::Vector3& position, const EquipmentConfig& equipment,
                              const QualityGrade& quality, const std::string& source) {
    equipmentQuality_ = quality;
    const GradeVisuals* visuals = nullptr;
    // Common needs no lookup and stays white. The same white is used when the database, the
    // decoration config or the visuals for this grade are absent, so a missing config costs the
    // colour but not the drop.
    if (quality.quality != ItemQuality::Common) {
        const auto database = configsService_->Database();
        const DecorationConfig* decoration =
            database != nullptr ? database->decorationConfig.Get() : nullptr;
        visuals = decoration != nullptr ? decoration->GetGradeVisuals(quality) : nullptr;
    }
    SetupVfxColor(visuals != nullptr ? visuals->color : engine::Color::white);
    if (spriteRenderer) {
        spriteRenderer->SetSprite(SpriteOf(equipment.icon));
    }
    // The address of the config is kept until pickup, so the config must outlive the drop's use of
    // it. The null material clears what an earlier setup of this object may have left.
    Hold(&equipment, nullptr, source, 1);
    SetupCommon(position, equipment.lightRadius);
}

// Returns whether the drop was made. A count of 0 or less is refused before anything is changed:
// the drop is neither listed with the holder nor placed, and the caller learns of it only from the
// false and the log.
bool EquipmentLootDrop::Setup(const engine::Vector3& position, const ResourceBaseConfig& material,
                              const std::string& source, int count) {
    if (count <= 0) {
        engine::log::Error("EquipmentLootDrop: a drop of " + std::to_string(count) + " \"" +
                           material.key + "\" from " + source +
                           " is not made: the amount must be above 0");
        return false;
    }
    // Materials have no quality, so the effects are set back to white in case this object last
    // held a coloured piece.
    SetupVfxColor(engine::Color::white);
    if (spriteRenderer) {
        spriteRenderer->SetSprite(SpriteOf(material.sprite));
    }
    Hold(nullptr, &material, source, count);
    SetupCommon(position, material.lightRadius);
    return true;
}

// The one place where the content changes. Callers pass one config and null for the other, and
// Grant relies on that to choose its branch.
void EquipmentLootDrop::Hold(const EquipmentConfig* equipment, const ResourceBaseConfig* material,
                             const std::string& source, int count) {
    heldEquipment_ = equipment;
    heldMaterial_ = material;
    source_ = source;
    count_ = count;
    // The label is optional. Its text is written even when hidden, so a reused drop does not keep
    // an old number.
    if (amountText) {
        amountText->SetText(std::to_string(count_));
        amountText->gameObject()->SetActive(AmountShown());
    }
    lootDropHolder_->Add(*this);
}

// A single unit carries no number: a count of 1 gives false, 2 gives true.
bool EquipmentLootDrop::AmountShown() const {
    return count_ > 1;
}

void EquipmentLootDrop::SetupVfxColor(const engine::Color& color) {
    effectColor_ = color;
    for (const engine::Ref<engine::ParticleSystem>& system : qualityVfx) {
        if (system) {
            // The settings are edited in a local copy, so the colour reaches the particle system
            // only through SetMain.
            engine::ParticleMainSettings main = system->Main();
            main.startColor = color;
            system->SetMain(main);
        }
    }
}

// The piece is credited here, before its icon flies: a scene change ends the flight unlanded.
void EquipmentLootDrop::OnPickupDone() {
    lootDropVfx_->PlayAt(transform()->Position());
    Grant();
    // A drop picked up immediately does not ask for the HUD, so no icon flies and no flight time
    // is added.
    auto* hud = PickedUpImmediately() ? nullptr : uiManager_->GetDialog<GameplayDialog>();
    if (hud != nullptr && heldEquipment_ != nullptr) {
        hud->MoveSpriteToInventory(transform()->Position(), heldEquipment_->icon, -1.0F, nullptr);
    }
    // With a pickupAfterTime of 0.5 and a flight of 1.0 the drop goes back after 1.5; without the
    // HUD, after 0.5. A material has no flying icon here but waits the same time when the HUD is
    // found.
    const float flight = hud == nullptr ? 0.0F : hud->MoveSpriteToInventoryDuration;
    // A return still pending from an earlier pickup is stopped first, so that one object is not
    // given back twice.
    coroutineRunner_->Stop(returnRoutine_);
    returnRoutine_ = GiveBackAfter(*coroutineRunner_, *itemsFactory_, pickupAfterTime + flight);
}

// Each of `count` pieces is made anew, so no two share an id.
void EquipmentLootDrop::Grant() {
    engine::SoundParameters softer;
    softer.volumeRatio = kCountSoundVolume;
    if (heldEquipment_ != nullptr) {
        // Both equipment setups hold a count of 1, so the loop makes one piece for them.
        for (int i = 0; i < count_; ++i) {
            std::optional<Equipment> piece = equipmentFactory_->CreateEquipment(
                heldEquipment_->Key(), equipmentQuality_, 1, std::nullopt);
            // The factory may return no piece; that one is skipped, and the sound below still
            // plays.
            if (piece) {
                inventory_->AddItem(std::move(*piece), source_);
            }
        }
        sounds_->PlayAt(heldEquipment_->countSound, transform()->Position(), softer);
        return;
    }
    // Neither config is held before the first setup; then there is nothing to grant.
    if (heldMaterial_ == nullptr) {
        return;
    }
    resourceCollecting_->ImmediateCollect(heldMaterial_->key, count_, source_,
                                          ResourceCollectMethod::Inventory);
    sounds_->PlayAt(heldMaterial_->countSoundSE, transform()->Position(), softer);
}

// The amount turns to the camera; the sprite keeps the direction of the setup.
void EquipmentLootDrop::LateUpdate() {
    FaceCamera(canvas ? canvas->transform() : nullptr);
}

void EquipmentLootDrop::OnDestroy() {
    // The object can be destroyed before injection, when there is no runner yet. Otherwise the
    // pending return is stopped, so it does not run for a destroyed drop.
    if (coroutineRunner_ != nullptr) {
        coroutineRunner_->Stop(returnRoutine_);
    }
}

}  // namespace game
