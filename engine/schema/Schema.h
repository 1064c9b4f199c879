#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/schema/FieldRange.h"
#include "engine/schema/JsonContext.h"
#include "engine/schema/JsonValue.h"
#include "engine/schema/JsonWriter.h"

namespace engine {

// How one C++ type reads and writes JSON. Specialise it for a type that needs its own form
// (a dictionary stored as {"keys":[...],"values":[...]}, say), with:
//   static void Write(const V& value, JsonValue& out, WriteContext& context);
//   static bool Read(const JsonValue& in, V& value, ReadContext& context);  // in is not null
//   static bool IsTypeDefault(const V& value);  // what the persistence form leaves out
//   static constexpr bool kAlwaysWritten = true;  // optional: never left out (booleans)
//   static void WriteTo(const V& value, JsonWriter& out, WriteContext& context);  // optional:
//       the same form written straight into the text, without a tree
// Read reports a problem through context.Fail / TypeMismatch and returns false. Records with
// a schema, scalars, strings, enums, lists, maps, optionals and the math value types are
// covered already (JsonConverters.h, ValueTypeSchemas.h).
template <typename V>
struct JsonConverter {
    static_assert(sizeof(V) == 0,
                  "no JSON form for this type: give it a Describe(Schema<T>&) or specialise "
                  "engine::JsonConverter");
};

template <typename V>
void WriteValue(const V& value, JsonValue& out, WriteContext& context) {
    JsonConverter<V>::Write(value, out, context);
}

// Straight into the text where the converter has a direct form, else through a tree.
template <typename V>
void WriteValueTo(const V& value, JsonWriter& out, WriteContext& context) {
    if constexpr (requires { JsonConverter<V>::WriteTo(value, out, context); }) {
        JsonConverter<V>::WriteTo(value, out, context);
    } else {
        JsonValue json;
        JsonConverter<V>::Write(value, json, context);
        out.Value(json);
    }
}

// A JSON null keeps the current value, whatever the type.
template <typename V>
bool ReadValue(const JsonValue& in, V& value, ReadContext& context) {
    return in.IsNull() || JsonConverter<V>::Read(in, value, context);
}

template <typename V>
bool IsTypeDefault(const V& value) {
    return JsonConverter<V>::IsTypeDefault(value);
}

template <typename V>
bool OmittedWhenWriting(const V& value, const WriteContext& context) {
    if constexpr (requires { JsonConverter<V>::kAlwaysWritten; }) {
        if (JsonConverter<V>::kAlwaysWritten) {
            return false;
        }
    }
    return !context.WritesDefaults() && IsTypeDefault(value);
}

enum class FieldFlag : unsigned {
    None = 0,
    SavedPrivate = 1 << 0,  // a non-public member marked as saved
    Computed = 1 << 1,      // an accessor pair kept in the form (set by Schema::Computed)
};
constexpr FieldFlag operator|(FieldFlag a, FieldFlag b) {
    return static_cast<FieldFlag>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(FieldFlag flags, FieldFlag flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

namespace schema_detail {

enum class ReadOutcome { Read, Refused, Failed };

// Reads a present member into value; a value refused by the range leaves the member as it
// was (current).
template <typename V>
ReadOutcome ReadChecked(const JsonValue& in, V& value, const V& current,
                        const std::optional<FieldRange>& range, ReadContext& context) {
    if (!ReadValue(in, value, context)) {
        return ReadOutcome::Failed;
    }
    if constexpr (RangedNumber<V>) {
        if (range && !in.IsNull() && !AdmitInRange(*range, in, value, current, context)) {
            return ReadOutcome::Refused;
        }
    }
    return ReadOutcome::Read;
}

}  // namespace schema_detail

// What a field does with a value of one member type, whatever type holds the member. One table
// per member type, so a type's schema costs a row per field and not code per field.
struct ValueOps {
    void (*write)(const void* value, JsonValue& out, WriteContext& context);
    void (*writeTo)(const void* value, JsonWriter& out, WriteContext& context);
    bool (*omitted)(const void* value, const WriteContext& context);
    // Reads a present member in place; a lenient or ranged read leaves it untouched when it
    // fails or is refused.
    bool (*read)(const JsonValue& in, void* value, const std::optional<FieldRange>& range,
                 ReadContext& context);
    bool (*validate)(const JsonValue& in, ReadContext& context);
    bool (*isTypeDefault)(const void* value);
    bool holdsNumber;
};

template <typename V>
struct ValueOpsOf {
    static void Write(const void* value, JsonValue& out, WriteContext& context) {
        WriteValue(*static_cast<const V*>(value), out, context);
    }
    static void WriteTo(const void* value, JsonWriter& out, WriteContext& context) {
        WriteValueTo(*static_cast<const V*>(value), out, context);
    }
    static bool Omitted(const void* value, const WriteContext& context) {
        return OmittedWhenWriting(*static_cast<const V*>(value), context);
    }
    static bool Read(const JsonValue& in, void* target, const std::optional<FieldRange>& range,
                     ReadContext& context) {
        V& member = *static_cast<V*>(target);
        if (!context.Lenient() && !range) {
            return ReadValue(in, member, context);
        }
        V value = member;
        const auto outcome = schema_detail::ReadChecked(in, value, member, range, context);
        if (outcome == schema_detail::ReadOutcome::Read) {
            member = std::move(value);
        }
        return outcome != schema_detail::ReadOutcome::Failed;
    }
    static bool Validate(const JsonValue& in, ReadContext& context) {
        V scratch{};
        return ReadValue(in, scratch, context);
    }
    static bool IsDefault(const void* value) {
        return engine::IsTypeDefault(*static_cast<const V*>(value));
    }
    static constexpr ValueOps kOps{&Write,    &WriteTo,   &Omitted,       &Read,
                                   &Validate, &IsDefault, RangedNumber<V>};
};

// One declared member of a type, usable without knowing the type (tools, injection, scene
// files). Objects are passed as pointers to the type the schema describes.
class SchemaField {
public:
    SchemaField(std::string name, FieldFlag flags, std::type_index valueType, bool holdsNumber);
    SchemaField(const SchemaField&) = delete;
    SchemaField& operator=(const SchemaField&) = delete;
    virtual ~SchemaField();

    const std::string& Name() const { return name_; }
    FieldFlag Flags() const { return flags_; }
    std::type_index ValueType() const { return valueType_; }

    // Appends the member to out unless the write mode leaves it out.
    virtual void Write(const void* object, JsonValue::Object& out, WriteContext& context) const = 0;
    // The same, written straight into the text.
    virtual void WriteTo(const void* object, JsonWriter& out, WriteContext& context) const = 0;
    // Reads a present member. A lenient read leaves the member untouched when it fails.
    virtual bool Read(const JsonValue& in, void* object, ReadContext& context) const = 0;
    // Checks a member's text without an object to read into.
    virtual bool Validate(const JsonValue& in, ReadContext& context) const = 0;
    virtual bool IsTypeDefault(const void* object) const = 0;

    // Declares the numbers a numeric member accepts; a read outside them is refused or
    // clamped (FieldRange.h).
    SchemaField& InRange(double min, double max, OutOfRange action = OutOfRange::Refuse);
    SchemaField& AtLeast(double min, OutOfRange action = OutOfRange::Refuse) {
        return InRange(min, std::numeric_limits<double>::infinity(), action);
    }
    const std::optional<FieldRange>& Range() const { return range_; }

protected:
    void AppendValue(const ValueOps& ops, const void* value, JsonValue::Object& out,
                     WriteContext& context) const;
    void WriteKeyedValue(const ValueOps& ops, const void* value, JsonWriter& out,
                         WriteContext& context) const;

private:
    std::string name_;
    FieldFlag flags_;
    std::type_index valueType_;
    bool holdsNumber_;
    std::optional<FieldRange> range_;
};

namespace schema_detail {

// A data member pointer kept without its class; only the locator of its own type reads it back.
struct Opaque {};
using OpaqueMember = char Opaque::*;
using MemberLocator = void* (*)(void* object, OpaqueMember member);

template <typename T, typename V>
void* LocateMember(void* object, OpaqueMember member) {
    return std::addressof(static_cast<T*>(object)->*reinterpret_cast<V T::*>(member));
}

}  // namespace schema_detail

// A data member, read and written in place through its member type's table.
class MemberField final : public SchemaField {
public:
    MemberField(std::string name, FieldFlag flags, std::type_index valueType, const ValueOps& ops,
                schema_detail::MemberLocator locate, schema_detail::OpaqueMember member);

    void Write(const void* object, JsonValue::Object& out, WriteContext& context) const override;
    void WriteTo(const void* object, JsonWriter& out, WriteContext& context) const override;
    bool Read(const JsonValue& in, void* object, ReadContext& context) const override;
    bool Validate(const JsonValue& in, ReadContext& context) const override;
    bool IsTypeDefault(const void* object) const override;

private:
    const void* Locate(const void* object) const;

    const ValueOps& ops_;
    schema_detail::MemberLocator locate_;
    schema_detail::OpaqueMember member_;
};

// A computed value kept in the form: read through the getter, filled in place, set back.
template <typename T, typename V, typename Getter, typename Setter>
class AccessorField final : public SchemaField {
public:
    AccessorField(std::string name, Getter getter, Setter setter, FieldFlag flags)
        : SchemaField(std::move(name), flags | FieldFlag::Computed, typeid(V), RangedNumber<V>),
          getter_(std::move(getter)),
          setter_(std::move(setter)) {}

    void Write(const void* object, JsonValue::Object& out, WriteContext& context) const override {
        const V& value = std::invoke(getter_, Self(object));
        AppendValue(ValueOpsOf<V>::kOps, std::addressof(value), out, context);
    }
    void WriteTo(const void* object, JsonWriter& out, WriteContext& context) const override {
        const V& value = std::invoke(getter_, Self(object));
        WriteKeyedValue(ValueOpsOf<V>::kOps, std::addressof(value), out, context);
    }

    bool Read(const JsonValue& in, void* object, ReadContext& context) const override {
        T& self = *static_cast<T*>(object);
        V value = std::invoke(getter_, std::as_const(self));
        const auto outcome = schema_detail::ReadChecked(
            in, value, V(std::invoke(getter_, std::as_const(self))), Range(), context);
        if (outcome == schema_detail::ReadOutcome::Read) {
            std::invoke(setter_, self, std::move(value));
        }
        return outcome != schema_detail::ReadOutcome::Failed;
    }
    bool Validate(const JsonValue& in, ReadContext& context) const override {
        return ValueOpsOf<V>::kOps.validate(in, context);
    }
    bool IsTypeDefault(const void* object) const override {
        return engine::IsTypeDefault(V(std::invoke(getter_, Self(object))));
    }

private:
    static const T& Self(const void* object) { return *static_cast<const T*>(object); }

    Getter getter_;
    Setter setter_;
};

// A base class's field seen through a derived type.
class BaseField final : public SchemaField {
public:
    BaseField(const SchemaField& field, void* (*toBase)(void*));

    void Write(const void* object, JsonValue::Object& out, WriteContext& context) const override;
    void WriteTo(const void* object, JsonWriter& out, WriteContext& context) const override;
    bool Read(const JsonValue& in, void* object, ReadContext& context) const override;
    bool Validate(const JsonValue& in, ReadContext& context) const override;
    bool IsTypeDefault(const void* object) const override;

private:
    const void* ToBase(const void* object) const;

    const SchemaField& field_;
    void* (*toBase_)(void*);
};

struct FieldInfo {
    std::string name;
    FieldFlag flags;
    std::type_index valueType;
};

// The type-independent schema of a record, kept by the type registry. All the work of
// reading and writing is here, once; Schema<T> only declares.
class RecordSchema {
public:
    explicit RecordSchema(std::type_index type);
    RecordSchema(RecordSchema&&) noexcept;
    RecordSchema& operator=(RecordSchema&&) noexcept;
    ~RecordSchema();

    std::type_index Type() const { return type_; }
    std::vector<FieldInfo> Fields() const;
    const std::vector<std::unique_ptr<SchemaField>>& FieldList() const { return fields_; }
    const SchemaField* FindField(std::string_view name) const;

    // Objects are pointers to the type itself.
    void WriteObject(const void* object, JsonValue& out, WriteContext& context) const;
    void WriteObjectTo(const void* object, JsonWriter& out, WriteContext& context) const;
    bool ReadObject(const JsonValue& in, void* object, ReadContext& context) const;
    // Checks a whole JSON object against the declared fields without an object to read into.
    bool Validate(const JsonValue& in, ReadContext& context) const;
    bool AllTypeDefault(const void* object) const;

    // A value record (a plain value such as a vector) counts as its type's default, and is
    // left out, when all its members hold their types' defaults. Other records are written
    // whenever present.
    bool IsValueRecord() const { return valueRecord_; }

    // True for the type itself, declared bases and declared interfaces (transitively).
    bool IsA(std::type_index type) const;
    // Converts a pointer to this type into a pointer to a declared base or interface; null
    // when the type is not one of them.
    void* CastTo(void* object, std::type_index type) const;

    // Per-type data that other layers attach while the type describes itself (the injection
    // layer's constructor dependencies, say): s.Extension<X>() in Describe, FindExtension<X>()
    // later.
    template <typename X>
    X& Extension() {
        auto& slot = extensions_[typeid(X)];
        if (!slot) {
            slot = std::make_shared<X>();
        }
        return *static_cast<X*>(slot.get());
    }
    template <typename X>
    const X* FindExtension() const {
        const auto it = extensions_.find(typeid(X));
        return it == extensions_.end() ? nullptr : static_cast<const X*>(it->second.get());
    }

protected:
    using Cast = void* (*)(void*);
    using BeforeWriteHook = std::function<void(const void*)>;
    using AfterReadHook = std::function<bool(void*, ReadContext&)>;

    SchemaField& AddField(std::unique_ptr<SchemaField> field);
    // Takes over a base's fields and hooks, reached from this type through toBase.
    void AdoptBase(const RecordSchema& base, Cast toBase);
    void AddInterface(std::type_index type, Cast toInterface);
    void MarkValueRecord() { valueRecord_ = true; }
    void AddBeforeWrite(BeforeWriteHook hook) { beforeWrite_.push_back(std::move(hook)); }
    void AddAfterRead(AfterReadHook hook) { afterRead_.push_back(std::move(hook)); }

private:
    struct Relation {
        std::type_index type;
        Cast cast;
        const RecordSchema* schema;  // null for interfaces without a schema of their own
    };
    using MemberReader = bool (*)(const SchemaField& field, const JsonValue& value, void* object,
                                  ReadContext& context);

    void RunBeforeWrite(const void* object) const;
    bool RunAfterRead(void* object, ReadContext& context) const;
    bool ReadMembers(const JsonValue& in, void* object, ReadContext& context,
                     MemberReader read) const;

    std::type_index type_;
    bool valueRecord_ = false;
    std::vector<std::unique_ptr<SchemaField>> fields_;
    std::vector<Relation> relations_;
    std::vector<BeforeWriteHook> beforeWrite_;
    std::vector<AfterReadHook> afterRead_;
    std::map<std::type_index, std::shared_ptr<void>> extensions_;
};

// The one declaration of a type, written in its Describe and shared by scene files,
// templates, configuration assets, save records and remote configuration:
//   struct Foo {
//       int a = 3;                       // defaults are the constructor's values
//       std::vector<Bar> bars;
//       static void Describe(Schema<Foo>& s) {
//           s.Field("a", &Foo::a);       // the name is the JSON member name
//           s.Field("bars", &Foo::bars);
//       }
//   };
// Members are written in declaration order, base class members first (Base<B>()).
template <typename T>
class Schema final : public RecordSchema {
public:
    Schema() : RecordSchema(typeid(T)) {}
    Schema(Schema&&) noexcept = default;
    Schema& operator=(Schema&&) noexcept = default;

    template <typename V>
    SchemaField& Field(std::string name, V T::*member, FieldFlag flags = FieldFlag::None) {
        return AddField(
            std::make_unique<MemberField>(std::move(name), flags, typeid(V), ValueOpsOf<V>::kOps,
                                          &schema_detail::LocateMember<T, V>,
                                          reinterpret_cast<schema_detail::OpaqueMember>(member)));
    }

    // A computed member kept in the form. Getter: T const& -> V (or a const member function);
    // setter: (T&, V) (or a member function taking V).
    template <typename Getter, typename Setter>
    SchemaField& Computed(std::string name, Getter getter, Setter setter,
                          FieldFlag flags = FieldFlag::None) {
        using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        return AddField(std::make_unique<AccessorField<T, V, Getter, Setter>>(
            std::move(name), std::move(getter), std::move(setter), flags));
    }

    // Takes over the fields and hooks of a base class first, so they come first in the form.
    template <typename B>
    void Base();

    // Declares an interface the type implements, for typed references and injection.
    template <typename I>
    void Implements() {
        static_assert(std::is_base_of_v<I, T>);
        AddInterface(typeid(I), &UpCast<I>);
    }

    void ValueRecord() { MarkValueRecord(); }

    // Runs before the record is written; it may refresh mutable caches.
    void BeforeWrite(std::function<void(const T&)> hook) {
        AddBeforeWrite(
            [hook = std::move(hook)](const void* object) { hook(*static_cast<const T*>(object)); });
    }
    // Runs after the record was read; the two-argument form can fail the read via
    // context.Fail.
    template <typename Hook>
    void AfterRead(Hook hook) {
        if constexpr (std::is_invocable_v<Hook, T&, ReadContext&>) {
            AddAfterRead([hook = std::move(hook)](void* object, ReadContext& context) {
                hook(*static_cast<T*>(object), context);
                return !context.HasError();
            });
        } else {
            AddAfterRead([hook = std::move(hook)](void* object, ReadContext&) {
                hook(*static_cast<T*>(object));
                return true;
            });
        }
    }

    void Write(const T& object, JsonValue& out, WriteContext& context) const {
        WriteObject(std::addressof(object), out, context);
    }
    void WriteTo(const T& object, JsonWriter& out, WriteContext& context) const {
        WriteObjectTo(std::addressof(object), out, context);
    }
    bool Read(const JsonValue& in, T& object, ReadContext& context) const {
        return ReadObject(in, std::addressof(object), context);
    }
    bool AllTypeDefault(const T& object) const {
        return RecordSchema::AllTypeDefault(std::addressof(object));
    }

private:
    template <typename B>
    static void* UpCast(void* object) {
        return static_cast<B*>(static_cast<T*>(object));
    }
};

template <typename T>
concept HasMemberDescribe = requires(Schema<T>& schema) {
    T::Describe(schema);
};
template <typename T>
concept HasFreeDescribe = requires(Schema<T>& schema) {
    Describe(schema);
};
// A type describes itself with a static member `Describe(Schema<T>&)` or, for a type that
// cannot be edited, a free `Describe(Schema<T>&)` in its namespace.
template <typename T>
concept Described = std::is_class_v<T> &&(HasMemberDescribe<T> || HasFreeDescribe<T>);

// The one schema of a described type, built on first use. It lives to the process end and
// is never destroyed, so an exit runs no destructor per described type.
template <Described T>
const Schema<T>& SchemaOf() {
    static const Schema<T>& schema = *[] {
        auto built = std::make_unique<Schema<T>>();
        if constexpr (HasMemberDescribe<T>) {
            T::Describe(*built);
        } else {
            Describe(*built);
        }
        return built.release();
    }();
    return schema;
}

// SchemaOf as the common schema type: what a table of types keeps to build a type's schema
// only when it is first read.
template <Described T>
const RecordSchema& RecordSchemaOf() {
    return SchemaOf<T>();
}

template <typename T>
template <typename B>
void Schema<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    AdoptBase(SchemaOf<B>(), &UpCast<B>);
}

// Described records: a JSON object, filled in place member by member.
template <Described T>
struct JsonConverter<T> {
    static void Write(const T& value, JsonValue& out, WriteContext& context) {
        SchemaOf<T>().Write(value, out, context);
    }
    static void WriteTo(const T& value, JsonWriter& out, WriteContext& context) {
        SchemaOf<T>().WriteTo(value, out, context);
    }
    static bool Read(const JsonValue& in, T& value, ReadContext& context) {
        return SchemaOf<T>().Read(in, value, context);
    }
    static bool IsTypeDefault(const T& value) {
        const Schema<T>& schema = SchemaOf<T>();
        return schema.IsValueRecord() && schema.AllTypeDefault(value);
    }
};

}  // namespace engine

#include "engine/schema/JsonConverters.h"
#include "engine/schema/References.h"
#include "engine/schema/ValueTypeSchemas.h"
