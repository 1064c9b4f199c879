/*
 * Hands out nicknames for bots by shuffling one shared table and copying entries off its front.
 * The table is built from the literal list on the first call to Table and then lives until the
 * program ends, so a later draw starts from the order the previous one left. Get reaches the list
 * through Table, and whatever changes that table shows up in the next draw. Repeated names are
 * separate entries, which means a draw never takes one position twice but can still return the
 * same text twice.
 */
#include "liveops/race/RaceEventBotNames.h"

#include <algorithm>

#include "foundation/utils/RandomPicks.h"

namespace game {

namespace {

// Four names stand twice, so two bots of one race may share a name.
std::vector<std::string> RaceBotNameTable() {
    // The list holds 472 entries, the number the header gives as kCount. Get measures the table
    // itself and doesn't read kCount, so adding or removing a name here leaves drawing intact but
    // makes that constant disagree until it is changed too. Order in the list carries no meaning,
    // since the table is shuffled before names are taken. The repeats are RapidWrench, BraveViper,
    // Prowler and AshenEmber; with an even shuffle, one of these is twice as likely to fill a
    // given place as a name that stands once.
    return {
        "SneakyShark",  "RapidBlade",   "ShadyRanger",  "LoneRider",    "FrozenBoots",
        "ShadyRider",   "MadDrifter",   "WildViper",    "SteelBoots",   "Coyote",
        "Looter",       "Striker21",    "BraveBear",    "SteelOtter",   "drFeralViper",
        "SilentRaven",  "FeralRanger",  "AshenShark",   "Rookie",       "LoneRaven",
        "SneakyStone",  "WildBear",     "LuckyDrifter", "FeralStone",   "Cobra",
        "QuietViper",   "HappyRaven",   "RapidWrench",  "CrazyCrow",    "StormySpark",
        "SaltyRider",   "MadBear",      "StormyWolf",   "LoneSpark",    "BraveCrow",
        "xMaverick",    "QuietShark",   "CrazyRider",   "Welder",       "SharpCrow",
        "LoneHunter",   "RapidOtter",   "BraveHawk",    "BurntRaven",   "RustyWolf",
        "ToxicScout",   "RapidNomad",   "AshenRanger",  "IronAxe",      "Jackal",
        "GrimBadger",   "SaltyBlade",   "DarkSpark",    "DarkBadger",   "BraveViper",
        "SneakyAxe",    "RustyWrench",  "Hunter666",    "Medic88",      "SwiftGhost",
        "Bison",        "StormyWrench", "MadNomad",     "Drifter666",   "SharpBolt",
        "HappyBlade",   "SilentAxe",    "Brawler",      "FeralFox",     "Blade5",
        "ShadyWolf",    "HappyEmber",   "SteelViper",   "DustyEmber",   "HappyOtter",
        "ToxicEmber",   "SaltyOtter",   "ShadyBolt",    "AshenViper",   "SwiftRaven",
        "GrimBolt",     "FrozenHammer", "FrozenBlade",  "HappyWolf",    "WildDrifter",
        "BoldBoots",    "QuietEmber",   "ToxicMoose",   "IronEmber",    "SwiftViper",
        "BoldBadger",   "Hunter99",     "QuietBadger",  "CrazyTiger",   "RoughHawk",
        "SaltyFalcon",  "RoughGhost",   "StormyRanger", "RapidMoose",   "Scrapper",
        "Trapper",      "SwiftStone",   "SaltyFox",     "SilentHammer", "DarkHammer",
        "SaltyAxe",     "Rebel",        "Hauler",       "QuietOtter",   "GrimHammer",
        "SwiftHunter",  "DustyStone",   "LoneFalcon",   "Survivor",     "SharpSpark",
        "CrazyHawk",    "LuckyHammer",  "Prowler",      "Mammoth",      "SteelBlade",
        "LoneScout",    "RedRaven",     "GrimDrifter",  "RedHawk",      "BoldNomad",
        "SwiftSpark",   "GrimRanger",   "StormyBadger", "FeralDrifter", "WildFox",
        "BraveBlade",   "WildAxe",      "SwiftWrench",  "BurntFox",     "QuietHawk",
        "ToxicRaven",   "IronHunter",   "SneakyHammer", "LuckyBlade",   "QuietBoots",
        "BraveShark",   "SneakyViper",  "HappyScout",   "MadTiger",     "WildStone",
        "Bolt13",       "CrazyFalcon",  "StormyTiger",  "CrazyEmber",   "FeralHammer",
        "Wanderer",     "BurntBadger",  "SneakyNomad",  "IronWolf",     "HappyHawk",
        "RoughBoots",   "CrazyBadger",  "GrimNomad",    "SneakyOtter",  "BurntOtter",
        "DustyFox",     "SteelFalcon",  "Outlaw",       "IronNomad",    "Hornet",
        "Sniper",       "LuckyFox",     "MadBoots",     "WildGhost",    "RapidShark",
        "DustyScout",   "BurntGhost",   "Hornet1984",   "MadWrench",    "MadHammer",
        "RedCrow",      "Looter88",     "Medic",        "DustyBlade",   "CrazyOtter",
        "GrimCrow",     "GrimMoose",    "BraveSpark",   "CrazySpark",   "GrimEmber",
        "AshenNomad",   "BurntMoose",   "SteelScout",   "FeralBadger",  "AshenScout",
        "SaltyShovel",  "Mongoose",     "GrimShovel",   "LoneBlade",    "RustyRaven",
        "StormyEmber",  "Looter9",      "CrazyWolf",    "StormyStone",  "Warden",
        "ShadyMoose",   "LoneBoots",    "DustyGhost",   "SilentNomad",  "MadBadger",
        "LuckyShark",   "ToxicFox",     "ToxicViper",   "SteelRanger",  "RapidRaven",
        "WildOtter",    "LoneMoose",    "SaltyTiger",   "WildHammer",   "SaltyMoose",
        "Bear13",       "DarkScout",    "ShadyRaven",   "SilentRanger", "BurntTiger",
        "RustyBoots",   "SharpBoots",   "BurntFalcon",  "SteelEmber",   "SwiftBolt",
        "HappyGhost",   "AshenDrifter", "BoldOtter",    "StormyBoots",  "FrozenShark",
        "RustyFalcon",  "SaltyNomad",   "LoneShark",    "RustyTiger",   "RoughFox",
        "MadWolf",      "BurntShark",   "SaltySpark",   "WildCrow",     "SilentBlade",
        "CrazyGhost",   "LuckyRaven",   "SteelMoose",   "QuietTiger",   "RustyHammer",
        "BurntStone",   "SharpRanger",  "SaltyCrow",    "StormyRider",  "DarkHunter",
        "MadBolt",      "RapidCrow",    "RoughWolf",    "RedShovel",    "SharpBear",
        "FrozenRider",  "AshenRaven",   "RustyRanger",  "DustyNomad",   "LuckyAxe",
        "RapidBadger",  "SteelDrifter", "Bandit",       "HappyRanger",  "DustyBadger",
        "ToxicStone",   "SilentEmber",  "FeralBoots",   "Grinder",      "RoughHunter",
        "RedBadger",    "SteelRider",   "StormyFalcon", "SharpWolf",    "DarkRanger",
        "ToxicWolf",    "SilentViper",  "BraveBolt",    "BurntDrifter", "FeralSpark",
        "RapidHunter",  "SteelHawk",    "SneakyEmber",  "IronRaven",    "FrozenCrow",
        "QuietFalcon",  "ToxicBlade",   "LoneDrifter",  "IronBadger",   "Miner101",
        "RoughBadger",  "HappySpark",   "WildSpark",    "ToxicRanger",  "WildShark",
        "RedMoose",     "DarkRaven",    "RapidTiger",   "Yak",          "WildNomad",
        "RoughMoose",   "AshenShovel",  "Piranha",      "MadScout",     "BoldEmber",
        "BraveMoose",   "GrimHunter",   "CrazyRaven",   "IronViper",    "SilentCrow",
        "SilentHunter", "ToxicOtter",   "RapidRider",   "RapidWrench",  "SteelBadger",
        "ShadyBear",    "RustyStone",   "AshenHawk",    "SharpViper",   "WildTiger",
        "StormyGhost",  "IronBlade",    "Stalker",      "BoldStone",    "Ranger23",
        "SwiftDrifter", "WildMoose",    "IronBear",     "AshenRider",   "IronScout",
        "LuckyOtter",   "StormyBlade",  "SwiftEmber",   "CrazyBlade",   "LoneHawk",
        "QuietMoose",   "SneakyHunter", "MadGhost",     "SharpFalcon",  "StormyMoose",
        "SaltyScout",   "FeralShark",   "SaltyRaven",   "MadEmber",     "Mantis",
        "CrazyRanger",  "RedHunter",    "BurntHawk",    "LoneBolt",     "RoughBlade",
        "BoldWolf",     "SwiftScout",   "CrazyShovel",  "FeralCrow",    "ShadyEmber",
        "DarkFalcon",   "Beetle",       "RoughStone",   "DarkGhost",    "SharpTiger",
        "GrimBear",     "LuckyMoose",   "StormyViper",  "CrazyBear",    "ShadyGhost",
        "SilentWolf",   "AshenHunter",  "BoldHunter",   "IronTiger",    "LoneShovel",
        "SneakyHawk",   "LuckySpark",   "AshenEmber",   "SteelBear",    "SaltyBear",
        "BurntBlade",   "SteelAxe",     "SilentFox",    "SneakyBoots",  "SwiftFox",
        "Moose9",       "Scout9",       "GrimViper",    "IronFalcon",   "Chopper",
        "BraveViper",   "HappyAxe",     "RapidAxe",     "SneakyBadger", "FrozenViper",
        "HappyDrifter", "RustyBadger",  "BoldRanger",   "Gecko",        "RoughShovel",
        "ToxicAxe",     "SneakyTiger",  "SneakyWolf",   "ToxicShovel",  "SneakyGhost",
        "FeralWolf",    "RedBlade",     "BoldScout",    "IronShovel",   "SharpMoose",
        "SaltyHammer",  "LuckyRider",   "SharpShark",   "SharpBlade",   "LoneFox",
        "RedTiger",     "QuietGhost",   "QuietBolt",    "Vandal1984",   "Vandal",
        "BoldShark",    "SwiftWolf",    "Lynx",         "MadCrow",      "DarkMoose",
        "LoneWolf",     "FrozenScout",  "FrozenBolt",   "RustyFox",     "RapidGhost",
        "SteelShovel",  "SwiftRanger",  "SwiftNomad",   "LuckyCrow",    "QuietRider",
        "CrazyStone",   "IronBolt",     "WildRider",    "SharpHunter",  "Miner",
        "Striker",      "RoughCrow",    "AshenBadger",  "QuietHunter",  "LoneStone",
        "GrimRaven",    "Sentry",       "Falcon7",      "IronSpark",    "CrazyShark",
        "DustyMoose",   "RedBoots",     "Walrus",       "RustyScout",   "ToxicCrow",
        "StormyCrow",   "BurntNomad",   "DarkAxe",      "AshenAxe",     "DarkBlade",
        "AshenEmber",   "Tinker",       "ShadyBlade",   "StormyFox",    "DustyCrow",
        "QuietAxe",     "Prowler",      "RedHammer",    "DustyHunter",  "SaltyBoots",
        "RustyCrow",    "SharpScout",   "IronHammer",   "Forager",      "FrozenShovel",
        "SneakyFox",    "RoughDrifter",
    };
}

}  // namespace

// Returns the table itself, not a copy, so a caller that reorders, adds or removes names changes
// what later draws see. The reference stays good for the whole run, but the name at a given index
// can change with the next Get; code that needs a fixed set of names should keep the vector that
// Get returns.
std::vector<std::string>& RaceEventBotNames::Table() {
    // A function-local static is filled the first time control gets here, so the table doesn't
    // depend on the order in which globals of other source files are initialised. The language
    // guarantees a single fill even with several threads. That guarantee covers the fill alone,
    // not the shuffles that write to the table later, so draws belong on one thread.
    static std::vector<std::string> table = RaceBotNameTable();
    return table;
}

// Names differ by position within one call, while separate calls may overlap: two calls of Get(3)
// can return the same entry, so a race that wants three separate entries asks for them together. A
// count of zero or less gives an empty vector, though the table is still shuffled, and a count
// beyond the table gives the whole table in its new order.
std::vector<std::string> RaceEventBotNames::Get(int count) {
    // Bound by reference: a plain auto would copy the 472 strings and shuffle the copy, leaving
    // the shared order as it was.
    auto& table = Table();
    Extensions::Shuffle(table);
    // std::clamp needs its three arguments to be of one type, hence the size cast to int. Clamping
    // before the conversion to std::size_t also keeps a negative count from turning into a huge
    // unsigned one. With 472 names, 3 stays 3, -1 becomes 0 and 500 becomes 472.
    const auto taken =
        static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(table.size())));
    // The braces pick the vector's range constructor, since these iterators can't be converted to
    // strings for an initializer list. The strings are copied, so the result keeps its names when
    // the table is shuffled again.
    return {table.begin(), table.begin() + static_cast<std::ptrdiff_t>(taken)};
}

}  // namespace game
