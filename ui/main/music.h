// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The clock's music: the WAVE image compiled into the program, decoded to
// PCM on a thread of its own once it is first wanted, and played from
// memory through a sound output, without blocking the window.

#include "platform/sound.h"
#include "platform/wave.h"

#include <QByteArray>

#include <future>
#include <memory>

class Music
{
public:
    // The music plays on `output`, or on the audio device when none is given.
    explicit Music(std::unique_ptr<platform::SoundOutput> output = nullptr);

    // Starts decoding, if nothing has started it yet. It is first needed a
    // roll and a clock tick after START, so START asks for it: a window that
    // is never played keeps its memory.
    void prepare();
    // Plays the music from its start (decoding it first if need be).
    void play();
    // Stops it.
    void stop();

    // The decoded music (waits for it); null when it could not be decoded.
    const platform::PcmAudio *pcm();
    // How long decoding took, in milliseconds (waits for it).
    double decodeMs();

private:
    struct Decoded
    {
        std::shared_ptr<const platform::PcmAudio> pcm;
        double ms = 0;
    };
    const Decoded &decoded();

    std::unique_ptr<platform::SoundOutput> output_;
    QByteArray wave_;
    std::shared_future<Decoded> decoded_;
};
