/*
 * Holds a canvas read from scene data and ties it to its object. ReadFields must run first,
 * because the other methods use canvas_ without a null check.
 */
#include "platform/CanvasHost.h"

#include "platform/CanvasRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Service.h"
#include "platform/WidgetReader.h"

namespace zorvic::platform {

void CanvasHost::ReadFields(FieldReader& reader) {
    canvas_ = WidgetReader::ReadCanvas(reader.Object("canvas"));
    reader.ReadOptional("offset", offset);
}

Widget* CanvasHost::Find(std::string_view path) const {
    // An empty path or "." means the canvas itself.
    if (path.empty() || path == ".") return canvas_.get();
    return canvas_->Find(path);
}

void CanvasHost::OnCreate() {
    if (canvas_->renderMode == RenderMode::World) canvas_->AnchorTo(GetTransform(), offset);
}

void CanvasHost::OnEnable() {
    Service<CanvasRegistry>::Get(true)->Add(*canvas_);
}

void CanvasHost::OnDisable() {
    // The registry may be gone at this point, and then there is nothing to leave.
    if (auto* registry = Service<CanvasRegistry>::Get()) registry->Remove(*canvas_);
}

}  // namespace zorvic::platform
