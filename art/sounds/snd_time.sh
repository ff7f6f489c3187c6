#!/bin/sh
# Rex's power: a chime sucked in backwards, a deep sinking pulse, and a clock
# that ticks slower and lower until it stops.
sox -n chime.wav synth 1.6 sine 587 sine 880 sine 1480 sine 1661 channels 1 fade l 0 1.6 1.6
sox chime.wav intake.wav trim 0 0.4 reverse fade t 0.05 0.4 0.01 norm -7
sox -n pulse.wav synth 1.7 sine 294/55 sine 441/82 channels 1 tremolo 7 40 \
	fade t 0.01 1.7 1.65 gain -9 pad 0.39

# tick SECONDS SPEED
sox -n pawl.wav synth 0.12 whitenoise gain -6 bandpass 2300 7q fade l 0 0.12 0.12 norm -3
tick() { sox pawl.wav "tick$1.wav" speed "$2" pad "$1"; }
tick 0.40 1.1
tick 0.55 0.8
tick 0.75 0.95
tick 1.02 0.66
tick 1.39 0.75
tick 1.90 0.45
sox -m intake.wav pulse.wav tick*.wav -c 2 "$1" norm -6 pad 0 0.9 reverb 60 40 90
