/*
 * Keeps a transform's watches as a singly linked list threaded through the watches themselves,
 * newest first.
 */
#include "platform/scene/TransformWatch.h"

#include "platform/scene/Transform.h"

namespace zorvic::platform {

void TransformWatch::Attach(Transform& transform, Handler moved, void* context) {
    Detach();
    transform_ = &transform;
    moved_ = moved;
    context_ = context;
    next_ = transform.watches_;
    transform.watches_ = this;
}

void TransformWatch::Detach() {
    if (!transform_) return;
    // link is the address of the pointer leading to each watch, so the list's head and a later
    // entry unlink the same way.
    for (TransformWatch** link = &transform_->watches_; *link; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            break;
        }
    }
    transform_ = nullptr;
    next_ = nullptr;
}

void TransformWatch::Tell(TransformWatch* first) {
    for (TransformWatch* watch = first; watch; watch = watch->next_) watch->moved_(*watch, watch->context_);
}

}  // namespace zorvic::platform
