#include "engine/schema/Schema.h"

namespace engine {

bool RecordSchema::IsA(std::type_index type) const {
    if (type == Type()) {
        return true;
    }
    for (const Relation& relation : relations_) {
        if (relation.type == type || (relation.schema != nullptr && relation.schema->IsA(type))) {
            return true;
        }
    }
    return false;
}

void* RecordSchema::CastTo(void* object, std::type_index type) const {
    if (type == Type()) {
        return object;
    }
    for (const Relation& relation : relations_) {
        void* related = relation.cast(object);
        if (relation.type == type) {
            return related;
        }
        if (relation.schema != nullptr && relation.schema->IsA(type)) {
            return relation.schema->CastTo(related, type);
        }
    }
    return nullptr;
}

namespace json_detail {

bool FloatTextUnderflows(std::string_view text) {
    const auto exponent = text.find_first_of("eE");
    if (exponent != std::string_view::npos) {
        return exponent + 1 < text.size() && text[exponent + 1] == '-';
    }
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return !text.empty() && text.front() == '0';
}

}  // namespace json_detail

RecordSchema::~RecordSchema() = default;

}  // namespace engine
