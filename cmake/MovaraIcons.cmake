# The programs' icons are drawn once as SVG; every bitmap size is rendered from it at build time.
find_program(MOVARA_RSVG_CONVERT rsvg-convert REQUIRED)

# movara_render_icon(SVG SIZE PNG): PNG, SIZE by SIZE pixels, rendered from SVG.
function(movara_render_icon svg size png)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${MOVARA_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Icon ${size}x${size} from ${svg}" VERBATIM)
endfunction()

# movara_add_fallback_icon(TARGET SVG NAME): a 64-pixel rendering of SVG in TARGET's
# resources as :/NAME/NAME.png, for when the desktop's icon theme has no icon NAME
# (a program run from the build tree or a portable copy).
function(movara_add_fallback_icon target svg name)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/fallback-icon/${name}.png)
  movara_render_icon(${svg} 64 ${png})
  qt_add_resources(${target} ${name}_fallback_icon PREFIX /${name} BASE ${CMAKE_CURRENT_BINARY_DIR}/fallback-icon FILES ${png})
endfunction()
