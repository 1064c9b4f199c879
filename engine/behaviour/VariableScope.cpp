#include "engine/behaviour/VariableScope.h"

namespace engine::behaviour {

void VariableScope::WriteReference(const Object&, JsonValue& out) {
    out = JsonValue::Null();
}

bool VariableScope::ReadReference(const JsonValue&, const ReferenceTarget&, void*&,
                                  ReadContext& context) {
    return context.Fail("tree tasks cannot refer to scene objects; bind a shared variable");
}

}  // namespace engine::behaviour
