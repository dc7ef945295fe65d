#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

#include "kit/sdl/FreeWith.h"

// Owning pointers for SDL objects, each freed by its own SDL function.

using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>;
using AudioStreamPtr = std::unique_ptr<SDL_AudioStream, FreeWith<SDL_FreeAudioStream>>;
using ControllerPtr = std::unique_ptr<SDL_GameController, FreeWith<SDL_GameControllerClose>>;
using JoystickPtr = std::unique_ptr<SDL_Joystick, FreeWith<SDL_JoystickClose>>;
