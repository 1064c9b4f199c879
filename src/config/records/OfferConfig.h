#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "config/remote/OfferTypeId.h"
#include "engine/assets/NamedAsset.h"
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

// One shop offer.
class OfferConfig : public engine::NamedAsset {
public:
    OfferTypeId offerType = OfferTypeId::Unknown;
    // A running limited offer of this kind gets an entry in the HUD offer panel, made from the
    // template of this address or GUID. The panel loads it when needed, so the record names it
    // without loading it.
    bool isExpandableOffer = false;
    std::string expandableOfferPrefab;

    static void Describe(engine::Schema<OfferConfig>& s);
};

}  // namespace game
