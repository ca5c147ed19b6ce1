"""Building blocks for sound. A sound is an array of samples at RATE; stereo has two columns."""

import numpy as np
from scipy import signal

RATE = 44100
PEAK_CEILING = 0.7  # -3 dBFS: room for the encoder's overshoot and for sounds that play together


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(seconds, *values):
    """A smooth line through evenly spaced values."""
    position = np.linspace(0, len(values) - 1, samples(seconds))
    whole = np.floor(position)
    eased = whole + np.sin((position - whole) * np.pi / 2) ** 2
    return np.interp(eased, range(len(values)), values)


def fade(sound, rise=0.002, fall=0.02):
    """Softens both ends of a mono sound, so that neither clicks."""
    faded = sound.copy()
    faded[: samples(rise)] *= curve(rise, 0, 1)
    faded[-samples(fall) :] *= curve(fall, 1, 0)
    return faded


def tone(pitch, harmonics=(1,)):
    """A tone that follows `pitch`, which gives the frequency at each sample."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def struck(pitch, seconds, partials, rise=0.002):
    """Something struck or plucked. Each partial is (multiple of pitch, level, decay in seconds)."""
    t = clock(seconds)
    ring = sum(
        level * np.sin(2 * np.pi * pitch * multiple * t) * np.exp(-t / decay)
        for multiple, level, decay in partials
        if pitch * multiple < 12000
    )
    return fade(ring, rise, seconds / 4)


def high_pass(sound, low, order):
    return signal.sosfilt(signal.butter(order, low, "highpass", fs=RATE, output="sos"), sound)


def band_pass(sound, low, high):
    """Filters a mono sound as if it were a loop, so that its end still meets its start."""
    frequency = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high):
    """A band of noise, about as loud as a tone. The same arguments give the same noise."""
    random = np.random.RandomState([samples(seconds), low, high])
    band = band_pass(random.standard_normal(samples(seconds)), low, high)
    return 0.5 * band / band.std()


def mix(seconds, *layers, loop=False):
    """Adds up (start, sound) layers. In a loop, what rings past the end is heard at the start."""
    total = np.zeros((samples(seconds), *layers[0][1].shape[1:]))
    for start, sound in layers:
        places = samples(start) + np.arange(len(sound))
        if loop:
            total[places % len(total)] += sound
        else:
            inside = places < len(total)
            total[places[inside]] += sound[inside]
    return total


def loudness(sound):
    """The level in dBFS while the sound is sounding, weighted roughly as the ear hears it."""
    mono = sound if sound.ndim == 1 else sound.mean(axis=1)
    body = high_pass(mono, 80, order=2)
    treble = high_pass(body, 1700, order=1)
    window = np.full(samples(0.1), 1 / samples(0.1))
    power = signal.fftconvolve((body + 0.6 * treble) ** 2, window)
    return 10 * np.log10(power[power > power.max() / 30].mean())


def levelled(sound, decibels):
    """The sound at the given loudness, or as near to it as its peak allows."""
    return sound * min(gain(decibels - loudness(sound)), PEAK_CEILING / np.abs(sound).max())
