#pragma once
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One news article, saved whole under "tresko_" + GameScoreId.
class TreskoArticle final : public Platform::Record {
    VEXO_RECORD(TreskoArticle)
    std::string Id;
    std::string AuthorId;
    std::string Author;
    std::string Title;
    std::string Content;
    // The key the article is stored under: a game's id for a game report, a new id otherwise.
    std::string GameScoreId;

    // For loaders: draws nothing.
    TreskoArticle() = default;
    TreskoArticle(std::string authorId, std::string author, std::string title, std::string content,
                  std::string gameScoreId);

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
