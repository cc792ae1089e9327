// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Playing sounds from memory. A sound is decoded to PCM once (wave.h) and
// played without blocking the caller; starting a sound replaces the one that
// is playing, and a purge stops whatever this program plays. With no audio
// device, no sound server or nothing to play, nothing sounds and nothing is
// reported: the program goes on silently.

#include "platform/wave.h"

#include <QString>

#include <memory>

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

class PluginSoundOutput;

// The audio device. The audio library and the sound server's client are
// large and a game may never sound, so they live in the sound plugin
// (soundplugin.h), which is opened at the first sound to play: a program
// that never plays a sound never loads them. A plugin that is missing or
// does not open leaves the program silent.
class AudioSinkOutput : public SoundOutput
{
public:
    // The plugin where the program's install puts it (InstalledPluginPath).
    AudioSinkOutput();
    // The plugin in the file `pluginPath`.
    explicit AudioSinkOutput(QString pluginPath);
    ~AudioSinkOutput() override;

    void Play(std::shared_ptr<const PcmAudio> sound) override;
    void Purge() override;

    // True while a sound was started and has not been stopped or failed.
    bool IsPlaying() const;
    // True once the plugin is open, which the first sound to play does.
    bool PluginOpen() const { return output_ != nullptr; }

    // The sound plugin beside the running program, at the place relative to
    // it where the install puts it (in the build tree too).
    static QString InstalledPluginPath();

private:
    void openPlugin();

    QString pluginPath_;
    bool triedPlugin_ = false;
    std::unique_ptr<PluginSoundOutput> output_;
};

} // namespace platform
