#!/bin/sh
# A blunt blow: a thump that drops in pitch, under a dull slap.
sox -n thump.wav synth 0.6 sine 190/38 fade l 0 0.6 0.6 gain -3 overdrive 12 norm -4
sox -n slap.wav synth 0.34 pinknoise gain -6 bandpass 650 0.6q fade l 0 0.34 0.34 norm -1
sox -n snap.wav synth 0.09 whitenoise gain -6 bandpass 2200 1q fade l 0 0.09 0.09 norm -8
sox -m thump.wav slap.wav snap.wav -c 2 "$1" fade t 0.001 norm -1 overdrive 14 gain -6 \
	pad 0 0.3 reverb 20 70 40
