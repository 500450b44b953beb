/*
 * Plays the hiring list from the tap on a candidate to the answer in the confirm popup, then looks
 * at gold, members, offer and toasts. The offer is the engine's own list for the guild, which a
 * hire shortens and the screen shows as cells. Besides a hire, the tests cover the ways it can
 * stop: too little gold, a full guild and a No in the popup. Those must leave gold and members as
 * they were.
 */
#include "LineupTestSupport.h"

#include "app/popups/ConfirmPopup.h"
#include "app/screens/lineup/CandidateCell.h"
#include "app/screens/lineup/CandidatesListScreen.h"
#include "app/screens/lineup/LineupScreen.h"
#include "guild/characters/GuildCharacter.h"
#include "platform/ui/Selectable.h"

using GuildApp::CandidatesListScreen;

namespace {

constexpr const char SCREEN[] = "Lineup/CandidatesList";
constexpr const char ROOT[] = "Game/Screens/CandidatesListScreen";
const std::string LIST = std::string(ROOT) + "/List/Content";
const std::string PANEL = std::string(ROOT) + "/ConfirmPopup/Panel";

class CandidatesListScreenTest : public LineupTest::LineupFixture {
protected:
    // Gives the engine's list by reference, so a later call shows the effect of a hire. Whoever
    // needs a candidate after that must copy the shared pointer or the id first.
    std::vector<std::shared_ptr<Guild::GuildHuman>>& Offer() {
        return Guild::GuildEngine::Instance().GetListCandidates(*PlayerGuild());
    }
    // Skips children marked as destroyed, which can still be among the content's children.
    size_t CellCount() {
        size_t n = 0;
        auto& content = H().Get(LIST);
        for (size_t i = 0; i < content.ChildCount(); ++i) n += content.Child(i)->IsDestroyed() ? 0 : 1;
        return n;
    }
    bool PopupShown() { return H().Get(PANEL).ActiveSelf(); }
    // Opens the list above the roster, as the game does.
    CandidatesListScreen& OpenFromRoster() {
        // The roster goes first so that it lies under the list and is on top again once a hire has
        // closed the list.
        Open<GuildApp::LineupScreen>("Lineup/Lineup");
        return Open<CandidatesListScreen>(SCREEN);
    }
};

TEST_F(CandidatesListScreenTest, AConfirmedHireSpendsTheGoldAddsTheMemberAndClosesTheList) {
    // A copy of the shared pointer, which keeps the candidate usable after he has left the offer.
    auto candidate = Offer().front();
    const int price = candidate->GetPlayerPrice();
    // Seven coins above the price: exactly 7 must be left, which shows that the price is taken
    // once and in full.
    PlayerGuild()->Gold = price + 7;
    const size_t members = PlayerGuild()->ListPlayers.size();
    OpenFromRoster();
    ASSERT_EQ(CellCount(), 2u);
    // The path names no index although two cells are shown; it is expected to find the first, the
    // front of the offer.
    EXPECT_EQ(H().LabelText(LIST + "/CandidateCell/Price/Value"), std::to_string(price));
    EXPECT_EQ(H().LabelText(std::string(ROOT) + "/Header/Gold/Value"), std::to_string(price + 7));

    ASSERT_TRUE(H().Tap(LIST + "/CandidateCell"));
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(H().LabelText(PANEL + "/Title"), candidate->GetCompleteName());
    EXPECT_EQ(H().LabelText(PANEL + "/Message"),
              "Hire " + candidate->GetFirstName() + " for " + std::to_string(price) + " gold?");
    EXPECT_EQ(PlayerGuild()->Gold, price + 7) << "nothing is paid before the answer";

    H().Advance(0.5);
    ASSERT_TRUE(H().Tap(PANEL + "/Buttons/Confirm"));
    // The hire goes on after the popup's answer, so a frame runs before its results are read.
    H().Frame();
    EXPECT_EQ(PlayerGuild()->Gold, 7);
    ASSERT_EQ(PlayerGuild()->ListPlayers.size(), members + 1);
    EXPECT_EQ(PlayerGuild()->ListPlayers.back(), candidate);
    EXPECT_EQ(Offer().size(), 1u);
    EXPECT_NE(Offer().front(), candidate);
    EXPECT_EQ(ToastCount(), 1u);
    EXPECT_EQ(ShownToast(), candidate->GetFirstName() + " joined the guild!");
    // The list has closed; the roster below shows the new member.
    auto* roster = dynamic_cast<GuildApp::LineupScreen*>(Top());
    ASSERT_TRUE(roster);
    EXPECT_EQ(H().Get("Game/Screens/LineupScreen/List/Content").ChildCount(), members + 1);

    // The id is what can be looked up in the guild that is loaded after the restart.
    const std::string id = candidate->Id;
    Restart();
    EXPECT_EQ(PlayerGuild()->Gold, 7);
    EXPECT_TRUE(PlayerGuild()->GetHumanById(id));
}

TEST_F(CandidatesListScreenTest, AfterAHireTheListShowsTheRestOfTheSameOffer) {
    PlayerGuild()->Gold = 100000;
    // Taken while the offer still holds two, to tell the one left over from a newly drawn
    // candidate.
    const std::string kept = Offer().back()->Id;
    auto& screen = OpenFromRoster();
    // Starts the click handler directly on the screen instead of by a tap. It waits for the
    // popup's answer, so the Confirm tap has to follow.
    screen.Run(screen.OnCandidateClick(Offer().front()));
    H().Frame();
    ASSERT_TRUE(H().Tap(PANEL + "/Buttons/Confirm"));
    H().Frame();
    // The hire closed the list, so it is opened anew; one cell means that the opening did not fill
    // the offer up again.
    Open<CandidatesListScreen>(SCREEN);
    ASSERT_EQ(CellCount(), 1u);
    auto* cell = H().Get(LIST + "/CandidateCell").GetComponent<GuildApp::CandidateCell>();
    EXPECT_EQ(cell->HumanName->GetText(), Offer().front()->GetCompleteName());
    EXPECT_EQ(Offer().front()->Id, kept);
}

TEST_F(CandidatesListScreenTest, ShortGoldIsRefusedWithoutAskingAndNothingIsCharged) {
    auto candidate = Offer().front();
    // One coin short, the closest case that must be refused: a price of 50 leaves him with 49.
    PlayerGuild()->Gold = candidate->GetPlayerPrice() - 1;
    const size_t members = PlayerGuild()->ListPlayers.size();
    OpenFromRoster();
    ASSERT_TRUE(H().Tap(LIST + "/CandidateCell"));
    ExpectOneToast(CandidatesListScreen::HIRE_ERROR_KEY);
    EXPECT_EQ(ShownToast(), "Not enough gold to hire this gamer.");
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(PlayerGuild()->Gold, candidate->GetPlayerPrice() - 1);
    EXPECT_EQ(PlayerGuild()->ListPlayers.size(), members);
    EXPECT_EQ(Offer().size(), 2u);
    EXPECT_TRUE(dynamic_cast<CandidatesListScreen*>(Top()));
}

TEST_F(CandidatesListScreenTest, AFullGuildIsToldOnOpeningAndOnEveryTapButStillSeesTheOffer) {
    GrowGuild(4, 4);
    ASSERT_FALSE(PlayerGuild()->CanHireNewCandidates());
    // Searches again for the grown guild. The number of candidates is not fixed here, so the cells
    // are compared with the offer's size.
    Guild::GuildEngine::Instance().SearchForCandidates(*PlayerGuild());
    PlayerGuild()->Gold = 100000;
    Open<CandidatesListScreen>(SCREEN);
    ExpectOneToast(CandidatesListScreen::LIMIT_REACHED_KEY);
    EXPECT_EQ(ShownToast(), "Your guild is full. Upgrade the castle to grow it.");
    EXPECT_EQ(CellCount(), Offer().size());
    ASSERT_GT(CellCount(), 0u);

    ASSERT_TRUE(H().Tap(LIST + "/CandidateCell"));
    // The toast from the opening is the first, the one from the tap the second.
    EXPECT_EQ(ToastCount(), 2u);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(PlayerGuild()->ListPlayers.size(), 4u);
    EXPECT_EQ(PlayerGuild()->Gold, 100000);
}

TEST_F(CandidatesListScreenTest, AnsweringNoChangesNothing) {
    PlayerGuild()->Gold = 100000;
    const size_t members = PlayerGuild()->ListPlayers.size();
    OpenFromRoster();
    ASSERT_TRUE(H().Tap(LIST + "/CandidateCell"));
    H().Advance(0.5);
    ASSERT_TRUE(H().Tap(PANEL + "/Buttons/Cancel"));
    // Gives the popup half a second to close before its panel is looked at.
    H().Advance(0.5);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(PlayerGuild()->Gold, 100000);
    EXPECT_EQ(PlayerGuild()->ListPlayers.size(), members);
    EXPECT_EQ(Offer().size(), 2u);
    EXPECT_EQ(ToastCount(), 0u);
    EXPECT_TRUE(dynamic_cast<CandidatesListScreen*>(Top()));
}

TEST_F(CandidatesListScreenTest, ACellShowsTheGamerHisAvatarAndHisJob) {
    auto candidate = Offer().front();
    Open<CandidatesListScreen>(SCREEN);
    auto* cell = H().Get(LIST + "/CandidateCell").GetComponent<GuildApp::CandidateCell>();
    const auto& avatar = *candidate->Character;
    auto characterClass = Guild::GuildEngine::Instance().GetCharacterClass(avatar);
    EXPECT_EQ(cell->HumanName->GetText(), candidate->GetCompleteName());
    EXPECT_EQ(cell->HumanBio->GetText(), candidate->Bio);
    EXPECT_EQ(cell->CharacterName->GetText(),
              avatar.GetCompleteName() + " | " + characterClass->Name + " level " + std::to_string(avatar.Level));
    if (!candidate->JobId.empty()) {
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(cell->JobLabel->GetText().rfind("Day job: ", 0), 0u) << cell->JobLabel->GetText();
    }

    candidate->JobId.clear();
    // Drawn again on the same cell, which must clear the job it showed before rather than skip the
    // label.
    cell->SetCandidate(*candidate);
    EXPECT_EQ(cell->JobLabel->GetText(), "");
}

} // namespace
