#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "assets/IAssets.h"
#include "assets/factories/IUiFactory.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"

namespace game {

// A UI element that could not be made: its template is missing, is no template, lacks the
// element's component, or its parent went away while it loaded.
class UiCreationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The scene's UI factory. It keeps nothing it makes and releases no template: everything is
// loaded into "common" and stays loaded for the run, so the warm-up of a later scene finds
// its templates ready.
class UiFactory final : public IUiFactory,
                        public engine::IInitializable,
                        public engine::IDisposable {
public:
    using Deps = engine::Deps<IAssets>;
    using Contracts = engine::Contracts<IUiFactory, engine::IInitializable, engine::IDisposable>;

    explicit UiFactory(IAssets& assets) : assets_(assets) {}

    void Initialize() override { WarmUp(); }
    void Dispose() override {}
    // Starts loading the often used templates and the board and offer labels in the
    // background and returns at once; failures are left to whoever asks for them later.
    void WarmUp();

    engine::Task<MapResourceConverter*> CreateMapResourceConverter(
        Parent parent, engine::Vector3 position) override;
    engine::Task<MapResourceInfoWidget*> CreateMapResourceInfoWidget(
        Parent parent, engine::Vector3 position) override;
    engine::Task<MapPlayerIcon*> CreateMapPlayerIcon(Parent parent,
                                                     engine::Vector3 position) override;
    engine::Task<MapInterestPointGates*> CreateMapInterestPointGates(
        Parent parent, engine::Vector3 position) override;
    engine::Task<MapInterestPointCamp*> CreateMapInterestPointCamp(
        Parent parent, engine::Vector3 position) override;
    engine::Task<MapInterestPointRepairableBuilding*> CreateMapRepairableBuilding(
        Parent parent, engine::Vector3 position) override;
    engine::Task<MapInterestPointProduce*> CreateMapInterestPointProduce(
        Parent parent, engine::Vector3 position) override;
    engine::Task<ExpeditionZoneLevelWidget*> CreateExpeditionZoneLevel(
        Parent parent, ExpeditionType expeditionType, engine::Vector3 position) override;
    engine::Task<game::ExpeditionLevelObjectiveWidget*> ExpeditionLevelObjectiveWidget(
        Parent parent, engine::Vector3 position) override;
    engine::Task<ExpeditionSingleObjectiveWidget*> CreateExpeditionSingleObjectiveWidget(
        Parent objectivesHolder, engine::Vector3 position) override;
    engine::Task<ExpeditionMapZoneWidget*> CreateExpeditionMapZoneWidget() override;
    engine::Task<ExpeditionMapAreaInfoWidget*> CreateExpeditionMapAreaInfoWidget() override;
    engine::Task<ExpeditionMapHubWidget*> CreateExpeditionMapHubWidget() override;
    engine::Task<TraderOfferWidget*> CreateTraderOfferWidget() override;
    engine::Task<TrainOfferWidget*> CreateTrainOfferWidget() override;
    engine::Task<SmallProduceDialog*> CreateSmallProduceDialog() override;
    engine::Task<GetResourcesForGemsWidget*> CreateGetResourcesForGemsWidget(
        Parent parent, engine::Vector3 position) override;
    engine::Task<SkipProgressForGemsWidget*> CreateSkipProgressForGemsWidget(
        Parent parent, engine::Vector3 position) override;
    engine::Task<GarageObjectiveWidget*> CreateGarageObjectiveWidget() override;
    engine::Task<MapStaticNpcInfo*> CreateMapStaticNpcInfo(StaticNpc& npc, Parent parent,
                                                           engine::Vector2 position) override;
    engine::Task<MapTraderInfo*> CreateMapTraderInfo(Trader& trader, Parent parent,
                                                     engine::Vector3 position) override;
    engine::Task<ItemWidget*> CreateItemWidget(Parent parent, engine::Vector3 position) override;
    engine::Task<PieceRotatingMinigameWidget*> CreateRandomCircuitBoard(
        PieceRotatingMinigameType type) override;
    engine::Task<PieceRotatingMinigameWidget*> CreateRandomCircuitBoard(
        PieceRotatingMinigameType type, int piecesCount) override;
    engine::Task<Dialog*> CreateDialog(DialogTypeId type, std::string address, Parent parent,
                                       engine::CancellationToken token) override;
    using IUiFactory::CreateDialog;
    engine::Task<RadioStationFloatingExpandingWidget*> CreateRadioStationFloatingInfoWidget()
        override;
    engine::Task<TraderFloatingExpandingWidget*> CreateTraderFloatingInfoWidget() override;
    engine::Task<MerchantFloatingExpandingWidget*> CreateMerchantFloatingInfoWidget() override;
    engine::Task<MechanicFloatingExpandingWidget*> CreateMechanicFloatingInfoWidget() override;
    engine::Task<ScavengerFloatingInfoWidget*> CreateScavengerFloatingInfoWidget() override;
    engine::Task<CourierFloatingExpandingWidget*> CreateCourierFloatingInfoWidget() override;
    engine::Task<EnhancerFloatingExpandingWidget*> CreateEnhancerFloatingInfoWidget() override;
    engine::Task<ScientistFloatingExpandingWidget*> CreateScientistFloatingInfoWidget() override;

private:
    using Prefab = std::shared_ptr<const engine::Template>;

    // How a created element takes the position's (x, y) as its anchored position: not at all,
    // through the component's rectTransform field, or through the object's own rectangle.
    enum class Anchoring { AsItComes, ByField, ByOwnRect };

    engine::Task<Prefab> LoadTemplate(std::string address, engine::CancellationToken token = {});
    // From the template alone: the template's own position, no parent.
    template <typename T>
    engine::Task<T*> CreateFree(std::string address);
    // Under the parent at the position (a world position), then anchored.
    template <typename T, Anchoring anchoring>
    engine::Task<T*> CreateUnder(std::string address, Parent parent, engine::Vector3 position);
    // The copy itself; `kept` tells whether the parent outlived the load.
    template <typename T, Anchoring anchoring>
    T* PlaceUnder(const Prefab& prefab, const std::string& address, Parent parent,
                  const engine::Ref<engine::Transform>& kept, engine::Vector3 position);
    engine::Task<PieceRotatingMinigameWidget*> CreateCircuitBoard(PieceRotatingMinigameType type,
                                                                  std::optional<int> piecesCount);

    IAssets& assets_;
};

}  // namespace game
