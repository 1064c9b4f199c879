#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "config/remote/OfferTypeId.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// Every offer kind by number; the enumeration lists only the kinds code names.
template <>
struct EnumInfo<OfferTypeId> {
    static constexpr std::array<std::pair<OfferTypeId, std::string_view>, 47> entries{{
        {OfferTypeId{0}, "Unknown"},
        {OfferTypeId{1}, "EnhancerGoods"},
        {OfferTypeId{2}, "EnhancerPremium"},
        {OfferTypeId{3}, "EnhancerCharms"},
        {OfferTypeId{4}, "CombatPower"},
        {OfferTypeId{5}, "RaceEvent"},
        {OfferTypeId{6}, "ScavengersBoost"},
        {OfferTypeId{7}, "TripleDamage"},
        {OfferTypeId{8}, "IncreasedLoot"},
        {OfferTypeId{9}, "BossToken"},
        {OfferTypeId{10}, "DailyResources1x"},
        {OfferTypeId{11}, "DailyResources3x"},
        {OfferTypeId{12}, "RapidProgression"},
        {OfferTypeId{13}, "Garage"},
        {OfferTypeId{14}, "Radio"},
        {OfferTypeId{15}, "Electrify"},
        {OfferTypeId{16}, "Train"},
        {OfferTypeId{17}, "WingRepair"},
        {OfferTypeId{18}, "PlaneEngine_01"},
        {OfferTypeId{19}, "PlaneEngine_02"},
        {OfferTypeId{20}, "WaterPump"},
        {OfferTypeId{21}, "Generator"},
        {OfferTypeId{22}, "Forklift"},
        {OfferTypeId{23}, "FuelTruck"},
        {OfferTypeId{24}, "ChemicalHose"},
        {OfferTypeId{25}, "MakeshiftLift"},
        {OfferTypeId{26}, "ExpeditionVacationDistrict"},
        {OfferTypeId{27}, "ExpeditionShoppingMall"},
        {OfferTypeId{28}, "ExpeditionTrain"},
        {OfferTypeId{29}, "ExpeditionMilitary"},
        {OfferTypeId{30}, "ExpeditionMuseum"},
        {OfferTypeId{31}, "ExpeditionMovieStudio"},
        {OfferTypeId{32}, "Vip"},
        {OfferTypeId{33}, "NoAds"},
        {OfferTypeId{34}, "Gems"},
        {OfferTypeId{35}, "ScrapPack"},
        {OfferTypeId{36}, "GreatEquipmentPack"},
        {OfferTypeId{37}, "PerkBoosterPack"},
        {OfferTypeId{38}, "PowerfulEquipmentPack"},
        {OfferTypeId{39}, "VipV2"},
        {OfferTypeId{40}, "VipV2_NoAds"},
        {OfferTypeId{41}, "SkinsBattlepass"},
        {OfferTypeId{42}, "MutagenBoosters"},
        {OfferTypeId{43}, "PiggyBank"},
        {OfferTypeId{44}, "Sandwich_ExpeditionGoldKey"},
        {OfferTypeId{45}, "Sandwich_Enhancer_V2"},
        {OfferTypeId{46}, "Sandwich_CharmsV2"},
    }};
};

// What an enhancer pack waits for before the shop shows it.
enum class EnhancerUnlockState : int {
    TrinketsUnlocked = 0,
    TrinketsLevel4Reached = 1,
    CharmsUnlocked = 2,
};

struct EnhancerOfferSetup {
    EnhancerUnlockState unlockState = EnhancerUnlockState::TrinketsUnlocked;
    std::string icon;
    std::string background;

    static void Describe(engine::Schema<EnhancerOfferSetup>& s);
};

struct ExpeditionOfferSetup {
    std::string icon;
    std::string background;
    ExpeditionZoneName requiresExpeditionZone = ExpeditionZoneName::VacationDistrict;

    static void Describe(engine::Schema<ExpeditionOfferSetup>& s);
};

struct WeeklyOfferSetup {
    // The shop view's template, by address; loaded by the shop when it shows the pack.
    std::string viewPrefab;

    static void Describe(engine::Schema<WeeklyOfferSetup>& s);
};

// The ladder background of one step rarity, by sprite address.
struct SandwichOfferVisualsData {
    SandwichOfferElementRarityTypeId rarityTypeId = SandwichOfferElementRarityTypeId::Unknown;
    std::string backgroundSprite;

    static void Describe(engine::Schema<SandwichOfferVisualsData>& s);
};

struct SandwichOfferSetup {
    std::vector<SandwichOfferVisualsData> visualsData;

    static void Describe(engine::Schema<SandwichOfferSetup>& s);
};

// One shop offer.
class OfferConfig : public engine::NamedAsset {
public:
    OfferTypeId offerType = OfferTypeId::Unknown;
    // The one product, read unless the offer sells several.
    StoreProductTypeId storeProductType = StoreProductTypeId::Unknown;
    bool hasPurchaseLimit = false;
    int maxPurchaseLimit = 0;
    // A limited offer runs for `duration` hours from its first showing.
    bool isLimitedOffer = false;
    int duration = 0;
    // A running limited offer of this kind gets an entry in the HUD offer panel, made from the
    // template of this address or GUID. The panel loads it when needed, so the record names it
    // without loading it.
    bool isExpandableOffer = false;
    std::string expandableOfferPrefab;
    EnhancerOfferSetup enhancerSetup;
    ExpeditionOfferSetup expeditionSetup;
    WeeklyOfferSetup weeklyOfferSetup;
    SandwichOfferSetup sandwichOfferSetup;
    // Several products, in display order; the first stands for the offer.
    bool hasMultipleProductTypes = false;
    std::vector<StoreProductTypeId> storeProductTypes;

    // The products the offer sells, the first standing for the offer; Unknown alone when the
    // offer names none.
    std::vector<StoreProductTypeId> ProductTypes() const;
    StoreProductTypeId FirstProductType() const;
    bool IsEnhancerOffer() const;
    bool IsExpeditionOffer() const;
    bool IsWeeklyOffer() const;
    bool IsSandwichOffer() const;

    static void Describe(engine::Schema<OfferConfig>& s);
};

}  // namespace game
