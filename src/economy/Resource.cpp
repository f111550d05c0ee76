#include "economy/Resource.h"

#include <string>

namespace zorvic::economy {

// Two entries made for one kind use the same key but separate holders.
Resource::Resource(ResourceType type)
    : type(type), amount(std::make_shared<core::SavableFloat>(std::string(ResourceTypeName(type)), 0.0f)) {}

}  // namespace zorvic::economy
