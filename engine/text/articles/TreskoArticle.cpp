/*
 * Builds an article and lists its fields for the archive under fixed names.
 */
#include "engine/text/articles/TreskoArticle.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// Draws a fresh Id, separate from GameScoreId: storing and lookup use the latter, so a rewritten
// game report gets a new Id.
TreskoArticle::TreskoArticle(std::string authorId, std::string author, std::string title, std::string content,
                             std::string gameScoreId)
    : Id(RandomExtension::GenerateId()), AuthorId(std::move(authorId)), Author(std::move(author)),
      Title(std::move(title)), Content(std::move(content)), GameScoreId(std::move(gameScoreId)) {}

void TreskoArticle::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("AuthorId", AuthorId);
    a.Field("Author", Author);
    a.Field("Title", Title);
    a.Field("Content", Content);
    a.Field("GameScoreId", GameScoreId);
}

} // namespace VexoEngine20
