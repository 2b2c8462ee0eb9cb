#pragma once

#include <cstdlib>
#include <memory>

namespace velquin {

// Owns a reply or event from xcb, which hands them out allocated with malloc.
struct XcbFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using XcbReply = std::unique_ptr<Reply, XcbFree>;

} // namespace velquin
