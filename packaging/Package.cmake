# The Debian package, built by `cpack` in the build folder: movara_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME movara)
set(CPACK_PACKAGE_VENDOR "The Movara developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "break reminder with animated stretching exercises")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Movara waits in the notification area, counts down to the next break and
asks whether to begin it now, put it off by one or five minutes, or let it
pass. A break plays a few short animated stretching exercises with spoken
instructions, chimes or background sounds. No prompt comes when nobody is at
the desk.

Every answer is recorded in a tracker file; the report program tallyrep
lists, counts, charts and exports the answers, also from scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MOVARA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps; what they load at run time
# it cannot see: the X11 window system of Qt, and as recommendations the sound stack
# (without it the program runs silent), the icon theme its icons join (without it the
# windows show the icon built into the program), the desktop's opener of the help pages
# and Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, gstreamer1.0-pulseaudio, sound-theme-freedesktop, hicolor-icon-theme, xdg-utils, qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
