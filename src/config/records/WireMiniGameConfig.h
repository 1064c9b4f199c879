#pragma once

#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/minigames/WireAlignment.h"
#include "foundation/contracts/minigames/WireType.h"

namespace game {

// One colour's art: the plug of the Left column, the plug of the Right column and the texture
// of the drawn line.
struct WireSprite {
    WireType type = WireType::Red;
    SpriteAddress inWire;
    SpriteAddress outWire;
    SpriteAddress lineWire;

    static void Describe(engine::Schema<WireSprite>& s);
};

// The socket block behind every plug of one column.
struct BlocksSprite {
    WireAlignment alignment = WireAlignment::Left;
    SpriteAddress block;

    static void Describe(engine::Schema<BlocksSprite>& s);
};

// The wire mini-game's sprites by colour and by column.
class WireMiniGameConfig : public engine::NamedAsset {
public:
    std::vector<WireSprite> wireSprites;
    std::vector<BlocksSprite> blockSprites;

    static void Describe(engine::Schema<WireMiniGameConfig>& s);

    // The first entry of the colour; none logs "WireSprite for type {0} not found" and gives an
    // entry without sprites.
    WireSprite GetWireByType(WireType type) const;
    // The first entry of the column; none logs "BlockSprite for alignment {0} not found".
    BlocksSprite GetBlockByAlignment(WireAlignment alignment) const;
};

}  // namespace game
