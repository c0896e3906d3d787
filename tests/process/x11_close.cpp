// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a top-level window to close, as a window manager's close button does: sends it
// WM_DELETE_WINDOW. Usage: x11_close TITLE. Exit status 0 when a window with exactly that title
// (_NET_WM_NAME) was found.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Looks up the number the server uses for a name. The 0 for only-if-exists lets the server create
// a missing atom; a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Reads a text property of a window. An absent property, one of another type, or a window that
// vanished meanwhile all yield an empty string.
std::string Title(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The length limit counts 32-bit units, so 1024 allows up to 4096 bytes.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
    std::string title;
    if (reply) {
        // The value has no terminating zero, so its length must come from the reply.
        title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return title;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: x11_close TITLE\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for here.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11_close: cannot connect to the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(connection, "WM_DELETE_WINDOW");
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");

    // Only direct children of the first screen's root are listed; windows nested deeper are not
    // searched.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    int found = 0;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            // The title a window manager shows; it must be the caption exactly, with nothing appended.
            if (Title(connection, children[i], netWmName, utf8) != argv[1])
                continue;
            // Zeroed because xcb_send_event sends a fixed 32 bytes, including the data fields left
            // unset here.
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = children[i];
            event.type = protocols;
            event.data.data32[0] = deleteWindow;
            event.data.data32[1] = XCB_CURRENT_TIME;
            // With an empty event mask the server delivers the event to the client that created
            // the window, whatever events it selected.
            xcb_send_event(connection, 0, children[i], XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
            // The loop goes on after a match, so every listed window with this title is asked to
            // close.
            ++found;
        }
        std::free(tree);
    }
    // Requests wait in a local buffer; without the flush, disconnecting could drop the messages.
    xcb_flush(connection);
    xcb_disconnect(connection);
    if (found == 0)
        std::fprintf(stderr, "x11_close: no window titled \"%s\"\n", argv[1]);
    // Success means a request was sent, not that the window has closed. Status 1 is no match, 2 a
    // usage or connection error.
    return found > 0 ? 0 : 1;
}
