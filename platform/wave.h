// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// RIFF WAVE images: the music resource and any sound played from memory.
// Plain C++, no toolkit, so it can be checked on hostile images directly.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

inline constexpr uint16_t kWaveFormatPcm = 0x0001;
inline constexpr uint16_t kWaveFormatMpegLayer3 = 0x0055;

struct WaveFormat
{
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

// The parts of an image that playback needs. `data` points into the image
// that was parsed and lives only as long as it does.
struct WaveImage
{
    WaveFormat format;
    std::span<const uint8_t> data;
    std::optional<uint32_t> factSampleLength; // from a "fact" chunk, if any
};

// Reads the "fmt " and "data" chunks of a RIFF WAVE image. Chunks are walked
// within the smaller of the RIFF size and the image, each odd-sized chunk
// followed by its pad byte; unknown chunks are skipped. A data chunk cut
// short by the end of the image keeps what is there. Nothing: no RIFF WAVE
// header, no complete format chunk of at least 16 bytes, or no data chunk.
std::optional<WaveImage> ParseWave(std::span<const uint8_t> image);

// Interleaved signed 16-bit samples.
struct PcmAudio
{
    uint32_t sampleRate = 0;
    uint16_t channels = 0;
    std::vector<int16_t> samples;

    double seconds() const
    {
        return sampleRate && channels ? static_cast<double>(samples.size()) / channels / sampleRate : 0;
    }
};

// Decodes an image to 16-bit PCM once, so playback needs no codec: format 1
// PCM with 8 or 16 bits, and MPEG layer-3 audio (format 0x0055). Nothing for
// a bad image, another format, or data that decodes to no sample. MPEG audio
// is cut to the length a fact chunk gives.
std::optional<PcmAudio> DecodeWave(std::span<const uint8_t> image);

} // namespace platform
