/*
 * Dresses a race bot's figure from the equipment saved for its participant type and starts its
 * idle loops. Setup stores the type and calls RefreshEquipment, which fetches the record through
 * the facade and passes its ids on to the tool, weapon, skin and body steps. Those look the ids up
 * in the configs and swap a mesh, rebuild the holster's children or dress the body. The services
 * come in through Construct, so a refresh before injection changes nothing.
 */
#include "liveops/race/ui/RaceEventBotVisuals.h"

#include <vector>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/WeaponConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/Settled.h"
#include "liveops/race/IRaceEventBotSkinsService.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "player/rig/Rig.h"

namespace game {

namespace {

// Null entries are skipped and the first match wins on duplicate ids. The returned pointer is
// borrowed: it keeps no share of the config, so something else must hold that config while it is
// in use.
const EquipmentConfig* FirstWithId(const std::vector<std::shared_ptr<const EquipmentConfig>>& list,
                                   const std::string& id) {
    for (const auto& config : list) {
        if (config != nullptr && config->Id == id) {
            return config.get();
        }
    }
    return nullptr;
}

}  // namespace

void RaceEventBotVisuals::Describe(engine::Schema<RaceEventBotVisuals>& s) {
    s.Base<CharacterVisuals>();
    s.Field("rig", &RaceEventBotVisuals::rig);
    s.Field("toolMeshFilter", &RaceEventBotVisuals::toolMeshFilter);
    s.Field("hipWeaponParent", &RaceEventBotVisuals::hipWeaponParent);
    s.Field("backWeaponParent", &RaceEventBotVisuals::backWeaponParent);
    s.Field("animationPlayer", &RaceEventBotVisuals::animationPlayer);
    s.Field("idleClips", &RaceEventBotVisuals::idleClips);
    s.Field("typeId", &RaceEventBotVisuals::typeId);
}

void RaceEventBotVisuals::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RaceEventBotVisuals::Construct);
}

// Keeps plain pointers to the three services, which must therefore outlive this figure.
void RaceEventBotVisuals::Construct(IRaceEventFacade& raceEventFacade, IAssets& assets,
                                    IConfigsService& configs) {
    facade_ = &raceEventFacade;
    assets_ = &assets;
    configs_ = &configs;
}

void RaceEventBotVisuals::Setup(RaceEventParticipantTypeId type) {
    typeId = type;
    RefreshEquipment();
}

void RaceEventBotVisuals::RefreshEquipment() {
    if (facade_ == nullptr) {
        return;
    }
    const std::optional<RaceEventBotEquipmentData> data = facade_->GetBotEquipmentData(typeId);
    if (!data) {
        engine::log::Error("Bot equipment save data is null");
        return;
    }
    EquipTool(data->toolLevel);
    EquipWeapon(data->weaponID.value_or(""));
    // A real skin ends the refresh here, so the body pieces further down are not put on over it.
    // Tool and weapon are already done by then and apply with or without a skin.
    if (data->equippedSkinId != SkinTypeId::Default &&
        data->equippedSkinId != SkinTypeId::Unknown) {
        if (Rig* target = rig.Get()) {
            facade_->BotSkinsService().EquipSkin(*target, data->equippedSkinId);
        }
        return;
    }
    if (data->equippedSkinId == SkinTypeId::Unknown) {
        // The record was made before the skin was drawn: it wears the default one from now.
        RaceEventParticipantData* saved = facade_->Saves().GetParticipantData(typeId);
        // `data` is a local copy and a change to it would be lost, so the saved record is fetched
        // by pointer and altered in place.
        if (saved != nullptr && saved->botEquipmentData) {
            saved->botEquipmentData->equippedSkinId = SkinTypeId::Default;
        }
    }
    EquipDefaultEquipment(*data);
}

void RaceEventBotVisuals::PlayIdleAnimation() {
    if (engine::AnimationPlayer* player = animationPlayer.Get()) {
        PlayRandomLoop(*player, idleClips);
    }
}

void RaceEventBotVisuals::PlayRandomLoop(engine::AnimationPlayer& player,
                                         const std::vector<engine::ClipTransition>& clips) {
    if (clips.empty()) {
        return;
    }
    // The cast index relies on the integer Range leaving out its upper bound: with three clips it
    // has to yield 0, 1 or 2.
    const engine::ClipTransition& clip =
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    const engine::AnimationClip* animation = clip.clip.Get();
    if (animation == nullptr) {
        return;
    }
    // The start time goes on the state that Play returns, so it can be set only after the clip is
    // playing. For a two-second clip it lies between 0 and 2.
    if (engine::AnimationState* state = player.Play(clip)) {
        state->SetTime(engine::Random::Range(0.0F, animation->length));
    }
}

void RaceEventBotVisuals::EquipTool(int toolLevel) {
    engine::MeshRenderer* renderer = toolMeshFilter.Get();
    const auto tools =
        renderer != nullptr && configs_ != nullptr ? configs_->HarvestingToolConfig() : nullptr;
    // Levels below 2 all use the first upgrade: 0 and 1 both ask for level 1, while 5 asks for 5.
    const WeaponUpgradeConfig* upgrade =
        tools != nullptr ? tools->GetUpgradeConfig(toolLevel < 2 ? 1 : toolLevel) : nullptr;
    // This one check covers the whole chain: an upgrade is found only when the renderer and the
    // tool config were both there, so the renderer needs no test below.
    if (upgrade == nullptr) {
        return;
    }
    const engine::Mesh* shown = renderer->SharedMesh().get();
    // The shared mesh is const, so a new one is built with the upgrade's model and the bounds of
    // the mesh shown until now, or default bounds if there was none.
    renderer->SetSharedMesh(std::make_shared<const engine::Mesh>(
        engine::Mesh{upgrade->model, shown != nullptr ? shown->bounds : engine::Bounds()}));
}

void RaceEventBotVisuals::EquipWeapon(const std::string& id) {
    if (configs_ == nullptr || id.empty()) {
        return;
    }
    // The cast turns both an unknown id and equipment of another kind into null. The weapon
    // already worn then stays, because removal happens in CreateWeapon.
    const auto* weapon = dynamic_cast<const CombatWeaponConfig*>(
        FirstWithId(configs_->WeaponEquipmentConfigs(), id));
    if (weapon != nullptr) {
        CreateWeapon(*weapon);
    }
}

void RaceEventBotVisuals::CreateWeapon(const CombatWeaponConfig& config) {
    // Both holsters are emptied, since the old weapon may hang on the other one. This comes before
    // the checks below, so a config without a visual, or a failed load, leaves the bot unarmed.
    RemoveCurrentWeapon();
    engine::Transform* parent =
        config.holsterType == HolsterType::Back ? backWeaponParent.Get() : hipWeaponParent.Get();
    if (parent == nullptr || assets_ == nullptr || config.visual.empty()) {
        return;
    }
    const std::shared_ptr<engine::Template> model = assets_->Load<engine::Template>(config.visual);
    engine::GameObject* weapon =
        model != nullptr ? assets_->Instantiate(*model, engine::Vector3::zero, parent) : nullptr;
    if (weapon == nullptr) {
        return;
    }
    weapon->transform()->ResetLocal();
    weapon->SetLayerRecursively(kWeaponLayer);
    SetTargetShader(*weapon);
}

void RaceEventBotVisuals::SetTargetShader(engine::GameObject& weapon) {
    if (!assets_->Contains(kWeaponShader)) {
        return;
    }
    // Refs are kept instead of raw pointers because the load may finish after these renderers are
    // destroyed; each one is resolved again in the callback.
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    for (engine::MeshRenderer* renderer :
         weapon.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderers.emplace_back(renderer);
    }
    // The weapon may be gone, or swapped, before the shader is in.
    engine::WhenSettled(assets_->LoadAsync<engine::Shader>(kWeaponShader, IAssets::kCommonCategory),
                        [renderers](const auto& load) {
                            // The callback captures the refs and not `this`, so it does not depend
                            // on the figure still existing. After a failed load the weapon keeps
                            // the shader it came with.
                            if (!load.IsCompleted() || load.Result() == nullptr) {
                                return;
                            }
                            for (const auto& ref : renderers) {
                                engine::MeshRenderer* renderer = ref.Get();
                                engine::Material* material =
                                    renderer != nullptr && renderer->MaterialCount() > 0
                                        ? renderer->InstanceMaterial()
                                        : nullptr;
                                if (material != nullptr) {
                                    material->SetShader(load.Result());
                                }
                            }
                        });
}

void RaceEventBotVisuals::EquipBodyPart(const std::string& id) {
    if (configs_ == nullptr) {
        return;
    }
    if (const auto* body = dynamic_cast<const BodyEquipmentConfig*>(
            FirstWithId(configs_->BodyEquipmentConfigs(), id))) {
        Equip(*body, false);
    }
}

void RaceEventBotVisuals::EquipDefaultEquipment(const RaceEventBotEquipmentData& data) {
    // Loops over pointers to avoid copying the optionals; `**id` goes through the pointer, then
    // the optional. A slot without an id is passed over and nothing is taken off for it.
    for (const auto* id : {&data.shirtID, &data.pantsID, &data.glovesID, &data.bootsID}) {
        if (id->has_value()) {
            EquipBodyPart(**id);
        }
    }
}

void RaceEventBotVisuals::RemoveCurrentWeapon() {
    DestroyChildObjects(hipWeaponParent.Get());
    DestroyChildObjects(backWeaponParent.Get());
}

void RaceEventBotVisuals::DestroyChildObjects(engine::Transform* parent) {
    if (parent != nullptr) {
        parent->gameObject()->DestroyChildren();
    }
}

}  // namespace game
