#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class Label;

// A one-line text field. A tap focuses it (while interactable); typed text (UTF-8) goes in at the
// caret; Backspace and Delete remove one code point; Left, Right, Home and End move the caret;
// Enter ends editing. characterLimit counts code points (0: no limit): typing past it is cut, and
// a text set from code is cut to it. Line breaks and other control characters are not taken.
// The text shows in textComponent (as plain text, never markup) and the placeholder shows while
// the text is empty. onValueChanged reports each change, onEndEdit the text when focus leaves.
class InputField : public Selectable {
public:
    static constexpr const char* TYPE_NAME = "InputField";

    Ref<Label> textComponent;
    Ref<SceneObject> placeholder;
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }
    size_t Length() const { return length; } // code points
    size_t CaretPosition() const { return caret; } // code points before the caret
    void SetCaretPosition(size_t position);
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& e) override;
    void OnTextInput(std::string_view utf8) override;
    void OnKeyDown(Key key) override;
    void OnFocusChanged(bool focused) override;
    void PaintAfterChildren(PaintContext& ctx) override;

    static void Describe(FieldTable& f);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Set(std::string_view value, bool notify);
    void Changed(bool notify);
    void Show();
    size_t ByteAt(size_t codePoint) const;
    size_t CaretFromPoint(Vec2 canvasPoint) const;

    std::string text;
    size_t length = 0;
    size_t caret = 0;
};

} // namespace Platform
