// InputField: a one-line text box. A press and release on it gives it the focus (and turns on the system's
// text input, which shows an on-screen keyboard where there is one); typed text goes on at the end, Backspace
// takes the last character off, Enter or a press elsewhere ends the edit. A number field takes digits (and
// one
// '.' for decimals) with a sign only in front. It draws its text, or the placeholder, and a blinking caret
// while focused; put an Image on the same object, before it, for the box. The text is what the dump shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/text_style.h"
#include "platform/ui/action_list.h"
#include "platform/ui/ui_graphic.h"

namespace platform {

class InputField : public ComponentOf<InputField>, public UiGraphic {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2 };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters at most; 0 for no limit
    bool interactable = true;
    std::string placeholder;  // shown in placeholderColor while the text is empty
    float fontSize = 48;      // canvas units
    Color textColor = Color::Bytes(30, 30, 30);
    Color placeholderColor = Color::Bytes(128, 128, 128);
    HorizontalAlign horizontal = HorizontalAlign::Left;
    float padding = 16;        // canvas units between the box's sides and the text
    bool shrinkToFit = false;  // text wider than the box is drawn smaller to stay inside it (never larger)

    [[nodiscard]] const char* TypeName() const override { return "InputField"; }
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

    [[nodiscard]] const std::string& Text() const { return text_; }
    // Sets the text as it is (no filtering); the change actions run when it differs.
    void SetText(std::string text);
    // Types at the end as a player would: characters the content type or the limit refuses are dropped.
    void Type(std::string_view utf8);
    // Takes the last character off.
    void Backspace();
    // Replaces the whole text as if the player had cleared the box, typed value and finished the edit.
    void EnterText(std::string_view value);

    void Focus();
    // Ends the edit: the focus goes and the end-edit actions run.
    void EndEdit();
    [[nodiscard]] bool IsFocused() const;

    void AddChangeAction(std::function<void(const std::string&)> action);
    void AddEndEditAction(std::function<void(const std::string&)> action);

    void DrawUi(const CanvasView& view, RenderTarget& target) const override;
    [[nodiscard]] bool BlocksPointer() const override { return true; }

private:
    [[nodiscard]] bool Accepts(char32_t c, std::size_t length) const;
    void Changed();

    std::string text_;
    ActionList<const std::string&> changeActions_;
    ActionList<const std::string&> endEditActions_;
};

}  // namespace platform
