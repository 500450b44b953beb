/*
 * Keeps the running tweens in a list ordered by id and advances them on each step. Handles hold an
 * id, not a pointer, and look the tween up on each call, since items move when the lists change.
 * While a step runs, new tweens wait in a second list and ended ones are only marked dead;
 * compaction then drops the dead and appends the new. Callbacks run guarded, so an exception in
 * one is logged and the remaining tweens still advance.
 */
#include "platform/scene/Tweens.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"

namespace Platform {
namespace {
template <class F>
void Safely(F&& f, const char* what) {
    try {
        f();
    } catch (const std::exception& e) {
        WriteLog(LogChannel::Dev, LogLevel::Error, std::string("Exception in a tween ") + what + ": " + e.what());
    } catch (...) {
        WriteLog(LogChannel::Dev, LogLevel::Error, std::string("Exception in a tween ") + what);
    }
}
} // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* it = owner ? owner->FindItem(id) : nullptr) it->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* it = owner ? owner->FindItem(id) : nullptr) it->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* it = owner ? owner->FindItem(id) : nullptr) it->complete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto* it = owner ? owner->FindItem(id) : nullptr) owner->Finish(*it, complete);
}

bool TweenHandle::IsActive() const { return owner && owner->FindItem(id) != nullptr; }

TweenHandle Tweens::Add(Item item) {
    // Ids start at 1, so the id 0 of a default handle matches no tween.
    item.id = ++lastId;
    // While stepping, the list must not move under the running callbacks.
    (stepping ? incoming : items).push_back(std::move(item));
    return TweenHandle(this, lastId);
}

// The pointer returned holds only until the lists next change. A dead item counts as not found,
// even before it is removed.
Tweens::Item* Tweens::FindItem(uint64_t id) {
    // Ids only grow and compaction keeps the order, so the list stays sorted by id.
    auto it = std::lower_bound(items.begin(), items.end(), id, [](const Item& i, uint64_t v) { return i.id < v; });
    if (it != items.end() && it->id == id) return it->dead ? nullptr : &*it;
    for (auto& i : incoming)
        if (i.id == id) return i.dead ? nullptr : &i;
    return nullptr;
}

void Tweens::Finish(Item& item, bool runCompletion) {
    if (item.dead) return;
    // Set before the callbacks run, so ending the same tween from one of them does nothing.
    item.dead = true;
    if (runCompletion && !item.target.expired()) {
        // `start` stores the value that `apply` interpolates from, so it has to run first, even
        // for a tween killed during its delay.
        if (!item.started && item.start) Safely(item.start, "start");
        Safely([&] { item.apply(1); }, "update");
        if (item.complete) {
            // Moved to a local, so a list change made by the callback cannot destroy the function
            // while it runs.
            auto done = std::move(item.complete);
            Safely(done, "completion");
        }
    }
    if (!stepping) Compact();
}

// Appending `incoming` behind `items` keeps the ids ascending, on which the binary search in
// FindItem relies.
void Tweens::Compact() {
    std::erase_if(items, [](const Item& i) { return i.dead; });
    for (auto& i : incoming)
        if (!i.dead) items.push_back(std::move(i));
    incoming.clear();
}

void Tweens::Step(float deltaTime) {
    stepping = true;
    const size_t count = items.size(); // tweens made by callbacks wait in `incoming` for the next step
    for (size_t i = 0; i < count; ++i) {
        if (items[i].dead) continue;
        if (items[i].target.expired()) {
            items[i].dead = true;
            continue;
        }
        bool fresh = items[i].fresh;
        items[i].fresh = false;
        // The first step adds no time. With duration 1 and steps of 0.25, t runs 0, 0.25, 0.5,
        // 0.75, 1 over five steps.
        if (!fresh) items[i].elapsed += deltaTime;
        if (items[i].elapsed < items[i].delay) continue;
        if (!items[i].started) {
            items[i].started = true;
            Safely(items[i].start, "start");
        }
        // A duration of 0 skips the division and goes straight to the end value.
        float t = items[i].duration > 0 ? (items[i].elapsed - items[i].delay) / items[i].duration : 1.0f;
        if (t >= 1) {
            Safely([&] { items[i].apply(1); }, "update");
            // Dead before the completion runs, so the handle already reads as inactive there.
            items[i].dead = true;
            if (items[i].complete) {
                auto done = std::move(items[i].complete);
                Safely(done, "completion");
            }
        } else {
            float e = Evaluate(items[i].ease, t);
            Safely([&] { items[i].apply(e); }, "update");
        }
    }
    stepping = false;
    Compact();
}

void Tweens::KillTarget(const std::weak_ptr<const void>& target, bool complete) {
    // Compares ownership, not addresses, which also works once the target has expired.
    auto same = [&target](const Item& i) { return !i.dead && !i.target.owner_before(target) && !target.owner_before(i.target); };
    bool was = stepping;
    // Poses as a step: Finish then leaves compaction alone, so the indices stay valid, and tweens
    // made by completions go to `incoming`, where the second loop sees them.
    stepping = true;
    for (size_t i = 0; i < items.size(); ++i)
        if (same(items[i])) Finish(items[i], complete);
    for (size_t i = 0; i < incoming.size(); ++i)
        if (same(incoming[i])) Finish(incoming[i], complete);
    stepping = was;
    if (!stepping) Compact();
}

size_t Tweens::ActiveCount() const {
    size_t n = 0;
    for (auto& i : items) n += !i.dead;
    for (auto& i : incoming) n += !i.dead;
    return n;
}

void Tweens::KillAll() {
    // Called from a callback, this only marks: clearing the lists would destroy the function that
    // is running.
    if (stepping) {
        for (auto& i : items) i.dead = true;
        for (auto& i : incoming) i.dead = true;
        return;
    }
    items.clear();
    incoming.clear();
}

TweenHandle Tweens::ScaleX(SceneObject& object, float to, float duration) {
    // The raw pointer is usable because the object is also the tween's target, whose expiry is
    // checked before the callbacks are called.
    SceneObject* o = &object;
    return To<float>(
        object.weak_from_this(), [o] { return o->Rect().localScale.x; }, [o](float v) { o->Rect().localScale.x = v; }, to, duration);
}

TweenHandle Tweens::Scale(SceneObject& object, Vec3 to, float duration) {
    SceneObject* o = &object;
    return To<Vec3>(
        object.weak_from_this(), [o] { return o->Rect().localScale; }, [o](Vec3 v) { o->Rect().localScale = v; }, to, duration);
}

} // namespace Platform
