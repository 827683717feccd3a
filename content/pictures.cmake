# Message images (bitmaps named SPLASHn.DAT) and bird pictures, drawn by contentpainter.

foreach(n 1 2 3)
  add_custom_command(OUTPUT ${program}/SPLASH${n}.DAT
    COMMAND ${run_tool} $<TARGET_FILE:contentpainter> message ${n} ${program}/SPLASH${n}.DAT
    DEPENDS contentpainter
    COMMENT "Message image SPLASH${n}.DAT" VERBATIM)
  list(APPEND content_files ${program}/SPLASH${n}.DAT)
endforeach()

foreach(bird robin blackbird)
  add_custom_command(OUTPUT ${program}/BirdSongs/${bird}.jpg ${program}/BirdSongs/${bird}.bmp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${program}/BirdSongs
    COMMAND ${run_tool} $<TARGET_FILE:contentpainter> bird ${bird} ${program}/BirdSongs/${bird}.jpg ${program}/BirdSongs/${bird}.bmp
    DEPENDS contentpainter
    COMMENT "Bird picture ${bird}" VERBATIM)
  list(APPEND content_files ${program}/BirdSongs/${bird}.jpg ${program}/BirdSongs/${bird}.bmp)
endforeach()
