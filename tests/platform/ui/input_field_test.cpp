/*
 * Feeds text to an input field by its own Type and Backspace, by keys sent through the shared
 * Input while it has focus, and by a helper that sets a whole value. Keys sent through Input are
 * checked after a frame has handed them on. Each finished edit adds its text to a list, which
 * shows both what was reported and how often.
 */
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_query.h"

namespace platform::test {
namespace {

using Type = InputField::ContentType;

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field = &Place("Field", {0, -500}, {400, 100}).AddComponent<InputField>();
        field->AddEndEditAction([this](const std::string& text) { ended.push_back(text); });
    }
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TheContentTypeDecidesWhichCharactersAreTaken) {
    struct Case {
        Type type;
        int limit;
        const char* typed;
        const char* text;
    };
    // Refused characters are dropped and typing goes on: "1-2" becomes "12" because a sign counts
    // only at the start, and "-1.5.2" loses its second point. A limit of 0 means no limit. Limits
    // count characters, not bytes: "éàü" cut to 2 keeps "éà", which is four bytes in UTF-8.
    const Case cases[] = {
        {Type::IntegerNumber, 0, "7", "7"},          {Type::IntegerNumber, 0, "-3", "-3"},
        {Type::IntegerNumber, 0, "+12", "+12"},      {Type::IntegerNumber, 0, "1-2", "12"},
        {Type::IntegerNumber, 0, "abc", ""},         {Type::IntegerNumber, 0, " 42 ", "42"},
        {Type::DecimalNumber, 0, "-1.5.2", "-1.52"}, {Type::Standard, 0, "Level 9é", "Level 9é"},
        {Type::Standard, 3, "abcdef", "abc"},        {Type::Standard, 2, "éàü", "éà"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // Type adds to what is there, so each case starts from an empty field.
        field->SetText("");
        field->Type(c.typed);
        EXPECT_EQ(field->Text(), c.text);
    }
    field->SetText("né");
    // Must remove both bytes of the é; taking one would leave broken UTF-8 behind.
    field->Backspace();
    EXPECT_EQ(field->Text(), "n");
}

TEST_F(InputFieldTest, ATapFocusesItKeysTypeIntoItAndATapElsewhereEndsTheEdit) {
    field->contentType = Type::IntegerNumber;
    Input::Instance().TypeText("9");  // not focused yet: ignored
    Tap({0, -500});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::Instance().TextEntryWanted());
    Input::Instance().TypeText("-4x2");
    Frame();
    // The x is refused. Had the earlier 9 been kept, the sign would not be first and the text
    // would read "942".
    EXPECT_EQ(field->Text(), "-42");
    Input::Instance().PressEditKey(EditKey::Backspace);
    Frame();
    EXPECT_EQ(field->Text(), "-4");
    Tap({0, 500});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::Instance().TextEntryWanted());
    EXPECT_EQ(ended, (std::vector<std::string>{"-4"}));
    // Enter ends the edit too.
    Tap({0, -500});
    Input::Instance().PressEditKey(EditKey::Enter);
    Frame();
    EXPECT_FALSE(field->IsFocused());
    // Nothing was typed in this second edit, yet its end is reported as well.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, TheAutomationTypesAWholeValueAndFindsWhereToClick) {
    field->contentType = Type::IntegerNumber;
    field->SetText("5");
    EXPECT_TRUE(SetFieldText(field->GetObject(), "-3"));
    // The old value is replaced, not added to: typing after the 5 would refuse the sign and give
    // "53".
    EXPECT_EQ(field->Text(), "-3");
    EXPECT_EQ(ended, (std::vector<std::string>{"-3"}));
    EXPECT_FALSE(SetFieldText(*canvas, "1"));

    const auto centre = ScreenCenterOf(field->GetObject());
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 270, 1e-3f);
    // The field's centre (0, -500) maps to window x 270 and y 480 + 500 / 2 = 730, as y runs down
    // in the window. Once the field is inactive there is no point to click.
    EXPECT_NEAR(centre->y, 480 + 250, 1e-3f);
    field->GetObject().SetActive(false);
    EXPECT_FALSE(ScreenCenterOf(field->GetObject()));
}

}  // namespace
}  // namespace platform::test
