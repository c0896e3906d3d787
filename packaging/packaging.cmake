# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in the build directory gives zerbanik_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerbanik)
set(CPACK_PACKAGE_VENDOR "Zerbanik-Projekt")
set(CPACK_PACKAGE_CONTACT "Zerbanik-Projekt <zerbanik@users.noreply.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries it links are found by dpkg-shlibdeps; the fonts the window is laid out for are not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n") # German texts in the file dialog
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "oil-drop experiment simulation for physics lessons")
# English first, as Debian expects; the German text follows.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Zerbanik is a simulation of the oil-drop experiment by the balanced-drop
method, for physics lessons, in English and German. Pupils spray charged oil
droplets into a parallel-plate capacitor, watch them in a microscope view, set
the voltage until one floats, read its radius and compute its charge.

Zerbanik ist eine Simulation des Öltröpfchenversuchs nach der Schwebemethode
für den Physikunterricht. Die Schülerinnen und Schüler sprühen geladene
Öltröpfchen in einen Plattenkondensator, beobachten sie durch eine Lupe,
stellen die Spannung ein, bis ein Tröpfchen schwebt, lesen seinen Radius ab
und berechnen seine Ladung.]=])
include(CPack)
