#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

// Owning pointers for SDL objects, each freed by its own SDL function.
template <auto Free>
struct SdlFree {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree<TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlFree<Mix_FreeChunk>>;
using AudioStreamPtr = std::unique_ptr<SDL_AudioStream, SdlFree<SDL_FreeAudioStream>>;
using ControllerPtr = std::unique_ptr<SDL_GameController, SdlFree<SDL_GameControllerClose>>;
using JoystickPtr = std::unique_ptr<SDL_Joystick, SdlFree<SDL_JoystickClose>>;
