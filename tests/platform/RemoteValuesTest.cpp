/*
 * Feeds JSON text to RemoteValues::Read and checks the map of texts and the error string that come
 * back, then checks how ConfigValue turns such a text into a boolean or an integer.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/remote_config/ConfigValue.hpp"
#include "platform/remote_config/RemoteValues.hpp"

namespace {

using platform::remote::ConfigValue;
using platform::remote::RemoteValues;

TEST(RemoteValues, ADocumentGivesEveryValueAsText) {
    const RemoteValues read = RemoteValues::Read(
        R"({"s": "text", "i": 42, "f": 1.5, "b": true, "n": null, "o": {"k": [1]}, "big": 9876543210})");
    EXPECT_EQ(read.error, "");
    // Nested JSON is written back compactly, so {"k": [1]} loses its space, and null keeps its key
    // with an empty text. The outer parentheses stop the macro from splitting the map at its
    // commas.
    EXPECT_EQ(read.values, (std::map<std::string, std::string>{{"s", "text"},
                                                               {"i", "42"},
                                                               {"f", "1.5"},
                                                               {"b", "true"},
                                                               {"n", ""},
                                                               {"o", R"({"k":[1]})"},
                                                               {"big", "9876543210"}}));
}

TEST(RemoteValues, AnythingButAJsonObjectIsRefusedWithItsReason) {
    struct Case {
        const char* document;
        const char* error;
    };
    // The last document is well formed except for the byte 0xff, which can't occur in UTF-8.
    for (const Case& c : {Case{"", "malformed JSON"}, Case{R"({"a": 1,)", "malformed JSON"}, Case{"[1]", "got array"},
                          Case{"\"text\"", "got string"}, Case{"{\"a\": \"\xff\"}", "malformed JSON"}}) {
        const RemoteValues read = RemoteValues::Read(c.document);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.document << ": " << read.error;
        EXPECT_TRUE(read.values.empty());
    }
}

TEST(RemoteValues, AValueReadsAsTheKindAskedFor) {
    for (const char* yes : {"true", "TRUE", "1", "t", "yes", "y", "on"})
        EXPECT_TRUE(ConfigValue{yes}.BooleanValue()) << yes;
    // "2" is false: a number other than 1 doesn't count as true.
    for (const char* no : {"", "false", "0", "no", "2"}) EXPECT_FALSE(ConfigValue{no}.BooleanValue()) << no;
    EXPECT_EQ(ConfigValue{"9876543210"}.LongValue(), 9876543210);
    EXPECT_EQ(ConfigValue{"-4"}.LongValue(), -4);
    EXPECT_EQ(ConfigValue{""}.LongValue(), 0);
    // Unlike the empty text, which reads as 0, trailing characters and numbers beyond 64 bits
    // throw.
    for (const char* bad : {"1.5", "x", "12 ", "99999999999999999999"})
        EXPECT_THROW(ConfigValue{bad}.LongValue(), std::invalid_argument) << bad;
}

}  // namespace
