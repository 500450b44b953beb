#include "engine/core/persistence/DataSaver.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveWorker.h"
#include "platform/serialization/Nrbf.h"
#include "platform/system/Log.h"

namespace VexoEngine20 {
namespace {

// A key's value as the store will write it; null means the key is to be deleted.
using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
using Waiter = std::shared_ptr<std::promise<void>>;

// What is pending for one key, newest first: held by a batch, handed to the worker, being
// written. Load takes the newest that exists.
struct Slot {
    std::optional<Bytes> held;
    std::optional<Bytes> queued;
    std::vector<Waiter> waiters;   // of the queued value: SaveAsync callers, and those it replaced
    bool queuedUnwatched = false;  // some value behind `queued` came from a batch: nobody waits on it
    std::optional<Bytes> writing;

    bool Empty() const { return !held && !queued && !writing; }
    const std::optional<Bytes>& Newest() const { return held ? held : queued ? queued : writing; }
};

struct Pending {
    std::mutex mutex; // guards everything below
    std::condition_variable written; // a write or delete finished
    std::unordered_map<std::string, Slot> slots; // node-based: a slot stays put while its write runs
    std::vector<std::string> heldOrder;  // keys with a held value, the last saved last
    std::vector<std::string> queueOrder; // keys with a queued value, the first handed over first
    bool drainPosted = false;
    int batchDepth = 0;
    std::thread::id batchThread;
    std::exception_ptr unreported; // the first failed write nobody waited for
    DataSaver::StoreObserver observer;
};

// Never destroyed: the worker may still drain at exit, after function-local statics are gone.
Pending& ThePending() {
    static Pending* pending = new Pending;
    return *pending;
}

bool HoldsForThisThread(const Pending& p) {
    return p.batchDepth > 0 && p.batchThread == std::this_thread::get_id();
}

void MoveToBack(std::vector<std::string>& order, const std::string& key) {
    std::erase(order, key);
    order.push_back(key);
}

void EraseIfEmpty(Pending& p, const std::string& key) {
    auto it = p.slots.find(key);
    if (it != p.slots.end() && it->second.Empty()) p.slots.erase(it);
}

void Resolve(std::exception_ptr error, std::vector<Waiter>& waiters) {
    for (auto& w : waiters) {
        if (error) w->set_exception(error);
        else w->set_value();
    }
    waiters.clear();
}

// The file operation itself; no lock held.
void WriteKey(const std::string& key, const Bytes& bytes) {
    if (bytes) SaveManager::SaveBytes(*bytes, key, DataSaver::SAVE_FOLDER);
    else SaveManager::Delete(key, DataSaver::SAVE_FOLDER);
    DataSaver::StoreObserver observer;
    {
        Pending& p = ThePending();
        std::lock_guard lock(p.mutex);
        observer = p.observer;
    }
    if (observer) observer(key, bytes ? std::optional<size_t>(bytes->size()) : std::nullopt);
}

void Drain();

void PostDrainLocked(Pending& p) {
    if (p.drainPosted) return;
    p.drainPosted = true;
    SaveWorker::Run(Drain);
}

// A key that already waits keeps its place with the newer value, so a key saved every day is
// never pushed back behind the others for ever.
void QueueLocked(Pending& p, const std::string& key, Bytes bytes, Waiter waiter, bool unwatched) {
    Slot& slot = p.slots[key];
    if (!slot.queued) p.queueOrder.push_back(key);
    slot.queued = std::move(bytes);
    if (waiter) slot.waiters.push_back(std::move(waiter));
    slot.queuedUnwatched = slot.queuedUnwatched || unwatched;
    PostDrainLocked(p);
}

void FlushLocked(Pending& p) {
    for (const auto& key : p.heldOrder) {
        Slot& slot = p.slots[key];
        if (!slot.held) continue;
        Bytes bytes = std::move(*slot.held);
        slot.held.reset();
        QueueLocked(p, key, std::move(bytes), nullptr, true);
    }
    p.heldOrder.clear();
}

// Keys written side by side by one drain: the file system commits their syncs together.
constexpr size_t MAX_PARALLEL_WRITES = 4;

struct DrainJob {
    std::string key;
    Bytes bytes;
    std::vector<Waiter> waiters;
    bool unwatched = false;
    std::exception_ptr error;
};

// The write is retried once after a logged failure; the second failure is the one reported.
void WriteWithRetry(DrainJob& job) {
    try {
        WriteKey(job.key, job.bytes);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        try {
            WriteKey(job.key, job.bytes);
        } catch (...) {
            job.error = std::current_exception();
        }
    } catch (...) {
        job.error = std::current_exception();
    }
}

// The threads that write the other keys of a drain's round, started on first use. Never
// destroyed: the worker may drain one last time while the process ends.
class WriteHelpers {
public:
    static WriteHelpers& Get() {
        static WriteHelpers* helpers = new WriteHelpers;
        return *helpers;
    }

    // Writes every job, the first on the calling thread, and returns once all are done. One
    // caller at a time (the drain).
    void WriteAll(std::vector<DrainJob>& jobs) {
        {
            std::lock_guard lock(mutex);
            for (size_t i = 1; i < jobs.size(); ++i) tasks.push_back(&jobs[i]);
            unfinished = jobs.size() - 1;
            StartThreads();
        }
        wake.notify_all();
        WriteWithRetry(jobs.front());
        std::unique_lock lock(mutex);
        // What no helper has taken yet is written here.
        while (!tasks.empty()) Run(lock);
        finished.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void StartThreads() {
        while (threads < MAX_PARALLEL_WRITES - 1) {
            try {
                std::thread([this] { Loop(); }).detach();
            } catch (const std::system_error&) {
                return; // fewer helpers: the caller writes the rest itself
            }
            ++threads;
        }
    }
    void Run(std::unique_lock<std::mutex>& lock) {
        DrainJob* job = tasks.front();
        tasks.pop_front();
        lock.unlock();
        WriteWithRetry(*job);
        lock.lock();
        if (--unfinished == 0) finished.notify_all();
    }
    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return !tasks.empty(); });
            Run(lock);
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<DrainJob*> tasks;
    size_t unfinished = 0;
    size_t threads = 0;
};

// Writes queued values, oldest hand-over first, until none is left. Runs on the save worker.
void Drain() {
    Pending& p = ThePending();
    std::unique_lock lock(p.mutex);
    for (;;) {
        // A key a synchronous Save is writing waits: that writer posts a drain when it is done.
        std::vector<DrainJob> round;
        for (auto it = p.queueOrder.begin(); it != p.queueOrder.end() && round.size() < MAX_PARALLEL_WRITES;) {
            Slot& slot = p.slots[*it];
            if (slot.writing) {
                ++it;
                continue;
            }
            DrainJob& job = round.emplace_back();
            job.key = *it;
            job.bytes = *slot.queued;
            job.waiters = std::move(slot.waiters);
            job.unwatched = slot.queuedUnwatched;
            slot.queued.reset();
            slot.waiters.clear();
            slot.queuedUnwatched = false;
            slot.writing = job.bytes;
            it = p.queueOrder.erase(it);
        }
        if (round.empty()) {
            p.drainPosted = false;
            return;
        }
        lock.unlock();

        if (round.size() == 1) WriteWithRetry(round.front());
        else WriteHelpers::Get().WriteAll(round);

        lock.lock();
        for (auto& job : round) {
            p.slots[job.key].writing.reset();
            EraseIfEmpty(p, job.key);
            if (job.error && (job.unwatched || job.waiters.empty()) && !p.unreported) p.unreported = job.error;
            Resolve(job.error, job.waiters);
        }
        p.written.notify_all();
    }
}

// Writes on the calling thread, after any write of the key in progress and instead of any that
// waits (the newer value wins; whoever waited on the older one is told how this one went).
void WriteThrough(const std::string& key, Bytes bytes) {
    Pending& p = ThePending();
    std::vector<Waiter> replaced;
    {
        std::unique_lock lock(p.mutex);
        p.written.wait(lock, [&] {
            auto it = p.slots.find(key);
            return it == p.slots.end() || !it->second.writing;
        });
        Slot& slot = p.slots[key];
        if (slot.queued) {
            slot.queued.reset();
            replaced = std::move(slot.waiters);
            slot.waiters.clear();
            slot.queuedUnwatched = false;
            std::erase(p.queueOrder, key);
        }
        slot.writing = bytes;
    }
    std::exception_ptr error;
    try {
        WriteKey(key, bytes);
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard lock(p.mutex);
        Slot& slot = p.slots[key];
        slot.writing.reset();
        if (slot.queued) PostDrainLocked(p); // handed over while this write ran
        EraseIfEmpty(p, key);
        Resolve(error, replaced);
    }
    p.written.notify_all();
    if (error) std::rethrow_exception(error);
}

void Store(const std::string& key, Bytes bytes) {
    Pending& p = ThePending();
    {
        std::lock_guard lock(p.mutex);
        if (HoldsForThisThread(p)) {
            p.slots[key].held = std::move(bytes);
            MoveToBack(p.heldOrder, key);
            return;
        }
    }
    WriteThrough(key, std::move(bytes));
}

bool AllWritten(const Pending& p) {
    return std::none_of(p.slots.begin(), p.slots.end(),
                        [](const auto& entry) { return entry.second.queued || entry.second.writing; });
}

bool AnyToDrain(const Pending& p) {
    return std::any_of(p.queueOrder.begin(), p.queueOrder.end(),
                       [&](const std::string& k) { return !p.slots.at(k).writing; });
}

// Hands this thread's held values over and blocks until nothing waits for the worker.
void FlushAndWait() {
    Pending& p = ThePending();
    const bool onWorker = SaveWorker::IsWorkerThread();
    std::unique_lock lock(p.mutex);
    if (p.batchDepth == 0 || p.batchThread == std::this_thread::get_id()) FlushLocked(p);
    while (!AllWritten(p)) {
        if (onWorker && AnyToDrain(p)) {
            // A job cannot wait for a drain queued behind it: it drains here.
            lock.unlock();
            Drain();
            lock.lock();
            continue;
        }
        p.written.wait(lock);
    }
}

void ThrowUnreported() {
    Pending& p = ThePending();
    std::exception_ptr error;
    {
        std::lock_guard lock(p.mutex);
        error = std::exchange(p.unreported, nullptr);
    }
    if (error) std::rethrow_exception(error);
}

Bytes Serialise(const std::string& key, const void* data, const Platform::TypeDesc& desc) {
    SaveManager::CheckName(key, "key");
    if (DataSaver::IsEmptyValue(data, desc)) return nullptr;
    return std::make_shared<const std::vector<uint8_t>>(Platform::Nrbf::WriteValue(data, desc));
}

} // namespace

bool DataSaver::IsEmptyValue(const void* data, const Platform::TypeDesc& desc) {
    if (data == nullptr) return true;
    switch (desc.kind) {
    case Platform::FieldKind::Object: return static_cast<const Platform::ObjectDesc&>(desc).Get(data) == nullptr;
    case Platform::FieldKind::Optional: return !static_cast<const Platform::OptionalDesc&>(desc).Has(data);
    default: return false;
    }
}

void DataSaver::Init() {
    FlushAndWait();
    SaveManager::Init();
}

void DataSaver::Save(const std::string& key, const void* data, const Platform::TypeDesc& desc, bool /*useGameId*/) {
    Store(key, Serialise(key, data, desc));
}

std::shared_future<void> DataSaver::SaveAsync(const std::string& key, const void* data, const Platform::TypeDesc& desc,
                                              bool /*useGameId*/) {
    // Serialised here, so the caller may change the record as soon as this returns.
    Bytes bytes;
    try {
        bytes = Serialise(key, data, desc);
    } catch (const std::invalid_argument&) {
        throw; // a refused key is the caller's error, at once
    } catch (const std::exception& e) {
        Logger::LogException(e); // a record that cannot be written fails the same way twice
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
    auto waiter = std::make_shared<std::promise<void>>();
    std::shared_future<void> done = waiter->get_future().share();
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    if (HoldsForThisThread(p)) {
        // What this thread's batch held for the key is older than this value.
        Slot& slot = p.slots[key];
        if (slot.held) {
            slot.held.reset();
            std::erase(p.heldOrder, key);
        }
    }
    QueueLocked(p, key, std::move(bytes), std::move(waiter), false);
    return done;
}

void DataSaver::Delete(const std::string& key, bool /*useGameId*/) {
    SaveManager::CheckName(key, "key");
    Store(key, nullptr);
}

bool DataSaver::Load(const std::string& key, void* value, const Platform::TypeDesc& desc, bool /*useGameId*/) {
    SaveManager::CheckName(key, "key");
    std::optional<Bytes> pending;
    {
        Pending& p = ThePending();
        std::lock_guard lock(p.mutex);
        if (auto it = p.slots.find(key); it != p.slots.end()) pending = it->second.Newest();
    }
    if (!pending) return SaveManager::Load(key, SAVE_FOLDER, value, desc);
    if (!*pending) return false; // a delete not yet carried out
    try {
        Platform::Nrbf::ReadValue(**pending, value, desc);
        return true;
    } catch (const Platform::InvalidCastError&) {
        throw;
    } catch (const std::exception& e) {
        Platform::HostLog(Platform::LogLevel::Error, "Exception while loading pending " + key + ": " + e.what());
        return false;
    }
}

LoadOutcome DataSaver::LoadOrKeepAside(const std::string& key, void* value, const Platform::TypeDesc& desc,
                                       bool /*useGameId*/) {
    SaveManager::CheckName(key, "key");
    std::optional<Bytes> pending;
    {
        Pending& p = ThePending();
        std::lock_guard lock(p.mutex);
        if (auto it = p.slots.find(key); it != p.slots.end()) pending = it->second.Newest();
    }
    // A pending value is newer than the file, which is left alone until that value replaces it.
    if (!pending) return SaveManager::LoadOrKeepAside(key, SAVE_FOLDER, value, desc);
    if (!*pending) return LoadOutcome::Missing; // a delete not yet carried out
    try {
        Platform::Nrbf::ReadValue(**pending, value, desc);
        return LoadOutcome::Loaded;
    } catch (const Platform::InvalidCastError&) {
        throw;
    } catch (const std::exception& e) {
        Platform::HostLog(Platform::LogLevel::Error, "Exception while loading pending " + key + ": " + e.what());
        return LoadOutcome::Missing;
    }
}

void DataSaver::DeleteAll() {
    FlushAndWait();
    SaveManager::DeleteAll(SAVE_FOLDER);
}

void DataSaver::SetCurrentGameId(const std::string& gameId) { currentGameId = gameId; }

std::string DataSaver::GetCurrentGameId() const { return currentGameId; }

void DataSaver::CopySaveFolder() {
    FlushAndWait();
    SaveManager::CopyFolder(SAVE_FOLDER, BackupFolderName(), true);
}

void DataSaver::RestoreSaveFolder() {
    FlushAndWait();
    SaveManager::RestoreFolder(BackupFolderName(), SAVE_FOLDER);
}

void DataSaver::DeleteAllGameDays() {
    // The seasons delete their game days one by one before this; it only sweeps what a crash or
    // an older season left behind, and never fails.
    try {
        FlushAndWait();
        SaveManager::DeleteAllWithPrefix(GAMEDAY_PREFIX, SAVE_FOLDER);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void DataSaver::BeginBatch() {
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    if (p.batchDepth > 0 && p.batchThread != std::this_thread::get_id())
        throw std::logic_error("DataSaver: a save batch is already open on another thread");
    p.batchThread = std::this_thread::get_id();
    ++p.batchDepth;
}

void DataSaver::EndBatch() {
    {
        Pending& p = ThePending();
        std::lock_guard lock(p.mutex);
        if (!HoldsForThisThread(p)) throw std::logic_error("DataSaver: no save batch is open on this thread");
        if (--p.batchDepth > 0) return;
        FlushLocked(p);
    }
    ThrowUnreported();
}

void DataSaver::Flush() {
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    if (p.batchDepth == 0 || p.batchThread == std::this_thread::get_id()) FlushLocked(p);
}

void DataSaver::WaitForWrites() {
    FlushAndWait();
    ThrowUnreported();
}

void DataSaver::SetStoreObserverForTests(StoreObserver observer) {
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    p.observer = std::move(observer);
}

} // namespace VexoEngine20
