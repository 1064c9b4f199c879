/*
 * Declares the sample records that the record tests write and read. Each type has a static
 * Describe that registers its members with a Schema, and the order of those calls is the order of
 * the members in the text. Constructor defaults are often not zero, so a test can tell a member
 * left alone from one set to zero. Members that are not registered, such as the hook counters,
 * stay out of the JSON.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/format/TimeSpan.h"
#include "engine/math/Color.h"
#include "engine/math/Guid.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/schema/Schema.h"

namespace schema_test {

using namespace engine;

// Written as its number, so Bow appears in the text as 2.
enum class Weapon { None = 0, Sword = 1, Bow = 2 };

struct Bar {
    int a = 3;
    std::string label;
    static void Describe(Schema<Bar>& s) {
        s.Field("a", &Bar::a);
        s.Field("label", &Bar::label);
    }
};

struct Cell {
    int x = 0;
    int y = 0;
    static void Describe(Schema<Cell>& s) {
        s.Field("x", &Cell::x);
        s.Field("y", &Cell::y);
        // Makes Cell count as a plain value: when both parts are zero, Persistence mode leaves out
        // the whole member, whereas a default Bar is still written.
        s.ValueRecord();
    }
};

// One member of every kind the record layer knows.
class Everything {
public:
    bool flag = false;
    bool on = true;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    float f = 0.0f;
    double d = 0.0;
    std::string text;
    Weapon weapon = Weapon::None;
    Bar bar;
    Cell cell;
    std::vector<Bar> bars;
    std::vector<int> numbers = {1, 2, 3};
    std::map<std::string, int> byName;
    std::map<int, Bar> byId;
    std::optional<int> maybe;
    Vector3 position;
    Quaternion rotation;
    Color color;
    Vector2Int tile;
    TimeSpan duration;
    Guid id;

    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    int Doubled() const { return doubled_; }

    static void Describe(Schema<Everything>& s) {
        s.Field("flag", &Everything::flag);
        s.Field("on", &Everything::on);
        s.Field("i32", &Everything::i32);
        s.Field("i64", &Everything::i64);
        s.Field("u32", &Everything::u32);
        s.Field("u64", &Everything::u64);
        s.Field("f", &Everything::f);
        s.Field("d", &Everything::d);
        s.Field("text", &Everything::text);
        s.Field("weapon", &Everything::weapon);
        s.Field("bar", &Everything::bar);
        s.Field("cell", &Everything::cell);
        s.Field("bars", &Everything::bars);
        s.Field("numbers", &Everything::numbers);
        s.Field("byName", &Everything::byName);
        s.Field("byId", &Everything::byId);
        s.Field("maybe", &Everything::maybe);
        s.Field("position", &Everything::position);
        s.Field("rotation", &Everything::rotation);
        s.Field("color", &Everything::color);
        s.Field("tile", &Everything::tile);
        s.Field("duration", &Everything::duration);
        s.Field("id", &Everything::id);
        // Describe is a member of the class, so it can point at the private level_.
        s.Field("level", &Everything::level_, FieldFlag::SavedPrivate);
        // Written from Doubled() and read back through the lambda. Nothing ties the value to
        // level_: it is whatever was last read.
        s.Computed("doubled", &Everything::Doubled,
                   [](Everything& e, int value) { e.doubled_ = value; });
    }

private:
    int level_ = 0;
    int doubled_ = 0;
};

// A base record with hooks, and a record built on it.
struct SaveBase {
    int version = 1;
    int loads = 0;
    static void Describe(Schema<SaveBase>& s) {
        s.Field("version", &SaveBase::version);
        s.AfterRead([](SaveBase& record) { ++record.loads; });
    }
};

struct Settings : SaveBase {
    int targetFramerate = 60;
    bool sound = true;
    std::vector<std::string> names;
    // The before-write hook receives a const record, so the counter must be mutable to be raised
    // there.
    mutable int writes = 0;
    static void Describe(Schema<Settings>& s) {
        // Called first so that version comes before this record's own members; it also brings in
        // the base's after-read hook.
        s.Base<SaveBase>();
        s.Field("targetFramerate", &Settings::targetFramerate);
        s.Field("sound", &Settings::sound);
        s.Field("names", &Settings::names);
        s.BeforeWrite([](const Settings& record) { ++record.writes; });
        s.AfterRead([](Settings& record, ReadContext& context) {
            if (record.targetFramerate < 0) {
                // Makes the whole read fail with this text, although each member was read without
                // error.
                context.Fail("targetFramerate must not be negative");
            }
        });
    }
};

// Cannot be copied, so a read checks the whole text before it touches anything.
struct Pinned {
    int a = 1;
    std::vector<int> list;
    // Declaring the copy constructor, even as deleted, suppresses the implicit default
    // constructor, so it has to be asked for.
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
    static void Describe(Schema<Pinned>& s) {
        s.Field("a", &Pinned::a);
        s.Field("list", &Pinned::list);
    }
};

}  // namespace schema_test
