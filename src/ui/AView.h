// AView: the base of pooled list entries (stat rows, upgrade rows, item
// cells). A view is a script on a scene object made from a template; its
// widgets are its own subtree ("widget": a widget description), which the
// list it is shown in adopts into its container. Taken from a pool the subtree
// shows at the end of the list; given back, it hides and the object sleeps.
//
// Fields of a derived view name widgets of that subtree with ReadViewWidget.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/IPoolable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/widgets/Widget.h"

namespace zorvic::ui {

class AView : public platform::Behaviour, public core::IPoolable {
public:
    AView() : owned_(std::make_unique<platform::Widget>()), root_(owned_.get()) {}
    ~AView() override;

    void ReadFields(platform::FieldReader& reader);

    // The view's widgets; owned by the view until attached, then by the container.
    platform::Widget& Root() const { return *root_; }
    // Moves the widgets under the container (last); a view already there stays put.
    void AttachTo(platform::Widget& container);
    bool IsAttached() const { return owned_ == nullptr; }

    void OnGet() override;
    void OnReclaim() override;

protected:
    // Reads a field naming a widget of this view's subtree by path ("" is its root).
    template <class T>
    static void ReadViewWidget(platform::FieldReader& reader, std::string_view field, T*& out,
                               bool required = true) {
        ReadViewWidgetField(
            reader, field,
            [&out](platform::Widget& widget) { return (out = dynamic_cast<T*>(&widget)) != nullptr; },
            required);
    }
    // The untyped part: take answers whether the widget found is of the kind wanted.
    static void ReadViewWidgetField(platform::FieldReader& reader, std::string_view field,
                                    std::function<bool(platform::Widget&)> take, bool required);

private:
    std::unique_ptr<platform::Widget> owned_;
    platform::Widget* root_;
    platform::LifetimeWatch rootAlive_;
};

}  // namespace zorvic::ui
