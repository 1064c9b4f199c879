/*
 * Spells the path of the value being read and puts it into error, warning and refusal texts. Fail
 * and TypeMismatch leave a pending error for the converters to return on, SkipPendingError turns
 * it into a warning, and Refuse only logs.
 */
#include "engine/schema/JsonContext.h"

#include "engine/core/CappedName.h"
#include "engine/core/Log.h"

namespace engine {

std::string ReadContext::Path() const {
    std::string path;
    for (std::size_t i = 0; i < depth_; ++i) {
        const Segment& segment = i < kHeldSegments ? held_[i] : deeper_[i - kHeldSegments];
        // An index segment has null text and keeps the index itself in size, so its view must get
        // length 0.
        const std::string_view text(segment.text, segment.text != nullptr ? segment.size : 0);
        switch (segment.kind) {
            case Segment::Kind::Member:
                if (!path.empty()) {
                    path += '.';
                }
                path += CappedName(text);
                break;
            case Segment::Kind::Index:
                path += "[" + std::to_string(segment.size) + "]";
                break;
            case Segment::Kind::Key:
                path += "[\"" + CappedName(text) + "\"]";
                break;
        }
    }
    return path;
}

bool ReadContext::Fail(std::string_view message) {
    if (error_.empty()) {
        // Spelled now, while the failing value's segments are still pushed; once the converters
        // return, their guards have popped them.
        const std::string path = Path();
        error_ = path.empty() ? std::string(message) : path + ": " + std::string(message);
    }
    return false;
}

bool ReadContext::TypeMismatch(std::string_view expected, const JsonValue& got) {
    return Fail("expected " + std::string(expected) + ", got " +
                std::string(JsonValue::KindName(got.GetKind())));
}

void ReadContext::Refuse(std::string_view value, std::string_view why, std::string_view fallback) {
    if (!reportsRefusals_) {
        return;
    }
    // A name function set by SetSource wins over the source given in the options.
    std::string line = sourceName_ ? sourceName_() : source_;
    if (!line.empty()) {
        line += ": ";
    }
    line += Path() + ": " + std::string(value) + " refused (" + std::string(why) + "), using " +
            std::string(fallback);
    log::Error(line);
}

void ReadContext::SkipPendingError() {
    if (error_.empty()) {
        return;
    }
    log::Warning("JSON member skipped: " + error_);
    warnings_.push_back(std::move(error_));
    // A moved-from string has no guaranteed content, and HasError tests for emptiness.
    error_.clear();
}

}  // namespace engine
