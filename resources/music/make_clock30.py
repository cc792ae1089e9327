#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the clock music CLOCK30: about 30.5 s, one beat per second.

A soft pulse marks every beat, a bass line walks under a melody that climbs
as the clock runs down, and a chord from 29 s fades out. The piece is
synthesised here sample by sample (no randomness, so every run gives the same
PCM), encoded with lame at 128 kbit/s constant rate, and wrapped as MPEG
layer-3 audio in a RIFF WAVE image (format tag 0x0055 with a fact chunk),
which is how the game keeps its music.

Usage: make_clock30.py [OUT]   (default: clock30.wav beside this script)
Needs python3 and lame; the normal build does not run this.
"""
import array
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
LENGTH = 30.5  # seconds
CHORD_AT = 29.0

A4 = 440.0


def note(semitones_from_a4):
    return A4 * 2.0 ** (semitones_from_a4 / 12.0)


# The bass changes every two beats: a minor progression that turns towards
# the dominant near the end, so the final chord resolves it.
BASS = [-24, -24, -28, -28, -31, -31, -26, -26,   # A2 A2 F2 F2 D2 D2 G2 G2
        -24, -24, -28, -28, -31, -31, -29, -29,   # A2 A2 F2 F2 D2 D2 E2 E2
        -24, -24, -28, -28, -26, -26, -31, -31,   # A2 A2 F2 F2 G2 G2 D2 D2
        -29, -29, -29, -29, -29]                  # E2 held before the chord
# The melody climbs the A minor scale one step per beat and a half, from A3
# upwards, a little higher every bar.
SCALE = [0, 2, 3, 5, 7, 8, 10]


def melody_note(beat):
    step = beat * 2 // 3
    octave, degree = divmod(step, len(SCALE))
    return -12 + 12 * octave + SCALE[degree]


def envelope(t, attack, length, release):
    if t < 0 or t > length + release:
        return 0.0
    if t < attack:
        return t / attack
    if t < length:
        return 1.0
    return 1.0 - (t - length) / release


def synthesise():
    frames = int(RATE * LENGTH)
    left = array.array('d', bytes(8 * frames))
    right = array.array('d', bytes(8 * frames))

    def add(start, duration, freq, gain, pan, harmonics=(1.0,), attack=0.01, release=0.05, decay=0.0):
        first = int(start * RATE)
        last = min(frames, int((start + duration + release) * RATE))
        lg, rg = gain * (1.0 - pan), gain * pan
        w = 2.0 * math.pi * freq / RATE
        for i in range(first, last):
            t = (i - first) / RATE
            e = envelope(t, attack, duration, release) * math.exp(-decay * t)
            if e <= 0.0:
                continue
            v = 0.0
            for k, h in enumerate(harmonics, start=1):
                v += h * math.sin(w * k * (i - first))
            left[i] += lg * e * v
            right[i] += rg * e * v

    for beat in range(int(CHORD_AT)):
        # The pulse: a short, soft knock on every second.
        add(beat, 0.02, 880.0, 0.10, 0.5, harmonics=(1.0, 0.3), attack=0.002, release=0.04, decay=40.0)
        # Bass, slightly left.
        if beat % 2 == 0:
            add(beat, 1.9, note(BASS[beat]), 0.16, 0.4, harmonics=(1.0, 0.5, 0.25), attack=0.02, release=0.08)
        # Melody, slightly right, louder as time runs out.
        loudness = 0.06 + 0.06 * beat / CHORD_AT
        add(beat, 0.8, note(melody_note(beat)), loudness, 0.6, harmonics=(1.0, 0.4, 0.2, 0.1),
            attack=0.03, release=0.15)
    # The final chord: A major over the bass A, fading out to the end.
    fade = LENGTH - CHORD_AT - 0.05
    for semitones, gain in ((-24, 0.14), (-12, 0.10), (-8, 0.08), (-5, 0.08), (0, 0.07)):
        add(CHORD_AT, 0.0, note(semitones), gain, 0.5, harmonics=(1.0, 0.3, 0.1), attack=0.02, release=fade)

    peak = max(max(abs(x) for x in left), max(abs(x) for x in right))
    scale = 0.8 * 32767 / peak
    pcm = array.array('h', bytes(4 * frames))
    for i in range(frames):
        pcm[2 * i] = int(round(left[i] * scale))
        pcm[2 * i + 1] = int(round(right[i] * scale))
    if sys.byteorder != 'little':
        pcm.byteswap()
    return frames, pcm.tobytes()


def wrap_mp3(mp3, sample_frames):
    # fmt: MPEG layer-3, stereo, 44.1 kHz, 16000 bytes a second (128 kbit/s),
    # then its 12 extra bytes: id 1, padding flag 2, block size 417,
    # 1 frame per block, codec delay 1393.
    fmt = struct.pack('<HHIIHHH', 0x0055, 2, RATE, 16000, 1, 0, 12) + struct.pack('<HIHHH', 1, 2, 417, 1, 1393)
    chunks = b'fmt ' + struct.pack('<I', len(fmt)) + fmt
    chunks += b'fact' + struct.pack('<I', 4) + struct.pack('<I', sample_frames)
    chunks += b'data' + struct.pack('<I', len(mp3)) + mp3
    if len(mp3) % 2:
        chunks += b'\0'
    return b'RIFF' + struct.pack('<I', 4 + len(chunks)) + b'WAVE' + chunks


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), 'clock30.wav')
    frames, pcm = synthesise()
    with tempfile.TemporaryDirectory() as tmp:
        pcm_path = os.path.join(tmp, 'clock30-pcm.wav')
        mp3_path = os.path.join(tmp, 'clock30.mp3')
        with wave.open(pcm_path, 'wb') as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm)
        # No ID3 tags; lame's info frame stays so decoders trim its delay.
        subprocess.run(['lame', '--quiet', '-b', '128', '--cbr', '-q', '2', '--noreplaygain',
                        '--id3v2-only', '--tc', '', pcm_path, mp3_path], check=True)
        with open(mp3_path, 'rb') as f:
            mp3 = f.read()
    # Drop an ID3v2 tag if lame wrote one anyway: the WAVE holds frames only.
    if mp3[:3] == b'ID3':
        size = (mp3[6] << 21) | (mp3[7] << 14) | (mp3[8] << 7) | mp3[9]
        mp3 = mp3[10 + size:]
    image = wrap_mp3(mp3, frames)
    tmp_out = out + '.tmp'
    with open(tmp_out, 'wb') as f:
        f.write(image)
    os.replace(tmp_out, out)
    print(f'{out}: {len(image)} bytes, {frames / RATE:.2f} s, {len(mp3)} bytes of MP3 frames')


if __name__ == '__main__':
    main()
