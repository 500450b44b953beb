#pragma once
#include <string_view>
#include <vector>

#include "platform/serialization/TypeDesc.h"

namespace Platform {

// What a record's Visit talks to. Writers read the members, readers fill them; a member a reader
// does not find keeps the value the constructor gave it. Member names must be string literals.
class Archive {
public:
    virtual ~Archive() = default;
    virtual bool IsLoading() const = 0;
    virtual void Member(std::string_view name, void* value, const TypeDesc& desc) = 0;

    template <class T>
    void Field(std::string_view name, T& value) {
        Member(name, &value, DescOf<T>());
    }
};

struct MemberRef {
    std::string_view name;
    void* value;
    const TypeDesc* desc;
};

// Lists a record's members in Visit order, without touching them. A reader that fills the listed
// members collects them as loading, so Visit sees the same side in every format.
class MemberCollector final : public Archive {
public:
    explicit MemberCollector(bool loading = false) : loading(loading) {}
    std::vector<MemberRef> members;
    bool IsLoading() const override { return loading; }
    void Member(std::string_view name, void* value, const TypeDesc& desc) override {
        members.push_back({name, value, &desc});
    }

private:
    bool loading;
};

} // namespace Platform
