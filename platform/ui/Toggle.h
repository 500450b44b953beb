#pragma once
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class ToggleGroup;

// An on/off switch: a tap flips it (while interactable), its graphic shows while it is on, and
// onValueChanged reports each change. In a group, turning one on turns the others off; a tap on
// the one that is on does nothing unless the group allows switching all off.
class Toggle : public Selectable {
public:
    static constexpr const char* TYPE_NAME = "Toggle";

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<SceneObject> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEvent&) override;
    static void Describe(FieldTable& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
};

// Keeps at most one of its toggles on (exactly one once started, unless allowSwitchOff).
// Toggles join it while they are enabled.
class ToggleGroup : public Component {
public:
    static constexpr const char* TYPE_NAME = "ToggleGroup";

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on (at most one, outside of a change in progress).
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }

    static void Describe(FieldTable& f);

protected:
    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void NotifyToggleOn(Toggle& t, bool notify);
    std::vector<Ref<Toggle>> toggles;
};

} // namespace Platform
