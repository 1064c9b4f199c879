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

// One declared member of a type, usable without knowing the type (tools, injection, scene files).
template <typename T>
class FieldBase {
public:
    FieldBase(std::string name, FieldFlag flags, std::type_index valueType)
        : name_(std::move(name)),
          jsonKey_(JsonWriter::PrepareKey(name_)),
          flags_(flags),
          valueType_(valueType) {}
    virtual ~FieldBase() = default;

    const std::string& Name() const { return name_; }
    // The name as a JSON key, escaped once rather than at every write.
    const std::string& JsonKey() const { return jsonKey_; }
    FieldFlag Flags() const { return flags_; }
    std::type_index ValueType() const { return valueType_; }

    // Appends the member to out unless the write mode leaves it out.
    virtual void Write(const T& object, JsonValue::Object& out, WriteContext& context) const = 0;
    // The same, written straight into the text.
    virtual void WriteTo(const T& object, JsonWriter& out, WriteContext& context) const = 0;
    // Reads a present member. A lenient read leaves the member untouched when it fails.
    virtual bool Read(const JsonValue& in, T& object, ReadContext& context) const = 0;
    // Checks a member's text without an object to read into.
    virtual bool Validate(const JsonValue& in, ReadContext& context) const = 0;
    virtual bool IsTypeDefault(const T& object) const = 0;

    // Declares the numbers a numeric member accepts; a read outside them is refused or
    // clamped (FieldRange.h).
    FieldBase& InRange(double min, double max, OutOfRange action = OutOfRange::Refuse) {
        if (!HoldsNumber()) {
            throw std::logic_error("a range is declared on \"" + name_ + "\", not a number");
        }
        range_ = FieldRange{min, max, action};
        return *this;
    }
    FieldBase& AtLeast(double min, OutOfRange action = OutOfRange::Refuse) {
        return InRange(min, std::numeric_limits<double>::infinity(), action);
    }
    const std::optional<FieldRange>& Range() const { return range_; }

protected:
    virtual bool HoldsNumber() const { return false; }

private:
    std::string name_;
    std::string jsonKey_;
    FieldFlag flags_;
    std::type_index valueType_;
    std::optional<FieldRange> range_;
};

template <typename T, typename V>
class ValueField : public FieldBase<T> {
public:
    ValueField(std::string name, FieldFlag flags)
        : FieldBase<T>(std::move(name), flags, typeid(V)) {}

    bool Validate(const JsonValue& in, ReadContext& context) const override {
        V scratch{};
        return ReadValue(in, scratch, context);
    }

protected:
    bool HoldsNumber() const override { return RangedNumber<V>; }

    enum class Outcome { Read, Refused, Failed };

    // Reads a present member into value; a refused value leaves the member as it was (current).
    Outcome ReadChecked(const JsonValue& in, V& value, const V& current,
                        ReadContext& context) const {
        if (!ReadValue(in, value, context)) {
            return Outcome::Failed;
        }
        if constexpr (RangedNumber<V>) {
            if (this->Range() && !in.IsNull() &&
                !AdmitInRange(*this->Range(), in, value, current, context)) {
                return Outcome::Refused;
            }
        }
        return Outcome::Read;
    }

    void WriteMember(const V& value, JsonValue::Object& out, WriteContext& context) const {
        if (OmittedWhenWriting(value, context)) {
            return;
        }
        JsonValue json;
        WriteValue(value, json, context);
        out.push_back({this->Name(), std::move(json)});
    }
    void WriteMemberTo(const V& value, JsonWriter& out, WriteContext& context) const {
        if (OmittedWhenWriting(value, context)) {
            return;
        }
        out.PreparedKey(this->JsonKey());
        WriteValueTo(value, out, context);
    }
};

template <typename T, typename V>
class MemberField final : public ValueField<T, V> {
public:
    MemberField(std::string name, V T::*member, FieldFlag flags)
        : ValueField<T, V>(std::move(name), flags), member_(member) {}

    void Write(const T& object, JsonValue::Object& out, WriteContext& context) const override {
        this->WriteMember(object.*member_, out, context);
    }
    void WriteTo(const T& object, JsonWriter& out, WriteContext& context) const override {
        this->WriteMemberTo(object.*member_, out, context);
    }

    bool Read(const JsonValue& in, T& object, ReadContext& context) const override {
        if (!context.Lenient() && !this->Range()) {
            return ReadValue(in, object.*member_, context);
        }
        V value = object.*member_;
        const auto outcome = this->ReadChecked(in, value, object.*member_, context);
        if (outcome == ValueField<T, V>::Outcome::Read) {
            object.*member_ = std::move(value);
        }
        return outcome != ValueField<T, V>::Outcome::Failed;
    }

    bool IsTypeDefault(const T& object) const override {
        return engine::IsTypeDefault(object.*member_);
    }

private:
    V T::*member_;
};

// A computed value kept in the form: read through the getter, filled in place, set back.
template <typename T, typename V, typename Getter, typename Setter>
class AccessorField final : public ValueField<T, V> {
public:
    AccessorField(std::string name, Getter getter, Setter setter, FieldFlag flags)
        : ValueField<T, V>(std::move(name), flags | FieldFlag::Computed),
          getter_(std::move(getter)),
          setter_(std::move(setter)) {}

    void Write(const T& object, JsonValue::Object& out, WriteContext& context) const override {
        this->WriteMember(std::invoke(getter_, object), out, context);
    }
    void WriteTo(const T& object, JsonWriter& out, WriteContext& context) const override {
        this->WriteMemberTo(std::invoke(getter_, object), out, context);
    }

    bool Read(const JsonValue& in, T& object, ReadContext& context) const override {
        V value = std::invoke(getter_, object);
        const auto outcome = this->ReadChecked(in, value, V(std::invoke(getter_, object)), context);
        if (outcome == ValueField<T, V>::Outcome::Read) {
            std::invoke(setter_, object, std::move(value));
        }
        return outcome != ValueField<T, V>::Outcome::Failed;
    }

    bool IsTypeDefault(const T& object) const override {
        return engine::IsTypeDefault(V(std::invoke(getter_, object)));
    }

private:
    Getter getter_;
    Setter setter_;
};

// A base class's field seen through a derived type.
template <typename T, typename B>
class BaseField final : public FieldBase<T> {
public:
    explicit BaseField(const FieldBase<B>& field)
        : FieldBase<T>(field.Name(), field.Flags(), field.ValueType()), field_(field) {}
    void Write(const T& object, JsonValue::Object& out, WriteContext& context) const override {
        field_.Write(static_cast<const B&>(object), out, context);
    }
    void WriteTo(const T& object, JsonWriter& out, WriteContext& context) const override {
        field_.WriteTo(static_cast<const B&>(object), out, context);
    }
    bool Read(const JsonValue& in, T& object, ReadContext& context) const override {
        return field_.Read(in, static_cast<B&>(object), context);
    }
    bool Validate(const JsonValue& in, ReadContext& context) const override {
        return field_.Validate(in, context);
    }
    bool IsTypeDefault(const T& object) const override {
        return field_.IsTypeDefault(static_cast<const B&>(object));
    }

private:
    const FieldBase<B>& field_;
};

struct FieldInfo {
    std::string name;
    FieldFlag flags;
    std::type_index valueType;
};

// The type-independent face of a schema, kept by the type registry.
class RecordSchema {
public:
    RecordSchema() = default;
    RecordSchema(RecordSchema&&) noexcept = default;
    RecordSchema& operator=(RecordSchema&&) noexcept = default;
    virtual ~RecordSchema();

    virtual std::type_index Type() const = 0;
    virtual std::vector<FieldInfo> Fields() const = 0;
    virtual void WriteObject(const void* object, JsonValue& out, WriteContext& context) const = 0;
    virtual bool ReadObject(const JsonValue& in, void* object, ReadContext& context) const = 0;
    // Checks a whole JSON object against the declared fields without an object to read into.
    virtual bool Validate(const JsonValue& in, ReadContext& context) const = 0;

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
    struct Relation {
        std::type_index type;
        void* (*cast)(void*);
        const RecordSchema* schema;  // null for interfaces without a schema of their own
    };
    bool valueRecord_ = false;
    std::vector<Relation> relations_;

private:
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
    Schema() = default;
    Schema(Schema&&) noexcept = default;
    Schema& operator=(Schema&&) noexcept = default;

    template <typename V>
    FieldBase<T>& Field(std::string name, V T::*member, FieldFlag flags = FieldFlag::None) {
        return Add(std::make_unique<MemberField<T, V>>(std::move(name), member, flags));
    }

    // A computed member kept in the form. Getter: T const& -> V (or a const member function);
    // setter: (T&, V) (or a member function taking V).
    template <typename Getter, typename Setter>
    FieldBase<T>& Computed(std::string name, Getter getter, Setter setter,
                           FieldFlag flags = FieldFlag::None) {
        using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        return Add(std::make_unique<AccessorField<T, V, Getter, Setter>>(
            std::move(name), std::move(getter), std::move(setter), flags));
    }

    // Takes over the fields and hooks of a base class first, so they come first in the form.
    template <typename B>
    void Base();

    // Declares an interface the type implements, for typed references and injection.
    template <typename I>
    void Implements() {
        static_assert(std::is_base_of_v<I, T>);
        relations_.push_back({typeid(I), &UpCast<I>, nullptr});
    }

    void ValueRecord() { valueRecord_ = true; }

    // Runs before the record is written; it may refresh mutable caches.
    void BeforeWrite(std::function<void(const T&)> hook) {
        beforeWrite_.push_back(std::move(hook));
    }
    // Runs after the record was read; the two-argument form can fail the read via
    // context.Fail.
    template <typename Hook>
    void AfterRead(Hook hook) {
        if constexpr (std::is_invocable_v<Hook, T&, ReadContext&>) {
            afterRead_.push_back([hook = std::move(hook)](T& object, ReadContext& context) {
                return InvokeChecking(hook, object, context);
            });
        } else {
            afterRead_.push_back([hook = std::move(hook)](T& object, ReadContext&) {
                hook(object);
                return true;
            });
        }
    }

    const std::vector<std::unique_ptr<FieldBase<T>>>& FieldList() const { return fields_; }
    const FieldBase<T>* FindField(std::string_view name) const;

    void Write(const T& object, JsonValue& out, WriteContext& context) const;
    void WriteTo(const T& object, JsonWriter& out, WriteContext& context) const;
    bool Read(const JsonValue& in, T& object, ReadContext& context) const;
    bool AllTypeDefault(const T& object) const;

    std::type_index Type() const override { return typeid(T); }
    std::vector<FieldInfo> Fields() const override;
    void WriteObject(const void* object, JsonValue& out, WriteContext& context) const override {
        Write(*static_cast<const T*>(object), out, context);
    }
    bool ReadObject(const JsonValue& in, void* object, ReadContext& context) const override {
        return Read(in, *static_cast<T*>(object), context);
    }
    bool Validate(const JsonValue& in, ReadContext& context) const override;

private:
    template <typename>
    friend class Schema;

    template <typename B>
    static void* UpCast(void* object) {
        return static_cast<B*>(static_cast<T*>(object));
    }
    template <typename Hook>
    static bool InvokeChecking(const Hook& hook, T& object, ReadContext& context) {
        hook(object, context);
        return !context.HasError();
    }

    FieldBase<T>& Add(std::unique_ptr<FieldBase<T>> field) {
        fields_.push_back(std::move(field));
        return *fields_.back();
    }
    bool ReadMembers(const JsonValue& in, ReadContext& context,
                     const std::function<bool(const FieldBase<T>&, const JsonValue&)>& read) const;

    std::vector<std::unique_ptr<FieldBase<T>>> fields_;
    std::vector<std::function<void(const T&)>> beforeWrite_;
    std::vector<std::function<bool(T&, ReadContext&)>> afterRead_;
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

// The one schema of a described type, built on first use.
template <Described T>
const Schema<T>& SchemaOf() {
    static const Schema<T> schema = [] {
        Schema<T> built;
        if constexpr (HasMemberDescribe<T>) {
            T::Describe(built);
        } else {
            Describe(built);
        }
        return built;
    }();
    return schema;
}

template <typename T>
template <typename B>
void Schema<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    const Schema<B>& base = SchemaOf<B>();
    for (const auto& field : base.FieldList()) {
        fields_.push_back(std::make_unique<BaseField<T, B>>(*field));
    }
    beforeWrite_.push_back([&base](const T& object) {
        for (const auto& hook : base.beforeWrite_) {
            hook(static_cast<const B&>(object));
        }
    });
    afterRead_.push_back([&base](T& object, ReadContext& context) {
        for (const auto& hook : base.afterRead_) {
            if (!hook(static_cast<B&>(object), context)) {
                return false;
            }
        }
        return true;
    });
    relations_.push_back({typeid(B), &UpCast<B>, &base});
}

template <typename T>
const FieldBase<T>* Schema<T>::FindField(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field->Name() == name) {
            return field.get();
        }
    }
    for (const auto& field : fields_) {
        if (EqualsIgnoreCase(field->Name(), name)) {
            return field.get();
        }
    }
    return nullptr;
}

template <typename T>
void Schema<T>::Write(const T& object, JsonValue& out, WriteContext& context) const {
    for (const auto& hook : beforeWrite_) {
        hook(object);
    }
    JsonValue::Object members;
    members.reserve(fields_.size());
    for (const auto& field : fields_) {
        field->Write(object, members, context);
    }
    out = JsonValue::MakeObject(std::move(members));
}

template <typename T>
void Schema<T>::WriteTo(const T& object, JsonWriter& out, WriteContext& context) const {
    for (const auto& hook : beforeWrite_) {
        hook(object);
    }
    out.BeginObject();
    for (const auto& field : fields_) {
        field->WriteTo(object, out, context);
    }
    out.EndObject();
}

template <typename T>
bool Schema<T>::ReadMembers(
    const JsonValue& in, ReadContext& context,
    const std::function<bool(const FieldBase<T>&, const JsonValue&)>& read) const {
    if (!in.IsObject()) {
        return context.TypeMismatch("object", in);
    }
    for (const JsonMember& member : in.AsObject()) {
        const FieldBase<T>* field = FindField(member.name);
        PathGuard guard(context, field ? std::string_view(field->Name()) : member.name);
        bool ok = true;
        if (field) {
            ok = read(*field, member.value);
        } else if (context.Options().rejectUnknownMembers) {
            ok = context.Fail("unknown member");
        }
        if (!ok) {
            if (!context.Lenient()) {
                return false;
            }
            context.SkipPendingError();
        }
    }
    return true;
}

template <typename T>
bool Schema<T>::Read(const JsonValue& in, T& object, ReadContext& context) const {
    const bool ok = ReadMembers(in, context, [&](const FieldBase<T>& field, const JsonValue& v) {
        return field.Read(v, object, context);
    });
    if (!ok) {
        return false;
    }
    for (const auto& hook : afterRead_) {
        if (!hook(object, context)) {
            return false;
        }
    }
    return true;
}

template <typename T>
bool Schema<T>::Validate(const JsonValue& in, ReadContext& context) const {
    return ReadMembers(in, context, [&](const FieldBase<T>& field, const JsonValue& v) {
        return field.Validate(v, context);
    });
}

template <typename T>
bool Schema<T>::AllTypeDefault(const T& object) const {
    for (const auto& field : fields_) {
        if (!field->IsTypeDefault(object)) {
            return false;
        }
    }
    return true;
}

template <typename T>
std::vector<FieldInfo> Schema<T>::Fields() const {
    std::vector<FieldInfo> fields;
    fields.reserve(fields_.size());
    for (const auto& field : fields_) {
        fields.push_back({field->Name(), field->Flags(), field->ValueType()});
    }
    return fields;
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
