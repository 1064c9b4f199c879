#include "minigames/games/circuit/CircuitBoardTemplate.h"

#include <typeindex>

#include "engine/scenefile/Template.h"
#include "engine/schema/JsonContext.h"
#include "engine/schema/JsonConverters.h"
#include "minigames/games/circuit/CircuitWidget.h"
#include "minigames/games/circuit/PieceRotatingMinigameWidget.h"

namespace game {
namespace {

bool IsA(const engine::ComponentSpec& spec, std::type_index wanted) {
    return spec.type != nullptr && (spec.type->type == wanted || (spec.type->schema != nullptr &&
                                                                  spec.type->schema().IsA(wanted)));
}

// The root's board component; a nested template's root stands for the node it is placed at.
const engine::ComponentSpec* BoardSpec(const engine::NodeSpec& node) {
    for (const engine::ComponentSpec& spec : node.components) {
        if (IsA(spec, typeid(PieceRotatingMinigameWidget))) {
            return &spec;
        }
    }
    if (node.instanceOf != nullptr && node.instanceOf->Roots().size() == 1) {
        return BoardSpec(node.instanceOf->Roots().front());
    }
    return nullptr;
}

// A piece's target as stored; the field's default when the template leaves it out.
CircuitDirection TargetOf(const engine::ComponentSpec& spec) {
    CircuitDirection target = CircuitWidget{}.targetDirection;
    if (const engine::JsonValue* value = spec.fields.Find("targetDirection")) {
        engine::ReadContext context;
        engine::JsonConverter<CircuitDirection>::Read(*value, target, context);
    }
    return target;
}

// The active pieces of an active node and under it; the board's own root counts as active.
void CountPieces(const engine::NodeSpec& node, CircuitBoardTemplate& board, bool isRoot) {
    if (!isRoot && !node.active.value_or(true)) {
        return;
    }
    for (const engine::ComponentSpec& spec : node.components) {
        if (IsA(spec, typeid(CircuitWidget))) {
            ++board.piecesCount;
            board.anyPieceAimedUnknown =
                board.anyPieceAimedUnknown || TargetOf(spec) == CircuitDirection::Unknown;
        }
    }
    for (const engine::NodeSpec& child : node.children) {
        CountPieces(child, board, false);
    }
    if (node.instanceOf != nullptr) {
        for (const engine::NodeSpec& root : node.instanceOf->Roots()) {
            CountPieces(root, board, isRoot);
        }
    }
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
    CountPieces(root, result, true);
    return result;
}

}  // namespace game
