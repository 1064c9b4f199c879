#include "engine/schema/JsonContext.h"

#include "engine/core/CappedName.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Paths seldom go deeper than this: a context takes room for them at its first step instead of
// growing one step at a time.
constexpr std::size_t kUsualPathDepth = 8;

template <typename Path, typename Segment>
void Append(Path& path, Segment segment) {
    if (path.capacity() == 0) {
        path.reserve(kUsualPathDepth);
    }
    path.push_back(segment);
}

}  // namespace

void ReadContext::PushMember(std::string_view name) {
    Append(path_, Segment{Segment::Kind::Member, name});
}

void ReadContext::PushIndex(std::size_t index) {
    Append(path_, Segment{Segment::Kind::Index, {}, index});
}

void ReadContext::PushKey(std::string_view key) {
    Append(path_, Segment{Segment::Kind::Key, key});
}

std::string ReadContext::Path() const {
    std::string path;
    for (const Segment& segment : path_) {
        switch (segment.kind) {
            case Segment::Kind::Member:
                if (!path.empty()) {
                    path += '.';
                }
                path += CappedName(segment.text);
                break;
            case Segment::Kind::Index:
                path += "[" + std::to_string(segment.index) + "]";
                break;
            case Segment::Kind::Key:
                path += "[\"" + CappedName(segment.text) + "\"]";
                break;
        }
    }
    return path;
}

bool ReadContext::Fail(std::string_view message) {
    if (error_.empty()) {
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
    error_.clear();
}

}  // namespace engine
