#pragma once

namespace bvCOR {

// Marks the scope of one unit of work (a task) whose temporary objects the
// platform releases when the scope ends. Linux has no autorelease pools, so
// the object is empty; it keeps the scope visible where work is run.
class AutoreleasePool
{
public:
    AutoreleasePool() = default;
    ~AutoreleasePool() {}  // user-provided: a scope object is not an unused variable
};

}  // namespace bvCOR
