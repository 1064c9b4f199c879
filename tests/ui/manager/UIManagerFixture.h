/*
 * Runs a real UIManager over a hand-built scene UI whose services are fakes or plain objects owned
 * by the fixture. The constructor fills the table and the factory; BuildUi lays out the objects,
 * binds the container, injects the tree and hands the manager to the provider. Further dialogs can
 * then come from two sources: FakeUiFactory makes those asked for by table address, a frame later,
 * and FakeDialogTemplates makes copies for places in the scene at once. Both record what they are
 * asked, and tests step the scene with Settle or Finish until a request ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "assets/factories/IUiFactory.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/camera/Camera.h"
#include "engine/di/DiContainer.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "support/NoAssets.h"
#include "support/TaskFailure.h"
#include "tests/ui/RecordingDialog.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Dialog.h"
#include "ui/core/UiInfoService.h"
#include "ui/manager/DialogsParent.h"
#include "ui/manager/UIManager.h"

namespace game::testing {

// Notes its initialisations and, into a shared list, its ticks.
class TickingDialog : public Dialog {
public:
    void OnInit() override { ++inits; }
    void Process(float) override {
        // No list means no record. Scene dialogs and the factory's get the fixture's list; a copy
        // made by FakeDialogTemplates has none until a test assigns it.
        if (ticks != nullptr) {
            ticks->push_back(Name());
        }
    }
    int inits = 0;
    std::vector<std::string>* ticks = nullptr;
};

// Distinct classes, since the manager keys dialogs by their exact class.
template <int N>
class Kind final : public TickingDialog {};
using Loose = Kind<99>;  // has no row in the table

// Makes dialogs of the classes it knows a frame after it is asked, or fails while told to.
// Everything else the factory offers is of no use to the UI manager.
class FakeUiFactory : public IUiFactory {
public:
    struct Call {
        std::string address;
        engine::Transform* parent;
    };

    // Lets the factory make T, keyed by its exact class; T has to derive from TickingDialog for
    // the pointer to convert. A class not announced here makes Build throw.
    template <typename T>
    void Knows() {
        makers_[typeid(T)] = [](engine::GameObject& object) -> TickingDialog* {
            return object.AddComponent<T>();
        };
    }

    // Records the request, waits a frame, then fails or builds. The address is taken by value
    // because the coroutine goes on using it after its caller has moved on.
    engine::Task<Dialog*> CreateDialog(DialogTypeId type, std::string address, Parent parent,
                                       engine::CancellationToken token) override {
        // Noted before the wait, so a request that is cancelled or fails still counts: a cancelled
        // one and its retry make two calls.
        calls.push_back({address, parent});
        // The parent can be destroyed during the wait, which a raw pointer would not show; the Ref
        // is tested afterwards.
        const engine::Ref<engine::Transform> kept(parent);
        co_await engine::NextFrame(token);
        // Used up one per request that gets this far: with failures at 1 the first creation throws
        // and the next one builds.
        if (failures > 0) {
            --failures;
            throw engine::AssetLoadError("No template at \"" + address + "\"");
        }
        // A lost parent is reported as a cancellation, not as a failed load, and Build is kept
        // from getting a dead reference.
        if (!kept) {
            throw engine::OperationCanceledError("the parent is gone");
        }
        co_return Build(type.type, address, *kept);
    }

    std::vector<Call> calls;
    int failures = 0;
    std::vector<std::string>* ticks = nullptr;
    // Build uses world and instantiator without a null check, so they must be set before the first
    // request resumes; the fixture's constructor does so. The ticks list may stay null.
    engine::World* world = nullptr;
    engine::IInstantiator* instantiator = nullptr;

    // clang-format off
    engine::Task<MapResourceConverter*> CreateMapResourceConverter(Parent, engine::Vector3) override { return Unused<MapResourceConverter>(); }
    engine::Task<MapResourceInfoWidget*> CreateMapResourceInfoWidget(Parent, engine::Vector3) override { return Unused<MapResourceInfoWidget>(); }
    engine::Task<MapPlayerIcon*> CreateMapPlayerIcon(Parent, engine::Vector3) override { return Unused<MapPlayerIcon>(); }
    engine::Task<MapInterestPointGates*> CreateMapInterestPointGates(Parent, engine::Vector3) override { return Unused<MapInterestPointGates>(); }
    engine::Task<MapInterestPointCamp*> CreateMapInterestPointCamp(Parent, engine::Vector3) override { return Unused<MapInterestPointCamp>(); }
    engine::Task<MapInterestPointRepairableBuilding*> CreateMapRepairableBuilding(Parent, engine::Vector3) override { return Unused<MapInterestPointRepairableBuilding>(); }
    engine::Task<MapInterestPointProduce*> CreateMapInterestPointProduce(Parent, engine::Vector3) override { return Unused<MapInterestPointProduce>(); }
    engine::Task<ExpeditionZoneLevelWidget*> CreateExpeditionZoneLevel(Parent, ExpeditionType, engine::Vector3) override { return Unused<ExpeditionZoneLevelWidget>(); }
    // The return type needs its namespace: inside this class the plain name means the method,
    // which hides the widget class.
    engine::Task<game::ExpeditionLevelObjectiveWidget*> ExpeditionLevelObjectiveWidget(Parent, engine::Vector3) override { return Unused<game::ExpeditionLevelObjectiveWidget>(); }
    engine::Task<ExpeditionSingleObjectiveWidget*> CreateExpeditionSingleObjectiveWidget(Parent, engine::Vector3) override { return Unused<ExpeditionSingleObjectiveWidget>(); }
    engine::Task<ExpeditionMapZoneWidget*> CreateExpeditionMapZoneWidget() override { return Unused<ExpeditionMapZoneWidget>(); }
    engine::Task<ExpeditionMapAreaInfoWidget*> CreateExpeditionMapAreaInfoWidget() override { return Unused<ExpeditionMapAreaInfoWidget>(); }
    engine::Task<ExpeditionMapHubWidget*> CreateExpeditionMapHubWidget() override { return Unused<ExpeditionMapHubWidget>(); }
    engine::Task<TraderOfferWidget*> CreateTraderOfferWidget() override { return Unused<TraderOfferWidget>(); }
    engine::Task<TrainOfferWidget*> CreateTrainOfferWidget() override { return Unused<TrainOfferWidget>(); }
    engine::Task<SmallProduceDialog*> CreateSmallProduceDialog() override { return Unused<SmallProduceDialog>(); }
    engine::Task<GetResourcesForGemsWidget*> CreateGetResourcesForGemsWidget(Parent, engine::Vector3) override { return Unused<GetResourcesForGemsWidget>(); }
    engine::Task<SkipProgressForGemsWidget*> CreateSkipProgressForGemsWidget(Parent, engine::Vector3) override { return Unused<SkipProgressForGemsWidget>(); }
    engine::Task<GarageObjectiveWidget*> CreateGarageObjectiveWidget() override { return Unused<GarageObjectiveWidget>(); }
    engine::Task<MapStaticNpcInfo*> CreateMapStaticNpcInfo(StaticNpc&, Parent, engine::Vector2) override { return Unused<MapStaticNpcInfo>(); }
    engine::Task<MapTraderInfo*> CreateMapTraderInfo(Trader&, Parent, engine::Vector3) override { return Unused<MapTraderInfo>(); }
    engine::Task<ItemWidget*> CreateItemWidget(Parent, engine::Vector3) override { return Unused<ItemWidget>(); }
    engine::Task<PieceRotatingMinigameWidget*> CreateRandomCircuitBoard(PieceRotatingMinigameType) override { return Unused<PieceRotatingMinigameWidget>(); }
    engine::Task<PieceRotatingMinigameWidget*> CreateRandomCircuitBoard(PieceRotatingMinigameType, int) override { return Unused<PieceRotatingMinigameWidget>(); }
    engine::Task<RadioStationFloatingExpandingWidget*> CreateRadioStationFloatingInfoWidget() override { return Unused<RadioStationFloatingExpandingWidget>(); }
    engine::Task<TraderFloatingExpandingWidget*> CreateTraderFloatingInfoWidget() override { return Unused<TraderFloatingExpandingWidget>(); }
    engine::Task<MerchantFloatingExpandingWidget*> CreateMerchantFloatingInfoWidget() override { return Unused<MerchantFloatingExpandingWidget>(); }
    engine::Task<MechanicFloatingExpandingWidget*> CreateMechanicFloatingInfoWidget() override { return Unused<MechanicFloatingExpandingWidget>(); }
    engine::Task<ScavengerFloatingInfoWidget*> CreateScavengerFloatingInfoWidget() override { return Unused<ScavengerFloatingInfoWidget>(); }
    engine::Task<CourierFloatingExpandingWidget*> CreateCourierFloatingInfoWidget() override { return Unused<CourierFloatingExpandingWidget>(); }
    engine::Task<EnhancerFloatingExpandingWidget*> CreateEnhancerFloatingInfoWidget() override { return Unused<EnhancerFloatingExpandingWidget>(); }
    engine::Task<ScientistFloatingExpandingWidget*> CreateScientistFloatingInfoWidget() override { return Unused<ScientistFloatingExpandingWidget>(); }
    // clang-format on

private:
    // Gives back a task that has already failed instead of throwing here, so the error reaches
    // whoever awaits the task.
    template <typename T>
    static engine::Task<T*> Unused() {
        return engine::Task<T*>::FromException(
            std::make_exception_ptr(std::logic_error("not a UI manager's request")));
    }

    // Runs inside the coroutine, so an exception from here ends up in the request's task. The new
    // object is named after the address, for example "Kind2Dialog".
    Dialog* Build(std::type_index type, const std::string& address, engine::Transform& parent) {
        const auto maker = makers_.find(type);
        if (maker == makers_.end()) {
            throw std::runtime_error("\"" + address + "\" holds no such dialog");
        }
        auto dormant = world->Dormant();
        engine::GameObject* object = world->CreateGameObject(address, parent);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::CanvasGroup>();
        // Added after the rect and the canvas group, so the dialog finds both on its object, and
        // before the injection, which has to reach it.
        TickingDialog* dialog = maker->second(*object);
        dialog->ticks = ticks;
        instantiator->InjectGameObject(*object);
        return dialog;
    }

    std::map<std::type_index, std::function<TickingDialog*(engine::GameObject&)>> makers_;
};

// Dialog templates by address for the dialogs a scene builds on first use: a copy is an object
// named after the address with the address's dialog on it, injected; the loads are counted.
class FakeDialogTemplates : public test_support::NoAssets {
public:
    FakeDialogTemplates(engine::World& world, engine::IInstantiator& instantiator)
        : world_(world), instantiator_(instantiator) {}

    // shape, when given, sets up the copy's root further, as the template's values would.
    template <typename T>
    void Holds(const std::string& address,
               std::function<void(engine::GameObject&)> shape = nullptr) {
        // Registering an address again replaces its maker; a test uses this to give
        // "Kind5Template" a shape after its fixture has registered it without one.
        makers_[address] = [shape = std::move(shape)](engine::GameObject& object) {
            object.AddComponent<T>();
            // Run after the dialog is added, so shape can reach it as well as the RectTransform.
            // An empty std::function throws when called, hence the check.
            if (shape) {
                shape(object);
            }
        };
    }

    engine::LoadedAsset LoadUntyped(std::string_view key) override {
        // Recorded before the lookup, so an address without a template counts as a load too.
        loads.emplace_back(key);
        if (!makers_.contains(std::string(key))) {
            return {};
        }
        engine::LoadedAsset asset;
        // The template has no nodes. Only its source matters, the key by which InstantiateCopy
        // finds the maker again.
        asset.object =
            std::make_shared<engine::Template>(std::string(key), std::vector<engine::NodeSpec>{});
        asset.type = typeid(engine::Template);
        asset.address = key;
        return asset;
    }

    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const Placement& placement) override {
        auto dormant = world_.Dormant();
        engine::GameObject* object = world_.CreateGameObject(prefab.Source(), *placement.parent);
        object->AddComponent<engine::RectTransform>();
        // The at call throws std::out_of_range for a template whose source was not registered with
        // Holds. The rect is added first because a shape may set its anchors.
        makers_.at(prefab.Source())(*object);
        instantiator_.InjectGameObject(*object);
        return object;
    }

    std::vector<std::string> loads;

private:
    engine::World& world_;
    engine::IInstantiator& instantiator_;
    std::map<std::string, std::function<void(engine::GameObject&)>> makers_;
};

// A scene's screen UI under a UI manager, injected from a container that binds the table
// (rows 0 to 5 for Kind<0> to Kind<5>; Kind<2> and Kind<4> have templates, Kind<5> is a scene
// row without a template), the fake factory and the project's provider.
//
//   UI (canvas, canvas group, raycaster, manager)
//     UICamera (camera)          WorldCanvas (inactive, world-space canvas)
//     Dialogs (dialogs parent)   > Kind<3> (active, with a widget), Loose, Kind<1>
//     Hidden (inactive, raycaster)
class UIManagerFixture : public ::testing::Test {
protected:
    static inline const std::string Kind2Address = "Kind2Dialog";
    static inline const std::string Kind4Address = "Kind4Dialog";

    // The delegated constructor prepares the table and the factory, then the UI is built with
    // nothing added. A derived fixture that used this one could no longer add places before the
    // injection.
    UIManagerFixture() : UIManagerFixture(DeferBuild{}) { BuildUi(); }

    // For a fixture that lays out more before the UI is injected: its constructor calls BuildUi
    // with what to add.
    struct DeferBuild {};
    explicit UIManagerFixture(DeferBuild)
        : table({{engine::TypeName<Kind<0>>(), ""},
                 {engine::TypeName<Kind<1>>(), ""},
                 {engine::TypeName<Kind<2>>(), Kind2Address},
                 {engine::TypeName<Kind<3>>(), ""},
                 {engine::TypeName<Kind<4>>(), Kind4Address},
                 {engine::TypeName<Kind<5>>(), ""}}) {
        // Kind<5> can be made although its row has no address, so a failing request for it points
        // to the row and not to the factory.
        factory.Knows<Kind<2>>();
        factory.Knows<Kind<4>>();
        factory.Knows<Kind<5>>();
        factory.ticks = &ticks;
        factory.world = &scene.GetWorld();
        factory.instantiator = &container.Instantiator();
    }

    // Runs beforeInjection after the scene's dialogs are laid out and before the UI is injected.
    void BuildUi(const std::function<void()>& beforeInjection = {}) {
        engine::World& world = scene.GetWorld();
        // Lives to the end of the function, so the whole tree is laid out, wired and injected
        // under it.
        auto dormant = world.Dormant();
        root = world.CreateGameObject("UI");
        root->AddComponent<engine::RectTransform>();
        manager = root->AddComponent<UIManager>();
        manager->canvas = root->AddComponent<engine::Canvas>();
        manager->canvasGroup = root->AddComponent<engine::CanvasGroup>();
        raycaster = root->AddComponent<engine::GraphicRaycaster>();

        engine::GameObject* cameraObject = Child("UICamera", *root);
        cameraObject->transform()->SetLocalPosition({3.0f, 4.0f, 0.0f});
        uiCamera = cameraObject->AddComponent<engine::Camera>();
        uiCamera->orthographic = true;

        engine::GameObject* worldCanvasObject = Child("WorldCanvas", *root);
        worldCanvas = worldCanvasObject->AddComponent<engine::Canvas>();
        worldCanvas->SetRenderMode(engine::RenderMode::WorldSpace);
        worldCanvasObject->SetActive(false);

        dialogsObject = Child("Dialogs", *root);
        dialogsObject->AddComponent<engine::CanvasGroup>();
        dialogsParent = dialogsObject->AddComponent<DialogsParent>();
        // The order of the AddDialog calls is the order in which the manager ticks the dialogs:
        // Kind3, Loose, Kind1.
        kind3 = AddDialog<Kind<3>>("Kind3", *dialogsObject);
        Child("Kind3Widget", *kind3->gameObject())->AddComponent<RecordingWidget>(widgetLog);
        loose = AddDialog<Loose>("Loose", *dialogsObject);
        kind1 = AddDialog<Kind<1>>("Kind1", *dialogsObject);
        kind1->gameObject()->SetActive(false);

        engine::GameObject* hidden = Child("Hidden", *root);
        hiddenRaycaster = hidden->AddComponent<engine::GraphicRaycaster>();
        hidden->SetActive(false);
        if (beforeInjection) {
            beforeInjection();
        }

        // FromInstance hands the container the fixture's own objects, so what the manager uses is
        // what tests inspect. The bindings come before Build, and Build before the injection that
        // resolves them.
        container.Bind<ISounds>().To<FakeSounds>().FromInstance(sounds);
        container.Bind<ILightService>().To<FakeLightService>().FromInstance(light);
        container.Bind<IUiInfoService>().To<UiInfoService>().FromInstance(table);
        container.Bind<IUiFactory>().To<FakeUiFactory>().FromInstance(factory);
        container.Bind<UIManagerProvider>().FromInstance(provider);
        container.Bind<IAssets>().To<FakeDialogTemplates>().FromInstance(templates);
        container.Bind<IUIManager>().To<UIManager>().FromInstance(*manager);
        container.Build();
        // Injection starts at the root and has to reach the dialogs and places below it, so they
        // must be in the tree by now.
        container.Instantiator().InjectGameObject(*root);
        provider.UIManager = manager;
    }

    engine::GameObject* Child(const std::string& name, engine::GameObject& parent) {
        engine::GameObject* child = scene.GetWorld().CreateGameObject(name, *parent.transform());
        child->AddComponent<engine::RectTransform>();
        return child;
    }

    template <typename D>
    D* AddDialog(const std::string& name, engine::GameObject& parent) {
        engine::GameObject* object = Child(name, parent);
        object->AddComponent<engine::CanvasGroup>();
        D* dialog = object->AddComponent<D>();
        dialog->ticks = &ticks;
        return dialog;
    }

    // The dialogs among the children of the dialogs parent, bottom first.
    std::vector<std::string> DialogOrder() const {
        std::vector<std::string> names;
        engine::Transform* parent = dialogsObject->transform();
        // Inactive children count, and so does a place that is still unbuilt, so a name in the
        // list does not prove that its dialog exists.
        for (int i = 0; i < parent->ChildCount(); ++i) {
            names.push_back(parent->GetChild(i)->gameObject()->Name());
        }
        return names;
    }

    // For requests that may fail or be cancelled, as it does not read the result. A finished task
    // costs no frame. The assertion leaves only Settle, not the calling test, which runs on after
    // a timeout.
    template <typename T>
    void Settle(const engine::Task<T>& task, int maxFrames = 10) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) {
            scene.Step();
        }
        ASSERT_TRUE(task.IsDone());
    }

    template <typename T>
    static std::string FailureOf(const engine::Task<T>& task) {
        // Qualified, since the plain name would find this method again.
        return test_support::FailureOf(task);
    }

    // For requests expected to succeed. It returns a value, so it uses EXPECT: gtest's ASSERT
    // macros need a function that returns void.
    template <typename T>
    T Finish(const engine::Task<T>& task, int maxFrames = 10) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) {
            scene.Step();
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    engine::UiTestScene scene;
    FakeSounds sounds;
    FakeLightService light;
    UiInfoService table;
    FakeUiFactory factory;
    UIManagerProvider provider;
    engine::DiContainer container;
    // Must stay below scene and container, since its initialiser uses both and members are
    // initialised in declaration order.
    FakeDialogTemplates templates{scene.GetWorld(), container.Instantiator()};
    std::vector<std::string> ticks;
    std::vector<std::string> widgetLog;

    // These point into the tree under root, which the scene's world owns. They are null until
    // BuildUi has run and must not be used once root is destroyed.
    engine::GameObject* root = nullptr;
    UIManager* manager = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    engine::GraphicRaycaster* hiddenRaycaster = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::Canvas* worldCanvas = nullptr;
    engine::GameObject* dialogsObject = nullptr;
    DialogsParent* dialogsParent = nullptr;
    Kind<1>* kind1 = nullptr;
    Kind<3>* kind3 = nullptr;
    Loose* loose = nullptr;
};

}  // namespace game::testing
