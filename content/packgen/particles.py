"""Particle descriptions: Apple XML property lists with the particle-designer keys our
engine reads. Angles are in degrees, counter-clockwise from +x (90 is up), in the
emitter's own frame; the garage's dryer and polisher emitters are turned -90 degrees
by the game, so "up" in their frame blows to the left, out of the nozzle."""

import os

# Every description starts from these values; each effect overrides what it needs.
BASE = {
    "maxParticles": 50, "duration": -1, "emitterType": 0,
    "angle": 90, "angleVariance": 0, "speed": 100, "speedVariance": 0,
    "gravityx": 0, "gravityy": 0,
    "radialAcceleration": 0, "radialAccelVariance": 0,
    "tangentialAcceleration": 0, "tangentialAccelVariance": 0,
    "particleLifespan": 1, "particleLifespanVariance": 0,
    "startParticleSize": 20, "startParticleSizeVariance": 0,
    "finishParticleSize": 20, "finishParticleSizeVariance": 0,
    "startColorRed": 1, "startColorGreen": 1, "startColorBlue": 1, "startColorAlpha": 1,
    "startColorVarianceRed": 0, "startColorVarianceGreen": 0, "startColorVarianceBlue": 0,
    "startColorVarianceAlpha": 0,
    "finishColorRed": 1, "finishColorGreen": 1, "finishColorBlue": 1, "finishColorAlpha": 0,
    "finishColorVarianceRed": 0, "finishColorVarianceGreen": 0, "finishColorVarianceBlue": 0,
    "finishColorVarianceAlpha": 0,
    "sourcePositionVariancex": 0, "sourcePositionVariancey": 0,
    "rotationStart": 0, "rotationStartVariance": 0, "rotationEnd": 0, "rotationEndVariance": 0,
    "blendFuncSource": 770, "blendFuncDestination": 771,
    "textureFileName": "fx_dot.png",
}

ADDITIVE = {"blendFuncSource": 770, "blendFuncDestination": 1}


def _colours(prefix, r, g, b, a):
    return {prefix + "Red": r, prefix + "Green": g, prefix + "Blue": b, prefix + "Alpha": a}


EFFECTS = {
    # A short twinkle where a patch was finished.
    "sparkle": dict(
        ADDITIVE, maxParticles=60, duration=0.35, angleVariance=180, speed=190, speedVariance=70,
        gravityy=-160, particleLifespan=0.6, particleLifespanVariance=0.2,
        startParticleSize=30, startParticleSizeVariance=10, finishParticleSize=6,
        rotationEnd=180, rotationEndVariance=90, sourcePositionVariancex=12,
        sourcePositionVariancey=12, textureFileName="fx_star.png",
        **_colours("startColor", 1, 0.95, 0.45, 1), **_colours("startColorVariance", 0, 0.05, 0.4, 0),
        **_colours("finishColor", 1, 1, 1, 0)),
    # The big burst when a whole place is clean: many colours, longer, wider.
    "celebration": dict(
        maxParticles=220, duration=0.8, angleVariance=180, speed=330, speedVariance=130,
        gravityy=-260, particleLifespan=1.4, particleLifespanVariance=0.4,
        startParticleSize=42, startParticleSizeVariance=16, finishParticleSize=12,
        finishParticleSizeVariance=6, rotationEnd=360, rotationEndVariance=180,
        sourcePositionVariancex=40, sourcePositionVariancey=40, textureFileName="fx_star.png",
        **_colours("startColor", 0.75, 0.6, 0.55, 1), **_colours("startColorVariance", 0.25, 0.4, 0.45, 0),
        **_colours("finishColor", 1, 1, 1, 0.2)),
    # Balloons float up from the bottom edge and drift right, so the four emitters on the
    # left half fill the whole screen; the game tints each emitter.
    "balloons": dict(
        maxParticles=14, duration=-1, angleVariance=6, speed=120, speedVariance=30,
        gravityx=18, gravityy=6, particleLifespan=7, particleLifespanVariance=1,
        startParticleSize=84, startParticleSizeVariance=20, finishParticleSize=84,
        finishParticleSizeVariance=20, tangentialAccelVariance=8,
        rotationStartVariance=10, rotationEndVariance=10,
        sourcePositionVariancex=260, sourcePositionVariancey=0, textureFileName="fx_balloon.png",
        **_colours("startColor", 1, 1, 1, 1), **_colours("finishColor", 1, 1, 1, 0.85)),
    # A cleaning spray from a bottle: foam droplets down-left of the nozzle, about 1 s.
    "spray": dict(
        maxParticles=70, duration=0.9, angle=210, angleVariance=14, speed=170, speedVariance=40,
        gravityy=-60, particleLifespan=0.55, particleLifespanVariance=0.15,
        startParticleSize=18, startParticleSizeVariance=6, finishParticleSize=36,
        textureFileName="fx_bubble.png",
        **_colours("startColor", 0.75, 0.95, 1, 0.9), **_colours("finishColor", 0.9, 1, 1, 0)),
    # The aeroplane's shower head, always running: water falls from the head.
    "shower": dict(
        maxParticles=130, duration=-1, angle=270, angleVariance=16, speed=260, speedVariance=60,
        gravityy=-320, particleLifespan=0.7, particleLifespanVariance=0.2,
        startParticleSize=16, startParticleSizeVariance=6, finishParticleSize=10,
        sourcePositionVariancex=18, textureFileName="fx_drop.png",
        **_colours("startColor", 0.55, 0.85, 1, 0.95), **_colours("finishColor", 0.8, 0.95, 1, 0.2)),
    # Sparks of the scratch remover's grinding disc.
    "sparks": dict(
        ADDITIVE, maxParticles=60, duration=-1, angle=90, angleVariance=60, speed=210, speedVariance=80,
        gravityy=-520, particleLifespan=0.4, particleLifespanVariance=0.15,
        startParticleSize=12, startParticleSizeVariance=4, finishParticleSize=2,
        textureFileName="fx_spark.png",
        **_colours("startColor", 1, 0.75, 0.2, 1), **_colours("startColorVariance", 0, 0.2, 0.2, 0),
        **_colours("finishColor", 1, 0.4, 0.1, 0)),
    # The pressure washer's jet, out of the nozzle (on the finger) down onto what the
    # child points at (the car's body, the basin) and splashing there, not off past it.
    "water": dict(
        maxParticles=140, duration=-1, angle=245, angleVariance=14, speed=300, speedVariance=60,
        gravityy=-350, particleLifespan=0.32, particleLifespanVariance=0.1,
        startParticleSize=14, startParticleSizeVariance=6, finishParticleSize=26,
        textureFileName="fx_drop.png",
        **_colours("startColor", 0.6, 0.88, 1, 0.95), **_colours("finishColor", 0.85, 0.97, 1, 0.1)),
    # Warm air puffs of the garage's blower (emitter turned -90: "up" blows left).
    "air": dict(
        maxParticles=50, duration=-1, angle=90, angleVariance=12, speed=260, speedVariance=60,
        particleLifespan=0.5, particleLifespanVariance=0.1,
        startParticleSize=20, startParticleSizeVariance=6, finishParticleSize=64,
        finishParticleSizeVariance=10, textureFileName="fx_puff.png",
        **_colours("startColor", 1, 0.98, 0.9, 0.55), **_colours("finishColor", 1, 1, 1, 0)),
    # The polisher's shine: golden twinkles out of the sprayer (emitter turned -90).
    "shine": dict(
        ADDITIVE, maxParticles=50, duration=-1, angle=90, angleVariance=25, speed=160, speedVariance=50,
        particleLifespan=0.6, particleLifespanVariance=0.15,
        startParticleSize=26, startParticleSizeVariance=10, finishParticleSize=4,
        rotationEnd=270, rotationEndVariance=90, textureFileName="fx_star.png",
        **_colours("startColor", 1, 0.95, 0.6, 1), **_colours("finishColor", 1, 1, 1, 0)),
}

# The engine reads exactly these keys; tests check every description has them all.
KEYS = list(BASE.keys())


def description(effect):
    values = dict(BASE)
    values.update(EFFECTS[effect])
    unknown = set(values) - set(BASE)
    if unknown:
        raise ValueError(f"unknown particle keys {sorted(unknown)}")
    return values


def _number(v):
    text = f"{float(v):.6f}".rstrip("0").rstrip(".")
    return text if text not in ("-0", "") else "0"


def to_plist(values):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in KEYS:
        v = values[key]
        lines.append(f"    <key>{key}</key>")
        if isinstance(v, str):
            lines.append(f"    <string>{v}</string>")
        else:
            lines.append(f"    <real>{_number(v)}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def make(entry, out_dir):
    effects = [w for w in entry.words if w in EFFECTS]
    if len(effects) != 1:
        raise ValueError(f"look must name one effect of {sorted(EFFECTS)}")
    with open(os.path.join(out_dir, entry.name), "w", encoding="utf-8") as f:
        f.write(to_plist(description(effects[0])))
