/*
 * Drives an app without a window: it finds objects by path, checks that a player could really tap
 * them, and feeds input to the frame loop. Loading, tapping, typing and waiting all go through
 * Frame, which moves the clock first and then runs the loop once. Tap and Type return a reason
 * when they are refused, while a failed Get, a missing label or a wait past its limit throws
 * HarnessError.
 */
#include "platform/ui/HeadlessHarness.h"

#include <cstdio>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Install.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Install.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace Platform {
namespace {
std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string Where(Vec2 p) {
    char b[48];
    std::snprintf(b, sizeof b, "(%.0f, %.0f)", p.x, p.y);
    return b;
}

std::string Describe(const Rect& r) {
    char b[96];
    std::snprintf(b, sizeof b, "at (%.0f, %.0f) size %.0fx%.0f", r.x, r.y, r.width, r.height);
    return b;
}

// Walks up from `o`, so the cost is the depth of the tree; a null `o` gives false.
bool IsSelfOrAncestor(const SceneObject* ancestor, const SceneObject* o) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// A mask that is disabled or inactive does not clip, so Tap ignores it.
bool Clips(const SceneObject& o) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        const Component& c = o.ComponentAt(i);
        if (c.IsActiveAndEnabled() && c.ClipsChildren()) return true;
    }
    return false;
}
} // namespace

HeadlessHarness::HeadlessHarness(Vec2 canvasSize) : loop(clock, canvasSize) {
    InstallScene();
    InstallUi();
}

SceneObject& HeadlessHarness::Load(std::string_view templatePath, SceneObject* parent) {
    SceneObject& o = GetScene().Instantiate(templatePath, parent);
    Frame();
    return o;
}

SceneObject* HeadlessHarness::Find(std::string_view path) { return GetScene().Find(path); }

SceneObject& HeadlessHarness::Get(std::string_view path) {
    if (SceneObject* o = Find(path)) return *o;
    // Name the deepest part of the path that exists, so a typo is easy to see.
    std::string found;
    SceneObject* at = &GetScene().Root();
    std::string_view rest = path;
    // For "A/B/C" where A exists but has no child B, the loop stops with found = "A" and the
    // message says so.
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        SceneObject* next = at->FindChild(part);
        if (!next) break;
        at = next;
        found += (found.empty() ? "" : "/") + std::string(part);
        // The last part has no slash, so `rest` becomes empty and ends the loop.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    throw HarnessError("no object at " + Quote(path) + (found.empty() ? " (no top-level object of that name)" : " (found up to " + Quote(found) + ")"));
}

HarnessResult HeadlessHarness::Tap(std::string_view path) {
    SceneObject* o = Find(path);
    if (!o) {
        // Get is called only for its message: the lookup has just failed, so it throws, and the
        // text becomes the failure reason.
        try {
            Get(path);
        } catch (const HarnessError& e) {
            return HarnessResult::Fail(e.what());
        }
    }
    return Tap(*o);
}

HarnessResult HeadlessHarness::Tap(SceneObject& object) {
    SceneObject* o = &object;
    const std::string name = Quote(o->Path());
    if (!o->ActiveInHierarchy()) {
        const SceneObject* off = o;
        // The walk goes on to the root, so `off` ends as the topmost object switched off. That one
        // has to be turned on first, whatever lies below it.
        for (const SceneObject* p = o; p; p = p->Parent())
            if (!p->ActiveSelf()) off = p;
        return HarnessResult::Fail(name + " is inactive" + (off == o ? "" : " (" + Quote(off->Path()) + " is not active)"));
    }
    for (auto* s : o->GetComponents<Selectable>()) {
        if (!s->Enabled()) return HarnessResult::Fail(name + " is not interactable (its " + std::string(s->TypeName()) + " is disabled)");
        if (!s->interactable) return HarnessResult::Fail(name + " is not interactable (its " + std::string(s->TypeName()) + " has interactable off)");
    }
    // A group anywhere above the object can refuse the tap, not just the nearest one.
    for (const SceneObject* p = o; p; p = p->Parent())
        if (auto* g = p->Group(); g && g->Enabled() && !g->interactable)
            return HarnessResult::Fail(name + " is not interactable (the canvas group on " + Quote(p->Path()) + " turns interaction off)");

    const Rect world = o->Rect().WorldRect();
    const Vec2 canvas = GetScene().CanvasSize();
    // The tap goes to the middle of what can be seen, not of the whole rect. On a canvas 1000
    // wide, a widget at x 900 and 200 wide is visible from 900 to 1000, so it is tapped at x 950.
    Rect visible = world.Intersect({0, 0, canvas.x, canvas.y});
    if (visible.IsEmpty()) return HarnessResult::Fail(name + " is outside the screen (" + Describe(world) + ")");
    // Starts at the parent because a mask clips its children, not its own object. Each clipping
    // ancestor narrows the rect further, and the first that leaves nothing is named.
    for (const SceneObject* p = o->Parent(); p; p = p->Parent())
        if (Clips(*p)) {
            visible = visible.Intersect(p->Rect().WorldRect());
            if (visible.IsEmpty()) return HarnessResult::Fail(name + " is outside the screen: it lies outside " + Quote(p->Path()) + ", which clips it (" + Describe(world) + ")");
        }

    const Vec2 point = visible.Center();
    RaycastHit hit = GetScene().Raycast(point);
    if (!hit) return HarnessResult::Fail("nothing at the middle of " + name + " " + Where(point) + " takes a tap (no tap target there, or a canvas group lets the pointer through)");
    // A hit on a child, such as a label inside a button, still counts as a hit on `o`. A hit on a
    // parent or on an unrelated object means that something else would take the tap.
    if (!IsSelfOrAncestor(o, hit.object))
        return HarnessResult::Fail(name + " is covered by " + Quote(hit.object->Path()) + " at " + Where(point));

    loop.GetInput().Tap(point);
    Frame();
    return HarnessResult::Ok();
}

HarnessResult HeadlessHarness::Type(std::string_view path, std::string_view text) {
    SceneObject* o = Find(path);
    if (!o) return Tap(path); // says why
    auto* field = o->GetComponent<InputField>();
    if (!field) return HarnessResult::Fail(Quote(path) + " holds no InputField");
    // A field that already has the focus is not tapped again, since that tap would move its caret
    // to the tapped point and the text would go in there.
    if (!field->IsFocused()) {
        if (HarnessResult r = Tap(path); !r) return r;
        // A tap that went through can still leave the field without focus, and the text would then
        // not reach it.
        if (!field->IsFocused()) return HarnessResult::Fail(Quote(path) + " did not take the focus when tapped");
    }
    loop.GetInput().Text(std::string(text));
    Frame();
    return HarnessResult::Ok();
}

void HeadlessHarness::PressBack() {
    loop.GetInput().KeyDown(Key::Back);
    loop.GetInput().KeyUp(Key::Back);
    Frame();
}

void HeadlessHarness::Frame(double seconds) {
    // The clock moves before the loop runs, so the frame sees the new time.
    clock.Advance(seconds);
    loop.RunFrame();
}

void HeadlessHarness::Advance(double seconds) {
    double left = seconds;
    // The small threshold keeps a rounding remainder from causing one more frame. For 0.04 s this
    // runs two full frames and one of about 0.0067 s; zero or negative time runs none.
    while (left > 1e-9) {
        double step = left < FRAME_SECONDS ? left : FRAME_SECONDS;
        Frame(step);
        left -= step;
    }
}

double HeadlessHarness::AdvanceUntilIdle(double limit) {
    const double start = clock.NowSeconds();
    while (!loop.IsIdle()) {
        const double now = clock.NowSeconds();
        // Tested before each frame, so a long jump can carry the clock past `limit` before the
        // error is thrown.
        if (now - start > limit) {
            char b[160];
            std::snprintf(b, sizeof b, "still busy after %.1f s of clock (%zu tweens running)", now - start, loop.GetTweens().ActiveCount());
            throw HarnessError(b);
        }
        double step = FRAME_SECONDS;
        if (auto wake = loop.NextWakeTime()) {
            // Nothing animates until the next due wait: jump to it.
            if (*wake > now + step) step = *wake - now;
        } else {
            loop.GetScheduler().WaitForWorkers(); // only worker jobs can bring work
        }
        Frame(step);
    }
    return clock.NowSeconds() - start;
}

std::string HeadlessHarness::LabelText(std::string_view path) {
    SceneObject& o = Get(path);
    const Label* label = o.GetComponent<Label>();
    // A label on the object itself wins over those below it.
    if (!label) label = o.GetComponentInChildren<Label>();
    if (!label) throw HarnessError("no label on or below " + Quote(path));
    return label->PlainText();
}

std::string HeadlessHarness::ActiveScreenName() {
    if (activeScreenName) return activeScreenName();
    SceneObject& root = GetScene().Root();
    // Counts down from the last child; testing before the decrement keeps the unsigned index from
    // wrapping when the root has no children.
    for (size_t i = root.ChildCount(); i-- > 0;)
        if (SceneObject* c = root.Child(i); c->ActiveSelf() && !c->IsDestroyed()) return c->Name();
    return {};
}

} // namespace Platform
