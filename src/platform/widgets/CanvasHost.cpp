/*
 * Ties a widget tree to the life of a scene object: ReadFields replaces the canvas with the one
 * described in the data, OnCreate anchors a world canvas, and OnEnable and OnDisable list and
 * unlist it for drawing. Fields have to be read before OnCreate, which uses the render mode and
 * the offset. ReadWidgetField lets other behaviours reach widgets of the tree through Find.
 */
#include "platform/widgets/CanvasHost.h"

#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasRegistry.h"
#include "platform/widgets/WidgetReader.h"

namespace zorvic::platform {

void CanvasHost::ReadFields(FieldReader& reader) {
    canvas_ = WidgetReader::ReadCanvas(reader.Object("canvas"));
    reader.ReadOptional("offset", offset);
}

Widget* CanvasHost::Find(std::string_view path) const {
    if (path.empty() || path == ".") return canvas_.get();
    return canvas_->Find(path);
}

void CanvasHost::OnCreate() {
    if (canvas_->renderMode == RenderMode::World) canvas_->AnchorTo(GetTransform(), offset);
}

void CanvasHost::OnEnable() {
    Service<CanvasRegistry>::Get().Add(*canvas_);
}

void CanvasHost::OnDisable() {
    if (auto* registry = Service<CanvasRegistry>::Find()) registry->Remove(*canvas_);
}

void ReadWidgetField(FieldReader& reader, std::string_view field, std::function<bool(Widget&)> take,
                     bool required) {
    // take is moved into the callback because it runs later, once the objects exist. The take made
    // by ReadWidget writes through a reference, so the pointer it fills must stay at the same
    // address until then.
    reader.ReadResolved(
        field,
        [take = std::move(take)](SceneObject& holder, const std::string& path) -> std::string {
            const auto* host = holder.GetBehaviourInParent<CanvasHost>();
            if (!host) return "has no canvas here or above it for the widget \"" + path + "\"";
            Widget* widget = host->Find(path);
            if (!widget) return "has no widget at \"" + path + "\"";
            if (!take(*widget)) return "has a widget at \"" + path + "\" of another kind";
            // An empty string means the widget was found and taken; the texts above are the error
            // messages.
            return {};
        },
        required);
}

}  // namespace zorvic::platform
