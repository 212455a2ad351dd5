/*
 * Holds a line of UTF-8 text and edits it at its end by whole code points. Typed input is decoded,
 * filtered by Accepts and appended, while SetText skips the filter; both report through Changed.
 * The focus is kept by the scene's UiSystem, not here, so IsFocused asks it each time. Drawing
 * turns canvas units into pixels first, then places the text and the caret by the same pixel size.
 */
#include "platform/ui/input_field.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/render_target.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Counts the bytes that start a character, so "é" (two bytes) counts as one towards
// characterLimit.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The code point starting at s[i] and its length in bytes; malformed bytes read as themselves, one each.
std::pair<char32_t, std::size_t> Decode(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t length = c < 0x80           ? 1
                               : (c >> 5) == 0x6  ? 2
                               : (c >> 4) == 0xE  ? 3
                               : (c >> 3) == 0x1E ? 4
                                                  : 1;
    // A sequence cut short by the end of s is read as a single byte, which keeps s[i + k] below in
    // range.
    if (i + length > s.size()) return {c, 1};
    // The mask drops the length bits of the lead byte: for C3 A9, C3 & 1F is 3, and (3 << 6) | 29
    // gives E9, "é".
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return {cp, length};
}

constexpr float kBlinkSeconds = 0.5f;

}  // namespace

// A field disabled in mid-edit still runs its end-edit actions and gives up the focus.
void InputField::OnDisable() {
    if (IsFocused()) EndEdit();
}

void InputField::DumpFields(nlohmann::json& out) const {
    out["text"] = text_;
}

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

bool InputField::Accepts(char32_t c, std::size_t length) const {
    // Control characters are refused for Standard too, so a typed line break cannot get into the
    // one-line text.
    if (c < 0x20 || c == 0x7F) return false;
    if (characterLimit > 0 && length >= static_cast<std::size_t>(characterLimit)) return false;
    if (contentType == ContentType::Standard) return true;
    if (c >= '0' && c <= '9') return true;
    // Typing only appends, so a sign can be in front only while the text is empty: "-5-3" typed
    // into an empty number field becomes "-53".
    if (c == '-' || c == '+') return text_.empty();
    return contentType == ContentType::DecimalNumber && c == '.' && text_.find('.') == std::string::npos;
}

void InputField::Type(std::string_view utf8) {
    bool changed = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, length] = Decode(utf8, i);
        if (Accepts(cp, CodePoints(text_))) {
            text_.append(utf8.substr(i, length));
            changed = true;
        }
        i += length;
    }
    // One call for the whole input, however many characters it added, and none when all were
    // refused.
    if (changed) Changed();
}

// Steps back over continuation bytes to the lead byte, so "né" becomes "n" and no half character
// is left.
void InputField::Backspace() {
    if (text_.empty()) return;
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    text_.erase(cut);
    Changed();
}

// Clearing first lets the sign and limit checks start from an empty text. The change actions can
// therefore run twice, and the end-edit actions run even without the focus.
void InputField::EnterText(std::string_view value) {
    SetText("");
    Type(value);
    endEditActions_.Run(text_);
}

void InputField::Focus() {
    if (!interactable) return;
    GetScene().System<UiSystem>().SetFocus(this);
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // The focus goes before the actions run, so an action may focus another field without having
    // that undone here.
    GetScene().System<UiSystem>().SetFocus(nullptr);
    endEditActions_.Run(text_);
}

bool InputField::IsFocused() const {
    const auto* ui = GetScene().FindSystem<UiSystem>();
    return ui && ui->Focused() == this;
}

void InputField::AddChangeAction(std::function<void(const std::string&)> action) {
    changeActions_.Add(std::move(action));
}

void InputField::AddEndEditAction(std::function<void(const std::string&)> action) {
    endEditActions_.Add(std::move(action));
}

// Actions get a reference to text_ itself: if one calls SetText with a different text, all of them
// run again nested, and those after it see the new text.
void InputField::Changed() {
    changeActions_.Run(text_);
}

void InputField::DrawUi(const CanvasView& view, RenderTarget& target) const {
    const auto* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    TextStyle style;
    style.pixelSize = fontSize;
    style.horizontal = horizontal;
    style.wrap = false;
    // The text box: the rectangle less the padding at the sides.
    Bounds box = rect->LocalRect();
    box.min.x += padding;
    box.max.x -= padding;
    const bool empty = text_.empty();
    const std::string& shown = empty ? placeholder : text_;
    const Color colour = empty ? placeholderColor : textColor;
    const CanvasView::Quad q = view.QuadOf(GetObject(), box);
    TextStyle pixels = style;
    // fabs keeps the size positive on an object flipped by a negative scale.
    pixels.pixelSize *= view.unitPixels * std::fabs(GetObject().LossyScale().y);
    const ScreenRect area{q.center.x - q.size.x * 0.5f, q.center.y - q.size.y * 0.5f, q.size.x, q.size.y};
    if (shrinkToFit) pixels.pixelSize = FittedPixelSize(shown, pixels, area.width);
    if (!shown.empty() && pixels.pixelSize >= 1) target.DrawText(shown, pixels, colour, area);

    // The caret shows in the first half of each second: at 12.3 s it is drawn, at 12.7 s not.
    if (!IsFocused() || std::fmod(Time(), 2.0 * kBlinkSeconds) >= kBlinkSeconds) return;
    // Measured at the fitted size so the caret meets the drawn text; with only a placeholder shown
    // the width counts as 0.
    const float width = empty ? 0 : MeasureText(text_, pixels).x;
    float x = area.x + width;
    if (horizontal == HorizontalAlign::Center) x = area.Center().x + width * 0.5f;
    if (horizontal == HorizontalAlign::Right) x = area.x + area.width;
    const float caretHeight = pixels.pixelSize * 1.1f;
    target.FillRect(
        {x + 1, area.Center().y - caretHeight * 0.5f, std::max(2.0f, view.unitPixels * 4), caretHeight},
        textColor);
}

}  // namespace platform
