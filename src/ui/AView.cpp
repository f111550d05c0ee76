/*
 * Keeps a pooled view's widget subtree usable while its ownership moves from the view to a list
 * container. Until AttachTo the view owns the subtree through owned_; afterwards the container
 * owns it, and root_ is a plain pointer that rootAlive_ guards. The pool hooks and the destructor
 * therefore check both before touching the root.
 */
#include "ui/AView.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WidgetReader.h"

namespace zorvic::ui {

AView::~AView() {
    // Attached widgets belong to their container; take them out with the view.
    if (!owned_ && rootAlive_ && root_->Parent()) root_->Parent()->Remove(*root_);
}

void AView::ReadFields(platform::FieldReader& reader) {
    owned_ = platform::WidgetReader::Read(reader.Object("widget"));
    // root_ must follow at once: the widget made in the constructor is destroyed by the assignment
    // above.
    root_ = owned_.get();
}

void AView::AttachTo(platform::Widget& container) {
    if (owned_) {
        // The watch is taken before the move, because owned_ is null afterwards and a null owned_
        // is what marks the view as attached.
        rootAlive_ = owned_->lifetime.Watch();
        container.Adopt(std::move(owned_));
    } else if (rootAlive_ && root_->Parent() != &container) {
        root_->SetParent(container);
    }
}

void AView::OnGet() {
    // The container may have been destroyed with the widgets in it, which leaves root_ dangling.
    if (IsAttached() && !rootAlive_) return;
    root_->SetActive(true);
    root_->SetAsLastSibling();
}

void AView::OnReclaim() {
    if (!IsAttached() || rootAlive_) root_->SetActive(false);
    GetSceneObject().SetActive(false);
}

void AView::ReadViewWidgetField(platform::FieldReader& reader, std::string_view field,
                                std::function<bool(platform::Widget&)> take, bool required) {
    // The callback returns the reason for a failure, which names the path tried, or an empty text
    // once take has accepted the widget.
    reader.ReadResolved(
        field,
        [take = std::move(take)](platform::SceneObject& holder, const std::string& path) -> std::string {
            const auto* view = holder.GetBehaviour<AView>();
            if (!view) return "has no view for the widget \"" + path + "\"";
            platform::Widget* widget = path.empty() || path == "." ? &view->Root() : view->Root().Find(path);
            if (!widget) return "has no widget at \"" + path + "\" in its view";
            if (!take(*widget)) return "has a widget at \"" + path + "\" of another kind in its view";
            return {};
        },
        required);
}

}  // namespace zorvic::ui
