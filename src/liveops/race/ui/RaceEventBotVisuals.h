#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/remote/RaceEventBotData.h"
#include "engine/animation/ClipTransition.h"
#include "engine/di/Injectable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/records/RaceEventData.h"
#include "player/behaviour/CharacterVisuals.h"

namespace engine {
class AnimationPlayer;
class Transform;
}  // namespace engine

namespace game {

class CombatWeaponConfig;
class IAssets;
class IConfigsService;
class IRaceEventFacade;
class Rig;

// A race bot's figure dressed from its saved looks: harvest tool of its level, weapon on its
// holster, and either its skin's parts on the rig or, in the default skin, its body pieces.
class RaceEventBotVisuals final : public CharacterVisuals, public engine::IInjectable {
public:
    static constexpr int kWeaponLayer = 16;
    static constexpr const char* kWeaponShader = "LightGradientSurf";

    engine::Ref<Rig> rig;
    engine::Ref<engine::MeshRenderer> toolMeshFilter;
    engine::Ref<engine::Transform> hipWeaponParent;
    engine::Ref<engine::Transform> backWeaponParent;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    std::vector<engine::ClipTransition> idleClips;
    RaceEventParticipantTypeId typeId = RaceEventParticipantTypeId::Unknown;

    static void Describe(engine::Schema<RaceEventBotVisuals>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade, IAssets& assets, IConfigsService& configs);

    RaceEventParticipantTypeId TypeID() const { return typeId; }
    void Setup(RaceEventParticipantTypeId type);
    // Without saved looks the figure keeps the ones it has (logged).
    void RefreshEquipment();
    void PlayIdleAnimation();
    // A random clip of the list, joined at a random point so figures do not move in step.
    static void PlayRandomLoop(engine::AnimationPlayer& player,
                               const std::vector<engine::ClipTransition>& clips);
    void EquipTool(int toolLevel);
    void EquipWeapon(const std::string& id);
    void CreateWeapon(const CombatWeaponConfig& config);
    void EquipBodyPart(const std::string& id);
    void EquipDefaultEquipment(const RaceEventBotEquipmentData& data);
    void RemoveCurrentWeapon();

private:
    void SetTargetShader(engine::GameObject& weapon);
    static void DestroyChildObjects(engine::Transform* parent);

    IRaceEventFacade* facade_ = nullptr;
    IAssets* assets_ = nullptr;
    IConfigsService* configs_ = nullptr;
};

}  // namespace game
