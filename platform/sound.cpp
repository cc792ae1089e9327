// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound.h"

#include "platform/soundplugin.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

AudioSinkOutput::AudioSinkOutput() : AudioSinkOutput(InstalledPluginPath())
{
}

AudioSinkOutput::AudioSinkOutput(QString pluginPath) : pluginPath_(std::move(pluginPath))
{
}

AudioSinkOutput::~AudioSinkOutput() = default;

QString AudioSinkOutput::InstalledPluginPath()
{
    // The build defines where the plugin lies from the program's folder.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QStringLiteral(TARROWIN_SOUND_PLUGIN_FROM_PROGRAM);
}

void AudioSinkOutput::openPlugin()
{
    triedPlugin_ = true;
    // The library stays loaded to the end: the audio library it brings keeps
    // threads and state of its own past any output made here. Every symbol
    // is bound now, so that a plugin built against other libraries fails
    // here rather than in the middle of a sound.
    QLibrary plugin(pluginPath_);
    plugin.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    using Entry = PluginSoundOutput *(*)();
    if (const auto make = reinterpret_cast<Entry>(plugin.resolve(TARROWIN_SOUND_PLUGIN_ENTRY)))
        output_.reset(make());
}

void AudioSinkOutput::Play(std::shared_ptr<const PcmAudio> sound)
{
    if (!output_ && sound && !sound->samples.empty() && !triedPlugin_)
        openPlugin();
    if (output_)
        output_->Play(std::move(sound));
}

void AudioSinkOutput::Purge()
{
    if (output_)
        output_->Purge();
}

bool AudioSinkOutput::IsPlaying() const
{
    return output_ && output_->IsPlaying();
}

} // namespace platform
