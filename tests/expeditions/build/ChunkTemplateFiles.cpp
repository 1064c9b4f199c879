/*
 * Builds chunk templates in memory, in the form the parser gives them, so tests need no asset
 * files. ChunkFile makes a template with one root node and takes the component's type entry from
 * ExpeditionType, whose registry is shared by all calls.
 */
#include "tests/expeditions/build/ChunkTemplateFiles.h"

namespace build_test {

const engine::TypeEntry* ExpeditionType(const char* name) {
    // The lambda runs on the first call alone. The registry then lives until the program ends, so
    // type entries kept inside templates do not lose it.
    static engine::TypeRegistry* registry = [] {
        static engine::TypeRegistry types;
        game::RegisterExpeditionTypes(types);
        return &types;
    }();
    return registry->Find(name);
}

std::shared_ptr<const engine::Template> ChunkFile(const std::string& name,
                                                  game::GridPositionPreference preference,
                                                  int side) {
    engine::NodeSpec root;
    root.name = name;
    if (side > 0) {
        game::ChunkShape shape;
        shape.Value = game::Array2DBool(side);
        // Fills the whole square: side 2 sets (0,0), (1,0), (0,1) and (1,1).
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
