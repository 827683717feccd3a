# Chimes, background sounds and bird songs, synthesised with sox (-R: repeatable noise).
# Each is made raw into the work folder first, then finished (reverb, level) as a whole.

set(format -r 22050 -c 1 -b 16)

# movara_add_sound(OUTPUT file RAW sox arguments for the raw sound... FINISH effects...)
function(movara_add_sound)
  cmake_parse_arguments(S "" "OUTPUT" "RAW;FINISH" ${ARGN})
  get_filename_component(name ${S_OUTPUT} NAME_WE)
  get_filename_component(folder ${S_OUTPUT} DIRECTORY)
  set(raw ${work}/sounds/${name}-raw.wav)
  add_custom_command(OUTPUT ${S_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}/sounds ${folder}
    COMMAND ${sox} -n ${S_RAW}
    COMMAND ${sox} ${raw} ${format} ${S_OUTPUT} ${S_FINISH}
    COMMENT "Sound ${name}" VERBATIM)
  set(content_files ${content_files} ${S_OUTPUT} PARENT_SCOPE)
endfunction()

# A rising three-note chime when a break is due, a falling two-note one after a stretch.
movara_add_sound(OUTPUT ${program}/stretch.wav
  RAW ${format} ${work}/sounds/stretch-raw.wav
      synth 0.18 pluck 659.3 : synth 0.18 pluck 830.6 : synth 0.9 pluck 987.8 fade 0 0.9 0.8
  FINISH reverb 40 gain -n -4)
movara_add_sound(OUTPUT ${program}/done.wav
  RAW ${format} ${work}/sounds/done-raw.wav
      synth 0.25 sine 987.8 fade 0.01 0.25 0.2 : synth 0.7 sine 659.3 fade 0.01 0.7 0.6
  FINISH reverb 30 gain -n -6)

# Background sounds: thirty seconds each, faded at both ends so that looping is smooth.
movara_add_sound(OUTPUT ${program}/Sounds/Ocean.wav
  RAW ${format} ${work}/sounds/Ocean-raw.wav synth 30 brownnoise tremolo 0.12 70 lowpass 900
  FINISH gain -n -10 fade 3 30 3)
movara_add_sound(OUTPUT ${program}/Sounds/Rain.wav
  RAW ${format} ${work}/sounds/Rain-raw.wav synth 30 pinknoise highpass 400 lowpass 7000
  FINISH gain -n -16 fade 3 30 3)
movara_add_sound(OUTPUT ${program}/Sounds/Calm.wav
  RAW -r 22050 -c 4 -b 16 ${work}/sounds/Calm-raw.wav synth 30 sine 220 sine 277.2 sine 329.6 sine 440 tremolo 0.15 40
  FINISH gain -n -12 fade 3 30 3)

# Bird songs: phrases of short whistled notes (seconds/start-end frequency), "rest" a pause.
function(movara_song out)
  set(chain)
  foreach(note IN LISTS ARGN)
    string(REPLACE "/" ";" parts ${note})
    list(GET parts 0 seconds)
    list(GET parts 1 pitch)
    if(pitch STREQUAL "rest")
      list(APPEND chain synth ${seconds} sine 100 vol 0 :)
    else()
      list(APPEND chain synth ${seconds} sine ${pitch} fade 0.01 ${seconds} 0.03 pad 0 0.05 :)
    endif()
  endforeach()
  list(POP_BACK chain)
  set(${out} ${chain} PARENT_SCOPE)
endfunction()
movara_song(song_robin 0.09/3500-4800 0.12/4200-3000 0.06/5000-5600 0.1/2800-3600 0.14/4400-4000 0.08/3600-5200
  0.6/rest 0.07/4800-3800 0.1/3000-4200 0.05/5400-5800 0.12/3900-3300 0.09/4600-5000 0.16/3200-2900 0.4/rest)
movara_song(song_blackbird 0.28/1800-2100 0.2/2400-2200 0.32/1600-1650 0.16/2000-2600 0.3/2300-1900
  0.6/rest 0.22/1700-2000 0.3/2200-2150 0.14/2600-2400 0.36/1900-1750 0.4/rest)
foreach(bird robin blackbird)
  movara_add_sound(OUTPUT ${program}/BirdSongs/${bird}.wav
    RAW ${format} ${work}/sounds/${bird}-raw.wav ${song_${bird}}
    FINISH reverb 25 gain -n -4)
endforeach()
