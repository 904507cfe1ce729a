#pragma once
// A canvas for tests that draws into the browser's command buffer and reads
// the buffer back as a list of calls, each with the drawing state it was made
// in: what a test reads is exactly what the page would replay. Text is
// measured as a monospace font would be (command_buffer_canvas.hpp); the page
// answers measuring at once, so it leaves nothing in the record.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "canvas_op.hpp"
#include "canvas_state.hpp"
#include "command_buffer_canvas.hpp"

namespace marzipod {

struct CanvasCall {
    CanvasOp op;
    std::vector<double> args;  // the call's numbers in the order of its parameters
    std::string text;          // its text, picture id, colour or font
    SurfaceId surface = screenSurface;
    DrawState state;  // the targeted surface's state just after the call

    // Where a point of the call lands on its surface (translation applied).
    double screenX(std::size_t arg = 0) const { return args.at(arg) + state.translateX; }
    double screenY(std::size_t arg = 1) const { return args.at(arg) + state.translateY; }
};

// A one-line description ("fillRect 0 0 640 480 fill=#1d2b53"), for failure messages.
std::string describe(const CanvasCall& call);

// Reads a command buffer back call by call, as the page replays it, adding
// each to `calls`. `states` holds the surfaces as they were when the buffer
// began and is left as the buffer leaves them. Returns how many numbers were
// read: all of them, or those before the first call that cannot be read (an
// unknown code, a string index outside the table, a count, id or size out of
// range, or a buffer that ends inside a call).
std::size_t decodeCommands(std::span<const double> numbers, const std::vector<std::string>& strings,
                           CanvasStates& states, std::vector<CanvasCall>& calls);

struct RecordingCanvas : CommandBufferCanvas {
    explicit RecordingCanvas(std::int64_t width = 300, std::int64_t height = 150);

    // Reading the record: the buffer drawn since the last clear, decoded
    const std::vector<CanvasCall>& calls() const;
    std::vector<CanvasCall> of(CanvasOp op) const;                    // the calls of one kind, in order
    std::vector<CanvasCall> withText(const std::string& text) const;  // calls whose text is this
    std::string dump() const;                                         // every call, one a line

    // Starts a new record and a new picture (surfaces and their states stay).
    void clear();

private:
    // Decoded as the record is read; a buffer that cannot be read back is a
    // fault of the canvas, and reading throws std::logic_error.
    mutable std::vector<CanvasCall> decoded;
    mutable std::size_t decodedUpTo = 0;  // how many numbers of the buffer are decoded
    mutable CanvasStates decodedStates;   // as the decoded part of the buffer leaves them
};

}  // namespace marzipod
