// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class TLab;

// What the motion loop needs of the window around it: message handling, the lab's state, the
// "mit Linien" control and the drawing into the magnifier view. The window implements it; tests implement it with fakes.
class MotionHost {
public:
    virtual ~MotionHost() = default;

    // Runs every handler whose message is pending; any handler of the window, even one that
    // changes the droplet table or starts a nested motion loop, can run inside this call.
    virtual void ProcessMessages() = 0;
    // For the steady slow motion: handles messages while it waits for the screen's next frame,
    // without using the processor, and gives the real seconds since the last frame of any loop
    // (one frame's after a stall of more than kLongestFrameSeconds). A host without a screen
    // handles the messages and gives 0.
    virtual long double WaitForFrame()
    {
        ProcessMessages();
        return 0;
    }
    // The plate voltage, the pace and the extra physics; the loop counts the exposure down.
    virtual TLab& Lab() = 0;
    virtual bool LinesOn() const = 0;

    // Draws the scale lines, handles pending messages (like ProcessMessages) and presents the view.
    virtual void DrawScaleLines(bool on) = 0;
    virtual void EraseDroplet(std::int32_t col, std::int32_t row, int pixelRadius) = 0;
    virtual void DrawDroplet(std::int32_t col, std::int32_t row, int pixelRadius, double distance) = 0;
    virtual void PresentView() = 0;
};
