#include "ui/hud/GameplayDialog.h"

#include <algorithm>
#include <string>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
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
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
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
#include "ui/hud/ResourceCurrency.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/hud/ResourcesHeader.h"
#include "ui/manager/UIManager.h"

namespace game {
namespace {

constexpr float kFlashTime = 0.15f;
constexpr float kFadeTime = 1.0f;

// Levels below 2 read the first upgrade entry; none past the end.
const WeaponUpgradeConfig* UpgradeConfig(const WeaponConfig& tool, int level) {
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
    s.Field("weaponInfoButton", &GameplayDialog::weaponInfoButton);
    s.Field("inventoryButton", &GameplayDialog::inventoryButton);
    s.Field("shopButton", &GameplayDialog::shopButton);
    s.Field("speedDebugText", &GameplayDialog::speedDebugText);
}

void GameplayDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GameplayDialog::Construct);
}

void GameplayDialog::Construct(ICinematicEvents& cinematics,
                               IHarvestToolUpgrade& harvestToolUpgrade,
                               IConfigsService& configsService, ISceneService& sceneService,
                               ILocalizationService& localizationService,
                               MapTypeProvider& mapTypeProvider, IBannerState& bannerState) {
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
    Scene::Ready([this, alive = Watch()] {
        if (!alive.Expired()) {
            OnSceneReady();
        }
    });
}

template <typename T>
T* GameplayDialog::Required(const engine::Ref<T>& reference, const char* field) {
    T* live = reference.Get();
    if (live == nullptr && unsetLogged_.insert(field).second) {
        engine::log::Error("[GameplayDialog] " + Name() + " has no " + field +
                           " set; its part of the HUD does nothing");
    }
    return live;
}

void GameplayDialog::OnSceneReady() {
    HandlePlayModesButtonsVisibility();
    SetWeaponInfo(false, false);
    if (ResourcesHeader* header = Required(resourcesHeader, "resourcesHeader")) {
        header->Init();
    }
    BindPlayerHealth(ScenePlayerHealth::Get());
    CheckBannerState();
}

ResourcesHeader* GameplayDialog::GetResourcesHeader() const {
    return resourcesHeader.Get();
}

void GameplayDialog::OnEnable() {
    Dialog::OnEnable();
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
    CheckBannerState();
}

void GameplayDialog::OnDisable() {
    dialogOpened_.Reset();
    dialogClosed_.Reset();
    introStart_.Reset();
    introEnd_.Reset();
    noAdsPurchased_.Reset();
    Dialog::OnDisable();
}

void GameplayDialog::HandleOpenDialog(Dialog& dialog) {
    IUIManager* ui = GetUIManager();
    if (&dialog != this && ui != nullptr && ui->AnyFullScreenDialogOpen()) {
        Hide();
    }
}

void GameplayDialog::HandleCloseDialog(Dialog& dialog) {
    IUIManager* ui = GetUIManager();
    const bool fullScreenOpen = ui != nullptr && ui->AnyFullScreenDialogOpen();
    if (&dialog != this && dialog.IsFullScreen() && fullScreenOpen) {
        Hide();
    } else if (&dialog == this || !fullScreenOpen) {
        Show();
    }
}

void GameplayDialog::Hide() {
    if (engine::CanvasGroup* group = Required(canvasGroup, "canvasGroup")) {
        group->SetAlpha(0.0f);
    }
}

void GameplayDialog::Show() {
    if (engine::CanvasGroup* group = Required(canvasGroup, "canvasGroup")) {
        group->SetAlpha(1.0f);
    }
    if (ResourcesHeader* header = resourcesHeader.Get()) {
        header->RefreshCurrencies();
    }
}

void GameplayDialog::HandlePlayModesButtonsVisibility() {
    const bool hub =
        mapTypeProvider_ != nullptr && MapTypeExtensions::IsHub(mapTypeProvider_->MapType());
    SetShown(expeditionMapButton, hub);
    SetShown(expandableTravelButtonHolder, hub);
}

void GameplayDialog::FitToBanner(engine::RectTransform& rect, bool bannerEnabled, float safeZone) {
    if (bannerEnabled) {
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
    if (rect != nullptr && bannerState_ != nullptr) {
        FitToBanner(*rect, bannerState_->IsBannerEnabled(),
                    static_cast<float>(UIManager::BannerSafeZone));
    }
}

void GameplayDialog::SetWeaponInfo(bool punch, bool instant) {
    Async::Delay(instant ? 0.0f : levelChangedDelay, [this, punch, alive = Watch()] {
        if (!alive.Expired()) {
            ShowWeaponInfo(punch);
        }
    });
}

void GameplayDialog::ShowWeaponInfo(bool punch) {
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
    if (upgrade != nullptr) {
        ShowSprite(weaponImage.Get(), upgrade->weaponSprite);
    }
    engine::RectTransform* labelRect = weaponLevelTextRect.Get();
    if (punch && labelRect != nullptr) {
        labelRect->SetLocalScale(engine::Vector3::one);
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(labelRect));
        engine::DoPunchScale(*labelRect, {0.2f, 0.2f, 0.2f}, 0.25f, 10, 1.0f)
            .SetEase(engine::Ease::OutSine);
    }
}

void GameplayDialog::BindPlayerHealth(IActorHealth* health) {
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
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(vignette));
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
    const engine::Color damage = decoration != nullptr
                                     ? static_cast<engine::Color>(decoration->playerDamageColor)
                                     : engine::Color(1.0f, 0.0f, 0.0f, 0.5f);
    engine::DoColor(*vignette, damage, kFlashTime).SetEase(engine::Ease::InOutSine);
    engine::DoColor(*vignette, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), kFadeTime)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(kFlashTime);
}

engine::Vector2 GameplayDialog::CanvasPosition(const engine::Vector3& worldPosition) const {
    IUIManager* ui = GetUIManager();
    engine::Canvas* canvas = ui != nullptr ? ui->Canvas() : nullptr;
    auto* canvasRect = canvas != nullptr ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    if (canvasRect == nullptr || camera == nullptr) {
        return {};
    }
    return Helper::ConvertWorldPositionToCanvasPosition(camera->Camera(), worldPosition,
                                                        *canvasRect);
}

void GameplayDialog::PunchArrived(engine::Transform& target, float delay) {
    engine::Sequence punch = engine::TweenManager::Current().CreateSequence();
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
    const bool visible = target != nullptr && target->gameObject()->ActiveInHierarchy();
    engine::Transform* destination =
        visible ? target : static_cast<engine::Transform*>(header->DefaultResourceTransform());
    if (auto* rect = icon->RectTransform()) {
        rect->SetAnchoredPosition(CanvasPosition(worldPos + engine::Vector3(0.0f, 0.15f, 0.0f)));
    }
    const engine::Vector3 end =
        destination != nullptr ? destination->Position() : icon->transform()->Position();
    const float punchDelay = visible ? 0.0f : header->PrependResourceDuration();
    engine::Ref<engine::Transform> punched = target;
    icon->Setup(
        config->sprite, duration, end.x, end.y, targetScale,
        [this, punched, punchDelay, onCompleted = std::move(onCompleted)] {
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

void GameplayDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    // The player may come into the scene after the HUD.
    if (!boundHealth_) {
        BindPlayerHealth(ScenePlayerHealth::Get());
    }
}

void GameplayDialog::OnDestruct() {
    flashPlayerDamageTween_.Kill();
    Dialog::OnDestruct();
}

}  // namespace game
