// SPDX-License-Identifier: GPL-3.0-or-later
// RIFF WAVE images and their decoding to PCM. Beyond not crashing: a parsed
// image written out again in the plainest form parses to the same format,
// data and length; PCM decodes to exactly what a plain reading of the data
// gives; any decoded sound is whole frames of a real format, and MPEG audio
// is no longer than its fact chunk says.

#include "platform/wave.h"
#include "tests/fuzz/check.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Each input goes down two separate paths: ParseWave turns it into format, fact length and data,
// and DecodeWave turns the same raw bytes into sound. The parsed form is written out by Rewrite
// and parsed a second time, which tests the parser against itself. It then serves as the yardstick
// for the decoded sound, with ReferencePcm supplying the expected PCM samples. Input that neither
// parses nor decodes passes, since refusing it is a valid outcome.
void Put16(std::string &out, uint32_t v)
{
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

// The low half goes first, which together with Put16 gives little-endian order: 0x12345678 becomes
// 78 56 34 12.
void Put32(std::string &out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// Writes fmt, then fact if there is one, then data. The fmt chunk holds just the six fields of
// WaveFormat, so anything else the input carried is dropped.
std::string Rewrite(const platform::WaveImage &wave)
{
    std::string body = "WAVEfmt ";
    // Two 4-byte and four 2-byte fields make 16.
    Put32(body, 16);
    const platform::WaveFormat &f = wave.format;
    Put16(body, f.formatTag);
    Put16(body, f.channels);
    Put32(body, f.samplesPerSecond);
    Put32(body, f.averageBytesPerSecond);
    Put16(body, f.blockAlign);
    Put16(body, f.bitsPerSample);
    // Tests for presence, not value: a fact length of 0 is still written, so that it reads back as
    // 0 and not as absent.
    if (wave.factSampleLength) {
        body += "fact";
        Put32(body, 4);
        Put32(body, *wave.factSampleLength);
    }
    body += "data";
    Put32(body, static_cast<uint32_t>(wave.data.size()));
    body.append(reinterpret_cast<const char *>(wave.data.data()), wave.data.size());
    // RIFF chunks start on even offsets. The pad byte is left out of the data chunk's own size but
    // counted in the RIFF size: 3 data bytes without a fact chunk give 4 + 24 + 8 + 3 + 1 = 40.
    if (wave.data.size() & 1)
        body += '\0';
    std::string image = "RIFF";
    Put32(image, static_cast<uint32_t>(body.size()));
    return image + body;
}

bool SameFormat(const platform::WaveFormat &a, const platform::WaveFormat &b)
{
    return a.formatTag == b.formatTag && a.channels == b.channels &&
           a.samplesPerSecond == b.samplesPerSecond && a.averageBytesPerSecond == b.averageBytesPerSecond &&
           a.blockAlign == b.blockAlign && a.bitsPerSample == b.bitsPerSample;
}

// The samples of PCM data read the plain way: whole frames only.
std::vector<int16_t> ReferencePcm(const platform::WaveImage &wave)
{
    const platform::WaveFormat &f = wave.format;
    // Both divisions need a usable format: fewer than 8 bits or no channels would make frameBytes
    // zero. The caller therefore asks only about PCM that DecodeWave has turned into sound.
    const std::size_t bytes = f.bitsPerSample / 8;
    const std::size_t frameBytes = bytes * f.channels;
    // Rounds down, so a partial last frame is dropped: 10 bytes of 16-bit stereo hold 2 frames, or
    // 4 samples.
    const std::size_t frames = wave.data.size() / frameBytes;
    std::vector<int16_t> out;
    for (std::size_t i = 0; i < frames * f.channels; ++i) {
        const uint8_t *p = wave.data.data() + i * bytes;
        // 16-bit samples are signed little-endian. 8-bit ones are unsigned around 128 and get
        // scaled up: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        out.push_back(bytes == 2 ? static_cast<int16_t>(p[0] | p[1] << 8)
                                 : static_cast<int16_t>((p[0] - 128) * 256));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::span<const uint8_t> image(data, size);
    const std::optional<platform::WaveImage> wave = platform::ParseWave(image);
    if (wave) {
        // The parsed data is a view into the input, not a copy, so its bounds can be compared by
        // address. An empty view may point anywhere.
        FUZZ_CHECK(wave->data.empty() ||
                       (wave->data.data() >= data && wave->data.data() + wave->data.size() <= data + size),
                   "the data chunk lies outside the image");
        // Must outlive reread, whose data points into this string.
        const std::string again = Rewrite(*wave);
        const auto *bytes = reinterpret_cast<const uint8_t *>(again.data());
        const std::optional<platform::WaveImage> reread = platform::ParseWave(std::span(bytes, again.size()));
        FUZZ_CHECK(reread, "a rewritten image does not parse");
        FUZZ_CHECK(SameFormat(reread->format, wave->format), "the format changed on rewriting");
        FUZZ_CHECK(reread->factSampleLength == wave->factSampleLength,
                   "the fact length changed on rewriting");
        // Passing both end iterators makes a length difference a mismatch instead of a read past
        // the shorter range.
        FUZZ_CHECK(std::equal(reread->data.begin(), reread->data.end(), wave->data.begin(), wave->data.end()),
                   "the data changed on rewriting (%zu bytes, then %zu)", wave->data.size(),
                   reread->data.size());
    }

    const std::optional<platform::PcmAudio> pcm = platform::DecodeWave(image);
    if (!pcm)
        return 0;
    // Has to come before the format checks below, which dereference wave.
    FUZZ_CHECK(wave, "an image that does not parse decoded");
    FUZZ_CHECK(pcm->channels > 0 && pcm->sampleRate > 0 && !pcm->samples.empty(),
               "decoded to an empty format");
    FUZZ_CHECK(pcm->samples.size() % pcm->channels == 0, "%zu samples are not whole frames of %u channels",
               pcm->samples.size(), unsigned{pcm->channels});
    if (wave->format.formatTag == platform::kWaveFormatPcm) {
        FUZZ_CHECK(pcm->channels == wave->format.channels && pcm->sampleRate == wave->format.samplesPerSecond,
                   "PCM decoded to another format");
        FUZZ_CHECK(pcm->samples == ReferencePcm(*wave), "PCM decoded to other samples");
    } else {
        FUZZ_CHECK(wave->format.formatTag == platform::kWaveFormatMpegLayer3, "format %#x decoded",
                   unsigned{wave->format.formatTag});
        FUZZ_CHECK(pcm->channels <= 2, "MPEG audio with %u channels", unsigned{pcm->channels});
        // A fact length of 0 sets no limit. The length counts samples per channel, so 2304 stereo
        // samples are compared as 1152.
        if (wave->factSampleLength && *wave->factSampleLength > 0)
            FUZZ_CHECK(pcm->samples.size() / pcm->channels <= *wave->factSampleLength,
                       "decoded longer than the fact chunk says");
    }
    return 0;
}
