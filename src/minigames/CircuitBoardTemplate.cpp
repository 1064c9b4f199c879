/*
 * Reads a board's type and piece count straight from a prefab's parsed node specs. Read insists on
 * a single root, BoardSpec looks for the board component there, and CountPieces then walks the
 * whole tree below the same root. Both helpers recurse through instanceOf, so a board built from
 * nested templates is read like a flat one.
 */
#include "minigames/CircuitBoardTemplate.h"

#include <typeindex>

#include "engine/scenefile/Template.h"
#include "engine/schema/JsonContext.h"
#include "engine/schema/JsonConverters.h"
#include "minigames/CircuitWidget.h"
#include "minigames/PieceRotatingMinigameWidget.h"

namespace game {
namespace {

// The exact type is compared first because a spec's type can come without a schema; the schema is
// asked only when that fails. A spec with no type matches nothing.
bool IsA(const engine::ComponentSpec& spec, std::type_index wanted) {
    return spec.type != nullptr && (spec.type->type == wanted || (spec.type->schema != nullptr &&
                                                                  spec.type->schema->IsA(wanted)));
}

// The root's board component; a nested template's root stands for the node it is placed at.
const engine::ComponentSpec* BoardSpec(const engine::NodeSpec& node) {
    for (const engine::ComponentSpec& spec : node.components) {
        if (IsA(spec, typeid(PieceRotatingMinigameWidget))) {
            return &spec;
        }
    }
    // Components on the node itself win over those of the nested template. A nested template with
    // several roots has no single node to stand for this one, so it is not searched.
    if (node.instanceOf != nullptr && node.instanceOf->Roots().size() == 1) {
        return BoardSpec(node.instanceOf->Roots().front());
    }
    return nullptr;
}

int CountPieces(const engine::NodeSpec& node) {
    int count = 0;
    for (const engine::ComponentSpec& spec : node.components) {
        if (IsA(spec, typeid(CircuitWidget))) {
            ++count;
        }
    }
    for (const engine::NodeSpec& child : node.children) {
        count += CountPieces(child);
    }
    // Unlike BoardSpec, this goes through each root of the nested template. Two pieces among the
    // children and three in the nested template give 5.
    if (node.instanceOf != nullptr) {
        for (const engine::NodeSpec& root : node.instanceOf->Roots()) {
            count += CountPieces(root);
        }
    }
    return count;
}

}  // namespace

std::optional<CircuitBoardTemplate> CircuitBoardTemplate::Read(const engine::Template& prefab) {
    if (prefab.Roots().size() != 1) {
        return std::nullopt;
    }
    const engine::NodeSpec& root = prefab.Roots().front();
    const engine::ComponentSpec* board = BoardSpec(root);
    if (board == nullptr) {
        return std::nullopt;
    }
    CircuitBoardTemplate result;
    // Templates are validated when parsed, so the stored value reads.
    if (const engine::JsonValue* type = board->fields.Find("minigameType")) {
        engine::ReadContext context;
        engine::JsonConverter<PieceRotatingMinigameType>::Read(*type, result.minigameType, context);
    }
    result.piecesCount = CountPieces(root);
    return result;
}

}  // namespace game
