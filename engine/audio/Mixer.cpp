#include "audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/Log.h"
#include "io/Files.h"

namespace qan {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

template <typename Sound>
using Cache = std::map<std::string, std::unique_ptr<Sound, Free>>;

// Every sound of the package is an mp3.
constexpr int kDecoders = MIX_INIT_MP3;
constexpr char kDecoder[] = "MP3";

bool decodersWork() {
    return Mix_HasChunkDecoder(kDecoder) && Mix_HasMusicDecoder(kDecoder);
}

/// Whether SDL can bring a mono sound of the package to the device's format. Without its converters no mono effect can
/// be read, nor any sound whose rate differs from the device's.
bool convertersWork() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return false;
    SDL_AudioCVT conversion;
    constexpr int kMono = 1;
    return SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kMono, kSampleRate, format, channels, rate) >= 0;
}

/// False, with the reason in the log, when the game must stay silent.
bool openDevice() {
    // SDL's first look at the processor is not safe on two threads (see `TextureCache::prefetch`): it is made here,
    // before the device's own thread starts.
    SDL_HasSSE2();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("no sound device, so the game is silent: {}", SDL_GetError());
        return false;
    }
    // Decoders loaded before the device opens start with it, so that one that cannot start is found here, once and with
    // its reason, rather than at every sound.
    if ((Mix_Init(kDecoders) & kDecoders) != kDecoders) {
        log::error("the sound decoders cannot be loaded, so the game is silent: {}", Mix_GetError());
    } else if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log::info("no sound device, so the game is silent: {}", Mix_GetError());
    } else if (!decodersWork()) {
        log::error("the sound decoders cannot be set up, so the game is silent: {}", Mix_GetError());
        Mix_CloseAudio();
    } else if (!convertersWork()) {
        log::error("the sounds cannot be converted to the device's format, so the game is silent: {}", SDL_GetError());
        Mix_CloseAudio();
    } else {
        return true;
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// An effect that cannot be decoded whole says only that its format is unknown, whatever failed. Read as music, the
/// same file tells what its decoder found, which goes into the error.
void explainEffect(SDL_RWops* stream, Sint64 start) {
    const std::string unknown = Mix_GetError();
    Mix_Music* music = SDL_RWseek(stream, start, RW_SEEK_SET) == start ? Mix_LoadMUS_RW(stream, SDL_FALSE) : nullptr;
    const std::string decoder = Mix_GetError();
    if (music) Mix_FreeMusic(music);
    if (music || decoder == unknown) {
        Mix_SetError("%s", unknown.c_str());
    } else {
        Mix_SetError("%s (its decoder: %s)", unknown.c_str(), decoder.c_str());
    }
}

Mix_Chunk* decodeEffect(const char* path) {
    // Left to the library, the stream would stay open when the file is of no known format.
    SDL_RWops* stream = SDL_RWFromFile(path, "rb");
    if (!stream) return nullptr;
    const Sint64 start = SDL_RWtell(stream);
    Mix_Chunk* effect = Mix_LoadWAV_RW(stream, SDL_FALSE);
    if (!effect) explainEffect(stream, start);
    SDL_RWclose(stream);
    return effect;
}

/// `cache` is null without a device.
template <typename Sound>
bool load(Cache<Sound>* cache, const std::string& file, Sound* (*decode)(const char*)) {
    if (cache && cache->contains(file)) return true;
    const auto path = Files::sharedInstance().resolve(file);
    if (!path) {
        log::error("the sound {} is missing", file);
        return false;
    }
    if (!cache) return true;
    Sound* sound = decode(path->c_str());
    if (!sound) {
        log::error("the sound {} cannot be read: {}", file, Mix_GetError());
        return false;
    }
    cache->emplace(file, sound);
    return true;
}

int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

struct Mixer::Sounds {
    Cache<Mix_Music> music;
    Cache<Mix_Chunk> effects;
};

Mixer::Mixer() {
    if (!openDevice()) return;
    Mix_AllocateChannels(kEffectChannels);
    m_sounds = std::make_unique<Sounds>();
}

Mixer::~Mixer() {
    if (!m_sounds) return;
    m_sounds.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::setVolumes(float music, float effects) {
    if (!m_sounds) return;
    Mix_VolumeMusic(toMixerVolume(music));
    Mix_Volume(kAllChannels, toMixerVolume(effects));
}

bool Mixer::loadMusic(const std::string& file) {
    return load(m_sounds ? &m_sounds->music : nullptr, file, Mix_LoadMUS);
}

void Mixer::unloadMusic(const std::string& file) {
    if (m_sounds) m_sounds->music.erase(file);
}

void Mixer::playMusic(const std::string& file, bool loop) {
    if (m_sounds) Mix_PlayMusic(m_sounds->music.at(file).get(), loop ? kForever : 0);
}

void Mixer::stopMusic() {
    if (m_sounds) Mix_HaltMusic();
}

void Mixer::setMusicPaused(bool paused) {
    if (!m_sounds) return;
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

bool Mixer::loadEffect(const std::string& file) {
    return load(m_sounds ? &m_sounds->effects : nullptr, file, decodeEffect);
}

void Mixer::unloadEffect(const std::string& file) {
    if (m_sounds) m_sounds->effects.erase(file);
}

void Mixer::playEffect(const std::string& file, bool loop, int id) {
    if (!m_sounds) return;
    const int channel = Mix_PlayChannel(kAnyChannel, m_sounds->effects.at(file).get(), loop ? kForever : 0);
    // Tagging the channel keeps an old id from stopping the effect that has taken its channel over.
    if (channel >= 0) Mix_GroupChannel(channel, id);
}

void Mixer::stopEffect(int id) {
    if (m_sounds) Mix_HaltGroup(id);
}

void Mixer::stopAllEffects() {
    if (m_sounds) Mix_HaltChannel(kAllChannels);
}

std::size_t Mixer::effectBytes() const {
    std::size_t bytes = 0;
    if (!m_sounds) return bytes;
    for (const auto& [file, effect] : m_sounds->effects) bytes += effect->alen;
    return bytes;
}

}  // namespace qan
