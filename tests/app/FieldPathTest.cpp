/*
 * Checks how a dotted field path splits into a component type, a field and further steps, and how
 * those steps then lead into a JSON value.
 */
#include <gtest/gtest.h>

#include "app/FieldPath.hpp"

namespace {

using app::FieldPath;

TEST(FieldPathTest, ReadsTheTypeTheFieldAndItsParts) {
    const auto plain = FieldPath::Parse("Garage.cars");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->type(), "Garage");
    EXPECT_EQ(plain->field(), "cars");
    EXPECT_TRUE(plain->steps().empty());
    const auto deep = FieldPath::Parse("Garage.cars[-1].price.base");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->steps(), (std::vector<FieldPath::Step>{-1, std::string("price"), std::string("base")}));
    EXPECT_EQ(deep->text(), "Garage.cars[-1].price.base");
    // Empty names, a lone type, unclosed or non-numeric brackets and an index straight after the
    // type's dot give no path at all.
    for (const char* bad : {"", "Garage", "Garage.", ".cars", "Garage..cars", "Garage.cars.", "Garage.cars[",
                            "Garage.cars[]", "Garage.cars[x]", "Garage.cars[1", "Garage.cars]", "Garage.[0]"})
        EXPECT_FALSE(FieldPath::Parse(bad)) << bad;
}

TEST(FieldPathTest, FindsThePartOfAValue) {
    const nlohmann::json value = {{"cars", {{{"price", 100}}, {{"price", 250}}}}, {"name", "garage"}};
    // Find starts from the field's own value, so the type and field names play no part here and
    // "G" will do.
    const auto find = [&](const char* path) { return FieldPath::Parse(path)->Find(value["cars"]); };
    EXPECT_EQ(*find("G.cars[0].price"), 100);
    EXPECT_EQ(*find("G.cars[-1].price"), 250);
    EXPECT_EQ(*find("G.cars"), value["cars"]);
    // With two cars the indices run from -2 to 1.
    for (const char* none : {"G.cars[2]", "G.cars[-3]", "G.cars.price", "G.cars[0].cost", "G.cars[0].price[0]"})
        EXPECT_EQ(find(none), nullptr) << none;
}

}  // namespace
