/*
 * Gives the process one current clipboard that can be swapped at run time, with an in-memory one
 * used while none is set.
 */
#include "platform/system/Clipboard.h"

namespace Platform {
namespace {
// Not owned: an installed clipboard must outlive its time here.
std::atomic<Clipboard*> current{nullptr};
}

void MemoryClipboard::SetText(const std::string& value) {
    std::lock_guard lock(mutex);
    text = value;
}

std::string MemoryClipboard::GetText() const {
    std::lock_guard lock(mutex);
    return text;
}

Clipboard& GetClipboard() {
    static MemoryClipboard memory;
    Clipboard* c = current.load();
    return c ? *c : memory;
}

void SetClipboard(Clipboard* clipboard) { current.store(clipboard); }

// Scopes must end in reverse order of creation, since each restores the pointer it replaced.
ScopedClipboard::ScopedClipboard(Clipboard& c) : previous(current.exchange(&c)) {}
ScopedClipboard::~ScopedClipboard() { current.store(previous); }

} // namespace Platform
