// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wave.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {
namespace {

uint16_t Le16(const uint8_t *p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Le32(const uint8_t *p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool IdIs(const uint8_t *p, const char (&id)[5])
{
    return std::memcmp(p, id, 4) == 0;
}

std::optional<PcmAudio> DecodePcm(const WaveImage &wave)
{
    const WaveFormat &f = wave.format;
    if (f.channels == 0 || f.samplesPerSecond == 0 || (f.bitsPerSample != 8 && f.bitsPerSample != 16))
        return std::nullopt;
    PcmAudio pcm{f.samplesPerSecond, f.channels, {}};
    if (f.bitsPerSample == 16) {
        const std::size_t frames = wave.data.size() / 2 / f.channels;
        pcm.samples.resize(frames * f.channels);
        for (std::size_t i = 0; i < pcm.samples.size(); ++i)
            pcm.samples[i] = static_cast<int16_t>(Le16(wave.data.data() + 2 * i));
    } else {
        const std::size_t frames = wave.data.size() / f.channels;
        pcm.samples.resize(frames * f.channels);
        for (std::size_t i = 0; i < pcm.samples.size(); ++i)
            pcm.samples[i] = static_cast<int16_t>((wave.data[i] - 128) << 8);
    }
    if (pcm.samples.empty())
        return std::nullopt;
    return pcm;
}

struct Mpg123Deleter
{
    void operator()(mpg123_handle *h) const { mpg123_delete(h); }
};

// The number of samples to reserve before decoding, so the buffer is not
// regrown (and copied) while the stream decodes: the length a fact chunk
// gives plus two frames of slack for the encoder's padding. Trusted only
// as far as the data can hold it (a 128 kbit/s stereo stream decodes to
// about 11 samples a byte). 0: no estimate.
std::size_t ExpectedSamples(const WaveImage &wave, std::size_t maxSamples)
{
    if (!wave.factSampleLength || wave.format.channels == 0 || wave.format.channels > 2)
        return 0;
    constexpr std::size_t kFrameSamples = 1152;
    const std::size_t expected =
        (std::size_t{*wave.factSampleLength} + 2 * kFrameSamples) * wave.format.channels;
    return std::min({expected, wave.data.size() * 32, maxSamples});
}

std::optional<PcmAudio> DecodeMpeg(const WaveImage &wave)
{
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, Mpg123Deleter> handle(mpg123_new(nullptr, &error));
    if (!handle)
        return std::nullopt;
    mpg123_handle *h = handle.get();
    mpg123_param(h, MPG123_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(h);
    // The rates an MPEG stream can have; the stream picks one.
    for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(h, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(h) != MPG123_OK)
        return std::nullopt;

    // An upper bound on what any real stream decodes to, so a crafted image
    // cannot make the decoder allocate without end (about 12 minutes of
    // 48 kHz stereo).
    constexpr std::size_t kMaxSamples = std::size_t{64} << 20;
    PcmAudio pcm;
    pcm.samples.reserve(ExpectedSamples(wave, kMaxSamples));
    std::vector<unsigned char> chunk(64 * 1024);
    std::size_t fed = 0;
    constexpr std::size_t kFeedStep = 16 * 1024;
    for (;;) {
        std::size_t done = 0;
        const int rc = mpg123_read(h, chunk.data(), chunk.size(), &done);
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            if (pcm.sampleRate != 0 &&
                (pcm.sampleRate != static_cast<uint32_t>(rate) || pcm.channels != channels))
                break; // a stream that changes format midway: keep the first part
            pcm.sampleRate = static_cast<uint32_t>(rate);
            pcm.channels = static_cast<uint16_t>(channels);
        }
        if (done > 0) {
            const auto *s = reinterpret_cast<const int16_t *>(chunk.data());
            pcm.samples.insert(pcm.samples.end(), s, s + done / 2);
            if (pcm.samples.size() > kMaxSamples)
                break;
        }
        if (rc == MPG123_NEED_MORE || (rc == MPG123_OK && done == 0)) {
            if (fed >= wave.data.size())
                break;
            const std::size_t n = std::min(kFeedStep, wave.data.size() - fed);
            if (mpg123_feed(h, wave.data.data() + fed, n) != MPG123_OK)
                break;
            fed += n;
        } else if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) {
            break; // MPG123_DONE or an error: keep what decoded
        }
    }
    if (pcm.channels == 0 || pcm.samples.empty())
        return std::nullopt;
    pcm.samples.resize(pcm.samples.size() / pcm.channels * pcm.channels);
    return pcm;
}

} // namespace

std::optional<WaveImage> ParseWave(std::span<const uint8_t> image)
{
    if (image.size() < 12 || !IdIs(image.data(), "RIFF") || !IdIs(image.data() + 8, "WAVE"))
        return std::nullopt;
    // The RIFF size counts from byte 8; the image may be shorter (truncated)
    // or longer (trailing bytes) than it says.
    const std::size_t end = std::min<std::size_t>(image.size(), std::size_t{Le32(image.data() + 4)} + 8);

    std::optional<WaveFormat> format;
    std::optional<std::span<const uint8_t>> data;
    std::optional<uint32_t> fact;
    std::size_t at = 12;
    while (at < end && end - at >= 8) {
        const uint8_t *header = image.data() + at;
        const std::size_t size = Le32(header + 4);
        const std::size_t bodyAt = at + 8;
        const std::size_t available = std::min(size, end - bodyAt);
        const uint8_t *body = image.data() + bodyAt;
        if (IdIs(header, "fmt ")) {
            if (available < 16 || format)
                return std::nullopt;
            format = WaveFormat{Le16(body),     Le16(body + 2),  Le32(body + 4),
                                Le32(body + 8), Le16(body + 12), Le16(body + 14)};
        } else if (IdIs(header, "fact")) {
            if (available >= 4)
                fact = Le32(body);
        } else if (IdIs(header, "data") && !data) {
            data = image.subspan(bodyAt, available);
        }
        if (size > end - bodyAt)
            break; // this chunk runs past the end: nothing follows it
        at = bodyAt + size + (size & 1);
        if (at > end)
            break;
    }
    if (!format || !data)
        return std::nullopt;
    return WaveImage{*format, *data, fact};
}

std::optional<PcmAudio> DecodeWave(std::span<const uint8_t> image)
{
    const std::optional<WaveImage> wave = ParseWave(image);
    if (!wave)
        return std::nullopt;
    switch (wave->format.formatTag) {
    case kWaveFormatPcm:
        return DecodePcm(*wave);
    case kWaveFormatMpegLayer3: {
        std::optional<PcmAudio> pcm = DecodeMpeg(*wave);
        // The decoder cannot tell the encoder's padding at the end of a fed
        // stream; the fact chunk gives the true length.
        if (pcm && wave->factSampleLength && *wave->factSampleLength > 0) {
            const std::size_t samples = std::size_t{*wave->factSampleLength} * pcm->channels;
            if (samples < pcm->samples.size())
                pcm->samples.resize(samples);
        }
        return pcm;
    }
    default:
        return std::nullopt;
    }
}

} // namespace platform
