/*
 * Hands the story records' fields to the archive under fixed string keys, with choices, branches
 * and chapters passed as lists through the same Field call.
 */
#include "engine/features/prodigy/ProdigyAct.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ProdigyEventBranchChoice::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Text", Text);
    a.Field("NextBranchId", NextBranchId);
    a.Field("Mood", Mood);
}

void ProdigyEventBranch::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Text", Text);
    a.Field("ListChoices", ListChoices);
}

void ProdigyEvent::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Title", Title);
    a.Field("ListBranches", ListBranches);
    a.Field("InternalNotes", InternalNotes);
    a.Field("ListTags", ListTags);
}

void ProdigyChapter::Visit(Platform::Archive& a) {
    // The base class goes first, so a chapter is an event's fields plus SeasonDay, and a field
    // added to ProdigyEvent::Visit reaches chapters without a change here.
    ProdigyEvent::Visit(a);
    a.Field("SeasonDay", SeasonDay);
}

void ProdigyAct::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Title", Title);
    a.Field("Description", Description);
    a.Field("HasReputationEnabled", HasReputationEnabled);
    a.Field("IsLastAct", IsLastAct);
    a.Field("ListChapters", ListChapters);
}

} // namespace VexoEngine20
