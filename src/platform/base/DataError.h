// DataError: authored data (a scene or a template) that cannot be used. It
// names the file, the object and the field as a JSON pointer into that file,
// in one line: `data/scenes/main.json: object "Hero": /objects/0/behaviours/1/fields/speed: expected a
// number`. Start-up stops on it with that message; it is never a crash.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/AsciiText.h"

namespace zorvic::platform {

class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string object, std::string pointer, std::string problem)
        : std::runtime_error(Compose(file, object, pointer, problem)),
          file(std::move(file)),
          object(std::move(object)),
          pointer(std::move(pointer)),
          problem(std::move(problem)) {}

    std::string file;
    std::string object;   // empty when the problem is not inside an object
    std::string pointer;  // JSON pointer into file; empty for the whole file
    std::string problem;

private:
    static std::string Compose(const std::string& file, const std::string& object, const std::string& pointer,
                               const std::string& problem) {
        std::string text = file;
        if (!object.empty()) text += ": object \"" + object + "\"";
        if (!pointer.empty()) text += ": " + pointer;
        // Names from the data may hold control characters; the message stays one line.
        return ShowControls(text + ": " + problem);
    }
};

}  // namespace zorvic::platform
