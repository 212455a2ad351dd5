/*
 * Routes touches and typed text to the controls of a scene and draws its canvases. HandleInput
 * turns each new touch into a Press through Raycast and SelectableOf, then passes later movement
 * and the release to Hold and End by touch id, and lastly types into the focused field. Hit
 * testing walks canvases and children in the reverse of the order DrawTree uses, so what is drawn
 * last is hit first. Presses and focus are held as Refs and looked up again at each use.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/render_target.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_graphic.h"

namespace platform {
namespace {

// A control counts even when it is not interactable: a dimmed button still stops the press from
// reaching what lies below, and Begin then records nothing for it.
bool TakesPointer(const Object& o) {
    if (o.GetComponent<Button>() || o.GetComponent<Slider>() || o.GetComponent<InputField>()) return true;
    for (const auto& c : o.Components())
        if (const auto* g = dynamic_cast<const UiGraphic*>(c.get());
            g && !c->IsDestroying() && g->BlocksPointer())
            return true;
    return false;
}

// Depth first, last child first: the reverse of drawing order, so the first hit is the topmost.
Object* HitTest(Object& o, Vec2 world) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return nullptr;
    const auto& children = o.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Object* hit = HitTest(**it, world)) return hit;
    // The children are tried before this rectangle is tested, so a child that sticks out of its
    // parent can still be hit.
    const auto* rect = o.GetComponent<RectTransform>();
    return rect && TakesPointer(o) && rect->ContainsWorldPoint(world) ? &o : nullptr;
}

void DrawTree(const Object& o, const CanvasView& view, RenderTarget& target) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    for (const auto& c : o.Components())
        if (const auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && !c->IsDestroying())
            g->DrawUi(view, target);
    for (const Object* child : o.Children()) DrawTree(*child, view, target);
}

}  // namespace

Object* SelectableOf(Object* object) {
    for (Object* o = object; o; o = o->Parent())
        if (o->GetComponent<Button>() || o->GetComponent<Slider>() || o->GetComponent<InputField>()) return o;
    return nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    // SceneEnding has already emptied the list when this flag is set.
    if (!ending_) std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UiSystem::CanvasesInDrawingOrder() const {
    std::vector<Canvas*> order = canvases_;
    // Stable, so canvases with equal sorting order keep the order they were added in and drawing
    // agrees with hit testing.
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return order;
}

Object* UiSystem::Raycast(Vec2 screen) const {
    const auto order = CanvasesInDrawingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Object* hit = HitTest((*it)->GetObject(), (*it)->ScreenToWorld(screen))) return hit;
    return nullptr;
}

InputField* UiSystem::Focused() const {
    return focused_.Get();
}

void UiSystem::SetFocus(InputField* field) {
    focused_ = field;
    Input::Instance().SetTextEntryWanted(field != nullptr);
}

void UiSystem::HandleInput() {
    // Several canvases may call this in one frame; the frame number lets only the first call
    // through, or a release would be handled twice.
    if (handledFrame_ == scene_.Clock().frame) return;
    handledFrame_ = scene_.Clock().frame;
    for (const Touch& touch : Input::Instance().Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch.id, touch.position);
            continue;
        }
        auto press = std::find_if(presses_.begin(), presses_.end(),
                                  [&](const Press& p) { return p.touch == touch.id; });
        if (press == presses_.end()) continue;
        // A copy, because the entry is erased before End runs, and a click or change action may
        // lead to further changes of presses_.
        const Press held = *press;
        if (touch.phase == TouchPhase::Ended) {
            presses_.erase(press);
            End(held, touch.position);
        } else {
            Hold(held, touch.position);
        }
    }
    Type();
}

void UiSystem::Begin(int touch, Vec2 at) {
    Object* target = SelectableOf(Raycast(at));
    Press press{touch, {}, {}, {}};
    if (target) {
        if (auto* b = target->GetComponent<Button>(); b && b->interactable) {
            b->pressed_.on = true;
            press.button = b;
        }
        if (auto* s = target->GetComponent<Slider>(); s && s->interactable) {
            s->DragTo(at);
            press.slider = s;
        }
        if (auto* f = target->GetComponent<InputField>(); f && f->interactable) press.field = f;
    }
    // Pressing the focused field again keeps its edit going. Any other press ends it, including
    // one on a field that is not interactable, since press.field is then empty.
    if (InputField* focused = Focused(); focused && press.field.Get() != focused) focused->EndEdit();
    // A touch id that begins again replaces its old press, so an id has at most one entry.
    std::erase_if(presses_, [&](const Press& p) { return p.touch == touch; });
    if (press.button || press.slider || press.field) presses_.push_back(press);
}

void UiSystem::Hold(const Press& press, Vec2 at) {
    if (Slider* s = press.slider.Get()) s->DragTo(at);
    // Sliding off the button releases its pressed look and sliding back restores it; the press
    // itself is kept.
    if (Button* b = press.button.Get()) b->pressed_.on = SelectableOf(Raycast(at)) == &b->GetObject();
}

void UiSystem::End(const Press& press, Vec2 at) {
    Object* over = SelectableOf(Raycast(at));
    if (Slider* s = press.slider.Get()) s->DragTo(at);
    if (Button* b = press.button.Get()) {
        b->pressed_.on = false;
        // The hit is compared after SelectableOf, so a release over a label inside the button
        // still counts as on the button.
        if (over == &b->GetObject()) b->Click();
    }
    if (InputField* f = press.field.Get(); f && over == &f->GetObject()) f->Focus();
}

void UiSystem::Type() {
    InputField* field = Focused();
    if (!field) return;
    const Input& input = Input::Instance();
    // Text is entered before the edit keys, whatever order they came in during the frame. Enter
    // ends the edit and drops the keys after it.
    if (!input.TypedText().empty()) field->Type(input.TypedText());
    for (EditKey key : input.EditKeys()) {
        if (key == EditKey::Backspace) field->Backspace();
        if (key == EditKey::Enter) {
            field->EndEdit();
            return;
        }
    }
}

void UiSystem::SceneEnding() {
    ending_ = true;
    canvases_.clear();
    presses_.clear();
    // Must come before the Reset below, which forgets whether this scene had a focused field.
    // Without one, the text entry state is left alone.
    if (focused_) Input::Instance().SetTextEntryWanted(false);
    focused_.Reset();
}

void DrawUi(Scene& scene, RenderTarget& target) {
    auto* ui = scene.FindSystem<UiSystem>();
    if (!ui) return;
    const ScreenRect v = Screen::Viewport();
    const float scale = target.PixelScale();
    // The viewport is in window points and the clip in drawable pixels: a width of 400 at scale 2
    // becomes 800.
    const ScreenRect clip{v.x * scale, v.y * scale, v.width * scale, v.height * scale};
    target.SetClip(&clip);
    for (Canvas* canvas : ui->CanvasesInDrawingOrder())
        DrawTree(canvas->GetObject(), CanvasView(*canvas, scale), target);
    target.SetClip(nullptr);
}

}  // namespace platform
