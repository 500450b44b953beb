/*
 * Teaches a team which plays work by counting successes and failures per play id, apart for
 * offence and defence. OnGameFinished hands each result to the node of its play, which files it by
 * the pressure of the situation. GetBestStrategy rates those nodes for a new situation through the
 * same sorting, so a change to getLeverageType also shifts the meaning of counts already stored.
 * The two maps hold all the knowledge, and Reset empties both.
 */
#include "engine/sports/football/game/FootballStrategyLearner.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

double Rate(int successes, int failures) {
    // Widened before adding, so two large counts cannot overflow. A play without results rates 0,
    // the same as one that always failed.
    const int64_t total = int64_t{successes} + failures;
    return total == 0 ? 0.0 : successes / static_cast<double>(total);
}

// A double in its shortest round-trip text, as the default text form of a number prints it.
std::string Number(double value) {
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

} // namespace

void FootballStrategyContext::Visit(Platform::Archive& a) {
    a.Field("StrategyId", StrategyId);
    a.Field("IsSuccess", IsSuccess);
    a.Field("IsDefense", IsDefense);
    a.Field("DistanceToGoal", DistanceToGoal);
    a.Field("CurrentDriveNumber", CurrentDriveNumber);
    a.Field("DistanceToTenYards", DistanceToTenYards);
}

void FootballStrategyNode::Visit(Platform::Archive& a) {
    a.Field("StrategyId", StrategyId);
    a.Field("count", count);
    a.Field("successesCount", successesCount);
    a.Field("failuresCount", failuresCount);
    a.Field("highLeveragesSuccess", highLeveragesSuccess);
    a.Field("highLeveragesFailures", highLeveragesFailures);
    a.Field("mediumLeveragesSuccess", mediumLeveragesSuccess);
    a.Field("mediumLeveragesFailures", mediumLeveragesFailures);
    a.Field("lowLeveragesSuccess", lowLeveragesSuccess);
    a.Field("lowLeveragesFailures", lowLeveragesFailures);
}

// Being near the goal and being in a pressing drive situation add one each. The two drive tests
// exclude each other, so the sum reaches 2 at most: 10 yards from goal on drive 2 with 3 to go
// gives 1 + 1, high leverage; the same at 40 yards gives medium.
int FootballStrategyNode::getLeverageType(const FootballStrategyContext& c) {
    int leverage = c.DistanceToGoal < 15 ? 1 : 0;
    if (c.CurrentDriveNumber == 1 && (c.DistanceToTenYards == 9 || c.DistanceToTenYards == 10)) ++leverage;
    if (c.CurrentDriveNumber == 2 && c.DistanceToTenYards <= 3) ++leverage;
    return std::min(leverage, HIGH_LEVERAGE);
}

void FootballStrategyNode::OnPlay(const FootballStrategyContext& c) {
    // A full node drops the result whole, so the totals and the leverage counts freeze together
    // and keep adding up to count.
    if (count >= MAX_COUNT) return;
    ++count;
    const int leverage = getLeverageType(c);
    if (c.IsSuccess) {
        ++successesCount;
        ++(leverage == HIGH_LEVERAGE ? highLeveragesSuccess : leverage == MEDIUM_LEVERAGE ? mediumLeveragesSuccess
                                                                                          : lowLeveragesSuccess);
    } else {
        ++failuresCount;
        ++(leverage == HIGH_LEVERAGE ? highLeveragesFailures : leverage == MEDIUM_LEVERAGE ? mediumLeveragesFailures
                                                                                           : lowLeveragesFailures);
    }
}

double FootballStrategyNode::GetSuccessRate() const { return Rate(successesCount, failuresCount); }

// A leverage without results contributes 0 and so halves the overall rate. With 6 successes in 8
// overall and 1 in 2 at this leverage the rating is (0.5 + 0.75) / 2 = 0.625; with none at this
// leverage it is 0.375.
double FootballStrategyNode::GetNodeRating(const FootballStrategyContext& c) const {
    double leverageRate = 0;
    switch (getLeverageType(c)) {
    case HIGH_LEVERAGE: leverageRate = Rate(highLeveragesSuccess, highLeveragesFailures); break;
    case MEDIUM_LEVERAGE: leverageRate = Rate(mediumLeveragesSuccess, mediumLeveragesFailures); break;
    default: leverageRate = Rate(lowLeveragesSuccess, lowLeveragesFailures); break;
    }
    return (leverageRate + GetSuccessRate()) / 2;
}

std::string FootballStrategyNode::GetDebugKnowledge() const {
    const FootballStrategyContext high(10, 3, 3, true);
    const FootballStrategyContext medium(10, 0, 1, true);
    const FootballStrategyContext low(40, 0, 1, true);
    return "High leverage: " + Number(GetNodeRating(high)) + "\n" + "Medium leverage: " + Number(GetNodeRating(medium)) +
           "\n" + "Low leverage: " + Number(GetNodeRating(low)) + "\n";
}

bool FootballStrategyNode::IsCustom() const {
    std::string lower = StrategyId;
    // The cast to unsigned char matters: tolower is undefined for a negative char, which a
    // non-ASCII id can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find("custom_") != std::string::npos;
}

void FootballStrategyLearner::Visit(Platform::Archive& a) {
    a.Field("mapOffenseStrategyIdAndNode", mapOffenseStrategyIdAndNode);
    a.Field("mapDefenseStrategyIdAndNode", mapDefenseStrategyIdAndNode);
}

const std::string* FootballStrategyLearner::GetBestStrategy(const FootballStrategyContext& context,
                                                            bool isOffense) const {
    const NodeMap& map = isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode;
    const std::string* best = nullptr;
    double bestRating = 0;
    for (const auto& [id, node] : map) {
        if (!node) continue;
        const double rating = node->GetNodeRating(context);
        // The test for no best yet lets a play rated 0 win when nothing rates higher; the strict
        // comparison keeps the earlier of two equals.
        if (!best || rating > bestRating) {
            best = &id;
            bestRating = rating;
        }
    }
    // Points at the key inside the map, so copy the id before that node is deleted or the learner
    // is reset.
    return best;
}

void FootballStrategyLearner::AddKnowledgeToNode(NodeMap& map, const FootballStrategyContext& context) {
    // Taken by reference so that a new node lands in the map itself; an entry holding null is
    // filled the same way.
    NodePtr& node = map[context.StrategyId];
    if (!node) node = std::make_shared<FootballStrategyNode>(context.StrategyId);
    node->OnPlay(context);
}

// IsDefense alone picks the map, so one id may have a node on both sides with separate counts.
void FootballStrategyLearner::OnGameFinished(const std::vector<ContextPtr>& results) {
    for (const auto& r : results)
        if (r && !r->IsDefense) AddKnowledgeToNode(mapOffenseStrategyIdAndNode, *r);
    for (const auto& r : results)
        if (r && r->IsDefense) AddKnowledgeToNode(mapDefenseStrategyIdAndNode, *r);
}

// The list is a copy but the nodes are shared: changing one changes what the learner knows. Null
// nodes are passed on, so callers must check.
std::vector<FootballStrategyLearner::NodePtr> FootballStrategyLearner::GetListOffenseNodes() const {
    std::vector<NodePtr> nodes;
    for (const auto& [id, node] : mapOffenseStrategyIdAndNode) nodes.push_back(node);
    return nodes;
}

std::vector<FootballStrategyLearner::NodePtr> FootballStrategyLearner::GetListDefenseNodes() const {
    std::vector<NodePtr> nodes;
    for (const auto& [id, node] : mapDefenseStrategyIdAndNode) nodes.push_back(node);
    return nodes;
}

// Forgets the play on one side only; a later result for the same id starts again from zero counts.
void FootballStrategyLearner::DeleteStrategyNodeById(const std::string& id, bool isOffense) {
    (isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode).erase(id);
}

void FootballStrategyLearner::Reset() {
    mapOffenseStrategyIdAndNode.clear();
    mapDefenseStrategyIdAndNode.clear();
}

std::string FootballStrategyLearner::GetDebugKnowledge() const {
    std::string text = "Offense\n";
    for (const auto& [id, node] : mapOffenseStrategyIdAndNode)
        if (node) text += "Node for " + id + ": " + node->GetDebugKnowledge() + "\n";
    return text;
}

} // namespace VexoEngine20
