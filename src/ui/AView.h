// AView: the base of pooled list entries (stat rows, upgrade rows, item
// cells). A view is a script on a scene object made from a template; its
// widgets are its own subtree ("widget": a widget description), which the
// list it is shown in adopts into its container. Taken from a pool the subtree
// shows at the end of the list; given back, it hides and the object sleeps.
//
// Fields of a derived view name widgets of that subtree with ReadViewWidget.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/IPoolable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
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
        reader.ReadResolved(
            field,
            [&out](platform::SceneObject& holder, const std::string& path) -> std::string {
                const auto* view = holder.GetBehaviour<AView>();
                if (!view) return "has no view for the widget \"" + path + "\"";
                platform::Widget* widget =
                    path.empty() || path == "." ? &view->Root() : view->Root().Find(path);
                if (!widget) return "has no widget at \"" + path + "\" in its view";
                out = dynamic_cast<T*>(widget);
                if (!out) return "has a widget at \"" + path + "\" of another kind in its view";
                return {};
            },
            required);
    }

private:
    std::unique_ptr<platform::Widget> owned_;
    platform::Widget* root_;
    platform::LifetimeWatch rootAlive_;
};

}  // namespace zorvic::ui
