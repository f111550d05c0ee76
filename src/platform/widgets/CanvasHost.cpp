#include "platform/widgets/CanvasHost.h"

#include "platform/base/Service.h"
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

}  // namespace zorvic::platform
