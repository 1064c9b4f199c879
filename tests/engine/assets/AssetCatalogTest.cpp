/*
 * Feeds catalog JSON built in memory to the parser and checks the catalog or the error that comes
 * back, without touching a disk. The good cases look entries up by address, GUID and label, and
 * compare pointers to prove that the lookup leads into the catalog's own entry list. The bad cases
 * check that the error starts with the catalog's name, holds the expected words and comes with an
 * empty catalog. Most texts are put together from a small entry builder, with further members
 * spliced in as raw JSON.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"

namespace {

using engine::AssetCatalog;

constexpr const char* kGuidA = "6f9619ff-8b86-d011-b42d-00c04fc964ff";
constexpr const char* kGuidB = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The extra text lands just before the closing brace, so it must be empty or begin with a comma.
// No kind is written, which makes the entry a record and its type necessary. Nothing is escaped,
// so the address must be plain text.
std::string Entry(const std::string& address, const std::string& extra) {
    return R"({"address":")" + address + R"(","path":"a.json","type":"Part")" + extra + "}";
}

TEST(AssetCatalogTest, KeysLeadToEntriesAndLabelsKeepCatalogOrder) {
    // The addresses are not in alphabetical order, and Mid names its labels the other way round
    // from Zeta, so a label list sorted by name would differ from the expected one. Alpha has no
    // GUID and is reachable by address alone.
    const std::string text =
        R"({"assets":[)" +
        Entry("Zeta", std::string(R"(,"guid":")") + kGuidA + R"(","labels":["cars","red"])") + "," +
        Entry("Alpha", R"(,"labels":["red"])") + "," +
        Entry("Mid", std::string(R"(,"guid":")") + kGuidB + R"(","labels":["red","cars"])") + "]}";
    const auto parsed = AssetCatalog::Parse(text, "catalog.json");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const AssetCatalog& catalog = parsed.catalog;

    EXPECT_EQ(catalog.Find("Alpha")->address, "Alpha");
    EXPECT_EQ(catalog.Find(kGuidB)->address, "Mid");
    // A lookup that finds nothing gives null, not an error.
    EXPECT_EQ(catalog.Find("alpha"), nullptr);  // addresses match exactly
    EXPECT_EQ(catalog.Find(""), nullptr);
    EXPECT_EQ(catalog.AddressesWithLabel("red"),
              (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(catalog.AddressesWithLabel("cars"), (std::vector<std::string>{"Zeta", "Mid"}));
    EXPECT_TRUE(catalog.AddressesWithLabel("blue").empty());
}

// A path segment of exactly ".." leaves the data folder, through either separator; dots
// within a name do not.
TEST(AssetCatalogTest, OnlyPathsInsideTheDataFolderAreTaken) {
    // Besides the ".." segments, a drive prefix such as "C:" and a leading double backslash are
    // refused, while a single "." segment is taken.
    const struct {
        const char* path;
        bool taken;
    } cases[] = {
        {"a.json", true},
        {"maps/..x/a..json", true},
        {"a/./b.json", true},
        {"..a", true},
        {"a..", true},
        {"..", false},
        {"a/..", false},
        {"a\\..\\b.json", false},
        {"textures/../../x.json", false},
        {"C:x.json", false},
        {"\\\\server\\x", false},
        {"maps//..//a.json", false},
    };
    for (const auto& c : cases) {
        std::string quoted;  // the path as JSON string text: backslashes escaped
        for (const char* at = c.path; *at != '\0'; ++at) {
            // In JSON a backslash starts an escape, and "\." is not a valid one. Unescaped,
            // a\..\b.json would fail as bad JSON and the path rule would not be reached.
            quoted += *at == '\\' ? std::string("\\\\") : std::string(1, *at);
        }
        const std::string text =
            R"({"assets":[{"address":"A","kind":"text","path":")" + quoted + "\"}]}";
        const auto parsed = AssetCatalog::Parse(text, "catalog.json");
        EXPECT_EQ(parsed.Ok(), c.taken) << c.path << ": " << parsed.error;
        // Checked in both directions: a refused path must be refused for this reason, and a taken
        // one must not mention it. A failure from some other cause therefore does not pass as a
        // refusal.
        EXPECT_EQ(parsed.error.find("inside the data folder") != std::string::npos, !c.taken)
            << parsed.error;
    }
}

// The registry keeps the catalog it parsed by value: a copy or a moved-to catalog finds its
// own entries, not those of the one it came from.
TEST(AssetCatalogTest, CopiedAndMovedCatalogsFindTheirOwnEntries) {
    const std::string text = R"({"assets":[)" + Entry("Alpha", "") + "," +
                             Entry("Mid", std::string(R"(,"guid":")") + kGuidB + "\"") + "]}";
    AssetCatalog copy;
    AssetCatalog moved;
    {
        // The inner scope destroys the parse result before the lookups, so an index still pointing
        // into it would not lead to the entries of the copy or the moved-to catalog.
        auto parsed = AssetCatalog::Parse(text, "catalog.json");
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        // The copy must come first, since the move on the next line may leave the source without
        // its entries.
        copy = parsed.catalog;
        moved = std::move(parsed.catalog);
    }
    for (const AssetCatalog* catalog : {&copy, &moved}) {
        ASSERT_NE(catalog->Find(kGuidB), nullptr);
        // Comparing addresses, not contents, is the point here: an equal entry in another catalog
        // would not do.
        EXPECT_EQ(catalog->Find(kGuidB), &catalog->Entries()[1]);
        EXPECT_EQ(catalog->Find("Alpha"), &catalog->Entries()[0]);
        EXPECT_EQ(catalog->Find(kGuidA), nullptr);
    }
}

// The shipped form (exact member names, all texts) is taken out of the parsed tree; any other
// is read by the schema. Both read an entry alike.
TEST(AssetCatalogTest, EveryFormOfAnEntryReadsTheSame) {
    const std::string guid = std::string(R"("guid":")") + kGuidA + "\"";
    // The forms are the plain one, another member order, repeated members, names in other letter
    // case, and a null type. For a repeated member the last one counts and replaces the earlier:
    // address B gives way to A, and the label "old" is gone, not joined by x and y.
    const char* const forms[] = {
        R"({"address":"A",GUID,"kind":"text","path":"t/a.txt","labels":["x","y"]})",
        R"({"labels":["x","y"],"path":"t/a.txt","kind":"text",GUID,"address":"A"})",
        R"({"labels":["old"],"address":"B","address":"A",GUID,"kind":"text","path":"t/a.txt",)"
        R"("labels":["x","y"]})",
        R"({"Address":"A",GUID,"KIND":"text","path":"t/a.txt","labels":["x","y"]})",
        R"({"address":"A",GUID,"kind":"text","type":null,"path":"t/a.txt","labels":["x","y"]})",
    };
    for (std::string form : forms) {
        // GUID is a four-letter placeholder for the whole member, name included. The loop variable
        // is a copy, so the table itself stays as written.
        form.replace(form.find("GUID"), 4, guid);
        const std::string text = R"({"assets":[)" + form + "," + Entry("Second", "") + "]}";
        const auto parsed = AssetCatalog::Parse(text, "catalog.json");
        ASSERT_TRUE(parsed.Ok()) << form << ": " << parsed.error;
        ASSERT_EQ(parsed.catalog.Entries().size(), 2u) << form;
        const engine::CatalogEntry& entry = parsed.catalog.Entries()[0];
        EXPECT_EQ(entry.address, "A") << form;
        EXPECT_EQ(entry.guid, kGuidA) << form;
        EXPECT_EQ(entry.Kind(), engine::AssetKind::Text) << form;
        EXPECT_EQ(entry.type, "") << form;
        EXPECT_EQ(entry.path, "t/a.txt") << form;
        EXPECT_EQ(entry.labels, (std::vector<std::string>{"x", "y"})) << form;
        // The GUID has to be indexed in the odd forms as well, not just stored in the entry.
        EXPECT_EQ(parsed.catalog.Find(kGuidA), &entry) << form;
        // The plain entry behind each form shows that nothing carries over from the first: it has
        // its own type, no labels, and the record kind that applies when none is given.
        const engine::CatalogEntry& second = parsed.catalog.Entries()[1];
        EXPECT_EQ(second.Kind(), engine::AssetKind::Record) << form;
        EXPECT_EQ(second.type, "Part") << form;
        EXPECT_TRUE(second.labels.empty()) << form;
    }
}

TEST(AssetCatalogTest, RefusesBadCatalogsNamingTheProblem) {
    struct Case {
        std::string text;
        std::string fragment;
    };
    // Addresses and GUIDs share one set of keys, so an address spelled like another entry's GUID
    // clashes just as two equal addresses do. An unknown member is an error and not skipped, and a
    // record needs a type where a text does not.
    const std::vector<Case> cases = {
        {R"({"assets":[)", "catalog.json"},
        {R"({"assets":[{"address":"A","path":"a.json","type":"Part","colour":1}]})",
         "unknown member"},
        {R"({"assets":[{"address":"A","path":"a.json","type":7}]})", "type"},
        {R"({"assets":[)" + Entry("A", "") + "," + Entry("A", "") + "]}", "\"A\" names two assets"},
        {R"({"assets":[)" + Entry("A", std::string(R"(,"guid":")") + kGuidA + "\"") + "," +
             Entry(kGuidA, "") + "]}",
         "names two assets"},
        {R"({"assets":[)" + Entry("A", R"(,"guid":"not-a-guid")") + "]}", "not GUID text"},
        {R"({"assets":[{"address":"A","path":"a.json"}]})", "a record needs a type"},
        {R"({"assets":[{"address":"A","path":"a.json","kind":"movie"}]})", "unknown kind"},
        {R"({"assets":[{"address":"A","path":"../secret.json","type":"Part"}]})",
         "inside the data folder"},
        {R"({"assets":[{"address":"A","path":"/etc/passwd","kind":"text"}]})",
         "inside the data folder"},
        {R"({"assets":[{"address":"A","path":"","kind":"text"}]})", "inside the data folder"},
        {R"({"assets":[{"path":"a.json","kind":"text"}]})", "without an address"},
    };
    for (const Case& c : cases) {
        const auto parsed = AssetCatalog::Parse(c.text, "catalog.json");
        EXPECT_FALSE(parsed.Ok()) << c.text;
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
        // Searching backwards from position 0 can match at the very start only, so this is a
        // starts-with check.
        EXPECT_EQ(parsed.error.rfind("catalog.json: ", 0), 0u) << parsed.error;
        // Holds even where a good entry came before the bad one, as with the doubled address: a
        // refused catalog keeps nothing of what was read.
        EXPECT_TRUE(parsed.catalog.Entries().empty());
    }
}

}  // namespace
