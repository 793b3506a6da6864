/*
 * Pins how JSON field values turn into text and how text turns back into values. Format renders a
 * value, Parse lets a sample value decide which kind the text must have, and ParseAny takes the
 * kind from the text alone. The calls are static, so the tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "app/FieldText.hpp"

namespace {

using app::FieldText;
using nlohmann::json;

TEST(FieldText, FormatsValuesAsAScriptWritesThem) {
    EXPECT_EQ(FieldText::Format("Main Menu"), "Main Menu");
    EXPECT_EQ(FieldText::Format(0.5), "0.5");
    EXPECT_EQ(FieldText::Format(42), "42");
    EXPECT_EQ(FieldText::Format(true), "true");
    EXPECT_EQ(FieldText::Format(nullptr), "null");
    EXPECT_EQ(FieldText::Format(json::array({1, "a"})), "[1,\"a\"]");
    EXPECT_EQ(FieldText::Format(json::array({std::string("\xff")})), "[\"\xef\xbf\xbd\"]")
        << "not UTF-8: shown, not thrown";
}

struct ParseCase {
    const char* text;
    // Only the kind of this sample counts: "5" stays text beside "old" but becomes a number beside
    // 1. A nullopt in parsed means that the text does not fit the kind.
    json like;
    std::optional<json> parsed;
};

TEST(FieldText, ReadsTextAsAValueOfTheFieldsKind) {
    const ParseCase cases[] = {
        {"Main Menu", "old", json("Main Menu")},
        {"5", "old", json("5")},  // a text field keeps digits as text
        {"", "old", json("")},
        {"5", 1, json(5)},
        {"5.0", 1, json(5.0)},
        {"0.25", 1.5, json(0.25)},
        {"five", 1, std::nullopt},
        {"true", 1, std::nullopt},
        {"false", true, json(false)},
        {"1", true, std::nullopt},
        {"[1,2]", json::array(), json::array({1, 2})},
        {"{\"prefix\":\"a\"}", json::object(), json{{"prefix", "a"}}},
        {"[1,2", json::array(), std::nullopt},
        {"7", nullptr, json(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FieldText::Parse(c.text, c.like), c.parsed);
    }
    // nlohmann's == holds 5 and 5.0 for equal, so neither this line nor the table shows whether an
    // integer or a float came back.
    EXPECT_EQ(json(5), *FieldText::Parse("5.0", 1)) << "numbers compare by value";
}

TEST(FieldText, ArgumentsAreJsonWhenTheyReadAsJson) {
    EXPECT_EQ(FieldText::ParseAny("3"), json(3));
    EXPECT_EQ(FieldText::ParseAny("true"), json(true));
    // JSON quotes inside the argument force text, so a script can still pass the string 3. Words
    // that are not JSON, the empty one included, become strings instead of errors.
    EXPECT_EQ(FieldText::ParseAny("\"3\""), json("3"));
    EXPECT_EQ(FieldText::ParseAny("level1"), json("level1"));
    EXPECT_EQ(FieldText::ParseAny("[1, 2]"), json::array({1, 2}));
    EXPECT_EQ(FieldText::ParseAny(""), json(""));
}

}  // namespace
