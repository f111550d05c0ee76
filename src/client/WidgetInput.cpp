/*
 * Turns pointer and key events into clicks, slider drags and text edits on the placed widgets. One
 * pointer at a time owns the interface: PointerDown claims it, PointerMove drags with it, and
 * PointerUp or Release frees it. A text field takes focus when the press on it is let go, and
 * typed characters go there until EndEdit. Widgets are held by raw pointer beside a lifetime
 * watch, as they can go away between events.
 */
#include "client/WidgetInput.h"

#include <algorithm>

#include "core/SoundQueue.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace zorvic::client {

namespace {

using platform::WidgetKind;

bool IsControl(WidgetKind kind) {
    return kind == WidgetKind::Button || kind == WidgetKind::Toggle || kind == WidgetKind::Slider ||
           kind == WidgetKind::InputField;
}

// Null when the root is not a canvas; Catches then skips the raycaster test.
const platform::Canvas* CanvasOf(const platform::Widget& widget) {
    const platform::Widget* w = &widget;
    while (w->Parent()) w = w->Parent();
    return w->Kind() == WidgetKind::Canvas ? static_cast<const platform::Canvas*>(w) : nullptr;
}

// Whether a press on this placement stops there.
bool Catches(const PlacedWidget& p) {
    const platform::Widget& w = *p.widget;
    if (!w.ActiveInHierarchy() || !w.GroupsBlockInput()) return false;
    if (const platform::Canvas* canvas = CanvasOf(w); canvas && !canvas->raycasterEnabled) return false;
    if (IsControl(w.Kind())) return true;
    // Controls have already caught the press; anything else in the world lets it through, even an
    // opaque image.
    if (p.world) return false;
    if (w.Kind() == WidgetKind::Image) return static_cast<const platform::Image&>(w).color.a > 0.0f;
    return false;
}

}  // namespace

// Searches backwards, so where placements overlap the last one in placed_ wins. The watch is
// tested first because Catches dereferences the widget.
const PlacedWidget* WidgetInput::HitTest(glm::vec2 at) const {
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
        if (!it->alive.Alive()) continue;
        if (Catches(*it) && it->Contains(at)) return &*it;
    }
    return nullptr;
}

bool WidgetInput::PointerDown(std::int64_t pointer, glm::vec2 at) {
    if (pointer_) return false;  // another pointer is busy with the interface
    const PlacedWidget* hit = HitTest(at);
    // Comes before the return for a miss, so a press on empty space ends an edit too.
    if (focus_ && (!hit || hit->widget != focus_->widget)) EndEdit();
    if (!hit) return false;
    // Claimed for an image as well, so pointer_ can be set while pressed_ is empty.
    pointer_ = pointer;
    if (IsControl(hit->widget->Kind())) {
        pressed_ = Held{hit->widget, hit->alive, *hit};
        if (hit->widget->Kind() == WidgetKind::Slider) DragSlider(at);
    }
    return true;
}

void WidgetInput::PointerMove(std::int64_t pointer, glm::vec2 at) {
    const PlacedWidget* hit = HitTest(at);
    hoveredWidget_ = hit ? hit->widget : nullptr;
    hovered_ = hit ? hit->alive : platform::LifetimeWatch{};
    // The hit is not consulted, so a drag goes on after the pointer leaves the slider.
    if (pointer_ && *pointer_ == pointer && Pressed() && pressed_->widget->Kind() == WidgetKind::Slider) {
        DragSlider(at);
    }
}

void WidgetInput::PointerUp(std::int64_t pointer, glm::vec2 at) {
    if (!pointer_ || *pointer_ != pointer) return;
    pointer_.reset();
    if (!pressed_) return;
    // Copied out and cleared before Click runs, so whatever the click sets off finds no press in
    // progress.
    const Held held = *pressed_;
    pressed_.reset();
    if (!held.alive.Alive() || !held.placement.Contains(at)) return;
    switch (held.widget->Kind()) {
        case WidgetKind::Button:
            if (static_cast<platform::Button*>(held.widget)->Click()) core::SoundQueue::Play(core::Sound::Button);
            break;
        case WidgetKind::Toggle:
            if (static_cast<platform::Toggle*>(held.widget)->Click()) core::SoundQueue::Play(core::Sound::Button);
            break;
        case WidgetKind::InputField:
            if (static_cast<platform::InputField*>(held.widget)->IsInteractable()) focus_ = held;
            break;
        default:
            break;
    }
}

// Drops the press without a click; focus_ stays.
void WidgetInput::Release() {
    pointer_.reset();
    pressed_.reset();
}

void WidgetInput::DragSlider(glm::vec2 at) {
    if (!pressed_ || !pressed_->alive.Alive()) return;
    auto* slider = static_cast<platform::Slider*>(pressed_->widget);
    // Past either end the value stays at the limit. With a range of 10 to 50, a quarter of the way
    // along gives 20.
    const float t = std::clamp(pressed_->placement.Fraction(at).x, 0.0f, 1.0f);
    slider->Drag(slider->MinValue() + (slider->MaxValue() - slider->MinValue()) * t);
}

bool WidgetInput::Typing() const {
    return Focused() != nullptr;
}

void WidgetInput::Type(std::string_view characters) {
    if (Typing()) static_cast<platform::InputField*>(focus_->widget)->Type(characters);
}

void WidgetInput::Backspace() {
    if (Typing()) static_cast<platform::InputField*>(focus_->widget)->Erase();
}

void WidgetInput::Enter() {
    EndEdit();
}

void WidgetInput::EndEdit() {
    // The field is told only while Typing holds; focus_ is dropped either way.
    if (Typing()) static_cast<platform::InputField*>(focus_->widget)->EndEdit();
    focus_.reset();
}

}  // namespace zorvic::client
