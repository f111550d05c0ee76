// Animator controllers: any text is a controller or one DataError; a
// controller that reads then plays for a while with its parameters moved.
#include <memory>

#include "FuzzInput.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/DataError.h"
#include "platform/base/JsonText.h"

// Text that is not JSON ends the run quietly, because the controller reader is what gets tried
// here. A DataError from it must fit on one line, and an exception of another kind escapes and
// stops the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvic::platform;
    JsonFault fault;
    const auto document = JsonText::Parse(zorvic::fuzz::Text(data, size), fault);
    if (!document) return 0;
    std::shared_ptr<const AnimatorController> controller;
    try {
        controller = AnimatorController::FromJson(*document, "animators/fuzz.json");
    } catch (const DataError& error) {
        zorvic::fuzz::RequireOneLine(error.what());
        return 0;
    }
    Animator animator(controller);
    float value = 0.5f;
    // The periods differ by type, so the parameters do not change in step: triggers fire on every
    // 7th step, bools are true on every 3rd, integers cycle through 0 to 3.
    for (int step = 0; step < 40; ++step) {
        for (const auto& parameter : controller->parameters) {
            switch (parameter.type) {
                case AnimatorParameterType::Trigger:
                    if (step % 7 == 0) animator.SetTrigger(parameter.name);
                    break;
                case AnimatorParameterType::Bool:
                    animator.SetBool(parameter.name, step % 3 == 0);
                    break;
                case AnimatorParameterType::Int:
                    animator.SetInteger(parameter.name, step % 4);
                    break;
                case AnimatorParameterType::Float:
                    animator.SetFloat(parameter.name, value);
                    break;
            }
        }
        // Starting at 0.5 this gives 0.55, 0.635, 0.7795 and keeps growing, so float conditions
        // meet small and very large values.
        value = value * 1.7f - 0.3f;
        // Updates with no elapsed time are mixed in on purpose; the others range from 0.05 to 0.4.
        animator.Update(step % 5 == 0 ? 0.0f : 0.05f * static_cast<float>(step % 9));
    }
    return 0;
}
