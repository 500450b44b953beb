// Save-file throughput on synthetic seasons: 30 teams of 40 players, each with lists, maps and
// texts; and records of the shapes the games save most: a baseball season (30 teams of 23 players
// of about a hundred members, most of them numbers and empty texts, each with a contract) and a
// guild season (6 teams of 8 heroes, each with a character, its stats, items and lists of texts), and
// that guild season thousands of seasons on (each character's tallies kept in maps keyed by catalogue
// ids: the kills per monster, the quests per region, the skills, most lists empty), and its mail.
// Each benchmark reports its file's size and its time per KB written or read.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/Archive.h"
#include "platform/serialization/Install.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/TypeRegistry.h"

#include "BenchMain.h"
#include "common/FixtureRecords.h"

using namespace Platform;

namespace {

// Member names kept in place for the whole run, as literals are: P0, P1, ...
template <char P, size_t N>
const std::array<std::string_view, N>& Names() {
    // One array exists per pair of letter and size, filled on first use: Names<'c', 4>() gives c0,
    // c1, c2, c3.
    static const std::array<std::string_view, N> names = [] {
        // The views point into these strings, so the container must be static and must not move
        // its elements. A deque keeps them in place on emplace_back; a vector would move them as
        // it grows and leave the views of short names dangling.
        static std::deque<std::string> texts;
        std::array<std::string_view, N> views;
        for (size_t i = 0; i < N; ++i) views[i] = texts.emplace_back(P + std::to_string(i));
        return views;
    }();
    return names;
}

template <char P, class T, size_t N>
void Fields(Archive& a, std::array<T, N>& values) {
    // N comes from the array, so resizing an array in a record changes its member names with no
    // other edit. The arrays of one record use different letters, base class included, so that t0
    // and i0 stay separate members.
    const auto& names = Names<P, N>();
    for (size_t i = 0; i < N; ++i) a.Field(names[i], values[i]);
}

// Eight members when visited: four integers, two reals, a text and a flag. FillPlayer gives each
// player one of these.
class BnContract : public Record {
    VEXO_RECORD(BnContract)
    std::array<int32_t, 4> Ints{};
    std::array<double, 2> Money{};
    std::string TeamId;
    bool Extension = false;
    void Visit(Archive& a) override {
        Fields<'c'>(a, Ints);
        Fields<'m'>(a, Money);
        a.Field("TeamId", TeamId);
        a.Field("Extension", Extension);
    }
};

// A sports player as a season saves it: ratings, season figures and flags, a few texts and many
// empty ones, a contract, short lists.
class BnPlayer : public Record {
    VEXO_RECORD(BnPlayer)
    std::array<std::string, 14> Texts;
    std::array<int32_t, 59> Ints{};
    std::array<double, 12> Reals{};
    std::array<bool, 13> Flags{};
    // An empty value differs from zero here: FillPlayer sets it for one player in five and leaves
    // it empty for the others.
    std::optional<int32_t> Injury;
    std::shared_ptr<BnContract> Contract;
    std::vector<int32_t> Ratings;
    std::vector<double> Form;
    // No builder here fills this list, so it is written empty for each player.
    std::vector<std::shared_ptr<BnContract>> Past;
    // Visits 103 members: 14 texts, 59 integers, 12 reals and 13 flags, then the five named ones.
    // The same Visit serves writing and reading, so a member left out here is missing from both.
    void Visit(Archive& a) override {
        Fields<'t'>(a, Texts);
        Fields<'i'>(a, Ints);
        Fields<'r'>(a, Reals);
        Fields<'f'>(a, Flags);
        a.Field("Injury", Injury);
        a.Field("Contract", Contract);
        a.Field("Ratings", Ratings);
        a.Field("Form", Form);
        a.Field("Past", Past);
    }
};

class BnTeam : public Record {
    VEXO_RECORD(BnTeam)
    std::array<std::string, 6> Texts;
    std::array<int32_t, 14> Ints{};
    std::array<double, 2> Money{};
    // Declared with the base type, but the guild seasons put BnHero objects in it. Visit is
    // virtual, so a hero's own members are visited too.
    std::vector<std::shared_ptr<BnPlayer>> Players;
    std::vector<int32_t> Titles;
    void Visit(Archive& a) override {
        Fields<'T'>(a, Texts);
        Fields<'I'>(a, Ints);
        Fields<'M'>(a, Money);
        a.Field("Players", Players);
        a.Field("Titles", Titles);
    }
};

class BnSeason : public Record {
    VEXO_RECORD(BnSeason)
    std::string Id;
    std::array<int32_t, 12> Ints{};
    std::vector<std::shared_ptr<BnTeam>> Teams;
    // Filled with 40 ids in the baseball season and left empty in the guild ones.
    std::vector<std::string> GameDays;
    void Visit(Archive& a) override {
        a.Field("Id", Id);
        Fields<'S'>(a, Ints);
        a.Field("Teams", Teams);
        a.Field("GameDays", GameDays);
    }
};

class BnItem : public Record {
    VEXO_RECORD(BnItem)
    std::string Id, Name;
    std::array<int32_t, 7> Ints{};
    bool Equipped = false;
    void Visit(Archive& a) override {
        a.Field("Id", Id);
        a.Field("Name", Name);
        Fields<'k'>(a, Ints);
        a.Field("Equipped", Equipped);
    }
};

// The builders never set these figures, so all sixteen are written as zeros.
class BnStats : public Record {
    VEXO_RECORD(BnStats)
    std::array<int32_t, 16> Ints{};
    void Visit(Archive& a) override { Fields<'s'>(a, Ints); }
};

class BnCharacter : public Record {
    VEXO_RECORD(BnCharacter)
    std::array<std::string, 4> Texts;
    std::array<int32_t, 12> Ints{};
    std::shared_ptr<BnStats> Stats;
    std::vector<std::shared_ptr<BnItem>> Items;
    std::vector<std::string> Powers, Titles;
    std::vector<int32_t> Levels;
    void Visit(Archive& a) override {
        Fields<'h'>(a, Texts);
        Fields<'j'>(a, Ints);
        a.Field("Stats", Stats);
        a.Field("Items", Items);
        a.Field("Powers", Powers);
        a.Field("Titles", Titles);
        a.Field("Levels", Levels);
    }
};

// A guild hero: a sports player's members and a character.
class BnHero : public BnPlayer {
    VEXO_RECORD(BnHero)
    std::shared_ptr<BnCharacter> Character;
    std::vector<std::string> Memories;
    void Visit(Archive& a) override {
        // The base members go first. Without this call a hero would lose all of a player's members
        // and keep only the two below.
        BnPlayer::Visit(a);
        a.Field("Character", Character);
        a.Field("Memories", Memories);
    }
};

// A long game's character tallies, keyed by catalogue ids.
class BnTally : public Record {
    VEXO_RECORD(BnTally)
    std::array<int32_t, 8> Ints{};
    OrderedMap<std::string, int32_t> QuestsPerRegion;
    OrderedMap<std::string, int32_t> KillsPerMonster;
    void Visit(Archive& a) override {
        Fields<'q'>(a, Ints);
        a.Field("QuestsPerRegion", QuestsPerRegion);
        a.Field("KillsPerMonster", KillsPerMonster);
    }
};

class BnVeteran : public BnCharacter {
    VEXO_RECORD(BnVeteran)
    std::shared_ptr<BnItem> FirstHand, SecondHand, Armour;
    std::vector<std::shared_ptr<BnItem>> Bonuses;
    OrderedMap<std::string, int32_t> SkillLevels, SkillProgress;
    std::shared_ptr<BnTally> Tally;
    void Visit(Archive& a) override {
        // As in BnHero, the base visit carries the inherited members, which LongGuildSeason copies
        // from the plain character.
        BnCharacter::Visit(a);
        a.Field("FirstHand", FirstHand);
        a.Field("SecondHand", SecondHand);
        a.Field("Armour", Armour);
        a.Field("Bonuses", Bonuses);
        a.Field("SkillLevels", SkillLevels);
        a.Field("SkillProgress", SkillProgress);
        a.Field("Tally", Tally);
    }
};

std::string Guid(int n) {
    // The text takes 36 characters and a terminator, so 40 is enough.
    char buf[40];
    // Builds a repeatable id from n, with no random source. The unsigned product wraps at 32 bits,
    // and as the multiplier is odd, different n give different first groups. For n = 7 the result
    // is 538453d7-0007-4007-a031-0000000002a7. The callers start from separate bases (10000 for
    // items, 50000 for game days, 90000 for mail), so their ids do not meet.
    std::snprintf(buf, sizeof buf, "%08x-%04x-4%03x-a%03x-%012x", n * 2654435761u, n & 0xFFFF, n % 4096, (n * 7) % 4096,
                  n * 97);
    return buf;
}

// Everything is derived from n, so a given n yields the same player in each run. The player must
// be fresh, because the ratings are appended: a second call on the same object would leave ten
// instead of five.
void FillPlayer(BnPlayer& p, int n, const std::string& teamId) {
    static const char* const first[] = {"Ari", "Bex", "Cato", "Dara", "Eli", "Fen", "Gus", "Hana"};
    static const char* const last[] = {"Stonebrook", "Vale", "Marsh", "Quill", "Thorne", "Wren"};
    static const char* const positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "P"};
    p.Texts[0] = Guid(n);
    p.Texts[1] = first[n % 8];
    p.Texts[2] = last[(n / 8) % 6];
    // The last name changes after every eight players, which gives 48 different full names before
    // they repeat.
    p.Texts[3] = teamId;
    p.Texts[4] = p.Texts[5] = positions[n % 9];
    // Each third slot, starting at 0, stays zero, which is 20 of the 59. The others vary with n
    // and i: for n = 2, slot 1 holds (62 + 17) % 100 = 79 and slot 4 holds 130 % 100 = 30.
    for (size_t i = 0; i < p.Ints.size(); ++i) p.Ints[i] = i % 3 ? static_cast<int32_t>((n * 31 + i * 17) % 100) : 0;
    for (size_t i = 0; i < p.Reals.size(); ++i) p.Reals[i] = n * 0.25 + static_cast<double>(i);
    for (size_t i = 0; i < p.Flags.size(); ++i) p.Flags[i] = (n + i) % 4 == 0;
    // Player 10 gets the value 1 and player 0 gets a zero that is present, while player 11 keeps
    // an empty value.
    if (n % 5 == 0) p.Injury = n % 9;
    p.Contract = std::make_shared<BnContract>();
    // For n = 7 the integers are 3, 7, 0, 2 and the first amount below is 7000.
    p.Contract->Ints = {1 + n % 5, n % 50, 0, 2};
    p.Contract->Money = {1000.0 * (n % 50), 0};
    p.Contract->TeamId = teamId;
    for (int r = 0; r < 5; ++r) p.Ratings.push_back((n * 13 + r) % 100);
    p.Form = {0.5, 0.25};
}

std::shared_ptr<BnSeason> BaseballShapedSeason() {
    auto s = std::make_shared<BnSeason>();
    s->Id = Guid(99999);
    // Runs on across the teams and is not reset, so the 690 players are numbered 0 to 689 and have
    // distinct ids.
    int n = 0;
    for (int t = 0; t < 30; ++t) {
        auto team = std::make_shared<BnTeam>();
        // Set before the players are made, since the first text is passed to FillPlayer as their
        // team id.
        team->Texts = {"T" + std::to_string(t), "City " + std::to_string(t), "Club", "blue", "", ""};
        for (int p = 0; p < 23; ++p, ++n) {
            auto player = std::make_shared<BnPlayer>();
            FillPlayer(*player, n, team->Texts[0]);
            team->Players.push_back(player);
        }
        team->Titles = {t};
        s->Teams.push_back(team);
    }
    for (int d = 0; d < 40; ++d) s->GameDays.push_back(Guid(50000 + d));
    return s;
}

std::shared_ptr<BnSeason> GuildShapedSeason() {
    static const char* const items[] = {"Dawnbreaker", "Iron Helm", "Oak Shield", "Swift Boots", "Ember Ring"};
    static const char* const powers[] = {"Heavy Swing", "Arcane Bolt", "Backstab", "Aimed Shot"};
    auto s = std::make_shared<BnSeason>();
    s->Id = "";
    // Counts through all 48 heroes, 0 to 47, and drives every variation between them.
    int n = 0;
    for (int t = 0; t < 6; ++t) {
        auto team = std::make_shared<BnTeam>();
        team->Texts = {"8DE47B" + std::to_string(t), "", "The Lantern Keepers", "", "", "coach"};
        for (int p = 0; p < 8; ++p, ++n) {
            auto hero = std::make_shared<BnHero>();
            FillPlayer(*hero, n, team->Texts[0]);
            hero->Character = std::make_shared<BnCharacter>();
            hero->Character->Texts = {"Warrior", "", "", "Aldwyn"};
            hero->Character->Stats = std::make_shared<BnStats>();
            // Even heroes get three items and odd ones four.
            for (int i = 0; i < 3 + n % 2; ++i) {
                auto item = std::make_shared<BnItem>();
                // Eight ids are set aside per hero, more than the four items one can have, so the
                // ranges do not overlap: hero 1 uses 10008 to 10011.
                item->Id = Guid(10000 + n * 8 + i);
                item->Name = items[(n + i) % 5];
                item->Ints = {i, 1, 0, 5, 10, 0, n % 7};
                hero->Character->Items.push_back(item);
            }
            // Two neighbours in the list, wrapping at its end: hero 3 gets Aimed Shot and Heavy
            // Swing.
            hero->Character->Powers = {powers[n % 4], powers[(n + 1) % 4]};
            hero->Character->Titles = {"Champion of the " + std::to_string(n % 3 + 1) + " cup"};
            hero->Character->Levels = {1, 2, 3};
            hero->Memories = {"Won a duel", "Lost a duel", "Found a ring"};
            team->Players.push_back(hero);
        }
        s->Teams.push_back(team);
    }
    return s;
}

// The guild season after thousands of seasons: each character has met most of a hundred monsters
// (its own order of first meeting), keeps counts per region and skill, and carries a few items.
std::shared_ptr<BnSeason> LongGuildSeason() {
    static const char* const regions[] = {"RGMEADW", "RGSOLDW", "RGQUOVJ", "RGLIBON"};
    static const char* const skills[] = {"SKCRAFT", "SKKNOWL", "SKTRADE", "SKGUILD"};
    auto s = GuildShapedSeason();
    int n = 0;
    for (auto& team : s->Teams)
        for (auto& player : team->Players) {
            // Valid only because GuildShapedSeason puts nothing but BnHero objects in Players;
            // with a plain BnPlayer this cast would be undefined behaviour.
            auto& hero = static_cast<BnHero&>(*player);
            auto veteran = std::make_shared<BnVeteran>();
            // Assigns only the BnCharacter part of the veteran. The pointers are copied, not what
            // they point to, so the stats and items are shared with the old character until that
            // one is replaced below.
            static_cast<BnCharacter&>(*veteran) = *hero.Character;
            // Captures n by reference, so the ids and names follow the current hero. Ids start at
            // 70000, apart from the items the character already carries.
            auto item = [&](int i) {
                auto it = std::make_shared<BnItem>();
                it->Id = Guid(70000 + n * 8 + i);
                it->Name = "W" + std::to_string(100 + (n + i) % 40);
                return it;
            };
            veteran->FirstHand = item(0);
            // SecondHand is left null, so the file also holds an empty reference.
            veteran->Armour = item(1);
            for (int k = 0; k < 4; ++k) {
                // The four steps reach each skill once, starting at a different one per hero, with
                // levels 5, 10, 5, 10.
                veteran->SkillLevels.set(skills[(n + k) % 4], 5 * (1 + k % 2));
                // Steps of three modulo four also reach each skill once, but in the opposite
                // direction, so the two maps are filled in different orders.
                veteran->SkillProgress.set(skills[(n + 3 * k) % 4], 0);
            }
            veteran->Tally = std::make_shared<BnTally>();
            for (int k = 0; k < 8; ++k) veteran->Tally->Ints[k] = 1000 * (n + 1) + k;
            for (int k = 0; k < 4; ++k) veteran->Tally->QuestsPerRegion.set(regions[(n + k) % 4], 13000 + n * 7 + k);
            for (int k = 0; k < 77; ++k) {
                // As 7 and 100 share no factor, the 77 steps give 77 different monsters and no key
                // is set twice. Hero 1 starts with 13, 20, 27.
                const int monster = (n * 13 + k * 7) % 100; // each character its own order
                // Exactly enough for M, six digits and the terminator. Monster numbers stay below
                // 100, so neither group grows past three digits: monster 27 gives M027011.
                char id[8];
                std::snprintf(id, sizeof id, "M%03d%03d", monster, monster % 16);
                veteran->Tally->KillsPerMonster.set(id, (k * 37 + n) % 6000);
            }
            // Drops the plain character. The veteran then holds the stats and items it shared with
            // it.
            hero.Character = veteran;
            ++n;
        }
    return s;
}

// A long game's mail: the last 200 messages, each with its sender, subject and a body of a few
// hundred bytes (results and rankings), most of the tags empty.
class BnMessage : public Record {
    VEXO_RECORD(BnMessage)
    std::string Id, Sender, Subject, Body, Tag, TagId, SenderTeamId;
    bool IsRead = false, IsNews = false;
    void Visit(Archive& a) override {
        a.Field("id", Id);
        a.Field("sender", Sender);
        a.Field("subject", Subject);
        a.Field("body", Body);
        a.Field("tag", Tag);
        a.Field("tagId", TagId);
        a.Field("senderTeamId", SenderTeamId);
        a.Field("IsRead", IsRead);
        a.Field("IsNews", IsNews);
    }
};

std::vector<std::shared_ptr<BnMessage>> LongGuildMail() {
    static const char* const senders[] = {"Dungeon Keeper", "Guild Council", "Adventurers' Board"};
    static const char* const guilds[] = {"Shadow Pilgrims", "Midnight Tricksters", "Iron Blades", "Velvet Ravens",
                                         "The Lantern Keepers", "Midnight Hammers"};
    std::vector<std::shared_ptr<BnMessage>> mail;
    for (int n = 0; n < 200; ++n) {
        auto m = std::make_shared<BnMessage>();
        m->Id = Guid(90000 + n);
        m->Sender = senders[n % 3];
        m->Subject = n % 2 ? "Season results" : "Dungeon ranking";
        // The guild named here is also the first in the ranking below, since both start at n % 6.
        m->Body = "The dust has settled in The Ember Deep. Hats off to " + std::string(guilds[n % 6]) +
                  ", the best guild of the week, who collect " + std::to_string(1000 + n) + " gold. Full results:\n\n";
        // Lists all six guilds, starting from the one praised above and wrapping round. For n = 4
        // the first line is The Lantern Keepers with 122 - 0 - 1 = 121 points and the last has
        // 116.
        for (int g = 0; g < 6; ++g)
            m->Body += std::to_string(g + 1) + ". " + guilds[(n + g) % 6] + " (" + std::to_string(122 - g - n % 3) +
                       " dungeon points)\n";
        m->Tag = "SEASON";
        // Messages 0, 7, 14 and so on are marked read, 29 of the 200.
        m->IsRead = n % 7 == 0;
        mail.push_back(m);
    }
    return mail;
}

template <class Make>
void WriteBench(benchmark::State& state, Make make) {
    // Built once, outside the loop, so only the writing is timed.
    auto value = make();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = Nrbf::Write(value);
        // Keeps the size of the last write. The totals below multiply it by the iterations, which
        // holds because each pass writes the same value.
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
    // Seconds per KB, printed in ns once divided (the counter's "n" suffix).
    state.counters["per_KB"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(bytes) / 1024,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_NrbfWriteBaseballSeason(benchmark::State& state) { WriteBench(state, BaseballShapedSeason); }
BENCHMARK(BM_NrbfWriteBaseballSeason)->Unit(benchmark::kMicrosecond);

void BM_NrbfWriteGuildSeason(benchmark::State& state) { WriteBench(state, GuildShapedSeason); }
BENCHMARK(BM_NrbfWriteGuildSeason)->Unit(benchmark::kMicrosecond);

void BM_NrbfWriteLongGuildSeason(benchmark::State& state) { WriteBench(state, LongGuildSeason); }
BENCHMARK(BM_NrbfWriteLongGuildSeason)->Unit(benchmark::kMicrosecond);

// A key of a few hundred bytes, as most of a day's saves are: what a stream costs besides its records.
std::shared_ptr<BnCharacter> SmallRecord() {
    // One character with zeroed stats, a single item and one power, so the fixed cost of a stream
    // weighs more than in the season benchmarks.
    auto c = std::make_shared<BnCharacter>();
    c->Texts = {"Warrior", "", "", "Aldwyn"};
    c->Stats = std::make_shared<BnStats>();
    auto item = std::make_shared<BnItem>();
    item->Id = Guid(7);
    item->Name = "Dawnbreaker";
    c->Items = {item};
    c->Powers = {"Heavy Swing"};
    return c;
}

void BM_NrbfWriteSmallRecord(benchmark::State& state) { WriteBench(state, SmallRecord); }
BENCHMARK(BM_NrbfWriteSmallRecord)->Unit(benchmark::kMicrosecond);

template <class Make>
void ReadBench(benchmark::State& state, Make make) {
    // The input is written once before the timing, and the value it came from is released at the
    // end of this statement.
    const auto bytes = Nrbf::Write(make());
    using Root = decltype(make());
    for (auto _ : state) {
        // Root is the type make returns, found without calling it: a pointer to a season, or a
        // vector of messages for the mail. The result is destroyed at the end of each pass, so the
        // timing includes freeing the records as well as building them.
        auto back = Nrbf::Read<Root>(bytes);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["per_KB"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(bytes.size()) / 1024,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_NrbfReadBaseballSeason(benchmark::State& state) { ReadBench(state, BaseballShapedSeason); }
BENCHMARK(BM_NrbfReadBaseballSeason)->Unit(benchmark::kMicrosecond);

void BM_NrbfReadGuildSeason(benchmark::State& state) { ReadBench(state, GuildShapedSeason); }
BENCHMARK(BM_NrbfReadGuildSeason)->Unit(benchmark::kMicrosecond);

void BM_NrbfReadLongGuildSeason(benchmark::State& state) { ReadBench(state, LongGuildSeason); }
BENCHMARK(BM_NrbfReadLongGuildSeason)->Unit(benchmark::kMicrosecond);

void BM_NrbfReadLongGuildMail(benchmark::State& state) { ReadBench(state, LongGuildMail); }
BENCHMARK(BM_NrbfReadLongGuildMail)->Unit(benchmark::kMicrosecond);

void BM_NrbfWrite(benchmark::State& state) {
    WriteBench(state, [] { return VexoTest::MakeSeason(); });
}
BENCHMARK(BM_NrbfWrite)->Unit(benchmark::kMillisecond);

void BM_NrbfRead(benchmark::State& state) {
    auto bytes = Nrbf::Write(VexoTest::MakeSeason());
    for (auto _ : state) {
        // Freed inside the loop as well, so releasing the whole season is part of the measured
        // time.
        auto season = Nrbf::Read<std::shared_ptr<VexoTest::FxSeason>>(bytes);
        benchmark::DoNotOptimize(season.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfRead)->Unit(benchmark::kMillisecond);

// The generic parse alone, without building records.
void BM_NrbfParse(benchmark::State& state) {
    auto bytes = Nrbf::Write(VexoTest::MakeSeason());
    for (auto _ : state) {
        // Takes no root type, unlike Read. Set beside BM_NrbfRead, which starts from the same
        // fixture, it shows how much of a read goes into the records.
        auto doc = Nrbf::Document::Parse(bytes);
        benchmark::DoNotOptimize(doc.Objects().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfParse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Installation and registration come before Run, because the benchmarks write and read these
    // records as soon as they start.
    Platform::InstallSerialization();
    VexoTest::RegisterFixtureRecords();
    // Derived classes are registered beside their bases, since a file can hold a BnHero or a
    // BnVeteran where the member is declared with the base type. A new record class used by a
    // benchmark belongs in this list too.
    auto& types = TypeRegistry::Instance();
    types.Register<BnContract>();
    types.Register<BnPlayer>();
    types.Register<BnTeam>();
    types.Register<BnSeason>();
    types.Register<BnItem>();
    types.Register<BnStats>();
    types.Register<BnCharacter>();
    types.Register<BnHero>();
    types.Register<BnTally>();
    types.Register<BnVeteran>();
    types.Register<BnMessage>();
    return VexoBench::Run(argc, argv);
}
