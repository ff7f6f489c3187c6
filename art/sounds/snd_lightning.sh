#!/bin/sh
# An arc sizzles, the bolt cracks twice, and a little thunder rolls away.
sox -n arc.wav synth 0.42 whitenoise synth 0.42 sawtooth amod 130/55 gain -9 \
	highpass 1400 lowpass 8000 tremolo 27 70 fade t 0.03 0.42 0.3 norm -7
sox -n zap.wav synth 0.2 sawtooth 3200/180 gain -6 lowpass 5000 fade t 0.01 0.2 0.15 norm -15
sox -n crack.wav synth 0.7 whitenoise gain -6 lowpass -1 2500 fade l 0 0.7 0.7 norm -1 pad 0.07
sox crack.wav fork.wav speed 0.7 gain -4 pad 0.07
sox -n thunder.wav synth 1.7 brownnoise gain -6 highpass 50 lowpass 330 \
	tremolo 6.3 55 tremolo 2.7 35 fade t 0.1 1.7 1.55 norm -4 pad 0.12
sox -m arc.wav zap.wav crack.wav fork.wav thunder.wav -c 2 "$1" norm -6 pad 0 0.6 reverb 45 50 90
