/*
 * Feeds broken or ambiguous content to three layers and checks what each one reports. The JSON
 * parser must give place and reason and keep its excerpts short, the enumeration codec must refuse
 * numbers outside the declared values, and the content reader must drop a whole file over a
 * repeated id. Parser and codec report through ContentError, which the tests catch, while the
 * reader returns null and writes to the log.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Button.hpp"
#include "engine/ContentReader.hpp"
#include "engine/FieldCodec.hpp"
#include "engine/JsonText.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::JsonText;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

// Deep(2) is "[[]]": the nesting equals the argument and the text is twice as long.
std::string Deep(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct Fault {
    std::string text;
    std::string error;  // the whole message: "line:column: reason"
};

// Text that is not JSON within the limits is refused with its place and the parser's reason,
// never the raw bytes it stumbled on.
TEST(JsonText, RefusesWithThePlaceAndTheReason) {
    // Columns count from one. In the first text the number starts at column 7 and the place given
    // is its last character, 11. In the fourth, six characters precede the brackets and the object
    // is itself a level, so the 128th bracket, at 6 + 128 = 134, is the first one too deep. Texts
    // holding a NUL pass their length, since the string constructor would otherwise stop at it.
    const std::vector<Fault> faults{
        {R"({"a": 1e400})", "1:11: number out of range: \"1e400\""},
        {"[\n  -1e999]", "2:8: number out of range: \"-1e999\""},
        {Deep(JsonText::kMaxDepth + 1), "1:129: nested deeper than 128 levels"},
        {"{\"a\": " + Deep(60000) + "}", "1:134: nested deeper than 128 levels"},
        {R"({"scenes": ["level)", "1:19: syntax error while parsing value - invalid string: missing closing quote"},
        {"[\"\xff\xfe\"]", "1:3: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
        {R"({"a": )",
         "1:7: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"", "1:1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {std::string("123\0", 4), "1:4: syntax error - NUL byte outside a string"},
        {std::string("{\"objects\": []}\n\0garbage", 24), "2:1: syntax error - NUL byte outside a string"},
        {std::string("[1,\0 2]", 7), "1:4: syntax error - NUL byte outside a string"},
        {std::string("[1\0]", 4), "1:3: syntax error - NUL byte outside a string"},
        {std::string(" \0", 2), "1:2: syntax error - NUL byte outside a string"},
        {std::string("[\"a\0\"]", 6),
         "1:4: syntax error while parsing value - invalid string: control character U+0000 (NUL) must be escaped to "
         "\\u0000"}};
    for (const Fault& fault : faults) {
        // One of the texts is about 120000 characters long, so only its start goes into the trace.
        SCOPED_TRACE(fault.text.substr(0, 40));
        try {
            JsonText::Parse(fault.text);
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(std::string(e.what()), fault.error);
        }
    }
    // The limit itself is allowed: 128 nested arrays parse and, dumped without spaces, give one
    // opening and one closing bracket per level, 256 characters.
    EXPECT_EQ(JsonText::Parse(Deep(JsonText::kMaxDepth)).dump().size(), 2u * JsonText::kMaxDepth);
}

TEST(JsonText, ARepeatedKeyIsAWarningAndTheLastOneCounts) {
    std::vector<std::string> warnings;
    // The second key ends at column 12 of its line, and the warning points just past it, at 13.
    // The key inside "other" belongs to another object, so it is no repeat and gives no second
    // warning.
    const json value = JsonText::Parse("{\"transform\": 1,\n \"transform\": 2, \"other\": {\"transform\": 3}}",
                                       [&](const std::string& warning) { warnings.push_back(warning); });
    EXPECT_EQ(value["transform"], 2);
    EXPECT_THAT(warnings, ::testing::ElementsAre("2:13: repeated key \"transform\"; the last one is used"));
}

TEST(JsonText, ExcerptsAreShortAndValidUtf8) {
    json huge = json::array();
    for (int i = 0; i < 100000; ++i) huge.push_back(i);
    const std::string excerpt = JsonText::Excerpt(huge);
    EXPECT_EQ(excerpt.size(), JsonText::kQuoteLength + 3);
    EXPECT_EQ(excerpt.substr(0, 8), "[0,1,2,3");
    // The byte 0xFF can't occur in UTF-8 and is replaced by U+FFFD, which takes the three bytes EF
    // BF BD.
    EXPECT_EQ(JsonText::Quoted("bad \xff byte"), "\"bad \xEF\xBF\xBD byte\"");
    // The opening quote counts towards kQuoteLength, so one letter fewer than that fits before the
    // dots, and a cut text gets no closing quote.
    const std::string cut = JsonText::Quoted(std::string(JsonText::kQuoteLength, 'a') + "\xE2\x98\x83");
    EXPECT_EQ(cut, "\"" + std::string(JsonText::kQuoteLength - 1, 'a') + "...");
}

// Bit sets accept any union of their bits; other enumerations only their declared values.
enum class Bits : int { None = 0, A = 1, B = 2, C = 8 };
// The declared bits are 1, 2 and 8. The gap at 4 gives the test numbers that lie within the range
// but contain an undeclared bit.
constexpr auto EngineEnumTable(Bits) {
    return std::array<engine::EnumEntry<Bits>, 4>{
        {{Bits::None, "None"}, {Bits::A, "A"}, {Bits::B, "B"}, {Bits::C, "C"}}};
}
// Bits has this operator and its unions are accepted; Plain has none and takes just its listed
// numbers.
constexpr Bits operator|(Bits a, Bits b) { return static_cast<Bits>(static_cast<int>(a) | static_cast<int>(b)); }
// One follows Zero and is 1; Five jumps to 5, which leaves 2 to 4 undeclared.
ENGINE_ENUM(Plain, int, Zero, One, Five = 5)

TEST(EnumField, AcceptsOnlyDeclaredNumbersOrUnionsOfDeclaredBits) {
    // The first argument picks the enumeration and gives Read a variable to fill. True means the
    // number arrived unchanged; a refusal gives false, but its message must also name the number.
    const auto reads = [](auto value, int number) {
        try {
            engine::FieldCodec<decltype(value)>::Read(value, json(number), nullptr);
            return static_cast<int>(value) == number;
        } catch (const engine::ContentError& e) {
            EXPECT_THAT(e.what(), HasSubstr("not a value of the enumeration: " + std::to_string(number)));
            return false;
        }
    };
    for (int number : {0, 1, 5}) EXPECT_TRUE(reads(Plain::Zero, number)) << number;
    for (int number : {2, 4, 6, -1, 99}) EXPECT_FALSE(reads(Plain::Zero, number)) << number;
    // 3 is 1 + 2, 9 is 1 + 8 and 11 is 1 + 2 + 8, so each is a union of declared bits.
    for (int number : {0, 1, 3, 9, 11}) EXPECT_TRUE(reads(Bits::None, number)) << number;
    // 13 is 8 + 4 + 1 and fails on the 4 alone; -1 has every bit set, undeclared ones included.
    for (int number : {4, 16, 13, -1}) EXPECT_FALSE(reads(Bits::None, number)) << number;
}

class ContentIds : public zuv::test::EngineFixture {};

// A reference to a repeated id could mean either holder: nothing of the file is built, and no
// hook of what was made on the way runs.
TEST_F(ContentIds, ARepeatedIdIsAnErrorAndNothingOfTheFileIsBuilt) {
    // The Clicker's targetGraphic uses the id that both Images' objects claim, which is the
    // reference that could not be settled.
    const json root = json::parse(R"({"name": "Root", "rect": {}, "children": [
        {"name": "First", "id": "shared", "rect": {}, "components": [{"type": "Image"}]},
        {"name": "Second", "id": "shared", "rect": {}, "components": [{"type": "Image"}]},
        {"name": "Clicker", "rect": {}, "components": [{"type": "Button", "fields": {"targetGraphic": "shared"}}]}]})");
    EXPECT_EQ(engine::ContentReader::BuildObject(root, "ids.json", nullptr), nullptr);
    // ElementsAre allows exactly this one line, so the Clicker's reference must not add an error
    // of its own. The message gives both holders by their path from the root.
    EXPECT_THAT(LogLines(), ::testing::ElementsAre("Error: ids.json: Root/Second: the id \"shared\" is already used by "
                                                   "Root/First; nothing of the file is built"));
    EXPECT_EQ(engine::SceneObject::Find("Root"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("Clicker"), nullptr);
}

}  // namespace
