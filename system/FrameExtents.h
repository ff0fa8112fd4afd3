#pragma once

#include <optional>

namespace spravka::system {

// The widths in pixels of the frame and title bar that a window manager puts around a top-level window.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The frame that the window manager of the X display named by DISPLAY will put around the X window `window` when it
// is mapped, as the manager estimates it on request (_NET_REQUEST_FRAME_EXTENTS), so that the window can be given
// its size before anything of it shows. None when there is no display, no window manager that answers such
// requests, or no answer within half a second.
std::optional<FrameExtents> frameExtentsBeforeMapping(unsigned long window);

}  // namespace spravka::system
