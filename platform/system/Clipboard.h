#pragma once
#include <atomic>
#include <mutex>
#include <string>

namespace Platform {

// The device's clipboard behind a seam. Until the app installs the desktop's own, texts go to a
// clipboard kept in memory, so headless runs and tests can read back what was copied.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override;

private:
    mutable std::mutex mutex;
    std::string text;
};

Clipboard& GetClipboard();
// Installs a clipboard for the process (not owned); null restores the memory one.
void SetClipboard(Clipboard* clipboard);

// Restores the previous clipboard when it goes out of scope.
class ScopedClipboard {
public:
    explicit ScopedClipboard(Clipboard& c);
    ~ScopedClipboard();
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;

private:
    Clipboard* previous;
};

} // namespace Platform
