/*
 * Hands the template to the asset service and returns its result unchanged.
 */
#include "player/rig/RigFactory.h"

#include "assets/IAssets.h"
#include "player/rig/RigPart.h"

namespace game {

RigPart* RigFactory::Create(const engine::Template& part) {
    return assets_.Instantiate<RigPart>(part, engine::Vector3::zero);
}

}  // namespace game
