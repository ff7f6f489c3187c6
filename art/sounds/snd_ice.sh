#!/bin/sh
# Frost creaks across a surface, snaps, and falls as splinters of glass.
sox -n frost.wav synth 0.26 whitenoise synth 0.26 exp amod 28/95 gain -9 \
	bandpass 4200 0.9q fade t 0.12 0.26 0.03 norm -9
sox -n snap.wav synth 0.3 whitenoise gain -9 highpass 1500 lowpass 8000 fade l 0 0.3 0.3 norm -4 pad 0.22

# splinter SECONDS SPEED GAIN. The partials are out of tune, as those of glass are.
sox -n glass.wav synth 0.8 sine 1480 sine 2310 sine 3590 channels 1 fade l 0 0.8 0.8 fade t 0.001
splinter() { sox glass.wav "splinter$1.wav" speed "$2" gain "$3" pad "$1"; }
splinter 0.22 0.81 -6
splinter 0.24 1.27 -8
splinter 0.31 1.73 -11
splinter 0.37 1.09 -10
splinter 0.46 1.94 -14
splinter 0.52 1.41 -13
splinter 0.65 1.62 -17
splinter 0.81 2.11 -21
sox -m frost.wav snap.wav splinter*.wav -c 2 "$1" norm -6 pad 0 0.8 reverb 55 20 70
