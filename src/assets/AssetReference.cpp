/*
 * Lets a plain reference accept any loaded template; typed references override this.
 */
#include "assets/AssetReference.h"

namespace game {

bool AssetReference::ValidateAsset(const engine::Template&) const {
    return true;
}

}  // namespace game
