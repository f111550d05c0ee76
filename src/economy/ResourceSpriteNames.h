// ResourceTypes: the sprite name of every resource kind, filled at start by
// the wallet's initializer and used to write sprite tags. (The class keeps its
// design name; the file says what it holds, beside ResourceType.h.)
#pragma once

#include <map>
#include <string>

#include "economy/ResourceType.h"

namespace zorvic::economy {

class ResourceTypes {
public:
    static std::map<ResourceType, std::string> strings;

    // The kind's text from strings; the kind's own name when start-up has not
    // filled it (tools and tests that run without the wallet's scene).
    static std::string Get(ResourceType type);
};

}  // namespace zorvic::economy
