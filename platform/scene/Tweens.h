#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Geometry.h"

namespace Platform {

class Tweens;
class SceneObject;

// A running tween; settings apply until the tween starts. Copyable; a handle to a tween that
// ended does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // Waits this long (seconds) before starting; the start value is read when it starts.
    TweenHandle& SetDelay(float seconds);
    // Runs once the end value has been set; not run when killed without completing, nor when the
    // target is destroyed first.
    TweenHandle& OnComplete(std::function<void()> callback);
    // Stops the tween; with `complete`, sets the end value and runs the completion first.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    friend class Tweens;
    TweenHandle(Tweens* o, uint64_t i) : owner(o), id(i) {}
    Tweens* owner = nullptr;
    uint64_t id = 0;
};

// Value tweens of the scene, stepped once per frame in the tween step. Each tween has a target
// (a component or object lifetime) and is killed with it, silently. A new tween's first step
// reads its start value and sets it (after any delay); it moves from the step after. A tween of
// duration 0 sets its end value in its first step.
class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Moves a value from what `get` reads at the start to `to` over `duration` seconds.
    // V: float, Vec2, Vec3 or Color.
    template <class V>
    TweenHandle To(std::weak_ptr<const void> target, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
        auto from = std::make_shared<V>();
        Item item;
        item.target = std::move(target);
        item.duration = duration;
        item.start = [get = std::move(get), from] { *from = get(); };
        item.apply = [set = std::move(set), from, to](float e) { set(Lerp(*from, to, e)); };
        return Add(std::move(item));
    }

    // The horizontal, vertical or whole local scale of an object.
    TweenHandle ScaleX(SceneObject& object, float to, float duration);
    TweenHandle Scale(SceneObject& object, Vec3 to, float duration);

    void Step(float deltaTime);
    size_t ActiveCount() const;
    // Every tween on this target (a component's Lifetime(), an object's weak_from_this()).
    void KillTarget(const std::weak_ptr<const void>& target, bool complete = false);
    void KillAll();

    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
    static Color Lerp(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }

private:
    friend class TweenHandle;
    struct Item {
        uint64_t id = 0;
        std::weak_ptr<const void> target;
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        bool started = false;
        bool dead = false;
        bool fresh = true;
        std::function<void()> start;
        std::function<void(float)> apply;
        std::function<void()> complete;
    };
    TweenHandle Add(Item item);
    Item* FindItem(uint64_t id);
    void Finish(Item& item, bool runCompletion);
    void Compact();

    std::vector<Item> items;
    std::vector<Item> incoming; // made while stepping
    uint64_t lastId = 0;
    bool stepping = false;
};

} // namespace Platform
