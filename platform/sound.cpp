// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace platform {

AudioSinkOutput::AudioSinkOutput(QObject *parent) : QObject(parent)
{
}

AudioSinkOutput::~AudioSinkOutput()
{
    Purge();
}

void AudioSinkOutput::Play(std::shared_ptr<const PcmAudio> sound)
{
    Purge();
    if (!sound || sound->samples.empty())
        return;

    QAudioFormat format;
    format.setSampleRate(static_cast<int>(sound->sampleRate));
    format.setChannelCount(sound->channels);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    // The buffer reads the decoded samples in place; sound_ keeps them alive
    // for as long as the sink may read.
    sound_ = std::move(sound);
    buffer_ = new QBuffer(this);
    buffer_->setData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(sound_->samples.data()),
                                static_cast<qsizetype>(sound_->samples.size() * sizeof(int16_t))));
    buffer_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    sink_->start(buffer_);
    // Without a sound server the start fails at once: stay silent.
    if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError)
        Purge();
}

void AudioSinkOutput::Purge()
{
    if (sink_) {
        sink_->stop();
        delete sink_;
        sink_ = nullptr;
    }
    if (buffer_) {
        delete buffer_;
        buffer_ = nullptr;
    }
    sound_.reset();
}

bool AudioSinkOutput::IsPlaying() const
{
    return sink_ != nullptr && sink_->error() == QAudio::NoError;
}

} // namespace platform
