#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "config/records/BaseScriptableObject.h"
#include "config/records/SpriteAddress.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// An NPC kind. Saved by number.
enum class NpcTypeId {
    Unknown = 0,
    Mechanic = 1,
    Enhancer = 2,
    Machinist = 3,
    Scavenger = 4,
    Courier = 5,
    Scientist = 6,
    Hermit = 7,
    Pilot = 8,
};

template <>
struct EnumInfo<NpcTypeId> {
    static constexpr std::array<std::pair<NpcTypeId, std::string_view>, 9> entries{{
        {NpcTypeId::Unknown, "Unknown"},
        {NpcTypeId::Mechanic, "Mechanic"},
        {NpcTypeId::Enhancer, "Enhancer"},
        {NpcTypeId::Machinist, "Machinist"},
        {NpcTypeId::Scavenger, "Scavenger"},
        {NpcTypeId::Courier, "Courier"},
        {NpcTypeId::Scientist, "Scientist"},
        {NpcTypeId::Hermit, "Hermit"},
        {NpcTypeId::Pilot, "Pilot"},
    }};
};

// One NPC, identified by its Id.
class NpcConfig : public BaseScriptableObject {
public:
    NpcTypeId typeId = NpcTypeId::Unknown;
    std::string npcName;
    std::string helpBubbleText;  // text key of the bubble while the NPC waits for rescue
    SpriteAddress npcIcon;
    engine::AssetRef<engine::Template> npcPrefab;  // the body an encounter spawns
    std::string avatar;  // address of the portrait template (an AvatarWidget at its root)

    static void Describe(engine::Schema<NpcConfig>& s);
};

}  // namespace game
