#!/bin/sh
# A button: one soft tap on a small wooden bar. It is heard hundreds of times,
# so it is quiet, and too short to have a pitch that could quarrel with a tune.
# gain: -9
sox -n bar.wav synth 0.22 sine 784 fade l 0 0.22 0.22 gain -6
sox -n overtone.wav synth 0.08 sine 2160 fade l 0 0.08 0.08 gain -20
sox -n body.wav synth 0.12 sine 392 fade l 0 0.12 0.12 gain -14
sox -m bar.wav overtone.wav body.wav "$1" fade h 0.003
