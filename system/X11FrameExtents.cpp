// Speaks XCB, which defines none of the macros that make Xlib clash with Qt's names.
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "system/FrameExtents.h"

namespace spravka::system {

namespace {

constexpr std::chrono::milliseconds answerTime{500};

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, Disconnect>;

template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The values of a property of 32-bit items; empty when the window or the property is missing or of another type.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type) {
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

struct Atoms {
    xcb_atom_t supportingCheck, supported, requestExtents, extents;
};

// A running window manager names its check window on the root window, and that window names itself; a manager
// that has gone leaves the root's name of a window that no longer exists.
bool managerAnswersFrameRequests(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms) {
    std::vector<std::uint32_t> check = property32(connection, root, atoms.supportingCheck, XCB_ATOM_WINDOW);
    if (check.size() != 1) return false;
    if (property32(connection, check[0], atoms.supportingCheck, XCB_ATOM_WINDOW) != check) return false;
    std::vector<std::uint32_t> supported = property32(connection, root, atoms.supported, XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atoms.requestExtents) != supported.end();
}

bool isNewExtents(const xcb_generic_event_t& event, xcb_window_t window, const Atoms& atoms) {
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    return notify.window == window && notify.atom == atoms.extents && notify.state == XCB_PROPERTY_NEW_VALUE;
}

bool waitForNewExtents(xcb_connection_t* connection, xcb_window_t window, const Atoms& atoms) {
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            XcbReply<xcb_generic_event_t> owned(event, &std::free);
            if (isNewExtents(*event, window, atoms)) return true;
        }
        if (xcb_connection_has_error(connection)) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, int(left.count()) + 1);
    }
}

}  // namespace

std::optional<FrameExtents> frameExtentsBeforeMapping(unsigned long window) {
    int screenNumber = 0;
    XcbConnection connection(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c)) return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) return std::nullopt;
    const xcb_window_t root = screens.data->root;
    const Atoms atoms{atomNamed(c, "_NET_SUPPORTING_WM_CHECK"), atomNamed(c, "_NET_SUPPORTED"),
                      atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS"), atomNamed(c, "_NET_FRAME_EXTENTS")};
    if (!managerAnswersFrameRequests(c, root, atoms)) return std::nullopt;

    // Watched on this connection only; the toolkit's own connection keeps its events.
    const std::uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, xcb_window_t(window), XCB_CW_EVENT_MASK, &propertyChanges);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window);
    request.type = atoms.requestExtents;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    if (!waitForNewExtents(c, xcb_window_t(window), atoms)) return std::nullopt;

    // Left, right, top, bottom.
    std::vector<std::uint32_t> extents = property32(c, xcb_window_t(window), atoms.extents, XCB_ATOM_CARDINAL);
    if (extents.size() != 4) return std::nullopt;
    return FrameExtents{int(extents[0]), int(extents[1]), int(extents[2]), int(extents[3])};
}

}  // namespace spravka::system
