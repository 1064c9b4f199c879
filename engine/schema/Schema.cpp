/*
 * Describes a record type at run time as a list of named fields and uses that list to write, read,
 * check and cast objects known only by void pointer. A MemberField finds its member in the object
 * and passes it to the operations of the member's type, while a BaseField first converts the
 * object to a base and forwards to that base's field. RecordSchema runs the before-write hooks,
 * visits the fields in declaration order when writing, and matches JSON members to fields by name
 * when reading. Schemas must be fully declared before a derived one adopts them, and must outlive
 * it.
 */
#include "engine/schema/Schema.h"

#include <stdexcept>

namespace engine {

SchemaField::SchemaField(std::string name, FieldFlag flags, std::type_index valueType,
                         bool holdsNumber)
    : name_(std::move(name)), flags_(flags), valueType_(valueType), holdsNumber_(holdsNumber) {}

SchemaField::~SchemaField() = default;

// Declaring a range on anything but a number throws at once, so the mistake shows when the schema
// is built and not at a later read.
SchemaField& SchemaField::InRange(double min, double max, OutOfRange action) {
    if (!holdsNumber_) {
        throw std::logic_error("a range is declared on \"" + name_ + "\", not a number");
    }
    range_ = FieldRange{min, max, action};
    return *this;
}

void SchemaField::AppendValue(const ValueOps& ops, const void* value, JsonValue::Object& out,
                              WriteContext& context) const {
    if (ops.omitted(value, context)) {
        return;
    }
    // The value is written into a tree of its own first, so the member is appended only once it is
    // complete.
    JsonValue json;
    ops.write(value, json, context);
    out.push_back({name_, std::move(json)});
}

void SchemaField::WriteKeyedValue(const ValueOps& ops, const void* value, JsonWriter& out,
                                  WriteContext& context) const {
    // Whether to omit must be settled before the key goes out, because the writer cannot take a
    // key back.
    if (ops.omitted(value, context)) {
        return;
    }
    out.Key(name_);
    ops.writeTo(value, out, context);
}

MemberField::MemberField(std::string name, FieldFlag flags, std::type_index valueType,
                         const ValueOps& ops, schema_detail::MemberLocator locate,
                         schema_detail::OpaqueMember member)
    : SchemaField(std::move(name), flags, valueType, ops.holdsNumber),
      ops_(ops),
      locate_(locate),
      member_(member) {}

// Writing only reads the member, so locating it through a non-const object is sound.
const void* MemberField::Locate(const void* object) const {
    return locate_(const_cast<void*>(object), member_);
}

void MemberField::Write(const void* object, JsonValue::Object& out, WriteContext& context) const {
    AppendValue(ops_, Locate(object), out, context);
}

void MemberField::WriteTo(const void* object, JsonWriter& out, WriteContext& context) const {
    WriteKeyedValue(ops_, Locate(object), out, context);
}

bool MemberField::Read(const JsonValue& in, void* object, ReadContext& context) const {
    // The declared range travels with each read, so the type's own read operation is what applies
    // it.
    return ops_.read(in, locate_(object, member_), Range(), context);
}

bool MemberField::Validate(const JsonValue& in, ReadContext& context) const {
    return ops_.validate(in, context);
}

bool MemberField::IsTypeDefault(const void* object) const {
    return ops_.isTypeDefault(Locate(object));
}

// The name, flags and type are copied, but reading and writing go through the base's field, which
// applies its own range. As this copy is marked as holding no number, InRange on it throws; a
// range belongs on the base's declaration.
BaseField::BaseField(const SchemaField& field, void* (*toBase)(void*))
    : SchemaField(field.Name(), field.Flags(), field.ValueType(), false),
      field_(field),
      toBase_(toBase) {}

const void* BaseField::ToBase(const void* object) const {
    return toBase_(const_cast<void*>(object));
}

void BaseField::Write(const void* object, JsonValue::Object& out, WriteContext& context) const {
    field_.Write(ToBase(object), out, context);
}

void BaseField::WriteTo(const void* object, JsonWriter& out, WriteContext& context) const {
    field_.WriteTo(ToBase(object), out, context);
}

bool BaseField::Read(const JsonValue& in, void* object, ReadContext& context) const {
    return field_.Read(in, toBase_(object), context);
}

bool BaseField::Validate(const JsonValue& in, ReadContext& context) const {
    return field_.Validate(in, context);
}

bool BaseField::IsTypeDefault(const void* object) const {
    return field_.IsTypeDefault(ToBase(object));
}

RecordSchema::RecordSchema(std::type_index type) : type_(type) {}
RecordSchema::RecordSchema(RecordSchema&&) noexcept = default;
RecordSchema& RecordSchema::operator=(RecordSchema&&) noexcept = default;
RecordSchema::~RecordSchema() = default;

namespace {

using FieldList = std::vector<std::unique_ptr<SchemaField>>;

// The index of the field of that name, an exact match first, else one that differs only in
// case; the list's size when there is none.
std::size_t FieldIndex(const FieldList& fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->Name() == name) {
            return i;
        }
    }
    // A second pass, so that an exact match further on wins over an earlier near one. With fields
    // Name and name, looking up name gives the second, while NAME gives the first.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (EqualsIgnoreCase(fields[i]->Name(), name)) {
            return i;
        }
    }
    return fields.size();
}

// Each name is declared once, so a read may take the field at the place it expects a member
// of that name without looking for an earlier one. Checked against the first `count` fields.
void CheckUndeclared(const FieldList& fields, std::size_t count, const std::string& name) {
    // The comparison is exact, so two names that differ only in case may both be declared.
    for (std::size_t i = 0; i < count; ++i) {
        if (fields[i]->Name() == name) {
            throw std::logic_error("the member \"" + name + "\" is declared twice");
        }
    }
}

}  // namespace

SchemaField& RecordSchema::AddField(std::unique_ptr<SchemaField> field) {
    CheckUndeclared(fields_, fields_.size(), field->Name());
    fields_.push_back(std::move(field));
    // The field lives on the heap, so this reference stays good when later additions move the
    // list.
    return *fields_.back();
}

// Adds the base's fields at this point of the declaration, which fixes their place in the written
// order, then links its hooks and its type. The object pointer is converted for every use, since a
// base may sit at another address than the whole object.
void RecordSchema::AdoptBase(const RecordSchema& base, Cast toBase) {
    // The base's own names differ already: each is checked against those declared before.
    const std::size_t declared = fields_.size();
    for (const auto& field : base.fields_) {
        CheckUndeclared(fields_, declared, field->Name());
        fields_.push_back(std::make_unique<BaseField>(*field, toBase));
    }
    // A base is complete when adopted: one without hooks adds no call to each read and write.
    if (!base.beforeWrite_.empty()) {
        // The hook refers to the base schema instead of copying it, so the base must stay alive
        // and at the same address. Hooks run in the order they were added.
        beforeWrite_.push_back([&base, toBase](const void* object) {
            base.RunBeforeWrite(toBase(const_cast<void*>(object)));
        });
    }
    if (!base.afterRead_.empty()) {
        afterRead_.push_back([&base, toBase](void* object, ReadContext& context) {
            return base.RunAfterRead(toBase(object), context);
        });
    }
    // Keeping the schema lets IsA and CastTo carry on into the base's own bases and interfaces. An
    // interface has none, so the search ends there.
    relations_.push_back({base.Type(), toBase, &base});
}

void RecordSchema::AddInterface(std::type_index type, Cast toInterface) {
    relations_.push_back({type, toInterface, nullptr});
}

void RecordSchema::RunBeforeWrite(const void* object) const {
    for (const auto& hook : beforeWrite_) {
        hook(object);
    }
}

// The first hook that fails stops the rest, and whatever earlier hooks did to the object remains.
bool RecordSchema::RunAfterRead(void* object, ReadContext& context) const {
    for (const auto& hook : afterRead_) {
        if (!hook(object, context)) {
            return false;
        }
    }
    return true;
}

const SchemaField* RecordSchema::FindField(std::string_view name) const {
    const std::size_t index = FieldIndex(fields_, name);
    return index < fields_.size() ? fields_[index].get() : nullptr;
}

void RecordSchema::WriteObject(const void* object, JsonValue& out, WriteContext& context) const {
    // Hooks run before any field is visited, so the fields see the state the hooks leave behind.
    RunBeforeWrite(object);
    JsonValue::Object members;
    members.reserve(fields_.size());
    for (const auto& field : fields_) {
        field->Write(object, members, context);
    }
    out = JsonValue::MakeObject(std::move(members));
}

void RecordSchema::WriteObjectTo(const void* object, JsonWriter& out, WriteContext& context) const {
    RunBeforeWrite(object);
    out.BeginObject();
    for (const auto& field : fields_) {
        field->WriteTo(object, out, context);
    }
    out.EndObject();
}

// The walk shared by ReadObject and Validate; the function passed in decides what happens to a
// matched member. Members missing from the JSON are not visited, so their fields are left
// untouched.
bool RecordSchema::ReadMembers(const JsonValue& in, void* object, ReadContext& context,
                               MemberReader read) const {
    if (!in.IsObject()) {
        return context.TypeMismatch("object", in);
    }
    // Members mostly come in declaration order: the field after the one read last is tried
    // first.
    std::size_t expected = 0;
    // With fields a, b, c and members a, c, b: a matches at 0, c is not the expected b and is
    // searched for at 2, and b is searched for again since nothing is expected past the end. An
    // unknown member leaves the expectation as it was.
    for (const JsonMember& member : in.AsObject()) {
        const std::size_t index =
            expected < fields_.size() && fields_[expected]->Name() == member.name
                ? expected
                : FieldIndex(fields_, member.name);
        const SchemaField* field = index < fields_.size() ? fields_[index].get() : nullptr;
        if (field != nullptr) {
            expected = index + 1;
        }
        // A matched member is reported under its declared spelling, an unknown one under the
        // spelling in the JSON. The guard lasts until the end of the pass, so a failure is also
        // skipped while it is in force.
        PathGuard guard(context, field ? std::string_view(field->Name()) : member.name);
        bool ok = true;
        if (field) {
            ok = read(*field, member.value, object, context);
        } else if (context.Options().rejectUnknownMembers) {
            ok = context.Fail("unknown member");
        }
        // A lenient read sets the error aside and goes on to the next member, so bad members do
        // not make the walk fail.
        if (!ok) {
            if (!context.Lenient()) {
                return false;
            }
            context.SkipPendingError();
        }
    }
    return true;
}

bool RecordSchema::ReadObject(const JsonValue& in, void* object, ReadContext& context) const {
    const bool ok = ReadMembers(in, object, context,
                                [](const SchemaField& field, const JsonValue& value, void* target,
                                   ReadContext& c) { return field.Read(value, target, c); });
    // After-read hooks run only when the walk succeeds, so they do not see an object whose strict
    // read stopped half-way.
    return ok && RunAfterRead(object, context);
}

bool RecordSchema::Validate(const JsonValue& in, ReadContext& context) const {
    // There is no object here, so the function passed in must leave its target alone. After-read
    // hooks do not run either.
    return ReadMembers(in, nullptr, context,
                       [](const SchemaField& field, const JsonValue& value, void*, ReadContext& c) {
                           return field.Validate(value, c);
                       });
}

// A record without fields counts as default.
bool RecordSchema::AllTypeDefault(const void* object) const {
    for (const auto& field : fields_) {
        if (!field->IsTypeDefault(object)) {
            return false;
        }
    }
    return true;
}

std::vector<FieldInfo> RecordSchema::Fields() const {
    std::vector<FieldInfo> fields;
    fields.reserve(fields_.size());
    for (const auto& field : fields_) {
        fields.push_back({field->Name(), field->Flags(), field->ValueType()});
    }
    return fields;
}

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
        // Converted before the type is compared because both branches need the pointer, either as
        // the result or as the start of the next step.
        void* related = relation.cast(object);
        if (relation.type == type) {
            return related;
        }
        // Asking IsA first avoids following a base that does not lead to the type. If C adopts B
        // and B adopts A, casting a C to A converts it to B here, and B's schema then converts
        // that to A. When several relations lead to the type, the first one declared wins.
        if (relation.schema != nullptr && relation.schema->IsA(type)) {
            return relation.schema->CastTo(related, type);
        }
    }
    return nullptr;
}

namespace json_detail {

// Judges by the form of the text alone and computes no value: 1e-400 and -0.001 give true, 1e400
// and 12.5 give false. True therefore means small in form, not that the number is too small to
// hold.
bool FloatTextUnderflows(std::string_view text) {
    const auto exponent = text.find_first_of("eE");
    if (exponent != std::string_view::npos) {
        // When there is an exponent its sign decides alone, and the digits before it are not
        // looked at.
        return exponent + 1 < text.size() && text[exponent + 1] == '-';
    }
    // The sign is dropped so that the leading digit can be tested: a leading 0 means a magnitude
    // below one.
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return !text.empty() && text.front() == '0';
}

}  // namespace json_detail

}  // namespace engine
