#pragma once
// The base of every record, and nothing of the archives: a record's header declares its Visit,
// and only the .cpp that defines it (or code that walks members) includes Archive.h.
#include <string_view>
#include <vector>

namespace Platform {

class Archive;
struct MemberRef;

// The argument of a record's load constructor: one that draws no random numbers, for readers
// that fill every member afterwards.
struct LoadTag {
    explicit LoadTag() = default;
};

// Base of every saved or loaded record. Visit calls the base class's Visit first, then names
// every member in declaration order; that one list drives every format, clone and comparison.
class Record {
public:
    virtual ~Record() = default;
    virtual std::string_view TypeName() const = 0;
    virtual void Visit(Archive& a) = 0;

    // The members in Visit order: to read them, or (ForLoading) to fill them. Callers include
    // Archive.h, which defines MemberRef.
    std::vector<MemberRef> Members();
    std::vector<MemberRef> MembersForLoading();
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
