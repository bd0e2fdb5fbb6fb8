// The host's floor of a key in run_keys.sh: a bare SDL program, written the
// ordinary way (SDL_WaitEvent, the window's own pixels), with a 640 x 480
// window like the sdl host's at factor 1. Each Down fills the part of the
// window a Down in the file list changes with a colour of its own and sends
// that part to the display; every other key it takes in and ignores. What it
// costs per key is what SDL and the display's connection cost a program that
// does nothing else.
//   sdl_keys_floor LEFT TOP WIDTH HEIGHT
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The part of the window `rect` covers, filled with a colour made from `shade`.
void Fill(SDL_Surface* pixels, const SDL_Rect& rect, Uint8 shade) {
    Uint32 colour = SDL_MapRGB(pixels->format, shade, 255 - shade, 128);
    SDL_FillRect(pixels, &rect, colour);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: sdl_keys_floor LEFT TOP WIDTH HEIGHT\n");
        return 2;
    }
    SDL_Rect part{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_keys_floor: %s\n", SDL_GetError());
        return 1;
    }
    // The window's pixels in the display's shared memory, as the sdl host has them.
    if (const char* video = SDL_GetCurrentVideoDriver(); video && std::strcmp(video, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("sdl_keys_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                                          480, SDL_WINDOW_SHOWN);
    SDL_Surface* pixels = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!pixels) {
        std::fprintf(stderr, "sdl_keys_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_StartTextInput();
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 192, 192, 192));
    SDL_UpdateWindowSurface(window);
    Uint8 shade = 0;
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_DOWN) {
            Fill(pixels, part, shade += 16);
            SDL_UpdateWindowSurfaceRects(window, &part, 1);
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_Quit();
    return 0;
}
