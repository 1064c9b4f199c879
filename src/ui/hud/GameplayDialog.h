#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/core/Dialog.h"

namespace engine {
class CanvasGroup;
class Component;
class Transform;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class ExpandableOfferWidget;
class FloatingInfoPool;
class GameObjectPool;
class IActorHealth;
class IBannerState;
class ICinematicEvents;
class IConfigsService;
class IHarvestToolUpgrade;
class ILocalizationService;
class ISceneService;
class ISpriteFlight;
class ITravelButtonFlight;
class MapTypeProvider;
class ResourceBaseConfig;
class ResourceCurrency;
class ResourcesHeader;
struct PlayerSpeeds;
struct UpgradeResources;  // a config record; callers include it

// The heads-up display of free play: the resource header, the tool badge, the damage vignette
// and the play buttons. It hides (alpha 0, still open) under full-screen dialogs and during
// the intro cinematic.
class GameplayDialog : public Dialog {
public:
    engine::Ref<engine::Image> damageFadeImage;  // set in the scene
    engine::Ref<GameObjectPool> currencyPool;
    engine::Ref<engine::RectTransform> weaponLevelTextRect;
    engine::Ref<engine::Text> weaponLevelText;
    engine::Ref<engine::Image> weaponImage;
    float levelChangedDelay = 0.0f;  // seconds before the badge follows a level change
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ResourcesHeader> resourcesHeader;
    engine::Ref<engine::GameObject> expeditionMapButton;
    engine::Ref<engine::GameObject> expandableTravelButtonHolder;
    engine::Ref<ITravelButtonFlight> expandableTravelButton;
    engine::Ref<Button> weaponInfoButton;
    engine::Ref<Button> inventoryButton;
    engine::Ref<Button> shopButton;
    engine::Ref<Button> challengeButton;
    engine::Ref<Button> battlepassButton;
    engine::Ref<engine::Component> ultimateWeaponButton;  // the player's ultimate button
    engine::Ref<ExpandableOfferWidget> expandableOfferWidget;
    engine::Ref<engine::Image> inventoryBackpackImage;
    engine::Ref<engine::Component> powerupManager;  // the player's power-up list
    engine::Ref<engine::Text> speedDebugText;       // written only while active

    static void Describe(engine::Schema<GameplayDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(FloatingInfoPool& floatingInfoPool, ISpriteFlight& spriteFlight,
                   ICinematicEvents& cinematics, IHarvestToolUpgrade& harvestToolUpgrade,
                   IConfigsService& configsService, ISceneService& sceneService,
                   ILocalizationService& localizationService, MapTypeProvider& mapTypeProvider,
                   IBannerState& bannerState);

    // The children set in the scene, for tutorials, guidance and other features; none when
    // the scene leaves one unset.
    ResourcesHeader* GetResourcesHeader() const;
    ITravelButtonFlight* GetExpandableTravelButton() const;
    ExpandableOfferWidget* GetExpandableOfferWidget() const;
    Button* GetInventoryButton() const;
    Button* GetShopButton() const;
    Button* GetChallengeButton() const;
    Button* GetBattlepassButton() const;
    engine::GameObject* GetExpeditionButton() const;
    engine::Component* GetUltimateWeaponButton() const;
    engine::Image* GetInventoryBackpackImage() const;
    engine::Text* GetSpeedDebugText() const;
    engine::Component* GetPowerupManager() const;

    // The speed overlay's six lines.
    static std::string SpeedDebugLines(const PlayerSpeeds& speeds);

    void Hide();
    // Shows the HUD with both currency counters reread.
    void Show();
    // Keeps the vignette clear of the banner strip.
    void CheckBannerState();
    // Refreshes the tool badge after levelChangedDelay (at once when instant).
    void SetWeaponInfo(bool punch, bool instant);
    void FlashPlayerDamage();
    // Subscribes the damage flash to this health once; none does nothing.
    void BindPlayerHealth(IActorHealth* health);

    // Flies one icon of the resource from the world position to its counter (coins and gems
    // to theirs, materials to the backpack, a hidden or missing counter to the header's
    // default spot), then punches the counter and runs onCompleted (may be empty). A key
    // without configuration is logged, flies nothing and runs onCompleted at once.
    ResourceCurrency* MoveCurrencyWorldToUIPos(const engine::Vector3& worldPos,
                                               const std::string& key, float targetScale,
                                               std::function<void()> onCompleted, float duration);
    // The default length of a flight to the backpack, in seconds.
    float MoveSpriteToInventoryDuration = 1.0f;
    // Flies the sprite from the world position into the backpack (the default spot without
    // one) and then runs onDone (may be empty). A negative duration means the default one.
    void MoveSpriteToInventory(const engine::Vector3& worldPos, const SpriteAddress& sprite,
                               float durationOverride, std::function<void()> onDone);
    // A routine for the caller to run: per entry, one frame apart, 1 to 8 world icons fly from
    // the entry's header counter (or the default spot) to the target plus the offset; then
    // onCompleted runs (may be empty).
    engine::Routine MoveCurrencyUIToWorldPos(std::vector<UpgradeResources> resources,
                                             engine::Transform& target,
                                             std::function<void()> onCompleted,
                                             std::optional<engine::Vector3> offset);
    // Per entry, after 0.15 s of real time, a sprite burst from the entry's header counter (or
    // the default spot) to the target plus the offset; onCompleted ends every entry's burst.
    void MoveResourceToUpgradables(const std::vector<UpgradeResources>& upgradeResources,
                                   engine::Transform& target, std::function<void()> onCompleted,
                                   std::optional<engine::Vector3> offset);

    void Process(float deltaTime) override;
    void OnDestruct() override;

    // With the banner the rectangle leaves a strip of `safeZone` free at the bottom.
    static void FitToBanner(engine::RectTransform& rect, bool bannerEnabled, float safeZone);

protected:
    // Waits for the scene only once the whole HUD is injected, so the header is ready.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneReady();
    void ProcessSpeedDebug();
    void HandleOpenDialog(Dialog& dialog);
    void HandleCloseDialog(Dialog& dialog);
    void HandlePlayModesButtonsVisibility();
    void ShowWeaponInfo(bool punch);
    engine::Vector2 CanvasPosition(const engine::Vector3& worldPosition) const;
    void PunchArrived(engine::Transform& target, float delay);
    // Where a flight out of the header starts: the key's counter icon, else the default spot.
    engine::Transform* HeaderFlightStart(const std::string& key) const;
    engine::Routine FlyFromHeader(std::vector<UpgradeResources> resources,
                                  engine::Ref<engine::Transform> target,
                                  std::function<void()> onCompleted, engine::Vector3 offset,
                                  engine::LifetimeWatch alive);
    void PopOutFromHeader(const ResourceBaseConfig& config, const engine::Vector3& destination);
    void FlyToUpgradable(const ResourceBaseConfig& config, int amount, engine::Transform* start,
                         const engine::Vector3& destination, std::function<void()> onCompleted);
    // The reference, or none with one logged error per field.
    template <typename T>
    T* Required(const engine::Ref<T>& reference, const char* field);

    FloatingInfoPool* floatingInfoPool_ = nullptr;
    ISpriteFlight* spriteFlight_ = nullptr;
    ICinematicEvents* cinematics_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IBannerState* bannerState_ = nullptr;
    engine::Tween flashPlayerDamageTween_;
    engine::Ref<IActorHealth> boundHealth_;
    std::set<std::string> unsetLogged_;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription damageTaken_;
    engine::ScopedSubscription dialogOpened_;
    engine::ScopedSubscription dialogClosed_;
    engine::ScopedSubscription introStart_;
    engine::ScopedSubscription introEnd_;
    engine::ScopedSubscription noAdsPurchased_;
    engine::ScopedSubscription travelIconFlight_;
};

}  // namespace game
