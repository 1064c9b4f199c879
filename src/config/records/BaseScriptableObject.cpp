/*
 * Binds the Id shared by identified configuration assets, which derived records inherit by naming
 * this base.
 */
#include "config/records/BaseScriptableObject.h"

namespace game {

void BaseScriptableObject::Describe(engine::Schema<BaseScriptableObject>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("Id", &BaseScriptableObject::Id);
}

BaseScriptableObject::~BaseScriptableObject() = default;

}  // namespace game
