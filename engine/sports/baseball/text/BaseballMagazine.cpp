#include "engine/sports/baseball/text/BaseballTreskoEngine.h"

namespace VexoEngine20 {

std::optional<std::string> BaseballTreskoEngine::TransformMagazineArticle(const Season* season, const std::string& text,
                                                                          TreskoMagazineSample::ArticleType type) {
    return BaseTreskoEngine::TransformMagazineArticle(season, text, type);
}

} // namespace VexoEngine20
