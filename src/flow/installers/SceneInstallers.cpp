/*
 * Fills a scene's dependency container in layers: the UI manager with the services around it, then
 * gameplay services, then pools and factories, with notifications as a step of their own. Objects
 * placed in the scene arrive as raw pointers through the constructors and are bound as existing
 * instances; the rest is bound by type or through the static functions of the project installers.
 * A null UI manager or gameplay fade throws DiError, a null pool is logged and skipped, and a null
 * scene root is passed over silently. The boot installer stands apart, as it binds nothing and
 * asks for the next scene during its own injection.
 */
#include "flow/installers/SceneInstallers.h"

#include <memory>

#include "assets/AssetsProjectInstaller.h"
#include "assets/InstantiatorSetter.h"
#include "assets/pools/GameObjectPool.h"
#include "audiofx/AudioFxProjectInstaller.h"
#include "audiofx/vfx/SceneSpriteFlight.h"
#include "config/IConfigsService.h"
#include "economy/EconomyProjectInstaller.h"
#include "economy/ui/NotEnoughMaterialsDialog.h"
#include "economy/ui/OfferItemsPools.h"
#include "economy/ui/ResourceInfoDialog.h"
#include "economy/ui/RewardDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "expeditions/ExpeditionsProjectInstaller.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/ui/ExpeditionPauseDialog.h"
#include "flow/factories/FloatingWidgetFactory.h"
#include "flow/factories/UiFactory.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/objectives/IDefendZonePanel.h"
#include "foundation/contracts/ui/RateUpDialogKind.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/curtains/GameplayFade.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Constants.h"
#include "hub/HubProjectInstaller.h"
#include "hub/radio/RadioStationDialog.h"
#include "hub/tool/ToolInfoDialog.h"
#include "items/enhancer/EnhancerGetMoreScreens.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/InventoryScreenDialogs.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "nests/NestsProjectInstaller.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsPauseDialog.h"
#include "objectives/ObjectivesProjectInstaller.h"
#include "objectives/tutorial/DefendZoneDialog.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "platform/notifications/NotificationService.h"
#include "platform/ui/RateUpDialog.h"
#include "player/PlayerProjectInstaller.h"
#include "shop/ShopProjectInstaller.h"
#include "shop/crates/ShopCrateFactory.h"
#include "shop/ui/ShopDialog.h"
#include "ui/ScreenshotService.h"
#include "ui/controls/CellViewPool.h"
#include "ui/core/UiInfoService.h"
#include "ui/dialogs/NoConnectionDialogKind.h"
#include "ui/hud/CounterTapDialogs.h"
#include "ui/hud/ItemAnimation.h"
#include "ui/hud/PauseDialogKinds.h"
#include "ui/hud/RewardDialogKind.h"
#include "ui/manager/DialogsParent.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/ItemWidgetUiPool.h"
#include "world/WorldProjectInstaller.h"

namespace game {

// Hands over Construct as a member pointer, so the scene loader arrives as an argument and the
// class needs no field to hold it.
void BootSceneMonoInstaller::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BootSceneMonoInstaller::Construct);
}

// The load is requested from within injection, not from a later initialize step, which is why this
// installer can leave its bindings empty.
void BootSceneMonoInstaller::Construct(engine::SceneLoader& sceneLoader) {
    sceneLoader.LoadSceneAsync(std::string(Constants::INTRO_SCENE_NAME),
                               engine::SceneLoadMode::Single, true);
}

void ServicesInstaller::InstallBindings() {
    // Checked before the first binding, so a refused scene leaves nothing half bound by this
    // installer, and the dereferences of uiManager_ below can rely on it.
    if (uiManager_ == nullptr) {
        throw engine::DiError("ServicesInstaller: the scene names no UIManager");
    }
    auto& c = Container();
    c.BindInterfacesTo<ScreenshotService>();
    c.BindInterfacesTo<UIManager>().FromInstance(*uiManager_);
    c.BindInterfacesTo<UiInfoService>();
    // The currency flight is given the UI manager's own transform, so this line depends on the
    // null check above as much as the FromInstance binding does.
    AudioFxProjectInstaller::BindCurrencyFlight(c, *uiManager_->transform());
    c.BindInterfacesTo<SceneSpriteFlight>();
    // A kind object carries the type id of a dialog class. Code that resolves RewardDialogKind
    // learns which dialog is meant without including RewardDialog's header; that dependency stays
    // here. The bindings of this form below work the same way.
    c.Bind<RewardDialogKind>().FromInstance(
        std::make_shared<RewardDialogKind>(RewardDialogKind{DialogTypeId::Of<RewardDialog>()}));
    c.BindInterfacesTo<ItemAnimation>();
    c.BindInterfacesTo<UiFactory>();
    c.BindInterfacesTo<FloatingWidgetFactory>();
    c.Bind<NoConnectionDialogKind>().FromInstance(std::make_shared<NoConnectionDialogKind>(
        NoConnectionDialogKind{DialogTypeId::Of<NoConnectionFlyingDialog>()}));
    // The ids go to the struct's fields by position: the expedition pause dialog first, the zombie
    // nests one second. Nothing in the line names the fields, so a change to their order in
    // PauseDialogKinds has to be matched here.
    c.Bind<PauseDialogKinds>().FromInstance(std::make_shared<PauseDialogKinds>(PauseDialogKinds{
        DialogTypeId::Of<ExpeditionPauseDialog>(), DialogTypeId::Of<ZombieNestsPauseDialog>()}));
    c.Bind<CounterTapDialogs>().FromInstance(std::make_shared<CounterTapDialogs>(
        CounterTapDialogs{DialogTypeId::Of<ShopDialog>(), DialogTypeId::Of<InventoryDialog>(),
                          DialogTypeId::Of<BattlepassDialog>()}));
    c.Bind<InventoryScreenDialogs>().FromInstance(
        std::make_shared<InventoryScreenDialogs>(InventoryScreenDialogs{
            DialogTypeId::Of<ResourceInfoDialog>(), DialogTypeId::Of<ToolInfoDialog>(),
            DialogTypeId::Of<NotEnoughMaterialsDialog>()}));
    // Bindings are told apart by the struct type, so ShopDialog's id can stand both here and in
    // CounterTapDialogs without the two clashing. The four ids are again matched by position.
    c.Bind<EnhancerGetMoreScreens>().FromInstance(
        std::make_shared<EnhancerGetMoreScreens>(EnhancerGetMoreScreens{
            DialogTypeId::Of<ShopDialog>(), DialogTypeId::Of<DailyChallengeDialog>(),
            DialogTypeId::Of<ExpeditionMapDialog>(), DialogTypeId::Of<RadioStationDialog>()}));
    c.Bind<DefendZonePanelKind>().FromInstance(std::make_shared<DefendZonePanelKind>(
        DefendZonePanelKind{DialogTypeId::Of<DefendZoneDialog>()}));
    c.Bind<MutagenFlightDialog>().FromInstance(std::make_shared<MutagenFlightDialog>(
        MutagenFlightDialog{DialogTypeId::Of<ZombieNestsObjectiveDialog>()}));
    c.Bind<RateUpDialogKind>().FromInstance(
        std::make_shared<RateUpDialogKind>(RateUpDialogKind{DialogTypeId::Of<RateUpDialog>()}));
}

void GameplayServicesInstaller::InstallBindings() {
    auto& c = Container();
    PlayerProjectInstaller::BindPlayerFactory(c);
    // With no Scene component the type simply stays unbound, and the remaining gameplay services
    // are still installed.
    if (scene_ != nullptr) {
        c.Bind<Scene>().FromInstance(*scene_);
    }
    WorldProjectInstaller::BindWorldObjects(c);
    PlayerProjectInstaller::BindPlayerTeleport(c);
    ShopProjectInstaller::BindPaidSkipDialogs(c);
    EconomyProjectInstaller::BindConverters(c);
    EconomyProjectInstaller::BindResourceSupply(c);
    AudioFxProjectInstaller::BindTapAnimationService(c);
    // Unlike the check in ServicesInstaller, this one comes midway: when it throws, the bindings
    // above it are already in the container.
    if (gameplayFade_ == nullptr) {
        throw engine::DiError("GameplayServicesInstaller: the scene names no GameplayFade");
    }
    // Its tick and IGameplayFade only: ILoadingCurtain stays the project's curtain.
    c.BindInterfacesTo<GameplayFade>().FromInstance(*gameplayFade_);
    HubProjectInstaller::BindSceneTimers(c);
    HubProjectInstaller::BindNpcEncounterRegistry(c);
    ExpeditionsProjectInstaller::BindSceneRegistries(c);
    EconomyProjectInstaller::BindResourceCollecting(c);
    WorldProjectInstaller::BindWaypointArrow(c);
    PlayerProjectInstaller::BindResourceStats(c);
}

namespace {

// The pool type is deduced from the pointer, so the name has to be passed separately for the log.
// A null vfxPool_, for example, logs "GameplayCreationalInstaller: the scene names no VfxPool" and
// returns, and the caller goes on with its next binding.
template <typename TPool>
void BindScenePool(engine::DiContainer& container, TPool* pool, const char* name) {
    if (pool == nullptr) {
        engine::log::Error(std::string("GameplayCreationalInstaller: the scene names no ") + name);
        return;
    }
    // Bound under the concrete pool type, not its interfaces, so users must ask for the pool class
    // itself.
    container.Bind<TPool>().FromInstance(*pool);
}

}  // namespace

void GameplayCreationalInstaller::InstallBindings() {
    auto& c = Container();
    AudioFxProjectInstaller::BindDeathSplashVfxPool(c);
    BindScenePool(c, floatingInfoPool_, "FloatingInfoPool");
    BindScenePool(c, vfxPool_, "VfxPool");
    AudioFxProjectInstaller::BindLootDropVfx(c);
    AudioFxProjectInstaller::BindResourceVfx(c);
    AudioFxProjectInstaller::BindVfxFactory(c);
    WorldProjectInstaller::BindFlyingBirdFactory(c);
    c.BindInterfacesTo<TraderOfferItemsPool>();
    c.BindInterfacesTo<TrainOfferItemsPool>();
    WorldProjectInstaller::BindFlyingBirdPool(c);
    AudioFxProjectInstaller::BindDamageEffectAreaPool(c);
    HubProjectInstaller::BindGarageObjectiveWidgetPool(c);
    ExpeditionsProjectInstaller::BindMapNodePools(c);
    c.BindInterfacesTo<LockableController>();
    // NonLazy has the crate factory made even when nothing asks for it; it is the one binding
    // written out in this method that is marked so.
    c.BindInterfacesTo<ShopCrateFactory>().NonLazy();
    c.BindInterfacesTo<ItemWidgetUiPool>();
    AssetsProjectInstaller::BindUiPool(c);
    EconomyProjectInstaller::BindConvertersFactory(c);
    c.BindInterfacesTo<IndicatorsService>();
    ObjectivesProjectInstaller::BindPopupFactory(c);
    WorldProjectInstaller::BindEnvironmentFactory(c);
    c.BindInterfacesTo<CellViewPool>();
}

// Installers run as temporaries, so the container keeps a copy of its own.
void NotificationInstaller::InstallBindings() {
    // The copy is built over the same container, which is all that Initialize needs. It is bound
    // as IInitializable, so the initialize step reaches the copy and not the temporary that ran
    // this method.
    Container().Bind<engine::IInitializable>().To<NotificationInstaller>().FromInstance(
        std::make_shared<NotificationInstaller>(Container()));
}

// Runs on the copy bound above, after installation, so World must be resolvable from the container
// by then. The service gets a new game object of its own instead of being placed in the scene
// file, and it is made through this container's instantiator.
void NotificationInstaller::Initialize() {
    Container().Instantiator().InstantiateComponentOnNewGameObject<NotificationService>(
        Container().Resolve<engine::World>());
}

}  // namespace game
