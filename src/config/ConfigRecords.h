/*
 * Gathers the configuration records behind one include and declares their registration.
 * RegisterConfigTypes is the entry point: it runs the three partial functions below on one
 * registry and then adds the render and animation types that some records refer to. Including this
 * header pulls in every record header listed, so code that needs a single record is cheaper to
 * build with that record's own header.
 */
#pragma once

// Every configuration record type the configuration service holds.

#include "config/records/ArtifactConfig.h"
#include "config/records/AssetCollectionConfig.h"
#include "config/records/BattlepassConfig.h"
#include "config/records/CameraFollowTargetConfig.h"
#include "config/records/ChallengeRewardConfig.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EncounterConfigs.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "config/records/EnemyConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/FontConfig.h"
#include "config/records/GarageConfig.h"
#include "config/records/HeldConfigs.h"
#include "config/records/MapConfig.h"
#include "config/records/MerchantConfigs.h"
#include "config/records/NewFeatureConfig.h"
#include "config/records/NpcConfig.h"
#include "config/records/OfferConfig.h"
#include "config/records/PieceGatherConfig.h"
#include "config/records/RaceEventPlaceRewardConfig.h"
#include "config/records/RewardPack.h"
#include "config/records/ScavengersConfig.h"
#include "config/records/SkinConfig.h"
#include "config/records/SkinsBattlepassColumnConfig.h"
#include "config/records/StatusConfig.h"
#include "config/records/StoreProductConfig.h"
#include "config/records/TapAnimationConfig.h"
#include "config/records/TradeOffers.h"
#include "config/records/TrainTradeOfferConfig.h"
#include "config/records/TrinketConfig.h"
#include "config/records/TrinketsDatabase.h"
#include "config/records/WeaponConfig.h"
#include "config/records/WorldGambleChestConfig.h"
#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers every configuration record type under its class name, so the catalog's type
// names resolve. Safe to call more than once.
void RegisterConfigTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());
// The partial functions have no default registry, so the caller has to name the one to fill.
// Called alone, each registers just its own share, without the engine types added by
// RegisterConfigTypes.
void RegisterWorldConfigTypes(engine::TypeRegistry& types);
// Some of the types it registers, such as CombatWeaponConfig, have headers that the list above
// does not name; its source file includes them itself.
void RegisterItemAndEconomyConfigTypes(engine::TypeRegistry& types);
void RegisterProgressConfigTypes(engine::TypeRegistry& types);

}  // namespace game
