#pragma once
#include <memory>
#include <string_view>

#include "platform/serialization/Archive.h"

namespace Platform {

// Base of every saved or loaded record. Visit calls the base class's Visit first, then names
// every member in declaration order; that one list drives every format, clone and comparison.
class Record {
public:
    virtual ~Record() = default;
    virtual std::string_view TypeName() const = 0;
    virtual void Visit(Archive& a) = 0;

    // The members in Visit order: to read them, or (ForLoading) to fill them.
    std::vector<MemberRef> Members() { return Collect(false); }
    std::vector<MemberRef> MembersForLoading() { return Collect(true); }

private:
    std::vector<MemberRef> Collect(bool loading) {
        MemberCollector c(loading);
        Visit(c);
        return std::move(c.members);
    }
};

} // namespace Platform

// Inside a concrete record class: its stable type name, the one saved in files.
#define VEXO_RECORD(Name)                                                                                    \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #Name;                                                     \
    std::string_view TypeName() const override { return kTypeName; }

// Inside an abstract record class: the name used when it is a member's declared type.
#define VEXO_ABSTRACT_RECORD(Name)                                                                           \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #Name;
