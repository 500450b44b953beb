/*
 * Runs a record's own Visit with a collector as the archive, so member lists come from the same
 * code that drives the formats.
 */
#include "platform/serialization/Record.h"

#include "platform/serialization/Archive.h"

namespace Platform {

namespace {

std::vector<MemberRef> Collect(Record& r, bool loading) {
    MemberCollector c(loading);
    r.Visit(c);
    // c.members is part of a local, so without std::move it would be copied.
    return std::move(c.members);
}

} // namespace

std::vector<MemberRef> Record::Members() { return Collect(*this, false); }
std::vector<MemberRef> Record::MembersForLoading() { return Collect(*this, true); }

} // namespace Platform
