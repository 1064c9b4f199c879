#pragma once

// JSON forms of the engine's value types. Included by Schema.h.
//
// Vectors and quaternions are objects {"x":..,"y":..,"z":..,"w":..}, colours {"r","g","b","a"};
// all are value records, so in the persistence form a member equal to 0 is left out and a
// value whose members are all 0 is left out entirely (a zero quaternion too, even though a
// constructed one is the identity). GUIDs are their 36-character text; the empty GUID counts
// as the default. Durations are "[-][d.]hh:mm:ss[.fffffff]" texts; zero is the default.
// Curves are their array of keys {"time","value","inTangent","outTangent"}; a curve without
// keys is the default.

#include "engine/format/TimeSpan.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Guid.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/schema/Schema.h"

namespace engine {

inline void Describe(Schema<Vector2>& s) {
    s.Field("x", &Vector2::x);
    s.Field("y", &Vector2::y);
    s.ValueRecord();
}

inline void Describe(Schema<Vector3>& s) {
    s.Field("x", &Vector3::x);
    s.Field("y", &Vector3::y);
    s.Field("z", &Vector3::z);
    s.ValueRecord();
}

inline void Describe(Schema<Vector4>& s) {
    s.Field("x", &Vector4::x);
    s.Field("y", &Vector4::y);
    s.Field("z", &Vector4::z);
    s.Field("w", &Vector4::w);
    s.ValueRecord();
}

inline void Describe(Schema<Quaternion>& s) {
    s.Field("x", &Quaternion::x);
    s.Field("y", &Quaternion::y);
    s.Field("z", &Quaternion::z);
    s.Field("w", &Quaternion::w);
    s.ValueRecord();
}

inline void Describe(Schema<Vector2Int>& s) {
    s.Field("x", &Vector2Int::x);
    s.Field("y", &Vector2Int::y);
    s.ValueRecord();
}

inline void Describe(Schema<Vector3Int>& s) {
    s.Field("x", &Vector3Int::x);
    s.Field("y", &Vector3Int::y);
    s.Field("z", &Vector3Int::z);
    s.ValueRecord();
}

inline void Describe(Schema<Color>& s) {
    s.Field("r", &Color::r);
    s.Field("g", &Color::g);
    s.Field("b", &Color::b);
    s.Field("a", &Color::a);
    s.ValueRecord();
}

inline void Describe(Schema<Color32>& s) {
    s.Field("r", &Color32::r);
    s.Field("g", &Color32::g);
    s.Field("b", &Color32::b);
    s.Field("a", &Color32::a);
    s.ValueRecord();
}

inline void Describe(Schema<Keyframe>& s) {
    s.Field("time", &Keyframe::time);
    s.Field("value", &Keyframe::value);
    s.Field("inTangent", &Keyframe::inTangent);
    s.Field("outTangent", &Keyframe::outTangent);
    s.ValueRecord();
}

template <>
struct JsonConverter<AnimationCurve> {
    using Keys = std::vector<Keyframe>;
    static void Write(const AnimationCurve& value, JsonValue& out, WriteContext& context) {
        JsonConverter<Keys>::Write(value.Keys(), out, context);
    }
    static void WriteTo(const AnimationCurve& value, JsonWriter& out, WriteContext& context) {
        JsonConverter<Keys>::WriteTo(value.Keys(), out, context);
    }
    static bool Read(const JsonValue& in, AnimationCurve& value, ReadContext& context) {
        Keys keys;
        if (!JsonConverter<Keys>::Read(in, keys, context)) {
            return false;
        }
        value.SetKeys(std::move(keys));
        return true;
    }
    static bool IsTypeDefault(const AnimationCurve& value) { return value.Keys().empty(); }
};

template <>
struct JsonConverter<Guid> {
    static void Write(const Guid& value, JsonValue& out, WriteContext&) {
        out = JsonValue::String(value.ToString());
    }
    static void WriteTo(const Guid& value, JsonWriter& out, WriteContext&) {
        out.String(value.ToString());
    }
    static bool Read(const JsonValue& in, Guid& value, ReadContext& context) {
        if (!in.IsString()) {
            return context.TypeMismatch("GUID text", in);
        }
        const auto parsed = Guid::Parse(in.AsString());
        if (!parsed) {
            return context.Fail("expected GUID text, got \"" + in.AsString() + "\"");
        }
        value = *parsed;
        return true;
    }
    static bool IsTypeDefault(const Guid& value) { return value.IsEmpty(); }
};

template <>
struct JsonConverter<TimeSpan> {
    static void Write(const TimeSpan& value, JsonValue& out, WriteContext&) {
        out = JsonValue::String(value.ToString());
    }
    static void WriteTo(const TimeSpan& value, JsonWriter& out, WriteContext&) {
        out.String(value.ToString());
    }
    static bool Read(const JsonValue& in, TimeSpan& value, ReadContext& context) {
        if (!in.IsString()) {
            return context.TypeMismatch("duration text", in);
        }
        const auto parsed = TimeSpan::Parse(in.AsString());
        if (!parsed) {
            return context.Fail("expected duration text, got \"" + in.AsString() + "\"");
        }
        value = *parsed;
        return true;
    }
    static bool IsTypeDefault(const TimeSpan& value) { return value.Ticks() == 0; }
};

}  // namespace engine
