/*
 * Builds the line-up for a race: the player's entry first, then bots that each take a different
 * class from the remote config. CreateParticipants hands the bot work to CreateBots, which
 * shuffles the classes, fetches names and gives each bot a gather fraction and an outfit. Nothing
 * is stored here; the caller gets the list by value.
 */
#include "liveops/race/RaceEventParticipantsFactory.h"

#include "config/IConfigsService.h"
#include "config/records/ItemType.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/RandomPicks.h"
#include "liveops/race/RaceEventBotNames.h"

namespace game {

std::vector<RaceEventParticipantData> RaceEventParticipantsFactory::CreateParticipants(
    int botsAmount) {
    auto list = CreateBots(botsAmount);
    RaceEventParticipantData player;
    player.typeId = RaceEventParticipantTypeId::Player;
    player.name = localization_.GetLocalizedString("YOU");
    // The player goes in front of the bots, so a call for 3 bots returns four entries with the
    // player at index 0.
    list.insert(list.begin(), std::move(player));
    return list;
}

std::vector<RaceEventParticipantData> RaceEventParticipantsFactory::CreateBots(int amount) {
    const auto& remote = configs_.RemoteGameConfig();
    // These are copies, so the shuffle leaves the config's own data alone. Each class is used at
    // most once per line-up.
    std::vector<RaceEventBotData> classes{remote.raceEventSlowBot, remote.raceEventDefaultBot,
                                          remote.raceEventFastBot};
    Extensions::Shuffle(classes);
    const auto names = GetNewRandomBotNames(amount);
    std::vector<RaceEventParticipantData> bots;
    for (int i = 0; i < amount; ++i) {
        // The three classes cap the bots: with an amount of 5, three are built, one error is
        // logged and the loop ends. An amount of 0 gives an empty list.
        if (i >= static_cast<int>(classes.size())) {
            engine::log::Error("Not enough bot data classes to create " + std::to_string(amount) +
                               " bots");
            break;
        }
        const auto& botClass = classes[static_cast<std::size_t>(i)];
        RaceEventParticipantData bot;
        bot.typeId = botClass.typeId;
        // With fewer names than bots, the remaining bots keep the default name instead of reading
        // past the end.
        if (i < static_cast<int>(names.size())) {
            bot.name = names[static_cast<std::size_t>(i)];
        }
        // Drawn once per bot, then kept in its entry; the progress service multiplies it by the
        // goal, so 0.8 with a goal of 200 ends the race at 160.
        bot.gatherPercentPerEvent = engine::Random::Range(botClass.minGatherPercentPerEvent,
                                                          botClass.maxGatherPercentPerEvent);
        bot.botEquipmentData = CreateRandomEquipment();
        bots.push_back(std::move(bot));
    }
    return bots;
}

std::vector<std::string> RaceEventParticipantsFactory::GetNewRandomBotNames(int amount) {
    return RaceEventBotNames::Get(amount);
}

RaceEventBotEquipmentData RaceEventParticipantsFactory::CreateRandomEquipment() {
    RaceEventBotEquipmentData data;
    data.equippedSkinId = GetRandomSkinTypeId();
    data.shirtID = configs_.GetRandomBodyEquipmentId(ItemType::Shirt);
    data.pantsID = configs_.GetRandomBodyEquipmentId(ItemType::Pants);
    data.glovesID = configs_.GetRandomBodyEquipmentId(ItemType::Gloves);
    data.bootsID = configs_.GetRandomBodyEquipmentId(ItemType::Boots);
    data.weaponID = configs_.GetRandomWeaponId();
    data.toolLevel = configs_.GetRandomToolLevel(TOOL_LEVEL_AT_FIRST_AVAILABLE_EVENT);
    return data;
}

SkinTypeId RaceEventParticipantsFactory::GetRandomSkinTypeId() {
    // Every type but Unknown, equally likely.
    return static_cast<SkinTypeId>(engine::Random::RangeInclusive(
        static_cast<int>(SkinTypeId::Default), static_cast<int>(SkinTypeId::Cowboy)));
}

}  // namespace game
