#pragma once

#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/schema/References.h"
#include "foundation/contracts/player/ScenePlayerSpeeds.h"
#include "foundation/utils/SceneInstance.h"
#include "player/behaviour/Character.h"
#include "player/behaviour/IPlayerPlugin.h"
#include "player/behaviour/PlayerMovement.h"

namespace game {

class IConfigsService;
class IInputService;
class IPlayerCalculatorFacade;
class IPlayerCoreFacade;
class ISceneService;

// The player character in a loaded scene: its health comes from the player calculators, it
// owns the movement and a set of plugin components that each add one ability. One per scene;
// a second one removes itself.
class PlayerBehaviour : public Character, public IPlayerSpeeds {
public:
    static constexpr const char* kDuplicateError =
        "PlayerBehaviour already exists, deleting this component";

    engine::AssetRef<CameraFollowTargetConfig> cameraFollowTargetConfig;  // set in the template
    PlayerMovement movement;

    static void Describe(engine::Schema<PlayerBehaviour>& s);

    // The current scene's player, or nullptr; a destroyed one reads as absent.
    static PlayerBehaviour* Instance() { return SceneInstance<PlayerBehaviour>::Get(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IPlayerCoreFacade& playerCore,
                   IConfigsService& configsService, IPlayerCalculatorFacade& playerCalculatorFacade,
                   IInputService& input);

    PlayerMovement& Movement() { return movement; }
    const PlayerMovement& Movement() const { return movement; }
    // Filled (and every plugin initialised) on first use.
    const std::vector<IPlayerPlugin*>& Plugins();
    void InitPlugins();
    // The first plugin that is a T, or nullptr.
    template <typename T>
    T* GetPlugin() {
        for (IPlayerPlugin* plugin : Plugins()) {
            if (auto* match = dynamic_cast<T*>(plugin)) {
                return match;
            }
        }
        return nullptr;
    }

    // From the movement, the equipment and the harvesting plugins; a missing plugin reads as
    // neutral.
    PlayerSpeeds Speeds() override;

    // Puts the player at the target's position and rotation, its controller off for the jump,
    // and snaps the camera after it.
    void PlaceAt(const engine::Transform& target);
    // The scene camera follows the player: jumping there at once, or gliding there.
    void TeleportCameraToPlayer();
    void FollowCameraToPlayer();
    // Armour takes its share of every hit.
    DamageArgs CalculateFinalDamageArguments(DamageArgs rawDamage) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnInit() override;

private:
    void UpdateMaxHealth();
    void Destruct();
    void FollowCamera(bool snap);

    ISceneService* sceneService_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IPlayerCalculatorFacade* playerCalculatorFacade_ = nullptr;
    IInputService* input_ = nullptr;
    std::vector<IPlayerPlugin*> plugins_;
    bool pluginsFilled_ = false;
    bool claimed_ = false;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription equipped_;
};

}  // namespace game
