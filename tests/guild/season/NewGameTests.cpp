/*
 * Exercises the creation of a new game and its way through the save folder: what is built, what a
 * restart loads again, which names are taken and what a failed start leaves behind. Fixture tests
 * install a configuration, wake the engine, call CreateCharacter and then look at the season and
 * the profile, which are stored under separate keys. Restart puts a fresh engine over the same
 * save folder, so what it returns has come from disk. The name rules are static functions and are
 * checked without an engine.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "SeasonTestSupport.h"
#include "common/FailingKeySaver.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/characters/GuildCharacter.h"
#include "platform/system/Log.h"

using namespace Guild;
using namespace GuildSeasonTest;

namespace {

// Merges worn and carried gear into one set, so order and repeats don't count and a comparison
// says nothing about where an item sits.
std::set<std::string> GearIds(const GuildCharacter& a) {
    std::set<std::string> ids;
    // The slots are taken by address, so no item pointer is copied and an empty slot is skipped by
    // the test on the pointer behind it.
    for (const auto* item : {&a.FirstHandItem, &a.SecondHandItem, &a.ArmorItem})
        if (*item) ids.insert((*item)->MetadataId());
    for (const auto& item : a.ListOwnedItems) ids.insert(item->MetadataId());
    return ids;
}

// The avatar as a new game makes it: the class's statistics, its first power and its gear.
void ExpectStartingAvatar(const GuildCharacter& a, const CharacterClassMetadata& c, bool exactGear) {
    EXPECT_EQ(a.ClassMetadataId, c.Id);
    EXPECT_EQ(a.Level, 1);
    EXPECT_EQ(a.DamageRollDie, GuildCharacter::STARTING_DAMAGE_DIE);
    EXPECT_EQ(a.Health, c.HealthDice);
    EXPECT_EQ(a.MaxHealth, c.HealthDice);
    EXPECT_EQ(a.Attack, c.BaseAttack);
    EXPECT_EQ(a.Defense, c.BaseDefense);
    // Guards the front() below. In a helper this ASSERT returns from the helper alone, so the
    // calling test carries on with its next check.
    ASSERT_FALSE(a.ListPowers.empty());
    EXPECT_EQ(a.ListPowers.front(), c.MainPowersTree->GetStartingPowerId());
    EXPECT_EQ(a.PowerPoints, 0) << "the first power is free";
    const std::set<std::string> starting(c.ListStartingItemIds.begin(), c.ListStartingItemIds.end());
    // The callers pass true for the player's own guild and false for rivals, whose gear is not
    // compared.
    if (exactGear) {
        EXPECT_EQ(GearIds(a), starting);
        // The set above would also match if all the gear lay in ListOwnedItems, so wearing weapon
        // and armor is checked on its own.
        EXPECT_TRUE(a.FirstHandItem && a.ArmorItem) << "starting gear is worn";
    }
}

// The parameter is the number of guilds asked for in the configuration. EngineTest already derives
// from testing::Test, so only the parameter interface is added.
class NewGameShape : public EngineTest, public ::testing::WithParamInterface<int> {};

// Walks the whole object tree of a new game. The expected names, portrait 5 and gender 1 are the
// arguments that NewGame in the fixture passes to CreateCharacter.
TEST_P(NewGameShape, GuildsMembersClassesGearAndGold) {
    auto data = ShippedDataCopy();
    // Set on the private copy before it goes into the configuration, which is const once WithData
    // has built it.
    data->SeasonGuildsCount = GetParam();
    auto& engine = NewGame(WithData(data));
    auto season = engine.GetSeason();
    auto profile = engine.GetPlayerProfile();
    ASSERT_TRUE(season && profile);
    const auto& gm = engine.GameMasterData();

    // The player's guild is part of the count, so there is at least one guild. ASSERT, because
    // front() below needs it.
    ASSERT_EQ(static_cast<int>(season->ListTeams.size()), std::max(1, GetParam()));
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->CurrentWeekDay, 0);
    EXPECT_EQ(season->SeasonReward, GuildSeason::SEASON_REWARD_GOLD);

    const auto& guild = *season->ListTeams.front();
    EXPECT_EQ(guild.Name, "Lantern Keepers");
    // The profile refers to the guild and to the player's human by id, so both ids must match the
    // objects in the season.
    EXPECT_EQ(profile->CoachTeamId, guild.Id);
    ASSERT_EQ(guild.ListPlayers.size(), 2u);

    const auto& player = *guild.ListPlayers[0];
    EXPECT_EQ(profile->CoachHumanId, player.Id);
    EXPECT_EQ(player.Name, "Robin");
    EXPECT_TRUE(player.FirstName.empty());
    EXPECT_EQ(player.Gender, 1);
    EXPECT_TRUE(player.IsAlwaysOnline);
    EXPECT_FALSE(player.IsIlvane);
    ASSERT_TRUE(player.Character);
    EXPECT_EQ(player.Character->Name, "Aldwyn");
    EXPECT_EQ(player.Character->Gender, 1);
    EXPECT_EQ(player.Character->PortraitSpriteIndex, 5);
    EXPECT_EQ(player.Character->LineupOrder, 1);
    // The player's avatar gets the first class with the Warrior template, and the companion below
    // the first one with the Wizard template.
    ExpectStartingAvatar(*player.Character, *gm.GetFirstClassOfTemplate(ProgressionAttackTemplate::Warrior), true);

    const auto& companion = *guild.ListPlayers[1];
    EXPECT_EQ(companion.Name, "Ilvane");
    EXPECT_TRUE(companion.IsIlvane);
    EXPECT_TRUE(companion.IsAlwaysOnline);
    EXPECT_EQ(companion.Gender, 0);
    ASSERT_TRUE(companion.Character);
    EXPECT_EQ(companion.Character->Name, "Ilvane");
    EXPECT_EQ(companion.Character->Gender, 0);
    EXPECT_EQ(companion.Character->PortraitSpriteIndex, 1);
    EXPECT_EQ(companion.Character->LineupOrder, 2);
    ExpectStartingAvatar(*companion.Character, *gm.GetFirstClassOfTemplate(ProgressionAttackTemplate::Wizard), true);

    // Gold, level and id length hold for the player's guild too; the checks after the continue are
    // for rivals.
    for (const auto& team : season->ListTeams) {
        EXPECT_EQ(team->Gold, GuildTeam::STARTING_GOLD);
        EXPECT_EQ(team->Level, 1);
        EXPECT_EQ(team->Id.size(), 7u);
        // Compared by address, so a rival that happened to share a name or id would still be
        // checked.
        if (team.get() == &guild) continue;
        EXPECT_FALSE(team->Name.empty());
        ASSERT_EQ(team->ListPlayers.size(), 2u);
        for (size_t i = 0; i < team->ListPlayers.size(); ++i) {
            const auto& human = *team->ListPlayers[i];
            EXPECT_FALSE(human.IsAlwaysOnline);
            EXPECT_FALSE(human.Name.empty());
            EXPECT_FALSE(human.FirstName.empty());
            EXPECT_FALSE(human.Bio.empty());
            EXPECT_TRUE(VexoEngine20::MornelEngine::GetInstance().GetJobById(human.JobId)) << "every gamer has a job";
            ASSERT_TRUE(human.Character);
            const auto& avatar = *human.Character;
            EXPECT_TRUE(avatar.FirstName.empty());
            EXPECT_FALSE(avatar.Name.empty());
            // Lineup orders start at 1: the member at index 0 has order 1, the one at index 1 has
            // order 2.
            EXPECT_EQ(avatar.LineupOrder, static_cast<int>(i) + 1);
            EXPECT_GE(avatar.Gold, 0);
            auto c = gm.GetClassById(avatar.ClassMetadataId);
            ASSERT_TRUE(c);
            ExpectStartingAvatar(avatar, *c, false);
            // The list is picked by the human's gender, while the index looked up below is stored
            // on the avatar.
            const auto& portraits = human.IsFemale() ? c->ListAiFemalePortraits : c->ListAiMalePortraits;
            // The index is used as a subscript on the next line, where a negative value would turn
            // into a huge unsigned one.
            ASSERT_GE(avatar.PortraitSpriteIndex, 0);
            // The avatar stores an index into ListPortraitSprites, whereas the class lists hold
            // the entries themselves, so the index is resolved before the search.
            EXPECT_NE(std::find(portraits.begin(), portraits.end(), gm.ListPortraitSprites[avatar.PortraitSpriteIndex]),
                      portraits.end())
                << "the portrait follows the gamer's gender, not the avatar's";
        }
    }
}

// With 1 the player's guild stands alone and the rival checks run for nobody; with 6 there are
// five rivals.
INSTANTIATE_TEST_SUITE_P(GuildCounts, NewGameShape, ::testing::Values(1, 6));

// The shared pointers taken here keep the played season and profile alive across the restart, so
// they can be compared with the loaded ones.
TEST_F(EngineTest, ANewGameIsSavedAndReloadsWhole) {
    auto& engine = NewGame();
    auto season = engine.GetSeason();
    auto profile = engine.GetPlayerProfile();
    // Some play, so that the round trip carries more than the defaults.
    auto guild = season->ListTeams.front();
    guild->AcquireNewItem("WSWD001");
    guild->OnCampaignLevelFinished("MAIN", "Q0001");
    guild->AddXp(engine.GameMasterData(), 90, true, nullptr);
    for (int day = 0; day < 3; ++day) season->OnDayFinished(*profile, nullptr);
    // Season and profile are saved by separate calls; leaving one out would let the restart find
    // an older state of it.
    engine.SaveSeason();
    engine.SavePlayer();

    auto& restarted = Restart();
    auto loaded = restarted.GetSeason();
    auto loadedProfile = restarted.GetPlayerProfile();
    ASSERT_TRUE(loaded && loadedProfile);
    // Must be another object, or the deep comparison below would compare the season with itself
    // and pass.
    EXPECT_NE(loaded.get(), season.get());
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*season, *loaded, &where)) << where;
    EXPECT_TRUE(Platform::DeepEquals(*profile, *loadedProfile, &where)) << where;
    EXPECT_EQ(restarted.GetSeason(), loaded) << "loaded once, then kept";
}

// Start wakes the engine but creates no game, and the save root is new for this test, so both
// getters give null until CreateCharacter runs.
TEST_F(EngineTest, NoSaveMeansNoSeasonUntilOneIsStored) {
    auto& engine = Start();
    EXPECT_FALSE(engine.GetSeason());
    EXPECT_FALSE(engine.GetPlayerProfile());
    engine.CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 2, 0);
    EXPECT_TRUE(engine.GetSeason());
}

// Markup, placeholders, capitals, quotes and non-ASCII letters must come back byte for byte from
// the save, with nothing escaped or replaced on the way.
TEST_F(EngineTest, NamesAreStoredExactlyAsGiven) {
    struct Names {
        std::string character, human, guild;
    };
    const Names cases[] = {
        {"<b>", "[syn:x]", "HEATHER"},
        {"GUILD COACH", "<br/>Zoë", "{0} {1} | PLAYER"},
        {"Ævar Þórsson", "日本", "\"quoted\" & 'apostrophe'"},
    };
    for (const auto& c : cases) {
        auto& engine = Start();
        engine.CreateCharacter(c.character, c.human, c.guild, 2, 1);
        // The test never calls SaveSeason, so the reload succeeds only if CreateCharacter has
        // stored the game itself.
        auto loaded = Restart().GetSeason();
        ASSERT_TRUE(loaded);
        const auto& guild = *loaded->ListTeams.front();
        EXPECT_EQ(guild.Name, c.guild);
        EXPECT_EQ(guild.ListPlayers[0]->Name, c.human);
        EXPECT_EQ(guild.ListPlayers[0]->Character->Name, c.character);
        // The next pass calls Start, which does not reset the engines, so the loaded game is
        // dropped here. The save folder stays, and the next CreateCharacter has to replace what it
        // holds.
        ResetEngines();
    }
}

// Length is counted in code points after trimming, not in bytes: one accented letter is two bytes
// yet too short, while two of them pass. The no-break and ideographic spaces around x are trimmed
// as well, which leaves one.
TEST(NameRules, AtLeastTwoCodePointsOnceTrimmed) {
    struct Case {
        const char* typed;
        bool valid;
        const char* cleaned;
    };
    const Case cases[] = {
        {"", false, ""},        {"a", false, "a"},   {"  a  ", false, "a"}, {"ab", true, "ab"},
        {" ab\t", true, "ab"},  {"é", false, "é"},   {"éé", true, "éé"},    {"日本", true, "日本"},
        {"\u00a0x\u3000", false, "x"}, {"<b>", true, "<b>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuildEngine::IsValidName(c.typed), c.valid) << "\"" << c.typed << "\"";
        // CleanName gives the trimmed text for a refused name too: "  a  " becomes "a".
        EXPECT_EQ(GuildEngine::CleanName(c.typed), c.cleaned) << "\"" << c.typed << "\"";
    }
}

TEST(NameRules, TwoToTwentyFourCodePointsOnceTrimmedAndTheErrorSaysSo) {
    std::string accents;
    for (int i = 0; i < 24; ++i) accents += "\xC3\xA9"; // 48 bytes, 24 code points
    struct Case {
        std::string typed;
        std::string error; // empty: taken
    };
    // The limit applies after trimming, so 24 letters between blanks pass. With 25 the message
    // quotes the first 24, adds dots and gives the full count; a short name is quoted whole.
    const Case cases[] = {
        {accents, ""},
        {" " + accents + "\t", ""},
        {"ab", ""},
        {"a", "--guild needs 2 to 24 characters once trimmed; \"a\" has 1"},
        {accents + "e", "--guild needs 2 to 24 characters once trimmed; \"" + accents + "...\" has 25"},
    };
    for (const auto& c : cases) EXPECT_EQ(GuildEngine::NameError(c.typed, "--guild"), c.error) << c.typed;
    std::string clamped = accents + "\xC3\xA9";
    // Works in place and returns whether it cut something: 25 code points (50 bytes) become 24 (48
    // bytes), and a second call finds nothing to do.
    EXPECT_TRUE(GuildEngine::ClampName(clamped));
    EXPECT_EQ(clamped, accents) << "cut between code points";
    EXPECT_FALSE(GuildEngine::ClampName(clamped));
}

TEST_F(EngineTest, AnOverLongNameIsRefusedAndOneInASaveIsCutAndReported) {
    auto& engine = Start();
    const std::string huge(10u << 20, 'g');
    // Caught by hand instead of with EXPECT_THROW because the message is examined too.
    try {
        engine.CreateCharacter("Aldwyn", "Robin", huge, 2, 1);
        ADD_FAILURE() << "a 10 MB guild name was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("the guild's name needs 2 to 24 characters"), std::string::npos) << e.what();
        // The message must stay short, so it can't quote the 10 MB name in full.
        EXPECT_LT(std::string(e.what()).size(), 200u);
    }
    EXPECT_FALSE(engine.GetSeason());
    EXPECT_FALSE(std::filesystem::exists(saveRoot.KeyFile(GuildEngine::PREFS_SEASON)));

    // A save from a version that took any name: loaded with the names cut, and said so.
    engine.CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 2, 1);
    auto season = engine.GetSeason();
    auto& guild = *season->ListTeams.front();
    // Written straight into the objects, because CreateCharacter would refuse these names.
    guild.Name = huge;
    guild.ListPlayers[0]->Name = std::string(40, 'h');
    guild.ListPlayers[0]->Character->Name = std::string(GuildEngine::MAX_NAME_LENGTH + 1, 'c');
    engine.SaveSeason();
    // The long names have to be on disk before the restart reads them.
    engine.WaitForSaves();
    // Opened after the setup, so the count below covers the load.
    Platform::ScopedLogCapture log;
    auto loaded = Restart().GetSeason();
    ASSERT_TRUE(loaded);
    const auto& back = *loaded->ListTeams.front();
    const std::string::size_type max = GuildEngine::MAX_NAME_LENGTH;
    EXPECT_EQ(back.Name, std::string(max, 'g'));
    EXPECT_EQ(back.ListPlayers[0]->Name, std::string(max, 'h'));
    EXPECT_EQ(back.ListPlayers[0]->Character->Name, std::string(max, 'c'));
    // Three names were cut, but the load reports them in a single warning.
    EXPECT_EQ(log.Count(Platform::LogChannel::Host, Platform::LogLevel::Warning), 1u);
}

// The companion needs a Wizard class. Without one the call throws, and neither a season in memory
// nor a profile file may remain.
TEST_F(EngineTest, ANewGameWithoutAWizardClassFailsBeforeChangingAnything) {
    auto data = ShippedDataCopy();
    std::erase_if(data->ListClassMetadatas,
                  [](const auto& c) { return c->AttackTemplate == ProgressionAttackTemplate::Wizard; });
    auto& engine = Start(WithData(data));
    EXPECT_THROW(engine.CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 2, 1), std::runtime_error);
    EXPECT_FALSE(engine.GetSeason());
    EXPECT_FALSE(std::filesystem::exists(saveRoot.KeyFile(GuildEngine::PREFS_PLAYER)));
}


TEST_F(EngineTest, AFailedNewGameSaveNeverLeavesASeasonWithAnotherProfile) {
    NewGame(); // an earlier game on disk
    auto& container = VexoEngine20::DataContainer::Instance();
    // Kept so that it can be put back: the container is a shared instance, and the checks at the
    // end need working storage.
    auto realSaver = container.DataSaver;
    container.DataSaver = std::make_shared<VexoTest::FailingKeySaver>(realSaver, GuildEngine::PREFS_SEASON);

    auto& engine = GuildEngine::Instance();
    EXPECT_THROW(engine.CreateCharacter("Brenna", "Sam", "Second Guild", 3, 0), std::runtime_error);
    // Losing the earlier season is the accepted outcome; pairing it with the second game's profile
    // is not.
    EXPECT_FALSE(std::filesystem::exists(saveRoot.KeyFile(GuildEngine::PREFS_SEASON)))
        << "the earlier season would now sit with the new profile";
    // Put back before GetSeason, so that an empty result can't be blamed on the failing saver.
    container.DataSaver = realSaver;
    EXPECT_FALSE(engine.GetSeason()) << "the half-saved game is not kept in memory either";
    EXPECT_FALSE(Restart().GetSeason()) << "the next start offers a new game";
}

// A restart does not load the game by itself; GetSeason does so on demand. A save before that has
// nothing to write and must leave both stored files alone.
TEST_F(EngineTest, SavingWithNothingLoadedKeepsTheStoredGame) {
    NewGame();
    auto& engine = Restart();
    engine.SaveSeason();
    engine.SavePlayer();
    EXPECT_TRUE(std::filesystem::exists(saveRoot.KeyFile(GuildEngine::PREFS_SEASON)));
    EXPECT_TRUE(std::filesystem::exists(saveRoot.KeyFile(GuildEngine::PREFS_PLAYER)));
    EXPECT_TRUE(engine.GetSeason());
}

// A lookup that finds nothing must give the same answer when repeated, and one that finds a skill
// must return the same object again.
TEST_F(EngineTest, SkillLookupsAreCachedMissingOnesToo) {
    auto data = ShippedDataCopy();
    std::erase_if(data->ListSkills, [](const auto& s) { return s->Type == SkillType::GuildMaster; });
    auto& engine = Start(WithData(data));
    EXPECT_FALSE(engine.GetSkillByType(SkillType::GuildMaster));
    EXPECT_FALSE(engine.GetSkillByType(SkillType::GuildMaster));
    auto trade = engine.GetSkillByType(SkillType::Trade);
    ASSERT_TRUE(trade);
    EXPECT_EQ(engine.GetSkillByType(SkillType::Trade), trade);
}

} // namespace

namespace {

// Every guild of a game has a name of its own, however few names the list holds.
TEST_F(EngineTest, EveryGuildOfAGameHasANameOfItsOwn) {
    // Cloned because the shipped texts are shared by the tests of this binary; a change to them
    // would leak into other tests.
    auto text = Platform::DeepClone(*ShippedAssets::Get().text);
    auto one = std::make_shared<VexoEngine20::ProceduralTextSample>();
    // The list's one name is also the player's guild name, so any draw for a rival collides with a
    // name in use.
    one->ListWords = {"Obsidian Blades"};
    text->ListGuilds = one;
    // Does by hand what Start does, since Start would bind the shipped texts instead of the
    // changed ones.
    configuration.emplace(ShippedAssets::Get().configuration);
    auto& engine = Guild::GuildEngine::Instance();
    engine.BindAssets({text, ShippedAssets::Get().mornel, nullptr});
    engine.Awake();
    engine.CreateCharacter("Aldwyn", "Robin", "Obsidian Blades", 5, 1);
    std::vector<std::string> names;
    for (const auto& team : engine.GetSeason()->ListTeams) names.push_back(team->Name);
    // The player's guild keeps the plain name, and the five rivals get numerals in list order,
    // starting at II.
    EXPECT_EQ(names, (std::vector<std::string>{"Obsidian Blades", "Obsidian Blades II", "Obsidian Blades III",
                                               "Obsidian Blades IV", "Obsidian Blades V", "Obsidian Blades VI"}));
}

} // namespace
