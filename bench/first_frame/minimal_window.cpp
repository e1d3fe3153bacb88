// The least a program can do to show a frame: open a window, fill a rectangle, present it once,
// and say so on stdout. What the game's launch to its first frame is measured against.
#include <cstdio>

#include <SDL.h>

int main() {
    // As the game does: the software renderer's frame goes to the window as it is, with no OpenGL
    // set up to draw it there.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    int status = renderer ? 0 : 1;
    if (renderer) {
        SDL_Rect rect{256, 192, 512, 384};
        SDL_SetRenderDrawColor(renderer, 240, 200, 80, 255);
        SDL_RenderFillRect(renderer, &rect);
        SDL_RenderPresent(renderer);
        std::puts("shown");
        std::fflush(stdout);
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
