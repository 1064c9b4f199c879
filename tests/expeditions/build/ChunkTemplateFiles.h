#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/records/ExpeditionChunkRecords.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/Record.h"
#include "engine/schema/TypeRegistry.h"
#include "expeditions/ExpeditionTypes.h"

namespace build_test {

inline const engine::TypeEntry* ExpeditionType(const char* name) {
    static engine::TypeRegistry* registry = [] {
        static engine::TypeRegistry types;
        game::RegisterExpeditionTypes(types);
        return &types;
    }();
    return registry->Find(name);
}

// A chunk template as the parser leaves it: a root named `name` whose ExpeditionChunk has the
// preference and a full square shape of side `side`; without the component when `side` is 0.
inline std::shared_ptr<const engine::Template> ChunkFile(const std::string& name,
                                                         game::GridPositionPreference preference,
                                                         int side) {
    engine::NodeSpec root;
    root.name = name;
    if (side > 0) {
        game::ChunkShape shape;
        shape.Value = game::Array2DBool(side);
        for (int b = 0; b < side; ++b) {
            for (int a = 0; a < side; ++a) {
                shape.Value.SetCell(a, b, true);
            }
        }
        engine::ComponentSpec component;
        component.type = ExpeditionType("ExpeditionChunk");
        component.fields = engine::JsonValue::MakeObject(
            {{"GridPositionPreference", engine::JsonValue::Integer(static_cast<int>(preference))},
             {"shape", engine::ToJsonValue(shape)}});
        root.components.push_back(std::move(component));
    }
    return std::make_shared<engine::Template>(name, std::vector<engine::NodeSpec>{std::move(root)});
}

}  // namespace build_test
