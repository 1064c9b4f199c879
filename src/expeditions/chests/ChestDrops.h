#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

class IConfigsService;
class IInventory;
class IItemsFactory;
class IPlayerCoreFacade;

// What an opening chest throws, one kind of drop after another 30 ms apart, from a point above
// the chest with its own throw per drop (the chest's forward, up and a sideways spread). The
// services are project-wide, so the drops go on when the chest is gone.
struct ChestDrops {
    IConfigsService* configs = nullptr;
    IItemsFactory* itemsFactory = nullptr;
    IInventory* inventory = nullptr;
    IPlayerCoreFacade* playerCore = nullptr;
    engine::Vector3 position;  // the chest's
    engine::Vector3 forward;   // the chest's
    std::string source;        // analytics source of every drop

    // The count, and one more when the player's extra-equipment chance rolls; each piece a
    // random equipment, of a type the player lacks when there is one.
    engine::Task<void> DropEquipment(int count) const;
    engine::Task<void> DropScrap(int count) const;
    // One drop of that many gems; none below 1.
    engine::Task<void> DropGems(int amount) const;
    engine::Task<void> DropPerkBoosters(int count) const;
    // 1 when the perk chance at the player's item find rolls, else 0.
    int RollPerkBoosterAmount() const;
    // The chance that roll uses, 0 to 1.
    float PerkBoosterChance() const;
};

}  // namespace game
