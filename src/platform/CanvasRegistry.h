// CanvasRegistry: every canvas that scene objects hold (Service<CanvasRegistry>),
// so the client can draw the interface without knowing who made it. A canvas
// is shown while its object is active in the hierarchy and not destroyed.
#pragma once

#include <cstddef>
#include <vector>

namespace zorvic::platform {

class Canvas;
class CanvasHost;

class CanvasRegistry {
public:
    void Add(const CanvasHost& host);
    void Remove(const CanvasHost& host);
    std::size_t Count() const { return hosts_.size(); }

    // Appends the shown canvases, in the order their objects were created.
    void CollectShown(std::vector<Canvas*>& out) const;

private:
    std::vector<const CanvasHost*> hosts_;
};

}  // namespace zorvic::platform
