/*
 * Decides in spring training whether a cup is due and plays it to its end within one call.
 * PlayDueCups asks each due check in turn; Play then seeds the random source, builds and runs the
 * cup on its own, and copies the finished one into the store. The season's counter moves on only
 * after Play has returned, so a cup that throws stays due and leaves its reason in Skipped.
 */
#include "engine/sports/baseball/season/BaseballCupsCalendar.h"

#include <exception>
#include <stdexcept>

#include "engine/features/worldcup/WorldCupEngine.h"
#include "engine/sports/baseball/season/BaseballAlumniCup.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballWorldCup.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20 {

namespace {

// A cup never takes more days than this; one that does is a fault, not a long cup.
constexpr int MAX_CUP_DAYS = 14;

// FNV-1a over the season Id and then the cup name, with unsigned wraparound. Mixing in the name
// gives the two cups of one spring their own seeds.
uint64_t CupSeed(const BaseballSeason& season, std::string_view cup) {
    uint64_t value = 14695981039346656037ull;
    auto mix = [&](unsigned char c) {
        value ^= c;
        value *= 1099511628211ull;
    };
    for (unsigned char c : season.Id) mix(c);
    for (unsigned char c : cup) mix(c);
    return value;
}

template <class Cup>
std::shared_ptr<Cup> Play(BaseballSeason& season, std::string_view name, IPersonaEngine& feed, IPostmanEngine& inbox) {
    Platform::RandomSource::Seed(CupSeed(season, name));
    // Built first, aside: a cup that cannot be built leaves the store as it was.
    auto cup = std::make_shared<Cup>();
    cup->GenerateTeams(season);
    cup->StartCup();
    for (int day = 0; cup->CurrentStep != WorldCup::WorldCupStep::FINISHED; ++day) {
        // Days 0 to 13 can be played; a cup still running at day 14 throws here, before the store
        // is touched.
        if (day >= MAX_CUP_DAYS) throw std::logic_error(std::string(name) + " did not end");
        cup->GenerateCurrentDayGames();
        cup->StartNextStep(feed, inbox);
    }
    auto& store = WorldCupEngine::GetInstance();
    // The store makes the object it keeps and the finished cup is assigned over it, which has to
    // happen before the save.
    auto kept = store.CreateWorldCup<Cup>();
    *kept = *cup;
    store.SaveWorldCup();
    return kept;
}

} // namespace

bool BaseballCupsCalendar::IsInSpringTraining(const BaseballSeason& season) {
    // Ruled out first, so a day 0 in the offseason or the playoffs does not pass for spring
    // training.
    if (season.IsOffseason || season.IsInPlayoffs()) return false;
    return season.IsPreseason || season.CurrentDay == 0;
}

bool BaseballCupsCalendar::IsWorldCupDue(const BaseballSeason& season) {
    return season.SeasonsBeforeWorldCup <= 0 && IsInSpringTraining(season);
}

bool BaseballCupsCalendar::IsAlumniCupDue(const BaseballSeason& season) {
    return season.SeasonsBeforeAlumniCup <= 0 && IsInSpringTraining(season);
}

BaseballCupsCalendar::PlayedCups BaseballCupsCalendar::PlayDueCups(BaseballSeason& season, IPersonaEngine& feed,
                                                                   IPostmanEngine& inbox) {
    PlayedCups played;
    if (IsWorldCupDue(season)) {
        try {
            played.WorldCup = Play<BaseballWorldCup>(season, "world cup", feed, inbox);
            season.OnWorldCupPlayed();
        } catch (const std::exception& e) {
            played.Skipped.push_back(std::string("world cup: ") + e.what());
        }
    }
    // Asked after the world cup: a world cup puts off an alumni cup due the same spring.
    if (IsAlumniCupDue(season)) {
        try {
            played.AlumniCup = Play<BaseballAlumniCup>(season, "alumni cup", feed, inbox);
            season.OnAlumniCupPlayed();
        } catch (const std::exception& e) {
            played.Skipped.push_back(std::string("alumni cup: ") + e.what());
        }
    }
    return played;
}

} // namespace VexoEngine20
