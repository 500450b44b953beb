#pragma once
// The generated tree of a session map: nodes depth by depth from one start to the boss, linked
// parent to children. T is the sport's team type; Config the sport's game rules a node's biomes
// bend.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/features/sessionmap/SessionMapMetadata.h"

namespace VexoEngine20 {

template <class T, class Config>
class SessionMapLevel {
public:
    std::string NodeId = RandomExtension::GenerateShortId();
    // The last parent linked.
    std::string ParentId;
    // The depth; 0 is the start.
    int32_t LeafLevel = 0;
    std::vector<std::string> ListChildrenIds;
    bool IsHealNode = false;
    bool IsBossNode = false;
    // None for a heal node.
    std::shared_ptr<T> Team;
    std::shared_ptr<Config> BaseballGameConfig;
    std::vector<std::string> ListAppliedBiomesId;

    void SetNodeInfo(int32_t leafLevel, bool isHealNode, bool isBossNode) {
        LeafLevel = leafLevel;
        IsHealNode = isHealNode && !isBossNode;
        IsBossNode = isBossNode;
    }
    void SetParent(SessionMapLevel& parentNode) {
        ParentId = parentNode.NodeId;
        parentNode.AddChildrenNode(*this);
    }
    void AddChildrenNode(const SessionMapLevel& childNode) { ListChildrenIds.push_back(childNode.NodeId); }
    bool HasChildren(const std::string& nodeId) const {
        for (const auto& id : ListChildrenIds)
            if (id == nodeId) return true;
        return false;
    }
    // Before the first win only the start is playable; after the boss, every node.
    bool IsPlayable(const SessionMapLevel* currentNode) const {
        if (!currentNode) return LeafLevel == 0;
        return currentNode->HasChildren(NodeId) || currentNode->IsBossNode;
    }
    void GenerateTeamMetadata(const TeamData& teamData) {
        auto team = std::make_shared<T>();
        const auto city = ListExtensions::Sample(teamData.listCities);
        const auto name = ListExtensions::Sample(teamData.listTeamNames);
        if (city) {
            team->City = city->name;
            team->Color = city->color;
        }
        if (name) {
            team->Name = name->name;
            team->Logo = teamData.getLogoFromTeamName(name->name);
        }
        Team = std::move(team);
    }
    void InitFromBiomes(std::shared_ptr<Config> config, const std::vector<std::shared_ptr<SessionBiome>>& listBiomes) {
        BaseballGameConfig = std::move(config);
        ListAppliedBiomesId.clear();
        for (const auto& b : listBiomes) ListAppliedBiomesId.push_back(b->Id);
    }
    std::string ToString() const {
        return StringExtensions::Format("Node {0} with parent {1} and leaf level {2}. I have {3} children. Boss: {4} Heal {5}",
                                        NodeId, ParentId, LeafLevel, static_cast<int32_t>(ListChildrenIds.size()),
                                        IsBossNode ? "True" : "False", IsHealNode ? "True" : "False");
    }
};

template <class T, class Config>
class SessionMap {
public:
    using Level = SessionMapLevel<T, Config>;

    std::string Id = RandomExtension::GenerateShortId();
    std::string MetadataId;
    int32_t InitialLives = 0;
    SessionMapDifficulty Difficulty = SessionMapDifficulty::Regular;
    // Depth by depth, in creation order.
    std::vector<std::shared_ptr<Level>> ListLevels;

    std::shared_ptr<Level> GetLevelByNodeId(const std::string& nodeId) const {
        for (const auto& l : ListLevels)
            if (l->NodeId == nodeId) return l;
        return nullptr;
    }

    // Whether the boss can be reached from the start by following the children.
    bool HasPathToBoss() const {
        if (ListLevels.empty() || ListLevels.front()->LeafLevel != 0) return false;
        std::vector<std::string> seen, frontier{ListLevels.front()->NodeId};
        while (!frontier.empty()) {
            const auto node = GetLevelByNodeId(frontier.back());
            frontier.pop_back();
            if (!node || std::find(seen.begin(), seen.end(), node->NodeId) != seen.end()) continue;
            if (node->IsBossNode) return true;
            seen.push_back(node->NodeId);
            frontier.insert(frontier.end(), node->ListChildrenIds.begin(), node->ListChildrenIds.end());
        }
        return false;
    }

    // The candidates of a node (boss or level biomes, then the difficulty's), each kept on a d100
    // at or below its probability; a biome listed twice is rolled twice.
    std::vector<std::shared_ptr<SessionBiome>> DrawBiomes(const SessionMapMetadata& metadata, const Level& level) const {
        std::vector<std::shared_ptr<SessionBiome>> candidates = level.IsBossNode ? metadata.ListBossBiomes : metadata.ListLevelBiomes;
        const auto& extra = Difficulty == SessionMapDifficulty::Hard      ? metadata.ListHardDifficultyBiomes
                            : Difficulty == SessionMapDifficulty::Extreme ? metadata.ListExtremeDifficultyBiomes
                                                                          : SessionMapMetadata::Biomes{};
        candidates.insert(candidates.end(), extra.begin(), extra.end());
        std::vector<std::shared_ptr<SessionBiome>> applied;
        for (const auto& b : candidates) {
            if (!b || RandomExtension::RollD100() > b->Probability) continue;
            applied.push_back(b);
        }
        return applied;
    }
    // A new default Config bent by each drawn biome through `apply(biome, config)` (the sport's
    // effects on its team and rules), then stored on the level.
    template <class Apply>
    void ApplyBiomesToLevel(const SessionMapMetadata& metadata, Level& level, Apply&& apply) const {
        auto config = std::make_shared<Config>();
        const auto applied = DrawBiomes(metadata, level);
        for (const auto& b : applied) apply(*b, *config);
        level.InitFromBiomes(std::move(config), applied);
    }
};

// The map of a metadata: its depths, their nodes and heal points, and the links between depths.
template <class T, class Config>
SessionMap<T, Config> GenerateSessionMap(const SessionMapMetadata& metadata, const TeamData& teamData) {
    using Level = SessionMapLevel<T, Config>;
    SessionMap<T, Config> map;
    map.MetadataId = metadata.Id;
    const int32_t m = metadata.MaxLeavesLevel;
    // A branching factor below 1 caps every depth at no node and leaves the boss unreachable:
    // such a map is refused as one with no nodes.
    if (m < 1) {
        Logger::LogWarning(StringExtensions::Format("Session map {0}: MaxLeavesLevel {1} must be at least 1", metadata.Id, m));
        return map;
    }
    const int32_t depths = RandomExtension::NextInt(metadata.MinLeavesLevelsNumber, metadata.MaxLeavesLevelsNumber);
    std::vector<std::vector<std::shared_ptr<Level>>> byDepth;
    for (int32_t i = 0; i < depths; ++i) {
        const int32_t p = i == 0 ? 0 : static_cast<int32_t>(byDepth.back().size());
        int32_t n = 1;
        if (p >= 1) {
            n = RandomExtension::NextInt(p, 2 * p);
            if (n >= 2 && m > 0 && n % m != 0) --n;
        }
        n = std::min(n, m * m);
        if (i == depths - 2) n = m;
        if (i == depths - 1) n = 1;
        Logger::Log(StringExtensions::Format("Got to generate {0} leaves for leaf level {1}", n, i));
        bool healBefore = false;
        if (i > 0)
            for (const auto& l : byDepth.back()) healBefore = healBefore || l->IsHealNode;
        std::vector<std::shared_ptr<Level>> nodes;
        for (int32_t k = 0; k < n; ++k) {
            auto node = std::make_shared<Level>();
            const bool heal = i >= 2 && RandomExtension::RollD100() <= 10 && !healBefore;
            node->SetNodeInfo(i, heal, i == depths - 1);
            if (!node->IsHealNode) node->GenerateTeamMetadata(teamData);
            map.ListLevels.push_back(node);
            nodes.push_back(std::move(node));
        }
        byDepth.push_back(std::move(nodes));
    }
    for (size_t i = 0; i + 1 < byDepth.size(); ++i) {
        const auto& parents = byDepth[i];
        const auto& children = byDepth[i + 1];
        const size_t np = parents.size(), nc = children.size();
        auto link = [&](size_t child, size_t parent) { children[child]->SetParent(*parents[parent]); };
        if (nc == np) {
            for (size_t k = 0; k < nc; ++k) link(k, k);
        } else if (nc > np) {
            const size_t firstParents = np == 1 ? 1 : np / 2;
            const size_t firstChildren = np == 1 ? nc : nc / 2;
            for (size_t pi = 0; pi < firstParents; ++pi)
                for (size_t ci = 0; ci < firstChildren; ++ci) link(ci, pi);
            // With one parent, it is linked again to the second half of the children.
            for (size_t pi = np / 2; pi < np; ++pi)
                for (size_t ci = nc / 2; ci < nc; ++ci) link(ci, pi);
        } else if (nc == 1) {
            for (size_t pi = 0; pi < np; ++pi) link(0, pi);
        } else {
            for (size_t pi = 0; pi < np / 2; ++pi)
                for (size_t ci = 0; ci < nc / 2; ++ci) link(ci, pi);
            for (size_t pi = np / 2; pi < np; ++pi)
                for (size_t ci = nc / 2; ci < nc; ++ci) link(ci, pi);
        }
    }
    map.InitialLives = metadata.StartingLives;
    return map;
}

} // namespace VexoEngine20
