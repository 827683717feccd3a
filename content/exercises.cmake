# The exercises: each movement drawn by contentpainter becomes an AVI (12 frames a second),
# packed with its texts into STRTCHnn.dat, with a preview STRTCHnn.bmp and the spoken
# instruction STRTCHnn.wav. PLAY is the play time in seconds; with HOLDS (the frames at
# which the session holds the animation) and PAUSE (seconds per hold) the exercise pauses.
# Play times are a whole number of loops less a second, so the exercise ends after that
# many loops whether holds are switched on or not. A stretch held still is held for 15 to
# 20 seconds, and its description says so ("hold for 15 seconds").
#
# AREA is the part of the body that the exercise works, one word: neck, shoulders, arms,
# wrists, back, hips, legs, ankles, eyes or breath. The numbers give the order in which a
# new user meets the exercises, three a break; the content check holds that order to its
# rules (every break mixes the body, the first four cover every area), so place a new
# exercise where those rules still hold. The areas go to exercise-areas.txt for that check.

set(exercise_areas)

function(movara_add_exercise)
  cmake_parse_arguments(X "STANDING" "NUMBER;MOVEMENT;NAME;AREA;PLAY;HOLDS;PAUSE;DESCRIPTION" "" ${ARGN})
  if(NOT X_AREA)
    message(FATAL_ERROR "Exercise ${X_NUMBER} (${X_NAME}) names no AREA")
  endif()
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
  set(exercise_areas "${exercise_areas}${X_NUMBER} ${X_AREA}\n" PARENT_SCOPE)
endfunction()

movara_add_exercise(NUMBER 01 MOVEMENT neck-side NAME "Neck side stretch" AREA neck PLAY 4 HOLDS 10,40 PAUSE 15
  DESCRIPTION "Sit tall with your shoulders relaxed. Slowly tilt your head toward one shoulder until you feel a gentle stretch along the side of your neck, and hold for 15 seconds. Come back to the middle, tilt to the other side and hold for 15 seconds. Keep your shoulders down, and stop if you feel pain or dizziness.")

movara_add_exercise(NUMBER 02 MOVEMENT look-far NAME "Look into the distance" AREA eyes PLAY 4 HOLDS 14 PAUSE 20
  DESCRIPTION "Turn away from your screen, look at something at least 6 metres away, such as the view from a window, and hold for 20 seconds. Let your eyes relax and blink now and then. Make it a habit: every 20 minutes, look 6 metres away for 20 seconds.")

movara_add_exercise(NUMBER 03 MOVEMENT leg-extension NAME "Leg extension" AREA legs PLAY 5 HOLDS 12,48 PAUSE 15
  DESCRIPTION "Sit tall and straighten one leg out in front of you with your toes pulled up toward you, and hold for 15 seconds. Lower it, and do the same with the other leg. Keep your back against the chair and do not lock your knee.")

movara_add_exercise(NUMBER 04 MOVEMENT overhead-reach NAME "Overhead reach" AREA arms PLAY 9 HOLDS 16 PAUSE 15
  DESCRIPTION "Link your fingers and stretch your arms up above your head, palms toward the ceiling. Reach up tall and hold for 15 seconds while you breathe calmly, then lower your arms slowly. Twice. Keep your back straight without arching it, and leave this one out if your shoulders hurt.")

movara_add_exercise(NUMBER 05 MOVEMENT ankle-pumps NAME "Ankle pumps" AREA ankles PLAY 23
  DESCRIPTION "Sit back and stretch one leg out, heel just off the floor. Point your toes away from you, then pull them back toward you, 3 times, and change legs. 3 rounds. Move slowly, as far as your ankle goes.")

movara_add_exercise(NUMBER 06 MOVEMENT back-extension NAME "Standing back bend" AREA back PLAY 19 STANDING
  DESCRIPTION "Stand up straight with your feet apart and place your hands on your lower back. Lean back gently, looking slightly up, then come back up. 5 times. Lean back only a little, and stop if it hurts or you feel dizzy.")

movara_add_exercise(NUMBER 07 MOVEMENT wrist-stretch NAME "Wrist stretch" AREA wrists PLAY 5 HOLDS 12,48 PAUSE 15
  DESCRIPTION "Hold one arm straight out in front of you, palm down. With the other hand, gently bend the hand down, fingers toward the floor, and hold for 15 seconds. Then change arms. Stretch only until you feel a mild pull along the top of your forearm, and stop if your fingers tingle or hurt.")

movara_add_exercise(NUMBER 08 MOVEMENT palming NAME "Palming" AREA eyes PLAY 4 HOLDS 26 PAUSE 20
  DESCRIPTION "Rub your palms together until they feel warm. Lean on your desk or your knees, close your eyes and cup your palms over them without pressing, and hold for 20 seconds. Breathe slowly, then lower your hands and open your eyes gently.")

movara_add_exercise(NUMBER 09 MOVEMENT side-bend NAME "Seated side bend" AREA back PLAY 5 HOLDS 12,48 PAUSE 15
  DESCRIPTION "Sit tall with both feet flat on the floor. Raise one arm over your head and lean gently to the other side, letting your other hand slide toward the floor, and hold for 15 seconds. Come back up and change sides. Bend only sideways, not forward, and keep both hips on the chair.")

movara_add_exercise(NUMBER 10 MOVEMENT shoulder-shrugs NAME "Shoulder shrugs" AREA shoulders PLAY 19
  DESCRIPTION "Sit tall with your arms hanging loosely. Lift both shoulders up toward your ears, hold for a moment, then let them drop and relax. 10 times. Breathe out as you let go, and move slowly, without jerking.")

movara_add_exercise(NUMBER 11 MOVEMENT breathing NAME "Calm breathing" AREA breath PLAY 29
  DESCRIPTION "Sit back, let your shoulders drop and rest your hands on your belly. Breathe in slowly through your nose while the circle grows, and breathe out gently through your mouth while it shrinks, a little longer than you breathed in. 3 slow breaths.")

movara_add_exercise(NUMBER 12 MOVEMENT figure-four NAME "Seated hip stretch" AREA hips PLAY 5 HOLDS 12,48 PAUSE 15
  DESCRIPTION "Sit near the front of your chair. Rest one ankle on the other knee and let the raised knee sink gently outward. Sit tall, or lean forward a little for more stretch, and hold for 15 seconds. Then change legs. Leave this one out if your knee or hip hurts.")

movara_add_exercise(NUMBER 13 MOVEMENT arm-across-chest NAME "Shoulder stretch" AREA shoulders PLAY 5 HOLDS 12,48 PAUSE 15
  DESCRIPTION "Bring one arm straight across your chest and, with the other hand, press it gently toward you just above the elbow. Hold for 15 seconds, then change arms. Keep the shoulder of the stretched arm down and do not twist your back.")

movara_add_exercise(NUMBER 14 MOVEMENT slow-blinks NAME "Slow blinks" AREA eyes PLAY 20
  DESCRIPTION "Close your eyes fully and gently, keep them closed for a moment, then open them softly. 7 slow blinks. At the screen we blink less than usual, and full blinks keep the eyes moist.")

movara_add_exercise(NUMBER 15 MOVEMENT forward-bend NAME "Seated forward bend" AREA back PLAY 9 HOLDS 18 PAUSE 15
  DESCRIPTION "Sit with your feet flat on the floor and apart. Slowly bend forward from your hips, letting your head and arms hang toward the floor, and hold for 15 seconds while you breathe calmly. Roll back up slowly, head last. Twice. Leave this one out if you have back trouble, and come up slowly if you feel dizzy.")

movara_add_exercise(NUMBER 16 MOVEMENT chest-opener NAME "Chest opener" AREA shoulders PLAY 7 HOLDS 14 PAUSE 15
  DESCRIPTION "Sit near the front of your chair. Link your hands behind your back, straighten your arms gently and lift your chest, drawing your shoulder blades together, and hold for 15 seconds. Relax. Twice. Keep your chin level and do not lean far back.")

movara_add_exercise(NUMBER 17 MOVEMENT eye-movements NAME "Eye movements" AREA eyes PLAY 23
  DESCRIPTION "Keep your head still. Look slowly to the left, then to the right, then up and then down, pausing a moment each time, and finish with a few easy blinks. 3 times. Move only your eyes, and stop if they feel strained.")

movara_add_exercise(NUMBER 18 MOVEMENT knee-hug NAME "Knee hug" AREA hips PLAY 5 HOLDS 12,48 PAUSE 15
  DESCRIPTION "Sit tall. Clasp your hands around one shin just below the knee, draw the knee gently toward your chest and hold for 15 seconds. Lower the foot and do the same with the other leg. Keep your back straight and your shoulders relaxed.")

movara_add_exercise(NUMBER 19 MOVEMENT forearm-stretch NAME "Forearm stretch" AREA arms PLAY 9 HOLDS 22 PAUSE 15
  DESCRIPTION "Press your palms together in front of your chin, fingers pointing up. Keeping the palms together, lower your hands slowly toward your waist until you feel a stretch on the inside of your forearms, and hold for 15 seconds. Twice. Keep your shoulders relaxed.")

movara_add_exercise(NUMBER 20 MOVEMENT shoulder-blade-squeeze NAME "Shoulder blade squeeze" AREA back PLAY 19
  DESCRIPTION "Reach your arms forward at chest height, then pull your elbows back past your sides as if rowing, and squeeze your shoulder blades together for a slow count of three. 4 times. Keep your chin level and your shoulders down.")

movara_add_exercise(NUMBER 21 MOVEMENT calf-raises NAME "Calf raises" AREA legs PLAY 19 STANDING
  DESCRIPTION "Stand tall, holding your desk or the back of your chair for balance if you need to. Rise slowly onto your toes, then lower your heels to the floor. 10 times. Keep your body upright and move smoothly.")

# Written only when it changes, so that the content check sees the areas of this build.
set(exercise_areas_file ${work}/exercise-areas.txt)
file(CONFIGURE OUTPUT ${exercise_areas_file} CONTENT "${exercise_areas}")
