// TransformWatch: hears a transform's world values change, so a reader that
// keeps where something is (a spatial index) need not ask every frame. Once
// attached, the handler runs at the first change after each read of the
// transform's world values (its own change or a parent's; reading them again
// re-arms it, as Transform's cache does), and when the transform goes, after
// which Watched() is null. A transform may have several watches; a watch
// detaches itself when it goes, and it neither moves nor copies (the
// transform points at it).
#pragma once

namespace zorvic::platform {

class Transform;

class TransformWatch {
public:
    using Handler = void (*)(TransformWatch& watch, void* context);

    TransformWatch() = default;
    ~TransformWatch() { Detach(); }
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    void Attach(Transform& transform, Handler moved, void* context);
    void Detach();
    Transform* Watched() const { return transform_; }

private:
    friend class Transform;
    // Runs the handlers of the watches from this one on; a handler may not attach or detach.
    static void Tell(TransformWatch* first);

    Transform* transform_ = nullptr;
    TransformWatch* next_ = nullptr;
    Handler moved_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace zorvic::platform
