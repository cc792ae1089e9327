// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
// RIFF WAVE images: well-formed, truncated and malformed ones, and the
// game's own music.
#include "platform/wave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using platform::DecodeWave;
using platform::ParseWave;

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, the byte order RIFF uses, whatever the host's own order is: 8000 (0x1F40) goes
// out as 40 1F.
void Put16(Bytes &b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(Bytes &b, uint32_t v)
{
    Put16(b, static_cast<uint16_t>(v));
    Put16(b, static_cast<uint16_t>(v >> 16));
}

// The size field takes `declared`, not the real body length, so a test can write a chunk that
// claims more than it holds. `id` must have at least four characters, since exactly four are
// copied.
void Chunk(Bytes &b, const char *id, const Bytes &body, uint32_t declared)
{
    b.insert(b.end(), id, id + 4);
    Put32(b, declared);
    b.insert(b.end(), body.begin(), body.end());
    // RIFF chunks start on even offsets. The pad byte is not counted in the size field: a 3-byte
    // body declares 3 and takes up 4.
    if (body.size() % 2)
        b.push_back(0);
}

void Chunk(Bytes &b, const char *id, const Bytes &body)
{
    Chunk(b, id, body, static_cast<uint32_t>(body.size()));
}

// Builds the 16-byte body of a format chunk, with the byte rate and frame size worked out from the
// other fields. Two channels of 16 bits at 8000 Hz give 32000 bytes a second and 4 bytes a frame.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits)
{
    Bytes f;
    Put16(f, tag);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * bits / 8);
    Put16(f, static_cast<uint16_t>(channels * bits / 8));
    Put16(f, bits);
    return f;
}

Bytes Riff(const Bytes &chunks)
{
    Bytes b{'R', 'I', 'F', 'F'};
    // The RIFF size counts the four letters of WAVE and the chunks, but not the eight bytes of the
    // RIFF tag and the size field itself.
    Put32(b, static_cast<uint32_t>(4 + chunks.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

// Stereo 16-bit PCM: samples 1, -2, 3, -4, preceded by an odd-sized unknown
// chunk and its pad byte.
Bytes GoodPcm()
{
    // The finished image has 64 bytes: 12 of header, 24 of format chunk, 12 of LIST with its pad
    // byte, and 16 of data chunk. The sample bytes are the last eight, which the truncation test
    // relies on.
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt(1, 2, 8000, 16));
    Chunk(chunks, "LIST", Bytes{'a', 'b', 'c'});
    Bytes data;
    // Casting to unsigned keeps the two's complement bits, so -2 is stored as FE FF.
    for (int16_t s : {1, -2, 3, -4})
        Put16(data, static_cast<uint16_t>(s));
    Chunk(chunks, "data", data);
    return Riff(chunks);
}

TEST(ParseWave, SkipsUnknownChunksAndTheirPadBytes)
{
    // A parser that forgot the pad byte after the 3-byte LIST body would look for the next chunk
    // one byte early and not find "data".
    const Bytes image = GoodPcm();
    const auto wave = ParseWave(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.formatTag, 1);
    EXPECT_EQ(wave->format.channels, 2);
    EXPECT_EQ(wave->format.samplesPerSecond, 8000u);
    EXPECT_EQ(wave->data.size(), 8u);
    const auto pcm = DecodeWave(image);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{1, -2, 3, -4}));
}

TEST(ParseWave, RefusesMalformedImages)
{
    const Bytes fmt = Fmt(1, 1, 8000, 16);
    Bytes shortFmt, noData, twoFmts, fmtPastEnd;
    // Fourteen bytes stop just before the bits-per-sample field.
    Chunk(shortFmt, "fmt ", Bytes(fmt.begin(), fmt.begin() + 14));
    Chunk(shortFmt, "data", Bytes(4, 0));
    Chunk(noData, "fmt ", fmt);
    Chunk(noData, "LIST", Bytes(6, 0));
    Chunk(twoFmts, "fmt ", fmt);
    Chunk(twoFmts, "fmt ", fmt);
    Chunk(twoFmts, "data", Bytes(4, 0));
    // Declares 16 bytes, but the image ends after 8 of them.
    Chunk(fmtPastEnd, "fmt ", Bytes(fmt.begin(), fmt.begin() + 8), 16);
    Bytes notWave = GoodPcm();
    // Offset 11 is the last letter of WAVE, after four bytes of RIFF and four of size.
    notWave[11] = 'X';
    Bytes dataFirstHugeChunk;
    // This size is odd, so adding the pad byte in 32-bit arithmetic would wrap it to 0.
    Chunk(dataFirstHugeChunk, "JUNK", Bytes(2, 0), 0xFFFFFFFFu);
    Chunk(dataFirstHugeChunk, "fmt ", fmt);

    const struct
    {
        const char *what;
        Bytes image;
    } cases[] = {
        {"empty", {}},
        {"header only", Bytes{'R', 'I', 'F', 'F'}},
        {"not WAVE", notWave},
        {"format chunk under 16 bytes", Riff(shortFmt)},
        {"no data chunk", Riff(noData)},
        {"two format chunks", Riff(twoFmts)},
        {"format chunk past the end", Riff(fmtPastEnd)},
        {"chunk size beyond everything", Riff(dataFirstHugeChunk)},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(ParseWave(c.image)) << c.what;
        EXPECT_FALSE(DecodeWave(c.image)) << c.what;
    }
}

TEST(ParseWave, KeepsWhatATruncatedDataChunkHolds)
{
    Bytes image = GoodPcm();
    // 61 of the 64 bytes stay, so the data chunk still declares 8 bytes but holds 5: one whole
    // 4-byte frame and one byte over. ParseWave hands out all 5; DecodeWave drops the odd byte.
    image.resize(image.size() - 3); // half of the last sample frame is gone
    const auto wave = ParseWave(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->data.size(), 5u);
    const auto pcm = DecodeWave(image);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{1, -2})); // whole frames only

    // Every prefix is parsed or refused; each is copied into a buffer of its
    // own size, so a read past its end is a read past the allocation, which
    // AddressSanitizer reports.
    const Bytes full = GoodPcm();
    // The bound is inclusive, so both the empty prefix and the whole image take a turn.
    for (std::size_t n = 0; n <= full.size(); ++n) {
        const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        const auto pcm = DecodeWave(prefix);
        if (pcm) {
            // Each 16-bit sample needs two bytes of input, so more output than that could not have
            // come from the prefix.
            EXPECT_LE(pcm->samples.size() * 2, n) << "prefix of " << n << " bytes";
        }
    }
}

TEST(ParseWave, RiffSizeBoundsTheChunks)
{
    // Bytes after the RIFF size are not part of the image.
    Bytes image = GoodPcm();
    // A well-formed data chunk of 4 bytes. The RIFF size written by GoodPcm is left as it was, so
    // the image ends before this chunk and the data found must be the 8 bytes inside.
    const Bytes trailing{'d', 'a', 't', 'a', 4, 0, 0, 0, 9, 9, 9, 9};
    image.insert(image.end(), trailing.begin(), trailing.end());
    const auto wave = ParseWave(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->data.size(), 8u);
}

TEST(DecodeWave, EightBitPcmAndUnsupportedFormats)
{
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt(1, 1, 8000, 8));
    // 8-bit PCM is unsigned with silence at 128, so a byte v becomes (v - 128) * 256: 0 gives
    // -32768 and 255 gives 32512. The three bytes are followed by a pad byte, which must not turn
    // into a fourth sample.
    Chunk(chunks, "data", Bytes{0, 128, 255});
    const auto pcm = DecodeWave(Riff(chunks));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{-32768, 0, 127 << 8}));

    // With 0 bits, Fmt also writes a byte rate and a frame size of 0, so the last pair covers a
    // header with nothing to divide by.
    for (auto [tag, bits] : {std::pair{3, 32}, std::pair{1, 24}, std::pair{0x55, 0}}) {
        Bytes other;
        Chunk(other, "fmt ", Fmt(static_cast<uint16_t>(tag), 2, 44100, static_cast<uint16_t>(bits)));
        Chunk(other, "data", Bytes(64, 0x5A)); // for MP3: no frame in it
        EXPECT_FALSE(DecodeWave(Riff(other))) << "tag " << tag << " bits " << bits;
    }
}

Bytes ReadMusic()
{
    // A file that cannot be opened yields an empty vector, which the caller has to check for. The
    // stream buffer iterator takes the bytes as they are, without skipping whitespace.
    std::ifstream in(TARROWIN_SOURCE_DIR "/resources/music/clock30.wav", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Root mean square over all channels together, for a window given in seconds. The window is cut to
// whole frames before multiplying by the channels, so it starts on the first channel: 1.0 s of
// 44100 Hz stereo is index 88200. An empty window gives 0.
double Rms(const platform::PcmAudio &pcm, double from, double to)
{
    const std::size_t first = static_cast<std::size_t>(from * pcm.sampleRate) * pcm.channels;
    const std::size_t last =
        std::min(pcm.samples.size(), static_cast<std::size_t>(to * pcm.sampleRate) * pcm.channels);
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += double(pcm.samples[i]) * pcm.samples[i];
    return last > first ? std::sqrt(sum / double(last - first)) : 0;
}

TEST(DecodeWave, TheClockMusic)
{
    const Bytes image = ReadMusic();
    ASSERT_FALSE(image.empty());
    const auto wave = ParseWave(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.formatTag, platform::kWaveFormatMpegLayer3);
    EXPECT_EQ(wave->format.averageBytesPerSecond, 16000u);
    // The fact length is optional and is dereferenced further down, so its presence must be
    // settled here.
    ASSERT_TRUE(wave->factSampleLength);

    const auto pcm = DecodeWave(image);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->sampleRate, 44100u);
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_NEAR(pcm->seconds(), 30.5, 0.05);
    // `samples` holds both channels interleaved and the fact chunk counts samples per channel,
    // hence the half. Exact equality leaves no room for extra silence at either end.
    EXPECT_EQ(pcm->samples.size() / 2, *wave->factSampleLength);
    // Music from the first beat to the chord, which then fades out.
    for (int second = 0; second < 30; ++second)
        EXPECT_GT(Rms(*pcm, second, second + 1), 300) << "second " << second;
    EXPECT_LT(Rms(*pcm, 30.3, 30.5), Rms(*pcm, 29.0, 29.2) / 4);

    // A cut image decodes partly; garbage after a valid start does no harm.
    Bytes cut(image.begin(), image.begin() + image.size() / 3);
    // The header still declares the full size. At a steady 16000 bytes a second, a third of the
    // file is about a third of 30.5 seconds, or 10.2.
    const auto part = DecodeWave(cut);
    ASSERT_TRUE(part);
    EXPECT_NEAR(part->seconds(), 10.2, 0.5);
    Bytes scrambled = image;
    // XOR with a value other than 0 changes every byte it touches. The first half of the file,
    // with the header in it, stays intact, so decoding has a valid start.
    for (std::size_t i = image.size() / 2; i < image.size(); i += 7)
        scrambled[i] ^= 0xA5;
    const auto damaged = DecodeWave(scrambled);
    ASSERT_TRUE(damaged);
    // How much survives the damage is left open; the bound only rules out output running well past
    // the 30.5 seconds of the intact file.
    EXPECT_LT(damaged->seconds(), 40);
}

} // namespace
