/* The yardstick for the window's key to screen: a bare SDL window of the
 * editor's start-up size, presenting through its window surface as the
 * editor's host does, that fills itself with the other of two greys at
 * each key press and sleeps in SDL's wait between. It ends on Escape or
 * when the window is closed. */
#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 960, 600, 0);
    if (window == NULL) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    int light = 1;
    for (;;) {
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) break;
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) break;
        if (event.type == SDL_KEYDOWN ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            if (surface == NULL) break;
            if (event.type == SDL_KEYDOWN) light = !light;
            const Uint8 level = light ? 255 : 128; /* neither is a fresh window's black */
            SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, level, level, level));
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_Quit();
    return 0;
}
