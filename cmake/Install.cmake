# Where an installed game keeps its parts, and the Debian package made from them
# (scripts/package). The game finds its content at share/oldhouse beside its bin folder; the
# build tree links the same place to the sources' content, so both run from any folder.
include(GNUInstallDirs)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
file(CREATE_LINK ${OLDHOUSE_CONTENT_DIR} ${CMAKE_BINARY_DIR}/share/oldhouse SYMBOLIC)

set(OLDHOUSE_APP_ID com.trivok.OldHouse)

install(TARGETS oldhouse oldhouse-save oldhouse-validate oldhouse-author
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The generators stay behind: a player's copy holds what the game reads.
install(DIRECTORY ${OLDHOUSE_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/oldhouse
  PATTERN "*.py" EXCLUDE PATTERN "__pycache__" EXCLUDE)
install(FILES ${OLDHOUSE_CONTENT_DIR}/fonts/DejaVu-LICENSE.txt
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/${OLDHOUSE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${OLDHOUSE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${OLDHOUSE_CONTENT_DIR}/art/icons/oldhouse_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${OLDHOUSE_APP_ID}.png)
endforeach()

# The manual page, made from --help and --version.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(manpage ${CMAKE_BINARY_DIR}/oldhouse.6)
  add_custom_command(OUTPUT ${manpage}
    COMMAND ${HELP2MAN} --no-info --section 6 --name "an escape-room adventure in an old house"
            --output ${manpage} $<TARGET_FILE:oldhouse>
    DEPENDS oldhouse VERBATIM)
  add_custom_target(oldhouse_manpage ALL DEPENDS ${manpage})
  install(FILES ${manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oldhouse)
set(CPACK_PACKAGE_VENDOR Trivok)
set(CPACK_PACKAGE_CONTACT "Trivok <games@trivok.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escape-room adventure in an old house")
set(CPACK_PACKAGE_INSTALL_DIRECTORY oldhouse)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies are the Debian packages of the libraries the game links, and of those it
# opens when first used (which no linker records).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libcurl4")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
