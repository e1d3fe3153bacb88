// The draws a frame starts with that stay: a renderer composes the leading draws that are the same
// as the last frame's once into a texture of the output's size, so that a frame starts with one
// copy of it until one of them changes (engine/sdl/sdl_renderer.cpp, engine/web/web_renderer.cpp).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// How many leading draws two frames share.
template <typename Draw>
size_t sharedLead(const std::vector<Draw>& a, const std::vector<Draw>& b) {
    return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

// How many of the frame's leading draws the composed texture holds, composed being the draws it
// held: it is made anew or further when more of them are as they were in the last frame; 0 when it
// holds none. drawInto(from, to) draws the frame's draws [from, to) into the texture, which it
// clears to black first when from is 0; false when there is no texture to draw into.
template <typename Draw, typename DrawInto>
size_t composeLead(const std::vector<Draw>& frame, const std::vector<Draw>& previous, std::vector<Draw>& composed,
                   DrawInto&& drawInto) {
    // Fewer leading draws than this are drawn as they come: composing one is no cheaper than drawing it.
    constexpr size_t kLeastComposed = 2;
    const size_t same = sharedLead(frame, previous);
    size_t kept = composed.size();
    if (kept > 0 && sharedLead(frame, composed) != kept) kept = 0;
    if (kept == 0) composed.clear();
    if (same < kLeastComposed || same <= kept) return kept;
    if (!drawInto(kept, same)) return 0;
    composed.assign(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(same));
    return same;
}

}  // namespace engine
