// vexo-sim baseball cups [--seed S]: a generated league plays the world cup, the alumni cup and a
// my-player college cup (for the league's first batter); each cup's teams, results, table and
// champion are printed, then a checksum.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "BaseballCupsReport.h"
#include "BaseballFeatureCommands.h"
#include "BaseballGames.h"
#include "SimReport.h"
#include "TableStrings.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

// The fixed default seed makes a run without --seed repeat the same random sequence.
struct CupsOptions {
    uint64_t seed = 1;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

// Builds the league inside the process-wide containers, plays the cups on it and leaves those
// containers cleared again. Seeding comes before any league data is made, since the generated
// teams depend on it.
int RunCups(const CupsOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    ScopedSaveRoot root("vexo-sim-cups");
    Platform::RandomSource::Seed(o.seed);
    auto& data = DataContainer::Instance();
    auto saver = std::make_shared<DataSaver>();
    TableStrings strings;
    // Undoes the singletons' setup on every way out, the early return in the catch included. It is
    // declared after `strings`, so it runs first and clears the StringProvider pointer while its
    // target still lives. The restart comes before the savers are released.
    struct Drop {
        ~Drop() {
            auto& data = DataContainer::Instance();
            data.DropTextGenerators();
            data.StringProvider = nullptr;
            BaseballDataContainer::Instance().RestartGame();
            BaseballDataContainer::Instance().DataSaver.reset();
            data.DataSaver.reset();
        }
    } drop;
    std::shared_ptr<BaseballSeason> league;
    // The order matters: savers, game type and string provider are in place before anything is
    // generated, and the university metadata is loaded before universities are made from it. Both
    // containers share one saver.
    try {
        saver->Init();
        data.DataSaver = saver;
        BaseballDataContainer::Instance().DataSaver = saver;
        data.Type = DataContainer::GameType::Baseball;
        data.StringProvider = &strings;
        ScoutingEngine::GetInstance().InitMetadata(ScoutingMetadata::Load());
        UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
        UniversityEngine::GetInstance().GenerateUniversitiesForTeams(data.GetListLastNames());
        league = BaseballSport::NewSeason(MakeBaseballLeague());
    } catch (const std::exception& e) {
        return Fail(std::string("cannot build the baseball league: ") + e.what());
    }
    Checksum checksum;
    // A cup that fails is reported inside this call and only turns the result false, so the
    // checksum is still printed for the cups that were played.
    const bool ok = PlayAndPrintCups(*league, checksum);
    std::printf("Checksum: %s\n", checksum.Hex().c_str());
    return ok ? EXIT_DONE : EXIT_BAD_DATA;
}

} // namespace

void RegisterBaseballCups(Commands& commands) {
    // The lambda shares ownership, so the options outlive this function; they are read when the
    // command runs, not when it is registered.
    auto options = std::make_shared<CupsOptions>();
    commands
        .Add("baseball", "cups", "Plays the world, alumni and college cups of a generated league and prints each",
             [options] { return RunCups(*options); })
        .Seed(options->seed);
}

} // namespace VexoSim
