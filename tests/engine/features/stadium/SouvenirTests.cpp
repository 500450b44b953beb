// Souvenirs (the list of 200) and the monuments' generated descriptions.
#include <gtest/gtest.h>

#include "StadiumTestSupport.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/stadium/SouvenirEngine.h"

using namespace VexoEngine20;
using StadiumTesting::StadiumFixture;

namespace {

TEST_F(StadiumFixture, TheTwoHundredAndFirstSouvenirPushesOutTheOldest) {
    auto& souvenirs = SouvenirEngine::GetInstance();
    PlayerProfile profile;
    profile.SeasonsCount = 7;
    const auto first = souvenirs.AddSouvenir(profile, Souvenir::SouvenirType::MVP, "p1", "Ada Brook");
    EXPECT_EQ(first->Year, 7) << "the given profile's count";
    // The fillers go straight into the list, past AddSouvenir and its limit. With the first
    // souvenir they make 199, which puts the next two additions exactly at the limit and one over
    // it.
    for (int i = 0; i < 198; ++i) souvenirs.GetListSouvenirs().push_back(std::make_shared<Souvenir>());
    souvenirs.AddSouvenir(Souvenir::SouvenirType::CUP, "team", ""); // the 200th
    // At exactly 200 nothing is dropped yet, so the first souvenir is still at the front.
    EXPECT_EQ(souvenirs.GetListSouvenirs().front()->Id, first->Id);
    souvenirs.AddSouvenir(Souvenir::SouvenirType::CUP, "team", ""); // the 201st
    // Restarting before the checks makes them cover the list that outlasts a restart, not just the
    // one in memory.
    souvenirs.RestartGame();
    const auto& list = souvenirs.GetListSouvenirs();
    ASSERT_EQ(list.size(), SouvenirEngine::MAX_SOUVENIRS);
    EXPECT_NE(list.front()->Id, first->Id);
    EXPECT_EQ(list.back()->Year, 1) << "no current profile reads as the first season";
}

// Gives each list a single entry, so a draw among them has one possible result and the whole text
// can be compared. The capitalised words AS, POSITIONYEAR and DEFENDER are placeholders that the
// generator replaces with the entity's title counts.
SouvenirTextMetadata Texts(std::string description) {
    SouvenirTextMetadata t;
    t.Descriptions = {std::move(description)};
    t.ListAllStarSections = {"All-Star AS times."};
    t.ListMvpSections = {"Also an MVP."};
    t.ListPlayerAndDefenderYearSections = {"Best at it POSITIONYEAR times, best defender DEFENDER times."};
    return t;
}

TEST_F(StadiumFixture, ADescriptionKeepsWhatItsSouvenirAndEntityTell) {
    using Type = Souvenir::SouvenirType;
    SouvenirTextMetadata::Entity team;
    SouvenirTextMetadata::Entity batter;
    // The batter carries a nickname, a position and title counts, each different from the others.
    // A count put in the wrong sentence would therefore show in the expected text.
    batter.IsPlayer = true;
    batter.Nickname = "The Hammer";
    batter.HasBaseballFacts = true;
    batter.Facts.PositionLabel = "shortstop";
    batter.Facts.AllStarTitles = 3;
    batter.Facts.IsBatter = true;
    batter.Facts.PositionYearTitles = 2;
    batter.Facts.DefenderYearTitles = 1;
    struct Case {
        const char* name;
        Type type;
        const char* text;
        const SouvenirTextMetadata::Entity* entity;
        const char* expected;
    };
    // The souvenir type decides what happens at the paragraph tag: a rookie's text ends there, an
    // MVP's runs on without it. In the last row both alternatives in the braces read the same, so
    // the draw can't change the result. The nickname follows the name, and the All-Star and
    // best-in-position sentences are appended with 3, 2 and 1 filled in.
    const std::vector<Case> cases = {
        {"a rookie keeps the first part", Type::ROY, "NAME shines.<p>Second part.", &team, "Ada shines.."},
        {"an MVP keeps both parts", Type::MVP, "NAME shines.<p> Second part.", &team, "Ada shines. Second part."},
        {"the coach", Type::COTY, "NAME, our POSITION, in the SECTION.", &team, "Ada, our coach, in the LeftField."},
        {"a team stops at POSITION", Type::CUP, "The SECTION honours NAME as POSITION of the year.", &team,
         "The LeftField honours Ada as ."},
        {"a player with his facts", Type::HOF, "NAME the {great|great} POSITION.", &batter,
         "Ada aka The Hammer the great shortstop. All-Star 3 times. Best at it 2 times, best defender 1 times."},
    };
    for (const auto& k : cases) {
        StadiumSouvenir monument;
        monument.SouvenirType = k.type;
        const auto texts = Texts(k.text);
        EXPECT_EQ(texts.GenerateDescription(nullptr, monument, "Ada", StadiumSouvenir::SouvenirSection::LeftField, *k.entity),
                  k.expected)
            << k.name;
    }
}

} // namespace
