#pragma once
#include <memory>
#include <string>

namespace VexoEngine20 {

class PersonaCommentator;
class Stadium;

// The news-article writer of one sport, as the data container hands it out.
class ITreskoEngine {
public:
    virtual ~ITreskoEngine() = default;

    // Writes and stores the season's stadium-awards article by that author and returns its id;
    // the tourists' and the museum's winners are none outside baseball. A writer without this
    // article writes nothing and returns an empty id.
    virtual std::string CreateArticleAboutStadiumAwards(const PersonaCommentator* commentator,
                                                        const Stadium* bestAttendanceStadium,
                                                        const Stadium* bestFoodStadium,
                                                        const Stadium* bestShoppingStadium,
                                                        const Stadium* bestFamilyValueStadium,
                                                        const Stadium* bestTouristsValueStadium,
                                                        const Stadium* bestMuseumStadium) {
        (void)commentator, (void)bestAttendanceStadium, (void)bestFoodStadium, (void)bestShoppingStadium;
        (void)bestFamilyValueStadium, (void)bestTouristsValueStadium, (void)bestMuseumStadium;
        return {};
    }
};

} // namespace VexoEngine20
