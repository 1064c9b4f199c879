/*
 * Runs the in-game HUD: it fades with full-screen dialogs and cinematics, flashes a vignette on
 * damage, shows the harvest tool's level and flies resource icons between the world and the
 * header. Construct supplies the services, Awake waits for the scene before the first fill, and
 * OnEnable and OnDisable bracket the event subscriptions. The flights take pooled icons or use the
 * sprite flight service, and pick their ends from the header counters, the backpack button or a
 * default spot. Delayed work holds lifetime watches or references, since the dialog or a target
 * may be gone when it runs.
 */
#include "ui/hud/GameplayDialog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/expeditions/ITravelButtonFlight.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventoryButton.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "foundation/contracts/player/ScenePlayerSpeeds.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Async.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/HelperTransforms.h"
#include "ui/core/Button.h"
#include "ui/core/ViewRefs.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/ExpandableOfferWidget.h"
#include "ui/hud/ResourceCurrency.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/hud/ResourcesHeader.h"
#include "ui/manager/UIManager.h"

namespace game {
namespace {

// Used both as the length of the flash and as the delay of the fade that follows it, so the two
// stay joined end to end.
constexpr float kFlashTime = 0.15f;
constexpr float kFadeTime = 1.0f;
// The limit for one resource entry, not for a whole flight: two large entries send up to 16 icons.
constexpr int kMaxWorldIcons = 8;
constexpr float kWorldIconDistance = 20.0f;
constexpr float kUpgradableFlightDelay = 0.15f;
constexpr int kMaxFlightParticles = 100;

// An entry whose resource did not resolve is logged and flies nothing.
const ResourceBaseConfig* ConfigOf(const UpgradeResources& entry) {
    const ResourceBaseConfig* config = entry.resource.Get();
    if (config == nullptr) {
        engine::log::Error("[GameplayDialog] the upgrade entry \"" + entry.resource.Key() +
                           "\" has no resource; it flies nothing");
    }
    return config;
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    std::array<char, 32> digits{};
    // The shortest form of a float fits well within 32 characters, so the result needs no error
    // check. to_chars writes no terminator, which is why the end pointer sets the length. 5.0
    // becomes "5" and 0.5 becomes "0.5".
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), written.ptr);
}

// Null both when the button is not set and when it carries no IInventoryButton; callers then skip
// the backpack's animations.
IInventoryButton* Backpack(const engine::Ref<Button>& button) {
    Button* live = button.Get();
    return live != nullptr ? live->GetComponent<IInventoryButton>() : nullptr;
}

// Levels below 2 read the first upgrade entry; none past the end.
const WeaponUpgradeConfig* UpgradeConfig(const WeaponConfig& tool, int level) {
    // The maximum is taken while the level is still signed, so a negative one cannot wrap to a
    // huge index. With four entries, levels 0 and 1 both read index 1, level 3 reads index 3 and
    // level 4 gives null.
    const std::size_t index = static_cast<std::size_t>(std::max(level, 1));
    return index < tool.levels.size() ? &tool.levels[index] : nullptr;
}

}  // namespace

void GameplayDialog::Describe(engine::Schema<GameplayDialog>& s) {
    s.Field("damageFadeImage", &GameplayDialog::damageFadeImage);
    s.Field("currencyPool", &GameplayDialog::currencyPool);
    s.Field("weaponLevelTextRect", &GameplayDialog::weaponLevelTextRect);
    s.Field("weaponLevelText", &GameplayDialog::weaponLevelText);
    s.Field("weaponImage", &GameplayDialog::weaponImage);
    s.Field("levelChangedDelay", &GameplayDialog::levelChangedDelay);
    s.Field("canvasGroup", &GameplayDialog::canvasGroup);
    s.Field("resourcesHeader", &GameplayDialog::resourcesHeader);
    s.Field("expeditionMapButton", &GameplayDialog::expeditionMapButton);
    s.Field("expandableTravelButtonHolder", &GameplayDialog::expandableTravelButtonHolder);
    s.Field("expandableTravelButton", &GameplayDialog::expandableTravelButton);
    s.Field("weaponInfoButton", &GameplayDialog::weaponInfoButton);
    s.Field("inventoryButton", &GameplayDialog::inventoryButton);
    s.Field("shopButton", &GameplayDialog::shopButton);
    s.Field("challengeButton", &GameplayDialog::challengeButton);
    s.Field("battlepassButton", &GameplayDialog::battlepassButton);
    s.Field("ultimateWeaponButton", &GameplayDialog::ultimateWeaponButton);
    s.Field("expandableOfferWidget", &GameplayDialog::expandableOfferWidget);
    s.Field("inventoryBackpackImage", &GameplayDialog::inventoryBackpackImage);
    s.Field("powerupManager", &GameplayDialog::powerupManager);
    s.Field("speedDebugText", &GameplayDialog::speedDebugText);
}

void GameplayDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GameplayDialog::Construct);
}

void GameplayDialog::Construct(FloatingInfoPool& floatingInfoPool, ISpriteFlight& spriteFlight,
                               ICinematicEvents& cinematics,
                               IHarvestToolUpgrade& harvestToolUpgrade,
                               IConfigsService& configsService, ISceneService& sceneService,
                               ILocalizationService& localizationService,
                               MapTypeProvider& mapTypeProvider, IBannerState& bannerState) {
    floatingInfoPool_ = &floatingInfoPool;
    spriteFlight_ = &spriteFlight;
    cinematics_ = &cinematics;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    configsService_ = &configsService;
    sceneService_ = &sceneService;
    localizationService_ = &localizationService;
    mapTypeProvider_ = &mapTypeProvider;
    bannerState_ = &bannerState;
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(),
                                              [this] { sceneChange_.Reset(); });
}

void GameplayDialog::Awake() {
    Dialog::Awake();
    // The full-screen vignette only shows; touches go through it to the joystick.
    if (engine::Image* vignette = damageFadeImage.Get()) {
        vignette->raycastTarget = false;
    }
    // The callback may run after this dialog is gone, so it holds a watch and checks it before
    // touching any member.
    Scene::Ready([this, alive = Watch()] {
        if (!alive.Expired()) {
            OnSceneReady();
        }
    });
}

template <typename T>
T* GameplayDialog::Required(const engine::Ref<T>& reference, const char* field) {
    T* live = reference.Get();
    // insert reports true only for a name not yet in the set, so a missing field is logged once
    // even though callers come back on each hit or dialog change. A live reference stops at the
    // first test and is never recorded.
    if (live == nullptr && unsetLogged_.insert(field).second) {
        engine::log::Error("[GameplayDialog] " + Name() + " has no " + field +
                           " set; its part of the HUD does nothing");
    }
    return live;
}

void GameplayDialog::OnSceneReady() {
    HandlePlayModesButtonsVisibility();
    // The first fill comes without a punch, but after the usual levelChangedDelay.
    SetWeaponInfo(false, false);
    if (ResourcesHeader* header = Required(resourcesHeader, "resourcesHeader")) {
        header->Init();
    }
    // The player may not exist yet; a null is ignored here and Process keeps trying.
    BindPlayerHealth(ScenePlayerHealth::Get());
    CheckBannerState();
}

// This getter and those after it return null for an unset field and, unlike Required, do not log
// it. Callers have to check the result.
ResourcesHeader* GameplayDialog::GetResourcesHeader() const {
    return resourcesHeader.Get();
}

ITravelButtonFlight* GameplayDialog::GetExpandableTravelButton() const {
    return expandableTravelButton.Get();
}

ExpandableOfferWidget* GameplayDialog::GetExpandableOfferWidget() const {
    return expandableOfferWidget.Get();
}

Button* GameplayDialog::GetInventoryButton() const {
    return inventoryButton.Get();
}

Button* GameplayDialog::GetShopButton() const {
    return shopButton.Get();
}

Button* GameplayDialog::GetChallengeButton() const {
    return challengeButton.Get();
}

Button* GameplayDialog::GetBattlepassButton() const {
    return battlepassButton.Get();
}

engine::GameObject* GameplayDialog::GetExpeditionButton() const {
    return expeditionMapButton.Get();
}

engine::Component* GameplayDialog::GetUltimateWeaponButton() const {
    return ultimateWeaponButton.Get();
}

engine::Image* GameplayDialog::GetInventoryBackpackImage() const {
    return inventoryBackpackImage.Get();
}

engine::Text* GameplayDialog::GetSpeedDebugText() const {
    return speedDebugText.Get();
}

engine::Component* GameplayDialog::GetPowerupManager() const {
    return powerupManager.Get();
}

void GameplayDialog::OnEnable() {
    Dialog::OnEnable();
    // Each source is checked on its own, since the dialog can be enabled before its services are
    // there. Assigning a new subscription replaces the one held before, so enabling again does not
    // double the handlers.
    if (IUIManager* ui = GetUIManager()) {
        dialogOpened_ = engine::ScopedSubscription(
            ui->OnDialogOpened(), [this](Dialog& dialog) { HandleOpenDialog(dialog); });
        dialogClosed_ = engine::ScopedSubscription(
            ui->OnDialogClosed(), [this](Dialog& dialog) { HandleCloseDialog(dialog); });
    }
    if (cinematics_ != nullptr) {
        introStart_ =
            engine::ScopedSubscription(cinematics_->OnIntroCinematicStart(), [this] { Hide(); });
        introEnd_ =
            engine::ScopedSubscription(cinematics_->OnIntroCinematicEnd(), [this] { Show(); });
    }
    if (bannerState_ != nullptr) {
        noAdsPurchased_ = engine::ScopedSubscription(bannerState_->OnNoAdsPurchased(),
                                                     [this] { CheckBannerState(); });
    }
    // The travel button takes the stand-alone map button's place once it flies in.
    if (ITravelButtonFlight* travel = expandableTravelButton.Get()) {
        travelIconFlight_ = engine::ScopedSubscription(
            travel->OnIconFlightStarted(), [this] { SetShown(expeditionMapButton, false); });
    }
    // A purchase made while the dialog was disabled raised no call here, so the banner state is
    // read afresh.
    CheckBannerState();
}

void GameplayDialog::OnDisable() {
    // The damage subscription is not among these: it follows the bound player, not the enabled
    // state of the dialog.
    travelIconFlight_.Reset();
    dialogOpened_.Reset();
    dialogClosed_.Reset();
    introStart_.Reset();
    introEnd_.Reset();
    noAdsPurchased_.Reset();
    Dialog::OnDisable();
}

void GameplayDialog::HandleOpenDialog(Dialog& dialog) {
    IUIManager* ui = GetUIManager();
    // A dialog that does not fill the screen leaves the HUD visible, and the HUD's own opening
    // never hides it.
    if (&dialog != this && ui != nullptr && ui->AnyFullScreenDialogOpen()) {
        Hide();
    }
}

void GameplayDialog::HandleCloseDialog(Dialog& dialog) {
    IUIManager* ui = GetUIManager();
    const bool fullScreenOpen = ui != nullptr && ui->AnyFullScreenDialogOpen();
    // When one full-screen dialog closes above another, the HUD stays hidden. It returns when it
    // is itself the dialog that closed or when no full-screen dialog is left. A small dialog
    // closing above a full-screen one matches neither branch and changes nothing.
    if (&dialog != this && dialog.IsFullScreen() && fullScreenOpen) {
        Hide();
    } else if (&dialog == this || !fullScreenOpen) {
        Show();
    }
}

void GameplayDialog::Hide() {
    if (engine::CanvasGroup* group = Required(canvasGroup, "canvasGroup")) {
        // Only the alpha changes. The object stays active, so its event subscriptions live on and
        // can bring it back through Show.
        group->SetAlpha(0.0f);
    }
}

void GameplayDialog::Show() {
    if (engine::CanvasGroup* group = Required(canvasGroup, "canvasGroup")) {
        group->SetAlpha(1.0f);
    }
    if (ResourcesHeader* header = resourcesHeader.Get()) {
        // The counters are brought up to date each time the HUD comes back into view.
        header->RefreshCurrencies();
    }
}

void GameplayDialog::HandlePlayModesButtonsVisibility() {
    // Without a map type provider the scene counts as no hub, and both travel entries stay hidden.
    const bool hub =
        mapTypeProvider_ != nullptr && MapTypeExtensions::IsHub(mapTypeProvider_->MapType());
    SetShown(expeditionMapButton, hub);
    SetShown(expandableTravelButtonHolder, hub);
}

void GameplayDialog::FitToBanner(engine::RectTransform& rect, bool bannerEnabled, float safeZone) {
    if (bannerEnabled) {
        // For a rect stretched over its parent with a centred pivot, a safe zone of 100 takes 100
        // off the height and lifts the centre by 50. The top edge stays where it was and the
        // bottom edge rises by 100, clear of the banner.
        rect.SetSizeDelta({0.0f, -safeZone});
        rect.SetAnchoredPosition({0.0f, safeZone * 0.5f});
    } else {
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
    }
}

void GameplayDialog::CheckBannerState() {
    engine::Image* vignette = Required(damageFadeImage, "damageFadeImage");
    engine::RectTransform* rect =
        vignette != nullptr ? vignette->GetComponent<engine::RectTransform>() : nullptr;
    // Runs on scene ready, on enable and after a purchase. It sets absolute values, so repeated
    // calls do not add up.
    if (rect != nullptr && bannerState_ != nullptr) {
        FitToBanner(*rect, bannerState_->IsBannerEnabled(),
                    static_cast<float>(UIManager::BannerSafeZone));
    }
}

void GameplayDialog::SetWeaponInfo(bool punch, bool instant) {
    // The level is read when the delay ends, not when this is called, so several quick changes all
    // end up showing the latest level. An instant call takes the same path with a delay of zero.
    Async::Delay(instant ? 0.0f : levelChangedDelay, [this, punch, alive = Watch()] {
        if (!alive.Expired()) {
            ShowWeaponInfo(punch);
        }
    });
}

void GameplayDialog::ShowWeaponInfo(bool punch) {
    // localizationService_ is not tested here because the same Construct sets it together with
    // these two.
    if (harvestToolUpgrade_ == nullptr || configsService_ == nullptr) {
        return;
    }
    const int level = harvestToolUpgrade_->GetToolLevel();
    if (engine::Text* label = Required(weaponLevelText, "weaponLevelText")) {
        TextValues values;
        values[0] = std::to_string(level);
        label->SetText(localizationService_->GetLocalizedString("LEVEL_SHORT", values));
    }
    const auto tool = configsService_->HarvestingToolConfig();
    const WeaponUpgradeConfig* upgrade = tool != nullptr ? UpgradeConfig(*tool, level) : nullptr;
    // A level past the last upgrade entry keeps the sprite that is already shown; the text above
    // still changes.
    if (upgrade != nullptr) {
        ShowSprite(weaponImage.Get(), upgrade->weaponSprite);
    }
    engine::RectTransform* labelRect = weaponLevelTextRect.Get();
    if (punch && labelRect != nullptr) {
        // A punch swings around the scale it starts from. Without this reset, one that interrupts
        // another would start from a half-grown label and leave it at that size.
        labelRect->SetLocalScale(engine::Vector3::one);
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(labelRect));
        engine::DoPunchScale(*labelRect, {0.2f, 0.2f, 0.2f}, 0.25f, 10, 1.0f)
            .SetEase(engine::Ease::OutSine);
    }
}

void GameplayDialog::BindPlayerHealth(IActorHealth* health) {
    // A null keeps the present binding, and the same health again keeps its subscription. A
    // different one takes over, since assigning damageTaken_ drops the old subscription.
    if (health == nullptr || boundHealth_.Get() == health) {
        return;
    }
    boundHealth_ = health;
    damageTaken_ = engine::ScopedSubscription(health->OnDamageTaken(),
                                              [this](const DamageArgs&) { FlashPlayerDamage(); });
}

void GameplayDialog::FlashPlayerDamage() {
    engine::Image* vignette = Required(damageFadeImage, "damageFadeImage");
    if (vignette == nullptr) {
        return;
    }
    // A new hit starts the flash over. Without this, the late fade of an earlier hit would pull
    // the colour down while the new flash is still rising.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(vignette));
    // Starts at 2 and eases to 1 within the flash. On a sliced sprite a smaller multiplier draws a
    // wider border, so the vignette seems to close in from the edges.
    vignette->SetPixelsPerUnitMultiplier(2.0f);
    flashPlayerDamageTween_ =
        engine::TweenManager::Current()
            .To<float>(
                [vignette] { return vignette->PixelsPerUnitMultiplier(); },
                [vignette](const float& value) { vignette->SetPixelsPerUnitMultiplier(value); },
                1.0f, kFlashTime)
            .SetEase(engine::Ease::OutBack)
            .SetTarget(*vignette);
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    // Without a database or decoration record, the flash falls back to half-transparent red.
    const engine::Color damage = decoration != nullptr
                                     ? static_cast<engine::Color>(decoration->playerDamageColor)
                                     : engine::Color(1.0f, 0.0f, 0.0f, 0.5f);
    engine::DoColor(*vignette, damage, kFlashTime).SetEase(engine::Ease::InOutSine);
    // Both colour tweens are created now and drive the same image; the delay keeps the second idle
    // until the first is done. The damage colour is reached at 0.15 seconds and is gone at 1.15.
    engine::DoColor(*vignette, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), kFadeTime)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(kFlashTime);
}

engine::Vector2 GameplayDialog::CanvasPosition(const engine::Vector3& worldPosition) const {
    IUIManager* ui = GetUIManager();
    engine::Canvas* canvas = ui != nullptr ? ui->Canvas() : nullptr;
    auto* canvasRect = canvas != nullptr ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    // Without a canvas or game camera the callers get a default position, so the icon still flies
    // and its completion callback still comes.
    if (canvasRect == nullptr || camera == nullptr) {
        return {};
    }
    return Helper::ConvertWorldPositionToCanvasPosition(camera->Camera(), worldPosition,
                                                        *canvasRect);
}

void GameplayDialog::PunchArrived(engine::Transform& target, float delay) {
    engine::Sequence punch = engine::TweenManager::Current().CreateSequence();
    // The target grows to 1.2 and settles at exactly 1.0, whatever its scale was before. With a
    // delay of 0.2 seconds the whole punch ends after 0.45. The link ends the sequence if the
    // target is destroyed first.
    punch.AppendInterval(delay)
        .Append(engine::DoScale(target, 1.2f, 0.15f))
        .Append(engine::DoScale(target, 1.0f, 0.1f))
        .SetLink(target.Watch());
}

ResourceCurrency* GameplayDialog::MoveCurrencyWorldToUIPos(const engine::Vector3& worldPos,
                                                           const std::string& key,
                                                           float targetScale,
                                                           std::function<void()> onCompleted,
                                                           float duration) {
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const ResourceBaseConfig* config =
        database != nullptr ? database->FindResourceConfig(key) : nullptr;
    ResourcesHeader* header = Required(resourcesHeader, "resourcesHeader");
    GameObjectPool* pool = Required(currencyPool, "currencyPool");
    ResourceCurrency* icon = pool != nullptr ? pool->Take<ResourceCurrency>() : nullptr;
    // The icon is taken from the pool before this test, so a missing configuration or header can
    // leave one in hand; it is switched off below. On this path onCompleted runs before the method
    // returns, and the caller gets null.
    if (config == nullptr || header == nullptr || icon == nullptr) {
        // A credit waiting on the flight is never lost.
        engine::log::Error("[GameplayDialog] cannot fly \"" + key +
                           "\": no configuration, header or icon");
        if (icon != nullptr) {
            icon->gameObject()->SetActive(false);
        }
        if (onCompleted) {
            onCompleted();
        }
        return nullptr;
    }
    engine::Transform* target = nullptr;
    // Materials are tested first and go to the backpack even if the header has a counter for their
    // key. The two currencies use their own widgets, and any other key uses its counter. A
    // currency without its widget falls through to the counter search as well.
    if (dynamic_cast<const MaterialResourceConfig*>(config) != nullptr) {
        Button* backpack = inventoryButton.Get();
        target = backpack != nullptr ? backpack->transform() : nullptr;
    } else if (key == Constants::SOFT_CURRENCY_KEY && header->SoftCurrencyWidget() != nullptr) {
        target = header->SoftCurrencyWidget()->transform();
    } else if (key == Constants::HARD_CURRENCY_KEY && header->HardCurrencyWidget() != nullptr) {
        target = header->HardCurrencyWidget()->transform();
    } else if (CollectedResourceInfoWidget* counter = header->FindWidget(key)) {
        target = counter->transform();
    }
    // A hidden target has no useful place on screen, so the icon heads for the header's default
    // spot instead. The target itself is still the one that gets the punch on arrival.
    const bool visible = target != nullptr && target->gameObject()->ActiveInHierarchy();
    engine::Transform* destination =
        visible ? target : static_cast<engine::Transform*>(header->DefaultResourceTransform());
    if (auto* rect = icon->RectTransform()) {
        rect->SetAnchoredPosition(CanvasPosition(worldPos + engine::Vector3(0.0f, 0.15f, 0.0f)));
    }
    // Read after the icon has been placed, so without any destination it ends where it starts and
    // the callback still runs.
    const engine::Vector3 end =
        destination != nullptr ? destination->Position() : icon->transform()->Position();
    // A target hidden at the start gets its punch later by the time the header takes to bring a
    // resource in.
    const float punchDelay = visible ? 0.0f : header->PrependResourceDuration();
    engine::Ref<engine::Transform> punched = target;
    icon->Setup(
        config->sprite, duration, end.x, end.y, targetScale,
        [this, punched, punchDelay, onCompleted = std::move(onCompleted)] {
            // The target may have been destroyed during the flight; the punch is then skipped, but
            // onCompleted is not.
            if (engine::Transform* live = punched.Get()) {
                PunchArrived(*live, punchDelay);
            }
            if (onCompleted) {
                onCompleted();
            }
        },
        config->countSoundSE);
    return icon;
}

void GameplayDialog::MoveSpriteToInventory(const engine::Vector3& worldPos,
                                           const SpriteAddress& sprite, float durationOverride,
                                           std::function<void()> onDone) {
    if (IInventoryButton* backpack = Backpack(inventoryButton)) {
        backpack->ToggleBackpackState(true);
    }
    GameObjectPool* pool = Required(currencyPool, "currencyPool");
    ResourceCurrency* icon = pool != nullptr ? pool->Take<ResourceCurrency>() : nullptr;
    if (icon == nullptr) {
        // The item is already in the inventory; only its flight is lost.
        if (onDone) {
            onDone();
        }
        return;
    }
    if (auto* rect = icon->RectTransform()) {
        rect->SetAnchoredPosition(CanvasPosition(worldPos));
    }
    ResourcesHeader* header = resourcesHeader.Get();
    // The backpack is the usual goal, with the header's default spot behind it. If both are
    // missing, the icon ends at its own starting position.
    engine::Transform* destination =
        inventoryButton.Get() != nullptr
            ? inventoryButton->transform()
            : (header != nullptr ? header->DefaultResourceTransform() : nullptr);
    const engine::Vector3 end =
        destination != nullptr ? destination->Position() : icon->transform()->Position();
    // Any negative override selects the default duration, while zero is taken as given.
    const float duration =
        durationOverride >= 0.0f ? durationOverride : MoveSpriteToInventoryDuration;
    icon->SetupForInventory(sprite, duration, end.x, end.y,
                            [this, alive = Watch(), onDone = std::move(onDone)] {
                                // Only the backpack animation needs the dialog alive. onDone lies
                                // outside the check and runs even if the dialog was destroyed
                                // during the flight.
                                if (!alive.Expired()) {
                                    if (IInventoryButton* backpack = Backpack(inventoryButton)) {
                                        backpack->ReceiveEquipmentAnimation();
                                    }
                                }
                                if (onDone) {
                                    onDone();
                                }
                            });
}

// Prefers the image in the resource's own counter and falls back to the header's default spot.
// Null comes back when there is no header, so callers must check it.
engine::Transform* GameplayDialog::HeaderFlightStart(const std::string& key) const {
    ResourcesHeader* header = resourcesHeader.Get();
    if (header == nullptr) {
        return nullptr;
    }
    CollectedResourceInfoWidget* counter = header->FindWidget(key);
    engine::Image* image = counter != nullptr ? counter->ResourceImage() : nullptr;
    if (image != nullptr) {
        return image->transform();
    }
    return header->DefaultResourceTransform();
}

engine::Routine GameplayDialog::MoveCurrencyUIToWorldPos(std::vector<UpgradeResources> resources,
                                                         engine::Transform& target,
                                                         std::function<void()> onCompleted,
                                                         std::optional<engine::Vector3> offset) {
    // The coroutine runs over several frames, so the target reference becomes a checked Ref and
    // the watch is taken now, while the dialog is surely alive. The list and callback are moved
    // in, so the caller's own may go away.
    return FlyFromHeader(std::move(resources), &target, std::move(onCompleted),
                         offset.value_or(engine::Vector3::zero), Watch());
}

engine::Routine GameplayDialog::FlyFromHeader(std::vector<UpgradeResources> resources,
                                              engine::Ref<engine::Transform> target,
                                              std::function<void()> onCompleted,
                                              engine::Vector3 offset, engine::LifetimeWatch alive) {
    for (const UpgradeResources& entry : resources) {
        // Tested again after each pause. Once the dialog is gone, the remaining entries and
        // onCompleted are dropped, and no member is touched.
        if (alive.Expired()) {
            co_return;
        }
        engine::Transform* live = target.Get();
        const ResourceBaseConfig* config = ConfigOf(entry);
        // An unresolved entry or a destroyed target sends no icons but still takes its frame, and
        // onCompleted still runs at the end.
        if (config != nullptr && live != nullptr) {
            // An amount of 3 sends 3 icons and 25 sends 8; zero or a negative amount still sends
            // one. The icons only picture the amount.
            const int icons = std::clamp(entry.amount, 1, kMaxWorldIcons);
            for (int i = 0; i < icons; ++i) {
                PopOutFromHeader(*config, live->Position() + offset);
            }
        }
        // Spreads the entries over frames: three entries leave in three successive frames and
        // onCompleted follows in the fourth. It therefore marks the end of the launches, not the
        // arrival of the icons.
        co_yield engine::NextFrame();
    }
    if (onCompleted) {
        onCompleted();
    }
}

void GameplayDialog::PopOutFromHeader(const ResourceBaseConfig& config,
                                      const engine::Vector3& destination) {
    ResourceCurrency* icon =
        floatingInfoPool_ != nullptr ? floatingInfoPool_->Take<ResourceCurrency>() : nullptr;
    engine::Transform* start = HeaderFlightStart(config.key);
    IUIManager* ui = GetUIManager();
    engine::Camera* uiCamera = ui != nullptr ? ui->UICamera() : nullptr;
    ICameraBehaviour* game = ICameraBehaviour::Instance();
    engine::Camera* gameCamera = game != nullptr ? game->Camera() : nullptr;
    // The UI camera is not required here, as the overlay case below does without it. A taken icon
    // that cannot fly is switched off so that it does not stay in the scene.
    if (icon == nullptr || start == nullptr || gameCamera == nullptr) {
        if (icon != nullptr) {
            icon->gameObject()->SetActive(false);
        }
        return;
    }
    // The counter's spot on screen, pushed into the world in front of the game camera. An
    // overlay canvas has no camera: its world positions are screen pixels.
    const engine::Vector3 onUi = start->Position();
    // On a 1920 by 1080 screen, a counter at pixel (960, 270) gives the viewport point (0.5,
    // 0.25). The lower limit of 1 keeps a screen size of zero from dividing by zero.
    const engine::Vector3 viewport =
        uiCamera != nullptr
            ? uiCamera->WorldToViewportPoint(onUi)
            : engine::Vector3(onUi.x / static_cast<float>(std::max(engine::Screen::Width(), 1)),
                              onUi.y / static_cast<float>(std::max(engine::Screen::Height(), 1)),
                              0.0f);
    // The point lies 20 units along the ray through that viewport point, so the icon seems to
    // leave the counter although it moves in world space.
    icon->transform()->SetPosition(
        gameCamera->ViewportPointToRay(viewport).GetPoint(kWorldIconDistance));
    icon->Setup(config.sprite, destination, config.countSoundSE);
}

void GameplayDialog::MoveResourceToUpgradables(
    const std::vector<UpgradeResources>& upgradeResources, engine::Transform& target,
    std::function<void()> onCompleted, std::optional<engine::Vector3> offset) {
    ResourcesHeader* header = Required(resourcesHeader, "resourcesHeader");
    const engine::Vector3 shift = offset.value_or(engine::Vector3::zero);
    // onCompleted belongs to each entry, not to the list: three entries can call it three times,
    // and an empty list never calls it.
    for (const UpgradeResources& entry : upgradeResources) {
        const ResourceBaseConfig* config = ConfigOf(entry);
        if (config == nullptr) {
            if (onCompleted) {
                onCompleted();  // nothing flies, so nothing waits on it
            }
            continue;
        }
        // The start is taken before a new counter appears, so a fresh one is not used.
        engine::Ref<engine::Transform> start = HeaderFlightStart(config->key);
        if (header != nullptr) {
            header->ShowResource(config->key);
        }
        // Held as a Ref because the target may be destroyed during the delay, which a plain
        // reference could not tell.
        engine::Ref<engine::Transform> destination = &target;
        // The entry's amount is copied because the caller's list may be gone when this runs. The
        // configuration is held as a plain pointer and so has to outlive the delay. If the dialog
        // or the target has vanished by then, the entry ends without a flight or callback.
        Async::Delay(kUpgradableFlightDelay, [this, alive = Watch(), config, amount = entry.amount,
                                              start, destination, shift, onCompleted] {
            engine::Transform* end = destination.Get();
            if (alive.Expired() || end == nullptr) {
                return;
            }
            // The target's position is read only now, so a target that moved during the delay is
            // still hit.
            FlyToUpgradable(*config, amount, start.Get(), end->Position() + shift, onCompleted);
        });
    }
}

// Packs one entry into a flight and hands it to the sprite flight service, which Construct must
// have supplied. The callback travels along as the flight's onEnd.
void GameplayDialog::FlyToUpgradable(const ResourceBaseConfig& config, int amount,
                                     engine::Transform* start, const engine::Vector3& destination,
                                     std::function<void()> onCompleted) {
    SpriteFlightData::Shape shape;
    shape.sprite = config.sprite;
    shape.flightType = FlightType::FromUI;
    shape.onEnd = std::move(onCompleted);
    shape.spawnSound = config.spawnSpriteSound;
    // If the starting counter vanished during the delay, the sprites appear at the destination,
    // and the flight and its onEnd still go ahead.
    shape.spawnPosition = start != nullptr ? start->Position() : destination;
    shape.targetPosition = destination;
    shape.countSound = config.countSoundSE;
    SpriteFlightData flight =
        SpriteFlightData::WithSolidAmount(std::move(shape), amount, kMaxFlightParticles);
    spriteFlight_->Show(std::move(flight));
    if (!config.spawnSpriteSound.empty()) {
        if (ISounds* sounds = GetSounds()) {
            sounds->Play2D(config.spawnSpriteSound);
        }
    }
}

void GameplayDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    // The player may come into the scene after the HUD.
    if (!boundHealth_) {
        BindPlayerHealth(ScenePlayerHealth::Get());
    }
    ProcessSpeedDebug();
}

void GameplayDialog::ProcessSpeedDebug() {
    engine::Text* text = speedDebugText.Get();
    // The text is built only while the label is visible, which spares the string work on each call
    // when the debug view is off.
    if (text == nullptr || !text->gameObject()->ActiveInHierarchy()) {
        return;
    }
    if (IPlayerSpeeds* player = ScenePlayerSpeeds::Get()) {
        text->SetText(SpeedDebugLines(player->Speeds()));
    }
}

std::string GameplayDialog::SpeedDebugLines(const PlayerSpeeds& speeds) {
    // Increases and offsets are fractions around 0, while the equipment multipliers lie around 1,
    // hence the different sums. A movementSpeedIncrease of 0.25 prints 125%, an
    // equipmentMovementMultiplier of 1.5 prints 50%, and a movementSpeedOffset of 0.5 prints 50%.
    return "Movement speed " + FloatText(speeds.moveSpeed) + " (" +
           FloatText((speeds.movementSpeedIncrease + 1.0F) * 100.0F) + "%)\n" + "Equipment " +
           FloatText((speeds.equipmentMovementMultiplier - 1.0F) * 100.0F) + "%\n" + "Adrenaline " +
           FloatText(speeds.movementSpeedOffset * 100.0F) + "%\n\n" + "Harvest speed " +
           FloatText(speeds.harvestSpeed) + " (" +
           FloatText((speeds.harvestSpeedIncrease + 1.0F) * 100.0F) + "%)\n" + "Equipment " +
           FloatText((speeds.equipmentHarvestToolSpeedMultiplier - 1.0F) * 100.0F) + "%\n" +
           "Adrenaline " + FloatText(speeds.harvestingSpeedOverride * 100.0F) + "%";
}

void GameplayDialog::OnDestruct() {
    // This tween's getter and setter hold a bare pointer to the vignette, so it must not run on
    // once the dialog is being torn down.
    flashPlayerDamageTween_.Kill();
    Dialog::OnDestruct();
}

}  // namespace game
