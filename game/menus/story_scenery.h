// What the four story screens share: the caption typewriter, the skip button and the scenery.
#pragma once

#include "game/screen.h"

class Story_Screen : public Screen_Layer {
public:
};
