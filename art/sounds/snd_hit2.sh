#!/bin/sh
# A quick stroke: air, then a hollow crack. It serves both for a weapon and for
# a tennis racket, so it has no ring of metal.
sox -n swish.wav synth 0.1 pinknoise gain -6 bandpass 2600 1.2q fade h 0.085 0.1 0.015 norm -13
sox -n crack.wav synth 0.2 whitenoise gain -6 bandpass 1900 0.8q lowpass 7000 \
	fade l 0 0.2 0.2 norm -2 pad 0.09
sox -n hollow.wav synth 0.3 sine 560/330 fade l 0 0.3 0.3 gain -3 pad 0.09
sox -n weight.wav synth 0.3 sine 240/90 fade l 0 0.3 0.3 gain -7 pad 0.09
sox -m swish.wav crack.wav hollow.wav weight.wav -c 2 "$1" norm -1 overdrive 16 gain -6 \
	pad 0 0.3 reverb 25 60 45
