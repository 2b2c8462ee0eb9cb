#include "backends/linux/x11/X11WindowTree.h"

#include "backends/linux/x11/XcbReply.h"

namespace velquin {
namespace {

// A window nested deeper than this is not looked at for its client window.
constexpr int maximumAncestry = 32;
// Window managers put clients at most a few frames deep.
constexpr int clientSearchDepth = 4;

std::optional<xcb_window_t> clientBelow(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t wmState, int depth) {
    if (hasWmState(connection, window, wmState)) {
        return window;
    }
    if (depth == clientSearchDepth) {
        return std::nullopt;
    }
    for (const auto child : childrenOf(connection, window)) {
        if (const auto client = clientBelow(connection, child, wmState, depth + 1)) {
            return client;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        replyTo(connection, xcb_query_tree(connection, window), xcb_query_tree_reply);
    if (!reply) {
        return {};
    }
    const auto* children = xcb_query_tree_children(reply.get());
    return {children, children + xcb_query_tree_children_length(reply.get())};
}

bool hasWmState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t wmState) {
    if (wmState == XCB_ATOM_NONE) {
        return false;
    }
    const auto reply =
        replyTo(connection, xcb_get_property(connection, 0, window, wmState, XCB_ATOM_ANY, 0, 0),
                xcb_get_property_reply);
    return reply && reply->type != XCB_ATOM_NONE;
}

WindowAncestry ancestryOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t wmState) {
    WindowAncestry found;
    for (int depth = 0; depth < maximumAncestry && window != XCB_NONE; ++depth) {
        const auto tree =
            replyTo(connection, xcb_query_tree(connection, window), xcb_query_tree_reply);
        if (!tree) {
            break;
        }
        found.root = tree->root;
        if (window == tree->root) {
            break;
        }
        if (hasWmState(connection, window, wmState)) {
            found.client = window;
        }
        if (tree->parent == tree->root) {
            found.topLevel = window;
        }
        if (found.client != XCB_NONE || found.topLevel != XCB_NONE) {
            break;
        }
        window = tree->parent;
    }
    return found;
}

std::optional<xcb_window_t> clientInFrame(xcb_connection_t* connection, xcb_window_t frame,
                                          xcb_atom_t wmState) {
    return clientBelow(connection, frame, wmState, 0);
}

} // namespace velquin
