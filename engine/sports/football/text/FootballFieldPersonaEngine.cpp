/*
 * Turns the events of a football game into short commentary. Each event handler draws a random
 * template from the loaded lists, takes a slot in a fixed ring of lines and attaches the names and
 * numbers that replace the template's tokens. The wording is built only when the messages are
 * read, so a line that is overwritten unread costs no text replacement. Init must run first:
 * without the lists the event handlers return without adding a line. Once the ring is full, each
 * new line takes the place of the oldest.
 */
#include "engine/sports/football/text/FootballFieldPersonaEngine.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/ConfigAsset.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/Strings.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

using E = FootballFieldPersonaEngine;

// "1 yard", "3 yards": a count and its unit, whatever the count's sign says elsewhere.
std::string Counted(int32_t count, std::string_view unit) {
    // Widened to 64 bits before negation, because the magnitude of INT32_MIN does not fit in 32
    // bits.
    const int64_t magnitude = count < 0 ? -int64_t{count} : int64_t{count};
    return std::to_string(magnitude) + " " + Strings::CountedText(unit, static_cast<double>(magnitude));
}

// These three helpers return a view into the object's own string, valid only as long as that
// object and its name; Fill copies the text at once. A null pointer gives an empty view, so the
// token vanishes from the sentence instead of the handler failing.
std::string_view NameOf(const FootballPlayer* p) { return p ? std::string_view(p->Name) : std::string_view(); }
std::string_view NameOf(const FootballGameStrategy* s) { return s ? std::string_view(s->name) : std::string_view(); }
std::string_view CityOf(const FootballTeam* t) { return t ? std::string_view(t->City) : std::string_view(); }

// The lists in their declaration order, with their keys.
template <class Data, class F>
void EachList(Data& d, F f) {
    // Visit and Validate both go through this table, so a list added to the data is neither
    // archived nor checked until it has a row here. The strings are the archive's field names:
    // renaming one changes the format of the asset. Data is a template parameter so that the table
    // serves both const and mutable data.
    f("listPassFailedMessages", d.listPassFailedMessages);
    f("listPassSuccessfulMessages", d.listPassSuccessfulMessages);
    f("listReceptionFailedMessages", d.listReceptionFailedMessages);
    f("listPassAndRushMessages", d.listPassAndRushMessages);
    f("listSackMessages", d.listSackMessages);
    f("listTurnChangeMessages", d.listTurnChangeMessages);
    f("listTurnoverMessages", d.listTurnoverMessages);
    f("listTouchdownMessages", d.listTouchdownMessages);
    f("listRushFailedMessages", d.listRushFailedMessages);
    f("listRunningPlaysMessages", d.listRunningPlaysMessages);
    f("listRunningQbPlaysMessages", d.listRunningQbPlaysMessages);
    f("listInterceptionMessages", d.listInterceptionMessages);
    f("listPuntMessages", d.listPuntMessages);
    f("listFieldGoalMessages", d.listFieldGoalMessages);
    f("listFieldGoalSuccessMessages", d.listFieldGoalSuccessMessages);
    f("listFieldGoalFailMessages", d.listFieldGoalFailMessages);
    f("listCounteredPlayMessages", d.listCounteredPlayMessages);
    f("listFumbleMessages", d.listFumbleMessages);
    f("listSuccessMessages", d.listSuccessMessages);
    f("listTrainingPointsMessages", d.listTrainingPointsMessages);
}

} // namespace

void OnFieldData::Visit(Platform::Archive& a) {
    EachList(*this, [&](const char* key, SampleList& list) { a.Field(key, list); });
}

void OnFieldData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    EachList(*this, [&](const char* key, const SampleList& list) {
        // This return leaves only the lambda: an empty list is reported and the check goes on with
        // the next one.
        if (!c.NonEmpty(list, key)) return;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = AssetCheck::At(key, i);
            // A null entry is reported and skipped, since its message is read just below.
            if (!c.NotNull(list[i], at)) continue;
            const std::string& text = list[i]->message;
            c.Require(!text.empty(), at + ".message", "must not be empty");
            // The counts bring their own unit (see the tokens): a template that adds one says "1 yards".
            for (const char* doubled : {"YARDS yard", "YARDS-yard", "BONUS training point"})
                c.Require(text.find(doubled) == std::string::npos, at + ".message",
                          std::string("writes the unit after its count (\"") + doubled + "\")");
        }
    });
}

std::shared_ptr<OnFieldData> OnFieldData::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<OnFieldData>(resourcePath);
}

std::shared_ptr<OnFieldData> OnFieldData::LoadOrBuiltIn(std::string_view resourcePath) {
    return ConfigAsset::LoadOrBuiltIn<OnFieldData>(
        resourcePath, "Football commentary: the built-in lines stand in");
}

std::shared_ptr<OnFieldData> OnFieldData::BuiltIn() {
    // Every list gets one line, so that each event has something to draw when the asset's lines
    // are not used. The texts keep to the rule Validate checks: a count token is never followed by
    // its unit.
    auto data = std::make_shared<OnFieldData>();
    const auto line = [](SampleList& list, const char* text) {
        auto s = std::make_shared<PersonaSample>();
        s->message = text;
        list.push_back(std::move(s));
    };
    line(data->listPassFailedMessages, "QUARTERBACK throws it away");
    line(data->listPassSuccessfulMessages, "QUARTERBACK finds RECEIVER for YARDS");
    line(data->listReceptionFailedMessages, "RECEIVER cannot hold on to the throw from QUARTERBACK");
    // RUSHYARDS is replaced by a whole verb phrase. A 12-yard catch with a 5-yard run reads "takes
    // the pass for 12 yards and gains 5 more yards".
    line(data->listPassAndRushMessages, "RECEIVER takes the pass for YARDS and RUSHYARDS");
    line(data->listSackMessages, "QUARTERBACK is brought down by SACKERS");
    line(data->listTurnChangeMessages, "TEAM take over");
    line(data->listTurnoverMessages, "TEAM lose the ball");
    line(data->listTouchdownMessages, "Touchdown for TEAM");
    // YARDS takes the stopped-carry wording here: "is stopped for no gain" or "is stopped for a
    // loss of 3 yards".
    line(data->listRushFailedMessages, "RECEIVER is stopped for YARDS");
    line(data->listRunningPlaysMessages, "RECEIVER carries for YARDS");
    line(data->listRunningQbPlaysMessages, "QUARTERBACK keeps it for YARDS");
    line(data->listInterceptionMessages, "DEFENDER picks off QUARTERBACK");
    line(data->listPuntMessages, "The punt leaves them YARDS from goal");
    line(data->listFieldGoalMessages, "PLAYER lines up from YARDS");
    // Starts in lower case because the outcome is appended to the attempt's line, as "lines up
    // from 40 yards and it is good".
    line(data->listFieldGoalSuccessMessages, "and it is good");
    line(data->listFieldGoalFailMessages, "and it misses");
    line(data->listCounteredPlayMessages, "The defence saw that one coming");
    line(data->listFumbleMessages, "QUARTERBACK loses the ball and DEFENDER falls on it");
    line(data->listSuccessMessages, "PLAYER is having a big day");
    line(data->listTrainingPointsMessages, "PLAYER earns BONUS");
    return data;
}

// The sign is dropped: -4 reads "4 yards". Callers for whom a loss matters use StoppedCarry or
// AfterTheCatch.
std::string FootballFieldPersonaEngine::Distance(int32_t yards) { return Counted(yards, "yard[s]"); }

std::string FootballFieldPersonaEngine::StoppedCarry(int32_t yards) {
    // 6 gives "6 yards", 0 gives "no gain" and -3 gives "a loss of 3 yards".
    if (yards > 0) return Distance(yards);
    return yards < 0 ? "a loss of " + Counted(yards, "yard[s]") : std::string("no gain");
}

std::string FootballFieldPersonaEngine::AfterTheCatch(int32_t yards) {
    // 1 gives "gains 1 more yard" and -2 gives "is dragged back 2 yards"; the verb is part of the
    // result, so the template must not supply one.
    return yards < 0 ? "is dragged back " + Counted(yards, "yard[s]") : "gains " + Counted(yards, "more yard[s]");
}

std::string FootballFieldPersonaEngine::TrainingPoints(int32_t points) { return Counted(points, "training point[s]"); }

// Running it again replaces the lists, yet lines already kept stay readable, because each shares
// ownership of its sample.
void FootballFieldPersonaEngine::Init() { onFieldData = OnFieldData::LoadOrBuiltIn(); }

// ---- Lines ----

void FootballCommentaryLine::Reset(std::shared_ptr<const PersonaSample> first, std::shared_ptr<const PersonaSample> then,
                                   bool join) {
    // Slots are reused, so everything Text depends on is set again here. Old fillers may stay in
    // the array, as a count of 0 puts them out of reach.
    sample = std::move(first);
    second = std::move(then);
    joined = join;
    ready.clear();
    fillerCount = 0;
}

void FootballCommentaryLine::ResetToText(std::string text) {
    // Reset clears the ready text, so it has to come before the assignment. The null sample is
    // what makes Text use the ready text.
    Reset(nullptr);
    ready = std::move(text);
}

void FootballCommentaryLine::Fill(const std::string& token, std::string_view text) {
    // The array has a fixed size, and one filler too many throws instead of writing past its end.
    // onPassAndRush needs the most, six, so MAX_FILLERS must not drop below that.
    if (fillerCount == MAX_FILLERS) throw std::logic_error("FootballCommentaryLine: too many fillers");
    Filler& f = fillers[fillerCount++];
    // Only the token's address is kept, so the token must outlive the line: pass a lasting
    // constant, not a temporary. The replacement text is copied, which leaves the line independent
    // of the player or team it came from.
    f.token = &token;
    f.count = Count::None;
    f.text.assign(text);
}

void FootballCommentaryLine::Fill(const std::string& token, Count count, int32_t number) {
    if (fillerCount == MAX_FILLERS) throw std::logic_error("FootballCommentaryLine: too many fillers");
    Filler& f = fillers[fillerCount++];
    f.token = &token;
    // The number is kept raw and put into words in Text. Text left in the slot by an earlier use
    // is ignored, because the count is not None.
    f.count = count;
    f.number = number;
}

std::string FootballCommentaryLine::Text() const {
    // Works on a copy, so the shared template keeps its tokens and the line can be read any number
    // of times.
    std::string text = sample ? sample->message : ready;
    // The halves are joined before the replacement, so tokens in either of them are filled.
    if (joined) {
        text += ' ';
        if (second) text += second->message;
    }
    // Fillers are applied in the order they were added, each to the whole text. The order matters
    // when one token is part of another.
    for (size_t i = 0; i < fillerCount; ++i) {
        const Filler& f = fillers[i];
        switch (f.count) {
        case Count::None: TextReplace::ReplaceAllIn(text, *f.token, f.text); break;
        case Count::Distance: TextReplace::ReplaceAllIn(text, *f.token, E::Distance(f.number)); break;
        case Count::StoppedCarry: TextReplace::ReplaceAllIn(text, *f.token, E::StoppedCarry(f.number)); break;
        case Count::AfterTheCatch: TextReplace::ReplaceAllIn(text, *f.token, E::AfterTheCatch(f.number)); break;
        case Count::TrainingPoints: TextReplace::ReplaceAllIn(text, *f.token, E::TrainingPoints(f.number)); break;
        }
    }
    return text;
}

// ---- The engine ----

std::shared_ptr<const PersonaSample> FootballFieldPersonaEngine::Sample(const OnFieldData::SampleList& list) {
    // The line shares the drawn sample rather than copying its message.
    return RandomExtension::GetRandomElementOfList(list);
}

// Hands out the slot for the next line, still holding its former content, so the caller must reset
// it. Were MAX_MESSAGES 3 and lines A, B and C kept, the next call would return A's slot and move
// oldest to B; reading from oldest then gives B, C and the new line.
FootballCommentaryLine& FootballFieldPersonaEngine::NewLine() {
    if (kept == MAX_MESSAGES) {
        FootballCommentaryLine& reused = lines[oldest];
        oldest = (oldest + 1) % MAX_MESSAGES;
        return reused;
    }
    // Until the ring is full, the slot after the last kept line is taken, and the post-increment
    // then counts it in.
    return lines[(oldest + kept++) % MAX_MESSAGES];
}

// Needs no template, so unlike the event handlers it works before Init.
void FootballFieldPersonaEngine::addAction(std::string text) { NewLine().ResetToText(std::move(text)); }

std::vector<std::string> FootballFieldPersonaEngine::GetListMessages() const {
    std::vector<std::string> texts;
    texts.reserve(kept);
    // Starts at the oldest line and wraps around the end of the array, which gives the messages in
    // the order they were added.
    for (size_t i = 0; i < kept; ++i) texts.push_back(lines[(oldest + i) % MAX_MESSAGES].Text());
    return texts;
}

std::string FootballFieldPersonaEngine::GetMessageToDisplay() {
    std::string text;
    for (size_t i = 0; i < kept; ++i) {
        // The full stop is added between lines only, so templates carry none of their own and the
        // last line ends without one.
        if (i > 0) text += ".\n";
        text += lines[(oldest + i) % MAX_MESSAGES].Text();
    }
    return text;
}

// Adds at most one line of praise, going through the players in the given order. It reads the
// lists without checking them, so callers must have done that. They call it last, which puts the
// praise after the play it belongs to.
void FootballFieldPersonaEngine::addSuccessOrFailMessage(const std::vector<const FootballPlayer*>& players) {
    for (const FootballPlayer* p : players) {
        // A score equal to the minimum is not enough; it has to be higher.
        if (!p || p->lastGameScore <= PRAISE_MIN_GAME_SCORE) continue;
        // Each eligible player gets a roll of his own, but a later one is reached only when those
        // before him failed theirs.
        if (RandomExtension::RollD100() < PRAISE_CHANCE) {
            FootballCommentaryLine& line = NewLine();
            line.Reset(Sample(onFieldData->listSuccessMessages));
            line.Fill(PLAYER_TOKEN, p->Name);
            return;
        }
    }
}

void FootballFieldPersonaEngine::onTurnChange(const TeamPtr& team) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listTurnChangeMessages));
    // The line names the team by its city.
    line.Fill(TEAM_TOKEN, CityOf(team.get()));
}

void FootballFieldPersonaEngine::onTurnover(const TeamPtr& team) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listTurnoverMessages));
    line.Fill(TEAM_TOKEN, CityOf(team.get()));
}

void FootballFieldPersonaEngine::onTouchdown(const TeamPtr& team) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listTouchdownMessages));
    line.Fill(TEAM_TOKEN, CityOf(team.get()));
}

void FootballFieldPersonaEngine::onPunt(int32_t distanceToGoal) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listPuntMessages));
    // The number is what is left to the goal, not the length of the punt, and the template has to
    // word it that way.
    line.Fill(YDS_TOKEN, FootballCommentaryLine::Count::Distance, distanceToGoal);
}

void FootballFieldPersonaEngine::onFieldGoal(const PlayerPtr& kicker, bool success, int32_t distanceToGoal) {
    if (!onFieldData) return;
    // The outcome's line is drawn first, then the attempt's.
    auto outcome = Sample(success ? onFieldData->listFieldGoalSuccessMessages : onFieldData->listFieldGoalFailMessages);
    auto attempt = Sample(onFieldData->listFieldGoalMessages);
    FootballCommentaryLine& line = NewLine();
    // The attempt is read first although it was drawn second; the last argument asks Text to
    // append the outcome.
    line.Reset(std::move(attempt), std::move(outcome), true);
    line.Fill(PLAYER_TOKEN, NameOf(kicker.get()));
    line.Fill(YDS_TOKEN, FootballCommentaryLine::Count::Distance, distanceToGoal);
}

void FootballFieldPersonaEngine::onSack(const PlayerPtr& qb, const std::vector<PlayerPtr>& sackers) {
    if (!onFieldData) return;
    std::string names;
    std::vector<const FootballPlayer*> praised;
    for (const auto& s : sackers) {
        // Three sackers read "A and B and C".
        if (!names.empty()) names += " and ";
        names += NameOf(s.get());
        praised.push_back(s.get());
    }
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listSackMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
    line.Fill(SACKERS_TOKEN, names);
    // Only the sackers can be praised here, not the quarterback who was brought down.
    addSuccessOrFailMessage(praised);
}

// Both strategies are ignored, so only the quarterback token is filled; another token in this
// list's templates would be shown as it stands.
void FootballFieldPersonaEngine::onPassFailed(const PlayerPtr& qb, const StrategyPtr&, const StrategyPtr&) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listPassFailedMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
}

void FootballFieldPersonaEngine::onPassSuccessful(const PlayerPtr& qb, const PlayerPtr& receiver, int32_t yards,
                                                  const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listPassSuccessfulMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
    line.Fill(RECEIVER_TOKEN, NameOf(receiver.get()));
    line.Fill(YDS_TOKEN, FootballCommentaryLine::Count::Distance, yards);
    line.Fill(OFFENSE_TOKEN, NameOf(offense.get()));
    line.Fill(DEFENSE_TOKEN, NameOf(defense.get()));
    // The quarterback comes first and so has the first chance of praise; the receiver is
    // considered only if he gets none.
    addSuccessOrFailMessage({qb.get(), receiver.get()});
}

void FootballFieldPersonaEngine::onPassAndRush(const PlayerPtr& qb, const PlayerPtr& receiver, int32_t yards,
                                               int32_t run, const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listPassAndRushMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
    line.Fill(RECEIVER_TOKEN, NameOf(receiver.get()));
    line.Fill(OFFENSE_TOKEN, NameOf(offense.get()));
    line.Fill(DEFENSE_TOKEN, NameOf(defense.get()));
    // The longer token first, so that YARDS does not break RUSHYARDS.
    line.Fill(YDS_RUSH_TOKEN, FootballCommentaryLine::Count::AfterTheCatch, run);
    line.Fill(YDS_TOKEN, FootballCommentaryLine::Count::Distance, yards);
    addSuccessOrFailMessage({qb.get(), receiver.get()});
}

// No distance is passed for a dropped ball, so templates of this list must do without YARDS.
void FootballFieldPersonaEngine::onReceptionFailed(const PlayerPtr& qb, const PlayerPtr& receiver,
                                                   const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listReceptionFailedMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
    line.Fill(RECEIVER_TOKEN, NameOf(receiver.get()));
    line.Fill(OFFENSE_TOKEN, NameOf(offense.get()));
    line.Fill(DEFENSE_TOKEN, NameOf(defense.get()));
}

void FootballFieldPersonaEngine::onRunningPlay(const PlayerPtr& qb, const PlayerPtr& rusher, int32_t yards,
                                               const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    // A carry that gained nothing reads as one that was stopped.
    if (yards <= 0) return onRushFailed(qb, rusher, yards, offense, defense);
    // Compared by id rather than by pointer, so two objects for the same player still count as a
    // quarterback run. A missing player makes it an ordinary run.
    const bool quarterbackRun = qb && rusher && qb->Id == rusher->Id;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(quarterbackRun ? onFieldData->listRunningQbPlaysMessages : onFieldData->listRunningPlaysMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
    line.Fill(YDS_TOKEN, FootballCommentaryLine::Count::Distance, yards);
    // The runner fills the RECEIVER token; there is no separate token for him, here or in
    // onRushFailed.
    line.Fill(RECEIVER_TOKEN, NameOf(rusher.get()));
    line.Fill(OFFENSE_TOKEN, NameOf(offense.get()));
    line.Fill(DEFENSE_TOKEN, NameOf(defense.get()));
}

void FootballFieldPersonaEngine::onRushFailed(const PlayerPtr& qb, const PlayerPtr& rusher, int32_t yards,
                                              const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listRushFailedMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
    // StoppedCarry instead of Distance, which would turn a loss of 3 yards into a plain "3 yards".
    line.Fill(YDS_TOKEN, FootballCommentaryLine::Count::StoppedCarry, yards);
    line.Fill(RECEIVER_TOKEN, NameOf(rusher.get()));
    line.Fill(OFFENSE_TOKEN, NameOf(offense.get()));
    line.Fill(DEFENSE_TOKEN, NameOf(defense.get()));
}

void FootballFieldPersonaEngine::onInterception(const PlayerPtr& qb, const PlayerPtr& defender) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listInterceptionMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
    // DEFENDER is the player who made the catch; onFumble uses the same token for the one who
    // recovers the ball.
    line.Fill(DEFENDER_TOKEN, NameOf(defender.get()));
}

void FootballFieldPersonaEngine::onFumble(const PlayerPtr& qb, const PlayerPtr& defender) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listFumbleMessages));
    line.Fill(QB_TOKEN, NameOf(qb.get()));
    line.Fill(DEFENDER_TOKEN, NameOf(defender.get()));
}

void FootballFieldPersonaEngine::OnPlayCountered() {
    if (!onFieldData) return;
    // No fillers are added, so the templates of this list are shown word for word and must contain
    // no tokens.
    NewLine().Reset(Sample(onFieldData->listCounteredPlayMessages));
}

void FootballFieldPersonaEngine::OnTrainingBonusEarned(const PlayerPtr& player, int32_t bonus) {
    if (!onFieldData) return;
    FootballCommentaryLine& line = NewLine();
    line.Reset(Sample(onFieldData->listTrainingPointsMessages));
    line.Fill(PLAYER_TOKEN, NameOf(player.get()));
    // BONUS becomes the count with its unit, so 2 reads "2 training points".
    line.Fill(BONUS_TOKEN, FootballCommentaryLine::Count::TrainingPoints, bonus);
}

} // namespace VexoEngine20
