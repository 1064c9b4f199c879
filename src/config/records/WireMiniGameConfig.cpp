/*
 * Binds the wire mini-game's art and looks it up by colour or by column. Both lookups scan their
 * list from the front and return a copy, so a caller has no null to handle, and a gap in the asset
 * shows up as a logged error and empty sprite addresses.
 */
#include "config/records/WireMiniGameConfig.h"

#include "engine/core/Log.h"

namespace game {

void WireSprite::Describe(engine::Schema<WireSprite>& s) {
    s.Field("type", &WireSprite::type);
    s.Field("inWire", &WireSprite::inWire);
    s.Field("outWire", &WireSprite::outWire);
    s.Field("lineWire", &WireSprite::lineWire);
}

void BlocksSprite::Describe(engine::Schema<BlocksSprite>& s) {
    s.Field("alignment", &BlocksSprite::alignment);
    s.Field("block", &BlocksSprite::block);
}

void WireMiniGameConfig::Describe(engine::Schema<WireMiniGameConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("wireSprites", &WireMiniGameConfig::wireSprites);
    s.Field("blockSprites", &WireMiniGameConfig::blockSprites);
}

// When a colour is listed twice, the later entry is never reached.
WireSprite WireMiniGameConfig::GetWireByType(WireType type) const {
    for (const WireSprite& sprite : wireSprites) {
        if (sprite.type == type) {
            return sprite;
        }
    }
    engine::log::Error("WireSprite for type " + EnumText(type) + " not found");
    // The result keeps the requested type, so it still matches the wire it was asked for.
    return WireSprite{type, {}, {}, {}};
}

BlocksSprite WireMiniGameConfig::GetBlockByAlignment(WireAlignment alignment) const {
    for (const BlocksSprite& sprite : blockSprites) {
        if (sprite.alignment == alignment) {
            return sprite;
        }
    }
    engine::log::Error("BlockSprite for alignment " + EnumText(alignment) + " not found");
    // As with wires, the requested alignment is kept and only the sprite address is left empty.
    return BlocksSprite{alignment, {}};
}

}  // namespace game
