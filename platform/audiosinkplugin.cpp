// SPDX-License-Identifier: GPL-3.0-or-later
// The sound plugin: the audio device through Qt Multimedia.
#include "platform/soundplugin.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace {

class AudioSink : public platform::PluginSoundOutput
{
public:
    ~AudioSink() override { Purge(); }

    void Play(std::shared_ptr<const platform::PcmAudio> sound) override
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

        // The buffer reads the decoded samples in place; sound_ keeps them
        // alive for as long as the sink may read.
        sound_ = std::move(sound);
        buffer_ = std::make_unique<QBuffer>();
        buffer_->setData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(sound_->samples.data()),
                                    static_cast<qsizetype>(sound_->samples.size() * sizeof(int16_t))));
        buffer_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(buffer_.get());
        // Without a sound server the start fails at once: stay silent.
        if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError)
            Purge();
    }

    void Purge() override
    {
        // The sink stops reading before its buffer and samples go.
        if (sink_) {
            sink_->stop();
            sink_.reset();
        }
        buffer_.reset();
        sound_.reset();
    }

    bool IsPlaying() const override { return sink_ && sink_->error() == QAudio::NoError; }

private:
    std::shared_ptr<const platform::PcmAudio> sound_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::PluginSoundOutput *TarrowinMakeSoundOutput1()
{
    return new AudioSink;
}
