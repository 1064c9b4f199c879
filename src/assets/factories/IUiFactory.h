#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/minigames/PieceRotatingMinigameType.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace engine {
class Transform;
}

namespace game {

class CourierFloatingExpandingWidget;
class EnhancerFloatingExpandingWidget;
class ExpeditionLevelObjectiveWidget;
class ExpeditionMapAreaInfoWidget;
class ExpeditionMapHubWidget;
class ExpeditionMapZoneWidget;
class ExpeditionSingleObjectiveWidget;
class ExpeditionZoneLevelWidget;
class GarageObjectiveWidget;
class GetResourcesForGemsWidget;
class ItemWidget;
class MapInterestPointCamp;
class MapInterestPointGates;
class MapInterestPointProduce;
class MapInterestPointRepairableBuilding;
class MapPlayerIcon;
class MapResourceConverter;
class MapResourceInfoWidget;
class MapStaticNpcInfo;
class MapTraderInfo;
class MechanicFloatingExpandingWidget;
class MerchantFloatingExpandingWidget;
class PieceRotatingMinigameWidget;
class RadioStationFloatingExpandingWidget;
class ScavengerFloatingInfoWidget;
class ScientistFloatingExpandingWidget;
class SkipProgressForGemsWidget;
class SmallProduceDialog;
class StaticNpc;
class Trader;
class TraderFloatingExpandingWidget;
class TraderOfferWidget;
class TrainOfferWidget;

// Makes the UI elements that no scene lays out, one new injected object per request, from
// templates loaded into "common". Operations with a parent create the object under it at the
// position (a world position); those without create it free for the caller (a pool) to
// place. A failed load, a cancelled token or a template without the element's component
// fails the task and creates nothing.
class IUiFactory {
public:
    using Parent = engine::Transform*;

    virtual ~IUiFactory() = default;

    virtual engine::Task<MapResourceConverter*> CreateMapResourceConverter(
        Parent parent, engine::Vector3 position) = 0;
    virtual engine::Task<MapResourceInfoWidget*> CreateMapResourceInfoWidget(
        Parent parent, engine::Vector3 position) = 0;
    virtual engine::Task<MapPlayerIcon*> CreateMapPlayerIcon(Parent parent,
                                                             engine::Vector3 position) = 0;
    virtual engine::Task<MapInterestPointGates*> CreateMapInterestPointGates(
        Parent parent, engine::Vector3 position) = 0;
    virtual engine::Task<MapInterestPointCamp*> CreateMapInterestPointCamp(
        Parent parent, engine::Vector3 position) = 0;
    virtual engine::Task<MapInterestPointRepairableBuilding*> CreateMapRepairableBuilding(
        Parent parent, engine::Vector3 position) = 0;
    virtual engine::Task<MapInterestPointProduce*> CreateMapInterestPointProduce(
        Parent parent, engine::Vector3 position) = 0;
    // A boss fight's level widget comes from the encounter template; both are loaded.
    virtual engine::Task<ExpeditionZoneLevelWidget*> CreateExpeditionZoneLevel(
        Parent parent, ExpeditionType expeditionType, engine::Vector3 position) = 0;
    virtual engine::Task<game::ExpeditionLevelObjectiveWidget*> ExpeditionLevelObjectiveWidget(
        Parent parent, engine::Vector3 position) = 0;
    virtual engine::Task<ExpeditionSingleObjectiveWidget*> CreateExpeditionSingleObjectiveWidget(
        Parent objectivesHolder, engine::Vector3 position) = 0;
    virtual engine::Task<ExpeditionMapZoneWidget*> CreateExpeditionMapZoneWidget() = 0;
    virtual engine::Task<ExpeditionMapAreaInfoWidget*> CreateExpeditionMapAreaInfoWidget() = 0;
    virtual engine::Task<ExpeditionMapHubWidget*> CreateExpeditionMapHubWidget() = 0;
    virtual engine::Task<TraderOfferWidget*> CreateTraderOfferWidget() = 0;
    virtual engine::Task<TrainOfferWidget*> CreateTrainOfferWidget() = 0;
    virtual engine::Task<SmallProduceDialog*> CreateSmallProduceDialog() = 0;
    virtual engine::Task<GetResourcesForGemsWidget*> CreateGetResourcesForGemsWidget(
        Parent parent, engine::Vector3 position) = 0;
    virtual engine::Task<SkipProgressForGemsWidget*> CreateSkipProgressForGemsWidget(
        Parent parent, engine::Vector3 position) = 0;
    virtual engine::Task<GarageObjectiveWidget*> CreateGarageObjectiveWidget() = 0;
    // The marker is set up with the NPC before it is returned.
    virtual engine::Task<MapStaticNpcInfo*> CreateMapStaticNpcInfo(StaticNpc& npc, Parent parent,
                                                                   engine::Vector2 position) = 0;
    virtual engine::Task<MapTraderInfo*> CreateMapTraderInfo(Trader& trader, Parent parent,
                                                             engine::Vector3 position) = 0;
    virtual engine::Task<ItemWidget*> CreateItemWidget(Parent parent, engine::Vector3 position) = 0;
    // A board picked at random, with equal chances, among the "circuitBoard" templates of the
    // type (and, in the second form, of the piece count).
    virtual engine::Task<PieceRotatingMinigameWidget*> CreateRandomCircuitBoard(
        PieceRotatingMinigameType type) = 0;
    virtual engine::Task<PieceRotatingMinigameWidget*> CreateRandomCircuitBoard(
        PieceRotatingMinigameType type, int piecesCount) = 0;
    // A dialog of the class from the template at the address, under the parent at anchored
    // position (0, 0); neither opened nor initialised. The token reaches the load only.
    virtual engine::Task<Dialog*> CreateDialog(DialogTypeId type, std::string address,
                                               Parent parent, engine::CancellationToken token) = 0;
    virtual engine::Task<RadioStationFloatingExpandingWidget*>
    CreateRadioStationFloatingInfoWidget() = 0;
    virtual engine::Task<TraderFloatingExpandingWidget*> CreateTraderFloatingInfoWidget() = 0;
    virtual engine::Task<MerchantFloatingExpandingWidget*> CreateMerchantFloatingInfoWidget() = 0;
    virtual engine::Task<MechanicFloatingExpandingWidget*> CreateMechanicFloatingInfoWidget() = 0;
    virtual engine::Task<ScavengerFloatingInfoWidget*> CreateScavengerFloatingInfoWidget() = 0;
    virtual engine::Task<CourierFloatingExpandingWidget*> CreateCourierFloatingInfoWidget() = 0;
    virtual engine::Task<EnhancerFloatingExpandingWidget*> CreateEnhancerFloatingInfoWidget() = 0;
    virtual engine::Task<ScientistFloatingExpandingWidget*> CreateScientistFloatingInfoWidget() = 0;

    template <typename T>
    engine::Task<T*> CreateDialog(std::string address, Parent parent,
                                  engine::CancellationToken token = {}) {
        Dialog* dialog =
            co_await CreateDialog(DialogTypeId::Of<T>(), std::move(address), parent, token);
        co_return static_cast<T*>(dialog);
    }
};

}  // namespace game
