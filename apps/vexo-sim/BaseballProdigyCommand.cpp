// vexo-sim baseball prodigy --seed S [--position POS]: a prodigy plays his high-school year and
// three university years on a fake clock (a game whenever the next one is due), meets his random
// events (always the first answer), spends his points as a careful player would, and turns
// professional on a generated team. Prints his lines (his team's score first, won or lost from his
// side), his events, his traits and the pro he became, then a checksum.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "BaseballFeatureCommands.h"
#include "SimReport.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/prodigy/ProdigyEngine.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballPlayer.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/system/RandomSource.h"

namespace VexoSim {
namespace {

using namespace VexoEngine20;

// Returned when the prodigy data cannot be read, the user's team cannot be built or the prodigy
// cannot turn professional; a run that reaches its checksum line returns 0.
constexpr int EXIT_BAD_DATA = 1;

struct Options {
    uint64_t seed = 1;
    std::string position = "SS";
};

// Skill points go to the lowest skill, prodigy points to the best item he can afford, then to training.
void SpendPoints(ProdigyEngine& engine, ProdigyCharacter& c) {
    // Each pass buys one level and then looks for the lowest skill again, so the skills rise
    // evenly. The strict comparison gives ties to the earlier skill: 3/2/2/4 becomes 3/3/2/4, then
    // 3/3/3/4 if the points last. It stops when the lowest skill is at MAX_SKILL, which means all
    // four are, or when its next level costs more than he has.
    for (bool bought = true; bought;) {
        bought = false;
        int32_t* skills[] = {&c.Skill1, &c.Skill2, &c.Skill3, &c.Skill4};
        int32_t* lowest = skills[0];
        for (int32_t* s : skills)
            if (*s < *lowest) lowest = s;
        const int32_t price = engine.GetNextSkillLevelPrice(*lowest);
        if (*lowest < ProdigyCharacter::MAX_SKILL && price <= c.SkillPoints) {
            // The price was looked up for the level he had before the increment, so it must be
            // taken from that earlier value.
            c.SkillPoints -= price;
            *lowest += 1;
            bought = true;
        }
    }
    engine.GenerateShopItemsIfNeeded();
    // Picks the highest rarity among the items priced strictly below his points; of two equally
    // rare ones the first listed stays. With nothing affordable it stays null and nothing is
    // bought.
    std::shared_ptr<ProdigyEquipment> best;
    for (const auto& item : engine.GetItemsAvailableInShop())
        if (engine.GetItemPrice(*item) < c.ProdigyPoints && (!best || item->Rarity > best->Rarity)) best = item;
    if (best) {
        engine.BuyItem(*best);
        engine.EquipItem(*best);
    }
    // Goes from the last training to the first, each at most once per call, and only when he holds
    // three times its price. With prices 10 and 50 and 120 points, the second needs 150 and is
    // passed over, while the first needs 30 and is done. The balance is read afresh at each step.
    const auto& prices = engine.GetMetadata().ListTrainingPrices;
    for (int i = static_cast<int>(prices.size()) - 1; i >= 0; --i)
        if (c.ProdigyPoints >= prices[static_cast<size_t>(i)] * 3) engine.DoTraining(i);
}

int Run(const Options& o) {
    Logger::ScopedCanLogForTests quiet(false);
    ScopedSaveRoot root("vexo-sim-prodigy");
    Platform::FakeClock clock; // 2026-01-01: the shop's weekends come round as the days pass
    Platform::ScopedClock scopedClock(clock);
    // Seeded before the data is loaded and the character created, so the draws for his names
    // already come from the given seed.
    Platform::RandomSource::Seed(o.seed);
    auto& container = DataContainer::Instance();
    auto saver = std::make_shared<DataSaver>();
    saver->Init();
    container.DataSaver = saver;
    container.Type = DataContainer::GameType::Baseball;
    auto& engine = ProdigyEngine::GetInstance();
    // Declared outside the try block because the names here and the university later are drawn
    // from it.
    std::shared_ptr<ProceduralTextMetadata> text;
    try {
        text = ProceduralTextMetadata::Load();
        engine.InitMetadata(ProdigyMetadata::Load(), text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexo-sim: cannot read the prodigy data: %s\n", e.what());
        return EXIT_BAD_DATA;
    }
    const auto& metadata = engine.GetMetadata();
    // Covers each game's scoring line and score, the id of each event and the professional's
    // rating. Names, skills and purchases are not mixed in directly.
    Checksum sum;
    auto c = engine.CreateCharacter(o.position, ProceduralTextSample::TextOf(text->ListFirstNamesMale.get()),
                                     ProceduralTextSample::TextOf(text->ListLastNames.get()));
    // The seed is cast because uint64_t is not unsigned long long on every platform, and %llu
    // expects exactly that type.
    std::printf("Prodigy: %s %s, %s, seed %llu; coach %s, best friend %s\n", c->FirstName.c_str(), c->Name.c_str(),
                c->Position.c_str(), static_cast<unsigned long long>(o.seed), c->EntourageCoachName.c_str(),
                c->EntourageBestFriend.c_str());
    int totalWins = 0, totalGames = 0, events = 0;
    // The only way out is the career check at the bottom, made after the year's saves are
    // committed, so the last year is written too.
    while (true) {
        std::printf("Year %d at %s\n", c->Level, c->University.c_str());
        SaveBatch year(saver); // a school year's saves written once, at its end
        int wins = 0;
        // One game per pass, in a fixed order: the clock is moved up, the game played, an event
        // met, the points spent. The clock only goes forward; when the due time has already passed
        // it stays where it is.
        for (int g = 0; g < metadata.DaysInSeason; ++g) {
            // The next game is due; the clock moves to it.
            if (clock.LocalNow().Ticks < c->NextGameTime.Ticks)
                clock.Advance((c->NextGameTime.Ticks - clock.LocalNow().Ticks) / Platform::DateTime::TICKS_PER_MS);
            engine.SimulateGame(*c);
            const auto& r = *c->LastGameResult;
            const bool won = r.HasPlayerWon();
            wins += won ? 1 : 0;
            // Turns home and visitor into his side and the other: as a visitor in a game that ends
            // home 3, visitor 5, he gets own 5 and theirs 3, printed as a 5-3 result "at" the
            // opponent.
            const int own = r.WasProdigyHome ? r.HomeScore : r.VisitorScore;
            const int theirs = r.WasProdigyHome ? r.VisitorScore : r.HomeScore;
            std::printf("  G%02d %s %2d-%-2d %s %-24s %s (+%d pts, +%d skill)\n", g + 1, won ? "W" : "L", own, theirs,
                        r.WasProdigyHome ? "vs" : "at", r.OpponentTeamName.c_str(),
                        r.ProdigyScoringLine.c_str(), r.ProdigyPointsReward, r.ProdigySkillsReward);
            sum.Mix(r.ProdigyScoringLine);
            // Packs the score by home and visitor, not by his side: home 3, visitor 5 gives 3 *
            // 256 + 5 = 773. Two scores cannot share a value while the visitor's stays below 256.
            sum.Mix(static_cast<uint64_t>(r.HomeScore) << 8 | static_cast<uint64_t>(r.VisitorScore));
            if (const auto event = ProdigyEventsMetadatas::GenerateEventIfNeeded(metadata.ListEventsMetadata, metadata, *c)) {
                ++events;
                std::printf("    event: %s\n", ProdigyEventsMetadatas::GetRandomEventText(*event, event->Text, metadata, *c).c_str());
                // An event without choices, or with a null first one, is still printed, counted
                // and mixed into the checksum, but brings no rewards.
                if (!event->ListChoices.empty() && event->ListChoices.front()) {
                    const auto& choice = *event->ListChoices.front();
                    std::printf("      -> %s\n", ProdigyEventsMetadatas::GetRandomEventText(*event, choice.Text, metadata, *c).c_str());
                    engine.ApplyEventRewards(*event, choice);
                }
                sum.Mix(event->Id);
                // Saved after the rewards are applied, so the stored prodigy includes them.
                engine.SaveProdigy();
            }
            // Comes after the event so that points from both the game and its event can be spent
            // before the next game.
            SpendPoints(engine, *c);
        }
        totalWins += wins;
        totalGames += metadata.DaysInSeason;
        // Losses are the games not won: 12 wins in a 20-game season print as 12-8.
        std::printf("  %d-%d; skills %d/%d/%d/%d, popularity %d, morale %d, confidence %d\n", wins, metadata.DaysInSeason - wins,
                    c->Skill1, c->Skill2, c->Skill3, c->Skill4, c->Popularity, c->LevelMorale, c->LevelConfidence);
        if (c->IsPitcher())
            std::printf("  %d innings, %d strikeouts, ERA %.2f\n", c->Innings, c->Strikeouts, c->GetEra());
        else
            std::printf("  %d at-bats, AVG %.3f OBP %.3f SLG %.3f, %d home runs\n", c->AtBat, c->GetBattingAverage(),
                        c->GetObp(), c->GetSlg(), c->Homeruns);
        year.Commit();
        if (engine.IsProdigyCareerOver()) break;
        engine.StartNextYear();
        // The university is picked only on reaching level 1; later years go on without a new pick.
        if (c->Level == 1) {
            // Drawn in a statement of its own, which fixes the order of the random draws: the
            // university first, then the last name passed along with it.
            const std::string university = ProceduralTextSample::TextOf(text->ListUniversities.get());
            engine.OnUniversityPicked(university, ProceduralTextSample::TextOf(text->ListLastNames.get()));
        }
    }
    // A trait earned twice is still one trait of his; shown once, in the order he first earned it.
    std::vector<std::string> traits;
    for (const auto& t : c->ListPersonalityTraits)
        if (std::find(traits.begin(), traits.end(), t) == traits.end()) traits.push_back(t);
    std::printf("Career: %d-%d, %d events, traits:", totalWins, totalGames - totalWins, events);
    for (const auto& t : traits) std::printf(" %s", t.c_str());
    std::printf("%s\n", traits.empty() ? " none" : "");

    auto team = std::make_shared<BaseballTeam>("Ashbury", "Nine", "navy");
    team->Id = "user";
    // The school years are already printed by now; a failure from here on ends the run without a
    // checksum line.
    try {
        team->generateTeam(container.GetListLastNames(), BaseballExistingPlayers::GetExistingBatters().get(),
                           BaseballExistingPlayers::GetExistingPitchers().get(), false);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexo-sim: cannot build the user's team: %s\n", e.what());
        return EXIT_BAD_DATA;
    }
    PlayerProfile profile;
    // Taken before EndProdigy, which is handed the team to change, so that growth of the roster
    // can be seen afterwards.
    const size_t before = team->GetListAllPlayers().size();
    if (!engine.EndProdigy(*team, profile)) {
        std::fprintf(stderr, "vexo-sim: the prodigy could not turn professional\n");
        return EXIT_BAD_DATA;
    }
    // The lookup goes by last name alone, so it is made only when the roster has grown; otherwise
    // a generated namesake could be taken for the prodigy. The cast gives null for a player of
    // another type.
    const auto pro = team->GetListAllPlayers().size() > before
                         ? std::dynamic_pointer_cast<BaseballPlayer>(team->getPlayerByName(c->Name))
                         : nullptr;
    // Without a professional found, the line and his rating are left out, and the run still ends
    // normally with its checksum.
    if (pro) {
        std::printf("Professional: %s %s, age %d, rating %d, potential %d, joins %s\n", pro->FirstName.c_str(),
                    pro->Name.c_str(), pro->Age, pro->GetPlayerRating(), pro->Potential, team->teamCompleteName().c_str());
        sum.Mix(static_cast<uint64_t>(pro->GetPlayerRating()));
    }
    std::printf("Checksum: %s\n", sum.Hex().c_str());
    // Pending writes are finished before the return, while the save root declared at the top is
    // still in place.
    saver->WaitForWrites();
    return 0;
}

} // namespace

void RegisterBaseballProdigy(Commands& commands) {
    // Shared with the lambda, so the options outlive this function and are still there when the
    // command runs.
    auto options = std::make_shared<Options>();
    commands.Add("baseball", "prodigy", "Plays a prodigy's school years to his turn as a professional",
                 [options] { return Run(*options); })
        .Seed(options->seed, true)
        .Choice("--position", options->position, {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"},
                "Fielding position; P for a pitcher");
}

} // namespace VexoSim
