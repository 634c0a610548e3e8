// Presenting: only when the picture changed, at most once a refresh, only
// the rectangles that changed, through the window surface (our own
// enlargement) or, where there is none, a renderer.
#include "platform/adapter/adapter.h"
#include "platform/host/frame.h"
#include "platform/sdlhost/hostlog.h"
#include "platform/sdlhost/sdlhost.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace sdlhost {

namespace {

host::pixellookup surfacelookup(const SDL_PixelFormat* format) {
    const host::pixellookup rgb = host::daclookup();
    host::pixellookup mapped{};
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        mapped[i] = SDL_MapRGB(format, static_cast<Uint8>(rgb[i] >> 16),
                               static_cast<Uint8>(rgb[i] >> 8), static_cast<Uint8>(rgb[i]));
    }
    return mapped;
}

} // namespace

// The picture's scale and place in a window of this size. The pointer that
// has not moved is now over another screen pixel.
void windowhost::layout(int windowwidth, int windowheight) {
    const int oldscale = scale, oldx = originx, oldy = originy;
    scale =
        std::max(1, std::min(windowwidth / host::SCREEN_WIDTH, windowheight / host::SCREEN_HEIGHT));
    originx = (windowwidth - host::SCREEN_WIDTH * scale) / 2;
    originy = (windowheight - host::SCREEN_HEIGHT * scale) / 2;
    const bool moved = scale != oldscale || originx != oldx || originy != oldy;
    if (moved && pointerx >= 0) pointerto(pointerx, pointery);
}

// A fresh surface after a resize, its borders black: the screen's pixels
// that the X server enlarges where it can, else the window-sized surface
// shared with it, else the window's own.
bool windowhost::preparesurface() {
    if (surfacevalid) return true;
    if (renderer) return false;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    layout(width, height);
    surface = x11.scaledsurface(scale);
    scaledbyserver = surface != nullptr;
    if (scaledbyserver) {
        shownwidth = width;
        shownheight = height;
    } else {
        surface = x11.sharedsurface(width, height);
        if (!surface) surface = SDL_GetWindowSurface(window);
        if (!surface || surface->format->BytesPerPixel != 4) return false;
        layout(surface->w, surface->h);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    surfacevalid = true;
    waiting.addwhole();
    return true;
}

// The changed screen pixels only, for the server to enlarge.
void windowhost::presentscaled() {
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    if (waiting.wholeframe()) {
        colours = surfacelookup(surface->format);
        x11.blackborders(shownwidth, shownheight, originx, originy);
    }
    std::array<SDL_Rect, host::changes::MOST_AREAS> rects{};
    int count = 0;
    long bytes = 0;
    for (const host::screenarea& a : areas) {
        host::convertarea(pixels, pitch, 1, colours, a);
        rects[static_cast<std::size_t>(count++)] = {a.x, a.y, a.width, a.height};
        bytes += static_cast<long>(a.width) * a.height * 4;
    }
    x11.sendscaled(rects.data(), count, originx, originy);
    if constexpr (HOST_LOG) logpresent(count, bytes);
}

// Converts and shows only the rectangles that changed.
void windowhost::present() {
    if (!preparesurface()) {
        presentwithrenderer();
        return;
    }
    waiting.areas(areas);
    if (scaledbyserver) {
        presentscaled();
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    // The DAC changes only with the whole frame; so does the surface.
    if (waiting.wholeframe()) colours = surfacelookup(surface->format);
    std::array<SDL_Rect, host::changes::MOST_AREAS> rects{};
    int count = 0;
    long bytes = 0;
    for (const host::screenarea& a : areas) {
        host::convertarea(pixels + static_cast<std::ptrdiff_t>(originy) * pitch + originx, pitch,
                          scale, colours, a);
        const SDL_Rect r{originx + a.x * scale, originy + a.y * scale, a.width * scale,
                         a.height * scale};
        rects[static_cast<std::size_t>(count++)] = r;
        bytes += static_cast<long>(r.w) * r.h * 4;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (waiting.wholeframe()) {
        const SDL_Rect whole{0, 0, surface->w, surface->h};
        if (!x11.isshared(surface) || !x11.sendrects(surface, &whole, 1))
            SDL_UpdateWindowSurface(window);
        if constexpr (HOST_LOG) logpresent(1, static_cast<long>(surface->h) * surface->pitch);
    } else {
        if (!x11.sendrects(surface, rects.data(), count))
            SDL_UpdateWindowSurfaceRects(window, rects.data(), count);
        if constexpr (HOST_LOG) logpresent(count, bytes);
    }
}

void windowhost::presentwithrenderer() {
    if (!renderer) {
        surface = nullptr;
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) return;
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    host::SCREEN_WIDTH, host::SCREEN_HEIGHT);
        staging.assign(static_cast<std::size_t>(host::SCREEN_WIDTH) * host::SCREEN_HEIGHT, 0);
    }
    if (!texture) return;
    host::convertframe(staging.data(), host::SCREEN_WIDTH, 1, host::daclookup());
    SDL_UpdateTexture(texture, nullptr, staging.data(), host::SCREEN_WIDTH * 4);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    layout(w, h);
    const SDL_Rect target{originx, originy, host::SCREEN_WIDTH * scale,
                          host::SCREEN_HEIGHT * scale};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

} // namespace sdlhost
