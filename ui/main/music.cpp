// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/music.h"

#include <QElapsedTimer>
#include <QFile>

#include <optional>
#include <span>

// Playing, the PCM and the decode time all go through decoded(), which calls prepare() and then
// waits on the shared future. An earlier prepare() therefore shortens that wait, and the one
// result serves every later call.
Music::Music(std::unique_ptr<platform::SoundOutput> output)
    : output_(output ? std::move(output) : std::make_unique<platform::AudioSinkOutput>())
{
}

void Music::prepare()
{
    // The future is valid from launch on, so a second call during decoding starts nothing.
    if (decoded_.valid())
        return;
    QFile resource(QStringLiteral(":/WAVE/CLOCK30"));
    // If the resource does not open, wave_ stays empty and the decoder gets zero bytes.
    if (resource.open(QIODevice::ReadOnly))
        wave_ = resource.readAll();
    // The decoder reads its own copy of the bytes (sharing them with wave_,
    // which is never written again).
    decoded_ = std::async(std::launch::async, [data = wave_] {
                   QElapsedTimer timer;
                   timer.start();
                   std::optional<platform::PcmAudio> pcm = platform::DecodeWave(std::span<const uint8_t>(
                       reinterpret_cast<const uint8_t *>(data.constData()), std::size_t(data.size())));
                   Decoded decoded;
                   decoded.ms = double(timer.nsecsElapsed()) / 1e6;
                   // On failure pcm stays null, but ms is still set.
                   if (pcm)
                       decoded.pcm = std::make_shared<const platform::PcmAudio>(std::move(*pcm));
                   return decoded;
               }).share();
}

const Music::Decoded &Music::decoded()
{
    prepare();
    return decoded_.get();
}

void Music::play()
{
    // Waits for a decoding still running; without PCM nothing is played.
    if (const std::shared_ptr<const platform::PcmAudio> &pcm = decoded().pcm)
        output_->Play(pcm);
}

void Music::stop()
{
    output_->Purge();
}

const platform::PcmAudio *Music::pcm()
{
    return decoded().pcm.get();
}

double Music::decodeMs()
{
    return decoded().ms;
}
