// IPoolable: an object a Pool hands out and takes back. OnReclaim is where it
// deactivates or hides itself; OnGet where it comes back to life.
#pragma once

namespace zorvic::core {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnGet() = 0;
    virtual void OnReclaim() = 0;
};

}  // namespace zorvic::core
