/*
 * Wraps another saver and passes calls through to it, so a test can make one write fail while the
 * rest of the store keeps working. Save alone compares the key; loads, deletes, batches and
 * SaveAsync go to the inner saver whatever the key is.
 */
#pragma once
// A store that forwards everything to the real one, except that saving one key throws (a full
// disk, a broken record).
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/IDataSaver.h"

namespace VexoTest {

// The using lines keep the base's other Load and Save overloads visible, which the overrides here
// would otherwise hide.
class FailingKeySaver : public VexoEngine20::IDataSaver {
public:
    // With an error code the failure is the system's (a read-only folder), else a plain error.
    FailingKeySaver(std::shared_ptr<VexoEngine20::IDataSaver> inner, std::string failingKey, std::error_code systemError = {})
        : inner(std::move(inner)), failingKey(std::move(failingKey)), systemError(systemError) {}
    using IDataSaver::Load;
    using IDataSaver::Save;
    void Save(const std::string& key, const void* data, const Platform::TypeDesc& desc, bool useGameId) override {
        // Throws before the inner saver is called, so whatever it holds under this key stays as it
        // was.
        if (key == failingKey) {
            // A default-constructed error_code has value 0 and tests false, which selects the
            // plain runtime_error below.
            if (systemError) throw std::system_error(systemError, "Cannot write " + key);
            throw std::runtime_error("disk full");
        }
        inner->Save(key, data, desc, useGameId);
    }
    std::shared_future<void> SaveAsync(const std::string& key, const void* data, const Platform::TypeDesc& desc,
                                       bool useGameId) override {
        return inner->SaveAsync(key, data, desc, useGameId);
    }
    void Init() override { inner->Init(); }
    void Delete(const std::string& key, bool useGameId) override { inner->Delete(key, useGameId); }
    bool Load(const std::string& key, void* value, const Platform::TypeDesc& desc, bool useGameId) override {
        return inner->Load(key, value, desc, useGameId);
    }
    VexoEngine20::LoadOutcome LoadOrKeepAside(const std::string& key, void* value, const Platform::TypeDesc& desc,
                                              bool useGameId) override {
        return inner->LoadOrKeepAside(key, value, desc, useGameId);
    }
    void DeleteAll() override { inner->DeleteAll(); }
    void SetCurrentGameId(const std::string& gameId) override { inner->SetCurrentGameId(gameId); }
    std::string GetCurrentGameId() const override { return inner->GetCurrentGameId(); }
    void RestoreSaveFolder() override { inner->RestoreSaveFolder(); }
    void DeleteAllGameDays() override { inner->DeleteAllGameDays(); }
    // A throwing Save does not close the batch; EndBatch is still the caller's to call.
    void BeginBatch() override { inner->BeginBatch(); }
    void EndBatch() override { inner->EndBatch(); }
    void Flush() override { inner->Flush(); }
    void WaitForWrites() override { inner->WaitForWrites(); }

private:
    // Must not be null: the forwarding calls use it unchecked. It is shared, so a test can keep
    // its own pointer and look at the real store.
    std::shared_ptr<VexoEngine20::IDataSaver> inner;
    std::string failingKey;
    std::error_code systemError;
};

} // namespace VexoTest
