/*
 * Lists top-level client windows, top first, by joining the window manager's stacking list with
 * the root's own children. Both sources come bottom first and are walked in reverse. A set keeps
 * each window at its first, higher position. Each root child is replaced by the client window
 * inside its frame when one carries WM_STATE.
 */
#include "wndlink/linux/TopLevelWindows.h"

#include <algorithm>
#include <deque>
#include <unordered_set>
#include <utility>

namespace wndlink {

namespace {

std::vector<Window> ChildrenBottomFirst(XConnection& connection, Window parent) {
    Window root = None;
    Window ignored = None;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    if (XQueryTree(connection.display(), parent, &root, &ignored, &children, &count) && children)
        result.assign(children, children + count);
    if (children)
        XFree(children);
    // A window that is gone since the call makes XQueryTree fail; that error is dropped and an
    // empty list is returned.
    connection.forgetErrors();
    return result;
}

// A window manager frames each client: the client is the window below the frame that
// carries WM_STATE. Frames are shallow, so the search stops a few levels down.
Window ClientWindowOf(XConnection& connection, Window topLevel, Atom wmState) {
    constexpr int kFrameDepth = 3;
    std::deque<std::pair<Window, int>> pending{{topLevel, 0}};
    while (!pending.empty()) {
        const auto [window, depth] = pending.front();
        pending.pop_front();
        // For example, a frame at depth 0 without WM_STATE and its client at depth 1 with it yield
        // the client.
        if (!connection.cardinals(window, wmState, 1).empty())
            return window;
        if (depth < kFrameDepth)
            for (Window child : ChildrenBottomFirst(connection, window))
                pending.emplace_back(child, depth + 1);
    }
    // With no WM_STATE within three levels, as on a bare server, the root child itself is
    // returned.
    return topLevel;
}

}  // namespace

std::vector<Window> TopLevelWindows(XConnection& connection) {
    const Window root = DefaultRootWindow(connection.display());
    std::vector<Window> windows;
    std::unordered_set<Window> listed;
    auto add = [&](Window window) {
        if (listed.insert(window).second)
            windows.push_back(window);
    };

    if (connection.windowManager() != None) {
        auto stacking = connection.cardinals(root, connection.atom("_NET_CLIENT_LIST_STACKING"));
        std::for_each(stacking.rbegin(), stacking.rend(), add);
    }
    const Atom wmState = connection.atom("WM_STATE");
    auto children = ChildrenBottomFirst(connection, root);
    std::for_each(children.rbegin(), children.rend(),
                  [&](Window child) { add(ClientWindowOf(connection, child, wmState)); });
    return windows;
}

}  // namespace wndlink
