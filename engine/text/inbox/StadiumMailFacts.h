#pragma once
#include <string>

namespace VexoEngine20 {

// What a stadium mail tells of its park, its booked event and its chef. The stadium lives above
// the text library: it fills these plain facts and hands them to the inbox.
struct StadiumMailFacts {
    std::string Name;
    std::string DirectorName;
};

struct StadiumEventMailFacts {
    std::string Name;
    std::string EventAttractionName;
};

struct StadiumChefMailFacts {
    std::string FirstName;
    std::string Name;
    std::string CompleteName;
    std::string RestaurantName;
};

} // namespace VexoEngine20
