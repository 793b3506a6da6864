/*
 * Checks how a registered record is turned into JSON text and read back. The fixture registers the
 * fields of a plain struct, and that registration decides the names, the order and the types used
 * in both directions. The remaining tests cover partial input, malformed input and numbers at the
 * edge of what a field can hold.
 */
#include <string>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "engine/KeyCode.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

struct Record {
    int count = 3;
    float share = 0.8f;
    std::string label = "car";
    engine::KeyCode key = engine::KeyCode::F12;
    std::vector<int> ids{1, 2};
};

class JsonUtilityTest : public ::testing::Test {
protected:
    // This runs before each test, so the same type is registered repeatedly. The order of the
    // Field() calls is the order in which ToJson() writes.
    void SetUp() override {
        engine::TypeRegistry::RegisterRecord<Record>("Record")
            .Field("count", &Record::count)
            .Field("share", &Record::share)
            .Field("label", &Record::label)
            .Field("key", &Record::key)
            .Field("ids", &Record::ids);
    }
};

TEST_F(JsonUtilityTest, WritesFieldsInRegistrationOrderWithShortestFloats) {
    EXPECT_EQ(engine::JsonUtility::ToJson(Record{}),
              R"({"count":3,"share":0.8,"label":"car","key":"F12","ids":[1,2]})");
}

TEST_F(JsonUtilityTest, OverwriteKeepsFieldsTheTextLeavesOut) {
    Record record;
    // An enum field takes a number as well as a name: 27 reads as Escape, while ToJson() writes
    // the name.
    engine::JsonUtility::FromJsonOverwrite(R"({"count": 9, "key": 27})", record);
    EXPECT_EQ(record.count, 9);
    EXPECT_EQ(record.key, engine::KeyCode::Escape);
    EXPECT_EQ(record.label, "car");
    const Record copy = engine::JsonUtility::FromJson<Record>(engine::JsonUtility::ToJson(record));
    EXPECT_EQ(copy.count, 9);
    EXPECT_FLOAT_EQ(copy.share, 0.8f);
}

TEST_F(JsonUtilityTest, MalformedTextOrFieldThrowsContentError) {
    Record record;
    EXPECT_THROW(engine::JsonUtility::FromJsonOverwrite("{count", record), engine::ContentError);
    EXPECT_THROW(engine::JsonUtility::FromJsonOverwrite(R"({"share": "much"})", record), engine::ContentError);
    EXPECT_THROW(engine::JsonUtility::FromJsonOverwrite(R"({"nope": 1})", record), engine::ContentError);
}

// Content may hold any number; one that does not fit its field is an error, never a wrapped
// or undefined value.
TEST_F(JsonUtilityTest, NumbersMustFitTheirFields) {
    // 2147483648 is one more than a 32-bit int can hold, 1.5 would lose its fraction, 1e300
    // exceeds the float range, and a quoted "7" is not converted to a number.
    for (const char* text : {R"({"count": 3e10})", R"({"count": 2147483648})", R"({"count": 1.5})",
                             R"({"count": "7"})", R"({"share": 1e300})", R"({"key": 99999999999})",
                             R"({"ids": [1, -9223372036854775808, 1e19]})"}) {
        Record record;
        EXPECT_THROW(engine::JsonUtility::FromJsonOverwrite(text, record), engine::ContentError) << text;
        // A rejected number must leave the old value of count in place.
        EXPECT_EQ(record.count, 3) << text;
    }
    Record record;
    // The lowest int is still accepted, and 4.0 fits an int because it has no fraction.
    engine::JsonUtility::FromJsonOverwrite(R"({"count": -2147483648, "share": -0.25, "ids": [4.0]})", record);
    EXPECT_EQ(record.count, -2147483648);
    EXPECT_EQ(record.ids, std::vector<int>{4});
}

}  // namespace
