// CanvasHost: the behaviour that gives its scene object a widget tree (a
// window, a health bar, a label), read from its "canvas" field (see
// WidgetReader). A world canvas follows the object, lifted by "offset" (world
// units). The canvas is listed in the CanvasRegistry (for the window to draw)
// while the host is active and enabled.
//
// Other behaviours of the object, or of its children, name widgets of this
// tree by path ("Panel/Title"); ReadWidget resolves such fields.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/widgets/Canvas.h"

namespace zorvic::platform {

class CanvasHost : public Behaviour {
public:
    CanvasHost() : canvas_(std::make_unique<Canvas>()) {}
    explicit CanvasHost(std::unique_ptr<Canvas> canvas) : canvas_(std::move(canvas)) {}

    void ReadFields(FieldReader& reader);

    Canvas& GetCanvas() const { return *canvas_; }
    // "" or "." is the canvas itself.
    Widget* Find(std::string_view path) const;
    template <class T>
    T* FindAs(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }

    Vector3 offset{0};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Canvas> canvas_;
};

// Reads a field naming a widget of the nearest CanvasHost (on the reading
// object, else its closest ancestor with one) by path, checked once the whole
// batch of objects exists: a missing widget or one of another kind is a
// DataError at the field. With required false an absent field leaves out alone.
// (The untyped part: take answers whether the widget found is of the kind wanted.)
void ReadWidgetField(FieldReader& reader, std::string_view field, std::function<bool(Widget&)> take,
                     bool required);

template <class T>
void ReadWidget(FieldReader& reader, std::string_view field, T*& out, bool required = true) {
    ReadWidgetField(
        reader, field, [&out](Widget& widget) { return (out = dynamic_cast<T*>(&widget)) != nullptr; },
        required);
}

}  // namespace zorvic::platform
