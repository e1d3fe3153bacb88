// What several parts of the island hub draw alike: the eyes that blink on the character, on him on
// the raft and on the waving panda, and the popups that wait at the window centre.
#pragma once

#include "engine/sprite.h"

class Screen_Layer;

// The eyes sit on the middle of the face picture they close, hidden between blinks: shut for
// 0.2 s after 1, 2 or 3 seconds, then again after 1, 2 or 3 (both drawn now), for ever.
void Blink_Forever(engine::Sprite* eyes);

// A popup of the coin reward or an ending at z 5: at the window centre, window-scaled, transparent
// and hidden until it comes in.
engine::Sprite* Add_Centred_Popup(Screen_Layer& hub, const char* picture, const char* name);
