/*
 * Drives the talk screen between the player's gamer and a guild member: opening and closing it,
 * the three choices, the pause before the answer and the wording of both lines. The fixture swaps
 * in a small set of lines, and most tests also give the member known traits, so that words and
 * changes of mood can be checked exactly. A test opens the screen through the manager, taps a
 * choice, advances the time and reads the chat back from the scene. What the talk did to the
 * member is read from the Mornel engine, in two tests after a restart.
 */
#include "FeedTestSupport.h"

#include <string>
#include <vector>

#include "app/screens/feed/PlayerTalkCell.h"
#include "app/screens/feed/PlayerTalkScreen.h"
#include "common/LogCapture.h"
#include "engine/core/persons/NpcMemory.h"
#include "engine/core/persons/NpcMessage.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/serialization/RecordOps.h"
#include "platform/ui/Label.h"

using namespace GuildApp;
using VexoEngine20::MornelEngine;
using VexoEngine20::NpcMemory;
using VexoEngine20::NpcMessage;
using VexoEngine20::NpcPersonnality;

namespace {

// Where the opened screen sits in the scene; the helpers append child paths to it.
constexpr const char* SCREEN = "Game/Screens/PlayerTalkScreen";

// Builds a reply that fits every temperament from 0 through Neutral, so the member's temperament
// does not decide whether it can be picked. With a memory type it becomes the telling of such a
// memory.
std::shared_ptr<NpcMessage> Reply(std::string text, std::optional<NpcMemory::MemoryType> memory = std::nullopt) {
    auto m = std::make_shared<NpcMessage>();
    m->Message = std::move(text);
    // Relies on Neutral being the last value; a temperament added after it would not be covered.
    for (int t = 0; t <= static_cast<int>(NpcPersonnality::Temperament::Neutral); ++t)
        m->ListTemperamentConditions.push_back(static_cast<NpcPersonnality::Temperament>(t));
    if (memory) {
        m->IsExposingMemory = true;
        m->MemoryType = *memory;
    }
    return m;
}

class PlayerTalkScreenTest : public FeedTest::GuildScreenTest {
protected:
    void SetUp() override {
        GuildScreenTest::SetUp();
        UseTalkLines();
    }

    // One line per list, so that every answer is known.
    void UseTalkLines(bool withPraiseReplies = true) {
        // Edits a deep copy, so the shipped lines that other tests start from stay as they are.
        auto lines = Platform::DeepClone(*ScreenTest::ShippedAssets::Get().mornel);
        // In these lines PLAYER becomes the member talked to and COACH the player's own gamer:
        // this one shows as "What's new, Ilvane?".
        lines->ListAskWhatsNewMessages = {"What's new, PLAYER?"};
        lines->ListCongratulateMessages = {"Well done, PLAYER!"};
        lines->ListCriticizeMessages = {"Do better, PLAYER."};
        lines->ListNoMemoryReplies = {"Nothing to tell, COACH."};
        // Emptied first, so that without praise replies no shipped one is left to answer.
        lines->ListCongratulateReactionMessages.clear();
        if (withPraiseReplies) lines->ListCongratulateReactionMessages = {Reply("Thanks, COACH!")};
        lines->ListCriticizeReactionMessages = {Reply("Sorry, COACH.")};
        // Only Win and Dating memories have a reply here. The test of a memory without a reply
        // depends on Awards staying out of this list.
        lines->ListMemoryReplies = {Reply("We crushed TEAM!", NpcMemory::MemoryType::Win),
                                    Reply("RELATION is a great GIRL.", NpcMemory::MemoryType::Dating)};
        MornelEngine::GetInstance().Init(lines);
    }

    PlayerTalkScreen& Open(NavigationArgs args) {
        // The cast is unchecked and relies on this path loading a PlayerTalkScreen.
        auto& screen = static_cast<PlayerTalkScreen&>(Manager().LoadScreen(PlayerTalkScreen::SCREEN_PATH, std::move(args), false));
        H().Frame();
        return screen;
    }
    PlayerTalkScreen& OpenWith(const Guild::GuildHuman& member) {
        // The arguments carry ids, not objects, so the screen has to look the member up when it
        // opens.
        return Open(std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, member.Id));
    }
    // The member's personality with traits at their tops, which make praise move arousal and
    // dominance by +5 each and blame by +5 and +4; not talked to for a while.
    std::shared_ptr<NpcPersonnality> KnownPersonality(const Guild::GuildHuman& member) {
        // This changes the engine's own object, so callers may ignore the returned pointer.
        auto p = MornelEngine::GetInstance().GetNpcPersonnality(member, true);
        p->Openness = 100;
        p->Sensitivity = 100;
        p->Friendly = 0;
        // Starting from zero, the expected values are the changes themselves: arousal 5 means one
        // praise or one blame.
        p->Pleasure = p->Arousal = p->Dominance = 0;
        p->daysSinceLastTalk = 10;
        // With no memories left, a test decides alone what the member can tell.
        p->ListMemories.clear();
        return p;
    }

    // The defaulted comparison covers all three texts, so a whole chat can be checked in one
    // expectation.
    struct Line {
        std::string name, author, text;
        bool operator==(const Line&) const = default;
    };
    // The lines shown, in order (the kept templates left aside).
    std::vector<Line> Lines() {
        std::vector<Line> lines;
        auto& content = H().Get(std::string(SCREEN) + "/Chat/Content");
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            auto* child = content.Child(i);
            if (!child->ActiveSelf()) continue;
            auto* cell = child->GetComponent<PlayerTalkCell>();
            // The object's name tells who speaks and the line's place in the chat: CoachLine0 is
            // followed by NpcLine1, one count for both speakers.
            lines.push_back({child->Name(), cell->MessageAuthor->PlainText(), cell->MessageText->PlainText()});
        }
        return lines;
    }
    bool Typing() { return H().Get(std::string(SCREEN) + "/Loading").ActiveSelf(); }
    // The choice is an object name under WriteSection: Congratulate, Criticize or AskForNews. The
    // result has to be asserted by the caller, as a failed tap is only reported through it.
    Platform::HarnessResult Choose(const std::string& choice) { return H().Tap(std::string(SCREEN) + "/WriteSection/" + choice); }
};

TEST_F(PlayerTalkScreenTest, TheTalkIsWithTheMemberOfTheArgumentsOrThePlayersOwnGamer) {
    auto& screen = OpenWith(*Companion());
    EXPECT_EQ(screen.SelectedHuman(), Companion());
    EXPECT_EQ(H().LabelText(std::string(SCREEN) + "/Header/Title"), "Ilvane");
    EXPECT_EQ(screen.GetScreenNameForAnalytics(), "SCREEN_PLAYER_TALK");
    // The first screen must be gone before the second opens, because both are read through the
    // same scene path.
    screen.Finish(true);
    H().Frame();

    auto& own = Open(nullptr);
    EXPECT_EQ(own.SelectedHuman(), PlayerGuild()->ListPlayers.front());
    EXPECT_EQ(H().LabelText(std::string(SCREEN) + "/Header/Title"), "Robin");
}

TEST_F(PlayerTalkScreenTest, StaleArgumentsCloseTheScreenWithoutDrawing) {
    auto& container = H().Get("Game/Screens");
    // One pair has a good guild with an unknown member, the other an unknown guild with a good
    // member, so each id is tested by itself.
    for (auto args : {std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, "no such member"),
                      std::make_shared<CharacterDetailsArgs>("no such guild", Companion()->Id)}) {
        // Loaded directly instead of through Open, whose frame would run before the undrawn state
        // could be checked.
        auto& screen = static_cast<PlayerTalkScreen&>(Manager().LoadScreen(PlayerTalkScreen::SCREEN_PATH, args, false));
        EXPECT_EQ(screen.SelectedHuman(), nullptr);
        EXPECT_EQ(screen.PlayerNameTitle->GetText(), "") << "nothing drawn";
        EXPECT_EQ(container.ChildCount(), 1u);
        // 50 ms is comfortably past the 16 ms after which the screen closes itself.
        H().Advance(0.05);
        EXPECT_EQ(container.ChildCount(), 0u) << "closed after 16 ms";
    }
}

TEST_F(PlayerTalkScreenTest, PraiseIsSavedAtOnceAndTheAnswerFollowsATypingPause) {
    auto companion = Companion();
    KnownPersonality(*companion);
    MornelEngine::GetInstance().SaveMornel();
    auto& screen = OpenWith(*companion);
    // Before a word is said the chat says what to do (this scene has no string tables), and goes
    // quiet at the first line.
    EXPECT_TRUE(H().Get(std::string(SCREEN) + "/EmptyHint").ActiveSelf());

    ASSERT_TRUE(Choose("Congratulate"));
    EXPECT_FALSE(H().Get(std::string(SCREEN) + "/EmptyHint").ActiveSelf());
    EXPECT_EQ(Lines(), (std::vector<Line>{{"CoachLine0", "Robin", "Well done, Ilvane!"}})) << "the player's line at once";
    EXPECT_TRUE(screen.HasCoachPickedAChoice());
    EXPECT_FALSE(H().Get(std::string(SCREEN) + "/WriteSection").ActiveSelf());
    EXPECT_TRUE(Typing());

    // A second choice while the answer is pending does nothing.
    screen.OnCriticizeClick();
    screen.OnAskForNewsClick();
    // 1.9 s is just short of the shortest pause, and 1.9 + 2.2 = 4.1 s is just past the longest,
    // so both checks hold whatever pause is drawn.
    H().Advance(1.9);
    EXPECT_EQ(Lines().size(), 1u) << "the member types for 2 to 4 seconds";
    H().Advance(2.2);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"CoachLine0", "Robin", "Well done, Ilvane!"},
                                          {"NpcLine1", "Ilvane", "Thanks, Robin!"}}));
    H().Advance(0.5);
    EXPECT_FALSE(Typing());

    auto p = MornelEngine::GetInstance().GetNpcPersonnality(*companion, false);
    // Had the criticism above counted as well, arousal would be 5 + 5 = 10 and dominance 5 + 4 =
    // 9.
    EXPECT_EQ(p->Arousal, 5) << "one deed only";
    EXPECT_EQ(p->Dominance, 5);
}

TEST_F(PlayerTalkScreenTest, TheDeedAndTheTalkSurviveARestartMadeBeforeTheAnswer) {
    auto companion = Companion();
    const std::string id = companion->Id;
    KnownPersonality(*companion);
    // Saves the zeroed mood and the 10 days before the talk, so that any difference found after
    // the restart was saved by the talk itself.
    MornelEngine::GetInstance().SaveMornel();
    OpenWith(*companion);
    ASSERT_TRUE(Choose("Criticize"));
    EXPECT_EQ(Lines().size(), 1u) << "the answer has not come yet";

    Restart();
    // Looked up by the id copied before the restart, so nothing here leans on objects of the
    // earlier session.
    auto p = MornelEngine::GetInstance().GetNpcPersonnality(id, false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->daysSinceLastTalk, 0);
    EXPECT_EQ(p->Arousal, 5);
    EXPECT_EQ(p->Dominance, 4);
    // The sheet refuses another talk for the configured days, and allows one after them.
    const auto& metadata = *MornelEngine::GetInstance().MornelMetadata();
    // With zero days the loop below would not run and the limit would go untested.
    ASSERT_GT(metadata.DaysBeforeTalks, 0);
    EXPECT_TRUE(p->HasBeenTalkedToRecently(metadata));
    // Each call ages the talk by one day, and the limit itself still counts as recent. With a
    // limit of 3, three calls leave the member refusing and the fourth frees him.
    for (int day = 0; day < metadata.DaysBeforeTalks; ++day) p->UpdateMemories();
    EXPECT_TRUE(p->HasBeenTalkedToRecently(metadata));
    p->UpdateMemories();
    EXPECT_FALSE(p->HasBeenTalkedToRecently(metadata));
}

TEST_F(PlayerTalkScreenTest, AMemberWithoutMemoriesAnswersTheFallbackAndTheTalkStillCounts) {
    auto companion = Companion();
    KnownPersonality(*companion);
    OpenWith(*companion);
    VexoTest::LogCapture log;
    ASSERT_TRUE(Choose("AskForNews"));
    // Checked before time moves on: the missing memory is noticed at the tap, not at the end of
    // the pause.
    EXPECT_TRUE(log.Has("NPC has no memory to share"));
    H().Advance(4.1);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"CoachLine0", "Robin", "What's new, Ilvane?"},
                                          {"NpcLine1", "Ilvane", "Nothing to tell, Robin."}}));
    // This test never saves by itself, so the restart reads what the talk stored.
    Restart();
    EXPECT_EQ(MornelEngine::GetInstance().GetNpcPersonnality(companion->Id, false)->daysSinceLastTalk, 0);
}

TEST_F(PlayerTalkScreenTest, NewsTellTheBestMemoryWithTheNamesAsTyped) {
    auto companion = Companion();
    auto rival = Season()->ListTeams.at(1);
    rival->Name = "<b>Howling</b> Foxes";
    struct Case {
        NpcMemory::MemoryType type;
        std::string otherTeam, otherName;
        int otherGender;
        std::string answer;
    };
    // A Win memory names the other team by id, and TEAM becomes that team's current name. A Dating
    // memory carries the name itself for RELATION, and its gender picks the word for GIRL: 0 gives
    // "girl", 1 gives "guy".
    const std::vector<Case> cases = {
        {NpcMemory::MemoryType::Win, rival->Id, "", 0, "We crushed <b>Howling</b> Foxes!"},
        {NpcMemory::MemoryType::Dating, "", "Heather", 0, "Heather is a great girl."},
        {NpcMemory::MemoryType::Dating, "", "Hal", 1, "Hal is a great guy."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Also clears the memory of the case before and sets the last talk back to 10 days ago, so
        // each case starts alike with a single memory.
        auto p = KnownPersonality(*companion);
        auto memory = std::make_shared<NpcMemory>(c.type, 20, 1);
        memory->OtherEntityTeamId = c.otherTeam;
        memory->OtherEntityNpcName = c.otherName;
        memory->OtherEntityNpcGender = c.otherGender;
        p->ListMemories.push_back(memory);
        auto& screen = OpenWith(*companion);
        ASSERT_TRUE(Choose("AskForNews"));
        H().Advance(4.1);
        ASSERT_EQ(Lines().size(), 2u);
        EXPECT_EQ(Lines()[1].text, c.answer);
        // Closes the talk so that the next case opens on an empty chat; otherwise the count of two
        // lines would not hold.
        screen.Finish(true);
        H().Frame();
    }
}

TEST_F(PlayerTalkScreenTest, AMemoryWithoutAReplyLogsItsTypeAndFallsBack) {
    auto companion = Companion();
    auto p = KnownPersonality(*companion);
    // Unlike the test before last, there is a memory to share here, but no line that tells it; the
    // member gives the same fallback answer.
    p->ListMemories.push_back(std::make_shared<NpcMemory>(NpcMemory::MemoryType::Awards, 20, 1));
    OpenWith(*companion);
    VexoTest::LogCapture log;
    ASSERT_TRUE(Choose("AskForNews"));
    EXPECT_TRUE(log.Has("No message for that memory of type Awards"));
    H().Advance(4.1);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].text, "Nothing to tell, Robin.");
}

TEST_F(PlayerTalkScreenTest, PraiseWithoutAFittingAnswerShowsOnlyThePlayersLine) {
    // Replaces the lines from SetUp before the screen opens, leaving praise without a reply.
    UseTalkLines(false);
    auto companion = Companion();
    KnownPersonality(*companion);
    OpenWith(*companion);
    ASSERT_TRUE(Choose("Congratulate"));
    // With no answer to wait for, the typing sign must not appear. The 5 s that follow outlast the
    // longest pause, so a late answer would be seen.
    EXPECT_FALSE(Typing());
    H().Advance(5);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"CoachLine0", "Robin", "Well done, Ilvane!"}}));
    auto p = MornelEngine::GetInstance().GetNpcPersonnality(*companion, false);
    EXPECT_EQ(p->Arousal, 5) << "the deed is applied all the same";
    EXPECT_EQ(p->daysSinceLastTalk, 0);
}

TEST_F(PlayerTalkScreenTest, ClosingDuringThePauseDropsTheAnswer) {
    auto companion = Companion();
    KnownPersonality(*companion);
    auto& screen = OpenWith(*companion);
    ASSERT_TRUE(Choose("Congratulate"));
    screen.Finish(true);
    // Runs past the longest pause, so that anything still waiting for its end has had its turn
    // after the screen closed.
    H().Advance(5);
    EXPECT_EQ(H().Find(SCREEN), nullptr);
    // Only the answer is lost; the talk counted from the moment of the choice.
    EXPECT_EQ(MornelEngine::GetInstance().GetNpcPersonnality(*companion, false)->daysSinceLastTalk, 0);
}

TEST_F(PlayerTalkScreenTest, NamesTypedWithMarkupAreShownAsTyped) {
    auto companion = Companion();
    // Both names are changed before opening, as the title is drawn then. The screen shows the
    // member's FirstName but the player's Name.
    companion->FirstName = "Ilvane <color=red>X</color>";
    PlayerGuild()->ListPlayers.front()->Name = "Robin <i>R</i>";
    KnownPersonality(*companion);
    OpenWith(*companion);
    EXPECT_EQ(H().LabelText(std::string(SCREEN) + "/Header/Title"), "Ilvane <color=red>X</color>");
    ASSERT_TRUE(Choose("Congratulate"));
    H().Advance(4.1);
    // Each name appears twice, as an author and inside the other's line, and keeps its tags in
    // both places.
    EXPECT_EQ(Lines(), (std::vector<Line>{{"CoachLine0", "Robin <i>R</i>", "Well done, Ilvane <color=red>X</color>!"},
                                          {"NpcLine1", "Ilvane <color=red>X</color>", "Thanks, Robin <i>R</i>!"}}));
}

} // namespace
