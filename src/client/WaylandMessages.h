// WaylandMessages: while one lives, the Wayland client library's own lines
// (it prints "error: XDG_RUNTIME_DIR is invalid or not set" and the like to
// stderr when SDL probes for a Wayland display that is not there) are caught
// and, when it ends, go to the log file instead of the player's console, so
// our own message about the display is the only one. Without the library it
// does nothing. Probe the video drivers on the main thread inside one.
#pragma once

namespace zorvic::client {

class WaylandMessages {
public:
    WaylandMessages();
    ~WaylandMessages();
    WaylandMessages(const WaylandMessages&) = delete;
    WaylandMessages& operator=(const WaylandMessages&) = delete;

private:
    void* library_ = nullptr;
};

}  // namespace zorvic::client
