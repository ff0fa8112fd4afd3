/*
 * Feeds declared SQL column types to columnTypeOf and checks the field type and width that come
 * back. Each Declaration is one test case, shown under its own name. A width survives only for the
 * String type and only from 1 to 1000000000; in the other cases the expected width is 0, which
 * means no limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/ColumnType.h"

using namespace spravka::data;

namespace {

struct Declaration {
    const char* name;
    const char* declared;
    FieldType type;
    int width;  // 0: the values are held whole
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const Declaration& declaration, std::ostream* out) {
    *out << declaration.name;
}

class ColumnDeclaration : public testing::TestWithParam<Declaration> {};

TEST_P(ColumnDeclaration, GivesTheFieldTypeAndWidth) {
    ColumnType type = columnTypeOf(GetParam().declared);
    // Names are compared instead of enumerators, so a failure can be read; the std::string makes
    // it a comparison of text and not of pointers.
    EXPECT_EQ(fieldTypeName(type.type), std::string(fieldTypeName(GetParam().type)));
    EXPECT_EQ(type.size, GetParam().width);
}

// The large widths sit at the edges of number types: 2147483648 is one more than a 32-bit int
// holds, and 4294967297 is 2^32 + 1, which would wrap to a believable width of 1 in 32 bits. In
// "VARCHAR(50, 2)" the first number is the width. TEXT(50) stays a memo, and its number is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnDeclaration,
    testing::Values(
        Declaration{"Char", "CHAR(20)", FieldType::String, 20},
        Declaration{"LowerCase", "varchar(80)", FieldType::String, 80},
        Declaration{"BlanksInTheParentheses", "CHAR( 35 )", FieldType::String, 35},
        Declaration{"CharacterVarying", "CHARACTER VARYING(60)", FieldType::String, 60},
        Declaration{"NationalVarchar", "NVARCHAR(120)", FieldType::String, 120},
        Declaration{"PrecisionAfterTheWidth", "VARCHAR(50, 2)", FieldType::String, 50},
        Declaration{"VarcharWithoutWidth", "VARCHAR", FieldType::String, 0},
        Declaration{"NvarcharWithoutWidth", "NVARCHAR", FieldType::String, 0},
        Declaration{"CharacterVaryingWithoutWidth", "CHARACTER VARYING", FieldType::String, 0},
        Declaration{"CharWithoutWidth", "CHAR", FieldType::String, 0},
        Declaration{"ZeroWidth", "CHAR(0)", FieldType::String, 0},
        Declaration{"NegativeWidth", "CHAR(-5)", FieldType::String, 0},
        Declaration{"NoDigits", "VARCHAR(max)", FieldType::String, 0},
        Declaration{"EmptyParentheses", "VARCHAR()", FieldType::String, 0},
        Declaration{"TheWidestStorableValue", "VARCHAR(1000000000)", FieldType::String, 1000000000},
        Declaration{"BeyondTheWidestStorableValue", "VARCHAR(1000000001)", FieldType::String, 0},
        Declaration{"BeyondAnInt", "VARCHAR(2147483648)", FieldType::String, 0},
        Declaration{"WrappingAnUnsignedInt", "CHAR(4294967297)", FieldType::String, 0},
        Declaration{"ManyDigits", "CHAR(99999999999999999999999999999)", FieldType::String, 0},
        Declaration{"Text", "TEXT", FieldType::Memo, 0}, Declaration{"TextWithAWidth", "TEXT(50)", FieldType::Memo, 0},
        Declaration{"Clob", "CLOB", FieldType::Memo, 0}, Declaration{"Integer", "INTEGER", FieldType::Integer, 0},
        Declaration{"Decimal", "DECIMAL(10,2)", FieldType::Float, 0}, Declaration{"Date", "DATE", FieldType::Date, 0},
        Declaration{"NoType", "", FieldType::Blob, 0}, Declaration{"Blob", "BLOB", FieldType::Blob, 0},
        Declaration{"AnyOtherName", "BOOLEAN", FieldType::Unknown, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
