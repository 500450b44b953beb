#pragma once
// The names of the member descriptions without their definitions, for interfaces that take a
// description or name one in a template body. Code that instantiates such a template for a type
// includes TypeDesc.h; without it the compiler stops at the incomplete DescFor<T>.

namespace Platform {

struct TypeDesc;

template <class T, class = void>
struct DescFor; // no description: the type cannot be a record member

} // namespace Platform
