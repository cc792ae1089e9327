// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Playing sounds from memory. A sound is decoded to PCM once (wave.h) and
// played without blocking the caller; starting a sound replaces the one that
// is playing, and a purge stops whatever this program plays. With no audio
// device, no sound server or nothing to play, nothing sounds and nothing is
// reported: the program goes on silently.

#include "platform/wave.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QBuffer;

namespace platform {

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Starts `sound` at once, in place of any sound playing; returns at once.
    // A null sound only stops the one playing.
    virtual void Play(std::shared_ptr<const PcmAudio> sound) = 0;
    // Stops every sound of this program.
    virtual void Purge() = 0;
};

// The audio device through Qt Multimedia.
class AudioSinkOutput : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    explicit AudioSinkOutput(QObject *parent = nullptr);
    ~AudioSinkOutput() override;

    void Play(std::shared_ptr<const PcmAudio> sound) override;
    void Purge() override;

    // True while a sound was started and has not been stopped or failed.
    bool IsPlaying() const;

private:
    std::shared_ptr<const PcmAudio> sound_;
    QAudioSink *sink_ = nullptr;
    QBuffer *buffer_ = nullptr;
};

} // namespace platform
