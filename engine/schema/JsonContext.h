#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/schema/JsonValue.h"

namespace engine {

enum class WriteMode {
    // The persistence form of saves, cloud values and configuration: null members and members
    // equal to their type's default are left out; booleans are always written.
    Persistence,
    // Every member, defaults and nulls included (analytics payloads, exact clones).
    Full,
};

enum class ReadMode {
    // The first bad member fails the whole read and the target stays unchanged.
    Strict,
    // A bad member is logged and left as it was; the rest is read (remote configuration).
    Lenient,
};

struct ReadOptions {
    ReadMode mode = ReadMode::Strict;
    // Maps read from JSON are merged into the existing map by key instead of replacing it.
    bool mergeMaps = false;
    // Members that the type does not declare are errors instead of being ignored.
    bool rejectUnknownMembers = false;
    // With an asset resolver set, an asset reference it cannot resolve fails the read; when
    // false, such a reference keeps only its key.
    bool assetsMustResolve = true;
    // Where the text comes from (a file, say), named in the errors of refused values; copied
    // by the read's context.
    std::string_view source = {};
};

class IReferenceCodec;  // References.h
class IAssetResolver;
class IAssetSink;

// Where a read is (member path) and what went wrong. Converters call Fail and return false.
class ReadContext {
public:
    explicit ReadContext(ReadOptions options = {}) : options_(options), source_(options.source) {
        options_.source = {};
    }

    const ReadOptions& Options() const { return options_; }
    bool Lenient() const { return options_.mode == ReadMode::Lenient; }

    // Handle fields need a codec (scene files, clones); asset references resolve their assets
    // when a resolver is set and otherwise keep only their key.
    IReferenceCodec* References() const { return references_; }
    void SetReferences(IReferenceCodec* references) { references_ = references; }
    IAssetResolver* Assets() const { return assets_; }
    void SetAssets(IAssetResolver* assets) { assets_ = assets; }

    // A name or key is held as a view until its Pop: it must outlive its place in the path (the
    // member names of the JSON being read and the schema's field names do). Every member read
    // steps in and out, so a step is a few stores; only a message spells the path.
    void PushMember(std::string_view name) {
        Push({Segment::Kind::Member, name.data(), name.size()});
    }
    void PushIndex(std::size_t index) { Push({Segment::Kind::Index, nullptr, index}); }
    void PushKey(std::string_view key) { Push({Segment::Kind::Key, key.data(), key.size()}); }
    void Pop() {
        if (--depth_ >= kHeldSegments) {
            deeper_.pop_back();
        }
    }
    std::string Path() const;

    // Records "path: message" as the error (the first one wins) and returns false.
    bool Fail(std::string_view message);
    bool TypeMismatch(std::string_view expected, const JsonValue& got);
    bool HasError() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // Lenient reads turn the pending error into a logged warning and carry on.
    void SkipPendingError();
    const std::vector<std::string>& Warnings() const { return warnings_; }

    // Names the source for refusal lines only when one is written, so a read that refuses
    // nothing spells no name (a scene reads thousands of components).
    void SetSource(std::function<std::string()> name) { sourceName_ = std::move(name); }
    // Copies of one template report their refused values once, at the first copy.
    void SetReportsRefusals(bool reports) { reportsRefusals_ = reports; }
    // A value that makes no sense for its member does not fail the read: the member takes the
    // fallback and the error "<source>: <path>: <value> refused (<why>), using <fallback>" is
    // logged.
    void Refuse(std::string_view value, std::string_view why, std::string_view fallback);

private:
    // Plain data, so the segments held in place cost nothing until they are used.
    struct Segment {
        enum class Kind : unsigned char { Member, Index, Key } kind;
        const char* text;  // a member's name or a key; null for an index
        std::size_t size;  // of the text, or the index
    };
    // Paths seldom go deeper than this: those that do keep the rest on the heap.
    static constexpr std::size_t kHeldSegments = 16;

    void Push(Segment segment) {
        if (depth_ < kHeldSegments) {
            held_[depth_] = segment;
        } else {
            deeper_.push_back(segment);
        }
        ++depth_;
    }

    ReadOptions options_;
    IReferenceCodec* references_ = nullptr;
    IAssetResolver* assets_ = nullptr;
    std::array<Segment, kHeldSegments> held_;
    std::vector<Segment> deeper_;
    std::size_t depth_ = 0;
    std::string error_;
    std::vector<std::string> warnings_;
    std::string source_;
    std::function<std::string()> sourceName_;
    bool reportsRefusals_ = true;
};

class WriteContext {
public:
    explicit WriteContext(WriteMode mode = WriteMode::Persistence) : mode_(mode) {}
    WriteMode Mode() const { return mode_; }
    bool WritesDefaults() const { return mode_ == WriteMode::Full; }

    IReferenceCodec* References() const { return references_; }
    void SetReferences(IReferenceCodec* references) { references_ = references; }
    IAssetSink* Assets() const { return assets_; }
    void SetAssets(IAssetSink* assets) { assets_ = assets; }

private:
    WriteMode mode_;
    IReferenceCodec* references_ = nullptr;
    IAssetSink* assets_ = nullptr;
};

// Keeps a path segment pushed for the lifetime of the guard.
class PathGuard {
public:
    PathGuard(ReadContext& context, std::string_view member) : context_(context) {
        context_.PushMember(member);
    }
    PathGuard(ReadContext& context, std::size_t index) : context_(context) {
        context_.PushIndex(index);
    }
    struct Key {
        std::string_view text;
    };
    PathGuard(ReadContext& context, Key key) : context_(context) { context_.PushKey(key.text); }
    ~PathGuard() { context_.Pop(); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

private:
    ReadContext& context_;
};

}  // namespace engine
