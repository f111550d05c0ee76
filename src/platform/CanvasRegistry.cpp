/*
 * Keeps a list of canvas hosts and picks out those to show. It stores bare pointers, so a host
 * must be removed before it is destroyed.
 */
#include "platform/CanvasRegistry.h"

#include <algorithm>

#include "platform/CanvasHost.h"
#include "platform/SceneObject.h"

namespace zorvic::platform {

void CanvasRegistry::Add(const CanvasHost& host) {
    // Adding a host twice keeps its first place.
    if (std::find(hosts_.begin(), hosts_.end(), &host) == hosts_.end()) hosts_.push_back(&host);
}

void CanvasRegistry::Remove(const CanvasHost& host) {
    std::erase(hosts_, &host);
}

// Appends without clearing out, in the order the hosts were added.
void CanvasRegistry::CollectShown(std::vector<Canvas*>& out) const {
    for (const CanvasHost* host : hosts_) {
        const SceneObject& object = host->GetSceneObject();
        if (!object.IsDestroyed() && host->IsActiveAndEnabled()) out.push_back(&host->GetCanvas());
    }
}

}  // namespace zorvic::platform
