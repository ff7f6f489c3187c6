#!/bin/sh
# Three knuckle raps on a wooden door, no two quite alike.

# The door's resonances: the higher, the sooner they die.
mode() { sox -n "mode$1.wav" synth "$2" sine "$1" fade l 0 "$2" "$2" gain "$3"; }
mode 118 0.42 -10
mode 197 0.34 -6
mode 311 0.26 -7
mode 468 0.20 -8
mode 743 0.14 -11
mode 1130 0.10 -14
sox -n knuckle.wav synth 0.11 whitenoise gain -6 bandpass 900 0.7q lowpass 3500 fade l 0 0.11 0.11 norm -3
sox -m mode*.wav knuckle.wav rap.wav fade t 0.0006 norm -1 overdrive 8 norm -6

sox rap.wav first.wav gain -1
sox rap.wav second.wav speed 0.97 gain -3 pad 0.19
sox rap.wav third.wav speed 1.02 pad 0.37
sox -m first.wav second.wav third.wav -c 2 "$1" pad 0 0.4 reverb 25 70 30
