#!/bin/sh
# A flame catches with a whoosh, roars for a moment and dies in crackles.
sox -n roar.wav synth 1.5 brownnoise gain -6 highpass 70 lowpass 600 \
	tremolo 11 35 tremolo 17 25 fade t 0.09 1.5 1.3 norm -3
sox -n whoosh.wav synth 0.8 pinknoise gain -6 bandpass 850 0.6q \
	phaser 0.7 0.7 4 0.5 0.9 -s fade h 0.13 0.8 0.65 norm -2
sox -n hiss.wav synth 1.3 whitenoise gain -6 bandpass 4500 0.8q tremolo 23 60 fade t 0.2 1.3 1.1 norm -24

# crackle SECONDS HERTZ PEAK
crackle() {
	sox -n "crackle$1.wav" synth 0.04 whitenoise gain -6 bandpass "$2" 1.5q \
		fade l 0 0.04 0.04 norm "$3" pad "$1"
}
crackle 0.22 2400 -7
crackle 0.37 3600 -8
crackle 0.43 1700 -5
crackle 0.61 2900 -6
crackle 0.66 4200 -11
crackle 0.82 2000 -7
crackle 0.97 3300 -10
crackle 1.03 1500 -12
crackle 1.21 2700 -13
crackle 1.42 3800 -18
sox -m roar.wav whoosh.wav hiss.wav crackle*.wav -c 2 "$1" norm -6 pad 0 0.4 reverb 30 60 60
