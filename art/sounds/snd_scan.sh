#!/bin/sh
# Reading a monster: a fluttering beam sweeps up and down, and two pips report.
# gain: -2
sox -n up.wav synth 0.36 sine 420/1500 sine 630/2250 channels 1 fade h 0.05 0.36 0.04
sox -n down.wav synth 0.26 sine 1500/700 sine 2250/1050 channels 1 fade h 0.02 0.26 0.14
sox up.wav down.wav beam.wav tremolo 26 75 gain -6
sox -n pip.wav synth 0.09 triangle 1175 fade h 0.006 0.09 0.06 gain -7 pad 0.66
sox -n answer.wav synth 0.22 triangle 1760 fade h 0.006 0.22 0.2 gain -8 pad 0.77
sox -m beam.wav pip.wav answer.wav -c 2 "$1" pad 0 0.6 reverb 45 40 60
