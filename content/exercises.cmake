# The exercises: each movement drawn by contentpainter becomes an AVI (12 frames a second),
# packed with its texts into STRTCHnn.dat, with a preview STRTCHnn.bmp and the spoken
# instruction STRTCHnn.wav. PLAY is the play time in seconds; with HOLDS (the frames at
# which the session holds the animation) and PAUSE (seconds per hold) the exercise pauses.
# Play times are a whole number of loops less a second, so the exercise ends after that
# many loops whether holds are switched on or not.

function(movara_add_exercise)
  cmake_parse_arguments(X "STANDING" "NUMBER;MOVEMENT;NAME;PLAY;HOLDS;PAUSE;DESCRIPTION" "" ${ARGN})
  set(frames ${work}/frames/${X_MOVEMENT})
  set(avi ${work}/animations/${X_MOVEMENT}.avi)
  set(stem ${program}/STRTCH${X_NUMBER})
  set(hold_options)
  set(pause_options)
  if(X_HOLDS)
    set(hold_options --holds ${X_HOLDS})
    set(pause_options --pause-points ${X_HOLDS} --pause-seconds ${X_PAUSE})
  endif()
  set(standing_option)
  if(X_STANDING)
    set(standing_option --standing)
  endif()
  add_custom_command(OUTPUT ${avi} ${stem}.bmp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${frames}
    COMMAND ${run_tool} $<TARGET_FILE:contentpainter> exercise ${X_MOVEMENT} ${frames} ${hold_options} --preview ${stem}.bmp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}/animations
    COMMAND ${MOVARA_FFMPEG} -v error -y -framerate 12 -i ${frames}/frame_%03d.png -c:v mjpeg -q:v 3 -pix_fmt yuvj420p
            -fflags +bitexact -flags:v +bitexact -map_metadata -1 ${avi}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${frames}
    DEPENDS contentpainter
    COMMENT "Animation of ${X_NAME}" VERBATIM)
  add_custom_command(OUTPUT ${stem}.dat
    COMMAND ${run_tool} $<TARGET_FILE:stretchtool> pack --number ${X_NUMBER} --name ${X_NAME} --description ${X_DESCRIPTION}
            --seconds ${X_PLAY} ${pause_options} ${standing_option} --folder ${program} ${avi}
    DEPENDS ${avi} stretchtool
    COMMENT "Exercise file STRTCH${X_NUMBER}.dat" VERBATIM)
  add_custom_command(OUTPUT ${stem}.wav
    COMMAND ${MOVARA_ESPEAK} -v en-us -s 140 -w ${stem}.wav "${X_NAME}. ${X_DESCRIPTION}"
    COMMENT "Spoken instruction STRTCH${X_NUMBER}.wav" VERBATIM)
  set(content_files ${content_files} ${stem}.dat ${stem}.bmp ${stem}.wav PARENT_SCOPE)
endfunction()

movara_add_exercise(NUMBER 01 MOVEMENT neck-side NAME "Neck side stretch" PLAY 9 HOLDS 10,40 PAUSE 8
  DESCRIPTION "Sit tall with your shoulders relaxed. Slowly tilt your head toward one shoulder until you feel a gentle stretch along the side of your neck, and hold. Come back to the middle and tilt to the other side. Twice each side. Keep your shoulders down, and stop if you feel pain or dizziness.")

movara_add_exercise(NUMBER 02 MOVEMENT shoulder-shrugs NAME "Shoulder shrugs" PLAY 19
  DESCRIPTION "Sit tall with your arms hanging loosely. Lift both shoulders up toward your ears, hold for a moment, then let them drop and relax. 10 times. Breathe out as you let go, and move slowly, without jerking.")

movara_add_exercise(NUMBER 03 MOVEMENT overhead-reach NAME "Overhead reach" PLAY 14 HOLDS 16 PAUSE 10
  DESCRIPTION "Link your fingers and stretch your arms up above your head, palms toward the ceiling. Reach up tall and hold while you breathe calmly, then lower your arms slowly. 3 times. Keep your back straight without arching it, and leave this one out if your shoulders hurt.")

movara_add_exercise(NUMBER 04 MOVEMENT arm-across-chest NAME "Shoulder stretch" PLAY 11 HOLDS 12,48 PAUSE 10
  DESCRIPTION "Bring one arm straight across your chest and, with the other hand, press it gently toward you just above the elbow. Hold, then change arms. Twice each arm. Keep the shoulder of the stretched arm down and do not twist your back.")

movara_add_exercise(NUMBER 05 MOVEMENT wrist-stretch NAME "Wrist stretch" PLAY 11 HOLDS 12,48 PAUSE 8
  DESCRIPTION "Hold one arm straight out in front of you. With the other hand, gently bend the hand back, fingers up, and hold. Then bend it down, fingers toward the floor, and hold. Twice, first with one arm and then with the other. Stretch only until you feel a mild pull, and stop if your fingers tingle or hurt.")

movara_add_exercise(NUMBER 06 MOVEMENT chest-opener NAME "Chest opener" PLAY 11 HOLDS 14 PAUSE 8
  DESCRIPTION "Sit near the front of your chair. Link your hands behind your back, straighten your arms gently and lift your chest, drawing your shoulder blades together. Hold, then relax. 3 times. Keep your chin level and do not lean far back.")

movara_add_exercise(NUMBER 07 MOVEMENT forward-bend NAME "Seated forward bend" PLAY 9 HOLDS 18 PAUSE 10
  DESCRIPTION "Sit with your feet flat on the floor and apart. Slowly bend forward from your hips, letting your head and arms hang toward the floor, and hold while you breathe calmly. Roll back up slowly, head last. Twice. Leave this one out if you have back trouble, and come up slowly if you feel dizzy.")

movara_add_exercise(NUMBER 08 MOVEMENT leg-extension NAME "Leg extension" PLAY 17 HOLDS 12,48 PAUSE 5
  DESCRIPTION "Sit tall and straighten one leg out in front of you with your toes pulled up toward you. Hold, lower it, and do the same with the other leg. 3 times each leg. Keep your back against the chair and do not lock your knee.")

movara_add_exercise(NUMBER 09 MOVEMENT side-bend NAME "Standing side bend" PLAY 11 HOLDS 12,48 PAUSE 8 STANDING
  DESCRIPTION "Stand with your feet hip-width apart. Raise one arm over your head and lean gently to the other side, letting your other hand slide down your leg. Hold, come back up and change sides. Twice each side. Bend only sideways, not forward, and keep both feet flat on the floor.")

movara_add_exercise(NUMBER 10 MOVEMENT back-extension NAME "Standing back bend" PLAY 11 HOLDS 14 PAUSE 5 STANDING
  DESCRIPTION "Stand up straight with your feet apart and place your hands on your lower back. Lean back gently, looking slightly up, and hold for a moment, then come back up. 3 times. Lean back only a little, and stop if it hurts or you feel dizzy.")

movara_add_exercise(NUMBER 11 MOVEMENT calf-raises NAME "Calf raises" PLAY 19 STANDING
  DESCRIPTION "Stand tall, holding your desk or the back of your chair for balance if you need to. Rise slowly onto your toes, then lower your heels to the floor. 10 times. Keep your body upright and move smoothly.")

movara_add_exercise(NUMBER 12 MOVEMENT eye-movements NAME "Eye movements" PLAY 23
  DESCRIPTION "Keep your head still. Look slowly to the left, then to the right, then up and then down, pausing a moment each time, and finish with a few easy blinks. 3 times. Move only your eyes, and stop if they feel strained.")

movara_add_exercise(NUMBER 13 MOVEMENT look-far NAME "Look into the distance" PLAY 4 HOLDS 14 PAUSE 20
  DESCRIPTION "Turn away from your screen and look at something at least 6 metres away, such as the view from a window, for about 20 seconds. Let your eyes relax and blink now and then. Doing this every 20 minutes helps tired eyes.")
