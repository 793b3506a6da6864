/*
 * Checks how the type registry keeps its entries and reports bad content. Registering a name again
 * must reuse the same entry, since components hold pointers to it, and an alias must lead to an
 * entry that exists. Reading fields from JSON must name an unknown key in escaped and shortened
 * form. The tests share the Gauge component and look up entries by name after each change.
 */
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "engine/Exception.hpp"
#include "engine/FieldCodec.hpp"
#include "engine/JsonText.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/WidgetTypes.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::TypeInfo;
using engine::TypeRegistry;

class TypeRegistryTest : public zuv::test::EngineFixture {};

struct Gauge : engine::Component {
    float level = 0;
    int marks = 0;
};

TEST_F(TypeRegistryTest, RegisteringAgainReplacesTheEntryInPlace) {
    TypeRegistry::RegisterComponent<Gauge>("TestGauge").Field("level", &Gauge::level);
    // A component made before the second registration still points at a live entry.
    const TypeInfo* held = TypeRegistry::Find("TestGauge");
    TypeRegistry::RegisterComponent<Gauge>("TestGauge").Field("level", &Gauge::level).Field("marks", &Gauge::marks);
    const TypeInfo* again = TypeRegistry::Find("TestGauge");
    ASSERT_NE(again, nullptr);
    // The same address shows that the entry was refilled and not replaced by a new one, which
    // would leave `held` dangling.
    EXPECT_EQ(again, held);
    // Two fields and not three: the second registration starts from an empty field list, so
    // "level" is not doubled.
    EXPECT_EQ(again->fields.size(), 2u);

    // The registration functions guard nothing: run again, they leave each type as it was.
    for (const char* name : {"Camera", "Animator", "Button"}) {
        const TypeInfo* type = TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        // The counts are copied out first because `type` points at the live entry, which the next
        // call fills anew.
        const std::size_t fields = type->fields.size(), methods = type->methods.size();
        engine::RegisterWidgetTypes();
        EXPECT_EQ(TypeRegistry::Find(name), type) << name;
        EXPECT_EQ(type->fields.size(), fields) << name;
        EXPECT_EQ(type->methods.size(), methods) << name;
    }
}

TEST_F(TypeRegistryTest, AliasNamesAKnownTypeAndRefusesAnUnknownOne) {
    TypeRegistry::RegisterComponent<Gauge>("TestGauge");
    TypeRegistry::Alias("Old.TestGauge", "TestGauge");
    EXPECT_EQ(TypeRegistry::Find("Old.TestGauge"), TypeRegistry::Find("TestGauge"));

    // Written out as a try block because the message is checked as well as the type: it must give
    // both the missing name and the alias that asked for it.
    try {
        TypeRegistry::Alias("Old.Nothing", "NoSuchType");
        FAIL() << "an alias to an unknown name was accepted";
    } catch (const engine::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "type is not registered: NoSuchType (aliased as Old.Nothing)");
    }
    // A refused alias must leave no half-made entry behind.
    EXPECT_EQ(TypeRegistry::Find("Old.Nothing"), nullptr);
}

// A key from content reaches the log escaped and cut, never raw bytes for the terminal.
TEST_F(TypeRegistryTest, AnUnknownKeyIsNamedEscapedAndCut) {
    TypeRegistry::RegisterComponent<Gauge>("TestGauge").Field("level", &Gauge::level);
    const TypeInfo& type = *TypeRegistry::Find("TestGauge");
    struct Case {
        // `place` is the key as the error callback gets it: bare when it is a plain word, quoted
        // and escaped otherwise. In `message` the key is quoted in every case.
        std::string key, place, message;
    };
    const std::string longKey(5000, 'k');
    // The opening quote counts towards the limit, which leaves kQuoteLength - 1 letters. The dots
    // then stand in place of the closing quote.
    const std::string cut = "\"" + std::string(engine::JsonText::kQuoteLength - 1, 'k') + "...";
    // The key with a zero byte is built with an explicit length of 3, since a plain literal would
    // end at the zero and test just "a".
    const std::vector<Case> cases{
        {"levl", "levl", "TestGauge has no field \"levl\""},
        {std::string("a\0b", 3), "\"a\\u0000b\"", "TestGauge has no field \"a\\u0000b\""},
        {"bell\a esc\x1b", "\"bell\\u0007 esc\\u001b\"", "TestGauge has no field \"bell\\u0007 esc\\u001b\""},
        {"two words", "\"two words\"", "TestGauge has no field \"two words\""},
        {longKey, cut, "TestGauge has no field " + cut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // A pair whose first item is a string becomes a JSON object with that one key.
        const nlohmann::json fields{{c.key, 1}};
        Gauge gauge;
        std::vector<std::pair<std::string, std::string>> errors;
        // Given a callback, ReadFields hands over the error and returns. Without one, as below, it
        // throws the same message.
        type.ReadFields(&gauge, fields, nullptr, [&](const std::string& place, const std::string& message) {
            errors.emplace_back(place, message);
        });
        EXPECT_THAT(errors, ::testing::ElementsAre(std::pair(c.place, c.message)));
        try {
            type.ReadFields(&gauge, fields, nullptr);
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
