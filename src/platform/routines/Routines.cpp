/*
 * Keeps started routines in a list of entries and drives each coroutine from one suspension to the
 * next. Launch runs a new one at once; Tick then tests the wait of the innermost nested frame and
 * resumes it when that holds. Stopping frees a suspended frame immediately but only flags one that
 * is on the stack, which is freed once control returns. Emptied entries stay in place until
 * Compact, so the indexes of a running Tick keep their meaning.
 */
#include "platform/routines/Routines.h"

#include <algorithm>

#include "platform/base/Time.h"

namespace zorvic::platform {

Routines::~Routines() {
    for (Entry& entry : entries_) {
        if (entry.top) entry.top.destroy();
    }
}

RoutineHandle Routines::Start(Routine routine) {
    return Launch(std::move(routine), nullptr);
}

RoutineHandle Routines::Start(Routine routine, IRoutineOwner& owner) {
    if (owner.IsDestroyed() || !owner.ActiveInHierarchy()) return {};
    return Launch(std::move(routine), &owner);
}

RoutineHandle Routines::Launch(Routine routine, IRoutineOwner* owner) {
    Routine::Handle top = routine.Release();
    if (!top) return {};
    // Counting up before use gives the first routine 1, so 0 stays free for the empty handle.
    const std::uint64_t id = ++lastId_;
    entries_.push_back({id, top, owner, owner ? owner->WatchLifetime() : LifetimeWatch{}});
    // Run to the first wait now. By id, since the routine may start others.
    const std::size_t at = entries_.size() - 1;
    const bool alive = Resume(entries_[at]);
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (!alive || it->stopRequested) {
        // The error lives in the promise, so it is copied out before Free destroys the frame; it
        // then leaves through Start, not Tick.
        const std::exception_ptr error = alive ? nullptr : it->top.promise().error;
        Free(*it);
        if (ticking_ == 0 && running_.empty()) Compact();
        if (error) std::rethrow_exception(error);
    }
    return {id};
}

bool Routines::OwnerGone(const Entry& entry) const {
    if (!entry.owner) return false;
    // Liveness is tested first because the owner pointer dangles once the object is destroyed.
    return !entry.ownerLife.Alive() || !entry.owner->ActiveInHierarchy();
}

bool Routines::Resume(Entry& entry) {
    Routine::Handle leaf = entry.top;
    while (leaf.promise().child) leaf = leaf.promise().child;
    leaf.promise().ready = nullptr;
    running_.push_back(entry.id);
    const Routine::Handle top = entry.top;  // entry may move while the routine runs
    leaf.resume();
    running_.pop_back();
    // A finished child passes control to its parent within the same resume, so the top frame, not
    // the leaf, tells whether the routine has ended.
    return !top.done();
}

void Routines::Tick() {
    ++ticking_;
    const std::size_t count = entries_.size();
    std::exception_ptr error;
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (!entries_[i].top) continue;
        if (entries_[i].stopRequested || OwnerGone(entries_[i])) {
            Free(entries_[i]);
            continue;
        }
        Routine::Handle leaf = entries_[i].top;
        while (leaf.promise().child) leaf = leaf.promise().child;
        // A wait begun in frame 7 is passed over by a Tick in frame 7 and first looked at in frame
        // 8.
        if (leaf.promise().suspendedFrame >= Time::frameCount) continue;
        if (leaf.promise().ready) {
            // A condition may stop its own routine; the frame holding it stays until it answers.
            running_.push_back(entries_[i].id);
            const bool ready = leaf.promise().ready();
            running_.pop_back();
            if (entries_[i].stopRequested) {
                Free(entries_[i]);
                continue;
            }
            if (!ready) continue;
        }
        const bool alive = Resume(entries_[i]);
        Entry& entry = entries_[i];  // the list may have grown
        if (!alive || entry.stopRequested) {
            // The first error is held until the loop ends so that the remaining routines still get
            // their turn; later ones go with their frames.
            if (!alive && entry.top.promise().error && !error) error = entry.top.promise().error;
            Free(entry);
        }
    }
    --ticking_;
    if (ticking_ == 0) Compact();
    if (error) std::rethrow_exception(error);
}

void Routines::Free(Entry& entry) {
    // Each awaiting frame owns its child's Routine, so destroying the top frame frees the whole
    // nested chain.
    entry.top.destroy();
    entry.top = {};
}

bool Routines::IsResuming(std::uint64_t id) const {
    return std::find(running_.begin(), running_.end(), id) != running_.end();
}

void Routines::Kill(Entry& entry) {
    if (!entry.top) return;
    if (IsResuming(entry.id)) {
        entry.stopRequested = true;  // a running frame cannot be freed; Tick or Launch ends it
    } else {
        Free(entry);
    }
}

void Routines::Stop(RoutineHandle handle) {
    for (Entry& entry : entries_) {
        if (entry.id == handle.id) Kill(entry);
    }
    if (ticking_ == 0 && running_.empty()) Compact();
}

void Routines::StopAllOf(const IRoutineOwner& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) Kill(entry);
    }
    if (ticking_ == 0 && running_.empty()) Compact();
}

void Routines::StopAll() {
    for (Entry& entry : entries_) Kill(entry);
    if (ticking_ == 0 && running_.empty()) Compact();
}

// A routine that stops itself counts as not running from that moment, though its frame lives until
// control returns.
bool Routines::IsRunning(RoutineHandle handle) const {
    return handle.id != 0 && std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
               return e.id == handle.id && e.top && !e.stopRequested;
           });
}

std::size_t Routines::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return e.top && !e.stopRequested; }));
}

void Routines::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.top; });
}

}  // namespace zorvic::platform
