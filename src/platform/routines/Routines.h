// Routines: runs the game's cooperative routines, resuming each once per frame
// (Tick) when what it waits for has come. Routines started during a Tick get
// their first resume in the next one. A routine can belong to an owner (a
// scene object, see IRoutineOwner): it ends, without running further, when
// that owner is destroyed or stops being active in the hierarchy (as the
// engine's routines always did).
// An exception a routine lets out ends it and is rethrown from Tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/routines/IRoutineOwner.h"
#include "platform/routines/Routine.h"

namespace zorvic::platform {

class Routines {
public:
    Routines() = default;
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // Runs the routine up to its first wait; the handle stays running until it ends.
    RoutineHandle Start(Routine routine);
    // Refuses (an empty handle, nothing run) when the object is not active.
    RoutineHandle Start(Routine routine, IRoutineOwner& owner);
    void Stop(RoutineHandle handle);
    void StopAllOf(const IRoutineOwner& owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    void Tick();

private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle top;
        IRoutineOwner* owner;
        LifetimeWatch ownerLife;
        bool stopRequested = false;
    };

    RoutineHandle Launch(Routine routine, IRoutineOwner* owner);
    bool OwnerGone(const Entry& entry) const;
    bool IsResuming(std::uint64_t id) const;
    void Kill(Entry& entry);
    // Destroys the routine's frame (never one being resumed) and empties the entry.
    void Free(Entry& entry);
    // Resumes the innermost waiting part; false when the routine has ended.
    bool Resume(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
    // Ids being resumed, innermost last (a routine may start one that runs at
    // once); their frames are on the stack and cannot be freed yet.
    std::vector<std::uint64_t> running_;
    int ticking_ = 0;
};

}  // namespace zorvic::platform
