/*
 * Ties the pool components to the text names under which a type registry finds them.
 */
#include "assets/AssetTypes.h"

#include "assets/pools/GameObjectPool.h"
#include "assets/pools/Poolable.h"

namespace game {

void RegisterAssetTypes(engine::TypeRegistry& types) {
    types.Register<Poolable>("Poolable");
    types.Register<GameObjectPool>("GameObjectPool");
    types.Register<FloatingInfoPool>("FloatingInfoPool");
    types.Register<VfxPool>("VfxPool");
}

}  // namespace game
