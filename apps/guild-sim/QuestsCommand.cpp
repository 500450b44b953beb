/*
 * Measures how often the saved player guild wins quests at each level, playing on deep copies and
 * printing win rates. RunQuests finds the player's team in the season, builds a model of it per
 * level with GuildAtLevel, and plays generated quests through PlayOnCopy, with an AI quest beside
 * each. The main campaign and the dungeons follow in the same way at their recommended levels. The
 * random source is seeded before anything is generated, and ProblemCounter takes over the log for
 * the whole simulation.
 */
#include "QuestsCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestEngine.h"
#include "guild/quests/QuestRunner.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "guild/world/GuildWorld.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"

namespace GuildSim {

namespace {

using namespace Guild;

constexpr const char SIMULATED_GUILD_ID[] = "SIMGLD0";

// Thousands of quests log a great deal; only problems are worth keeping, and only counted.
class ProblemCounter final : public Platform::LogSink {
public:
    // Replaces the log sink for the object's lifetime and puts the former one back on destruction,
    // also when an exception unwinds. Nested counters must therefore end in reverse order.
    ProblemCounter() : previous(Platform::SetLogSink(this)) {}
    ~ProblemCounter() override { Platform::SetLogSink(previous); }
    void Write(Platform::LogChannel, Platform::LogLevel level, std::string_view message) override {
        if (level == Platform::LogLevel::Info) return;
        // Counts every warning and error but keeps the text of the first five only, so memory
        // stays bounded.
        if (++problems <= 5) firstProblems.emplace_back(message);
    }
    size_t problems = 0;
    std::vector<std::string> firstProblems;

private:
    Platform::LogSink* previous;
};

struct Tally {
    int64_t played = 0;
    int64_t won = 0;
    void Add(bool win) {
        ++played;
        won += win ? 1 : 0;
    }
    std::string Rate() const {
        char buffer[32];
        // The fixed width keeps the columns aligned: 3 of 8 gives " 37.5%". With nothing played it
        // prints 0.0 instead of dividing by zero.
        std::snprintf(buffer, sizeof buffer, "%5.1f%%", played ? 100.0 * static_cast<double>(won) / static_cast<double>(played) : 0.0);
        return buffer;
    }
};

// The player's guild with every avatar raised to `level` (none is lowered).
std::shared_ptr<GuildTeam> GuildAtLevel(const GuildTeam& source, int32_t level, size_t partySize) {
    auto& engine = GuildEngine::Instance();
    auto team = Platform::DeepClone(source);
    // Not the player's guild any more: its level-ups must not reach the player's feed and inbox.
    team->Id = SIMULATED_GUILD_ID;
    // Without a text engine no members can be created, and the party stays as small as it was. A
    // guild already larger than partySize keeps all its members.
    auto& textEngine = VexoEngine20::DataContainer::Instance().ProceduralTextEngine;
    while (team->ListPlayers.size() < partySize && textEngine) team->AddNewPlayer(engine.CreateNewHuman(*textEngine, 1), false);
    for (const auto& human : team->ListPlayers) {
        if (!human || !human->Character) continue;
        if (auto characterClass = engine.GetCharacterClass(*human->Character))
            human->Character->JumpToLevel(engine.GameMasterData(), *characterClass, level);
        // Also reached when the class is not found; such a character keeps its level but still
        // starts healed.
        human->Character->FullHeal();
    }
    return team;
}

bool PlayOnCopy(const GuildTeam& model, std::shared_ptr<Quest> quest, std::shared_ptr<const GuildRegion> region) {
    // Each run gets a fresh copy, so wounds or gains from one quest cannot carry over to the next.
    // The quest itself is not copied here; the caller must pass one it will not play again.
    auto team = Platform::DeepClone(model);
    QuestRunOptions options;
    options.Region = std::move(region);
    QuestRunner runner(team, std::move(quest), options);
    return runner.PlayToEnd();
}

// With a maximum of 20, level 0 becomes 1 and 25 becomes 20. The inner max keeps the upper bound
// from falling below 1, which std::clamp does not allow.
int32_t ClampLevel(int32_t level, int32_t maxLevel) { return std::clamp(level, 1, std::max(1, maxLevel)); }

} // namespace

int RunQuests(const QuestsOptions& options) {
    if (options.Seed) Platform::RandomSource::Seed(*options.Seed);
    else Platform::RandomSource::SeedFromOs();

    auto& engine = GuildEngine::Instance();
    auto season = engine.GetSeason();
    if (!season) throw std::runtime_error("no guild game is saved there (create one with guild-sim new)");
    auto profile = engine.GetPlayerProfile();
    std::shared_ptr<GuildTeam> player;
    // Without a profile, the first team that is not null is taken as the player's.
    for (const auto& team : season->ListTeams)
        if (team && (!profile || team->Id == profile->CoachTeamId)) {
            player = team;
            break;
        }
    if (!player || player->ListPlayers.empty()) throw std::runtime_error("the saved game has no player guild with members");

    const GameMasterData& data = engine.GameMasterData();
    const int32_t maxLevel = std::max(1, data.MaxCharacterLevel);
    std::vector<std::shared_ptr<const GuildRegion>> allRegions;
    if (data.MainWorld)
        for (const auto& region : data.MainWorld->ListRegions)
            if (region) allRegions.push_back(region);

    // Installed after the saved game has been checked, so only the simulation's own messages are
    // counted.
    ProblemCounter problems;
    const auto started = std::chrono::steady_clock::now();
    auto& quests = QuestEngine::GetInstance();

    std::cout << "Generated quests, " << options.Count << " per level (player road; AI road played alongside):\n";
    Tally all, allAi;
    int64_t notGenerated = 0;
    for (int32_t level = 1; level <= maxLevel; ++level) {
        auto model = GuildAtLevel(*player, level, 1);
        // No region, then every region open at this level, in turn.
        std::vector<std::shared_ptr<const GuildRegion>> regions{nullptr};
        for (const auto& region : allRegions)
            if (region->IsOpenToLevel(level)) regions.push_back(region);
        std::vector<Tally> byRegion(regions.size());
        Tally levelTally, aiTally;
        for (int32_t i = 0; i < options.Count; ++i) {
            // Deals the quests out in turn: with 3 entries, 7 quests are split 3, 2 and 2.
            const size_t r = static_cast<size_t>(i) % regions.size();
            auto quest = quests.GenerateSecondaryQuest(*season, *model, false, regions[r].get(), -1);
            // Skips the AI quest as well, so both rates of a level cover the same number of
            // quests.
            if (!quest) {
                ++notGenerated;
                continue;
            }
            const bool win = PlayOnCopy(*model, quest, regions[r]);
            byRegion[r].Add(win);
            levelTally.Add(win);
            all.Add(win);

            // The AI road gets its own copy of the same model, so both roads start from equal
            // strength. Taking front() relies on the member check at the start.
            auto aiTeam = Platform::DeepClone(*model);
            const bool aiWin = quests.SimulateAiQuest(*season, *aiTeam, *aiTeam->ListPlayers.front(), nullptr, false);
            aiTally.Add(aiWin);
            allAi.Add(aiWin);
        }
        std::cout << "  level " << (level < 10 ? " " : "") << level << ": won " << levelTally.Rate() << " of "
                  << levelTally.played << ", AI " << aiTally.Rate() << "  (";
        for (size_t r = 0; r < regions.size(); ++r)
            std::cout << (r ? ", " : "") << (regions[r] ? regions[r]->Id : std::string("no region")) << " " << byRegion[r].Rate();
        std::cout << ")" << std::endl;
    }
    std::cout << "  all levels: won " << all.Rate() << " of " << all.played << ", AI " << allAi.Rate() << "\n";
    if (notGenerated) std::cout << "  quests that could not be generated: " << notGenerated << "\n";

    // Plays each entry of a campaign CampaignRuns times; a campaign that is absent prints nothing,
    // and entries without a quest are passed over.
    auto playCampaign = [&](const QuestDungeons* campaign, const char* title, size_t partySize) {
        if (!campaign) return;
        std::cout << title << " \"" << campaign->Name << "\", " << options.CampaignRuns << " runs each:\n";
        Tally total;
        for (const auto& entry : campaign->ListDungeons) {
            if (!entry || !entry->Quest) continue;
            const int32_t level = ClampLevel(entry->RecommendedPowerLevel, maxLevel);
            auto model = GuildAtLevel(*player, level, partySize);
            Tally tally;
            for (int32_t run = 0; run < options.CampaignRuns; ++run) {
                // The authored quest is cloned for every run, because PlayOnCopy hands its quest
                // straight to the runner.
                const bool win = PlayOnCopy(*model, Platform::DeepClone(*entry->Quest), nullptr);
                tally.Add(win);
                total.Add(win);
            }
            std::cout << "  " << entry->Id << " level " << (level < 10 ? " " : "") << level;
            if (partySize > 1) std::cout << ", party " << model->ListPlayers.size();
            std::cout << ": won " << tally.Rate() << "  " << entry->Name << std::endl;
        }
        std::cout << "  all: won " << total.Rate() << " of " << total.played << "\n";
    };
    playCampaign(data.MainCampaign.get(), "Main campaign", 1);
    // Raised to at least 1 before the cast, since a negative party size would turn into a huge
    // unsigned one.
    playCampaign(data.QuestDungeons.get(), "Dungeons", static_cast<size_t>(std::max(1, options.DungeonParty)));

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "Done in " << seconds << " s; " << problems.problems << " warnings or errors logged\n";
    for (const auto& line : problems.firstProblems) std::cout << "  " << line << "\n";
    return 0;
}

} // namespace GuildSim
