#pragma once
// The game days of a season held in memory. Each day is stored under "PREFS_GAMEDAY" + its id and
// loaded on demand; a few stay cached between look-ups. When the cache fills up its days are saved
// before they are dropped, so a result recorded on a cached day and not saved yet is never lost.
// Without a saver the cache is the only copy of the days: it is kept whole.
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

template <class Day>
class GameDayCache {
public:
    using DayPtr = std::shared_ptr<Day>;

    explicit GameDayCache(size_t capacity) : capacity(capacity) {}

    static std::string Key(const std::string& id) { return std::string(DataContainer::PREFS_GAMEDAY) + id; }

    // Day `day` of the calendar `ids` (the season's day ids in order); none out of range.
    DayPtr GetDay(const std::vector<std::string>& ids, int day) {
        if (days.size() > capacity && Saver()) {
            SaveAll();
            days.clear();
        }
        if (day < 0 || static_cast<size_t>(day) >= ids.size()) return nullptr;
        return GetById(ids[static_cast<size_t>(day)]);
    }

    DayPtr GetById(const std::string& id) {
        if (auto* cached = days.find(id)) return *cached;
        DayPtr day;
        if (IDataSaver* saver = Saver()) day = saver->Load<DayPtr>(Key(id), true);
        // A day that cannot be read stays missing until the cache is next emptied.
        days.set(id, day);
        return day;
    }

    // Caches the day, lists its id in the calendar and saves it at once.
    void Add(std::vector<std::string>& ids, const DayPtr& day) {
        if (!day) return;
        days.set(day->id, day);
        ids.push_back(day->id);
        if (IDataSaver* saver = Saver()) saver->Save(Key(day->id), day, true);
    }

    // Saves the days held in memory; the others are saved already.
    void SaveAll() {
        IDataSaver* saver = Saver();
        if (!saver) return;
        for (const auto& [id, day] : days)
            if (day) {
                day->PrepareForSave();
                saver->Save(Key(id), day, true);
            }
    }

    // Forgets the cache and deletes every stored day of the calendar (a failed delete is logged,
    // the rest go on), then empties the calendar.
    void DeleteAll(std::vector<std::string>& ids) {
        days.clear();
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

private:
    static IDataSaver* Saver() { return DataContainer::Instance().DataSaver.get(); }

    size_t capacity;
    Platform::OrderedMap<std::string, DayPtr> days;
};

} // namespace VexoEngine20
