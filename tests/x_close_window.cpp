// Closes a window on the X display the way a window manager's close button
// does: a WM_DELETE_WINDOW message to the top-level window with the title.
// Waits up to the given seconds for such a window to appear.
//
// Usage: x_close_window TITLE SECONDS     exit 0 when asked, 1 on timeout
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Asks the server for the atom and waits for the reply; the 0 lets the server create a name it
// does not know yet. A failed request gives XCB_ATOM_NONE. The reply belongs to the caller, hence
// the free.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

std::string title(xcb_connection_t* c, xcb_window_t w) {
    // The length counts units of four bytes, so at most 1024 bytes of the title are read.
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    std::string t;
    // The value has no terminating zero, so its length must be passed along; without a reply the
    // title stays empty.
    if (r) t.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    return t;
}

// A window may vanish after the tree was read; its missing reply then counts as not viewable.
bool viewable(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool v = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return v;
}

// Looks at the direct children of root only and returns the first match.
xcb_window_t findWindow(xcb_connection_t* c, xcb_window_t root, const std::string& wanted) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return XCB_WINDOW_NONE;
    xcb_window_t found = XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_WINDOW_NONE; ++i)
        if (title(c, children[i]) == wanted && viewable(c, children[i])) found = children[i];
    // children points into this reply, so it is freed only after the loop.
    std::free(tree);
    return found;
}

}  // namespace

// Wrong usage and a missing display both exit with 2, apart from the timeout's 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: x_close_window TITLE SECONDS\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "x_close_window: no X display\n");
        // xcb_connect returns an object even on failure, and that object must be released too.
        xcb_disconnect(c);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The steady clock keeps the wait right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    xcb_window_t w = XCB_WINDOW_NONE;
    // The search comes before the deadline check, so even 0 seconds gives one look.
    while ((w = findWindow(c, root, argv[1])) == XCB_WINDOW_NONE) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "x_close_window: no window '%s'\n", argv[1]);
            xcb_disconnect(c);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    // By the window manager convention the type is WM_PROTOCOLS, the first data word names the
    // protocol and the second is a time.
    ev.type = atom(c, "WM_PROTOCOLS");
    ev.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    // A round trip: the server has handled the message before the connection ends.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return 0;
}
