#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/records/DecorationConfig.h"
#include "config/records/SpriteAddress.h"
#include "foundation/contracts/items/UniqueItemTemplate.h"

namespace game {

class ResourceBaseConfig;
struct ExpeditionLevelConfigEditor;

// The objective lines of a level card, in display order: kill, chests, one per unique-item
// resource, the NPC. Kill and chest lines carry a second icon; the others none.
struct ObjectiveLine {
    enum class Kind { Kill, Chests, Item, Npc };

    Kind kind = Kind::Kill;
    const char* titleKey = "";
    int amount = 0;
    bool completed = false;
    bool glow = false;
    // The item line's resource (its sprite is the icon).
    std::shared_ptr<const ResourceBaseConfig> resource;
    std::string npcId;
    SpriteAddress icon;
    SpriteAddress secondaryIcon;
    float secondaryScale = 1.0F;

    bool HasSecondaryIcon() const { return kind == Kind::Kill || kind == Kind::Chests; }
};

struct ObjectiveLineFacts {
    int enemyKillsCount = 0;
    int equipmentChestsCount = 0;
    std::vector<UniqueItemTemplate> items;
    std::string npcId;
    ObjectiveVisuals visuals;
    SpriteAddress npcIcon;
    std::function<bool(const std::string& itemId)> isItemCollected;
    std::function<bool(const std::string& npcId)> isNpcSaved;
};

// Kill and chest lines always show, also for 0; items of one resource share a line whose
// tick is the first item's; the NPC line only for a level with an NPC.
std::vector<ObjectiveLine> ObjectiveLinesOf(const ObjectiveLineFacts& facts);

}  // namespace game
