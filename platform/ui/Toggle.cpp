/*
 * Flips a switch and keeps the switches of a group exclusive. Set stores the new state, has the
 * group turn the others off, then shows the graphic and raises the event, so the toggles going off
 * report before the one coming on. The group's list follows the toggles as they are enabled and
 * disabled, and changes run over a copy of it.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (auto* g = group.Get()) g->Register(*this);
}

void Toggle::OnDisable() {
    if (auto* g = group.Get()) g->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group.Get() == newGroup) return;
    if (auto* old = group.Get(); old && IsActiveAndEnabled()) old->Unregister(*this);
    group.Reset(newGroup);
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->Register(*this);
        // A toggle that joins while on takes over: members already on go off and report it.
        if (isOn) newGroup->NotifyToggleOn(*this, true);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    // Only turning on concerns the group, so the Set(false) calls it makes in return do not come
    // back to it.
    if (auto* g = group.Get(); g && value && IsActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (auto* g = graphic.Get()) g->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    // Holds for taps only: code can still turn the last one off.
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::Describe(FieldTable& f) {
    Selectable::Describe(f);
    f.Field("isOn", &Toggle::isOn);
    f.Field("group", &Toggle::group);
    f.Field("graphic", &Toggle::graphic);
    f.Event("onValueChanged", &Toggle::onValueChanged);
}

void ToggleGroup::Register(Toggle& t) {
    for (auto& r : toggles)
        if (r.Get() == &t) return;
    toggles.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Clears out empty references on the way.
    std::erase_if(toggles, [&t](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    auto copy = toggles; // handlers may change the group
    for (auto& r : copy)
        if (Toggle* t = r.Get(); t && t != &on && t->isOn) t->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& r) { return r && r->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles)
        if (Toggle* t = r.Get(); t && t->isOn) out.push_back(t);
    return out;
}

// Goes ahead whatever allowSwitchOff says; toggles already off raise no event.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    auto copy = toggles;
    for (auto& r : copy)
        if (Toggle* t = r.Get()) t->Set(false, notify);
}

// The template may have left several on, or none: the first one on wins, else the first one.
void ToggleGroup::Start() {
    // The order is that of registration: with A and then B on, A stays and B goes off.
    auto on = ActiveToggles();
    if (!on.empty())
        NotifyToggleOn(*on.front(), true);
    else if (!allowSwitchOff && !toggles.empty() && toggles.front())
        toggles.front()->SetIsOn(true);
}

void ToggleGroup::Describe(FieldTable& f) { f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

} // namespace Platform
