/*
 * Keeps one line of text with a caret, and mirrors it into a label and a placeholder. Text from
 * code goes through Set, and typed text and deletions edit it directly; both paths end in Changed,
 * which refreshes the display and then raises the event. `length` and `caret` count code points
 * while `text` holds bytes, so edits convert through ByteAt, and the caret stays within 0 to
 * `length`.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextMetrics.h"
#include "platform/system/Utf8.h"
#include "platform/ui/Label.h"

namespace Platform {
namespace {
// Typed text without line breaks or other control characters.
std::string Printable(std::string_view t) {
    std::string out;
    for (size_t i = 0; i < t.size();) {
        auto d = Utf8::DecodeAt(t, i);
        // A zero length would stall the loop, so at least one byte is passed over each time.
        size_t n = d.length ? d.length : 1;
        if (d.codePoint >= 0x20 && d.codePoint != 0x7F && !(d.codePoint >= 0x80 && d.codePoint < 0xA0)) out.append(t.substr(i, n));
        i += n;
    }
    return out;
}

// Width on one unbroken line, before the world scale; callers multiply by that themselves.
float LineWidth(const Label& label, std::string_view text) {
    TextRun run{std::string(text), label.DisplayedFontSize(), label.bold, label.italic, label.color, {}};
    return GetTextMetrics().Measure({&run, 1}, 0, 1).x;
}
} // namespace

void InputField::Awake() {
    Selectable::Awake();
    if (!textComponent) {
        // Without an assigned label, the first child with a Label that is not the placeholder is
        // used.
        for (size_t i = 0; i < Object().ChildCount() && !textComponent; ++i)
            if (auto* l = Object().Child(i)->GetComponent<Label>(); l && Object().Child(i) != placeholder.Get()) textComponent.Reset(l);
    }
    // The template's text, else the one authored in the label, goes through the limit.
    std::string initial = std::move(text);
    // Set compares with `text` and returns early when they match, so `text` must be empty here for
    // the initial value to be counted and cut.
    text.clear();
    length = 0;
    if (auto* l = textComponent.Get()) {
        // Typed tags must show as typed, and the caret sums assume a single line.
        l->richText = false;
        l->wrap = false;
        if (initial.empty()) initial = l->text;
    }
    Set(initial, false);
    // Set does nothing for an empty initial text, so the placeholder is brought up to date here.
    Show();
}

void InputField::OnDisable() { Unfocus(); }

bool InputField::IsFocused() const { return IsActiveAndEnabled() && GetScene().Focused() == this; }

void InputField::Focus() {
    if (!IsInteractable()) return;
    GetScene().SetFocus(this);
}

void InputField::Unfocus() {
    // Asks the scene directly because IsFocused also needs the field to be active, which may not
    // hold while it is being disabled.
    if (GetScene().Focused() == this) GetScene().SetFocus(nullptr);
}

size_t InputField::ByteAt(size_t cp) const {
    // In "éa" code point 1 starts at byte 2, as "é" takes two bytes.
    return Utf8::Substring(text, 0, cp).size();
}

void InputField::SetCaretPosition(size_t position) { caret = std::min(position, length); }

void InputField::Set(std::string_view value, bool notify) {
    std::string v = Printable(value);
    // Cutting comes after filtering, so dropped characters use up no room: with a limit of 3,
    // "ab\ncd" becomes "abc".
    if (characterLimit > 0) v = std::string(Utf8::Substring(v, 0, static_cast<size_t>(characterLimit)));
    // Setting the same text again raises no event and leaves the caret alone.
    if (v == text) return;
    text = std::move(v);
    length = Utf8::CountCodePoints(text);
    caret = std::min(caret, length);
    Changed(notify);
}

void InputField::Changed(bool notify) {
    // The label is updated first, so handlers of the event find the display already matching the
    // text.
    Show();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::Show() {
    if (auto* l = textComponent.Get()) l->SetText(text);
    if (auto* p = placeholder.Get()) p->SetActive(text.empty());
}

void InputField::OnPointerClick(const PointerEvent& e) {
    if (!IsInteractable()) return;
    // The first click only takes the focus, which puts the caret at the end; later clicks place
    // it.
    if (IsFocused()) {
        caret = CaretFromPoint(e.position);
        return;
    }
    Focus();
}

void InputField::OnFocusChanged(bool focused) {
    if (focused) {
        caret = length;
        return;
    }
    onEndEdit.Invoke(text);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!IsInteractable()) return;
    std::string add = Printable(utf8);
    if (characterLimit > 0) {
        // The test avoids an unsigned wrap when the text is already at or over the limit. With
        // limit 5 and length 3, typing "abcd" adds "ab".
        size_t room = length >= static_cast<size_t>(characterLimit) ? 0 : static_cast<size_t>(characterLimit) - length;
        add = std::string(Utf8::Substring(add, 0, room));
    }
    if (add.empty()) return;
    text.insert(ByteAt(caret), add);
    const size_t added = Utf8::CountCodePoints(add);
    length += added;
    caret += added;
    Changed(true);
}

void InputField::OnKeyDown(Key key) {
    if (!IsInteractable()) return;
    switch (key) {
    case Key::Backspace:
        if (caret == 0) return;
        {
            // Both ends are byte offsets of code point boundaries, so a multi-byte character goes
            // as a whole. They must be worked out before `caret` changes.
            size_t from = ByteAt(caret - 1);
            text.erase(from, ByteAt(caret) - from);
        }
        --caret;
        --length;
        Changed(true);
        return;
    case Key::Delete:
        if (caret >= length) return;
        {
            size_t from = ByteAt(caret);
            text.erase(from, ByteAt(caret + 1) - from);
        }
        --length;
        Changed(true);
        return;
    case Key::Left: caret = caret > 0 ? caret - 1 : 0; return;
    case Key::Right: caret = std::min(caret + 1, length); return;
    case Key::Home: caret = 0; return;
    case Key::End: caret = length; return;
    case Key::Enter: Unfocus(); return;
    default: return;
    }
}

size_t InputField::CaretFromPoint(Vec2 p) const {
    const Label* l = textComponent.Get();
    if (!l) return length;
    Platform::Rect r = l->Rect().WorldRect();
    const float scale = l->Rect().WorldScale().x;
    const float full = LineWidth(*l, text) * scale;
    float x = r.x;
    if (l->hAlign == HAlign::Center) x += (r.width - full) / 2;
    if (l->hAlign == HAlign::Right) x += r.width - full;
    // The boundary nearest the point.
    size_t best = 0;
    // Compares the point with the edge after each prefix. With edges at 0, 10 and 22, a point at
    // 17 gives 2; on a tie the earlier edge stays, because the test is strict.
    float bestDistance = std::abs(p.x - x);
    for (size_t i = 1; i <= length; ++i) {
        float at = x + LineWidth(*l, Utf8::Substring(text, 0, i)) * scale;
        if (std::abs(p.x - at) < bestDistance) {
            bestDistance = std::abs(p.x - at);
            best = i;
        }
    }
    return best;
}

// A steady caret (no blinking, so an idle field asks for no frames).
void InputField::PaintAfterChildren(PaintContext& ctx) {
    if (!IsFocused()) return;
    const Label* l = textComponent.Get();
    if (!l) return;
    Platform::Rect r = l->Rect().WorldRect();
    const Vec2 scale = l->Rect().WorldScale();
    const float full = LineWidth(*l, text) * scale.x;
    float x = r.x + LineWidth(*l, Utf8::Substring(text, 0, caret)) * scale.x;
    // The same alignment shift as in CaretFromPoint, so the caret is drawn where a click would
    // place it.
    if (l->hAlign == HAlign::Center) x += (r.width - full) / 2;
    if (l->hAlign == HAlign::Right) x += r.width - full;
    const float height = l->DisplayedFontSize() * 1.2f * scale.y;
    float y = r.y;
    if (l->vAlign == VAlign::Middle) y += (r.height - height) / 2;
    if (l->vAlign == VAlign::Bottom) y += r.height - height;
    // The caret never gets thinner than 2: a scale of 0.5 would give 1.5 and is raised to 2.
    ctx.list.AddRect({x, y, std::max(2.0f, 3 * scale.x), height}, l->color.MultipliedAlpha(ctx.alpha));
}

void InputField::Describe(FieldTable& f) {
    Selectable::Describe(f);
    f.Field("textComponent", &InputField::textComponent);
    f.Field("placeholder", &InputField::placeholder);
    f.Field("characterLimit", &InputField::characterLimit);
    f.Field("text", &InputField::text);
    f.Event("onValueChanged", &InputField::onValueChanged);
    f.Event("onEndEdit", &InputField::onEndEdit);
}

} // namespace Platform
