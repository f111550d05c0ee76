/*
 * Finds ALSA's handler setter at run time, so the program needs no link to the library, and points
 * it at a callback that stores each message. The destructor puts the default handler back, closes
 * the library and then writes the stored lines to the log.
 */
#include "client/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/services/Log.h"

namespace zorvic::client {

namespace {

// The shapes of snd_lib_error_handler_t and snd_lib_error_set_handler.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

// The handler signature has no slot for user data, so the callback reaches its storage through
// this static list, which the constructor empties.
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

extern "C" void CatchAlsaError(const char* /*file*/, int /*line*/, const char* function, int /*err*/,
                               const char* format, ...) {
    // Longer messages are cut to 511 characters plus the terminator.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Lines().push_back(std::string(function ? function : "?") + ": " + text);
}

SetErrorHandler SetterIn(void* library) {
    return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

AlsaMessages::AlsaMessages() {
    Lines().clear();
    // The library SDL's audio loads; opening it first hands SDL the same one.
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (const SetErrorHandler set = SetterIn(library_)) set(&CatchAlsaError);
}

AlsaMessages::~AlsaMessages() {
    // The setter is looked up through the library handle, so this has to come before dlclose.
    if (const SetErrorHandler set = SetterIn(library_)) set(nullptr);  // ALSA's own printing again
    if (library_) dlclose(library_);
    for (const std::string& line : Lines()) platform::Log::Info("Sound: ALSA " + line);
}

}  // namespace zorvic::client
