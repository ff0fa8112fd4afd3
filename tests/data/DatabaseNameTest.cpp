/*
 * Checks how a database name and an optional alias file turn into a directory, a table type and a
 * flag telling whether an alias supplied them. One parameterized test runs each row of the case
 * table: it writes the row's text to a fresh temporary alias file, resolves the name and compares
 * the three results. A name without a usable alias comes back as the directory itself, less a
 * trailing slash, with type Adt and the flag false.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/DatabaseName.h"
#include "support/TempDir.h"

using spravka::data::DatabaseLocation;
using spravka::data::resolveDatabaseName;
using spravka::data::TableType;
using namespace std::string_literals;

struct NameCase {
    const char* name;
    const char* databaseName;
    std::optional<std::string> aliasFile;  // its content; none: no alias file at all
    const char* directory;
    TableType type;
    // False when the name itself became the directory: a missing key, an empty value or a name
    // that is already a path.
    bool fromAlias;
};

class DatabaseNames : public testing::TestWithParam<NameCase> {};

TEST_P(DatabaseNames, ResolveToTheDatabaseDirectory) {
    const NameCase& c = GetParam();
    spravka::test::TempDir temp;
    std::optional<std::filesystem::path> file;
    if (c.aliasFile) {
        file = temp / "ads.ini";
        // Binary mode writes zero bytes and line ends unchanged; the temporary stream closes at
        // the end of this statement, before the file is read.
        std::ofstream(*file, std::ios::binary) << *c.aliasFile;
    }
    DatabaseLocation location = resolveDatabaseName(c.databaseName, file);
    EXPECT_EQ(location.directory, c.directory);
    EXPECT_EQ(location.tableType, c.type);
    EXPECT_EQ(location.fromAlias, c.fromAlias);
}

// A value splits at the semicolon: "/srv/phone\t ;C" gives /srv/phone and Cdx, while ";C" leaves
// no directory, so its letter is ignored too. The overlong case hides "DBphone=/bogus" at the tail
// of a line of over a million characters, where a reader that cut lines into pieces would take it
// for a key. The s suffix keeps the garbage text beyond its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseNames,
    testing::Values(
        NameCase{"Alias", "DBphone", "[Databases]\nDBphone=/srv/phone\n", "/srv/phone", TableType::Adt, true},
        NameCase{"KeyCaseIgnored", "DBphone", "[databases]\ndbPHONE=/srv/phone\n", "/srv/phone", TableType::Adt, true},
        NameCase{"NoSuchKey", "DBphone", "[Databases]\nOther=/srv/other\n", "DBphone", TableType::Adt, false},
        NameCase{"OtherSection", "DBphone", "[Tables]\nDBphone=/srv/phone\n", "DBphone", TableType::Adt, false},
        NameCase{"EmptyValue", "DBphone", "[Databases]\nDBphone=\n", "DBphone", TableType::Adt, false},
        NameCase{"NoAliasFile", "DBphone", std::nullopt, "DBphone", TableType::Adt, false},
        NameCase{"CdxLetter", "DBphone", "[Databases]\nDBphone=/srv/phone;C\n", "/srv/phone", TableType::Cdx, true},
        NameCase{"NtxLetter", "DBphone", "[Databases]\nDBphone=/srv/phone;n\n", "/srv/phone", TableType::Ntx, true},
        NameCase{"OtherLetter", "DBphone", "[Databases]\nDBphone=/srv/phone;A\n", "/srv/phone", TableType::Adt, true},
        NameCase{"SemicolonAtTheEnd", "DBphone", "[Databases]\nDBphone=/srv/phone;\n", "/srv/phone", TableType::Adt,
                 true},
        NameCase{"OnlyALetter", "DBphone", "[Databases]\nDBphone=;C\n", "DBphone", TableType::Adt, false},
        NameCase{"ABlankBeforeTheLetter", "DBphone", "[Databases]\nDBphone=/srv/phone\t ;C\n", "/srv/phone",
                 TableType::Cdx, true},
        NameCase{"OnlyBlanksBeforeTheLetter", "DBphone", "[Databases]\nDBphone= \" ;C\"\n", "DBphone", TableType::Adt,
                 false},
        NameCase{"TrailingBackslashDropped", "DBphone", "[Databases]\nDBphone=D:\\phone\\\n", "D:\\phone",
                 TableType::Adt, true},
        NameCase{"TrailingSlashDropped", "DBphone", "[Databases]\nDBphone=/srv/phone/\n", "/srv/phone", TableType::Adt,
                 true},
        NameCase{"RootStays", "DBphone", "[Databases]\nDBphone=/\n", "/", TableType::Adt, true},
        NameCase{"APathIsTheDirectory", "/srv/phone/", "[Databases]\n/srv/phone/=/elsewhere\n", "/srv/phone",
                 TableType::Adt, false},
        NameCase{"ABackslashMakesAPath", "data\\phone", std::nullopt, "data\\phone", TableType::Adt, false},
        NameCase{"TheFirstKeyCounts", "DBphone", "[Databases]\nDBphone=/first\nDBphone=/second\n", "/first",
                 TableType::Adt, true},
        NameCase{"ARepeatedSectionStillCounts", "DBphone", "[Databases]\nA=1\n[Other]\n[Databases]\nDBphone=/x\n", "/x",
                 TableType::Adt, true},
        NameCase{"AnOverlongLineIsPassedOver", "DBphone",
                 "[Databases]\nX=" + std::string(1 << 20, 'y') + "DBphone=/bogus\nDBphone=/real\n", "/real",
                 TableType::Adt, true},
        NameCase{"BinaryGarbage", "DBphone", "\x00\xff\x01garbage\x00\n[Databases]\nDBphone=/x\n"s, "/x",
                 TableType::Adt, true}),
    [](const auto& info) { return info.param.name; });
