#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveFolderLock.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <set>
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
using Bytes = std::shared_ptr<const Platform::Nrbf::Stream>;
using Waiter = std::shared_ptr<std::promise<void>>;

// A key handed over and not written yet.
struct Waiting {
    Bytes bytes;
    std::vector<Waiter> waiters; // SaveAsync callers, and those whose older value this one replaced
    bool unwatched = false;      // some value behind it came from a batch: nobody waits on it
    // Left by a save that failed (and was reported): never written on its own, it goes with the
    // next save, so a failed day's keys land together with the day after, never apart from it.
    // Loads do not see it: the file is what was last saved.
    bool failed = false;
};

// Everything handed over and not started is one save: the keys of a day land together, and two
// days that wait are written as the later one (the union at its newest values).
struct Unit {
    std::vector<std::string> order; // first handed over first
    std::unordered_map<std::string, Waiting> keys;

    bool Empty() const { return order.empty(); }
    void Put(const std::string& key, Bytes bytes, Waiter waiter, bool unwatched) {
        auto [it, added] = keys.try_emplace(key);
        if (added) order.push_back(key);
        it->second.bytes = std::move(bytes);
        if (waiter) it->second.waiters.push_back(std::move(waiter));
        it->second.unwatched = it->second.unwatched || unwatched;
        it->second.failed = false;
    }
    // True when something in it is to be written for its own sake.
    bool AnyToWrite() const {
        return std::any_of(keys.begin(), keys.end(), [](const auto& entry) { return !entry.second.failed; });
    }
    void DropFailed() {
        std::erase_if(order, [this](const std::string& key) { return keys.at(key).failed; });
        std::erase_if(keys, [](const auto& entry) { return entry.second.failed; });
    }
    // Takes the key out with its waiters; none when it is not there.
    std::optional<Waiting> Take(const std::string& key) {
        auto it = keys.find(key);
        if (it == keys.end()) return std::nullopt;
        Waiting w = std::move(it->second);
        keys.erase(it);
        std::erase(order, key);
        return w;
    }
};

struct Pending {
    std::mutex mutex; // guards everything below
    std::condition_variable written; // a save finished
    std::unordered_map<std::string, Bytes> held; // this batch's values
    std::vector<std::string> heldOrder;          // keys with a held value, the last saved last
    Unit waiting;                                // handed over, not started
    std::unordered_map<std::string, Bytes> writing; // the save under way (worker or a synchronous Save)
    bool saving = false;
    bool drainPosted = false;
    int batchDepth = 0;
    std::thread::id batchThread;
    std::exception_ptr unreported; // the first failed write nobody waited for
    uint64_t batchesEnded = 0;     // outermost batches handed over
    uint64_t batchesOnDisk = 0;    // of those, the first ones whose every value is on disk (or made)
    uint64_t writingCovers = 0;    // batches ended when the save under way was taken
    // Saves the batch makes at its end (SaveAtBatchEnd), by key, the first asked for first.
    std::vector<std::pair<std::string, std::function<void()>>> deferred;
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

// The newest value asked for: held, then waiting, then being written.
std::optional<Bytes> NewestLocked(const Pending& p, const std::string& key) {
    if (auto it = p.held.find(key); it != p.held.end()) return it->second;
    if (auto it = p.waiting.keys.find(key); it != p.waiting.keys.end() && !it->second.failed) return it->second.bytes;
    if (auto it = p.writing.find(key); it != p.writing.end()) return it->second;
    return std::nullopt;
}

void Resolve(std::exception_ptr error, std::vector<Waiter>& waiters) {
    for (auto& w : waiters) {
        if (error) w->set_exception(error);
        else w->set_value();
    }
    waiters.clear();
}

// The file operation itself; no lock held.
void WriteUnit(const Unit& unit) {
    std::vector<SaveManager::KeyWrite> keys;
    keys.reserve(unit.order.size());
    for (const auto& key : unit.order) {
        const Bytes& bytes = unit.keys.at(key).bytes;
        keys.push_back({key, bytes ? std::optional<std::span<const uint8_t>>(bytes->Bytes()) : std::nullopt});
    }
    SaveManager::SaveKeys(keys, DataSaver::SAVE_FOLDER);
    DataSaver::StoreObserver observer;
    {
        Pending& p = ThePending();
        std::lock_guard lock(p.mutex);
        observer = p.observer;
    }
    if (!observer) return;
    for (const auto& key : unit.order) {
        const Bytes& bytes = unit.keys.at(key).bytes;
        observer(key, bytes ? std::optional<size_t>(bytes->size) : std::nullopt);
    }
}

void Drain();

void PostDrainLocked(Pending& p) {
    if (p.drainPosted) return;
    p.drainPosted = true;
    SaveWorker::Run(Drain);
}

void QueueLocked(Pending& p, const std::string& key, Bytes bytes, Waiter waiter, bool unwatched) {
    p.waiting.Put(key, std::move(bytes), std::move(waiter), unwatched);
    PostDrainLocked(p);
}

void FlushLocked(Pending& p) {
    for (const auto& key : p.heldOrder) {
        auto it = p.held.find(key);
        if (it == p.held.end()) continue;
        Bytes bytes = std::move(it->second);
        p.held.erase(it);
        QueueLocked(p, key, std::move(bytes), nullptr, true);
    }
    p.heldOrder.clear();
}

// Marks the unit as the save under way; the caller holds the lock and saw no other.
void StartLocked(Pending& p, const Unit& unit) {
    p.saving = true;
    p.writingCovers = p.batchesEnded;
    for (const auto& key : unit.order) p.writing[key] = unit.keys.at(key).bytes;
}

// True for a save that failed after its manifest was on disk: what it covers is saved.
bool IsMade(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SaveMadeNotPlaced&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Ends the save under way and tells everyone who waited on it. The values of a failed save wait,
// beneath anything newer, for the next save to take them along.
void FinishLocked(Pending& p, Unit& unit, std::exception_ptr error) {
    p.saving = false;
    if (!error || IsMade(error)) p.batchesOnDisk = std::max(p.batchesOnDisk, p.writingCovers);
    p.writing.clear();
    bool unwatched = false;
    for (auto& [key, w] : unit.keys) {
        unwatched = unwatched || w.unwatched || w.waiters.empty();
        Resolve(error, w.waiters);
    }
    if (error) {
        if (unwatched && !p.unreported) p.unreported = error;
        for (const auto& key : unit.order) {
            if (p.waiting.keys.count(key)) continue; // handed over since: newer
            Waiting& left = p.waiting.keys[key];
            p.waiting.order.push_back(key);
            left.bytes = unit.keys.at(key).bytes;
            left.unwatched = true;
            left.failed = true;
        }
    }
    if (p.waiting.AnyToWrite()) PostDrainLocked(p);
    p.written.notify_all();
}

// Writes what waits, one save at a time, until nothing is left. Runs on the save worker. A save
// is retried once after a logged failure; the second failure is the one reported.
void Drain() {
    Pending& p = ThePending();
    std::unique_lock lock(p.mutex);
    for (;;) {
        p.written.wait(lock, [&] { return !p.saving; }); // a synchronous Save may be writing
        if (!p.waiting.AnyToWrite()) {
            p.drainPosted = false;
            return;
        }
        Unit unit = std::exchange(p.waiting, {});
        StartLocked(p, unit);
        lock.unlock();
        std::exception_ptr error;
        try {
            WriteUnit(unit);
        } catch (const SaveFolderUnwritable&) {
            error = std::current_exception(); // fails the same way again; the caller tells it
        } catch (const std::system_error& e) {
            if (e.code() == std::errc::read_only_file_system) {
                // A second try would stumble on what the first left and hide its reason.
                error = std::current_exception();
            } else {
                Logger::LogException(e);
                try {
                    WriteUnit(unit);
                } catch (...) {
                    error = std::current_exception();
                }
            }
        } catch (const std::exception& e) {
            Logger::LogException(e);
            try {
                WriteUnit(unit);
            } catch (...) {
                error = std::current_exception();
            }
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        p.drainPosted = true; // this drain goes on: FinishLocked posts no other
        FinishLocked(p, unit, error);
    }
}

// Writes on the calling thread, after the save under way. What waits for the worker goes with
// it in the same save, so a key saved now never lands before the day it was handed over with;
// the newer value of the key wins, and whoever waited on the older one is told how this went.
// When the save fails, what waited is handed back to the worker as it was.
void WriteThrough(const std::string& key, Bytes bytes) {
    Pending& p = ThePending();
    Unit unit;
    std::optional<Waiting> replaced;
    {
        std::unique_lock lock(p.mutex);
        p.written.wait(lock, [&] { return !p.saving; });
        unit = std::exchange(p.waiting, {});
        replaced = unit.Take(key);
        unit.Put(key, bytes, nullptr, false);
        StartLocked(p, unit);
    }
    std::exception_ptr error;
    try {
        WriteUnit(unit);
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard lock(p.mutex);
        if (error) {
            // The caller hears of its own value; the others wait for the worker as before.
            unit.Take(key);
            if (replaced) {
                unit.keys[key] = std::move(*replaced);
                unit.order.push_back(key);
            }
            // Handed over while this save ran: newer, so they win.
            Unit newer = std::exchange(p.waiting, {});
            for (const auto& k : newer.order) {
                Waiting& w = newer.keys[k];
                std::vector<Waiter> older;
                if (auto before = unit.Take(k)) older = std::move(before->waiters);
                unit.Put(k, w.bytes, nullptr, w.unwatched);
                for (auto& waiter : older) unit.keys[k].waiters.push_back(std::move(waiter));
                for (auto& waiter : w.waiters) unit.keys[k].waiters.push_back(std::move(waiter));
            }
            for (auto& [k, w] : unit.keys) w.failed = false; // the worker tries them again, without this value
            p.waiting = std::move(unit);
            p.saving = false;
            p.writing.clear();
            if (p.waiting.AnyToWrite()) PostDrainLocked(p);
            p.written.notify_all();
        } else {
            if (replaced) unit.keys[key].waiters = std::move(replaced->waiters);
            unit.keys[key].unwatched = false;
            FinishLocked(p, unit, nullptr);
        }
    }
    if (error) std::rethrow_exception(error);
}

void DropDeferredLocked(Pending& p, const std::string& key) {
    std::erase_if(p.deferred, [&](const auto& entry) { return entry.first == key; });
}

// Runs this thread's deferred saves (only `key`'s when given), without the lock: each saves
// through Save, which holds its value. The first failure is rethrown after the others ran.
void RunDeferred(const std::string* key = nullptr) {
    Pending& p = ThePending();
    std::exception_ptr first;
    for (;;) {
        std::function<void()> save;
        {
            std::lock_guard lock(p.mutex);
            if (!HoldsForThisThread(p)) break;
            auto it = key ? std::find_if(p.deferred.begin(), p.deferred.end(), [&](const auto& e) { return e.first == *key; })
                          : p.deferred.begin();
            if (it == p.deferred.end()) break;
            save = std::move(it->second);
            p.deferred.erase(it);
        }
        try {
            save();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
        if (key) break;
    }
    if (first) std::rethrow_exception(first);
}

void HoldLocked(Pending& p, const std::string& key, Bytes bytes) {
    DropDeferredLocked(p, key);
    p.held[key] = std::move(bytes);
    std::erase(p.heldOrder, key);
    p.heldOrder.push_back(key);
}

void Store(const std::string& key, Bytes bytes) {
    Pending& p = ThePending();
    {
        std::lock_guard lock(p.mutex);
        if (HoldsForThisThread(p)) {
            HoldLocked(p, key, std::move(bytes));
            return;
        }
    }
    WriteThrough(key, std::move(bytes));
}

// The keys starting with `prefix` on disk or on their way there (held, handed over or being
// written), the deleted ones too.
std::set<std::string> KeysWithPrefixLocked(const Pending& p, const std::string& prefix) {
    std::set<std::string> keys;
    auto add = [&](const std::string& key) {
        if (key.rfind(prefix, 0) == 0) keys.insert(key);
    };
    for (const auto& key : SaveManager::KeysWithPrefix(prefix, DataSaver::SAVE_FOLDER)) add(key);
    for (const auto& [key, bytes] : p.held) add(key);
    for (const auto& [key, waiting] : p.waiting.keys) add(key);
    for (const auto& [key, bytes] : p.writing) add(key);
    return keys;
}

bool AllWritten(const Pending& p) { return !p.waiting.AnyToWrite() && !p.saving; }

// Hands this thread's held values over and blocks until nothing waits for the worker but the
// values of a failed save. With `dropFailed`, those go too: the folder is about to change.
void FlushAndWait(bool dropFailed = false) {
    RunDeferred();
    Pending& p = ThePending();
    const bool onWorker = SaveWorker::IsWorkerThread();
    std::unique_lock lock(p.mutex);
    if (p.batchDepth == 0 || p.batchThread == std::this_thread::get_id()) FlushLocked(p);
    while (!AllWritten(p)) {
        if (onWorker && !p.saving) {
            // A job cannot wait for a drain queued behind it: it drains here.
            lock.unlock();
            Drain();
            lock.lock();
            continue;
        }
        p.written.wait(lock);
    }
    if (dropFailed) p.waiting.DropFailed();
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

// The buffers values are written into. A value's buffer comes back here when its last holder lets
// go (the worker once the file is written, a newer value of its key, a load reading it), so the
// saves of a season reuse a few buffers, each as large as the largest stream it held, instead of
// copying every stream out of the writer into a new one.
class StreamPool {
public:
    static Bytes Write(const void* data, const Platform::TypeDesc& desc) {
        std::unique_ptr<Platform::Nrbf::Stream> stream = The().Take();
        Platform::Nrbf::WriteValue(data, desc, *stream); // a throw gives the buffer up with `stream`
        return Bytes(stream.release(), GiveBack{});
    }

private:
    struct GiveBack {
        void operator()(const Platform::Nrbf::Stream* stream) const noexcept {
            The().Return(std::unique_ptr<Platform::Nrbf::Stream>(const_cast<Platform::Nrbf::Stream*>(stream)));
        }
    };
    // Never destroyed: a value may be let go of after the statics have gone.
    static StreamPool& The() {
        static StreamPool* pool = new StreamPool;
        return *pool;
    }
    std::unique_ptr<Platform::Nrbf::Stream> Take() {
        {
            std::lock_guard lock(mutex);
            if (!free.empty()) {
                std::unique_ptr<Platform::Nrbf::Stream> stream = std::move(free.back());
                free.pop_back();
                return stream;
            }
        }
        return std::make_unique<Platform::Nrbf::Stream>();
    }
    void Return(std::unique_ptr<Platform::Nrbf::Stream> stream) noexcept {
        std::lock_guard lock(mutex);
        // Without room to keep it, the buffer is simply freed.
        try {
            free.push_back(std::move(stream));
        } catch (const std::bad_alloc&) {
        }
    }

    std::mutex mutex;
    std::vector<std::unique_ptr<Platform::Nrbf::Stream>> free;
};

Bytes Serialise(const std::string& key, const void* data, const Platform::TypeDesc& desc) {
    SaveManager::CheckName(key, "key");
    if (DataSaver::IsEmptyValue(data, desc)) return nullptr;
    return StreamPool::Write(data, desc);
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
    FlushAndWait(true);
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
        DropDeferredLocked(p, key);
        if (p.held.erase(key)) std::erase(p.heldOrder, key); // older than this value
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
    RunDeferred(&key);
    std::optional<Bytes> pending;
    {
        Pending& p = ThePending();
        std::lock_guard lock(p.mutex);
        pending = NewestLocked(p, key);
    }
    if (!pending) return SaveManager::Load(key, SAVE_FOLDER, value, desc);
    if (!*pending) return false; // a delete not yet carried out
    try {
        Platform::Nrbf::ReadValue((*pending)->Bytes(), value, desc);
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
    RunDeferred(&key);
    std::optional<Bytes> pending;
    {
        Pending& p = ThePending();
        std::lock_guard lock(p.mutex);
        pending = NewestLocked(p, key);
    }
    // A pending value is newer than the file, which is left alone until that value replaces it.
    if (!pending) return SaveManager::LoadOrKeepAside(key, SAVE_FOLDER, value, desc);
    if (!*pending) return LoadOutcome::Missing; // a delete not yet carried out
    try {
        Platform::Nrbf::ReadValue((*pending)->Bytes(), value, desc);
        return LoadOutcome::Loaded;
    } catch (const Platform::InvalidCastError&) {
        throw;
    } catch (const std::exception& e) {
        Platform::HostLog(Platform::LogLevel::Error, "Exception while loading pending " + key + ": " + e.what());
        return LoadOutcome::Missing;
    }
}

void DataSaver::DeleteAll() {
    FlushAndWait(true);
    SaveManager::DeleteAll(SAVE_FOLDER);
}

void DataSaver::SetCurrentGameId(const std::string& gameId) { currentGameId = gameId; }

std::string DataSaver::GetCurrentGameId() const { return currentGameId; }

void DataSaver::CopySaveFolder() {
    FlushAndWait();
    SaveManager::CopyFolder(SAVE_FOLDER, BackupFolderName(), true);
}

void DataSaver::RestoreSaveFolder() {
    FlushAndWait(true);
    SaveManager::RestoreFolder(BackupFolderName(), SAVE_FOLDER);
}

void DataSaver::DeleteAllGameDays() {
    // The seasons delete their game days one by one before this; it only sweeps what a crash or
    // an older season left behind, and never fails.
    try {
        Pending& p = ThePending();
        {
            std::lock_guard lock(p.mutex);
            if (HoldsForThisThread(p)) {
                // Inside a batch the sweep is part of it: each game day becomes a delete that lands
                // with the rest, so the change it belongs to is never written in two parts. A game
                // day saved later in the batch is kept.
                for (const auto& key : KeysWithPrefixLocked(p, GAMEDAY_PREFIX)) HoldLocked(p, key, nullptr);
                return;
            }
        }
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
    Pending& p = ThePending();
    {
        std::lock_guard lock(p.mutex);
        if (!HoldsForThisThread(p)) throw std::logic_error("DataSaver: no save batch is open on this thread");
        if (p.batchDepth > 1) {
            --p.batchDepth;
            return;
        }
    }
    // The batch's deferred saves land with it; one that fails is told after the rest is handed over.
    std::exception_ptr deferredError;
    try {
        RunDeferred();
    } catch (...) {
        deferredError = std::current_exception();
    }
    {
        std::lock_guard lock(p.mutex);
        p.deferred.clear();
        --p.batchDepth;
        FlushLocked(p);
        ++p.batchesEnded;
    }
    if (deferredError) std::rethrow_exception(deferredError);
    ThrowUnreported();
}

void DataSaver::Flush() {
    RunDeferred();
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    if (p.batchDepth == 0 || p.batchThread == std::this_thread::get_id()) FlushLocked(p);
}

void DataSaver::SaveAtBatchEnd(const std::string& key, std::function<void()> save) {
    SaveManager::CheckName(key, "key");
    {
        Pending& p = ThePending();
        std::lock_guard lock(p.mutex);
        if (HoldsForThisThread(p)) {
            auto it = std::find_if(p.deferred.begin(), p.deferred.end(), [&](const auto& e) { return e.first == key; });
            if (it != p.deferred.end()) it->second = std::move(save);
            else p.deferred.emplace_back(key, std::move(save));
            return;
        }
    }
    save();
}

bool DataSaver::IsBatchOpenOnThisThread() const {
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    return HoldsForThisThread(p);
}

void DataSaver::WaitForWrites() {
    FlushAndWait();
    ThrowUnreported();
}

void DataSaver::ReportFailedWrites() { ThrowUnreported(); }

uint64_t DataSaver::BatchesEnded() const {
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    return p.batchesEnded;
}

uint64_t DataSaver::BatchesOnDisk() const {
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    return p.waiting.Empty() && !p.saving ? p.batchesEnded : p.batchesOnDisk;
}

void DataSaver::SetStoreObserverForTests(StoreObserver observer) {
    Pending& p = ThePending();
    std::lock_guard lock(p.mutex);
    p.observer = std::move(observer);
}

} // namespace VexoEngine20
