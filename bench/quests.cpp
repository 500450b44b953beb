// Whole quests of the shipped content at three avatar levels: a secondary quest generated and
// played automatically as the daily simulation does for members (generation, combats, rewards),
// generation alone, and the player's road through the quest runner. Counter: quests/s.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/Install.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestEngine.h"
#include "guild/quests/QuestRunner.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

#include "BenchAvatar.h"
#include "BenchMain.h"

using namespace Guild;

namespace {

// Level-ups and the like are logged in development builds; the figures should not include it.
class DropLog final : public Platform::LogSink {
public:
    void Write(Platform::LogChannel, Platform::LogLevel, std::string_view) override {}
};

struct Setup {
    std::shared_ptr<const GuildConfiguration> configuration;
    GuildSeason season{Platform::LoadTag{}};
};

Setup& Shared() {
    static DropLog dropLog;
    static Setup setup = [] {
        Platform::SetLogSink(&dropLog);
        Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
        Setup s;
        s.configuration = GuildConfiguration::Load();
        GuildConfiguration::SetCurrent(s.configuration);
        auto text = VexoEngine20::ProceduralTextMetadata::Load();
        GuildEngine::Instance().BindAssets({text, nullptr, GuildMonsterMetadatas::Load(s.configuration->GetGameMasterData())});
        auto& container = VexoEngine20::DataContainer::Instance();
        if (!container.ProceduralTextEngine)
            container.ProceduralTextEngine = std::make_shared<VexoEngine20::BaseProceduralTextEngine>();
        container.ProceduralTextEngine->InitMetadata(text);
        s.season.CurrentWeekDay = 2;
        Platform::RandomSource::Seed(2024);
        return s;
    }();
    return setup;
}

// A guild of one warrior of that level with its starting gear and first power.
std::shared_ptr<GuildTeam> MakeGuild(const GuildConfiguration& c, int level) {
    auto a = VexoBench::GearedAvatar(c, "CLSWARR", level, "Bench");
    auto human = std::make_shared<GuildHuman>();
    human->AssignNewCharacter(a);
    auto team = std::make_shared<GuildTeam>();
    team->ListPlayers.push_back(human);
    return team;
}

void Rate(benchmark::State& state) {
    state.counters["quests/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Experience changes the avatar: each quest starts from a fresh copy of the model guild.
void BM_AiQuest(benchmark::State& state) {
    auto& s = Shared();
    auto model = MakeGuild(*s.configuration, static_cast<int>(state.range(0)));
    auto& quests = QuestEngine::GetInstance();
    int64_t won = 0;
    for (auto _ : state) {
        auto team = Platform::DeepClone(*model);
        won += quests.SimulateAiQuest(s.season, *team, *team->ListPlayers.front(), nullptr, false) ? 1 : 0;
    }
    Rate(state);
    state.counters["won"] = static_cast<double>(won) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AiQuest)->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_GenerateSecondaryQuest(benchmark::State& state) {
    auto& s = Shared();
    auto team = MakeGuild(*s.configuration, static_cast<int>(state.range(0)));
    auto& quests = QuestEngine::GetInstance();
    for (auto _ : state) benchmark::DoNotOptimize(quests.GenerateSecondaryQuest(s.season, *team, false, nullptr, -1));
    Rate(state);
}
BENCHMARK(BM_GenerateSecondaryQuest)->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

// The same quest for a member nobody watches: every draw, none of the texts that do not need one.
void BM_GenerateUnreadQuest(benchmark::State& state) {
    auto& s = Shared();
    auto team = MakeGuild(*s.configuration, static_cast<int>(state.range(0)));
    auto& quests = QuestEngine::GetInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            quests.GenerateSecondaryQuest(s.season, *team, false, nullptr, -1, QuestEngine::QuestTexts::Unread));
    Rate(state);
}
BENCHMARK(BM_GenerateUnreadQuest)->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_PlayerQuestRunner(benchmark::State& state) {
    auto& s = Shared();
    auto model = MakeGuild(*s.configuration, static_cast<int>(state.range(0)));
    auto& quests = QuestEngine::GetInstance();
    for (auto _ : state) {
        auto team = Platform::DeepClone(*model);
        auto quest = quests.GenerateSecondaryQuest(s.season, *team, false, nullptr, -1);
        QuestRunner runner(team, quest);
        benchmark::DoNotOptimize(runner.PlayToEnd());
    }
    Rate(state);
}
BENCHMARK(BM_PlayerQuestRunner)->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Guild::Install();
    return VexoBench::Run(argc, argv);
}
