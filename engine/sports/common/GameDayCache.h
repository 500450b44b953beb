#pragma once
// The game days of a season held in memory. Each day is stored under "PREFS_GAMEDAY" + its id and
// loaded on demand; a few stay cached between look-ups. One keep policy: a day leaves memory only
// just after it was saved, so a result recorded on a cached day and not saved yet is never lost.
// Once more days than the capacity are held, the next look-up or save writes them all and lets
// them go, but for the day a look-up asks for, which stays unwritten. Without a saver the cache is the only copy of the days: it is kept whole.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/SavedState.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

template <class Day>
class GameDayCache {
public:
    using DayPtr = std::shared_ptr<Day>;
    // Makes a day again when its stored copy cannot be read (none: it cannot be); the season's
    // answer for a day not played yet.
    using Rebuild = std::function<DayPtr(const std::string& id)>;
    // True for a day that cannot change any more: once saved so, it is not written again.
    using Finished = std::function<bool(const Day&)>;

    explicit GameDayCache(size_t capacity) : capacity(capacity) {}

    static std::string Key(const std::string& id) { return std::string(DataContainer::PREFS_GAMEDAY) + id; }

    // Day `day` of the calendar `ids` (the season's day ids in order); none out of range. Past the
    // capacity the other days are saved and let go first; the day asked for, when held, stays as
    // it is (read back it would only be the same day again) and is saved with the next save.
    DayPtr GetDay(const std::vector<std::string>& ids, int day, const Rebuild& rebuild = {}, const Finished& finished = {}) {
        const bool inCalendar = day >= 0 && static_cast<size_t>(day) < ids.size();
        if (days.size() > capacity) SaveHeld(finished, inCalendar ? &ids[static_cast<size_t>(day)] : nullptr);
        if (!inCalendar) return nullptr;
        return GetById(ids[static_cast<size_t>(day)], rebuild);
    }

    // Cached, else loaded and cached; none (and nothing cached) when the day cannot be read.
    DayPtr GetById(const std::string& id, const Rebuild& rebuild = {}) {
        if (auto* cached = days.find(id)) return *cached;
        DayPtr day = Load(id, rebuild);
        if (day) days.set(id, day);
        return day;
    }

    // Cached, else loaded without caching (a read that leaves memory as it is).
    DayPtr Peek(const std::string& id, const Rebuild& rebuild = {}) const {
        if (const auto* cached = days.find(id)) return *cached;
        return Load(id, rebuild);
    }

    // Caches the day, lists its id in the calendar and saves it at once. No day is an error.
    void Add(std::vector<std::string>& ids, const DayPtr& day) {
        if (!day) throw std::invalid_argument("GameDayCache::Add: no game day");
        days.set(day->id, day);
        ids.push_back(day->id);
        Store(*day, day);
    }

    // Saves the days held in memory (the others are saved already); past the capacity they are
    // then let go. A day `finished` says cannot change is written once finished, not again.
    void SaveAll(const Finished& finished = {}) { SaveHeld(finished, nullptr); }

    // Saves one day now, as a day routine does with the day it played; a day `finished` says
    // cannot change is then not written again by SaveAll.
    void Save(const DayPtr& day, const Finished& finished = {}) {
        if (!day || !Saver()) return;
        Store(*day, day);
        if (finished && finished(*day)) savedFinished.insert(day->id);
    }

    // Forgets the cache and deletes every stored day of the calendar (a failed delete is logged,
    // the rest go on), then empties the calendar.
    void DeleteAll(std::vector<std::string>& ids) {
        days.clear();
        savedFinished.clear();
        if (IDataSaver* saver = Saver()) {
            for (const auto& id : ids) {
                try {
                    saver->Delete(Key(id), true);
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
            }
        }
        ids.clear();
    }

    size_t Count() const { return days.size(); }
    size_t Capacity() const { return capacity; }

private:
    static IDataSaver* Saver() { return DataContainer::Instance().DataSaver.get(); }

    // SaveAll, but the day `keepId` (when held) is neither written nor let go.
    void SaveHeld(const Finished& finished, const std::string* keepId) {
        if (!Saver()) return;
        DayPtr kept;
        for (const auto& [id, day] : days) {
            if (!day) continue;
            if (keepId && id == *keepId) {
                kept = day;
                continue;
            }
            const bool done = finished && finished(*day);
            if (done && savedFinished.contains(id)) continue;
            Store(*day, day);
            if (done) savedFinished.insert(id);
        }
        if (days.size() > capacity) {
            days.clear();
            if (kept) days.set(*keepId, kept);
        }
    }

    static DayPtr Load(const std::string& id, const Rebuild& rebuild) {
        IDataSaver* saver = Saver();
        if (!saver) return nullptr;
        if (!rebuild) return saver->Load<DayPtr>(Key(id), true);
        return LoadOrRebuild<DayPtr>(*saver, Key(id), true, "it was rebuilt from the season's calendar, its games unplayed",
                                     true, [&] { return rebuild(id); });
    }

    static void Store(Day& day, const DayPtr& ptr) {
        IDataSaver* saver = Saver();
        if (!saver) return;
        day.PrepareForSave();
        saver->Save(Key(day.id), ptr, true);
    }

    size_t capacity;
    Platform::OrderedMap<std::string, DayPtr> days;
    std::unordered_set<std::string> savedFinished; // ids of finished days written finished
};

} // namespace VexoEngine20
