#include "client/WaylandMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/services/Log.h"

namespace zorvic::client {

namespace {

// The shapes of wl_log_func_t and wl_log_set_handler_client.
using LogHandler = void (*)(const char* format, va_list arguments);
using SetLogHandler = void (*)(LogHandler handler);

std::vector<std::string>& WaylandLines() {
    static std::vector<std::string> lines;
    return lines;
}

extern "C" void CatchWaylandLine(const char* format, va_list arguments) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    WaylandLines().push_back(std::move(line));
}

// What the library does by itself: the line on stderr.
extern "C" void PrintWaylandLine(const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
}

SetLogHandler WaylandSetterIn(void* library) {
    return library ? reinterpret_cast<SetLogHandler>(dlsym(library, "wl_log_set_handler_client")) : nullptr;
}

}  // namespace

WaylandMessages::WaylandMessages() {
    WaylandLines().clear();
    // The library SDL's Wayland driver loads; opening it first hands SDL the same one.
    library_ = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (const SetLogHandler set = WaylandSetterIn(library_)) set(&CatchWaylandLine);
}

WaylandMessages::~WaylandMessages() {
    if (const SetLogHandler set = WaylandSetterIn(library_)) set(&PrintWaylandLine);
    if (library_) dlclose(library_);
    for (const std::string& line : WaylandLines()) platform::Log::Info("Display: Wayland " + line);
}

}  // namespace zorvic::client
