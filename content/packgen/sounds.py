"""Sounds: synthesised sample by sample (deterministic, no recordings), then made into
real MP3 files with lame. sox normalises the levels and gives the tune a little room.

Levels are mastered for the mix the game makes: the audio engine adds every sound
playing at full gain, so two effects at once (a button's tap over a cheer) on top of
the music must stay below full scale. Effects peak at EFFECT_PEAK_DB and the tune at
MUSIC_PEAK_DB, with room left for the MP3 decoder's overshoot.

  tap      a soft bubble pop
  click    a short, soft wooden click
  cheer    a small crowd cheering with claps, under two seconds
  tune     a gentle eight-bar music-box tune that loops without a click: it starts
           from silence and every note has died away before the end
"""

import math
import os
import shutil
import struct
import subprocess
import tempfile
import wave

from . import draw

RATE = 32000
EFFECT_PEAK_DB = -12   # 0.25 of full scale
MUSIC_PEAK_DB = -9     # 0.35: two effects and the tune peak together at 0.85


def _tools():
    for tool in ("lame", "sox"):
        if not shutil.which(tool):
            raise RuntimeError(f"{tool} not found; install the Debian packages lame and sox")


def _env(t, length, attack=0.005, release=0.03):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tap(seconds):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 520 + 900 * math.exp(-t * 40)       # a falling "bloop"
        phase += 2 * math.pi * f / RATE
        a = math.exp(-t * 30) * _env(t, seconds, 0.002, 0.02)
        out.append(0.6 * a * math.sin(phase))
    return out


def click(seconds):
    r = draw.rng("click")
    n = int(RATE * seconds)
    out, lp = [], 0.0
    for i in range(n):
        t = i / RATE
        lp += 0.35 * (r.uniform(-1, 1) - lp)     # a little filtered noise for the knock
        tone = math.sin(2 * math.pi * 1650 * t) * 0.5 + math.sin(2 * math.pi * 2400 * t) * 0.2
        a = math.exp(-t * 75) * _env(t, seconds, 0.001, 0.015)
        out.append(0.5 * a * (tone + lp * 0.6))
    return out


def cheer(seconds):
    r = draw.rng("cheer")
    n = int(RATE * seconds)
    out = [0.0] * n
    # Crowd: band-limited noise that swells and fades.
    lp1 = lp2 = 0.0
    for i in range(n):
        t = i / RATE
        x = r.uniform(-1, 1)
        lp1 += 0.25 * (x - lp1)
        lp2 += 0.05 * (x - lp2)
        band = lp1 - lp2
        swell = min(1.0, t / 0.15) * (1.0 if t < seconds - 0.6 else max(0.0, (seconds - t) / 0.6))
        out[i] += 0.9 * band * swell * (0.8 + 0.2 * math.sin(2 * math.pi * 5 * t))
    # "Yay!" voices: rising then falling glides with two formant-ish partials.
    for k in range(7):
        start = r.uniform(0.02, 0.5)
        length = r.uniform(0.6, 1.0)
        f0 = r.uniform(330, 520)
        phase = 0.0
        for i in range(int(start * RATE), min(n, int((start + length) * RATE))):
            t = i / RATE - start
            f = f0 * (1 + 0.35 * math.sin(math.pi * t / length))
            phase += 2 * math.pi * f / RATE
            a = math.sin(math.pi * t / length) ** 2 * 0.09
            out[i] += a * (math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.3 * math.sin(3 * phase))
    # Claps: short noise bursts.
    for k in range(14):
        at = int(r.uniform(0.1, seconds - 0.4) * RATE)
        for j in range(int(0.03 * RATE)):
            if at + j < n:
                out[at + j] += r.uniform(-1, 1) * 0.35 * math.exp(-j / (0.006 * RATE))
    return out


# The tune: C major, 120 beats a minute, eight bars of four beats = 16 s.
_NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _freq(name):
    pitch, octave = name[:-1], int(name[-1])
    semis = _NOTE[pitch[0]] + (1 if pitch.endswith("#") else 0) + 12 * (octave - 4) - 9
    return 440.0 * 2 ** (semis / 12)


MELODY = [  # (note, beats); None is a rest
    ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 2),
    ("F5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("D5", 2), (None, 2),
    ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("A5", 1), ("C6", 1), ("D6", 2),
    ("C6", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("C5", 2), (None, 2),
]
CHORDS = ["C", "Am", "F", "G", "C", "Am", "F", "C"]
CHORD_NOTES = {"C": ("C3", "E3", "G3"), "Am": ("A2", "C3", "E3"),
               "F": ("F2", "A2", "C3"), "G": ("G2", "B2", "D3")}


def _bell(out, start, length, f, gain):
    """A music-box note: sine with a soft octave, quick attack, long decay."""
    s = int(start * RATE)
    n = min(len(out) - s, int(length * RATE))
    for i in range(n):
        t = i / RATE
        a = gain * min(1.0, t / 0.004) * math.exp(-t * 3.2) * min(1.0, (length - t) / 0.05)
        out[s + i] += a * (math.sin(2 * math.pi * f * t) + 0.25 * math.sin(4 * math.pi * f * t))


def tune(seconds):
    beat = 0.5
    total = len(CHORDS) * 4 * beat
    n = int(RATE * seconds)
    out = [0.0] * n
    t = 0.0
    for note, beats in MELODY:
        length = beats * beat
        if note:
            # The last notes are cut short so that nothing rings past the loop point.
            _bell(out, t, min(length * 1.6, seconds - t - 0.02), _freq(note), 0.28)
        t += length
    for bar, chord in enumerate(CHORDS):
        for b in range(4):
            at = (bar * 4 + b) * beat
            name = CHORD_NOTES[chord][0] if b % 2 == 0 else CHORD_NOTES[chord][1 + (b // 2) % 2]
            _bell(out, at, min(beat * 0.95, seconds - at - 0.02), _freq(name), 0.16)
    if abs(total - seconds) > 1e-6:
        raise ValueError(f"the tune lasts {total} s, the manifest says {seconds} s")
    return out


def _write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak * 32767
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-32767, min(32767, s * scale))))
                               for s in samples))


SYNTHS = {"tap": tap, "click": click, "cheer": cheer, "tune": tune}


def make(entry, out_dir):
    _tools()
    kinds = [w for w in entry.words if w in SYNTHS]
    if len(kinds) != 1:
        raise ValueError(f"look must name one sound of {sorted(SYNTHS)}")
    samples = SYNTHS[kinds[0]](entry.seconds)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        mixed = os.path.join(tmp, "mixed.wav")
        _write_wav(raw, samples)
        effects = ["gain", "-n", str(EFFECT_PEAK_DB)]
        if kinds[0] == "tune":
            effects = ["reverb", "25", "50", "60", "gain", "-n", str(MUSIC_PEAK_DB)]
        # -R: sox dithers its output with random noise; a fixed seed keeps the MP3s
        # byte for byte the same from build to build.
        subprocess.run(["sox", "-q", "-R", raw, mixed] + effects, check=True)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-b", "96", "-m", "m", mixed,
                        os.path.join(out_dir, entry.name)], check=True)
