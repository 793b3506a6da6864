/*
 * Drives an input field through focus, typing, the end of an edit and direct assignment. The
 * fixture puts a text object under the field's object and links the two, then two listeners copy
 * each notification into vectors. The tests compare those vectors as whole histories, so a
 * missing, extra or misordered notification fails as surely as a wrong text.
 */
#include <string>
#include <vector>

#include "engine/InputField.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::CharacterValidation;
using engine::SceneObject;
using ::testing::ElementsAre;

class InputFieldTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = SceneObject::CreateUI("InputField");
        shown = SceneObject::CreateUI("Text", &object->transform())->AddComponent<engine::Text>();
        field = object->AddComponent<engine::InputField>();
        field->textComponent = shown;
        field->onValueChanged.AddListener([this](std::string text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](std::string text) { ends.push_back(text); });
    }
    engine::Text* shown = nullptr;
    engine::InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, AClickFocusesTypingGoesInAndLeavingEndsTheEdit) {
    field->Append("ignored");
    EXPECT_EQ(field->text(), "") << "typing reaches only a focused field";
    // The click lands on the child text, so the field is found by going up to its parent. Focus is
    // checked after Step() because clicks arrive in the next frame.
    ASSERT_TRUE(Click(&shown->gameObject()));
    Step();
    ASSERT_TRUE(field->isFocused());
    field->Append("12");
    field->Append("34");
    EXPECT_THAT(changes, ElementsAre("12", "1234"));
    EXPECT_EQ(shown->text, "1234");
    field->DeactivateInputField();
    // The edit is already over here, so this second call must add nothing to ends.
    field->DeactivateInputField();
    EXPECT_THAT(ends, ElementsAre("1234")) << "one end per edit";
    field->ActivateInputField();
    field->gameObject().SetActive(false);
    EXPECT_THAT(ends, ElementsAre("1234", "1234")) << "switching the field off ends its edit";
    field->gameObject().SetActive(true);
    field->interactable = false;
    Click(&field->gameObject());
    Step();
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TypedCharactersAreValidatedAndLimited) {
    struct Case {
        CharacterValidation validation;
        int limit;
        const char* typed;
        const char* kept;
    };
    // A limit of 0 means no limit, as the 12 characters kept in the first case show. The Cyrillic
    // case keeps 3 letters, which are 6 bytes in UTF-8, so the limit counts characters and not
    // bytes. Integer keeps a minus only at the front; Decimal keeps only the first point.
    const Case cases[] = {
        {CharacterValidation::None, 0, "Any text, 1!", "Any text, 1!"},
        {CharacterValidation::None, 3, "привет", "при"},
        {CharacterValidation::Integer, 0, "-12-3a4.5", "-12345"},
        {CharacterValidation::Decimal, 0, "1.2.3-", "1.23"},
        {CharacterValidation::Alphanumeric, 4, "a b_c9d", "abc9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The cases share one field, so it is emptied before the new rules are set; otherwise
        // Append would add to the last case's text.
        field->SetTextWithoutNotify("");
        field->characterValidation = c.validation;
        field->characterLimit = c.limit;
        field->ActivateInputField();
        field->Append(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(InputFieldTest, SettingTheTextCutsItAndNotifiesOnlyOnAChange) {
    field->characterLimit = 4;
    field->set_text("123456");
    // The first call stored "1234" after the cut, so this one changes nothing and stays silent.
    field->set_text("1234");
    EXPECT_THAT(changes, ElementsAre("1234"));
    field->SetTextWithoutNotify("99");
    EXPECT_EQ(shown->text, "99");
    EXPECT_THAT(changes, ElementsAre("1234"));
}

}  // namespace
