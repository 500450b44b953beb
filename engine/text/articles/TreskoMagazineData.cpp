/*
 * Stores the magazine's issues, sub-article templates and mail texts under fixed names, and finds
 * an issue by its number with a linear search.
 */
#include "engine/text/articles/TreskoMagazineData.h"

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void TreskoMagazineSample::Visit(Platform::Archive& a) {
    a.Field("Title", Title);
    a.Field("Type", Type);
    a.Field("Text", Text);
}

void TreskoMagazineIssueData::Visit(Platform::Archive& a) {
    a.Field("IssueNumber", IssueNumber);
    a.Field("ListTitles", ListTitles);
    a.Field("ListAllowedTypes", ListAllowedTypes);
}

std::shared_ptr<TreskoMagazineIssueData> TreskoMagazineData::GetIssueDataByIssueNumber(int32_t issue) const {
    // Null entries are skipped. If two records share a number, the earlier one in the list wins
    // and the later one is not reached.
    for (const auto& data : ListIssuesData)
        if (data && data->IssueNumber == issue) return data;
    return nullptr;
}

void TreskoMagazineData::Visit(Platform::Archive& a) {
    a.Field("ListIssuesData", ListIssuesData);
    a.Field("ListMagazineSamples", ListMagazineSamples);
    a.Field("ListPostmanTexts", ListPostmanTexts);
}

} // namespace VexoEngine20
