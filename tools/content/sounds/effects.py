"""The sound effects, each built from a few tones and bands of noise."""

import numpy as np

from .audio import band_pass, clock, curve, fade, levelled, mix, noise, struck, tone
from .instruments import bell, frequency, toy_horn

# Loudness in dBFS; the voices are at -18.
CHEER = -21  # rewards
NORMAL = -24
UNDER_VOICE = -29  # loops, and sounds that repeat or overlap
FAINT = -38


def knock(pitch, decay=0.02):
    """A tap on wood."""
    partials = [(1, 1, decay), (2.3, 0.45, decay / 2), (4.1, 0.2, decay / 4)]
    return struck(pitch, 6 * decay, partials, rise=0.001)


def tick(pitch, decay=0.02):
    """A tap on metal."""
    partials = [(1, 1, decay), (1.51, 0.5, decay), (2.37, 0.3, decay / 2)]
    return struck(pitch, 6 * decay, partials, rise=0.001)


def pat():
    """A hand on something padded."""
    return (tone(curve(0.14, 260, 150, 130)) + noise(0.14, 250, 1500)) * dying(0.14)


def dying(seconds):
    return fade(np.exp(-5 * clock(seconds) / seconds))


def bubble(pitch, seconds=0.07):
    return tone(pitch * 2 ** (clock(seconds) / seconds)) * dying(seconds)


def bubbles(seconds, count, low, high):
    random = np.random.RandomState(count)
    starts = (np.arange(count) + random.uniform(0, 0.6, count)) * (seconds - 0.07) / count
    layers = [(at, random.uniform(0.5, 1) * bubble(random.uniform(low, high))) for at in starts]
    return mix(seconds, *layers)


def swish(seconds, first, last, rise=0.4):
    """Noise that moves from one frequency to another; `rise` is the share spent swelling."""
    blend = curve(seconds, 0, 1)
    opening, closing = (noise(seconds, hertz * 2 // 3, hertz * 3 // 2) for hertz in (first, last))
    return fade(opening * (1 - blend) + closing * blend, seconds * rise, seconds * (1 - rise))


def rasp(seconds, first_rate, last_rate, low, high):
    """Noise chopped into grains, so many a second: a zip, a rip or a peel."""
    grains = ((1 + tone(curve(seconds, first_rate, last_rate))) / 2) ** 3
    return fade(noise(seconds, low, high) * (0.15 + grains), seconds * 0.3, seconds * 0.25)


def squeak(seconds, *pitches):
    wobble = 1 + 0.02 * noise(seconds, 20, 90)
    squeal = tone(curve(seconds, *pitches) * wobble, (1, 0.3, 0.1))
    return fade(squeal, 0.008, seconds * 0.6)


def hum(seconds, pitch):
    return tone(pitch + 0 * clock(seconds), (1, 0.7, 0.4, 0.2, 0.08))


def chimes(seconds, notes, step):
    """Bell notes, `step` seconds apart, that all ring to the end."""
    strikes = [(i * step, frequency(note)) for i, note in enumerate(notes.split())]
    return mix(seconds, *((start, bell(pitch, seconds - start)) for start, pitch in strikes))


def fanfare():
    call = [(0, "G4", 0.1), (0.09, "C5", 0.1), (0.18, "E5", 0.1)]
    chord = [(0.28, note, 0.45) for note in ("C5", "E5", "G5")]
    horns = [(start, toy_horn(frequency(note), length)) for start, note, length in call]
    horns += [(start, 0.55 * toy_horn(frequency(note), length)) for start, note, length in chord]
    return mix(0.92, *horns, (0.28, 0.4 * chimes(0.64, "C6 E6 G6 C7 E7 G7", 0.055)))


def wiping(colour):
    to, fro = swish(0.56, colour, colour * 3 // 2), swish(0.56, colour * 4 // 3, colour * 4 // 5)
    strokes = (to, 0.8 * fro, 0.9 * to[::-1], 0.8 * fro)
    return mix(1.96, *((0.49 * i, stroke) for i, stroke in enumerate(strokes)), loop=True)


def felt_pen(seconds):
    return swish(seconds, 2200, 3000, rise=0.06) + 0.25 * squeak(seconds, 1350, 1650, 1500)


def squelch(seconds, blobs):
    return 0.5 * rasp(seconds, 45, 22, 400, 1600) + bubbles(seconds, blobs, 260, 620)


def snip(pitch):
    closing = 0.6 * swish(0.11, 3000, 4800, rise=0.8)
    opening = 0.15 * swish(0.1, 4200, 2800)
    blades, handles = tick(pitch, 0.014), knock(900, 0.008)
    return mix(0.45, (0, closing), (0.095, blades), (0.1, handles), (0.3, opening))


def laser_hum():
    t = clock(1.5)
    whine = tone(880 + 9 * np.sin(2 * np.pi * 6 * t))
    return hum(1.5, 220) * (1 + 0.12 * np.sin(2 * np.pi * 4 * t)) + 0.25 * whine


def laser_warble():
    """Dips to silence where it repeats, so that it can also be played once."""
    pitch = 800 + 170 * np.sin(2 * np.pi * 10 * clock(0.8))
    pulse = np.abs(np.sin(2 * np.pi * 2.5 * clock(0.8)))
    return tone(pitch, (1, 0.15, 0.08)) * pulse


def thread_zip(seconds):
    return rasp(seconds, 55, 170, 1300, 4200) + 0.1 * squeak(seconds, 600, 1300)


def glugging():
    pitches = (290, 340, 310, 380, 330, 400, 350, 310)
    glugs = [(0.25 * i, bubble(pitch, 0.18)) for i, pitch in enumerate(pitches)]
    trickle = 0.2 * bubbles(2.0, 22, 700, 1400) + 0.02 * noise(2.0, 600, 2500)
    return mix(2.0, *glugs, (0, trickle), loop=True)


def slicing():
    glide = noise(1.7, 1600, 4200) * (1 + 0.3 * noise(1.7, 8, 40)) + swish(1.7, 1200, 2600)
    return fade(glide, 0.08, 0.4)


def pump_cycle():
    motor = tone(curve(2.85, 70, 170, 175, 165, 170, 110), (1, 0.8, 0.6, 0.4, 0.25, 0.12))
    motor *= curve(2.85, 0.2, 0.3, 0.18, 0.12, 0.08, 0)
    slurp = 1.2 * rasp(1.0, 20, 42, 600, 2200) + 0.5 * bubbles(1.0, 30, 600, 1500)
    return mix(2.85, (0, fade(motor, 0.08)), (1, slurp), (2, 1.2 * bubbles(0.85, 11, 280, 700)))


def gauze_rustle():
    roll = 1 + 0.25 * np.sin(2 * np.pi * clock(1.2) / 0.3)
    return band_pass(noise(1.2, 900, 4000) * (1 + noise(1.2, 15, 90)) * roll, 600, 5000)


def button_click():
    return mix(0.12, (0, bubble(480, 0.11)), (0, 0.3 * knock(900, 0.006)))


def pen_tick():
    return mix(0.13, (0, 0.4 * swish(0.04, 2500, 4000)), (0.01, bell(1568, 0.12)))


def squeaky_rubs():
    rubs = [(900, 1300), (1250, 950), (980, 1450)]
    return mix(0.5, *((0.17 * i, squeak(0.14, *pitches)) for i, pitches in enumerate(rubs)))


def cream_dab():
    return mix(0.22, (0, 0.5 * pat()), (0.01, squelch(0.2, blobs=2)))


def pop():
    return mix(0.12, (0, bubble(620, 0.09)), (0, 0.5 * knock(380, 0.008)))


def wax_rip():
    return mix(0.4, (0, rasp(0.3, 35, 130, 700, 3600)), (0.27, 0.6 * bubble(750, 0.12)))


def squirt():
    return swish(0.31, 2200, 4200, rise=0.2) + 0.4 * bubbles(0.31, 7, 900, 1700)


def lamp_switch():
    glow = 0.13 * fade(hum(0.46, 150), 0.06, 0.3)
    return mix(0.52, (0, knock(1500, 0.006)), (0.045, knock(1000, 0.01)), (0.06, glow))


def rubber_stretch():
    creak = 1 + 0.5 * tone(curve(0.6, 18, 42))
    return fade(tone(curve(0.6, 170, 250, 480), (1, 0.6, 0.45, 0.2, 0.1)) * creak, 0.03, 0.15)


def snap_into_place():
    return mix(0.28, (0, 0.6 * knock(820, 0.012)), (0.07, knock(520, 0.035)))


def poke_and_zip():
    return mix(0.42, (0, bubble(900, 0.05)), (0.1, thread_zip(0.32)))


def cloth_laid_down():
    return mix(0.43, (0, swish(0.4, 1800, 600)), (0.28, 0.3 * pat()))


def plaster_pressed():
    sticking = 0.3 * rasp(0.14, 70, 50, 1200, 3500)
    return mix(0.45, (0, sticking), (0.1, pat()), (0.29, 0.6 * pat()))


def bandage_smoothed():
    return mix(0.4, (0, 0.35 * swish(0.28, 2000, 1100)), (0.24, pat()))


def bandage_peeled():
    return mix(0.66, (0, rasp(0.58, 28, 85, 800, 3000)), (0.52, 0.3 * swish(0.14, 2000, 3200)))


# For each file: its loudness, and how to make it.
EFFECTS = {
    # Menus and rewards
    "Other button.mp3": (NORMAL, button_click),
    "tap.mp3": (NORMAL, lambda: knock(640, 0.022)),
    "TIC SOUND.mp3": (NORMAL, pen_tick),
    "Sparkle 2.mp3": (CHEER, lambda: chimes(0.62, "G5 C6 D6 E6 G6 A6 C7 E7", 0.042)),
    "particle 1.mp3": (NORMAL, lambda: chimes(0.43, "C6 E6 G6", 0.08)),
    "Finish Particle.mp3": (CHEER, fanfare),
    "eye lash select.mp3": (NORMAL, lambda: chimes(0.52, "E6 G6 E6 G6 A6 C7", 0.04)),
    # Cleaning and creams
    "tissue rub.mp3": (UNDER_VOICE, lambda: wiping(1400)),
    "tissue rubNew.mp3": (UNDER_VOICE, lambda: wiping(2000)),
    "cotton rub.mp3": (UNDER_VOICE, lambda: swish(0.4, 900, 1600)),
    "buds rubbibg.mp3": (UNDER_VOICE, squeaky_rubs),
    "cotton ball dip in antiseptic.mp3": (UNDER_VOICE, glugging),
    "ointment.mp3": (UNDER_VOICE, lambda: squelch(0.4, blobs=6)),
    "cream apply.mp3": (NORMAL, cream_dab),
    "pimple remove.mp3": (NORMAL - 6, pop),
    "wax.mp3": (NORMAL, wax_rip),
    # Syringe and pens
    "injection put on eye.mp3": (NORMAL - 2, lambda: bell(frequency("E6"), 0.26)),
    "injection.mp3": (NORMAL - 2, squirt),
    "pencil mark .mp3": (UNDER_VOICE, lambda: felt_pen(0.38)),
    "pencil.mp3": (UNDER_VOICE, lambda: felt_pen(0.13)),
    # Lamp and machines
    "LIGHT.mp3": (NORMAL - 2, lamp_switch),
    "light On.mp3": (FAINT, lambda: fade(hum(0.07, 150), 0.035, 0.035)),
    "marker machine.mp3": (UNDER_VOICE - 2, laser_hum),
    "laser.mp3": (UNDER_VOICE - 1, laser_warble),
    "suction machine.mp3": (NORMAL - 2, pump_cycle),
    # Cutting and mending
    "scissor.mp3": (UNDER_VOICE, lambda: mix(1.2, (0, snip(2700)), (0.6, snip(2550)), loop=True)),
    "knife cut.mp3": (UNDER_VOICE, lambda: swish(0.13, 4200, 2200, rise=0.08)),
    "scalpel cut.mp3": (UNDER_VOICE, slicing),
    "tong stretch.mp3": (NORMAL - 2, rubber_stretch),
    "bone fix.mp3": (NORMAL, snap_into_place),
    "stick place.mp3": (NORMAL - 3, lambda: tick(2400, 0.025)),
    "stitch down.mp3": (NORMAL - 2, lambda: thread_zip(0.36)),
    "stitch.mp3": (NORMAL - 2, poke_and_zip),
    # Cloths and bandages
    "cloth put on face.mp3": (NORMAL - 2, cloth_laid_down),
    "bandage.mp3": (NORMAL, plaster_pressed),
    "bandage apply.mp3": (NORMAL, bandage_smoothed),
    "bandage remove.mp3": (NORMAL - 2, bandage_peeled),
    "bandage apply release.mp3": (UNDER_VOICE - 1, gauze_rustle),
}


def make_effect(file, loops):
    decibels, recipe = EFFECTS[file]
    sound = recipe()
    return levelled(sound if loops else fade(sound, rise=0.001, fall=0.01), decibels)
